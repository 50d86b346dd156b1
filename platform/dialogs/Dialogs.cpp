#include "platform/dialogs/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>
#include <mutex>

Q_LOGGING_CATEGORY(quilloDialogs, "quillo.dialogs")

namespace quillo::host {

namespace {

struct State {
    MessageBoxAnswerer answerer;
    FileDialogAnswerer fileAnswerer;
    bool answerDefaults = false;
    NobodyToAnswer nobody;
    QStringList log;
};

State& state()
{
    static State s;
    return s;
}

// What a window manager's title bar needs beside the title: the window's
// icon and its buttons.
constexpr int kTitleBarExtra = 140;

// Makes a message box wide enough to show its whole title (its text wraps
// to the width), but no wider than the screen.
void fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width = widthForTitle(&box);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Widens each dialog to its title at its first showing.
class TitleKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || qobject_cast<QMessageBox*>(dialog) || dialog->windowTitle().isEmpty())
            return false;
        const int needed = widthForTitle(dialog);
        if (dialog->width() >= needed)
            return false;
        if (dialog->minimumWidth() == dialog->maximumWidth())
            dialog->setFixedWidth(needed);
        else
            dialog->resize(needed, dialog->height());
        return false;
    }
};

QString answerName(int answer)
{
    switch (answer) {
    case vbOK:
        return QStringLiteral("OK");
    case vbCancel:
        return QStringLiteral("Cancel");
    case vbAbort:
        return QStringLiteral("Abort");
    case vbRetry:
        return QStringLiteral("Retry");
    case vbIgnore:
        return QStringLiteral("Ignore");
    case vbYes:
        return QStringLiteral("Yes");
    case vbNo:
        return QStringLiteral("No");
    }
    return QString::number(answer);
}

QMessageBox::StandardButton standardButton(int answer)
{
    switch (answer) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

}  // namespace

QList<int> messageBoxAnswers(int buttons)
{
    switch (buttons & 0xF) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

int defaultMessageBoxAnswer(int buttons)
{
    const QList<int> answers = messageBoxAnswers(buttons);
    const int index = (buttons & 0xF00) >> 8;
    return index < answers.size() ? answers[index] : answers.first();
}

int msgBox(const QString& prompt, int buttons, const QString& title)
{
    const MessageBoxRequest request{prompt, buttons, title.isEmpty() ? QStringLiteral("Quillo Paper") : title};
    if (state().answerer)
        return state().answerer(request);
    if (state().answerDefaults) {
        const int answer = defaultMessageBoxAnswer(buttons);
        logAnswer(QStringLiteral("message box \"%1\": %2").arg(prompt, answerName(answer)));
        return answer;
    }
    // A process without windows (a console tool, a fuzz target) cannot show
    // a box: the message goes to the log, answered by its default button.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        const int answer = defaultMessageBoxAnswer(buttons);
        qCWarning(quilloDialogs).noquote() << request.title << ":" << prompt;
        return answer;
    }
    waitsForAnswer(QStringLiteral("the message box \"%1\"").arg(prompt));
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    box.setText(prompt);
    switch (buttons & 0x70) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    }
    const QList<int> answers = messageBoxAnswers(buttons);
    QList<QPair<QAbstractButton*, int>> made;
    for (int answer : answers)
        made.append({box.addButton(standardButton(answer)), answer});
    box.setDefaultButton(static_cast<QPushButton*>(
        made[std::max<qsizetype>(0, answers.indexOf(defaultMessageBoxAnswer(buttons)))].first));
    // Escape means Cancel where there is one, else the only button.
    if (answers.contains(vbCancel))
        box.setEscapeButton(made[answers.indexOf(vbCancel)].first);
    else if (answers.size() == 1)
        box.setEscapeButton(made.first().first);
    fitTitle(box);
    box.exec();
    for (const auto& [button, answer] : made)
        if (box.clickedButton() == button)
            return answer;
    return answers.contains(vbCancel) ? int(vbCancel) : answers.first();
}

void setMessageBoxAnswerer(MessageBoxAnswerer answerer) { state().answerer = std::move(answerer); }

bool answerDialogsWithDefaults() { return state().answerDefaults; }
void setAnswerDialogsWithDefaults(bool on) { state().answerDefaults = on; }

void setNobodyToAnswer(NobodyToAnswer handler) { state().nobody = std::move(handler); }

void waitsForAnswer(const QString& what)
{
    if (state().nobody)
        state().nobody(what);
}

void logAnswer(const QString& what)
{
    state().log.append(what);
    qCInfo(quilloDialogs).noquote() << "answered" << what;
}

QStringList answerLog() { return state().log; }
void clearAnswerLog() { state().log.clear(); }

int execDialog(QDialog& dialog, const QString& name)
{
    if (state().answerDefaults) {
        logAnswer(QStringLiteral("dialog \"%1\": default button").arg(name));
        dialog.accept();
        return QDialog::Accepted;
    }
    waitsForAnswer(QStringLiteral("the dialog \"%1\"").arg(name));
    return dialog.exec();
}

QString chooseSaveFile(QWidget* parent, const QString& title, const QString& proposed, const QString& filter,
                       const QString& extension)
{
    QString name;
    if (state().fileAnswerer) {
        name = state().fileAnswerer(title, proposed);
    } else if (state().answerDefaults) {
        logAnswer(
            QStringLiteral("dialog \"%1\": %2").arg(title, proposed.isEmpty() ? QStringLiteral("Cancel") : proposed));
        name = proposed;
    } else {
        waitsForAnswer(QStringLiteral("the dialog \"%1\"").arg(title));
        name = QFileDialog::getSaveFileName(parent, title, proposed, filter);
    }
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += extension;
    return name;
}

void setFileDialogAnswerer(FileDialogAnswerer answerer) { state().fileAnswerer = std::move(answerer); }

int widthForTitle(const QWidget* window)
{
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    int width = QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) + kTitleBarExtra;
    if (const QScreen* screen = window->screen())
        width = std::min(width, screen->availableGeometry().width() - kTitleBarExtra / 2);
    return width;
}

void keepDialogTitlesWhole()
{
    static QPointer<TitleKeeper> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new TitleKeeper(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

}  // namespace quillo::host
