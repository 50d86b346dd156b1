#include "errors/Prompts.h"

#include "errors/Library.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

namespace quillo::errors {

Prompts::Prompts()
{
    message = [](const QString& prompt, const QString& title) {
        QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, QApplication::activeWindow());
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    };
    askYesNo = [](const QString& prompt, const QString& title) {
        QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        return box.exec() == QMessageBox::Yes;
    };
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    beep = [] { QApplication::beep(); };
}

Prompts& prompts() { return context().state<Prompts>(); }

}  // namespace quillo::errors
