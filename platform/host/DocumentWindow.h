#pragma once
// One document's top-level window: its caption holds the document's name,
// its menus reach the program's commands, its tool bars show the command
// bars, its centre shows the document's pages (DocumentView.h) as the
// window's View (View.h) says, and the document map beside them lists the
// headings.
//
//     auto* window = new DocumentWindow(host, doc);
//     window->show();
//     window->View()->setType(wdNormalView);   // the text as one continuous column
#include "platform/host/DocumentView.h"
#include "platform/host/View.h"
#include "platform/word/om/Document.h"

#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>

#include <memory>

class QAbstractButton;
class QDockWidget;
class QShortcut;
class QTreeWidget;

namespace quillo::host {

class HostApplication;
class IRibbonExtensibility;
class Ribbon;

class DocumentWindow : public QMainWindow {
    Q_OBJECT
public:
    DocumentWindow(HostApplication* host, word::DocumentPtr doc);
    ~DocumentWindow() override;

    word::DocumentPtr document() const { return doc_; }
    DocumentView* view() const { return view_; }
    ViewPtr View() const { return viewObject_; }
    // "<document name> - Quillo Paper".
    QString caption() const;
    // Refreshes the caption and the page view after the document changed.
    void refresh();
    // Applies the View's settings to the pages and the window.
    void applyView();

    // The document map: a pane of the document's headings; a click on one
    // moves the insertion point there.
    bool DocumentMap() const;
    void setDocumentMap(bool on);
    QTreeWidget* documentMapTree() const { return mapTree_; }

    // Hit testing in screen pixels: the collapsed main-text range under a
    // point (nullptr where no text is, as over a header or the grey desk),
    // and the screen rectangle of a range's first line (Word's GetPoint;
    // all zero when the range is not on any page).
    word::RangePtr RangeFromPoint(int x, int y);
    void GetPoint(int& left, int& top, int& width, int& height, const word::RangePtr& range);
    // Scrolls the view so that the range's start shows.
    void ScrollIntoView(const word::RangePtr& range);
    // The page (from 1) that holds the insertion point.
    int currentPage() const;

    // The ribbon area (Word 12 and later; nullptr otherwise) and the add-in
    // ribbon it shows.
    host::Ribbon* ribbon() const { return ribbon_; }
    void loadRibbon(const std::shared_ptr<IRibbonExtensibility>& addIn);

    // Whether the window shows an e-mail envelope (Word as e-mail editor):
    // never, since this program edits no e-mail.
    bool EnvelopeVisible() const { return false; }

    // Print preview: a window of whole pages with Print and Close.
    void PrintPreview();
    void ClosePrintPreview();
    QMainWindow* printPreviewWindow() const { return preview_; }
    // Reading layout's Close button at the window's top (shown only in
    // reading layout); it and Esc leave reading layout.
    QAbstractButton* readingLayoutCloseButton() const { return readingClose_; }

    // The engine closed the document: the window goes without asking again.
    void closeForGood();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void saveAs();
    // As Word runs a loaded template's macro named after a built-in command
    // in the command's place: true when the started template has the macro
    // and ran it (a failure is told in a message box).
    bool runTemplateCommand(const char* macro);
    // The built-in template's keys (templateKeys), each running its macro.
    void bindTemplateKeys();
    void leaveReadingLayout();
    void fillDocumentMap();
    void runDialog(int type);
    void runBuiltIn(const QString& idMso);

    HostApplication* host_;
    word::DocumentPtr doc_;
    DocumentView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    ViewPtr viewObject_;
    QPointer<QDockWidget> map_;
    QTreeWidget* mapTree_ = nullptr;
    QPointer<QMainWindow> preview_;
    QAbstractButton* readingClose_ = nullptr;
    QShortcut* readingEscape_ = nullptr;
    host::Ribbon* ribbon_ = nullptr;
    bool closing_ = false;
    bool rebuildPending_ = false;
    bool placed_ = false;  // placed on the screen at its first show
    // Keeps the window's size, place and zoom for the next window to open.
    void rememberPlacement() const;
    // Opens at the size, place and zoom kept last; false when none is kept.
    bool restorePlacement();
};

}  // namespace quillo::host
