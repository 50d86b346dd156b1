#include "platform/forms/Captions.h"

#include "platform/forms/Appearance.h"

#include <QLabel>

#include <QAbstractButton>
#include <QWidget>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace quillo::forms {

namespace {

int shownWidth(const QFontMetrics& metrics, QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return metrics.horizontalAdvance(text);
}

}  // namespace

QString wrapCaption(const QString& caption, const QFontMetrics& metrics, int width)
{
    const QStringList words = caption.split(QLatin1Char(' '));
    QStringList lines;
    QString current;
    for (const QString& word : words) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && shownWidth(metrics, candidate) > width) {
            lines.append(current);
            current = word;
        } else {
            current = candidate;
        }
    }
    lines.append(current);
    return lines.join(QLatin1Char('\n'));
}

QString accessKeyMarkup(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c != QLatin1Char('&')) {
            out += QString(c).toHtmlEscaped();
        } else if (i + 1 < caption.size()) {
            const QString next = QString(caption.at(++i)).toHtmlEscaped();
            out += caption.at(i) == QLatin1Char('&') ? next : QStringLiteral("<u>") + next + QStringLiteral("</u>");
        }
    }
    return out;
}

void setCaption(QAbstractButton* button, const QString& caption)
{
    // Room for the button's frame on either side.
    const int room = button->width() - 8;
    button->setText(wrapCaption(caption, button->fontMetrics(), room));
}

void setCaption(QLabel* label, const QString& caption)
{
    // Qt would guess rich text from the caption (Qt::AutoText).
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    if (autoSize(label))
        label->resize(label->sizeHint());
}

void keepBelowParentTop(QWidget* control)
{
    if (control->y() >= 0 || !control->parentWidget())
        return;
    const int bottom = control->geometry().bottom();
    control->setGeometry(control->x(), 0, control->width(), std::max(0, bottom + 1));
}

void fitCaption(QWidget* control)
{
    keepBelowParentTop(control);
    const int needed = control->sizeHint().width();
    if (needed <= control->width())
        return;
    const auto* label = qobject_cast<QLabel*>(control);
    const int grow = needed - control->width();
    QRect r = control->geometry();
    if (label && (label->alignment() & Qt::AlignRight))
        r.setLeft(r.left() - grow);
    else
        r.setWidth(needed);
    // A control that would now pass its parent's right edge moves left.
    if (const QWidget* parent = control->parentWidget(); parent && r.right() >= parent->width())
        r.moveLeft(qMax(0, parent->width() - r.width()));
    control->setGeometry(r);
}

void keepInRow(const QList<QLabel*>& row)
{
    const QLabel* before = nullptr;
    for (QLabel* label : row) {
        if (!label)
            continue;
        fitCaption(label);
        if (before) {
            const QString previous = before->text();
            const QString next = label->text();
            const bool touching =
                !previous.endsWith(QLatin1Char(' ')) && !next.isEmpty() && next.at(0).isLetterOrNumber();
            const int end = before->x() + before->fontMetrics().horizontalAdvance(previous) +
                            (touching ? label->fontMetrics().horizontalAdvance(QLatin1Char(' ')) : 0);
            // Where the caption before it ends, never before nor after it:
            // a shorter caption than designed leaves no double blank.
            if (label->x() != end)
                label->move(end, label->y());
        }
        before = label;
    }
}

}  // namespace quillo::forms
