// The entry class: always-available commands, the document and reading-layout
// checks, the case-insensitive dispatch over exactly the paper commands, the
// local failure message, the callback and the dialogs' life.
#include "tests/paper/main/MainFixture.h"

#include "addin/CommandMap.h"
#include "paper/main/Library.h"
#include "platform/host/TemplateModule.h"
#include "platform/word/om/Tables.h"

namespace quillo::test {
namespace {

using DispatchTest = MainFixture;

const QString kNoDocument = QStringLiteral("This command will only work on an open document.");

TEST_F(DispatchTest, TheFiveCommandsRunWithoutADocumentAndOthersAreRefused)
{
    EXPECT_EQ(main->Execute(QStringLiteral("ShowAbout")), QString());
    EXPECT_EQ(main->Execute(QStringLiteral("BrowseQuilloSupport")), QString());
    EXPECT_EQ(productInfo->calls, (QStringList{QStringLiteral("ShowAbout"), QStringLiteral("BrowseQuilloSupport")}));
    main->Execute(QStringLiteral("SubmitPaperForEditing"));
    main->Execute(QStringLiteral("FilePrintDefault"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(errors->questions.isEmpty());

    for (const char* refused : {"DeleteEditingHints", "GotoPage", "FilePrintPreview", "showabout", "fileprint"}) {
        boxes.clear();
        EXPECT_EQ(main->Execute(QString::fromLatin1(refused)), QString()) << refused;
        ASSERT_EQ(boxes.size(), 1u) << refused;
        EXPECT_EQ(boxes[0].prompt, kNoDocument);
        EXPECT_EQ(boxes[0].title, QStringLiteral("You need to open at least one document"));
    }
    EXPECT_TRUE(productInfo->calls.size() == 2);
}

TEST_F(DispatchTest, DispatchIgnoresCaseWithADocumentOpen)
{
    documentWith(QStringLiteral("Text"));
    QStringList dialogs;
    answerDialog = [&](host::WordDialog& d) {
        dialogs << QString::number(d.Type());
        return 0;
    };
    main->Execute(QStringLiteral("fileprint"));
    main->Execute(QStringLiteral("GOTOPAGE"));
    EXPECT_EQ(dialogs, (QStringList{QStringLiteral("88"), QStringLiteral("896")}));
    main->Execute(QStringLiteral("SetQuickBookmark"));
    EXPECT_TRUE(word->ActiveDocument()->Bookmarks()->Exists(QStringLiteral("quick")));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DispatchTest, NamesOutsideThePaperCommandsTakeTheFailurePath)
{
    documentWith(QStringLiteral("Text"));
    for (const char* name : {"Initialize", "Execute", "Quit", "Style", "Document_Close", "ResetToFormatDefaults",
                             "HandleDocumentChange", "ApplyFormat", "NoSuchCommand"}) {
        boxes.clear();
        EXPECT_EQ(main->Execute(QString::fromLatin1(name)), QString()) << name;
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_TRUE(boxes[0].prompt.startsWith(QStringLiteral("Error in "))) << boxes[0].prompt.toStdString();
        EXPECT_TRUE(boxes[0].prompt.endsWith(QStringLiteral(" during  ") + QString::fromLatin1(name)));
    }
    // Still usable: "Quit" did not quit.
    main->Execute(QStringLiteral("SetQuickBookmark"));
    EXPECT_TRUE(word->ActiveDocument()->Bookmarks()->Exists(QStringLiteral("quick")));
    EXPECT_EQ(paper::Main2::commandNames().size(), 23);
}

// The glue hands the paper library exactly the commands the paper library
// carries out: one list each, the same names without regard to case.
TEST(PaperCommands, TheGlueAndThePaperLibraryAgree)
{
    auto folded = [](const QStringList& names) {
        QStringList out;
        for (const QString& n : names)
            out << n.toCaseFolded();
        out.sort();
        return out;
    };
    EXPECT_EQ(folded(addin::commandsOf(addin::Implementor::Paper)), folded(paper::Main2::commandNames()));
}

TEST_F(DispatchTest, ReadingLayoutRefusesAllButTheFive)
{
    documentWith(QStringLiteral("Text"));
    word->ActiveWindow()->View()->setReadingLayout(true);
    main->Execute(QStringLiteral("SetQuickBookmark"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("You need to exit the reading layout (goto View->Print Layout) before "
                                              "this command will work."));
    EXPECT_EQ(boxes[0].title, QStringLiteral("You need to exit the reading layout"));
    EXPECT_FALSE(word->ActiveDocument()->Bookmarks()->Exists(QStringLiteral("quick")));
    main->Execute(QStringLiteral("ShowAbout"));
    EXPECT_EQ(productInfo->calls, QStringList{QStringLiteral("ShowAbout")});
}

// A dialog that records its life.
class RecordingForm : public paper::IStartupForm, public paper::IConfigureForm, public paper::ISubmitForm {
public:
    void run(const std::shared_ptr<paper::Callback>& cb, const QString& name, const paper::PicturePtr&) override
    {
        callback = cb;
        log << QStringLiteral("run ") + name;
    }
    bool run(const std::shared_ptr<paper::PaperParams>& params, const QString& format, const addin::ProductInfoPtr&,
             const std::shared_ptr<paper::Callback>&) override
    {
        log << QStringLiteral("configure ") + format;
        if (confirm)
            params->Initialize(72, 90, 72, 72, 72, 108, false, false, false, false, false, false,
                               Variant(StringArray()), false, false, false, false, false, kStandInStyle,
                               QStringLiteral("footnote"), 0);
        return confirm;
    }
    void run(const QString& name, const std::shared_ptr<paper::Callback>& cb, const paper::PicturePtr&) override
    {
        callback = cb;
        log << QStringLiteral("submit ") + name;
    }
    void unload() override { log << QStringLiteral("unload"); }
    QStringList log;
    bool confirm = false;
    std::shared_ptr<paper::Callback> callback;
};

TEST_F(DispatchTest, DialogsAreKeptUntilAnotherDocumentOrACloseOrQuit)
{
    int made = 0;
    auto form = std::make_shared<RecordingForm>();
    paper::collaborators().startupForm = [&] {
        ++made;
        return form;
    };
    paper::collaborators().submitForm = [&] {
        ++made;
        return form;
    };
    auto first = documentWith(QString());
    main->Execute(QStringLiteral("ApplyQuilloPaper"));
    main->Execute(QStringLiteral("SubmitPaperForEditing"));
    main->Execute(QStringLiteral("SubmitPaperForEditing"));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(form->log, (QStringList{QStringLiteral("run QuilloPaper"), QStringLiteral("submit QuilloPaper"),
                                      QStringLiteral("submit QuilloPaper")}));
    main->HandleDocumentChange();  // the start-up dialog's own document
    EXPECT_FALSE(form->log.contains(QStringLiteral("unload")));
    documentWith(QString());
    main->HandleDocumentChange();
    EXPECT_EQ(form->log.count(QStringLiteral("unload")), 2);
    main->Execute(QStringLiteral("SubmitPaperForEditing"));
    EXPECT_EQ(made, 3);
    main->Document_Close(first);  // not the active one: closes all the same
    EXPECT_EQ(form->log.count(QStringLiteral("unload")), 3);

    // The callback answers without the entry object.
    ASSERT_TRUE(form->callback);
    EXPECT_EQ(form->callback->PaperParams(), main->paperParams());
    EXPECT_EQ(form->callback->ServiceSettings(), productInfo);
    form->callback->ShowHelp(2);
    EXPECT_EQ(RecordingHttp::browsed(), QStringList{QStringLiteral("https://service.test/demo.cfm?chapter=2")});

    main->Execute(QStringLiteral("SubmitPaperForEditing"));
    main->Quit();
    main->Quit();
    EXPECT_EQ(form->log.count(QStringLiteral("unload")), 4);
    EXPECT_FALSE(form->callback->PaperParams());  // disconnected by Quit
}

TEST_F(DispatchTest, NoDocumentLeftClosesTheDialogs)
{
    auto form = std::make_shared<RecordingForm>();
    paper::collaborators().startupForm = [&] { return form; };
    auto doc = documentWith(QString());
    main->Execute(QStringLiteral("ApplyQuilloPaper"));
    doc->Close(0);
    main->HandleDocumentChange();
    EXPECT_EQ(form->log, (QStringList{QStringLiteral("run QuilloPaper"), QStringLiteral("unload")}));
}

TEST_F(DispatchTest, TheFactoryMakesThePaperImplementor)
{
    registerQuilloPaper(ObjectFactory::instance());
    auto made = std::dynamic_pointer_cast<addin::IPaperImplementor>(
        ObjectFactory::instance().create(QStringLiteral("QuilloPaper.Main2")));
    ASSERT_TRUE(made);
    made->Initialize(word.get(), store, productInfo);
    EXPECT_EQ(made->Execute(QStringLiteral("BrowseQuilloSupport")), QString());
    EXPECT_EQ(productInfo->calls, QStringList{QStringLiteral("BrowseQuilloSupport")});
    documentWith(QStringLiteral("Text"));
    EXPECT_EQ(made->Style(QStringLiteral("Paragraph"))->NameLocal(), QStringLiteral("Paragraph"));
    made->Quit();
}

TEST_F(DispatchTest, SetUpDialogsMissingGiveOneClearMessage)
{
    documentWith(QString());
    main->Execute(QStringLiteral("ApplyQuilloPaper"));
    main->Execute(QStringLiteral("ConfigureQuilloPaper"));
    main->Execute(QStringLiteral("InsertTable"));
    ASSERT_EQ(boxes.size(), 3u);
    for (const auto& b : boxes)
        EXPECT_TRUE(b.prompt.endsWith(QStringLiteral(" is not available in this version of QuilloPaper.")));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(DispatchTest, ApplyQuilloPaperAsksBeforeTouchingADocumentWithText)
{
    auto form = std::make_shared<RecordingForm>();
    paper::collaborators().startupForm = [&] { return form; };
    store->setBooleanUserValue(QStringLiteral("ShowBookmark"), false);
    store->setBooleanUserValue(QStringLiteral("ShowOutline"), true);

    documentWith(QStringLiteral("Some words here"));
    host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
        boxes.push_back(r);
        return int(host::vbNo);
    });
    main->Execute(QStringLiteral("ApplyQuilloPaper"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Are you sure you want to apply QuilloPaper to an existing document?"));
    EXPECT_TRUE(form->log.isEmpty());

    host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
        boxes.push_back(r);
        return int(host::vbYes);
    });
    word->ActiveWindow()->View()->setShowFieldCodes(true);
    main->Execute(QStringLiteral("ApplyQuilloPaper"));
    EXPECT_EQ(form->log, QStringList{QStringLiteral("run QuilloPaper")});
    EXPECT_FALSE(word->ActiveWindow()->View()->ShowFieldCodes());
    EXPECT_FALSE(word->ActiveWindow()->View()->ShowBookmarks());
    EXPECT_TRUE(word->ActiveWindow()->DocumentMap());

    // OK: the style library fills the builder, the quick bookmark survives,
    // Word browses by page.
    form->callback->StartupFormOkWasClicked(std::make_shared<Object>());
    EXPECT_EQ(CommandModules::log(), QStringList{QStringLiteral("InitializeBuilder")});
    EXPECT_TRUE(word->ActiveDocument()->Bookmarks()->Exists(QStringLiteral("quick")));
    EXPECT_EQ(word->Browser()->Target(), 1);
}

TEST_F(DispatchTest, AnEmptyDocumentIsNotAskedAndTakesTheNormalTemplatesLanguage)
{
    auto form = std::make_shared<RecordingForm>();
    paper::collaborators().startupForm = [&] { return form; };
    word->NormalTemplate()->setLanguageID(2057);
    documentWith(QString());
    main->Execute(QStringLiteral("ApplyQuilloPaper"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->log, QStringList{QStringLiteral("run QuilloPaper")});
    EXPECT_EQ(selection()->Start(), 0);
    selection()->WholeStory();
    EXPECT_EQ(selection()->LanguageID(), 2057);
}

TEST_F(DispatchTest, ApplyQuilloPaperRefusesInsideATable)
{
    auto form = std::make_shared<RecordingForm>();
    paper::collaborators().startupForm = [&] { return form; };
    auto doc = documentWith(QStringLiteral("x"));
    doc->Tables()->Add(doc->Range(0, 0), 2, 2);
    selection()->SetRange(1, 1);
    main->Execute(QStringLiteral("ApplyQuilloPaper"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Put your cursor outside the table"));
    EXPECT_TRUE(form->log.isEmpty());
}

TEST_F(DispatchTest, ConfigureStoresOnlyWhenConfirmed)
{
    auto form = std::make_shared<RecordingForm>();
    paper::collaborators().configureForm = [&] { return form; };
    documentWith(QStringLiteral("Text"));
    main->Execute(QStringLiteral("ConfigureQuilloPaper"));
    EXPECT_EQ(variable(QStringLiteral("MarginLeft")), QStringLiteral("<none>"));
    form->confirm = true;
    main->Execute(QStringLiteral("ConfigureQuilloPaper"));
    EXPECT_EQ(variable(QStringLiteral("MarginLeft")), QStringLiteral("90"));
    EXPECT_EQ(form->log.count(QStringLiteral("configure ") + kStandInStyle), 2);
    // The start-up dialog's configure button reaches the same dialog.
    EXPECT_EQ(main->callback()->ConfigureForm(), form);
}

}  // namespace
}  // namespace quillo::test
