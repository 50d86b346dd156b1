#include "platform/dialogs/FormAnswers.h"

#include "platform/forms/AnswerButton.h"
#include "platform/dialogs/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace quillo::host {

namespace {

// The dynamic property that keeps how far a form's answer has come.
constexpr const char* kAnswerStep = "quillo.answerStep";
// The dynamic property that numbers the forms in the order they last showed.
constexpr const char* kShowOrder = "quillo.showOrder";

enum AnswerStep : int { kNotAnswered = 0, kButtonPressed, kRejected, kHidden };

// The button the form names for its answer, else its default button, else a
// Close or Cancel button, that a person can press.
QAbstractButton* answerButton(QDialog* form)
{
    if (QAbstractButton* named = forms::answerButtonOf(form); named && named->isVisible() && named->isEnabled())
        return named;
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        if (b->isDefault() && b->isVisible() && b->isEnabled())
            return b;
    for (QPushButton* b : buttons) {
        const QString caption = b->text().remove(QLatin1Char('&'));
        if ((caption.compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0 ||
             caption.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0) &&
            b->isVisible() && b->isEnabled())
            return b;
    }
    return nullptr;
}

// Starts every showing of a form at the first step, and answers a modal form
// as soon as it shows.
class FormAnswerer : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* form = qobject_cast<QDialog*>(watched);
        if (!form)
            return false;
        form->setProperty(kAnswerStep, int(kNotAnswered));
        form->setProperty(kShowOrder, ++shown_);
        const bool modal = form->isModal() || form->windowModality() != Qt::NonModal;
        if (modal && !answerDialogsWithDefaults())
            waitsForAnswer(QStringLiteral("the form \"%1\"").arg(form->windowTitle()));
        if (!answerDialogsWithDefaults() || !modal)
            return false;
        // Answered from the form's own loop, once it runs.
        QPointer<QDialog> f = form;
        QTimer::singleShot(0, form, [f] {
            while (f && f->isVisible() && answerFormFurther(f)) {}
        });
        return false;
    }

private:
    qint64 shown_ = 0;
};

}  // namespace

bool wasAnswered(const QDialog* form) { return form->property(kAnswerStep).toInt() != kNotAnswered; }

bool answerFormFurther(QDialog* form)
{
    const int step = form->property(kAnswerStep).toInt();
    const QString title = form->windowTitle();
    switch (step) {
    case kNotAnswered:
        form->setProperty(kAnswerStep, int(kButtonPressed));
        if (QAbstractButton* button = answerButton(form)) {
            logAnswer(QStringLiteral("form \"%1\": %2").arg(title, button->text().remove(QLatin1Char('&'))));
            button->click();
        } else {
            logAnswer(QStringLiteral("form \"%1\": no default, Close or Cancel button; closed").arg(title));
            form->setProperty(kAnswerStep, int(kRejected));
            form->reject();
        }
        return true;
    case kButtonPressed:
        form->setProperty(kAnswerStep, int(kRejected));
        logAnswer(QStringLiteral("form \"%1\": still open; closed").arg(title));
        form->reject();
        return true;
    case kRejected:
        form->setProperty(kAnswerStep, int(kHidden));
        logAnswer(QStringLiteral("form \"%1\": would not close; hidden").arg(title));
        form->hide();
        return true;
    default:
        return false;
    }
}

QDialog* openModelessForm()
{
    // The form shown last first, as a person answers the one in front: a
    // form shown beside its parent (a search dialog beside the reference
    // form) is answered before the parent, whose Close would hide it.
    QDialog* latest = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d && d->isVisible() && !d->isModal() &&
            (!latest || d->property(kShowOrder).toLongLong() > latest->property(kShowOrder).toLongLong()))
            latest = d;
    }
    return latest;
}

void installFormAnswerer()
{
    static QPointer<FormAnswerer> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new FormAnswerer;
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

}  // namespace quillo::host
