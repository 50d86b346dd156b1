// The reference form's command buttons (Add/Update, Insert, Insert and
// Close, Remove, Close and the options dialog's clickUpdate), hiding the
// form, the database link with its deferred updates and the options
// dialog, help, and the requests the search form and the field editors
// make of the form through the subform callback stub.
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/ui/ListViewColumnResizer.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Styles.h"
#include "references/FormattedString.h"
#include "references/inserters/ReferenceInserter.h"
#include "references/subforms/ReferenceFrameProxy.h"
#include "references/subforms/SubformCallbackStub.h"
#include "references/subforms/RevizeRodeziroOptionsForm.h"
#include "references/subforms/SubformUtilities.h"
#include "services/http/Main2.h"
#include "services/properties/Properties.h"
#include "tests/references/form/FormTestSupport.h"
#include "tests/services/http/UrlRecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace quillo::test {
namespace {

using reference::FootnoteForm;
namespace RI = reference::ReferenceInserter;

// The product settings with the service at a test address.
class ServiceProduct : public StandInProduct {
public:
    QString WebsiteAddress(bool httpPrefix, const QString& page) const override
    {
        StandInProduct::WebsiteAddress(httpPrefix, page);
        return QStringLiteral("https://service.test") + (page.isEmpty() ? QString() : QLatin1Char('/') + page);
    }
};

// The template's side of the library's commands: records "command=param".
class CommandsSignaller : public Object, public properties::ITemplateSignaller {
public:
    ObjectPtr ExecuteKwPCommand(const QString& command, const std::optional<QVariant>& param) override
    {
        commands << command + QLatin1Char('=') + (param ? param->toString() : QString());
        return nullptr;
    }
    QStringList commands;
};

// The current reference as the inserters see it: "Doe. <title>. Chicago:
// Press, 1999." in the bibliography.
class CommandsBibliographySource : public reference::IBibliographySource {
public:
    reference::IFormattedStringPtr getBibliographySettings(QString& authorPhrase, QString& titlePhrase,
                                                           QString& yearPhrase, QString& sameAuthorStr) override
    {
        authorPhrase = QStringLiteral("Doe");
        titlePhrase = title;
        yearPhrase = QStringLiteral("1999");
        sameAuthorStr = QStringLiteral("__UNINITIALIZED__");
        auto entry = std::make_shared<reference::FormattedString>();
        entry->add(QStringLiteral("Doe. ") + title + QStringLiteral(". Chicago: Press, 1999."));
        return entry;
    }
    QString FindTitleInBibliographyRange(const word::RangePtr& theRange) override
    {
        return theRange->Text().section(QStringLiteral(". "), 1, 1);
    }
    QString formatAuthor(QString& str) override { return str.trimmed(); }

    QString title;
};

// An output-type inserter of one slot (1 citation, 2 footnote, 3 endnote,
// 4 numbered reference): records its inserts, writes a numbered entry when
// asked, and places a sorted entry at the end of the bibliography.
class SlotInserter : public reference::IReferenceImplementor {
public:
    explicit SlotInserter(QStringList& log, qint32 slot) : log_(log), slot_(slot) {}
    void InsertReference(word::RangePtr&, reference::Insertion&) override
    {
        log_ << QStringLiteral("insert %1").arg(slot_);
    }
    bool NeedToInsertBibliographicEntry(reference::FormattedString&, word::RangePtr&) override { return true; }
    bool FindListedEntry(reference::FormattedString&, word::RangePtr&) override { return false; }
    bool isInsertionPointFirstEntry(word::RangePtr&, reference::Insertion&, bool&) override { return true; }
    qint32 splitterToGetAuthor(const QString&, QString& yearStr) override
    {
        yearStr.clear();
        return 2;
    }
    void insertBibliographicEntryFinalProcessing(reference::FormattedString&) override {}

private:
    QStringList& log_;
    qint32 slot_;
};

class FootnoteFormCommandsTest : public FootnoteFormFixture {
public:
    void SetUp() override
    {
        product = std::make_shared<ServiceProduct>();
        templateSignaller = signaller;
        // The form's insertions are handed these recorders.
        inserters.bibliography = bibliography;
        for (qint32 slot = 1; slot <= 4; ++slot)
            inserters.implementors[size_t(slot)] = [this, slot] {
                return std::make_shared<SlotInserter>(inserted, slot);
            };
        FootnoteFormFixture::SetUp();
        // The paper's bibliography entries have their paragraph style.
        controller()->HandleCreateDocument();
        document()->Styles()->Add(QStringLiteral("Bibliographic Reference"));
        registerHTTP(ObjectFactory::instance());
    }
    void TearDown() override
    {
        RI::Terminate();
        FootnoteFormFixture::TearDown();
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(http::kProgId));
    }

    word::DocumentPtr document() { return controller()->CurrentDocument(); }
    // The document's text, paragraphs joined by "|".
    QString documentText() { return document()->Content()->Text().trimmed().replace(QLatin1Char('\r'), u'|'); }

    // A new entry typed into the book frame, ready to be stored.
    void typeBook(const QString& title)
    {
        typeInto(bookBox(kBookAuthor), QStringLiteral("Doe, Jane"));
        typeInto(bookBox(kBookTitle), title);
        bibliography->title = title;
    }
    // Ticks or clears a pane's "Generate this" box as the user does.
    void generate(int pane, bool on) { forms::setValue(form().CheckBox()(pane), on); }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Stores an e-mail through the controller: recipient and sender.
    void storeEmail(const QString& recipient)
    {
        StringArray keys;
        controller()->changeModel(4, keys, false);
        controller()->currentModel()->currentItem()->setValue(0, recipient);
        controller()->currentModel()->currentItem()->setValue(1, QStringLiteral("Zed"));
        bool existing = false;
        controller()->UpdateModel(existing);
    }
    // The caret in a footnote: no place for a note or citation.
    void caretInANote()
    {
        document()->Content()->setText(QStringLiteral("Body text."));
        document()->Footnotes()->Add(document()->Range(4, 4), QString(), QStringLiteral("A note."))->Range()->Select();
    }

    reference::SubformCallbackStub& stub() { return *form().referenceFrameProxy()->subformUtilities()->callbackStub(); }

    std::shared_ptr<CommandsSignaller> signaller = std::make_shared<CommandsSignaller>();
    std::shared_ptr<CommandsBibliographySource> bibliography = std::make_shared<CommandsBibliographySource>();
    QStringList inserted;
};

// ---- Update, Insert, Insert and Close

TEST_F(FootnoteFormCommandsTest, AddStoresTheNewEntryListsItEnablesRemoveAndMarksTheDocumentChanged)
{
    FootnoteForm& f = shownForm();
    typeBook(QStringLiteral("Apple Orchards"));
    document()->setSaved(true);
    ASSERT_EQ(f.UpdateButton()->text(), QStringLiteral("Add"));
    ASSERT_FALSE(f.RemoveButton()->isEnabled());

    click(f.UpdateButton());

    EXPECT_EQ(storedKeys().size(), 1);
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("<current unsaved entry>|"), QStringLiteral("Apple Orchards|Doe, Jane")}));
    EXPECT_EQ(selectedRow(), 2);
    EXPECT_TRUE(f.RemoveButton()->isEnabled());
    EXPECT_EQ(f.UpdateButton()->text(), QStringLiteral("Update"));
    EXPECT_FALSE(document()->Saved());
    EXPECT_TRUE(inserted.isEmpty());
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormCommandsTest, AStoreTheUserRefusesEndsUpdateAndInsertWithNothingChanged)
{
    // References of the 2.0 format: the store asks to upgrade them first.
    FootnoteForm& f = shownForm();
    CommonPropertyFunctions::setFileFormatVersion(reference::context(), document(), QStringLiteral("2.0"));
    typeBook(QStringLiteral("Apple Orchards"));
    document()->setSaved(true);

    for (QPushButton* button : {f.UpdateButton(), f.InsertButton()}) {
        SCOPED_TRACE(button->text().toStdString());
        answers = {host::vbNo};
        click(button);
        EXPECT_TRUE(storedKeys().isEmpty());
        EXPECT_TRUE(inserted.isEmpty());
        EXPECT_TRUE(document()->Saved());
        EXPECT_EQ(rows().size(), 1);
        EXPECT_EQ(f.UpdateButton()->text(), QStringLiteral("Add"));
        EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Insert"));
        EXPECT_FALSE(f.RemoveButton()->isEnabled());
    }
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(FootnoteFormCommandsTest, InsertPassesTheNoteOrCitationOfTheOutputTypeAndTheBibliographyEntryAsTicked)
{
    struct Case {
        const char* name;
        const char* outputType;
        bool note;
        bool entry;
        bool numberedStyle;
        const char* insert;  // "" when nothing is inserted at the caret
    };
    const Case cases[] = {
        {"citation", "citation", true, true, false, "insert 1"},
        {"footnote", "footnote", true, false, false, "insert 2"},
        {"endnote", "endnote", true, true, false, "insert 3"},
        // A numbered reference with "Generate this" ticked is a numbered
        // reference, not an endnote.
        {"numbered reference, note ticked", "numbered reference", true, true, false, "insert 4"},
        {"no note, numbered style", "footnote", false, true, true, "insert 4"},
        {"no note", "footnote", false, true, false, ""},
        {"neither", "footnote", false, false, false, ""},
    };
    FootnoteForm& f = shownForm();
    const QString style = f.ChooseFormatComboBox()->currentText();
    const auto meta = CommonPropertyFunctions::formatMetaData(reference::context(), style);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inserted.clear();
        RI::Terminate();
        document()->Content()->setText(QString());
        f.actions().clear(true);
        typeBook(QStringLiteral("Title %1").arg(++n));
        CommonPropertyFunctions::setOutputType(reference::context(), QString::fromLatin1(c.outputType));
        meta->setItem(QStringLiteral("defaultOutputType"),
                      c.numberedStyle ? QStringLiteral("numbered reference") : QStringLiteral("footnote"));
        generate(0, c.note);
        generate(1, c.entry);

        click(f.InsertButton());

        EXPECT_EQ(inserted.join(u','), QString::fromLatin1(c.insert));
        EXPECT_EQ(documentText().contains(QStringLiteral("Doe. Title %1.").arg(n)), c.entry)
            << documentText().toStdString();
        EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Inserted"));
        EXPECT_FALSE(f.InsertButton()->isEnabled());
        EXPECT_EQ(storedKeys().size(), n);
        // The style shown in the form is the document's style, and the
        // document is reset to its defaults before the insert.
        EXPECT_EQ(CommonPropertyFunctions::formatType(reference::context()), style);
        EXPECT_EQ(signaller->commands.filter(QStringLiteral("ResetToFormatDefaults=")).last(),
                  QStringLiteral("ResetToFormatDefaults=") + style);
    }
    meta->setItem(QStringLiteral("defaultOutputType"), QStringLiteral("footnote"));
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormCommandsTest, InsertMakesTheStyleShownInTheFormTheDocumentsStyleFirst)
{
    FootnoteForm& f = shownForm();
    typeBook(QStringLiteral("Apple Orchards"));
    QComboBox* styles = f.ChooseFormatComboBox();
    const QString shown = styles->itemText((styles->currentIndex() + 1) % styles->count());
    ASSERT_NE(CommonPropertyFunctions::formatType(reference::context()), shown);
    // The list shows another style than the document's (its change not run).
    styles->blockSignals(true);
    styles->setCurrentText(shown);
    styles->blockSignals(false);

    click(f.InsertButton());

    EXPECT_EQ(CommonPropertyFunctions::formatType(reference::context()), shown);
    EXPECT_EQ(signaller->commands.filter(QStringLiteral("ResetToFormatDefaults=")),
              QStringList{QStringLiteral("ResetToFormatDefaults=") + shown});
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormCommandsTest, AClickArrivingWhileAnotherClickMovesTheFocusIsDropped)
{
    FootnoteForm& f = shownForm();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    typeBook(QStringLiteral("Apple Orchards"));
    f.setInsertedCaption(true);
    // Update clicked while the fold button's click moves the focus.
    auto nested = std::make_shared<bool>(false);
    forms::onGotFocus(f.takeFocusButton(), [nested, form = &f] {
        if (!std::exchange(*nested, true))
            form->CommandButton_Click(4);
    });

    click(f.HideReferenceListButton());

    EXPECT_TRUE(*nested);
    EXPECT_TRUE(storedKeys().isEmpty());
    EXPECT_TRUE(f.ReferenceListView()->isHidden());
    EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Insert"));
}

TEST_F(FootnoteFormCommandsTest, AnUnfitCaretEndsInsertAfterTheStoreAndLeavesTheFormOpen)
{
    FootnoteForm& f = shownForm();
    caretInANote();
    for (QPushButton* button : {f.InsertButton(), f.InsertAndCloseButton()}) {
        SCOPED_TRACE(button->text().toStdString());
        f.actions().clear(true);
        typeBook(button->text());
        boxes.clear();
        click(button);
        EXPECT_TRUE(inserted.isEmpty());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Put your cursor in the main text of the document"));
        EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Insert"));
        EXPECT_TRUE(f.isVisible());
    }
    // Both entries were stored before the caret was found unfit.
    EXPECT_EQ(storedKeys().size(), 2);

    // Without a note no caret check is made: the entry goes in.
    f.actions().clear(true);
    typeBook(QStringLiteral("No Note"));
    generate(0, false);
    boxes.clear();
    click(f.InsertButton());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Inserted"));
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormCommandsTest, InsertAndCloseHidesTheFormAndBringsTheDocumentWindowForward)
{
    bool isMailEditor = false;
    QWidget* documentWindow =
        forms::widgetOf(CommonWordWindowFunctions::ActiveDocumentHandle(reference::context(), isMailEditor));
    ASSERT_TRUE(documentWindow);
    FootnoteForm& f = shownForm();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    typeBook(QStringLiteral("Apple Orchards"));

    click(f.InsertAndCloseButton());

    EXPECT_EQ(inserted, QStringList{QStringLiteral("insert 2")});
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == documentWindow->window(); }, 2000));
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormCommandsTest, APasteClickAfterAnInsertReadsInsertAgain)
{
    FootnoteForm& f = shownForm();
    typeBook(QStringLiteral("Apple Orchards"));
    click(f.InsertButton());
    ASSERT_EQ(f.InsertButton()->text(), QStringLiteral("Inserted"));

    click(f.CommandButton()(1));  // the note pane's paste button

    EXPECT_EQ(import->pastes, 1);
    EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Insert"));
    EXPECT_TRUE(f.InsertButton()->isEnabled());
}

// ---- Remove, clickUpdate, Close

TEST_F(FootnoteFormCommandsTest, RemovingTheLastRowSelectsTheNewLastRowWithoutAsking)
{
    storeEmail(QStringLiteral("Ann"));
    storeEmail(QStringLiteral("Bob"));
    FootnoteForm& f = shownForm();
    forms::setListIndex(f.ReferenceTypeComboBox(), 4);  // e-mails stay out of the shared database
    f.ReferenceListView_SimulateClick(3, true);
    ASSERT_EQ(entry().value(0), QStringLiteral("Bob"));
    document()->setSaved(true);
    boxes.clear();

    click(f.RemoveButton());

    EXPECT_EQ(rows(), (QStringList{QStringLiteral("<current unsaved entry>|"), QStringLiteral("Ann|Zed")}));
    EXPECT_EQ(selectedRow(), 2);
    EXPECT_EQ(entry().value(0), QStringLiteral("Ann"));
    EXPECT_EQ(storedKeys().size(), 1);
    EXPECT_FALSE(document()->Saved());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormCommandsTest, RemovingAReferenceTheUsersDatabaseKeepsLeavesItsRowRelocated)
{
    storeBook(QStringLiteral("Apple Orchards"));
    FootnoteForm& f = shownForm();
    f.ReferenceListView_SimulateClick(2, true);
    document()->setSaved(true);

    click(f.RemoveButton());

    ASSERT_EQ(f.ReferenceListView()->rowCount(), 2);
    EXPECT_EQ(selectedRow(), 2);
    EXPECT_EQ(f.ReferenceListView()->row(2)->text(0), QStringLiteral("Apple Orchards"));
    EXPECT_EQ(f.ReferenceListView()->row(2)->text(3), QStringLiteral("My RevizeRodeziro"));
    EXPECT_FALSE(document()->Saved());
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormCommandsTest, ClickUpdateStoresOnlyWhenUpdateIsEnabled)
{
    FootnoteForm& f = shownForm();
    // Nothing typed: Update is disabled; the dialog may go on.
    ASSERT_FALSE(f.UpdateButton()->isEnabled());
    EXPECT_TRUE(f.clickUpdate());
    EXPECT_TRUE(storedKeys().isEmpty());

    typeBook(QStringLiteral("Apple Orchards"));
    ASSERT_TRUE(f.UpdateButton()->isEnabled());
    EXPECT_TRUE(f.clickUpdate());
    EXPECT_EQ(storedKeys().size(), 1);

    // A refused store stops the dialog.
    f.actions().clear(true);
    typeBook(QStringLiteral("Zebra Tales"));
    CommonPropertyFunctions::setFileFormatVersion(reference::context(), document(), QStringLiteral("2.0"));
    answers = {host::vbNo};
    EXPECT_FALSE(f.clickUpdate());
    EXPECT_EQ(storedKeys().size(), 1);
}

TEST_F(FootnoteFormCommandsTest, HidingTheFormRunsEveryStepThoughOneFailsAndMakesNoDialog)
{
    FootnoteForm& f = shownForm();
    QTest::mouseClick(f.SearchButton(), Qt::LeftButton);
    ASSERT_TRUE(search.library->form && search.library->form->isVisible());
    tooltip->failHide = true;
    const int hides = tooltip->hides;
    deferringAdapter->calls.clear();

    click(f.CloseButton());

    EXPECT_EQ(tooltip->hides, hides + 1);
    EXPECT_TRUE(search.library->calls.contains(QStringLiteral("HideForm(1)")));
    EXPECT_FALSE(search.library->form->isVisible());
    EXPECT_EQ(deferringAdapter->calls, QStringList{QStringLiteral("writeToPermanentStorage")});
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(controller()->formIsLoaded(QStringLiteral("RevizeRodeziroOptionsForm")));
}

TEST_F(FootnoteFormCommandsTest, EachFoldButtonsClickFoldsItsPartAndASecondClickUnfoldsIt)
{
    FootnoteForm& f = shownForm();
    struct Fold {
        QPushButton* button;
        std::function<bool()> folded;
    };
    const std::vector<Fold> folds = {
        {f.HidePreviewFrameButton(), [&] { return !f.RichTextBox()(0)->Visible() && !f.RichTextBox()(1)->Visible(); }},
        {f.HideReferenceListButton(), [&] { return f.ReferenceListView()->isHidden(); }},
    };
    for (const Fold& fold : folds) {
        ASSERT_FALSE(fold.folded()) << fold.button->objectName().toStdString();
        click(fold.button);
        EXPECT_TRUE(fold.folded()) << fold.button->objectName().toStdString();
        click(fold.button);
        EXPECT_FALSE(fold.folded()) << fold.button->objectName().toStdString();
    }
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormCommandsTest, HidingTheFormUnloadsAnOpenOptionsDialog)
{
    FootnoteForm& f = shownForm();
    QTest::mouseClick(f.RevizeRodeziroOptions(), Qt::LeftButton);
    ASSERT_TRUE(controller()->formIsLoaded(QStringLiteral("RevizeRodeziroOptionsForm")));

    f.HideForm(1);

    EXPECT_FALSE(controller()->formIsLoaded(QStringLiteral("RevizeRodeziroOptionsForm")));
    EXPECT_FALSE(f.isVisible());
}

// ---- The database link

TEST_F(FootnoteFormCommandsTest, WaitingUpdatesAreCountedInTheLinkAndItsRuleFollowsTheCaption)
{
    FootnoteForm& f = shownForm();
    forms::Line* rule = f.RevizeRodeziroLine();
    const int ruleEnd = rule->X2();
    const struct {
        qint16 records;
        const char* caption;
    } cases[] = {{1, "Synchronization complete: click to update 1 record"},
                 {2, "Synchronization complete: click to update 2 records"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        f.RevizeRodeziroNotifyDeferredUpdates(c.records);
        QLabel* link = f.RevizeRodeziroOptions();
        EXPECT_EQ(link->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(rule->X1(), forms::leftTwips(link) + forms::widthTwips(link) + 5 * forms::kTwipsPerPixel);
        EXPECT_EQ(rule->X2(), ruleEnd);
    }
}

TEST_F(FootnoteFormCommandsTest, TheLinkAppliesWaitingUpdatesOrElseShowsTheOneOptionsDialog)
{
    FootnoteForm& f = shownForm();
    deferringAdapter->deferred = true;
    f.RevizeRodeziroNotifyDeferredUpdates(2);
    f.setInsertedCaption(true);

    QTest::mouseClick(f.RevizeRodeziroOptions(), Qt::LeftButton);

    EXPECT_TRUE(deferringAdapter->calls.contains(QStringLiteral("RevizeRodeziroExecuteDeferredUpdates")));
    EXPECT_EQ(f.RevizeRodeziroOptions()->text(), QStringLiteral("options"));
    EXPECT_FALSE(controller()->formIsLoaded(QStringLiteral("RevizeRodeziroOptionsForm")));
    EXPECT_EQ(f.InsertButton()->text(), QStringLiteral("Insert"));

    // Nothing waits: the options dialog, modeless, above the form; the
    // same dialog every time.
    QTest::mouseClick(f.RevizeRodeziroOptions(), Qt::LeftButton);
    QPointer<reference::RevizeRodeziroOptionsForm> dialog = f.revizeRodeziroOptionsForm();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), &f);
    dialog->hide();
    QTest::mouseClick(f.RevizeRodeziroOptions(), Qt::LeftButton);
    EXPECT_EQ(f.revizeRodeziroOptionsForm(), dialog.data());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormCommandsTest, ASynchronisationStatusReachesOnlyAVisibleDialogAndSwitchesListRefreshingOn)
{
    FootnoteForm& f = shownForm();
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool shown;
    };
    const Case cases[] = {
        {"never opened", [] {}, false},
        {"hidden", [&] { f.RevizeRodeziroOptions_Click(), f.revizeRodeziroOptionsForm()->hide(); }, false},
        {"visible", [&] { f.RevizeRodeziroOptions_Click(); }, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        f.listViewColumnResizer()->enableRefreshs(false);
        const QString status = QStringLiteral("Synchronised %1").arg(++n);

        f.RevizeRodeziroPostComplete(status);

        EXPECT_TRUE(f.listViewColumnResizer()->refreshing());
        const bool loaded = controller()->formIsLoaded(QStringLiteral("RevizeRodeziroOptionsForm"));
        EXPECT_EQ(loaded, n > 1);  // no dialog is made for a status
        if (loaded) {
            EXPECT_EQ(f.revizeRodeziroOptionsForm()->StatusLabel()->text().contains(status), c.shown);
        }
    }
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormCommandsTest, TheHandCursorShowsOverBothLinks)
{
    FootnoteForm& f = shownForm();
    for (QLabel* link : {f.RevizeRodeziroOptions(), f.helpLink()}) {
        SCOPED_TRACE(link->objectName().toStdString());
        link->setCursor(Qt::ArrowCursor);
        QCursor::setPos(link->mapToGlobal(QPoint(2, 2)));
        ASSERT_EQ(QApplication::widgetAt(QCursor::pos()), link);
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(link, &move);
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    }
}

// ---- Help and the requests of the search form and the field editors

TEST_F(FootnoteFormCommandsTest, HelpOpensTheServicesDemoPageOfTheFormOrOfTheSearchForm)
{
    http::test::UrlRecorder browser({QStringLiteral("https"), QStringLiteral("http")});
    FootnoteForm& f = shownForm();

    QTest::mouseClick(f.helpLink(), Qt::LeftButton);
    stub().ShowHelp();  // the search form's help

    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[0].toString(), QStringLiteral("https://service.test/demo.cfm?chapter=3"));
    EXPECT_EQ(browser.opened[1].toString(), QStringLiteral("https://service.test/demo.cfm?chapter=4"));
    EXPECT_EQ(product->websiteQuestions.filter(QStringLiteral("true|")).size(), 2);
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FootnoteFormCommandsTest, TheSearchFormsReferenceIsTakenAndStoredThroughTheRealForm)
{
    FootnoteForm& f = shownForm();
    qint16 kind = 0;
    QStringList values(21);
    values[0] = QStringLiteral("Found Title");
    values[1] = QStringLiteral("Roe, Rick");

    stub().SynchronizeToValues(kind, values);
    EXPECT_EQ(entry().title(), QStringLiteral("Found Title"));
    EXPECT_EQ(bookBox(kBookTitle)->text(), QStringLiteral("Found Title"));
    EXPECT_EQ(paneText(1), QStringLiteral("B Found Title"));

    stub().AddReferenceToMyRevizeRodeziro();
    EXPECT_EQ(storedKeys().size(), 1);
    EXPECT_EQ(f.UpdateButton()->text(), QStringLiteral("Update"));
    EXPECT_EQ(reportedErrors(), "");
}

}  // namespace
}  // namespace quillo::test
