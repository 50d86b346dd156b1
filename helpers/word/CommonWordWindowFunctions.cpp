#include "helpers/word/CommonWordWindowFunctions.h"

#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/forms/Twips.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace quillo::CommonWordWindowFunctions {

namespace {

constexpr int kTwipsPerPoint = 20;

// Word's top-level windows: one per document, or the window shown while no
// document is open.
QList<QWidget*> wordWindows(host::HostApplication& word)
{
    QList<QWidget*> out;
    for (host::DocumentWindow* w : word.windows())
        out.append(w);
    if (out.isEmpty() && word.emptyWindow())
        out.append(word.emptyWindow());
    return out;
}

}  // namespace

void centerForm(LibraryContext& ctx, QWidget* form)
{
    host::HostApplication* word = CommonWordInteractionFunctions::Application(ctx);
    if (!form || !word)
        return;
    double left = 0, top = 0, width = 0, height = 0;
    try {
        left = word->Left();
        top = word->Top();
        width = word->Width();
        height = word->Height();
    } catch (const std::exception&) {
        return;  // no document window to centre over
    }
    const int l = qRound(left * kTwipsPerPoint + (width * kTwipsPerPoint - forms::widthTwips(form)) / 2);
    const int t = qRound(top * kTwipsPerPoint + (height * kTwipsPerPoint - forms::heightTwips(form)) / 2);
    forms::moveTwips(form, l, t);
}

forms::Hwnd ActiveDocumentHandle(LibraryContext& ctx, bool& isMailEditor)
{
    // Word as the e-mail editor has windows of its own; this Word has none.
    isMailEditor = false;
    host::HostApplication* word = CommonWordInteractionFunctions::Application(ctx);
    if (!word)
        return 0;
    const QList<QWidget*> windows = wordWindows(*word);
    if (word->Documents()->Count() == 0)
        return windows.isEmpty() ? 0 : forms::handleOf(windows.first());

    QString name;
    try {
        name = word->ActiveDocument()->Name();
    } catch (const std::exception&) {
        name.clear();  // an unreadable name counts as empty
    }
    if (name.isEmpty())
        return 0;
    QWidget* active = QApplication::activeWindow();
    for (QWidget* w : windows)
        if (w == active)
            return forms::handleOf(w);
    for (QWidget* w : windows)
        if (w->windowTitle().left(255).contains(name))
            return forms::handleOf(w);
    return 0;
}

bool ForceForegroundWindow(forms::Hwnd hwnd)
{
    QWidget* widget = forms::widgetOf(hwnd);
    if (!widget)
        return false;
    QWidget* window = widget->window();
    if (QApplication::activeWindow() == window)
        return true;
    window->raise();
    window->activateWindow();
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    return true;
}

void ActivateActiveDocumentWindow(LibraryContext& ctx)
{
    bool isMailEditor = false;
    ForceForegroundWindow(ActiveDocumentHandle(ctx, isMailEditor));
}

bool CancelCloseDueToSave(LibraryContext& /*ctx*/, const word::DocumentPtr& doc)
{
    if (!doc || doc->Saved())
        return false;
    // A new document that holds nothing but its final paragraph mark.
    if (doc->Path().isEmpty() && doc->Content()->charactersCount() == 1)
        return false;
    // Titled with the name of the window the document is open in, as the
    // window's own question before closing is.
    const int answer =
        host::msgBox(QStringLiteral("Do you want to save the changes to ") + doc->Name() + QStringLiteral("?"),
                     host::vbYesNoCancel | host::vbExclamation, QStringLiteral("Quillo Paper"));
    switch (answer) {
    case host::vbYes:
        try {
            doc->Save();
        } catch (const std::exception&) {
            return true;
        }
        // A new document whose Save As was cancelled is still unsaved.
        return !doc->Saved();
    case host::vbNo:
        doc->setSaved(true);
        return false;
    default:
        return true;
    }
}

forms::Hwnd TypingWindow(LibraryContext& ctx)
{
    host::HostApplication* word = CommonWordInteractionFunctions::Application(ctx);
    if (!word)
        return 0;
    bool isMailEditor = false;
    QWidget* top = forms::widgetOf(ActiveDocumentHandle(ctx, isMailEditor));
    auto* window = qobject_cast<host::DocumentWindow*>(top);
    if (!window || !window->view())
        return 0;
    return forms::handleOf(window->view());
}

forms::Hwnd PopupWindow(LibraryContext& /*ctx*/, const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (menu && (menu->windowTitle() == title || menu->title() == title))
            return forms::handleOf(menu);
    }
    return 0;
}

}  // namespace quillo::CommonWordWindowFunctions
