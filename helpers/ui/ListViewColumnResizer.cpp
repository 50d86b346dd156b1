#include "helpers/ui/ListViewColumnResizer.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/ui/ControlName.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

namespace quillo {

namespace {

const Module kModule("ListViewColumnResizer");

const QString kUpArrow = QStringLiteral("upArrow");
const QString kDownArrow = QStringLiteral("downArrow");
const QString kNoArrow = QStringLiteral("noArrow");

}  // namespace

ListViewColumnResizer::ListViewColumnResizer(LibraryContext& ctx) : ctx_(ctx) {}

void ListViewColumnResizer::Initialize(forms::ListView* listView)
{
    const QString listName = controlNameForTrace(listView);
    Frame f(ctx_, kModule, "Initialize", {{"listView", listName}});
    f.run([&] {
        if (!listView)
            throw Error::objectNotSet();
        if (mListView)
            mListView->removeEventFilter(this);
        mListView = listView;
        mOffset = forms::pixelsToTwips(6);
        mScrollWidth =
            forms::pixelsToTwips(listView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, listView));
        mRefresh = true;
        listView->installEventFilter(this);
    });
}

qint16 ListViewColumnResizer::addRow(const QStringList& words, qint16& index, qint16& firstRowHeader,
                                     bool inSortedOrder)
{
    Frame f(ctx_, kModule, "addRow",
            {{"words", words}, {"index", index}, {"firstRowHeader", firstRowHeader}, {"inSortedOrder", inSortedOrder}});
    qint16 position = 0;
    f.run([&] {
        if (!mListView)
            throw Error::objectNotSet();
        const int count = mListView->rowCount();
        if (index == -1 && inSortedOrder) {
            const int column = mListView->sortKey();
            index = qint16(mListView->placeInOrder(words.value(column).toUpper(), column, mListView->sortOrder(),
                                                   qMax(1, int(firstRowHeader) + 1)));
            mListView->insertRowInOrder(index, words);
            position = index;
            return;
        }
        if (index == -1)
            index = qint16(count + 1);
        mListView->insertRow(index, words);
        position = index;
    });
    return position;
}

void ListViewColumnResizer::remove(qint16 index)
{
    Frame f(ctx_, kModule, "remove", {{"index", index}});
    f.run([&] {
        resumeNext([&] {
            if (!mListView)
                throw Error::objectNotSet();
            mListView->removeRow(index);
        });
    });
}

void ListViewColumnResizer::ColumnClick(int column)
{
    Frame f(ctx_, kModule, "ColumnClick", {{"column", column}});
    f.run([&] {
        if (!mListView)
            throw Error::objectNotSet();
        if (column < 0 || column >= mListView->columnCount())
            throw Error::subscriptOutOfRange();
        if (mListView->columnIconKey(column) == kUpArrow) {
            mListView->setColumnIconKey(column, kDownArrow);
            mListView->setSortOrder(Qt::DescendingOrder);
        } else {
            mListView->setColumnIconKey(column, kUpArrow);
            mListView->setSortOrder(Qt::AscendingOrder);
        }
        for (int other = 0; other < mListView->columnCount(); ++other)
            if (other != column)
                mListView->setColumnIconKey(other, kNoArrow);
        mListView->setSortKey(column);
        Sort();
    });
}

void ListViewColumnResizer::enableRefreshs(bool value)
{
    Frame f(ctx_, kModule, "enableRefreshs", {{"value", value}});
    f.run([&] {
        const bool wasOff = !mRefresh;
        mRefresh = value;
        if (value && wasOff)
            refresh();
    });
}

void ListViewColumnResizer::refresh()
{
    Frame f(ctx_, kModule, "refresh");
    f.run([&] {
        if (!mRefresh || !mListView)
            return;
        mListView->viewport()->update();
        fitLastColumn();
    });
}

void ListViewColumnResizer::Sort()
{
    Frame f(ctx_, kModule, "Sort");
    f.run([&] {
        if (!mListView)
            throw Error::objectNotSet();
        mListView->setSorted(true);
        mListView->setSorted(false);
        QTreeWidgetItem* selected = mListView->currentItem();
        if (!selected || !selected->isSelected())
            selected = mListView->selectedItems().value(0);
        if (!selected)
            return;
        const int position = mListView->positionOf(selected);
        QTreeWidgetItem* shown = position < mListView->rowCount() ? mListView->row(position + 1) : selected;
        mListView->scrollToItem(shown);
    });
}

bool ListViewColumnResizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mListView && mRefresh &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show)) {
        Frame f(ctx_, kModule, "WindowProc");
        f.run([&] { fitLastColumn(); });
    }
    return false;
}

void ListViewColumnResizer::fitLastColumn()
{
    const int last = mListView->columnCount() - 1;
    if (last < 0)
        return;
    int width = mListView->width() - mListView->header()->sectionPosition(last) - forms::twipsToPixels(mOffset);
    if (mListView->verticalScrollBar()->isVisibleTo(mListView) && mScrollWidth > 0)
        width -= forms::twipsToPixels(mScrollWidth);
    if (width > 0)
        mListView->setColumnWidth(last, width);
}

}  // namespace quillo
