#include "platform/host/FileMenu.h"

#include "platform/automation/Error.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"

#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>

namespace quillo::host {

void addNewAndOpen(QMenu& file, HostApplication& host, QWidget& window)
{
    HostApplication* app = &host;
    QWidget* parent = &window;
    file.addAction(QMenu::tr("&New"), QKeySequence::New, parent, [app] { app->Documents()->Add(); });
    file.addAction(QMenu::tr("&Open..."), QKeySequence::Open, parent, [app, parent] {
        const QString name =
            QFileDialog::getOpenFileName(parent, QMenu::tr("Open"), QString(), QMenu::tr("Word Document (*.docx)"));
        if (name.isEmpty())
            return;
        try {
            app->Documents()->Open(name);
        } catch (const Error& e) {
            msgBox(e.description(), vbExclamation);
        }
    });
}

void addExit(QMenu& file, HostApplication& host)
{
    HostApplication* app = &host;
    // Ctrl+Q belongs to the template (Set as Quotation); Exit keeps the word
    // processor's Alt+F4.
    file.addAction(QMenu::tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_F4), &file, [app] { app->Quit(); });
}

}  // namespace quillo::host
