#pragma once
// Sections and pages: page sizes and text areas, a section's page setup,
// where pagination stood when a page began, and what a page holds
// (LayoutSections.cpp, LayoutPages.cpp).
#include "platform/word/layout/LayoutLines.h"

#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <vector>

namespace quillo::word::layout {

// Page sizes and text areas. A page side keeps within the sizes a page
// setup takes, from one inch to 22 inches; a side of zero or less is no size
// and the page stays Letter. Margins (and the headers and footers that push
// the body back) that would leave less than half an inch of text across or
// down give way in proportion, so that a page always holds some text and a
// short document never runs into thousands of pages.
constexpr double kMinPageSide = 72.0;
constexpr double kMaxPageSide = 22 * 72.0;
constexpr double kMinText = 36.0;

inline double pageSide(double side, double letter)
{
    return side > 0 ? std::clamp(side, kMinPageSide, kMaxPageSide) : letter;
}

// Shrinks two opposite margins in proportion so that at least kMinText of
// the side stays between them. A negative top or bottom margin is a distance
// that the header or footer may not push (its size is what counts).
inline void leaveText(double& a, double& b, double side)
{
    const double room = side - kMinText;
    const double used = std::abs(a) + std::abs(b);
    if (used <= room || used <= 0)
        return;
    const double f = std::max(0.0, room) / used;
    a *= f;
    b *= f;
}

struct Section {
    int from = 0, to = 0;  // main-text positions [from, to]
    QSizeF size{612, 792};
    double top = 72, bottom = 72, left = 72, right = 72, header = 36, footer = 36;
    bool titlePg = false;
    QString type = QStringLiteral("nextPage");
    QString numFmt;
    int numStart = -1;
    QString vAlign = QStringLiteral("top");
    QString headers[3], footers[3];  // default, first, even: the part shown, after linking
    // The section's own note options (w:footnotePr, w:endnotePr), by child name.
    std::map<QString, QString> noteOptions[2];
    double width() const { return std::max(1.0, size.width() - left - right); }
};

// Where pagination stood when a page began, so that it can go on again from
// there: the flow index and line it was at and what the gap before the
// next paragraph depends on.
struct Resume {
    bool valid = false;  // a page that was empty when pagination came to it (not a blank page for a section's parity)
    size_t i = 0;
    int k = 0;
    int section = -1;
    double y = 0, prevAfter = 0;
    QString prevStyle;
    bool prevContextual = false;
    bool softTop = false;
};

struct Page {
    int section = 0;
    int number = 1;
    bool firstOfSection = false;
    QRectF body;
    double notesTop = 0, notesHeight = 0;
    std::vector<Placed> lines, notes, header, footer;
    std::vector<Placed> frames;  // the main text's framed paragraphs on the page
    std::vector<int> footnotes;
    int noteFrom = 0;  // the first note begins at this line of it (the ones before are on the page before)
    int noteTo = -1;   // the last note ends before this line of it (-1: at its end; the rest goes on over)
    std::vector<std::unique_ptr<Para>> own;  // the separator paragraph (headers and footers are the layout's)
    QString headerPart, footerPart;
    Resume resume;
    // The last flow index pagination had looked at when this page was
    // done (its own and all before): an edit of the flow after it leaves
    // this page and the ones before it as they are.
    size_t reach = 0;
    bool repeatsRows = false;  // shows a table's heading rows again

    // Empties what pagination fills in, so that the page can be laid out
    // again from its start; its place, number and section stay.
    void clearFlow()
    {
        lines.clear();
        frames.clear();
        footnotes.clear();
        notesHeight = 0;
        notes.clear();
        own.clear();
        repeatsRows = false;
        noteFrom = 0;
        noteTo = -1;
    }
};

struct PageContext {
    QString page, pages, sectionPages;
};

}  // namespace quillo::word::layout
