// The search dialog's input side over a scripted controller: the term box
// and its history, the locations and the library list, the hover hints,
// the Hunt button's checks and ISBN terms, and clearing a term.
#include "common/errortrap/rirProtector.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ListView.h"
#include "search/Library.h"
#include "search/Main2.h"
#include "search/form/SearchForm.h"
#include "search/pipeline/SearchResults.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "tests/search/EditorCallbackSupport.h"
#include "tests/search/SearchResultsSupport.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/SubformFixtures.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <array>

using namespace quillo;
using namespace quillo::search;

namespace {

// Records every controller call the dialog makes; the test sets what
// `search` answers and which results a location holds.
class InputController : public Object, public ISearchFormController {
public:
    void Initialize(const reference::IEditorCallbackPtr&, const QString&, const ObjectPtr&,
                    const ILibraryComboBoxPtr& LibraryComboBox) override
    {
        for (const char* library : {"Library of Congress", "British Library", "Harvard"})
            LibraryComboBox->AddItem(QString::fromLatin1(library));
        LibraryComboBox->setText(QStringLiteral("British Library"));
    }
    ObjectPtr BuildPublicVersion() override { return std::make_shared<Object>(); }
    void setLastUsedLibraryName(const QString& str) override { calls << "LastUsedLibraryName=" + str; }
    void setSearchTerms(const QString& searchTerm, const QString& libraryServerName) override
    {
        calls << QStringLiteral("setSearchTerms(%1,%2)").arg(searchTerm, libraryServerName);
    }
    QString generateSearchKey(const QString& searchTerm, qint32) override { return searchTerm; }
    bool search(qint32 SearchType) override
    {
        calls << QStringLiteral("search(%1)").arg(SearchType);
        running[std::size_t(SearchType)] = true;
        return newSearch;
    }
    bool StopSearch(qint32 SearchType) override
    {
        calls << QStringLiteral("StopSearch(%1)").arg(SearchType);
        return std::exchange(running[std::size_t(SearchType)], false);
    }
    bool SearchIsStopped() override { return !running[0] && !running[1] && !running[2]; }
    void DeleteCurrentSearch() override { calls << QStringLiteral("DeleteCurrentSearch"); }
    void FinishedSearching(qint32 SearchType, bool rebuildEverything) override
    {
        calls << QStringLiteral("FinishedSearching(%1,%2)").arg(SearchType).arg(rebuildEverything);
    }
    std::shared_ptr<search::SearchResults> SearchResults(qint32 SearchType, const QString&, const QString&) override
    {
        return held[std::size_t(SearchType)];
    }
    qint16 getRecordValues(qint32, qint16, StringArray&, const QString&, const QString&) override { return 0; }
    void Terminate() override {}

    // The calls that search or stop a location, or hand over terms.
    QStringList searches() const
    {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(QLatin1String("search(")) || c.startsWith(QLatin1String("StopSearch(")))
                out << c;
        return out;
    }

    QStringList calls;
    std::array<bool, 3> running{};
    std::array<std::shared_ptr<search::SearchResults>, 3> held{};
    bool newSearch = true;
};

class HelpStub : public test::RecordingStub {
public:
    using test::RecordingStub::RecordingStub;
    void ShowHelp() override { calls << QStringLiteral("ShowHelp"); }
};

class SearchInput : public ::testing::Test {
public:
    void SetUp() override
    {
        rirResetProtector(context());
        setSearchFormControllerMaker([this] {
            controller = std::make_shared<InputController>();
            return controller;
        });
        stub = std::make_shared<HelpStub>(&referenceForm);
        entry = std::make_unique<Main2>();
        entry->Initialize(host, stub, 6000);
        f = GlobalConstants::existingSearchForm();
        ASSERT_NE(f, nullptr);
        f->ParentWidgetChanged({}, {}, QString(), QString());  // all three boxes ticked
        controller->calls.clear();
        stub->calls.clear();
    }
    void TearDown() override
    {
        entry.reset();
        GlobalConstants::Terminate();
        setSearchFormControllerMaker({});
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void ticks(int a, int b, int c)
    {
        forms::setCheckValue(f->SearchCheckBox(0), a);
        forms::setCheckValue(f->SearchCheckBox(1), b);
        forms::setCheckValue(f->SearchCheckBox(2), c);
    }
    QStringList statusTexts() const
    {
        return {f->StatusLabel(0)->text(), f->StatusLabel(1)->text(), f->StatusLabel(2)->text()};
    }
    QStringList history() const
    {
        QStringList out;
        for (int i = 0; i < f->SearchBox->count(); ++i)
            out << f->SearchBox->itemText(i);
        return out;
    }
    std::array<int, 3> boxes() const
    {
        return {forms::checkValue(f->SearchCheckBox(0)), forms::checkValue(f->SearchCheckBox(1)),
                forms::checkValue(f->SearchCheckBox(2))};
    }
    void addRow(qint32 location, qint16 index)
    {
        f->addItemToReferenceList(location, index,
                                  StringArray::fromList({"t", "a", "", "My RevizeRodeziro", "", "", "1"}));
    }

    test::FakeErrorReport::Installation fake;
    searchtest::DatabaseParser parser;
    searchtest::Pool pool{parser};
    test::ReferenceFormWindow referenceForm;
    std::shared_ptr<HelpStub> stub;
    std::shared_ptr<searchtest::RecordingEditorCallback> host = std::make_shared<searchtest::RecordingEditorCallback>();
    std::shared_ptr<InputController> controller;
    std::unique_ptr<Main2> entry;
    form::SearchForm* f = nullptr;
};

const QStringList kStopAll{"StopSearch(0)", "StopSearch(1)", "StopSearch(2)"};

TEST_F(SearchInput, ANewTextIsSearchedAtOnceOnlyInTheOwnDatabaseWhileItsBoxIsTicked)
{
    struct Case {
        const char* name;
        int box0;
        QString text;
        QStringList searches;
        QString label0;
    };
    const std::vector<Case> cases{
        {"ticked", 1, "war", kStopAll + QStringList{"search(0)"}, "Hunting..."},
        {"unticked", 0, "peace", kStopAll + QStringList{"StopSearch(0)"}, ""},
        {"emptied, ticked", 1, "", kStopAll + QStringList{"search(0)"}, "Hunting..."},
        {"emptied, unticked", 0, "", kStopAll + QStringList{"StopSearch(0)"}, "Please enter a search term"},
    };
    for (const Case& c : cases) {
        forms::setText(f->SearchBox, QStringLiteral("something else"));
        forms::setCheckValue(f->SearchCheckBox(0), c.box0);
        controller->calls.clear();
        addRow(1, 3);
        forms::setText(f->SearchBox, c.text);
        EXPECT_EQ(controller->searches(), c.searches) << c.name;
        EXPECT_TRUE(controller->calls.contains(QStringLiteral("setSearchTerms(%1,British Library)").arg(c.text)))
            << c.name;
        EXPECT_EQ(f->ReferenceListView->rowCount(), 0) << c.name;
        EXPECT_EQ(f->StatusLabel(0)->text(), c.label0) << c.name;
        EXPECT_TRUE(history().isEmpty()) << c.name;
    }
}

TEST_F(SearchInput, ATextMatchingAnEntryTakesItAndShowsWhatIsHeld)
{
    forms::addItem(f->SearchBox, QStringLiteral("Nana"));
    forms::addItem(f->SearchBox, QStringLiteral("War"));
    controller->held[0] = searchtest::resultsFor(0, pool);
    controller->held[2] = searchtest::resultsFor(2, pool, "Harvard");
    forms::setCheckValue(f->SearchCheckBox(2), 0);
    forms::setText(f->SearchBox, QStringLiteral("x  wAR"));
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    // The user deletes the leading "x": "  wAR" matches "War".
    QLineEdit* edit = f->SearchBox->lineEdit();
    edit->setCursorPosition(1);
    controller->calls.clear();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(forms::listIndex(f->SearchBox), 1);
    EXPECT_EQ(forms::controlText(f->SearchBox), QStringLiteral("War"));
    EXPECT_EQ(forms::selStart(f->SearchBox), 0);  // the caret where it was
    // Held results are shown again for ticked locations only; nothing searched.
    EXPECT_EQ(controller->calls,
              kStopAll + (QStringList{"setSearchTerms(War,British Library)", "FinishedSearching(0,1)"}));

    // The same entry again: the click filter ignores it.
    controller->calls.clear();
    f->SearchBox_Click();
    EXPECT_TRUE(controller->calls.isEmpty());
    EXPECT_EQ(history(), (QStringList{"Nana", "War"}));
}

TEST_F(SearchInput, TickingABoxShowsWhatTheLocationHoldsAndSearchesNothing)
{
    forms::setCheckValue(f->SearchCheckBox(1), 0);
    controller->calls.clear();
    forms::setCheckValue(f->SearchCheckBox(1), 1);
    EXPECT_EQ(controller->calls, QStringList{"FinishedSearching(1,1)"});
}

TEST_F(SearchInput, EnterSearchesOtherKeysDoNotAndLeavingTrimsOnce)
{
    forms::setText(f->SearchBox, QStringLiteral("war"));
    controller->calls.clear();
    f->SearchBox_KeyUp(37, 0);  // the left arrow
    f->SearchBox_KeyUp(16, 1);
    EXPECT_TRUE(controller->calls.isEmpty());
    f->SearchBox_KeyUp(13, 1);  // Shift held: Enter all the same
    EXPECT_EQ(controller->searches(), (QStringList{"search(0)", "search(1)", "search(2)"}));

    // Return and the keypad's Enter, pressed where the window system sends
    // them: to the widget that has the focus.
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->SearchBox->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        controller->calls.clear();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus == f->SearchBox || f->SearchBox->isAncestorOf(focus));
        QTest::keyClick(focus, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(controller->calls.filter("search("), (QStringList{"search(0)", "search(1)", "search(2)"})) << key;
    }

    forms::setText(f->SearchBox, QStringLiteral("  tolstoy "));
    controller->calls.clear();
    f->SearchBox_LostFocus();
    EXPECT_EQ(forms::controlText(f->SearchBox), QStringLiteral("tolstoy"));
    EXPECT_EQ(controller->calls.filter("setSearchTerms"), QStringList{"setSearchTerms(tolstoy,British Library)"});
    controller->calls.clear();
    f->SearchBox_LostFocus();
    EXPECT_TRUE(controller->calls.isEmpty());
}

TEST_F(SearchInput, PickingALibraryTicksItsBoxStopsItsSearchAndStoresTheName)
{
    // Initialize's own selection was only recorded.
    EXPECT_EQ(f->libraryIndex(), 1);
    forms::setText(f->SearchBox, QStringLiteral("war"));
    forms::setCheckValue(f->SearchCheckBox(2), 0);
    controller->calls.clear();
    forms::setListIndex(f->LibraryComboBoxControl, 2);
    EXPECT_EQ(f->libraryIndex(), 2);
    EXPECT_EQ(forms::checkValue(f->SearchCheckBox(2)), 1);
    EXPECT_EQ(controller->calls, (QStringList{"FinishedSearching(2,1)", "LastUsedLibraryName=Harvard", "StopSearch(2)",
                                              "setSearchTerms(war,Harvard)"}));
    controller->calls.clear();
    f->LibraryComboBox_Click();  // the same library again
    EXPECT_TRUE(controller->calls.isEmpty());
}

TEST_F(SearchInput, HoverHintsAndTheHelpLink)
{
    auto& strings = kwstring::instanceFor(context());
    const QString library = strings.htmlWordWrap(QStringList{
        "<b>Q:</b> What do I do when I get an error searching a library?",
        "<b>A:</b> 1) Check your internet connection.  QuilloLibrary requires an Internet connection to search a "
        "library.",
        "2) Turn off your firewall.  If this works, allow \"Microsoft Word\" to access the Internet and turn the "
        "firewall back on.",
        "3) Try another search term on the same library.  If this works, that search term has caused an error for "
        "that library server; search for something else, or change libraries and search again.",
        "4) Try searching on the Library of Congress.  If this works, the original library server may be down; try "
        "searching that library a day or two later.  If it still does not work, log a support request at "
        "https://service.example/support.cfm with the library and search term.  The most common case for library "
        "search failure is that the library's connection parameters has changed.  This happens rarely, and the "
        "next version of QuilloPaper will be updated to the new connection parameters.",
        "<br><b>Q:</b> Why does QuilloLibrary say that it has downloaded 5 records, but I only see 4?",
        "<b>A:</b> Not all records are compatible with QuilloLibrary, and some of them may have been mis-entered.  "
        "QuilloLibrary automatically filters out malformed records and displays only what is useable to you."}
                                                     .join(" <br>"));
    const QString shared = strings.htmlWordWrap(
        "Returns references that other people have referenced, <br>but are <b>not</b> in your RevizeRodeziro.");
    f->SearchBoxMouseMoveHack_MouseMove(0, 0, 10, 10);
    f->LibraryComboBoxMouseMoveHack_MouseMove(0, 0, 10, 10);
    f->SearchCheckBox_MouseMove(1, 0, 0, 10, 10);
    f->SearchCheckBox_MouseMove(0, 0, 0, 10, 10);
    f->SearchCheckBox_MouseMove(2, 0, 0, 10, 10);
    f->helpLink_MouseMove(0, 0, 10, 10);
    f->Form_MouseMove(0, 0, 10, 10);
    f->helpLink_Click();
    EXPECT_EQ(stub->calls.filter(QRegularExpression("^(Tooltip|ShowHelp)")),
              (QStringList{"TooltipShow(Search by author, title, keyword, location, or ISBN number)",
                           "TooltipShow(" + library + ")", "TooltipShow(" + shared + ")", "TooltipHide", "ShowHelp"}));
    // The support address is asked for each time the hint is built.
    stub->websitePrefix = QStringLiteral("https://other.example/");
    stub->calls.clear();
    f->LibraryComboBoxMouseMoveHack_MouseMove(0, 0, 10, 10);
    EXPECT_TRUE(stub->calls.filter("TooltipShow").value(0).contains("https://other.example/support.cfm"));
}

TEST_F(SearchInput, RowTagsGiveTheLocation)
{
    addRow(2, 17);
    const QTreeWidgetItem* row = f->ReferenceListView->row(1);
    EXPECT_TRUE(form::SearchForm::isSearchType(row, 2));
    EXPECT_FALSE(form::SearchForm::isSearchType(row, 0));
    EXPECT_FALSE(form::SearchForm::isSearchType(row, 1));
}

TEST_F(SearchInput, IsbnTermsAndTheChecksBeforeASearch)
{
    struct Case {
        const char* name;
        std::array<int, 3> before;
        QString text;
        QString boxText;
        std::array<int, 3> after;
        QStringList searches;  // after the text was set
        QStringList labels;
        QStringList history;
    };
    const QString typo = QStringLiteral("There is a typo in the ISBN");
    const std::vector<Case> cases{
        {"a valid ISBN with dashes",
         {1, 1, 1},
         "isbn 0-8044-2957-x",
         "ISBN: 080442957X",
         {0, 0, 1},
         {"StopSearch(0)", "StopSearch(1)", "StopSearch(2)", "search(0)", "StopSearch(0)", "StopSearch(1)",
          "StopSearch(0)", "StopSearch(1)", "search(2)"},
         {"", "", "Hunting..."},
         {"ISBN: 080442957X"}},
        {"a year",
         {1, 1, 1},
         "1999",
         "1999",
         {1, 1, 1},
         {"search(0)", "search(1)", "search(2)"},
         {"Hunting...", "Hunting...", "Hunting..."},
         {"1999"}},
        {"a typo, library ticked",
         {1, 1, 1},
         "12345",
         "ISBN: 12345",
         {1, 1, 1},
         {"StopSearch(0)", "StopSearch(1)", "StopSearch(2)", "search(0)"},
         {"Hunting...", "", typo},
         {}},
        {"a typo, library unticked",
         {1, 1, 0},
         "12345",
         "ISBN: 12345",
         {1, 1, 0},
         {"StopSearch(0)", "StopSearch(1)", "StopSearch(2)", "search(0)"},
         {"Hunting...", "", ""},
         {}},
        {"only the shared database",
         {0, 1, 0},
         "war",
         "war",
         {0, 1, 0},
         {"search(0)", "search(1)", "StopSearch(2)"},
         {"", "Hunting...", ""},
         {"war"}},
        {"blanks alone",
         {1, 1, 1},
         "   ",
         "   ",
         {1, 1, 1},
         {"search(0)", "search(1)", "search(2)"},
         {"Hunting...", "Hunting...", "Hunting..."},
         {"   "}},
        {"no location", {0, 0, 0}, "", "", {0, 0, 0}, {}, {"Choose a search location", "", ""}, {}},
        {"an empty term", {1, 0, 0}, "", "", {1, 0, 0}, {}, {"Please enter a search term", "", ""}, {}},
    };
    for (const Case& c : cases) {
        forms::clear(f->SearchBox);
        ticks(c.before[0], c.before[1], c.before[2]);
        forms::setText(f->SearchBox, c.text);
        controller->running = {false, false, true};
        controller->calls.clear();
        f->SearchButtonClickImpl();
        EXPECT_EQ(forms::controlText(f->SearchBox), c.boxText) << c.name;
        EXPECT_EQ(boxes(), c.after) << c.name;
        EXPECT_EQ(controller->searches(), c.searches) << c.name;
        EXPECT_EQ(statusTexts(), c.labels) << c.name;
        EXPECT_EQ(history(), c.history) << c.name;
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST_F(SearchInput, SearchingAgainAddsNoEntryAndShowsWhatTheSearchHolds)
{
    forms::addItem(f->SearchBox, QStringLiteral("War"));
    forms::setText(f->SearchBox, QStringLiteral("war"));
    controller->newSearch = false;
    controller->held[1] = searchtest::resultsFor(1, pool);
    controller->held[1]->setSearchError(QStringLiteral("The server is down"), QString());
    f->SearchButtonClickImpl();
    EXPECT_EQ(history(), QStringList{"War"});
    EXPECT_EQ(f->StatusLabel(0)->text(), QStringLiteral("Hunting..."));  // nothing arrived yet
    EXPECT_EQ(f->StatusLabel(1)->text(), QStringLiteral("The server is down"));
}

TEST_F(SearchInput, TheHuntPictureFollowsThePressAndItsClickSearches)
{
    forms::setText(f->SearchBox, QStringLiteral("war"));
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    controller->calls.clear();
    QTest::mousePress(f->SearchButton, Qt::LeftButton);
    EXPECT_EQ(f->huntButtonFace(), QStringLiteral("hunt_down"));
    QTest::mouseRelease(f->SearchButton, Qt::LeftButton);
    EXPECT_EQ(f->huntButtonFace(), QStringLiteral("hunt_up"));
    EXPECT_EQ(controller->searches(), (QStringList{"search(0)", "search(1)", "search(2)"}));
    EXPECT_EQ(f->stopButtonFace(), QStringLiteral("stop_up"));
    // The stop picture's click asks the controller: running, so stop.
    QTest::mousePress(f->StopSearchButton, Qt::LeftButton);
    EXPECT_EQ(f->stopButtonFace(), QStringLiteral("stop_down"));
    EXPECT_FALSE(controller->SearchIsStopped());
    QTest::mouseRelease(f->StopSearchButton, Qt::LeftButton);
    EXPECT_TRUE(controller->SearchIsStopped());
    EXPECT_EQ(f->stopButtonFace(), QStringLiteral("clear_up"));
    // Stopped: the next click clears the term.
    controller->calls.clear();
    QTest::mouseClick(f->StopSearchButton, Qt::LeftButton);
    EXPECT_TRUE(controller->calls.contains(QStringLiteral("DeleteCurrentSearch")));
    EXPECT_EQ(forms::controlText(f->SearchBox), QString());
}

TEST_F(SearchInput, TheStopPictureOffersToClearOnceTheLastSearchHasFailed)
{
    forms::setText(f->SearchBox, QStringLiteral("war"));
    f->SearchButtonClickImpl();
    EXPECT_EQ(f->stopButtonFace(), QStringLiteral("stop_up"));
    // The own database finishes while the other two still run.
    controller->running[0] = false;
    StringArray none;
    auto own = searchtest::resultsFor(0, pool);
    f->UpdateUIAfterSearch(0, none, *own, false);
    EXPECT_EQ(f->stopButtonFace(), QStringLiteral("stop_up"));
    // Both others fail, the catalogue last.
    for (qint32 location : {1, 2}) {
        controller->running[std::size_t(location)] = false;
        auto failed = searchtest::resultsFor(location, pool);
        failed->setSearchError(QStringLiteral("Connect failed"), QString());
        f->SearchFailed(location, *failed);
    }
    EXPECT_EQ(f->StatusLabel(2)->text(), QStringLiteral("Connect failed"));
    EXPECT_EQ(f->stopButtonFace(), QStringLiteral("clear_up"));
}

TEST_F(SearchInput, ClearingRemovesTheEntryAndSelectsItsNeighbour)
{
    struct Case {
        const char* name;
        QStringList entries;
        QString text;
        QStringList after;
        QString selected;  // the term box's text afterwards
        bool deleted;
    };
    const std::vector<Case> cases{
        {"the only entry", {"war"}, "war", {}, "", true},
        {"the last of several", {"a", "b", "c"}, "c", {"a", "b"}, "b", true},
        {"another one", {"a", "b", "c"}, "a", {"b", "c"}, "b", true},
        {"no exact match", {"a", "b", "c"}, "zz", {"a", "b", "c"}, "c", true},
        {"an empty history", {}, "war", {}, "", false},
    };
    for (const Case& c : cases) {
        forms::clear(f->SearchBox);
        for (const QString& e : c.entries)
            forms::addItem(f->SearchBox, e);
        forms::setText(f->SearchBox, c.text);
        controller->calls.clear();
        f->DeleteButtonClickImpl();
        EXPECT_EQ(history(), c.after) << c.name;
        EXPECT_EQ(forms::controlText(f->SearchBox), c.selected) << c.name;
        EXPECT_EQ(controller->calls.contains(QStringLiteral("DeleteCurrentSearch")), c.deleted) << c.name;
        // The new term reached the controller either way.
        EXPECT_TRUE(controller->calls.contains(QStringLiteral("setSearchTerms(%1,British Library)").arg(c.selected)))
            << c.name;
    }
}

}  // namespace
