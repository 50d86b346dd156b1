#pragma once
// What the error-report library asks of the person in front of the screen:
// message boxes, the yes/no question of the new-version offer, opening a file
// or page with the desktop, the system beep. They run through this table so
// that a test can answer them without a person.
#include <QString>
#include <QUrl>

#include <functional>

namespace quillo::errors {

struct Prompts {
    // A message box with an OK button.
    std::function<void(const QString& prompt, const QString& title)> message;
    // A message box with Yes and No; true for Yes.
    std::function<bool(const QString& prompt, const QString& title)> askYesNo;
    // Opens a local file or folder with the desktop's handler (never a shell).
    std::function<bool(const QUrl& url)> openUrl;
    std::function<void()> beep;

    Prompts();
};

// This library's prompts.
Prompts& prompts();

}  // namespace quillo::errors
