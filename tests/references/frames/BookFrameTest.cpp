// The book frame in the container: its layout, its lists, the qualified
// fields and the multi-part work's simulated focus loss.
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "references/frames/Book.h"
#include "tests/support/EntryFrameHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;

namespace {

struct BookFrame : ::testing::Test {
    test::EntryFrameHarness h;
    Book* book = h.frame<Book>(0);

    void forget()
    {
        h.host->calls.clear();
        h.host->changes.clear();
        h.host->seconds.clear();
    }
};

QStringList bookListItems(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

}  // namespace

TEST_F(BookFrame, LayoutFollowsTheDesign)
{
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->size(), QSize(619, 233));    // 9285 x 3495 twips
    EXPECT_EQ(book->getControls().Count(), 33);  // 16 text boxes, 3 lists, a check box, 13 labels
    EXPECT_EQ(book->TextBox(0)->geometry(), QRect(53, 0, 245, 21));
    EXPECT_EQ(book->TextBox(8)->geometry(), QRect(392, 0, 223, 21));
    EXPECT_EQ(book->ComboBox(0)->geometry(), QRect(8, 60, 88, 21));
    EXPECT_EQ(forms::tag(book->TextBox(4)), QStringLiteral("Place"));
    EXPECT_EQ(book->TextBox(14)->toolTip(),
              QStringLiteral("Enter search keywords to find this entry, separated by commas.  The author and title "
                             "will automatically be added for you."));
    EXPECT_EQ(book->ComboBox(0)->toolTip(),
              QStringLiteral("If the reference is to an entire work within a book, use Subwork title.  Otherwise, "
                             "use Chapter title."));
    EXPECT_EQ(book->TextBox(2)->toolTip(), QStringLiteral("Title of the chapter or of the work within the book"));
    EXPECT_EQ(book->TextBox(0)->font(), forms::tahoma());
    // Disabled at start: the access date, the part's page range and their labels only.
    EXPECT_FALSE(book->TextBox(13)->isEnabled());
    EXPECT_FALSE(book->findChild<QLabel*>(QStringLiteral("AccessDateLabel"))->isEnabled());
    EXPECT_FALSE(book->TextBox(15)->isEnabled());
    EXPECT_FALSE(book->findChild<QLabel*>(QStringLiteral("PageRangeLabel"))->isEnabled());
    EXPECT_EQ(book->findChild<QLabel*>(QStringLiteral("PageRangeLabel"))->text(), QStringLiteral("Page Range"));
    EXPECT_EQ(forms::tag(book->TextBox(15)), QStringLiteral("PageRange,page"));
    EXPECT_TRUE(book->TextBox(12)->isEnabled());
    EXPECT_EQ(book->CheckBox(0)->text(), QStringLiteral("Include notes in footnotes"));
    EXPECT_THROW(book->TextBox(16), Error);

    // The tab order follows the design, not the collection.
    const QList<QWidget*> tabs{book->TextBox(0),  book->TextBox(1),  book->ComboBox(0), book->TextBox(2),
                               book->TextBox(3),  book->TextBox(4),  book->TextBox(5),  book->TextBox(6),
                               book->TextBox(7),  book->TextBox(14), book->ComboBox(1), book->TextBox(8),
                               book->ComboBox(2), book->TextBox(9),  book->TextBox(10), book->TextBox(11),
                               book->TextBox(15), book->TextBox(12), book->TextBox(13), book->CheckBox(0)};
    for (int i = 1; i < tabs.size(); ++i) {
        QWidget* next = tabs.at(i - 1)->nextInFocusChain();
        while (next->parentWidget() == tabs.at(i - 1))  // a list's inner parts
            next = next->nextInFocusChain();
        EXPECT_EQ(next, tabs.at(i)) << i;
    }
}

// The lists are filled by the first Initialize only, and nothing is chosen.
TEST_F(BookFrame, ListsAreFilledOnceAndNothingIsChosen)
{
    QStringList settings;
    QList<qint16> display;
    qint16 keyIndex = 0;
    book->Initialize(settings, display, keyIndex);  // the second time
    EXPECT_EQ(bookListItems(book->ComboBox(0)), (QStringList{"Chapter title", "Excerpt from"}));
    EXPECT_EQ(bookListItems(book->ComboBox(1)), (QStringList{"Multi-vol.", "Series"}));
    EXPECT_EQ(bookListItems(book->ComboBox(2)), (QStringList{"Compiler", "Editor", "Comp & Editor"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(forms::listIndex(book->ComboBox(i)), -1);
    EXPECT_EQ(settings.value(0), QStringLiteral("Book"));
}

// A choice in the multi-part list reaches the record first (slot 16, the
// list alone), then processes the multi-part work field with the chosen
// kind; the change that processing makes goes with suppress true, the next
// one with false.
TEST_F(BookFrame, MultiPartChoiceProcessesTheWorkFieldAndSuppressesItsEditorOnce)
{
    h.host->onProcess = [&](QWidget* field, const QString& secondary) {
        if (field == book->TextBox(8) && !secondary.isEmpty())
            forms::setText(book->TextBox(8), QStringLiteral("Vol. 2"));
    };
    forget();
    forms::setListIndex(book->ComboBox(1), 1);
    EXPECT_EQ(h.host->processed(), QStringList{"9|Series"});
    ASSERT_EQ(h.host->changes.size(), 2);
    EXPECT_EQ(h.host->changes.at(0).control, book->ComboBox(1));
    EXPECT_EQ(h.host->changes.at(0).index, 16);
    EXPECT_EQ(h.host->changes.at(0).value, QStringLiteral("Series"));
    EXPECT_FALSE(h.host->changes.at(0).second.isValid());
    EXPECT_FALSE(h.host->changes.at(0).suppress);
    EXPECT_EQ(h.host->changes.at(1).control, book->TextBox(8));
    EXPECT_EQ(h.host->changes.at(1).value, QStringLiteral("Vol. 2"));
    EXPECT_EQ(h.host->changes.at(1).second, QVariant(QStringLiteral("Series")));
    EXPECT_TRUE(h.host->changes.at(1).suppress);
    EXPECT_FALSE(book->simulatingMultiPartWorkFocusLost());

    forms::setText(book->TextBox(8), QStringLiteral("Vol. 3"));
    ASSERT_EQ(h.host->changes.size(), 3);
    EXPECT_FALSE(h.host->changes.at(2).suppress);
}

// Processing that leaves the field alone leaves the flag set until any
// field of the frame loses the focus.
TEST_F(BookFrame, MultiPartFlagClearsWhenAnotherFieldLosesFocus)
{
    ASSERT_TRUE(h.showWindow());
    book->TextBox(1)->setFocus();
    forms::setListIndex(book->ComboBox(1), 0);
    EXPECT_TRUE(book->simulatingMultiPartWorkFocusLost());
    book->TextBox(0)->setFocus();
    EXPECT_FALSE(book->simulatingMultiPartWorkFocusLost());

    // A list losing the focus clears it too.
    book->ComboBox(0)->setFocus();
    forms::setListIndex(book->ComboBox(1), 1);
    EXPECT_TRUE(book->simulatingMultiPartWorkFocusLost());
    book->TextBox(0)->setFocus();
    EXPECT_FALSE(book->simulatingMultiPartWorkFocusLost());
}

TEST_F(BookFrame, SubWorkAndRoleChoicesAreReportedOnceWithTheListAlone)
{
    for (int list : {0, 2}) {
        forget();
        forms::setListIndex(book->ComboBox(list), 1);
        ASSERT_EQ(h.host->changes.size(), 1) << list;
        EXPECT_EQ(h.host->changes.at(0).control, book->ComboBox(list));
        EXPECT_EQ(h.host->changes.at(0).index, list == 0 ? 15 : 12);
        EXPECT_FALSE(h.host->changes.at(0).second.isValid());
        EXPECT_TRUE(h.host->processed().isEmpty());
    }
}

// The compiler or editor goes with the role list's item; the translator with
// the frame's one TranslatorWrapper, made at its first change.
TEST_F(BookFrame, QualifiedFieldsPassTheirSecondControl)
{
    forms::setListIndex(book->ComboBox(2), 2);
    forget();
    forms::setText(book->TextBox(9), QStringLiteral("Ann Editor"));
    ASSERT_EQ(h.host->changes.size(), 1);
    EXPECT_EQ(h.host->changes.at(0).second, QVariant(QStringLiteral("Comp & Editor")));

    EXPECT_EQ(book->translatorWrapper(), nullptr);
    forms::setText(book->TextBox(10), QStringLiteral("Tom"));
    forms::setText(book->TextBox(10), QStringLiteral("Tom Translator"));
    ASSERT_EQ(h.host->seconds.size(), 3);
    ASSERT_NE(book->translatorWrapper(), nullptr);
    EXPECT_EQ(h.host->seconds.at(1), book->translatorWrapper());
    EXPECT_EQ(h.host->seconds.at(2), book->translatorWrapper());
    EXPECT_EQ(h.host->changes.at(2).second, QVariant(QStringLiteral("Translator")));
    EXPECT_EQ(h.host->changes.at(2).index, 20);

    // Fields without a second control.
    forms::setText(book->TextBox(1), QStringLiteral("A Title"));
    EXPECT_EQ(h.host->seconds.last(), nullptr);
    EXPECT_TRUE(h.host->changes.last().isKeyField);
}

// Leaving a field: the place passes the publisher's text, the multi-part
// work the list's text (empty while none is chosen), every other field
// nothing.
TEST_F(BookFrame, LeavingAFieldPassesItsSecondaryText)
{
    forms::setText(book->TextBox(3), QStringLiteral("Penguin"));
    ASSERT_TRUE(h.showWindow());
    const QList<int> order{4, 8, 9, 10, 14, 1};
    book->TextBox(order.first())->setFocus();
    forget();
    for (int i = 1; i < order.size(); ++i)
        book->TextBox(order.at(i))->setFocus();
    EXPECT_EQ(h.host->processed(), (QStringList{"-1|Penguin", "9|", "-1|", "-1|", "11|"}));

    forms::setListIndex(book->ComboBox(1), 0);  // "Multi-vol."
    book->TextBox(8)->setFocus();
    forget();
    book->TextBox(0)->setFocus();
    EXPECT_EQ(h.host->processed(), QStringList{"9|Multi-vol."});
}

// A change that cannot reach the container goes to the error layer (it is
// not dropped in silence), and the multi-part flag is cleared all the same.
TEST_F(BookFrame, FailedChangeIsReportedAndClearsTheFlag)
{
    auto orphan = makeControlObject<Book>();
    h.errors->answers = {5, 5, 5};
    QStringList settings;
    QList<qint16> display;
    qint16 keyIndex = 0;
    orphan->Initialize(settings, display, keyIndex);
    forms::setListIndex(orphan->ComboBox(1), 0);  // no container to process the field
    ASSERT_EQ(h.errors->questions.size(), 1);
    EXPECT_EQ(h.errors->questions.at(0).procedure, QStringLiteral("ComboBox_Click"));
    EXPECT_TRUE(orphan->simulatingMultiPartWorkFocusLost());

    forms::setText(orphan->TextBox(8), QStringLiteral("Vol. 1"));
    ASSERT_EQ(h.errors->questions.size(), 2);
    EXPECT_EQ(h.errors->questions.at(1).number, 438);
    EXPECT_EQ(h.errors->questions.at(1).source, QStringLiteral("Book"));
    EXPECT_EQ(h.errors->questions.at(1).procedure, QStringLiteral("TextBox_Change"));
    EXPECT_FALSE(orphan->simulatingMultiPartWorkFocusLost());

    // A form that fails on the change: the failure is reported too.
    h.host->failChanges = true;
    forms::setText(book->TextBox(0), QStringLiteral("Ann Author"));
    ASSERT_EQ(h.errors->questions.size(), 3);
    EXPECT_EQ(h.errors->questions.at(2).number, 5);
}

// A dump lists the handler's parameter and locals, then the frame's flag.
TEST_F(BookFrame, DumpListsTheChangeHandlersVariablesThenTheFlag)
{
    auto orphan = makeControlObject<Book>();
    h.errors->answers = {8};
    forms::setText(orphan->TextBox(10), QStringLiteral("Tom"));
    QStringList names;
    for (const auto& v : h.errors->variables)
        names << v.name;
    EXPECT_EQ(names.mid(0, 4), (QStringList{"index", "tag", "TranslatorWrapper", "mSimulateMultiPartWorkFocusLost"}));
}
