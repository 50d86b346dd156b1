// The per-window toolbar registry through the document events that drive it,
// the save question before a close, the template's saved mark, the user
// manual and the product's tab.
#include "tests/toolbar/main/EntryTestSupport.h"

#include "platform/host/DocumentWindow.h"
#include "platform/host/TemplateModule.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

// One step of a document sequence.
enum class Step { Create, Close, PreviewOn, PreviewOff, ReadingOn, ReadingOff };

}  // namespace

// The registry's state table as sequences of events over two or three
// documents: what stays registered, whether the last window's toolbar is
// kept, and whether the bar shows.
TEST_F(EntryTest, TheRegistryFollowsTheDocumentsWindows)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int registered;
        bool kept;
        bool barVisible;
        int made;
    } cases[] = {
        {"two created", {Step::Create, Step::Create}, 2, false, true, 2},
        {"three created, one closed", {Step::Create, Step::Create, Step::Create, Step::Close}, 2, false, true, 3},
        {"the last closed", {Step::Create, Step::Close}, 1, true, false, 1},
        {"the last closed, a new one", {Step::Create, Step::Close, Step::Create}, 1, false, true, 2},
        {"reading layout on", {Step::Create, Step::Create, Step::ReadingOn}, 1, false, false, 2},
        {"reading layout on and off",
         {Step::Create, Step::Create, Step::ReadingOn, Step::ReadingOff},
         2,
         false,
         true,
         3},
        {"preview of the only document", {Step::Create, Step::PreviewOn}, 1, true, false, 1},
        {"preview of one of two", {Step::Create, Step::Create, Step::PreviewOn}, 1, false, false, 2},
        {"preview on and off", {Step::Create, Step::Create, Step::PreviewOn, Step::PreviewOff}, 2, false, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const word::DocumentPtr& d : word->Documents()->all()) {
            d->setSaved(true);
        }
        word->Documents()->Close(word::wdDoNotSaveChanges);
        entry->Quit();
        entry = std::make_shared<toolbar::Main2>();
        made = 0;
        bar()->setVisible(true);
        startToolbarMode();
        log.clear();
        for (const Step step : c.steps) {
            switch (step) {
            case Step::Create:
                createDocument();
                break;
            case Step::Close: {
                const word::DocumentPtr doc = word->ActiveDocument();
                ASSERT_TRUE(entry->HandleCloseDocument(doc));
                doc->Close(word::wdDoNotSaveChanges);
                break;
            }
            case Step::PreviewOn:
                entry->FilePrintPreview2();
                break;
            case Step::PreviewOff:
                entry->ClosePreview();
                break;
            case Step::ReadingOn:
                entry->ReadingMode();
                break;
            case Step::ReadingOff:
                entry->CloseReadingMode();
                break;
            }
        }
        EXPECT_EQ(registered().size(), c.registered);
        EXPECT_EQ(entry->registry().moveToolbarFlag(), c.kept);
        EXPECT_EQ(bar()->Visible(), c.barVisible);
        EXPECT_EQ(made, c.made);
        // Every toolbar made and no longer registered was terminated, once.
        EXPECT_EQ(log.filter(QStringLiteral(".Terminate")).size(), c.made - c.registered);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, TheBarGetsARowOfItsOwnWhereItIsDocked)
{
    struct Case {
        const char* name;
        int position;
        int rowIndex, left;
        bool drawingMoved;
    } cases[] = {
        {"top", host::msoBarTop, host::kLastRowIndex, 0, false},
        {"bottom", host::msoBarBottom, 1, 999, true},
        {"floating", host::msoBarFloating, 3, 40, false},
    };
    // Word 2003, which has Word's own "Drawing" bar.
    setWordVersion(QStringLiteral("11.0"));
    word = std::make_unique<host::HostApplication>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        entry->Quit();
        entry = std::make_shared<toolbar::Main2>();
        const host::CommandBarPtr drawing = word->CommandBars()->Item(QStringLiteral("Drawing"));
        drawing->setPosition(host::msoBarTop);
        drawing->setRowIndex(2);
        drawing->setLeft(50);
        drawing->setVisible(false);
        bar()->setPosition(c.position);
        bar()->setRowIndex(3);
        bar()->setLeft(40);
        startToolbarMode();
        EXPECT_EQ(bar()->RowIndex(), c.rowIndex);
        EXPECT_EQ(bar()->left(), c.left);
        EXPECT_EQ(drawing->Position(), c.drawingMoved ? host::msoBarBottom : host::msoBarTop);
        EXPECT_EQ(drawing->RowIndex(), c.drawingMoved ? 1 : 2);
        EXPECT_EQ(drawing->left(), c.drawingMoved ? 0 : 50);
        EXPECT_EQ(drawing->Visible(), c.drawingMoved);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, CloseAsksAboutChangesAndCancelTouchesNothing)
{
    startToolbarMode();
    const host::TemplatePtr product = word->templateModule().templateObject();
    struct Case {
        const char* name;
        int answer;
        bool closes;
    } cases[] = {{"Yes", host::vbYes, true}, {"No", host::vbNo, true}, {"Cancel", host::vbCancel, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        createDocument();
        const word::DocumentPtr doc = openDocumentNamed(QStringLiteral("%1.docx").arg(c.name));
        entry->HandleCreateDocument(false);
        doc->Range()->InsertAfter(QStringLiteral("changed"));
        product->setSaved(false);
        const QList<forms::Hwnd> before = registered();
        boxes.clear();
        answers = {c.answer};
        EXPECT_EQ(entry->HandleCloseDocument(doc), c.closes);
        EXPECT_EQ(boxes.size(), 1);
        EXPECT_EQ(product->Saved(), c.closes);
        EXPECT_EQ(doc->Saved(), c.closes);
        EXPECT_EQ(registered().size(), c.closes ? before.size() - 1 : before.size());
        doc->setSaved(true);
        doc->Close(word::wdDoNotSaveChanges);
    }
    // An unchanged document closes without a question.
    const word::DocumentPtr plain = createDocument();
    boxes.clear();
    EXPECT_TRUE(entry->HandleCloseDocument(plain));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, OnlyTheProductsTemplateNamesAreMarkedSaved)
{
    startToolbarMode();
    auto lookalike = std::make_shared<host::Template>(QStringLiteral("quillopaper.dot"), dir.path());
    word->Templates()->add(lookalike);
    const host::TemplatePtr product = word->templateModule().templateObject();
    product->setSaved(false);
    lookalike->setSaved(false);
    const word::DocumentPtr doc = createDocument();
    EXPECT_TRUE(entry->HandleCloseDocument(doc));
    EXPECT_TRUE(product->Saved());
    EXPECT_FALSE(lookalike->Saved());
}

TEST_F(EntryTest, TheLastDocumentGivesTheCompactBarItsNoDocumentLook)
{
    startToolbarMode(true, true);
    const word::DocumentPtr doc = createDocument();
    EXPECT_TRUE(registered().isEmpty());
    EXPECT_EQ(made, 0);
    bar()->Controls()->Item(16)->Delete();  // the compact bar has 15 controls
    EXPECT_TRUE(entry->HandleCloseDocument(doc));
    doc->Close(word::wdDoNotSaveChanges);
    const host::CommandBarControlsPtr controls = bar()->Controls();
    for (int i = 1; i <= controls->Count(); ++i)
        EXPECT_EQ(controls->Item(i)->Enabled(), i == 15) << i;
    EXPECT_TRUE(bar()->Visible());
    // A new document brings every control back.
    createDocument();
    for (int i = 1; i <= controls->Count(); ++i)
        EXPECT_TRUE(controls->Item(i)->Enabled()) << i;
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, RibbonControlsGoOnlyWithTheLastDocument)
{
    start();
    const word::DocumentPtr first = createDocument();
    const word::DocumentPtr second = createDocument();
    EXPECT_TRUE(entry->HandleCloseDocument(second));
    second->Close(word::wdDoNotSaveChanges);
    EXPECT_TRUE(handler()->GetEnabled(QStringLiteral("KwP3")));
    EXPECT_TRUE(entry->HandleCloseDocument(first));
    EXPECT_FALSE(handler()->GetEnabled(QStringLiteral("KwP3")));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, CreationEventsRepairTheRegistry)
{
    startToolbarMode();
    // Too early: Word counts no document yet and nothing is registered.
    entry->HandleCreateDocument(false);
    EXPECT_EQ(made, 0);

    // In reading layout: no toolbar, the bar hidden.
    openDocument();
    word->ActiveWindow()->View()->setReadingLayout(true);
    entry->HandleCreateDocument(false);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(bar()->Visible());
    word->ActiveWindow()->View()->setReadingLayout(false);

    // A second creation for the same window replaces its toolbar.
    entry->HandleCreateDocument(false);
    entry->HandleCreateDocument(false);
    EXPECT_EQ(log, (QStringList{"1.Initialize", "1.Terminate", "2.Initialize"}));
    EXPECT_EQ(registered(), QList<forms::Hwnd>{activeHandle()});

    // A window that outlived its document: as many toolbars as documents at
    // the next creation, so that one goes first.
    const word::DocumentPtr gone = word->ActiveDocument();
    const forms::Hwnd goneHandle = activeHandle();
    const word::DocumentPtr next = openDocument();
    gone->setSaved(true);
    gone->Close(word::wdDoNotSaveChanges);
    log.clear();
    ASSERT_EQ(registered().size(), word->Documents()->Count());
    entry->HandleCreateDocument(false);
    EXPECT_EQ(log, (QStringList{"2.Terminate", "3.Initialize"}));
    EXPECT_FALSE(registered().contains(goneHandle));
    EXPECT_EQ(registered(), QList<forms::Hwnd>{activeHandle()});
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryTest, TheManualIsFoundInWhileItIsActiveOnTheFullSizeBarOnly)
{
    startToolbarMode();
    openDocumentNamed(QStringLiteral("QuilloPaper user manual.doc"));
    EXPECT_EQ(entry->Execute(QStringLiteral("OpenUserManual")), QString());
    EXPECT_EQ(wordDialogs, QList<int>{host::wdDialogEditFind});

    entry->Quit();
    entry = std::make_shared<toolbar::Main2>();
    startToolbarMode(true, true);
    word->Options()->setCtrlClickHyperlinkToOpen(true);
    EXPECT_TRUE(
        entry->Execute(QStringLiteral("OpenUserManual")).endsWith(QStringLiteral("/QuilloPaper user manual.doc")));
    EXPECT_FALSE(word->Options()->CtrlClickHyperlinkToOpen());
    EXPECT_EQ(wordDialogs.size(), 1);
}

TEST_F(EntryTest, TheManualNamedIsInstalledAndReadable)
{
    start();
    const QString path = entry->Execute(QStringLiteral("OpenUserManual"));
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    const word::DocumentPtr manual = word->Documents()->Open(path);
    EXPECT_EQ(manual->Name(), QStringLiteral("QuilloPaper user manual.doc"));
    const QString text = manual->Content()->Text();
    for (const char* part : {"What QuilloPaper does", "Insert Reference", "(Ctrl+Shift+X)", "The reference form"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part;
}

TEST_F(EntryTest, UseQuilloPaperOpensTheReferenceFormOnTheRibbonOnly)
{
    startToolbarMode(true, true);
    createDocument();
    signaller->commands.clear();
    entry->Execute(QStringLiteral("UseQuilloPaper"));
    EXPECT_TRUE(signaller->commands.isEmpty());

    entry->Quit();
    entry = std::make_shared<toolbar::Main2>();
    setWordVersion(QStringLiteral("12.0"));
    start();
    handler()->setTabSearchBound(0, 0);
    signaller->commands.clear();
    entry->Execute(QStringLiteral("UseQuilloPaper"));
    EXPECT_EQ(signaller->commands, QStringList{"InsertReference"});
    EXPECT_TRUE(errors->questions.isEmpty());
}
