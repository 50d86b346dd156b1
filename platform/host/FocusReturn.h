#pragma once
// Gives the document window its focus back when a window of the program
// that had the focus goes away (a form closed, a popup dismissed with Esc):
// without it, the window manager may leave no window of the program active,
// and typing would reach nothing until the document is clicked.
//
//     FocusReturn::install(qApp, [this] { return ActiveWindow(); });
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace quillo::host {

class DocumentWindow;

class FocusReturn : public QObject {
public:
    // Watches the application's windows; `target` answers the document
    // window that gets the focus back (nullptr: none).
    FocusReturn(QObject* parent, std::function<DocumentWindow*()> target);
    ~FocusReturn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveBack(const QPointer<QWidget>& gone);
    std::function<DocumentWindow*()> target_;
};

}  // namespace quillo::host
