#pragma once
// Word's View of a document window: how its pages show (print, normal, web
// or reading layout), whether the gaps between sheets, field codes and
// bookmark brackets show, and the zoom. Each change is applied to the
// window at once.
//
//     window->View()->setType(wdReadingView);   // two pages side by side, no bars
#include "platform/automation/Object.h"

#include <memory>

namespace quillo::host {

class DocumentWindow;

// Word's WdViewType.
enum WdViewType : int {
    wdNormalView = 1,
    wdOutlineView = 2,
    wdPrintView = 3,
    wdPrintPreview = 4,
    wdMasterView = 5,
    wdWebView = 6,
    wdReadingView = 7,
};

// Word's View of a window: how the pages show. Print layout shows sheets
// with gaps between them; normal and web layout show the text as one
// continuous column; reading layout shows two pages side by side without
// tool bars. Field codes and bookmark brackets show on screen only.
class View : public Object {
public:
    explicit View(DocumentWindow* window) : window_(window) {}

    int Type() const { return type_; }
    // Word's error 4608 for a value that is no view type.
    void setType(int type);
    bool ReadingLayout() const { return readingLayout_; }
    void setReadingLayout(bool on);
    // Print layout only: whether the gaps between the sheets show.
    bool DisplayPageBoundaries() const { return pageBoundaries_; }
    void setDisplayPageBoundaries(bool on);
    bool ShowFieldCodes() const { return fieldCodes_; }
    void setShowFieldCodes(bool on);
    bool ShowBookmarks() const { return bookmarks_; }
    void setShowBookmarks(bool on);
    // View.Zoom.Percentage, 10 to 500.
    int ZoomPercentage() const { return zoom_; }
    void setZoomPercentage(int percent);

private:
    void changed();
    DocumentWindow* window_;
    int type_ = wdPrintView;
    bool readingLayout_ = false;
    bool pageBoundaries_ = true;
    bool fieldCodes_ = false;
    bool bookmarks_ = false;
    int zoom_ = 100;
};
using ViewPtr = std::shared_ptr<View>;

}  // namespace quillo::host
