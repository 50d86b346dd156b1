#include "platform/host/View.h"

#include "platform/host/DocumentWindow.h"
#include "platform/word/WordError.h"

namespace quillo::host {

void View::setType(int type)
{
    if (type < wdNormalView || type > wdReadingView)
        throw word::wordError(word::wdErrValueOutOfRange, QStringLiteral("Value out of range"));
    type_ = type;
    readingLayout_ = type == wdReadingView;
    changed();
}

void View::setReadingLayout(bool on)
{
    readingLayout_ = on;
    if (on)
        type_ = wdReadingView;
    else if (type_ == wdReadingView)
        type_ = wdPrintView;
    changed();
}

void View::setDisplayPageBoundaries(bool on)
{
    pageBoundaries_ = on;
    changed();
}

void View::setShowFieldCodes(bool on)
{
    fieldCodes_ = on;
    changed();
}

void View::setShowBookmarks(bool on)
{
    bookmarks_ = on;
    changed();
}

void View::setZoomPercentage(int percent)
{
    if (percent < 10 || percent > 500)
        throw word::wordError(word::wdErrValueOutOfRange, QStringLiteral("Value out of range"));
    zoom_ = percent;
    changed();
}

void View::changed()
{
    if (window_)
        window_->applyView();
}

}  // namespace quillo::host
