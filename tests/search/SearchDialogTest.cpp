// The search library's entry class and its dialog: set-up, closing and
// unloading, the size limits, and the layout that follows the window.
#include "common/errortrap/rirProtector.h"
#include "helpers/ui/ListViewColumnResizer.h"
#include "helpers/word/CommonConstants.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "search/Library.h"
#include "search/Main2.h"
#include "search/form/ParentFormUtilities.h"
#include "search/form/SearchForm.h"
#include "search/pipeline/SearchResults.h"
#include "tests/search/EditorCallbackSupport.h"
#include "tests/search/SearchResultsSupport.h"
#include "tests/search/ScriptedWorkerLibrary.h"
#include "references/interfaces/IKwDbCallbackStub.h"
#include "search/pipeline/SearchController.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/SubformFixtures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <array>

using namespace quillo;
using namespace quillo::search;

namespace {

// A controller whose answers the test sets: it fills the library list as
// the catalogue source does and records the dialog's calls.
class ScriptedController : public Object, public ISearchFormController {
public:
    void Initialize(const reference::IEditorCallbackPtr& callbackToSubformProxy, const QString& websiteAddress,
                    const ObjectPtr&, const ILibraryComboBoxPtr& LibraryComboBox) override
    {
        calls << QStringLiteral("Initialize(%1)").arg(websiteAddress);
        callback = callbackToSubformProxy;
        for (const char* library : {"Library of Congress", "British Library", "Harvard"})
            LibraryComboBox->AddItem(QString::fromLatin1(library));
        LibraryComboBox->setText(QStringLiteral("British Library"));
    }
    ObjectPtr BuildPublicVersion() override
    {
        calls << QStringLiteral("BuildPublicVersion");
        face = std::make_shared<Object>();
        return face;
    }
    void setLastUsedLibraryName(const QString&) override {}
    void setSearchTerms(const QString&, const QString&) override {}
    QString generateSearchKey(const QString& searchTerm, qint32) override { return searchTerm; }
    bool search(qint32) override { return true; }
    bool StopSearch(qint32 SearchType) override
    {
        calls << QStringLiteral("StopSearch(%1)").arg(SearchType);
        return std::exchange(running[std::size_t(SearchType)], false);
    }
    bool SearchIsStopped() override { return !running[0] && !running[1] && !running[2]; }
    void DeleteCurrentSearch() override {}
    void FinishedSearching(qint32 SearchType, bool rebuildEverything) override
    {
        calls << QStringLiteral("FinishedSearching(%1,%2)").arg(SearchType).arg(rebuildEverything);
        if (onFinished)
            onFinished(SearchType);
    }
    std::shared_ptr<search::SearchResults> SearchResults(qint32, const QString&, const QString&) override { return {}; }
    qint16 getRecordValues(qint32 SearchType, qint16 index, StringArray& values, const QString& searchTerm,
                           const QString& libraryName) override
    {
        calls << QStringLiteral("getRecordValues(%1,%2,%3,%4)").arg(SearchType).arg(index).arg(searchTerm, libraryName);
        values = StringArray::fromList({"stored author", "stored title", "1999"});
        return 3;
    }
    void Terminate() override
    {
        calls << QStringLiteral("Terminate");
        if (callback) {
            qint16 code = 16;
            callback->Terminate(code);
        }
    }

    QStringList calls;
    std::array<bool, 3> running{};
    reference::IEditorCallbackPtr callback;
    ObjectPtr face;
    std::function<void(qint32)> onFinished;
};

// The reference form's stub as the result list uses it: authors rendered
// "A." + the text, the values a row hands over, the store request.
class ListStub : public test::RecordingStub {
public:
    using test::RecordingStub::RecordingStub;
    QString formatAuthor(QString& str) override { return QStringLiteral("A.") + str; }
    void SynchronizeToValues(qint16& referenceIndex, QStringList& values) override
    {
        calls << QStringLiteral("SynchronizeToValues(%1,%2)").arg(referenceIndex).arg(values.join(QLatin1Char('|')));
    }
    void AddReferenceToMyRevizeRodeziro() override { calls << QStringLiteral("AddReferenceToMyRevizeRodeziro"); }
};

void flushDeletes()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class SearchDialog : public ::testing::Test {
public:
    void SetUp() override
    {
        rirResetProtector(context());
        setSearchFormControllerMaker([this] {
            auto controller = std::make_shared<ScriptedController>();
            controllers.push_back(controller);
            return controller;
        });
        stub = std::make_shared<ListStub>(&referenceForm);
    }
    void TearDown() override
    {
        entry.reset();
        GlobalConstants::Terminate();
        setSearchFormControllerMaker({});
        flushDeletes();
    }

    form::SearchForm* initialize(float parentHeight = 9525)
    {
        entry = std::make_unique<Main2>();
        entry->Initialize(host, stub, parentHeight);
        return GlobalConstants::existingSearchForm();
    }
    ScriptedController& controller() const { return *controllers.back(); }

    // The places of the controls that the layout moves, in twips.
    struct Places {
        QRect list, add, close;
        std::array<int, 3> statusWidths;
    };
    static Places places(const form::SearchForm* f)
    {
        auto rect = [](const QWidget* w) {
            return QRect(forms::leftTwips(w), forms::topTwips(w), forms::widthTwips(w), forms::heightTwips(w));
        };
        return {rect(f->ReferenceListView),
                rect(f->AddButton),
                rect(f->CloseButton),
                {forms::widthTwips(f->StatusLabel(0)), forms::widthTwips(f->StatusLabel(1)),
                 forms::widthTwips(f->StatusLabel(2))}};
    }
    // The controls the layout never moves.
    static QList<QRect> fixedPlaces(const form::SearchForm* f)
    {
        QList<QRect> out;
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 f->SearchBox, f->SearchCheckBox(0), f->SearchCheckBox(1), f->SearchCheckBox(2),
                 f->LibraryComboBoxControl, f->SearchButton, f->StopSearchButton, f->helpLink, f->HuntRowRule,
                 f->ResultsLeftRule, f->ResultsRule, f->Label1, f->Label3})
            out << w->geometry();
        for (int i = 0; i < 3; ++i)
            out << QRect(f->StatusLabel(i)->pos(), QSize(1, f->StatusLabel(i)->height()));
        return out;
    }

    test::FakeErrorReport::Installation fake;
    searchtest::DatabaseParser parser;
    searchtest::Pool pool{parser};
    test::ReferenceFormWindow referenceForm;
    std::shared_ptr<ListStub> stub;
    std::shared_ptr<searchtest::RecordingEditorCallback> host = std::make_shared<searchtest::RecordingEditorCallback>();
    std::vector<std::shared_ptr<ScriptedController>> controllers;
    std::unique_ptr<Main2> entry;
};

TEST_F(SearchDialog, CreatedHiddenAsDesigned)
{
    form::SearchForm* f = GlobalConstants::SearchForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(GlobalConstants::SearchForm(), f);  // one per library
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Name(), QStringLiteral("SearchForm"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Search for a reference"));
    EXPECT_EQ(f->size(), forms::twipsSize(5670, 3705));
    EXPECT_FALSE(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(f->windowFlags() & Qt::WindowCloseButtonHint);
    // Nothing before Initialize: no controller, no link, no minimum.
    EXPECT_EQ(f->controller(), nullptr);
    EXPECT_EQ(f->utilities(), nullptr);
    Main2 bare;
    EXPECT_EQ(bare.SearchController(), nullptr);
    EXPECT_EQ(bare.minX(), 0.0f);

    struct Control {
        QWidget* widget;
        QString text;
        QRect twips;
    };
    auto text = [](QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return b->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        return QString();
    };
    const std::vector<Control> controls{
        {f->Label1, "Hunt", {165, 172, 420, 195}},
        {f->SearchBox, "SearchBox", {600, 112, 2265, 315}},
        {f->SearchCheckBox(0), "In My RevizeRodeziro", {120, 580, 1815, 255}},
        {f->StatusLabel(0), "", {2955, 600, 2655, 255}},
        {f->SearchCheckBox(1), "In Other RevizeRodeziros", {120, 960, 2100, 255}},
        {f->StatusLabel(1), "", {2955, 960, 2655, 255}},
        {f->SearchCheckBox(2), "In the", {120, 1350, 735, 255}},
        {f->LibraryComboBoxControl, "", {900, 1320, 2970, 315}},
        {f->StatusLabel(2), "", {3960, 1290, 1695, 525}},
        {f->Label3, "Search results", {135, 1725, 1095, 195}},
        {f->TakeFocusButton, "TakeFocusButton", {-20000, 2160, 1455, 375}},
        {f->ReferenceListView, "", {120, 2040, 5490, 1050}},
        {f->AddButton, "Add", {3540, 3240, 960, 360}},
        {f->CloseButton, "Close", {4620, 3240, 960, 360}},
        {f->helpLink, "help", {5240, 172, 300, 195}},
        {f->SearchButton, "", {2955, 105, 900, 315}},
        {f->StopSearchButton, "", {3960, 105, 900, 315}},
        {f->SearchBoxMouseMoveHack, "", {540, 0, 2385, 570}},
        {f->LibraryComboBoxMouseMoveHack, "", {825, 1230, 3120, 510}},
    };
    for (const Control& c : controls) {
        EXPECT_EQ(text(c.widget), c.text) << qPrintable(c.widget->objectName());
        const QRect design = forms::twipsRect(c.twips.x(), c.twips.y(), c.twips.width(), c.twips.height());
        if (qobject_cast<QCheckBox*>(c.widget) || c.widget == f->helpLink) {
            // A check box or the link widens to its caption where the font
            // draws it wider.
            EXPECT_EQ(c.widget->geometry().topLeft(), design.topLeft()) << qPrintable(c.widget->objectName());
            EXPECT_EQ(c.widget->height(), design.height()) << qPrintable(c.widget->objectName());
            EXPECT_GE(c.widget->width(), design.width()) << qPrintable(c.widget->objectName());
            EXPECT_GE(c.widget->width(), c.widget->sizeHint().width()) << qPrintable(c.widget->objectName());
        } else {
            EXPECT_EQ(c.widget->geometry(), design) << qPrintable(c.widget->objectName());
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(forms::checkValue(f->SearchCheckBox(i)), 0);
        EXPECT_TRUE(f->StatusLabel(i)->font().bold());
    }
    EXPECT_FALSE(f->AddButton->isEnabled());
    EXPECT_TRUE(f->AddButton->isDefault());
    EXPECT_EQ(f->cancelButton(), f->CloseButton);
    EXPECT_EQ(forms::tag(f->LibraryComboBoxControl), QStringLiteral("QuilloLibraryComboBox"));
    EXPECT_FALSE(f->SearchButton->pixmap().isNull());  // the "hunt_up" face
    EXPECT_TRUE(f->StopSearchButton->pixmap().isNull());
    // The hover areas lie under their boxes.
    const QObjectList& kids = f->children();
    EXPECT_LT(kids.indexOf(f->SearchBoxMouseMoveHack), kids.indexOf(f->SearchBox));
    EXPECT_LT(kids.indexOf(f->LibraryComboBoxMouseMoveHack), kids.indexOf(f->LibraryComboBoxControl));
    const QStringList headers{"Title", "Author", "Location", "Votes"};
    const int widths[] = {1965, 1200, 1230, 960};
    ASSERT_EQ(f->ReferenceListView->columnCount(), 4);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(f->ReferenceListView->headerItem()->text(c), headers[c]);
        if (c < 3) {
            EXPECT_EQ(forms::pixelsToTwips(f->ReferenceListView->columnWidth(c)), widths[c]);
        }
    }
}

TEST_F(SearchDialog, InitializeKeepsTheDesignSizeAsMinimumAndTakesTheParentsHeight)
{
    form::SearchForm* design = GlobalConstants::SearchForm();
    const int designWidth = forms::windowWidthTwips(design);
    const int designHeight = forms::windowHeightTwips(design);
    form::SearchForm* f = initialize(6000);
    ASSERT_EQ(f, design);
    EXPECT_FLOAT_EQ(entry->minX(), designWidth / 15.0f);
    EXPECT_FLOAT_EQ(entry->minY(), designHeight / 15.0f);
    EXPECT_EQ(forms::windowHeightTwips(f), 6000);
    EXPECT_EQ(entry->getSearchForm(), static_cast<reference::IEditorForm*>(f));
    EXPECT_EQ(entry->SearchController(), controller().face);
    EXPECT_EQ(controller().calls,
              (QStringList{"Initialize(https://service.example/" + CommonConstants::kSharedDatabasePage + ")",
                           "BuildPublicVersion"}));
    EXPECT_EQ(stub->calls, (QStringList{"WebsiteAddress(" + CommonConstants::kSharedDatabasePage + ")"}));
    // The library list as the controller filled it; the dialog took its index.
    EXPECT_EQ(f->LibraryComboBoxControl->count(), 3);
    EXPECT_EQ(f->libraryIndex(), 1);
    EXPECT_FALSE(f->isVisible());
    // Header pictures and the resizer after set-up, kept by a second set-up.
    EXPECT_EQ(f->ReferenceListView->columnIconKey(0), QStringLiteral("upArrow"));
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(f->ReferenceListView->columnIconKey(c), QStringLiteral("noArrow"));
    ListViewColumnResizer* resizer = f->columnResizer();
    ASSERT_NE(resizer, nullptr);
    f->ReferenceListView->setColumnIconKey(1, QStringLiteral("downArrow"));
    f->SearchFormInitialize(host, 6000, f->utilities());
    EXPECT_EQ(controllers.size(), 2u);
    EXPECT_EQ(f->controller(), controllers.back());
    EXPECT_EQ(f->columnResizer(), resizer);
    EXPECT_EQ(f->ReferenceListView->columnIconKey(1), QStringLiteral("downArrow"));
}

TEST_F(SearchDialog, MinimumTrackSizeRoundsHalvesToEvenAndLeavesTheOtherPoints)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    const forms::Hwnd hwnd = forms::handleOf(&window);
    Main2 bare;
    forms::MinMaxInfo seen;
    auto watch = [&](Main2& target) {
        forms::setWindowSubclass(hwnd, 7,
                                 [&](forms::Hwnd, const forms::WindowMessage& m, const std::function<qint32()>& next) {
                                     const qint32 result = next();
                                     if (m.uMsg == forms::wm::GetMinMaxInfo) {
                                         forms::MinMaxInfo* info = forms::minMaxInfo(m.lParam);
                                         info->ptReserved = QPoint(1, 2);
                                         info->ptMaxPosition = QPoint(3, 4);
                                         info->ptMaxTrackSize = QPoint(5000, 6000);
                                         target.EnforceMinimumFormSize(m.lParam);
                                         seen = *info;
                                     }
                                     return result;
                                 });
    };
    watch(bare);
    ASSERT_TRUE(forms::askSizeLimits(hwnd));
    EXPECT_EQ(seen.ptMinTrackSize, QPoint(0, 0));  // before Initialize

    bare.setMinimumTrackSize(412.5f, 413.5f);
    ASSERT_TRUE(forms::askSizeLimits(hwnd));
    EXPECT_EQ(seen.ptMinTrackSize, QPoint(412, 414));
    EXPECT_EQ(seen.ptReserved, QPoint(1, 2));
    EXPECT_EQ(seen.ptMaxPosition, QPoint(3, 4));
    EXPECT_EQ(seen.ptMaxTrackSize, QPoint(5000, 6000));
    EXPECT_EQ(seen.ptMaxSize, QPoint(window.screen()->size().width(), window.screen()->size().height()));
    EXPECT_EQ(window.minimumSize(), QSize(412, 414));
    forms::removeWindowSubclass(hwnd, 7);
    // An address outside its message names no record: nothing is written.
    bare.EnforceMinimumFormSize(123456);
}

TEST_F(SearchDialog, ShowFormAndHideFormCloseOnlyTheSearchForm)
{
    form::SearchForm* f = initialize();
    test::FixtureEditor other(11);
    other.show();
    f->show();
    entry->ShowForm(&other);
    entry->ShowForm(nullptr);
    EXPECT_TRUE(other.isVisible());
    EXPECT_TRUE(f->isVisible());

    EXPECT_FALSE(entry->HideForm(0));
    EXPECT_FALSE(entry->HideForm(2));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(host->terminations.isEmpty());

    EXPECT_TRUE(entry->HideForm(1));
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->isLoaded());
    // Hidden already: CloseForm runs again.
    EXPECT_TRUE(entry->HideForm(1));
    EXPECT_EQ(host->terminations, (QList<qint16>{16, 16}));
    f->show();
    entry->ShowForm(f);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(host->terminations.size(), 3);
    EXPECT_EQ(controller().calls.count(QStringLiteral("StopSearch(0)")), 3);
}

TEST_F(SearchDialog, CloseBoxCloseButtonAndEscOnlyHide)
{
    form::SearchForm* f = initialize();
    f->ReferenceListView->insertRow(1, {"Title", "A.", "My RevizeRodeziro", "1"});
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"close box", [f] { f->close(); }},
        {"Close button", [f] { QTest::mouseClick(f->CloseButton, Qt::LeftButton); }},
        {"Esc", [f] { QTest::keyClick(f, Qt::Key_Escape); }},
    };
    int closes = 0;
    for (const auto& [name, way] : ways) {
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        way();
        ++closes;
        EXPECT_FALSE(f->isVisible()) << name;
        EXPECT_TRUE(f->isLoaded()) << name;
        EXPECT_EQ(f->ReferenceListView->rowCount(), 1) << name;
        EXPECT_NE(f->controller(), nullptr) << name;
        EXPECT_EQ(host->terminations.size(), closes) << name;
    }
}

TEST_F(SearchDialog, ReleasingTheEntryWhileSearchingUnloadsAfterTheCloseHandling)
{
    form::SearchForm* f = initialize();
    QPointer<form::SearchForm> watched = f;
    std::shared_ptr<ScriptedController> scripted = controllers.back();
    scripted->running = {true, false, true};
    f->show();
    entry.reset();
    EXPECT_EQ(scripted->calls.mid(2), (QStringList{"StopSearch(0)", "StopSearch(1)", "StopSearch(2)", "Terminate"}));
    EXPECT_TRUE(scripted->SearchIsStopped());
    EXPECT_EQ(host->terminations, (QList<qint16>{16}));
    ASSERT_TRUE(watched);
    EXPECT_FALSE(watched->isLoaded());
    EXPECT_FALSE(watched->isVisible());
    // Released by the unload: the controller, the link and the resizer.
    EXPECT_EQ(watched->controller(), nullptr);
    EXPECT_EQ(watched->utilities(), nullptr);
    EXPECT_EQ(watched->columnResizer(), nullptr);
    EXPECT_EQ(scripted.use_count(), 2);  // this test's and the list's
    // A new, uninitialised dialog afterwards.
    form::SearchForm* fresh = GlobalConstants::SearchForm();
    EXPECT_NE(fresh, watched.data());
    EXPECT_EQ(fresh->controller(), nullptr);
    flushDeletes();
    EXPECT_FALSE(watched);
}

TEST_F(SearchDialog, LayoutFollowsTheOuterSize)
{
    form::SearchForm* f = initialize();
    const int width = forms::windowWidthTwips(f);
    const int height = forms::windowHeightTwips(f);
    // The first layout: the list's and Close's right edges at the outer
    // width less twice the list's left.
    const Places start = places(f);
    EXPECT_EQ(start.list.x() + start.list.width(), width - 240);
    EXPECT_EQ(start.close.x() + start.close.width(), width - 240);
    EXPECT_EQ(start.close.x() - start.add.x(), 1080);
    const QList<QRect> fixed = fixedPlaces(f);

    struct Case {
        const char* name;
        int dw, dh;
    };
    for (const Case& c :
         {Case{"wider", 900, 0}, Case{"narrower", -600, 0}, Case{"taller", 0, 1200}, Case{"both", 450, -300}}) {
        f->setFormSize(width, height);
        const Places before = places(f);
        f->setFormSize(width + c.dw, height + c.dh);
        const Places after = places(f);
        EXPECT_EQ(after.list, before.list.adjusted(0, 0, c.dw, c.dh)) << c.name;
        EXPECT_EQ(after.add, before.add.translated(c.dw, c.dh)) << c.name;
        EXPECT_EQ(after.close, before.close.translated(c.dw, c.dh)) << c.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(after.statusWidths[std::size_t(i)], before.statusWidths[std::size_t(i)] + c.dw) << c.name;
        EXPECT_EQ(fixedPlaces(f), fixed) << c.name;
    }
}

TEST_F(SearchDialog, TheFirstShowingsFrameMovesNothing)
{
    form::SearchForm* f = initialize();
    const Places hidden = places(f);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QTest::qWait(20);
    EXPECT_EQ(places(f).list.height(), hidden.list.height());
    const Places before = places(f);
    // A drag 600 twips taller, by the inner size as the window system does it.
    f->resize(f->width(), f->height() + forms::twipsToPixels(600));
    const Places after = places(f);
    EXPECT_EQ(after.list.height(), before.list.height() + 600);
    EXPECT_EQ(after.add.y(), before.add.y() + 600);
}

TEST_F(SearchDialog, ShrunkToTheMinimumShowsTheDesign)
{
    form::SearchForm* f = initialize(9525);
    EXPECT_GT(forms::heightTwips(f->ReferenceListView), 1050);
    f->setFormSize(int(entry->minX() * 15), int(entry->minY() * 15));
    EXPECT_EQ(forms::heightTwips(f->ReferenceListView), 1050);
    EXPECT_EQ(forms::topTwips(f->AddButton), 3240);
    EXPECT_EQ(forms::topTwips(f->CloseButton), 3240);
}

TEST_F(SearchDialog, InitializeWithTheDialogsOwnHeightMovesNothing)
{
    const int own = forms::windowHeightTwips(GlobalConstants::SearchForm());
    form::SearchForm* f = initialize(float(own));
    EXPECT_EQ(forms::heightTwips(f->ReferenceListView), 1050);
    EXPECT_EQ(forms::topTwips(f->AddButton), 3240);
    EXPECT_EQ(forms::topTwips(f->CloseButton), 3240);
}

TEST_F(SearchDialog, ResetRemovesOneLocationsRowsInOrder)
{
    form::SearchForm* f = initialize();
    forms::ListView* list = f->ReferenceListView;
    auto fill = [&](std::initializer_list<int> locations) {
        list->clear();
        int n = 0;
        for (int location : locations) {
            QTreeWidgetItem* row = list->insertRow(list->rowCount() + 1, {QStringLiteral("t%1").arg(n)});
            row->setData(0, Qt::UserRole, QStringLiteral("%1%2%3").arg(location).arg(QChar(8)).arg(n++));
        }
    };
    auto titles = [&] {
        QStringList out;
        for (int p = 1; p <= list->rowCount(); ++p)
            out << list->row(p)->text(0);
        return out;
    };
    fill({0, 1, 1, 2, 1});
    f->ResetReferenceListView(1);
    EXPECT_EQ(titles(), (QStringList{"t0", "t3"}));
    f->ResetReferenceListView(-1);
    EXPECT_EQ(list->rowCount(), 0);
    f->ResetReferenceListView(1);
    f->ResetReferenceListView(-1);
    EXPECT_EQ(list->rowCount(), 0);
    // The location is what stands before the tag's backspace.
    fill({12, 2});
    f->ResetReferenceListView(2);
    EXPECT_EQ(titles(), (QStringList{"t0"}));
}

TEST_F(SearchDialog, ParentWidgetChangedTicksTheBoxesOnceAndFillsTheTerm)
{
    form::SearchForm* f = initialize();
    QStringList ticks;
    f->SearchCheckBox.onClick([&](int index) { ticks << QString::number(index); });
    f->ParentWidgetChanged({}, {}, QStringLiteral("Tolstoy"), QString());
    EXPECT_EQ(ticks, (QStringList{"2", "0", "1"}));
    EXPECT_EQ(forms::controlText(f->SearchBox), QStringLiteral("Tolstoy"));
    forms::setCheckValue(f->SearchCheckBox(1), 0);
    ticks.clear();
    f->ParentWidgetChanged({}, {}, QStringLiteral("War and Peace"), QString());
    EXPECT_TRUE(ticks.isEmpty());
    EXPECT_EQ(forms::checkValue(f->SearchCheckBox(1)), 0);
    EXPECT_EQ(forms::checkValue(f->SearchCheckBox(0)), 1);
    EXPECT_EQ(forms::controlText(f->SearchBox), QStringLiteral("War and Peace"));
}

TEST_F(SearchDialog, PipelineReachesTheLibrarysDialog)
{
    registerQuilloHunt(ObjectFactory::instance());
    form::SearchForm* f = GlobalConstants::SearchForm();
    EXPECT_EQ(search::SearchForm().get(), static_cast<ISearchForm*>(f));
    GlobalConstants::Terminate();
    form::SearchForm* fresh = GlobalConstants::SearchForm();
    EXPECT_EQ(search::SearchForm().get(), static_cast<ISearchForm*>(fresh));
    installSearchForm({});
    ObjectFactory::instance().unregisterClass(QString::fromLatin1(reference::kSearchLibraryProgId));
}

// ---- Statuses, progress, the result list and stopping ----

QStringList labels(const form::SearchForm* f)
{
    return {f->StatusLabel(0)->text(), f->StatusLabel(1)->text(), f->StatusLabel(2)->text()};
}

StringArray record(const QString& author, const QString& title, const QString& location, const QString& votes)
{
    return StringArray::fromList({author, title, QString(), QString(), location, votes});
}

// A new-record command: the record's six fields joined.
QString command(const QString& author, const QString& title, const QString& location, const QString& votes)
{
    return QStringList{author, title, QString(), QString(), location, votes}.join(QStringLiteral("~~~"));
}

QStringList rowTexts(const form::SearchForm* f)
{
    QStringList out;
    for (int p = 1; p <= f->ReferenceListView->rowCount(); ++p) {
        const QTreeWidgetItem* row = f->ReferenceListView->row(p);
        out << QStringList{form::SearchForm::tagOf(row).replace(QChar(8), QLatin1Char(':')), row->text(0), row->text(1),
                           row->text(2), row->text(3)}
                   .join(QLatin1Char('|'));
    }
    return out;
}

TEST_F(SearchDialog, StatusCodesAsTheTableSays)
{
    struct Case {
        const char* name;
        qint32 status, location;
        std::array<int, 3> boxes;
        QString term;
        QStringList before, after;
    };
    const QString enter = QStringLiteral("Please enter a search term");
    const QString choose = QStringLiteral("Choose a search location");
    const std::vector<Case> cases{
        {"0 with a term", 0, 2, {1, 1, 1}, "war", {"a", "b", "c"}, {"", "", ""}},
        {"0 with blanks", 0, 1, {1, 1, 1}, "  ", {"a", "b", "c"}, {"", "", ""}},
        {"0 with an empty box", 0, 2, {1, 1, 1}, "", {"a", "b", "c"}, {enter, "", ""}},
        {"1 with a grayed box", 1, 1, {0, 2, 0}, "war", {"a", "b", "c"}, {"", "", ""}},
        {"1 with none ticked", 1, 1, {0, 0, 0}, "war", {"a", "b", "c"}, {choose, "", ""}},
        {"6 on a stock message at 0", 6, 0, {1, 1, 1}, "", {enter, "b", "c"}, {enter, "b", "c"}},
        {"6 at 1", 6, 1, {1, 1, 1}, "", {enter, "b", "c"}, {enter, "", "c"}},
        {"4 at 2 unticked", 4, 2, {1, 1, 0}, "war", {"a", "b", "c"}, {"a", "b", ""}},
        {"4 at 1 with a stock message", 4, 1, {1, 1, 1}, "war", {choose, "b", "c"}, {choose, "Hunting...", "c"}},
        {"4 at 2 with a stock message", 4, 2, {1, 1, 1}, "war", {choose, "b", "c"}, {"", "b", "Hunting..."}},
        {"3 with the library box unticked", 3, 2, {1, 1, 0}, "war", {"a", "b", "c"}, {"a", "b", ""}},
        {"3 ticked", 3, 2, {1, 1, 1}, "war", {"a", "b", "c"}, {"a", "b", "There is a typo in the ISBN"}},
        {"an unknown code", 9, 1, {1, 1, 1}, "war", {"a", "b", "c"}, {"a", "", "c"}},
    };
    form::SearchForm* f = initialize();
    for (const Case& c : cases) {
        // The term and the ticks first: their handling resets the labels.
        for (int i = 0; i < 3; ++i)
            forms::setCheckValue(f->SearchCheckBox(i), c.boxes[std::size_t(i)]);
        forms::setText(f->SearchBox, c.term);
        for (int i = 0; i < 3; ++i)
            f->StatusLabel(i)->setText(c.before[i]);
        f->updateStatus(c.status, c.location, nullptr, false);
        EXPECT_EQ(labels(f), c.after) << c.name;
    }
    EXPECT_EQ(f->stockMessages(), (QStringList{enter, choose}));

    // The hover tooltip shows the whole caption; an empty label shows none.
    stub->calls.clear();
    f->StatusLabel(1)->setText(QStringLiteral("Got 5/20\r\n Hunting..."));
    f->StatusLabel(2)->setText(QString());
    f->StatusLabel_MouseMove(1);
    f->StatusLabel_MouseMove(2);
    EXPECT_EQ(stub->calls, (QStringList{"TooltipShow(Got 5/20\r\n Hunting...)"}));
}

TEST_F(SearchDialog, EnterInTheTermBoxDoesNotPressAdd)
{
    form::SearchForm* f = initialize();
    f->ParentWidgetChanged({}, {}, QStringLiteral("war"), QString());
    f->addItemToReferenceList(0, 0, record("Zola", "Nana", "My RevizeRodeziro", ""));
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->SelectItem(0, 0);
    f->updateAddButton();
    ASSERT_TRUE(f->AddButton->isEnabled());
    stub->calls.clear();
    f->SearchBox->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(stub->calls.contains(QStringLiteral("AddReferenceToMyRevizeRodeziro")));
    f->ReferenceListView->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(stub->calls.contains(QStringLiteral("AddReferenceToMyRevizeRodeziro")));
}

TEST(SearchDialogSummary, TheFirstRuleThatAppliesWins)
{
    struct Case {
        QString error;
        qint16 n, N;
        bool rebuild;
        QString text;
    };
    const std::vector<Case> cases{
        {"The server is down", 5, 20, false, "The server is down"},
        {"", 0, 40, false, "No records found"},
        {"", 1, 1, false, "Downloaded all 1 records"},
        {"", 5, 20, false, "Got 5/20\r\n Hunting..."},
        {"", 5, 20, true, "Stopped at \r\n5/20"},
        {"", -1, 0, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(form::SearchForm::summaryText(c.error, c.n, c.N, c.rebuild), c.text) << c.n << "/" << c.N;
}

TEST_F(SearchDialog, ChunksAddRowsTiedToTheirRecordsAndVotesReachOwnRows)
{
    form::SearchForm* f = initialize();
    f->ParentWidgetChanged({}, {}, QStringLiteral("war"), QString());
    auto held = searchtest::resultsFor(2, pool, "Harvard");  // no chunk yet: no status
    SearchResults& results = *held;
    StringArray chunk(40, 59);
    for (int i = 40; i <= 59; ++i)
        chunk(i) = command(QStringLiteral("au%1").arg(i), QStringLiteral("t%1").arg(i), "Harvard", "");
    f->UpdateUIAfterSearch(2, chunk, results, false);
    ASSERT_EQ(f->ReferenceListView->rowCount(), 20);
    qint16 position = 0;
    QTreeWidgetItem* row = f->getItem(2, 47, position);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(0), QStringLiteral("t47"));
    EXPECT_EQ(row->text(1), QStringLiteral("A.au47"));
    EXPECT_EQ(form::SearchForm::tagOf(row), QStringLiteral("2") + QChar(8) + QStringLiteral("47"));
    f->ReferenceListView->clear();

    StringArray never;  // never filled: no rows
    f->UpdateUIAfterSearch(0, never, results, false);
    EXPECT_EQ(f->ReferenceListView->rowCount(), 0);

    // Own rows; a shared chunk with new records, a vote, a seven-field entry.
    StringArray own = StringArray::fromList(
        {command("Tolstoy", "War", "My RevizeRodeziro", ""), command("Austen", "Emma", "My RevizeRodeziro", "2")});
    f->UpdateUIAfterSearch(0, own, results, false);
    StringArray shared =
        StringArray::fromList({command("Hugo", "Miserables", "RevizeRodeziro", "4"), QStringLiteral("0~~~7"), QString(),
                               QStringLiteral("a~~~b~~~c~~~d~~~e~~~f~~~g")});
    f->UpdateUIAfterSearch(1, shared, results, false);
    EXPECT_EQ(rowTexts(f),
              (QStringList{"0:1|Emma|A.Austen|My RevizeRodeziro|2", "1:0|Miserables|A.Hugo|RevizeRodeziro|4",
                           "0:0|War|A.Tolstoy|My RevizeRodeziro|7"}));
    EXPECT_TRUE(fake->questions.isEmpty());

    // Unticked boxes: no new shared rows, no votes on own rows. The ticks
    // alone, without their click handling (which would remove the rows).
    for (int i : {1, 0}) {
        const QSignalBlocker quiet(f->SearchCheckBox(i));
        forms::setCheckValue(f->SearchCheckBox(i), 0);
    }
    StringArray more = StringArray::fromList({command("Zola", "Nana", "RevizeRodeziro", "1"), QStringLiteral("1~~~9")});
    f->UpdateUIAfterSearch(1, more, results, false);
    EXPECT_EQ(f->ReferenceListView->rowCount(), 3);
    EXPECT_EQ(f->getItem(0, 1, position)->text(3), QStringLiteral("2"));
    EXPECT_TRUE(f->filteredOutByKwDbCheckboxes(0));
    EXPECT_FALSE(f->filteredOutByKwDbCheckboxes(2));

    // Final commands set votes and never sort.
    forms::setCheckValue(f->SearchCheckBox(0), 1);
    f->ReferenceListView_ColumnClick(3);  // votes ascending: 2, 4, 7
    StringArray final = StringArray::fromList({QStringLiteral("0~~~1")});
    f->UpdateUIAfterFinalSearch(final);
    EXPECT_EQ(f->getItem(0, 0, position)->text(3), QStringLiteral("1"));
    EXPECT_EQ(position, 3);  // still the last row: not sorted again
}

TEST_F(SearchDialog, AFailureShowsItsTextAndKeepsTheRows)
{
    form::SearchForm* f = initialize();
    f->ParentWidgetChanged({}, {}, QStringLiteral("war"), QString());
    f->addItemToReferenceList(2, 3, record("Hugo", "Miserables", "Harvard", ""));
    auto held = searchtest::resultsFor(2, pool, "Harvard");
    SearchResults& results = *held;
    results.setSearchError(QStringLiteral("The catalogue did not answer"), QStringLiteral("Harvard"));
    f->SearchFailed(2, results);
    EXPECT_EQ(f->StatusLabel(2)->text(), QStringLiteral("The catalogue did not answer"));
    EXPECT_EQ(f->ReferenceListView->rowCount(), 1);
}

TEST_F(SearchDialog, RowsAndTheHandOverToTheReferenceForm)
{
    form::SearchForm* f = initialize();
    f->ParentWidgetChanged({}, {}, QStringLiteral("Hugo"), QString());
    stub->calls.clear();
    f->addItemToReferenceList(2, 7, record("Hugo", "Miserables", "Harvard", ""));
    f->addItemToReferenceList(0, 4, record("Zola", "Nana", "My RevizeRodeziro", "9"));
    f->addItemToReferenceList(0, 4, record("Zola", "Nana II", "My RevizeRodeziro", "10"));
    f->addItemToReferenceList(1, 4, record("Sand", "Indiana", "RevizeRodeziro", "3"));
    EXPECT_EQ(f->addItemToReferenceList(2, -1, record("X", "Y", "Harvard", "")), nullptr);
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 12345);
    EXPECT_EQ(fake->questions[0].description, QStringLiteral("Cannot add not found index"));
    EXPECT_EQ(f->ReferenceListView->rowCount(), 4);

    // Lookups, selection and votes act on the upper of two rows.
    qint16 position = 0;
    EXPECT_EQ(f->getItem(0, 4, position)->text(0), QStringLiteral("Nana"));
    EXPECT_EQ(position, 2);
    f->SelectItem(0, 4);
    EXPECT_EQ(f->ReferenceListView->selectedItems().value(0), f->ReferenceListView->row(2));
    EXPECT_FALSE(f->AddButton->isEnabled());  // a selection by code refreshes nothing
    f->mergeVotesIntoMyKwDatabase(4, QStringLiteral("11"));
    f->mergeVotesIntoMyKwDatabase(5, QStringLiteral("99"));
    EXPECT_EQ(f->ReferenceListView->row(2)->text(3), QStringLiteral("11"));
    EXPECT_EQ(f->ReferenceListView->row(3)->text(3), QStringLiteral("10"));
    EXPECT_EQ(f->ReferenceListView->row(4)->text(3), QStringLiteral("3"));
    position = 77;
    EXPECT_EQ(f->getItem(1, 5, position), nullptr);
    EXPECT_EQ(position, 77);

    // A user's click on the catalogue row of record 7.
    const QRect rect = f->ReferenceListView->visualItemRect(f->ReferenceListView->row(1));
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QTest::mouseClick(f->ReferenceListView->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_TRUE(controller().calls.contains(QStringLiteral("getRecordValues(2,7,Hugo,Harvard)")));
    EXPECT_EQ(stub->calls.filter("Synchronize"), (QStringList{"SynchronizeToValues(3,Miserables|A.Hugo|1999)"}));
    EXPECT_TRUE(f->AddButton->isEnabled());

    // Add hands the selected row over before the store is asked.
    stub->calls.clear();
    f->AddButton_Click();
    EXPECT_EQ(stub->calls,
              (QStringList{"SynchronizeToValues(3,Miserables|A.Hugo|1999)", "AddReferenceToMyRevizeRodeziro"}));
}

TEST_F(SearchDialog, HeaderClicksSortByText)
{
    form::SearchForm* f = initialize();
    f->addItemToReferenceList(0, 0, record("Zola", "b", "My RevizeRodeziro", "9"));
    f->addItemToReferenceList(0, 1, record("Austen", "a", "My RevizeRodeziro", "10"));
    f->addItemToReferenceList(0, 2, record("Hugo", "c", "My RevizeRodeziro", "2"));
    auto column = [f](int c) {
        QStringList out;
        for (int p = 1; p <= f->ReferenceListView->rowCount(); ++p)
            out << f->ReferenceListView->row(p)->text(c);
        return out;
    };
    auto arrows = [f] {
        QStringList out;
        for (int c = 0; c < 4; ++c)
            out << f->ReferenceListView->columnIconKey(c);
        return out;
    };
    f->ReferenceListView_ColumnClick(3);
    EXPECT_EQ(column(3), (QStringList{"10", "2", "9"}));
    f->ReferenceListView_ColumnClick(0);  // Title first showed no arrow now: ascending
    EXPECT_EQ(column(0), (QStringList{"a", "b", "c"}));
    f->ReferenceListView_ColumnClick(0);
    EXPECT_EQ(column(0), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(arrows(), (QStringList{"downArrow", "noArrow", "noArrow", "noArrow"}));
    f->ReferenceListView_ColumnClick(1);
    EXPECT_EQ(column(1), (QStringList{"A.Austen", "A.Hugo", "A.Zola"}));
    EXPECT_EQ(arrows(), (QStringList{"noArrow", "upArrow", "noArrow", "noArrow"}));
}

TEST_F(SearchDialog, TitleSortsDescendingAtTheFirstClick)
{
    form::SearchForm* f = initialize();
    f->addItemToReferenceList(0, 0, record("Zola", "a", "My RevizeRodeziro", ""));
    f->addItemToReferenceList(0, 1, record("Hugo", "b", "My RevizeRodeziro", ""));
    f->ReferenceListView_ColumnClick(0);
    EXPECT_EQ(f->ReferenceListView->row(1)->text(0), QStringLiteral("b"));
    EXPECT_EQ(f->ReferenceListView->columnIconKey(0), QStringLiteral("downArrow"));
}

TEST_F(SearchDialog, UntickingALocationAndTickingItAgain)
{
    form::SearchForm* f = initialize();
    f->ParentWidgetChanged({}, {}, QStringLiteral("war"), QString());
    f->addItemToReferenceList(0, 0, record("Zola", "Nana", "My RevizeRodeziro", ""));
    f->addItemToReferenceList(1, 0, record("Sand", "Indiana", "RevizeRodeziro", "3"));
    f->SelectItem(0, 0);
    f->StatusLabel(1)->setText(QStringLiteral("Downloaded all 1 records"));
    controller().running[1] = true;
    controller().calls.clear();
    f->ToggleSearchResults(false, 1);
    EXPECT_EQ(rowTexts(f), (QStringList{"0:0|Nana|A.Zola|My RevizeRodeziro|"}));
    EXPECT_EQ(f->StatusLabel(1)->text(), QString());
    EXPECT_TRUE(f->AddButton->isEnabled());
    EXPECT_EQ(controller().calls, (QStringList{"StopSearch(1)"}));

    ScriptedController& c = controller();
    auto shared = searchtest::resultsFor(1, pool);
    c.onFinished = [f, shared](qint32 location) {
        SearchResults& results = *shared;
        StringArray commands = StringArray::fromList({command("Sand", "Indiana", "RevizeRodeziro", "3")});
        f->UpdateUIAfterSearch(location, commands, results, true);
    };
    f->ToggleSearchResults(true, 1);
    EXPECT_EQ(c.calls.last(), QStringLiteral("FinishedSearching(1,1)"));
    EXPECT_EQ(f->ReferenceListView->rowCount(), 2);
}

TEST_F(SearchDialog, RecordMovesBetweenLocations)
{
    form::SearchForm* f = initialize();
    f->ParentWidgetChanged({}, {}, QStringLiteral("Biology"), QString());
    auto reset = [f] {
        f->ResetReferenceListView(-1);
        f->addItemToReferenceList(1, 3, record("Sand", "Indiana", "RevizeRodeziro", "3"));
        f->addItemToReferenceList(0, 5, record("Zola", "Nana", "biology", "1"));
    };
    StringArray data = record("Sand", "Indiana", "physics", "4");
    struct Case {
        const char* name;
        qint32 from;
        qint16 oldIndex, index;
        bool forceAdd;
        qint32 to;
        QString oldLocation, newLocation;
        QStringList rows;
    };
    const std::vector<Case> cases{
        {"forced on an unticked location",
         1,
         -1,
         8,
         true,
         1,
         "",
         "",
         {"1:3|Indiana|A.Sand|RevizeRodeziro|3", "0:5|Nana|A.Zola|biology|1", "1:8|Indiana|A.Sand|physics|4"}},
        {"gone from the results", 1, 3, -1, false, 0, "x", "y", {"0:5|Nana|A.Zola|biology|1"}},
        {"re-tagged",
         1,
         3,
         9,
         false,
         0,
         "chemistry",
         "physics",
         {"0:9|Indiana|A.Sand|physics|4", "0:5|Nana|A.Zola|biology|1"}},
        {"its old location is the term",
         0,
         5,
         2,
         false,
         1,
         "biology",
         "physics",
         {"1:3|Indiana|A.Sand|RevizeRodeziro|3"}},
        {"its new location is the term",
         1,
         3,
         6,
         false,
         0,
         "chemistry",
         "biology",
         {"0:6|Indiana|A.Sand|physics|4", "0:6|Indiana|A.Sand|physics|4", "0:5|Nana|A.Zola|biology|1"}},
    };
    forms::setCheckValue(f->SearchCheckBox(1), 0);
    for (const Case& c : cases) {
        reset();
        f->UpdateLocation(c.from, data, c.oldIndex, c.index, c.forceAdd, c.to, c.oldLocation, c.newLocation);
        EXPECT_EQ(rowTexts(f), c.rows) << c.name;
    }
    // No old row and no new location: only the Add button follows.
    reset();
    f->SelectItem(0, 5);
    f->UpdateLocation(1, data, -1, 4, false, 1, "x", "");
    EXPECT_TRUE(f->AddButton->isEnabled());
    EXPECT_EQ(f->ReferenceListView->rowCount(), 2);
}

TEST_F(SearchDialog, TermListLookupKeepsTrailingBlanks)
{
    form::SearchForm* f = initialize();
    for (const char* entry : {"Tolstoy", "war ", "Peace"})
        forms::addItem(f->SearchBox, QString::fromLatin1(entry));
    struct Case {
        const char* term;
        QString entry;  // "" none
    };
    for (const Case& c : {Case{"  tolstoy", "Tolstoy"}, Case{"tolstoy ", ""}, Case{"  WAR ", "war "}, Case{"war", ""},
                          Case{"peace", "Peace"}}) {
        const int i = f->searchListIndex(QString::fromLatin1(c.term));
        EXPECT_EQ(i < 0 ? QString() : f->SearchBox->itemText(i), c.entry) << c.term;
    }
}

TEST_F(SearchDialog, StoppingAndTheStopPicturesFaces)
{
    form::SearchForm* f = initialize();
    f->ParentWidgetChanged({}, {}, QStringLiteral("war"), QString());
    f->StatusLabel(0)->setText(QStringLiteral("Hunting..."));
    f->StopSearch(0);  // nothing runs
    EXPECT_EQ(f->StatusLabel(0)->text(), QStringLiteral("Hunting..."));
    controller().running[0] = true;
    f->StopSearch(0);  // running, no results: cleared
    EXPECT_EQ(f->StatusLabel(0)->text(), QString());

    controller().running = {true, false, false};
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QTest::mousePress(f->StopSearchButton, Qt::LeftButton);
    EXPECT_EQ(f->stopButtonFace(), QStringLiteral("stop_down"));
    // The release shows "stop_up"; the click it makes stops every location
    // and leaves the clear face.
    QStringList faces;
    forms::onMouseUp(f->StopSearchButton, [&](int, int, int, int) { faces << f->stopButtonFace(); });
    QTest::mouseRelease(f->StopSearchButton, Qt::LeftButton);
    EXPECT_EQ(faces, QStringList{"stop_up"});
    EXPECT_TRUE(controller().SearchIsStopped());
    EXPECT_EQ(f->stopButtonFace(), QStringLiteral("clear_up"));
}

// The own database as its callback stub answers a search.
class OwnRecords : public Object, public reference::IKwDbCallbackStub {
public:
    void PostComplete(QString&) override {}
    void search(const QString&, StringArray& records) override { records = StringArray::fromList(own); }
    // The payload "author|title|location" gives its values.
    void getValuesForPayload(QString&, qint16&, QString& payload, StringArray& values) override
    {
        const QStringList parts = payload.section(QChar(8), 0, 0).split(QLatin1Char('|'));
        values = StringArray::fromList({parts.value(0), parts.value(1), QString(), parts.value(2)});
    }
    void UpdateLocation(QString&, QString&, QString&) override {}
    QString parseKeywords(QString& str) override { return str.toLower(); }
    QStringList own;
};

class OwnRecordsStub : public ListStub {
public:
    using ListStub::ListStub;
    ObjectPtr myRevizeRodeziroStub() override { return database; }
    std::shared_ptr<OwnRecords> database = std::make_shared<OwnRecords>();
};

// The library's dialog on the real pipeline over a scripted worker
// library, the own database holding two records: the search terms are set,
// so that the own database's search has started.
class SearchDialogPipeline : public ::testing::Test {
protected:
    void SetUp() override
    {
        library.mode(searchtest::ReportMode::Manual);
        registerQuilloHunt(ObjectFactory::instance());
        stub->database->own = {QStringLiteral("0^^^^^^0^^^History|Smith|My RevizeRodeziro"),
                               QStringLiteral("0^^^^^^0^^^Rivers|Jones|My RevizeRodeziro")};
        host->authorTemplate = searchtest::realAuthorTemplate();
        entry = std::make_unique<Main2>();
        entry->Initialize(host, stub, 6000);
        f = GlobalConstants::existingSearchForm();
        ASSERT_NE(f, nullptr);
        controller = dynamic_cast<SearchController*>(f->controller().get());
        ASSERT_NE(controller, nullptr);
        f->ParentWidgetChanged({}, {}, QStringLiteral("Civil War"), QString());
        controller->setSearchTerms(QStringLiteral("Civil War"), QStringLiteral("Library of Congress"));
        // The new term's change handling has searched the own database already.
        ASSERT_EQ(library.created.size(), 1);
    }
    void TearDown() override
    {
        entry.reset();
        installSearchForm({});
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(reference::kSearchLibraryProgId));
        flushDeletes();
    }

    test::FakeErrorReport::Installation fake;
    searchtest::ScriptedWorkerLibrary library;
    test::ReferenceFormWindow referenceForm;
    std::shared_ptr<OwnRecordsStub> stub = std::make_shared<OwnRecordsStub>(&referenceForm);
    std::shared_ptr<searchtest::RecordingEditorCallback> host = std::make_shared<searchtest::RecordingEditorCallback>();
    std::unique_ptr<Main2> entry;
    form::SearchForm* f = nullptr;
    SearchController* controller = nullptr;
};

TEST_F(SearchDialogPipeline, ReportsOfTheRealPipelineReachTheDialog)
{
    StringArray records = StringArray::fromList(stub->database->own);
    library.created.at(0)->finish(records.values(), 2);
    EXPECT_EQ(f->StatusLabel(0)->text(), QStringLiteral("Downloaded all 2 records"));

    ASSERT_TRUE(controller->search(1));
    ASSERT_EQ(library.created.size(), 2);
    library.created.at(1)->finish({QStringLiteral("1^^^3^^^0^^^History|Smith|RevizeRodeziro"),
                                   QStringLiteral("1^^^2^^^0^^^Mountains|Brown|RevizeRodeziro")},
                                  2);
    // The shared copy of the user's reference left the shared results
    // and shows only as the votes of the own row.
    EXPECT_EQ(f->StatusLabel(1)->text(), QStringLiteral("Downloaded all 1 records"));
    // The own row without shared votes gets 1 from the final commands.
    EXPECT_EQ(rowTexts(f),
              (QStringList{"0:0|History|A.Smith|My RevizeRodeziro|4", "1:1|Mountains|A.Brown|RevizeRodeziro|2",
                           "0:1|Rivers|A.Jones|My RevizeRodeziro|1"}))
        << qPrintable(rowTexts(f).join(QStringLiteral(" ; ")));

    ASSERT_TRUE(controller->search(2));
    ASSERT_EQ(library.created.size(), 3);
    library.created.at(2)->fail(QStringLiteral("The catalogue did not answer"));
    EXPECT_EQ(f->StatusLabel(2)->text(), QStringLiteral("The catalogue did not answer"));
    EXPECT_EQ(f->ReferenceListView->rowCount(), 3);
    for (const auto& q : fake->questions)
        ADD_FAILURE() << q.number << " " << qPrintable(q.description) << " " << qPrintable(q.source) << " "
                      << qPrintable(q.procedure);
}

TEST_F(SearchDialogPipeline, StoppingASearchWithRecordsShowsWhereItStopped)
{
    library.created.at(0)->finish(stub->database->own, 20);  // a first chunk of 20: the search goes on
    // The counts as the search's results hold them.
    auto results = controller->SearchResults(0, QString(), QString());
    ASSERT_TRUE(results);
    EXPECT_EQ(results->totalNumberOfRecords(), 20);
    ASSERT_GT(results->numDownloaded(), 0);
    ASSERT_LT(results->numDownloaded(), 20);
    EXPECT_EQ(f->StatusLabel(0)->text(), QStringLiteral("Got %1/20\r\n Hunting...").arg(results->numDownloaded()));
    ASSERT_FALSE(controller->SearchIsStopped());
    f->StopSearchButtonClickImpl(0);
    EXPECT_EQ(f->StatusLabel(0)->text(), QStringLiteral("Stopped at \r\n%1/20").arg(results->numDownloaded()));
    EXPECT_EQ(f->stopButtonFace(), QStringLiteral("clear_up"));
    EXPECT_EQ(f->ReferenceListView->rowCount(), 2);
    EXPECT_TRUE(fake->questions.isEmpty());
}

}  // namespace
