// The paper commands over the document engine: applying styles, chapters,
// the quick bookmark, printing, editing hints, figures, tables and
// cross-references.
#include "tests/paper/main/MainFixture.h"

#include "platform/host/AppState.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/References.h"
#include "platform/word/om/Tables.h"

namespace quillo::test {
namespace {

using CommandTest = MainFixture;

QStringList paragraphTexts(const word::DocumentPtr& doc)
{
    QStringList out;
    const auto ps = doc->Paragraphs();
    for (int i = 1; i <= ps->Count(); ++i)
        out << ps->Item(i)->Range()->Text().chopped(1);
    return out;
}

QStringList paragraphStyles(const word::DocumentPtr& doc)
{
    QStringList out;
    const auto ps = doc->Paragraphs();
    for (int i = 1; i <= ps->Count(); ++i)
        out << ps->Item(i)->Style()->NameLocal();
    return out;
}

TEST_F(CommandTest, ApplyFormatCases)
{
    const QString text = QStringLiteral("One\rTwo words here\rThree");
    struct Case {
        const char* what;
        int start, end;
        QStringList texts;
        QStringList styles;
        int selStart, selEnd;
    };
    const QString n = QStringLiteral("Normal"), h = QStringLiteral("Heading 1"), p = QStringLiteral("Paragraph");
    const QStringList three = {QStringLiteral("One"), QStringLiteral("Two words here"), QStringLiteral("Three")};
    const QList<Case> cases = {
        {"insertion point", 6, 6, three, {n, h, n}, 6, 6},
        {"one paragraph with its mark", 4, 19, three, {n, h, n}, 4, 19},
        {"one paragraph without its mark", 4, 18, three, {n, h, n}, 4, 18},
        {"several whole paragraphs", 0, 19, three, {h, h, n}, 0, 19},
        {"words inside a paragraph",
         8,
         13,
         {QStringLiteral("One"), QStringLiteral("Two "), QStringLiteral("words"), QStringLiteral(" here"),
          QStringLiteral("Three")},
         {n, n, h, p, n},
         9,
         14},
    };
    for (const Case& c : cases) {
        auto doc = documentWith(text);
        selection()->SetRange(c.start, c.end);
        main->Execute(QStringLiteral("ApplyHeading1Format"));
        EXPECT_EQ(paragraphTexts(doc), c.texts) << c.what;
        EXPECT_EQ(paragraphStyles(doc), c.styles) << c.what;
        EXPECT_EQ(selection()->Start(), c.selStart) << c.what;
        EXPECT_EQ(selection()->End(), c.selEnd) << c.what;
        doc->Close(0);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(CommandTest, HeadingParagraphAndQuotationCommandsUseTheirStyles)
{
    auto doc = documentWith(QStringLiteral("a\rb\rc\rd\re\rf"));
    const char* commands[] = {"ApplyHeading1Format", "ApplyHeading2Format",  "ApplyHeading3Format",
                              "ApplyHeading4Format", "ApplyParagraphFormat", "ApplyQuotationFormat"};
    for (int i = 0; i < 6; ++i) {
        selection()->SetRange(i * 2, i * 2);
        main->Execute(QString::fromLatin1(commands[i]));
    }
    EXPECT_EQ(paragraphStyles(doc),
              (QStringList{"Heading 1", "Heading 2", "Heading 3", "Heading 4", "Paragraph", "Quotation"}));
}

TEST_F(CommandTest, ResettingToAStyleThatIsNotInstalledKeepsThePapersStyle)
{
    documentWith(QStringLiteral("a"));
    main->ResetToFormatDefaults(kStandInStyle);
    main->ResetToFormatDefaults(QStringLiteral("MLA"));
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_EQ(main->paperParams()->formatTypeOfRecord(), kStandInStyle);
    EXPECT_FLOAT_EQ(main->paperParams()->Margin(1), 72);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("The style \"MLA\" is not installed, so the paper keeps the style \"") +
                                   kStandInStyle + QStringLiteral("\"."));
}

TEST_F(CommandTest, ForceCrashOnlyWithTheValueOne)
{
    auto doc = documentWith(QStringLiteral("a"));
    CommonPropertyFunctions::setDocumentValue(paper::context(), QStringLiteral("ForceCrash"), QStringLiteral("true"));
    main->Execute(QStringLiteral("ApplyHeading4Format"));
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_EQ(paragraphStyles(doc), QStringList{QStringLiteral("Heading 4")});

    CommonPropertyFunctions::setDocumentValue(paper::context(), QStringLiteral("ForceCrash"), QStringLiteral("1"));
    main->Execute(QStringLiteral("ApplyHeading3Format"));
    EXPECT_TRUE(errors->questions.isEmpty());
    main->Execute(QStringLiteral("ApplyHeading4Format"));
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 1234);
    EXPECT_EQ(errors->questions[0].description, QStringLiteral("Force crash"));
}

TEST_F(CommandTest, NewChapterInsideASectionFollowsANewSectionBreak)
{
    auto doc = documentWith(QStringLiteral("Intro text"));
    selection()->SetRange(10, 10);
    main->Execute(QStringLiteral("StartNewChapter"));
    for (const auto& q : errors->questions)
        ADD_FAILURE() << q.number << " " << q.description.toStdString() << " in " << q.procedure.toStdString();
    EXPECT_EQ(CommandModules::log(), QStringList{QStringLiteral("StartNewChapter")});
    ASSERT_EQ(doc->Sections()->Count(), 2);
    EXPECT_TRUE(doc->Sections()->Item(2)->Range()->Text().startsWith(QStringLiteral("Chapter")));
    EXPECT_FALSE(doc->Sections()->Item(2)->Footers()->Item(1)->PageNumbers()->RestartNumberingAtSection());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(CommandTest, NewChapterAtTheStartOfASectionIsWrittenWhereTheCursorStands)
{
    auto doc = documentWith(QStringLiteral("Body"));
    selection()->SetRange(0, 0);
    main->Execute(QStringLiteral("StartNewChapter"));
    ASSERT_EQ(doc->Sections()->Count(), 2);
    EXPECT_TRUE(doc->Sections()->Item(1)->Range()->Text().startsWith(QStringLiteral("Chapter")));
    EXPECT_TRUE(doc->Sections()->Item(2)->Range()->Text().startsWith(QStringLiteral("Body")));
    EXPECT_EQ(selection()->Start(), 0);
    EXPECT_EQ(selection()->End(), 0);
}

TEST_F(CommandTest, QuickBookmarkIsMovedAndFound)
{
    auto doc = documentWith(QStringLiteral("Some text to mark"));
    selection()->SetRange(2, 2);
    main->Execute(QStringLiteral("SetQuickBookmark"));
    selection()->SetRange(5, 9);
    main->Execute(QStringLiteral("SetQuickBookmark"));
    EXPECT_EQ(doc->Bookmarks()->Count(), 1);
    EXPECT_EQ(doc->Bookmarks()->Item(QStringLiteral("quick"))->Start(), 5);
    selection()->SetRange(0, 0);
    main->Execute(QStringLiteral("GoToQuickBookmark"));
    EXPECT_EQ(selection()->Start(), 5);
    EXPECT_EQ(selection()->End(), 9);
    EXPECT_EQ(signaller->calls, (QStringList{QStringLiteral("EnableGotoQuickBookmark=true"),
                                             QStringLiteral("EnableGotoQuickBookmark=true")}));

    documentWith(QStringLiteral("Another"));
    selection()->SetRange(3, 3);
    main->Execute(QStringLiteral("GoToQuickBookmark"));
    EXPECT_EQ(signaller->calls.last(), QStringLiteral("EnableGotoQuickBookmark=false"));
    EXPECT_EQ(selection()->Start(), 3);
}

// A caption "Figure n" in a bookmark cited by a REF field that stands before
// it, and a new SEQ field before both that leaves the caption's number stale.
word::DocumentPtr citedCaption(MainFixture& f, const std::function<word::DocumentPtr(const QString&)>& make)
{
    auto doc = make(QStringLiteral("See \rFigure \rEnd"));
    (void)f;
    doc->Fields()->Add(doc->Range(12, 12), 12, QStringLiteral("SEQ Figure \\* ARABIC"));
    const int captionEnd = doc->Paragraphs()->Item(2)->Range()->End() - 1;
    doc->Bookmarks()->Add(QStringLiteral("fig1"), doc->Range(5, captionEnd));
    doc->Fields()->Add(doc->Range(4, 4), 3, QStringLiteral("REF fig1 \\h"));
    doc->Fields()->Add(doc->Range(0, 0), 12, QStringLiteral("SEQ Figure \\* ARABIC"));
    return doc;
}

QString citation(const word::DocumentPtr& doc)
{
    const auto fields = doc->Fields();
    for (int i = 1; i <= fields->Count(); ++i)
        if (fields->Item(i)->Type() == 3)
            return fields->Item(i)->Result()->Text();
    return {};
}

TEST_F(CommandTest, CaptionNumbersAreUpdatedBeforeTheReferencesThatCiteThem)
{
    auto doc = citedCaption(*this, [this](const QString& t) { return documentWith(t); });
    main->Execute(QStringLiteral("UpdateFrontMatter"));
    EXPECT_EQ(citation(doc), QStringLiteral("Figure 2"));
}

TEST_F(CommandTest, PrintCommandsUpdateOnlyPapers)
{
    QStringList dialogs;
    answerDialog = [&](host::WordDialog& d) {
        dialogs << QString::number(d.Type());
        return 0;
    };
    // No document: nothing to update, no failure.
    main->Execute(QStringLiteral("FilePrintDefault"));
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_TRUE(boxes.empty());

    auto doc = citedCaption(*this, [this](const QString& t) { return documentWith(t); });
    const QString before = citation(doc);
    main->Execute(QStringLiteral("FilePrintPreview"));
    main->Execute(QStringLiteral("FilePrint"));
    EXPECT_EQ(citation(doc), before);
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("88")});

    CommonPropertyFunctions::setFileFormatVersion(paper::context(), doc, QStringLiteral("2.0"));
    main->Execute(QStringLiteral("FilePrintDefault"));
    EXPECT_EQ(citation(doc), QStringLiteral("Figure 2"));
    EXPECT_TRUE(errors->questions.isEmpty());

    answerDialog = [](host::WordDialog&) -> int { throw Error(5, QStringLiteral("No printer")); };
    main->Execute(QStringLiteral("FilePrint"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("No printer"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Could not print"));
}

TEST_F(CommandTest, DeleteEditingHintsRemovesAdjacentHintsAndKeepsLookalikes)
{
    auto doc = documentWith(QStringLiteral(
        "Title\rHint from Professor Marlow: one\rHint from Professor Marlow: two\rBody\r Hint from Professor "
        "Marlow: spaced\rhint from professor marlow: lower\rSay Hint from Professor Marlow: later\rEnd"));
    main->Execute(QStringLiteral("DeleteEditingHints"));
    EXPECT_EQ(paragraphTexts(doc),
              (QStringList{"Title", "Body", " Hint from Professor Marlow: spaced", "hint from professor marlow: lower",
                           "Say Hint from Professor Marlow: later", "End"}));
    main->Execute(QStringLiteral("DeleteEditingHints"));
    EXPECT_EQ(paragraphTexts(doc).size(), 6);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CommandTest, InsertFigureAnswersTheNameAndTheStylesLabel)
{
    documentWith(QStringLiteral("Text"));
    QString chosen = QStringLiteral("/pictures/graph.png");
    int button = -1;
    answerDialog = [&](host::WordDialog& d) {
        EXPECT_EQ(d.Type(), 163);
        d.setValue(QStringLiteral("Name"), Variant(chosen));
        return button;
    };
    EXPECT_EQ(main->Execute(QStringLiteral("InsertFigure")), chosen + QChar(8) + QStringLiteral("Figure"));

    // The styles' metadata are collected again after a re-initialisation.
    modules->metadata->Add(QStringLiteral("ShortFigureCaptions"), QStringLiteral("True"));
    CommonPropertyFunctions::ReInitialize(paper::context());
    const auto labels = word->CaptionLabels();
    const int count = labels->Count();
    EXPECT_EQ(main->Execute(QStringLiteral("InsertFigure")), chosen + QChar(8) + QStringLiteral("Fig."));
    EXPECT_EQ(main->Execute(QStringLiteral("InsertFigure")), chosen + QChar(8) + QStringLiteral("Fig."));
    EXPECT_EQ(labels->Count(), count + 1);

    chosen.clear();
    EXPECT_EQ(main->Execute(QStringLiteral("InsertFigure")), QString());
    chosen = QStringLiteral("x.png");
    button = 0;
    EXPECT_EQ(main->Execute(QStringLiteral("InsertFigure")), QString());
}

class RecordingChooser : public paper::ITableChooser {
public:
    qint16 run(StringArray& names, StringArray&, qint16& numNoncanonical, const paper::PicturePtr&) override
    {
        seen = names.values();
        seenNoncanonical = numNoncanonical;
        if (answer == -2)
            numNoncanonical = 3;
        return answer;
    }
    void unload() override {}
    qint16 answer = -3;
    QStringList seen;
    qint16 seenNoncanonical = 0;
};

class RecordingGenerator : public paper::ITableGenerator {
public:
    void InsertTable(StringArray& metadata, const ObjectPtr& implementor, const word::StylePtr& format,
                     const word::StylePtr& note) override
    {
        slot1 = metadata(1);
        slot5 = metadata(5);
        size = metadata.size();
        used = implementor;
        styles = {format ? format->NameLocal() : QString(), note ? note->NameLocal() : QString()};
    }
    ObjectPtr TableSimple() override { return simple; }
    QString slot1, slot5;
    qsizetype size = 0;
    ObjectPtr used;
    ObjectPtr simple = std::make_shared<Object>();
    QStringList styles;
};

TEST_F(CommandTest, InsertTableBranches)
{
    auto chooser = std::make_shared<RecordingChooser>();
    auto generator = std::make_shared<RecordingGenerator>();
    paper::collaborators().tableChooser = [&] { return chooser; };
    paper::collaborators().tableGenerator = [&] { return generator; };
    initialize(StringArray::fromList({heading({1, 0, 1, 0, 0, 1, 1}), heading({0, 0, 1, 0, 0, 0, 0}),
                                      heading({0, 0, 1, 0, 0, 0, 0}), heading({0, 0, 1, 0, 0, 0, 0}),
                                      heading({0, 0, 1, 0, 0, 0, 0})}));
    auto doc = documentWith(QStringLiteral("Text"));

    chooser->answer = -3;
    EXPECT_EQ(main->Execute(QStringLiteral("InsertTable")), QString());
    EXPECT_EQ(chooser->seen, (QStringList{QStringLiteral("Means"), QStringLiteral("Custom")}));
    EXPECT_EQ(chooser->seenNoncanonical, 1);
    EXPECT_FALSE(generator->used);

    chooser->answer = 1;
    EXPECT_EQ(main->Execute(QStringLiteral("InsertTable")), QString());
    EXPECT_EQ(generator->used, CommandModules::sampleTemplate());
    EXPECT_EQ(generator->slot5, QStringLiteral("style slot"));
    EXPECT_EQ(generator->size, 13);
    EXPECT_EQ(generator->styles, (QStringList{QStringLiteral("Table Format"), QStringLiteral("Table Note")}));

    chooser->answer = -2;
    EXPECT_EQ(main->Execute(QStringLiteral("InsertTable")), QString());
    EXPECT_EQ(CommandModules::log(),
              (QStringList{QStringLiteral("TableTemplate 1"), QStringLiteral("TableTemplate -2")}));
    EXPECT_EQ(generator->slot1, QStringLiteral("3"));
    EXPECT_EQ(generator->used, generator->simple);

    chooser->answer = -1;
    answerDialog = [](host::WordDialog&) { return 0; };
    EXPECT_EQ(main->Execute(QStringLiteral("InsertTable")), QString());
    EXPECT_EQ(doc->Tables()->Count(), 0);
    answerDialog = [](host::WordDialog& d) {
        d.setValue(QStringLiteral("NumRows"), Variant(qint32(2)));
        d.setValue(QStringLiteral("NumColumns"), Variant(qint32(3)));
        return -1;
    };
    EXPECT_EQ(main->Execute(QStringLiteral("InsertTable")), QStringLiteral("Table"));
    ASSERT_EQ(doc->Tables()->Count(), 1);
    EXPECT_EQ(doc->Tables()->Item(1)->columnsCount(), 3);

    // Inside a table the command is refused before the chooser.
    boxes.clear();
    chooser->seen.clear();
    selection()->SetRange(doc->Tables()->Item(1)->Range()->Start() + 1, doc->Tables()->Item(1)->Range()->Start() + 1);
    EXPECT_EQ(main->Execute(QStringLiteral("InsertTable")), QString());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("You can only enter tables at least two lines outside of a table."));
    EXPECT_TRUE(chooser->seen.isEmpty());
}

TEST_F(CommandTest, CrossReferenceFailuresShowOnlyPositiveNumbers)
{
    documentWith(QStringLiteral("Text"));
    answerDialog = [](host::WordDialog& d) -> int {
        EXPECT_EQ(d.Type(), 367);
        throw Error(-2147467259, QStringLiteral("Automation failure"));
    };
    main->Execute(QStringLiteral("InsertCrossReference"));
    EXPECT_TRUE(boxes.empty());
    answerDialog = [](host::WordDialog&) -> int { throw Error(5, QStringLiteral("Nothing to refer to")); };
    main->Execute(QStringLiteral("InsertCrossReference"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, QStringLiteral("Nothing to refer to"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("Could not insert cross reference"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
