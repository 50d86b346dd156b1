#pragma once
// ListViewColumnResizer, for the reference library's reference form
// (QuilloReference), which is still to come: the helper a form attaches to one
// list view (report view). It keeps the last column as wide as the list leaves
// it, adds rows (at a position, at the end, or where the current sort order
// puts them), removes them, and sorts the list by a clicked column header whose
// picture ("upArrow", "downArrow", "noArrow") shows the order.
//
// Its procedures run under the calling library's error-trapping layer (the
// class name "ListViewColumnResizer").
#include "platform/automation/LibraryContext.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtGlobal>

namespace quillo {

namespace forms {
class ListView;
}

class ListViewColumnResizer : public QObject {
public:
    explicit ListViewColumnResizer(LibraryContext& ctx);

    // Attaches the helper: keeps the list view, the gap left after the last
    // column (6 pixels, in twips) and the width of a vertical scroll bar,
    // switches refreshing on and from then on fits the last column whenever
    // the list is moved or resized.
    void Initialize(forms::ListView* listView);

    // Adds a row whose text is words[0] and whose sub-items are words[1] and
    // on, and answers its position (from 1). index is the position, or -1:
    // then, with inSortedOrder, the position among the rows after the first
    // firstRowHeader ones that keeps the list's sort column and order
    // (upper-cased texts compared), else the end. index comes back as the
    // position used.
    qint16 addRow(const QStringList& words, qint16& index, qint16& firstRowHeader, bool inSortedOrder);

    // Removes the row at that position (from 1); a failure (no such row)
    // is ignored and leaves the list as it was.
    void remove(qint16 index);

    // A click on a column header (its column, from 0): a header showing
    // "upArrow" turns to "downArrow" and the order descending, any other to
    // "upArrow" and ascending; every other header shows "noArrow"; the
    // clicked column becomes the sort column and the list is sorted.
    void ColumnClick(int column);

    // Refreshing off: the helper neither repaints the list nor fits its last
    // column. On again after off: refreshes at once.
    void enableRefreshs(bool value);
    bool refreshing() const { return mRefresh; }

    // When refreshing is on: repaints the list and makes the last column as
    // wide as the list's width less that column's left edge, the gap and,
    // while the vertical scroll bar shows, its width (only when the result is
    // above zero).
    void refresh();

    // Sorts the rows once by the sort column and order (rows added later go
    // to the end) and scrolls the row below the selected one (or the selected
    // one when it is the last) into view.
    void Sort();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitLastColumn();

    LibraryContext& ctx_;
    QPointer<forms::ListView> mListView;
    qint32 mOffset = 0;       // twips
    qint32 mScrollWidth = 0;  // twips
    bool mRefresh = false;
};

}  // namespace quillo
