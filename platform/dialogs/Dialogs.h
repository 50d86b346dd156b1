#pragma once
// How the program's dialogs and message boxes are answered.
//
// Every message box goes through msgBox(), so that a test can answer it
// (setMessageBoxAnswerer) and so that the program, when started with
// --answer-dialogs=default, answers every dialog with its default button as
// Word does under automation with its alerts off. Each answer given that way
// is written to the log (qInfo, category "quillo.dialogs").
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace quillo::host {

// VB's MsgBox button sets, default-button flags and answers.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MessageBoxRequest {
    QString prompt;
    int buttons = vbOKOnly;
    QString title;
};

// The answers a button set offers, in the order of its buttons.
QList<int> messageBoxAnswers(int buttons);
// The answer of the set's default button (vbDefaultButtonN picks the Nth;
// one past the last button falls back to the first, as Windows does).
int defaultMessageBoxAnswer(int buttons);

// Shows a message box and answers the button chosen: through the answerer a
// test installed, else with the default button when dialogs are answered
// automatically, else in a modal box on screen.
int msgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});

using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;
// Installs (or, with an empty function, removes) the answerer of msgBox.
void setMessageBoxAnswerer(MessageBoxAnswerer answerer);

// --answer-dialogs=default.
bool answerDialogsWithDefaults();
void setAnswerDialogsWithDefaults(bool on);

// A run without a person (quillo --exit without --answer-dialogs): what a
// dialog that would wait for an answer does instead. The handler hears what
// waits, as in: the message box "Do you want to save the changes?"; the
// program's handler ends the run there. Without a handler (an empty
// function) dialogs wait for their answer as usual.
using NobodyToAnswer = std::function<void(const QString& what)>;
void setNobodyToAnswer(NobodyToAnswer handler);
// Tells the handler, when there is one, that `what` is about to wait.
void waitsForAnswer(const QString& what);

// Writes one automatic answer to the log and keeps it for answerLog().
void logAnswer(const QString& what);
QStringList answerLog();
void clearAnswerLog();

// The width a window needs for the window manager to show its whole title
// beside the title bar's icon and buttons, no wider than its screen.
int widthForTitle(const QWidget* window);
// From now on every dialog is made at least as wide as its title needs when
// it first shows (the program's forms are laid out in fixed places, some
// narrower than their titles).
void keepDialogTitlesWhole();

// Runs a modal dialog: when dialogs are answered automatically the dialog is
// accepted at once with the values it shows (its default button) and the
// answer logged; otherwise it runs its own loop. Answers QDialog::exec's code.
int execDialog(QDialog& dialog, const QString& name);

// Asks for a file to save to (Save As): through the answerer a test
// installed, else, when dialogs are answered automatically, with the proposed
// name (an empty one cancels), else in a file dialog. Empty when cancelled; a
// name without an extension gets `extension`.
QString chooseSaveFile(QWidget* parent, const QString& title, const QString& proposed,
                       const QString& filter = QStringLiteral("Word Document (*.docx)"),
                       const QString& extension = QStringLiteral(".docx"));
using FileDialogAnswerer = std::function<QString(const QString& title, const QString& proposed)>;
void setFileDialogAnswerer(FileDialogAnswerer answerer);

}  // namespace quillo::host
