#pragma once
// A list view in report view, as VB forms use it: rows with a text and
// sub-items under column headers, rows counted from 1, column headers with a
// picture chosen by its key from the list's pictures, and a sort column and
// order that take effect when the list is sorted.
//
// Sorting compares the texts of the sort column without regard to case
// (their upper-cased forms), as text: "10" comes before "9". A header click
// sorts nothing by itself; it raises columnClick and the form decides.
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>

namespace quillo::forms {

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // ---- Column headers (counted from 0) ----
    // Appends a column; its width in twips.
    void addColumn(const QString& text, int widthTwips, const QString& iconKey = {});
    // The pictures the headers choose from, by key.
    void setIcons(const QMap<QString, QIcon>& icons);
    QString columnIconKey(int column) const;
    // Shows the picture of that key on the header ("" or an unknown key: none).
    void setColumnIconKey(int column, const QString& key);

    // ---- Rows (counted from 1) ----
    int rowCount() const { return topLevelItemCount(); }
    // The row at a position; nullptr when there is none.
    QTreeWidgetItem* row(int position) const;
    // The position of a row; 0 when it is not in the list.
    int positionOf(const QTreeWidgetItem* item) const;
    // Inserts a row at a position from 1 to rowCount() + 1: its text is
    // words[0], its sub-items words[1] and on. Error 35600 "Index out of
    // bounds" for any other position.
    QTreeWidgetItem* insertRow(int position, const QStringList& words);
    // Removes the row at a position; error 35600 when there is none.
    void removeRow(int position);

    // ---- Sorting ----
    int sortKey() const { return sortKey_; }
    void setSortKey(int column) { sortKey_ = column; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    void setSortOrder(Qt::SortOrder order) { sortOrder_ = order; }
    // Sorted: while on, the rows are kept in order (each change of this
    // flag to on sorts at once, and so does every insertRow while it is on).
    bool sorted() const { return sorted_; }
    void setSorted(bool on);

    // Compares two texts the way the list sorts them: < 0, 0 or > 0.
    static int compareTexts(const QString& a, const QString& b);
    // The text of a row's column as the list compares it (upper-cased),
    // kept with the row until one of its cells changes: a walk over the
    // rows for a place to insert at upper-cases each row once, not once per
    // walk. Error 35600 when there is no such row.
    QString sortTextAt(int position, int column) const;
    // Compares a text already upper-cased with a row's column as
    // compareTexts compares two texts.
    int compareWithRow(const QString& upperText, int position, int column) const
    {
        return QString::compare(upperText, sortTextAt(position, column), Qt::CaseSensitive);
    }

    // The place for a row whose column text, upper-cased, is upperText, so
    // that it follows the rows from firstRow that it does not sort before:
    // the first row from firstRow that sorts after it (before it, for a
    // descending order), else rowCount() + 1. Once the list has seen that
    // its rows from firstRow are in that order, it keeps knowing so while
    // rows go in only through insertRowInOrder, and finds the place by
    // halving; any other insertion, a removal, a change of a cell or a sort
    // makes it look again. A list out of order is walked row after row.
    int placeInOrder(const QString& upperText, int column, Qt::SortOrder order, int firstRow) const;
    // insertRow at a place placeInOrder gave for the row's text: a list seen
    // in order stays known to be.
    QTreeWidgetItem* insertRowInOrder(int position, const QStringList& words);

    // ---- Finding rows by their texts ----
    // Whether some row's first texts.size() columns hold these texts, case
    // ignored (as QString::compare with Qt::CaseInsensitive compares). The
    // answer comes from an index of the rows' texts that follows every
    // insertion, removal and change of a cell, so that asking once per
    // added row does not walk the list each time.
    bool hasRowWithTexts(const QStringList& texts) const;

    // ---- Holding the layout ----
    // A tree view lays all its rows out again before it can say where any
    // row is, after every insertion: adding rows one by one and making each
    // the current row, scrolled into view, costs the whole list each time.
    // While the layout is held (holdLayout, then releaseLayout as often;
    // holds nest), the list neither lays out, paints nor scrolls: rows
    // go in and out and the current row changes at the cost of the change.
    // A request to scroll a row into view is kept. On the last release the
    // list is laid out once and painted anew, and the kept requests are
    // carried out in order on the rows as they then stand; a request for
    // the first row brings the list to its top whatever came before it, so
    // the requests made before the last such one are dropped.
    void holdLayout();
    void releaseLayout();
    bool layoutHeld() const { return holds_ > 0; }
    // Holds the layout for a scope; a list deleted meanwhile is not touched.
    class LayoutHold {
    public:
        explicit LayoutHold(ListView* list) : list_(list)
        {
            if (list_)
                list_->holdLayout();
        }
        ~LayoutHold()
        {
            if (list_)
                list_->releaseLayout();
        }
        LayoutHold(const LayoutHold&) = delete;
        LayoutHold& operator=(const LayoutHold&) = delete;

    private:
        QPointer<ListView> list_;
    };

    // While the layout is held, no row has a place on the screen yet (an
    // empty rectangle) and scrolling is kept for the release.
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // QTreeWidget's own scrolls past the override above: this one does not.
    void scrollToItem(const QTreeWidgetItem* item, ScrollHint hint = EnsureVisible)
    {
        scrollTo(indexFromItem(item), hint);
    }

signals:
    // A header was clicked: its column, from 0.
    void columnClick(int column);

private:
    int holds_ = 0;
    bool updatesWereEnabled_ = true;
    struct ScrollRequest {
        QPersistentModelIndex index;
        ScrollHint hint;
    };
    QList<ScrollRequest> keptScrolls_;

    void sortNow();
    // The index behind hasRowWithTexts: the key of each row (its first
    // indexedColumns_ texts case-folded) and how many rows have each key;
    // dropped when the whole list is reset and made again when next asked.
    QString rowKey(const QTreeWidgetItem* item) const;
    void indexRows(int first, int last, bool add) const;
    void reindexRow(int position) const;
    mutable bool indexed_ = false;
    mutable int indexedColumns_ = 0;
    mutable QHash<const QTreeWidgetItem*, QString> keyOf_;
    mutable QHash<QString, int> rowsWithKey_;

    // The rows from firstRow seen in order by column (ascending or
    // descending); forgotten by any change placeInOrder did not make.
    struct KnownOrder {
        bool valid = false;
        int column = 0;
        Qt::SortOrder order = Qt::AscendingOrder;
        int firstRow = 1;
        // Rows in order from firstRow are in order from any later row.
        bool matches(int c, Qt::SortOrder o, int f) const
        {
            return valid && column == c && order == o && f >= firstRow;
        }
    };
    mutable KnownOrder knownOrder_;
    bool insertingInOrder_ = false;

    QMap<QString, QIcon> icons_;
    QStringList iconKeys_;
    int sortKey_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool sorted_ = false;
};

}  // namespace quillo::forms
