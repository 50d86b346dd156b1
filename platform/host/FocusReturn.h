#pragma once
// Gives the document window its focus back when a window of the program
// that had the focus goes away (a form closed, a popup dismissed with Esc)
// and no other window of the program takes it: without it, the window
// system may leave no window of the program active, and typing would reach
// nothing until the document is clicked.
//
//     new FocusReturn(this, [this] { return activeDocumentWindow(); });
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace quillo::host {

class DocumentWindow;

class FocusReturn : public QObject {
public:
    // Watches the program's windows; `target` answers the document window
    // that gets the focus back (nullptr: none).
    FocusReturn(QObject* parent, std::function<DocumentWindow*()> target);

protected:
    // Hears the program's windows hide.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Activates the document window when the focus is still with the
    // window that went, or with none.
    void giveBack(const QPointer<QWindow>& gone);

    std::function<DocumentWindow*()> target_;
};

}  // namespace quillo::host
