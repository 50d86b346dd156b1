#include "helpers/ui/ListViewColumnResizer.h"

#include "common/errortrap/rirProtector.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Twips.h"
#include "tests/support/FakeErrorReport.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quillo;

namespace {

class Resizer : public ::testing::Test {
protected:
    LibraryContext ctx{QStringLiteral("QuilloSearch")};
    test::FakeErrorReport::Installation fake;
    forms::ListView list;
    ListViewColumnResizer resizer{ctx};

    void SetUp() override
    {
        list.addColumn(QStringLiteral("Title"), 1500, QStringLiteral("upArrow"));
        list.addColumn(QStringLiteral("Author"), 1200, QStringLiteral("noArrow"));
        list.addColumn(QStringLiteral("Votes"), 600, QStringLiteral("noArrow"));
        list.resize(366, 70);
        resizer.Initialize(&list);
    }
    ~Resizer() override { rirResetProtector(ctx); }

    QStringList column(int c) const
    {
        QStringList out;
        for (int p = 1; p <= list.rowCount(); ++p)
            out << list.row(p)->text(c);
        return out;
    }
    qint16 add(const QStringList& words, qint16 index, qint16 firstRowHeader, bool sorted)
    {
        return resizer.addRow(words, index, firstRowHeader, sorted);
    }
    int expectedLastWidth() const
    {
        int width = list.width() - list.header()->sectionPosition(2) - 6;
        if (list.verticalScrollBar()->isVisibleTo(&list))
            width -= list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
        return width;
    }
};

}  // namespace

TEST_F(Resizer, AddsRowsAtAPositionAtTheEndOrInSortOrder)
{
    EXPECT_EQ(add({"<current unsaved entry>", "", ""}, 1, 0, false), 1);
    EXPECT_EQ(add({"Moby Dick", "Melville", "3"}, -1, 1, false), 2);
    EXPECT_EQ(add({"Aeneid", "Virgil", "10"}, -1, 1, false), 3);  // appended: no sorting
    EXPECT_EQ(column(0), (QStringList{"<current unsaved entry>", "Moby Dick", "Aeneid"}));
    EXPECT_EQ(column(2), (QStringList{"", "3", "10"}));

    // Sorted insertion searches after the header rows, case ignored.
    resizer.Sort();  // ascending by title: "<current..." sorts first anyway
    EXPECT_EQ(column(0), (QStringList{"<current unsaved entry>", "Aeneid", "Moby Dick"}));
    qint16 index = -1, header = 1;
    EXPECT_EQ(resizer.addRow({"beowulf", "", ""}, index, header, true), 3);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(header, 1);
    EXPECT_EQ(add({"Zama", "", ""}, -1, 1, true), 5);
    EXPECT_EQ(add({"aaa", "", ""}, -1, 1, true), 2);  // never above the header row
    EXPECT_EQ(column(0), (QStringList{"<current unsaved entry>", "aaa", "Aeneid", "beowulf", "Moby Dick", "Zama"}));

    list.setSortOrder(Qt::DescendingOrder);
    list.setSortKey(1);
    resizer.Sort();
    EXPECT_EQ(add({"X", "Nobody", ""}, -1, 0, true), 2);  // after "Virgil", before "Melville"
    EXPECT_EQ(column(1).mid(0, 3), (QStringList{"Virgil", "Nobody", "Melville"}));

    // A position past the end is a failure for the handler; nothing is added.
    const int before = list.rowCount();
    EXPECT_EQ(add({"late"}, 40, 0, false), 0);
    EXPECT_EQ(list.rowCount(), before);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 35600);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("addRow"));
}

TEST_F(Resizer, SortedInsertionReadsTheTextsRowsHaveNow)
{
    add({"<current unsaved entry>", "", ""}, 1, 0, false);
    add({"Bravo", "", ""}, -1, 1, true);
    add({"Delta", "", ""}, -1, 1, true);
    EXPECT_EQ(add({"Charlie", "", ""}, -1, 1, true), 3);
    // A title edited in place: the next insertion compares with "Echo".
    list.row(3)->setText(0, QStringLiteral("Echo"));
    EXPECT_EQ(add({"dog", "", ""}, -1, 1, true), 3);
    EXPECT_EQ(column(0), (QStringList{"<current unsaved entry>", "Bravo", "dog", "Echo", "Delta"}));
}

TEST_F(Resizer, SortedInsertionOfManyRowsPlacesEachAsTheWalkDoes)
{
    // Where the walk from the first row after the header puts a text: before
    // the first row it sorts before (upper-cased), else at the end.
    auto walked = [&](const QString& text, bool descending) {
        int at = 2;
        for (; at <= list.rowCount(); ++at) {
            const int order = QString::compare(text.toUpper(), list.row(at)->text(0).toUpper());
            if (descending ? order > 0 : order < 0)
                break;
        }
        return at;
    };
    add({"<current unsaved entry>", "", ""}, 1, 0, false);
    for (bool descending : {false, true}) {
        while (list.rowCount() > 1)
            list.removeRow(2);
        list.setSortOrder(descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        for (int k = 0; k < 300; ++k) {
            // Repeated texts and texts differing in case only among them.
            const QString text = QStringLiteral("%1 Title").arg((k * 37) % 101);
            const QString shown = k % 2 ? text.toLower() : text;
            const int expected = walked(shown, descending);
            ASSERT_EQ(add({shown, "", ""}, -1, 1, true), expected) << k;
            if (k == 150) {
                // A row appended out of order: the next places come from
                // the walk over a list no longer in order.
                add({descending ? "0" : "zzz", "", ""}, 2, 0, false);
            }
        }
    }
}

TEST_F(Resizer, SortedInsertionFollowsRowsComingAndGoingAroundTheSortedOnes)
{
    // Where the walk from position `from` puts a text: before the first row
    // it sorts before (upper-cased), else at the end.
    auto walked = [&](const QString& text, int from) {
        int at = from;
        const bool descending = list.sortOrder() == Qt::DescendingOrder;
        for (; at <= list.rowCount(); ++at) {
            const int order = QString::compare(text.toUpper(), list.row(at)->text(0).toUpper());
            if (descending ? order > 0 : order < 0)
                break;
        }
        return at;
    };
    auto placed = [&](const QString& text, qint16 header) {
        const int expected = walked(text, header + 1);
        EXPECT_EQ(add({text, "", ""}, -1, header, true), expected) << text.toStdString();
    };
    // A heading row that sorts after every row below it, then rows in order.
    add({"zzz heading", "", ""}, 1, 0, false);
    for (const char* t : {"b", "d", "f", "h", "j", "l", "n"})
        placed(QString::fromLatin1(t), 1);
    struct Step {
        const char* name;
        std::function<void()> change;
        qint16 header;  // rows before the sorted ones
        const char* text;
    };
    const std::vector<Step> steps = {
        // The heading moves down into the rows after position 1: they are
        // no longer in order from there.
        {"a row put before the heading",
         [&] {
             add({"<unsaved>", "", ""}, 1, 0, false);
         },
         1, "e"},
        {"the sorted rows after both", [] {}, 2, "g"},
        {"the row before the heading gone again", [&] { list.removeRow(1); }, 1, "i"},
        {"a sorted row removed", [&] { list.removeRow(4); }, 1, "c"},
        {"a sorted row's text changed out of order", [&] { list.row(3)->setText(0, QStringLiteral("y")); }, 1, "k"},
        {"the heading's text changed", [&] { list.row(1)->setText(0, QStringLiteral("0 heading")); }, 0, "m"},
        // "_" sorts after the capitals and before the small letters.
        {"rows out of order appended, the list sorted",
         [&] {
             for (const char* t : {"_under", "Zed", "abc", "a"})
                 add({QString::fromLatin1(t), "", ""}, -1, 0, false);
             resizer.Sort();
         },
         0, "_v"},
        {"descending, sorted again",
         [&] {
             list.setSortOrder(Qt::DescendingOrder);
             resizer.Sort();
         },
         0, "b"},
        {"a row put first after the sort",
         [&] {
             add({"<unsaved>", "", ""}, 1, 0, false);
         },
         0, "c"},
        {"the rows after it", [] {}, 1, "k"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        placed(QString::fromLatin1(step.text), step.header);
    }
}

TEST_F(Resizer, RemoveIgnoresRowsThatAreNotThere)
{
    for (const char* t : {"a", "b", "c"})
        add({QString::fromUtf8(t)}, -1, 0, false);
    resizer.remove(2);
    EXPECT_EQ(column(0), (QStringList{"a", "c"}));
    resizer.remove(0);
    resizer.remove(3);
    EXPECT_EQ(column(0), (QStringList{"a", "c"}));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(Resizer, ColumnClickTurnsTheArrowAndSorts)
{
    for (auto words : {QStringList{"b", "Smith", "9"}, {"C", "adams", "10"}, {"a", "Jones", "2"}})
        add(words, -1, 0, false);
    list.setCurrentItem(list.row(1));

    // Title starts with the up arrow: its first click sorts descending.
    resizer.ColumnClick(0);
    EXPECT_EQ(list.columnIconKey(0), QStringLiteral("downArrow"));
    EXPECT_EQ(list.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(column(0), (QStringList{"C", "b", "a"}));
    resizer.ColumnClick(0);
    EXPECT_EQ(list.columnIconKey(0), QStringLiteral("upArrow"));
    EXPECT_EQ(column(0), (QStringList{"a", "b", "C"}));

    resizer.ColumnClick(2);  // by text: "10" < "2" < "9"
    EXPECT_EQ(list.sortKey(), 2);
    EXPECT_EQ(list.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ((QStringList{list.columnIconKey(0), list.columnIconKey(1), list.columnIconKey(2)}),
              (QStringList{"noArrow", "noArrow", "upArrow"}));
    EXPECT_EQ(column(2), (QStringList{"10", "2", "9"}));
    EXPECT_EQ(list.currentItem()->text(0), QStringLiteral("b"));  // the selection moves with its row

    // Sorting is done once: a row added later goes to the end.
    add({"d", "", "1"}, -1, 0, false);
    EXPECT_EQ(column(2).last(), QStringLiteral("1"));
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(Resizer, LastColumnFillsTheListWhileRefreshingIsOn)
{
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.columnWidth(2), expectedLastWidth());

    resizer.enableRefreshs(false);
    list.resize(500, 70);
    EXPECT_NE(list.columnWidth(2), expectedLastWidth());  // off: nothing fitted
    resizer.refresh();
    EXPECT_NE(list.columnWidth(2), expectedLastWidth());
    resizer.enableRefreshs(true);  // on again: fitted at once
    EXPECT_EQ(list.columnWidth(2), expectedLastWidth());

    // Enough rows for the vertical scroll bar: its width is left free.
    for (int i = 0; i < 30; ++i)
        add({QString::number(i)}, -1, 0, false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(list.verticalScrollBar()->isVisible());
    resizer.refresh();
    EXPECT_EQ(list.columnWidth(2), expectedLastWidth());
    EXPECT_EQ(list.columnWidth(2),
              500 - 100 - 80 - 6 - list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list));

    // A list too narrow for the last column leaves its width alone.
    const int width = list.columnWidth(2);
    list.resize(150, 70);
    EXPECT_EQ(list.columnWidth(2), width);
}
