#pragma once
// One document's top-level window: its caption holds the document's name,
// its menus reach the program's commands, its tool bars show the command
// bars, and its centre shows the document's pages.
#include "platform/word/om/Document.h"

#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <memory>

namespace quillo::host {

class HostApplication;
class DocumentView;
class PagePainter;

class DocumentWindow : public QMainWindow {
    Q_OBJECT
public:
    DocumentWindow(HostApplication* host, word::DocumentPtr doc);

    word::DocumentPtr document() const { return doc_; }
    DocumentView* view() const { return view_; }
    // "<document name> - Quillo Paper".
    QString caption() const;
    // Refreshes the caption and the page view after the document changed.
    void refresh();

    // Hit testing in screen pixels: the collapsed main-text range under a
    // point (nullptr where no text is, as over a header or the grey desk),
    // and the screen rectangle of a range's first line (Word's GetPoint;
    // all zero when the range is not on any page).
    word::RangePtr RangeFromPoint(int x, int y);
    void GetPoint(int& left, int& top, int& width, int& height, const word::RangePtr& range);
    // Scrolls the view so that the range's start shows.
    void ScrollIntoView(const word::RangePtr& range);

    // The engine closed the document: the window goes without asking again.
    void closeForGood();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void saveAs();

    HostApplication* host_;
    word::DocumentPtr doc_;
    DocumentView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    bool closing_ = false;
    bool rebuildPending_ = false;
};

// The pages of a document: white sheets at the section's page size with the
// text inside the margins. Fonts the machine lacks map to metric-compatible
// free fonts.
class DocumentView : public QWidget {
    Q_OBJECT
public:
    explicit DocumentView(word::DocumentPtr doc, QWidget* parent = nullptr);
    ~DocumentView() override;
    void refresh();
    const PagePainter* pages() const { return pages_.get(); }
    QSize sizeHint() const override;

    // The caret's story position (0 to the final paragraph mark).
    int caret() const { return caret_; }
    void setCaret(int position);
    // Types text at the caret ("\r" ends a paragraph), as the keyboard does.
    void typeText(const QString& text);
    // Where the view asks whether typing overwrites (Options.Overtype).
    void setOvertypeSource(std::function<bool()> source) { overtype_ = std::move(source); }
    // Widget position of a page's top-left corner.
    QPointF pageOrigin(int page) const;
    // The page (from 0) at a widget height.
    int pageAt(double y) const;

signals:
    void edited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool editable() const;
    int storyEnd() const;

    word::DocumentPtr doc_;
    std::unique_ptr<PagePainter> pages_;
    int caret_ = 0;
    std::function<bool()> overtype_;
};

}  // namespace quillo::host
