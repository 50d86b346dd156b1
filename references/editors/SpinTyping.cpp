#include "references/editors/SpinTyping.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace quillo::template_ {

SpinTyping::SpinTyping(QLineEdit* box, int maxTyped) : QObject(box), box_(box), maxTyped_(maxTyped)
{
    // textEdited comes before textChanged for each edit of the user, and
    // never for a text set by code.
    connect(box, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    box->installEventFilter(this);
}

bool SpinTyping::waitsForMore(qint32 floor)
{
    const bool typed = std::exchange(typed_, false);
    return typed && isNumberBelowFloor(box_->text(), floor);
}

bool SpinTyping::isNumberBelowFloor(const QString& text, qint32 floor)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    if (first == last)
        return false;
    qint64 value = 0;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
        if (value >= floor)
            return false;
    }
    return true;
}

bool SpinTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        const bool inserts = !typed.isEmpty() && typed.at(0) >= QLatin1Char(' ') && typed.at(0) != QChar(0x7F) &&
                             !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (inserts && box_->text().size() - box_->selectedText().size() + typed.size() > maxTyped_)
            return true;  // the character is not typed
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quillo::template_
