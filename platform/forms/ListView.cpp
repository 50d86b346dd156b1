#include "platform/forms/ListView.h"

#include "platform/automation/Error.h"
#include "platform/forms/Twips.h"

#include <QHeaderView>

#include <algorithm>
#include <utility>

namespace quillo::forms {

namespace {

// A row that sorts by the upper-cased text of the sort column. During a
// sort each row holds that text, made once, so that a comparison neither
// reads the cells nor upper-cases them again. Outside a sort the row keeps
// the upper-cased texts of its columns as they are asked for, until a cell
// changes, so that finding a place among the rows, row after row, reads
// each row's text once.
class Row : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    void setData(int column, int role, const QVariant& value) override
    {
        upper_.clear();
        QTreeWidgetItem::setData(column, role, value);
    }
    const QString& upperText(int column) const
    {
        if (upper_.size() <= column)
            upper_.resize(column + 1);
        QString& u = upper_[column];
        if (u.isNull())
            u = text(column).toUpper();
        return u;
    }
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const auto* row = dynamic_cast<const Row*>(&other);
        if (keyed && row && row->keyed)
            return sortText < row->sortText;
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return ListView::compareTexts(text(column), other.text(column)) < 0;
    }
    // The sort column's upper-cased text, valid while keyed.
    QString sortText;
    bool keyed = false;

private:
    mutable QStringList upper_;  // by column; a null text is not made yet
};

Error indexOutOfBounds() { return Error(35600, QStringLiteral("Index out of bounds"), QStringLiteral("ListView")); }

}  // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header(), &QHeaderView::sectionClicked, this, &ListView::columnClick);
    // The row index follows the rows; a reset (clear) drops it.
    QAbstractItemModel* rows = model();
    // The rows known in order stay so when rows come or go before them (a
    // header row, the row of an unsaved entry): they only move. A removal
    // among them leaves the rest in order, and so does a row placed among
    // them by placeInOrder (before the first of them that it sorts before);
    // any other insertion among them, or a change of one of their cells,
    // makes the list look again.
    connect(rows, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        // Positions count from 1, rows from 0.
        const bool placedAmongThem = insertingInOrder_ && first + 1 >= knownOrder_.firstRow;
        if (parent.isValid())
            knownOrder_.valid = false;
        else if (!placedAmongThem && first + 1 <= knownOrder_.firstRow)
            knownOrder_.firstRow += last - first + 1;
        else if (!placedAmongThem)
            knownOrder_.valid = false;
        if (!parent.isValid())
            indexRows(first, last, true);
    });
    connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (parent.isValid()) {
                    knownOrder_.valid = false;
                    return;
                }
                const int before = std::min(last + 1, knownOrder_.firstRow - 1) - first;
                if (before > 0)
                    knownOrder_.firstRow = std::max(1, knownOrder_.firstRow - before);
                indexRows(first, last, false);
            });
    connect(rows, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (from.parent().isValid() || to.row() + 1 >= knownOrder_.firstRow)
            knownOrder_.valid = false;
        if (from.parent().isValid())
            return;
        for (int r = from.row(); r <= to.row(); ++r)
            reindexRow(r);
    });
    connect(rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        knownOrder_.valid = false;
        indexed_ = false;
        keyOf_.clear();
        rowsWithKey_.clear();
    });
    connect(rows, &QAbstractItemModel::layoutChanged, this, [this] { knownOrder_.valid = false; });
    connect(rows, &QAbstractItemModel::rowsMoved, this, [this] { knownOrder_.valid = false; });
}

namespace {
// Texts case-folded and joined: equal keys for texts that compare equal
// with case ignored.
QString foldedKey(const QStringList& texts)
{
    QString key;
    for (qsizetype c = 0; c < texts.size(); ++c) {
        if (c > 0)
            key += QChar(0x1f);
        key += texts.at(c).toCaseFolded();
    }
    return key;
}
}  // namespace

ListView::~ListView()
{
    // The tree removes its rows after this part of the list is gone: the
    // index must not hear of it.
    disconnect(model(), nullptr, this, nullptr);
}

QString ListView::rowKey(const QTreeWidgetItem* item) const
{
    QStringList texts;
    for (int c = 0; c < indexedColumns_; ++c)
        texts << item->text(c);
    return foldedKey(texts);
}

void ListView::indexRows(int first, int last, bool add) const
{
    if (!indexed_)
        return;
    for (int r = first; r <= last; ++r) {
        const QTreeWidgetItem* item = topLevelItem(r);
        if (!item)
            continue;
        if (add) {
            const QString key = rowKey(item);
            keyOf_.insert(item, key);
            ++rowsWithKey_[key];
        } else if (auto it = keyOf_.find(item); it != keyOf_.end()) {
            if (--rowsWithKey_[*it] <= 0)
                rowsWithKey_.remove(*it);
            keyOf_.erase(it);
        }
    }
}

void ListView::reindexRow(int position) const
{
    if (!indexed_)
        return;
    indexRows(position, position, false);
    indexRows(position, position, true);
}

bool ListView::hasRowWithTexts(const QStringList& texts) const
{
    if (!indexed_ || indexedColumns_ != texts.size()) {
        keyOf_.clear();
        rowsWithKey_.clear();
        indexedColumns_ = int(texts.size());
        indexed_ = true;
        indexRows(0, rowCount() - 1, true);
    }
    return rowsWithKey_.contains(foldedKey(texts));
}

void ListView::addColumn(const QString& text, int widthTwips, const QString& iconKey)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, text);
    iconKeys_.append(QString());
    setColumnIconKey(column, iconKey);
    setColumnWidth(column, twipsToPixels(widthTwips));
}

void ListView::setIcons(const QMap<QString, QIcon>& icons)
{
    icons_ = icons;
    for (int column = 0; column < iconKeys_.size(); ++column)
        setColumnIconKey(column, iconKeys_[column]);
}

QString ListView::columnIconKey(int column) const { return iconKeys_.value(column); }

void ListView::setColumnIconKey(int column, const QString& key)
{
    if (column < 0 || column >= columnCount())
        throw indexOutOfBounds();
    while (iconKeys_.size() < columnCount())
        iconKeys_.append(QString());
    iconKeys_[column] = key;
    headerItem()->setIcon(column, icons_.value(key));
}

QTreeWidgetItem* ListView::row(int position) const
{
    return position >= 1 && position <= rowCount() ? topLevelItem(position - 1) : nullptr;
}

int ListView::positionOf(const QTreeWidgetItem* item) const
{
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) + 1 : 0;
}

QTreeWidgetItem* ListView::insertRow(int position, const QStringList& words)
{
    if (position < 1 || position > rowCount() + 1)
        throw indexOutOfBounds();
    auto* item = new Row;
    for (int i = 0; i < words.size(); ++i)
        item->setText(i, words[i]);
    insertTopLevelItem(position - 1, item);
    if (sorted_)
        sortNow();
    return item;
}

QTreeWidgetItem* ListView::insertRowInOrder(int position, const QStringList& words)
{
    const bool kept = knownOrder_.valid;
    insertingInOrder_ = true;
    QTreeWidgetItem* item = nullptr;
    try {
        item = insertRow(position, words);
    } catch (...) {
        insertingInOrder_ = false;
        throw;
    }
    insertingInOrder_ = false;
    // A sort on insertion (sorted()) has already forgotten the order.
    knownOrder_.valid = kept && knownOrder_.valid && !sorted_;
    return item;
}

int ListView::placeInOrder(const QString& upperText, int column, Qt::SortOrder order, int firstRow) const
{
    const int count = rowCount();
    const bool descending = order == Qt::DescendingOrder;
    // Whether text goes before the row at a position.
    auto before = [&](int position) {
        const int compared = compareWithRow(upperText, position, column);
        return descending ? compared > 0 : compared < 0;
    };
    const int first = std::max(1, firstRow);
    // A row placed by another column or order may break the order known:
    // it is forgotten.
    if (knownOrder_.column != column || knownOrder_.order != order)
        knownOrder_.valid = false;
    if (!knownOrder_.matches(column, order, first)) {
        bool inOrder = true;
        for (int position = first + 1; position <= count && inOrder; ++position) {
            const int compared =
                QString::compare(sortTextAt(position - 1, column), sortTextAt(position, column), Qt::CaseSensitive);
            inOrder = descending ? compared >= 0 : compared <= 0;
        }
        if (!inOrder) {
            int at = first;
            while (at <= count && !before(at))
                ++at;
            return std::min(at, count + 1);
        }
        knownOrder_ = KnownOrder{true, column, order, first};
    }
    // In order, the rows text goes before are the last ones: the first of
    // them is found by halving.
    int low = first, high = count + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (before(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return std::min(low, count + 1);
}

void ListView::removeRow(int position)
{
    if (position < 1 || position > rowCount())
        throw indexOutOfBounds();
    delete takeTopLevelItem(position - 1);
}

void ListView::setSorted(bool on)
{
    sorted_ = on;
    if (on)
        sortNow();
}

void ListView::sortNow()
{
    QList<Row*> rows;
    rows.reserve(rowCount());
    for (int i = 0; i < rowCount(); ++i) {
        if (auto* row = dynamic_cast<Row*>(topLevelItem(i))) {
            row->sortText = row->text(sortKey_).toUpper();
            row->keyed = true;
            rows.append(row);
        }
    }
    sortItems(sortKey_, sortOrder_);
    for (Row* row : rows) {
        row->keyed = false;
        row->sortText.clear();
    }
    // Sorted by the texts placeInOrder compares (upper-cased, code unit by
    // code unit): the whole list is known to be in order.
    if (rows.size() == rowCount())
        knownOrder_ = KnownOrder{true, sortKey_, sortOrder_, 1};
}

void ListView::holdLayout()
{
    if (holds_++ > 0)
        return;
    updatesWereEnabled_ = updatesEnabled();
    setUpdatesEnabled(false);
    keptScrolls_.clear();
}

void ListView::releaseLayout()
{
    if (holds_ == 0 || --holds_ > 0)
        return;
    const QList<ScrollRequest> requests = std::exchange(keptScrolls_, {});
    executeDelayedItemsLayout();
    for (const ScrollRequest& request : requests)
        if (request.index.isValid())
            scrollTo(request.index, request.hint);
    setUpdatesEnabled(updatesWereEnabled_);
    viewport()->update();
}

QRect ListView::visualRect(const QModelIndex& index) const
{
    return layoutHeld() ? QRect() : QTreeWidget::visualRect(index);
}

void ListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!layoutHeld()) {
        QTreeWidget::scrollTo(index, hint);
        return;
    }
    if (!index.isValid())
        return;
    if (!index.parent().isValid() && index.row() == 0)
        keptScrolls_.clear();
    keptScrolls_.append({QPersistentModelIndex(index), hint});
}

QString ListView::sortTextAt(int position, int column) const
{
    const QTreeWidgetItem* item = row(position);
    if (!item)
        throw indexOutOfBounds();
    if (const auto* r = dynamic_cast<const Row*>(item))
        return r->upperText(column);
    return item->text(column).toUpper();
}

int ListView::compareTexts(const QString& a, const QString& b)
{
    return QString::compare(a.toUpper(), b.toUpper(), Qt::CaseSensitive);
}

}  // namespace quillo::forms
