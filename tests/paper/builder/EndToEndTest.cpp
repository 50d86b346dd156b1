// A paper skeleton from a small stand-in style, run through the style
// interface's command and the builder into an empty document, saved and
// opened again.
#include "BuilderFixture.h"

#include "paper/builder/Main2.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/automation/ObjectFactory.h"
#include "styles/interface/Main2.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QProcessEnvironment>

using namespace quillo;
using namespace quillo::builder;
using quillo::test::shown;

namespace {

LibraryContext& styleContext()
{
    static LibraryContext ctx(QStringLiteral("QuilloFormatStandIn"));
    return ctx;
}

// Seven parts: 0 title page, 1 contents, 2 abstract, 3 introduction,
// 4 method, 5 bibliography, 6 appendix; four builder sections.
struct StandInStyle : styles::StyleModules {
    void InitializeMain(styles::Main2& m) override { m.InitializeCalledOnlyByFormatterImplementation(true); }
    QString getMetaData(styles::Main2&) override { return QStringLiteral("Stand-in"); }
    void getKwRefMetaData(const ObjectPtr&) override {}
    void initializeSectionInstructions(styles::Main2&, StringArray&) override {}
    void initTitleInstructions(qint16, StringArray&) override {}
    void getStartupFormSettings(styles::Main2&, styles::StartupFormLists&) override {}
    QString titlePageEntryPostProcessing(const QString&, const QString& v) override { return v; }
    bool firstItalicizedInBookIsTitle(const QString&) override { return true; }
    bool ReferenceIsInFormatType(QString, qint32, const QList<ObjectPtr>&) override { return false; }
    qint16 GetReferenceType(QString, QString&, const QList<ObjectPtr>&) override { return -1; }
    bool UpdateFrontMatter() override { return true; }
    void StartNewChapter(const styles::CommandParameter<styles::IPaperPage>& page) override
    {
        auto p = page.get();
        p->AddSection(QStringLiteral("CHAPTER"), QStringLiteral("Click here and type your chapter."));
    }
    qint16 TableFormMetaData(StringArray&, StringArray&) override { return 0; }
    ObjectPtr TableTemplate(qint16, StringArray&) override { return nullptr; }
    ObjectPtr createReferenceKind(qint16) override { return nullptr; }

    void InitializeBuilder(const styles::CommandParameter<styles::IPaperSkeleton>& skeleton,
                           styles::Main2& super) override
    {
        auto d = std::dynamic_pointer_cast<KwPDocument>(skeleton.get());
        // Front matter: title page without a number, then lower Roman.
        auto front = d->AddSection(0, 0, false, false);
        auto title = front->addPage();
        title->AddCenteredParagraph(d->UserConfigurationValue(QStringLiteral("Title")));
        title->addText(QStringLiteral("by "));
        title->addText(QStringLiteral("__Author__"));
        title->addCarriageReturns(1);
        title->addDate();
        auto roman = d->AddSection(1, 2, false, true, false, false, false, false,
                                   super.buildPageHeader(QStringLiteral("Running head: RIVERS"), 1));
        auto contents = roman->addPage();
        contents->AddCenteredParagraph(QStringLiteral("CONTENTS"));
        contents->addTOC(0);
        auto abstract = roman->addPage();
        abstract->AddCenteredParagraph(QStringLiteral("ABSTRACT"));
        abstract->addOneClick(QStringLiteral("Type your abstract."));
        // Main text: Arabic from 1, surname and page at the left edge.
        auto body = d->AddSection(3, 5, true, true, true);
        auto intro = body->addPage();
        intro->AddSection(QStringLiteral("INTRODUCTION"), QStringLiteral("Click here and type your paper."));
        intro->AddEditingHint(0);
        intro->AddEditingHint(3);
        auto method = body->addPage();
        method->AddSection(QStringLiteral("METHOD"), QStringLiteral("Describe your method."));
        method->addCarriageReturns(1);
        method->addTextBold(QStringLiteral("Sample"));
        method->addCarriageReturns(1);
        method->AddCaption(QStringLiteral("Figure"));
        auto bibliography = body->addPage();
        bibliography->AddCenteredParagraph(QStringLiteral("BIBLIOGRAPHY"), true);
        bibliography->addBookmark(QStringLiteral("References"));
        bibliography->addText(QStringLiteral(" "));
        bibliography->addBookmark(QStringLiteral("ReferencesEnd"));
        // Back matter: no header of its own.
        auto back = d->AddSection(6, 6, true, true, false, true);
        back->addPage()->AddCenteredParagraph(QStringLiteral("APPENDIX"), true);
    }
};

}  // namespace

using EndToEnd = quillo::test::BuilderFixture;

TEST_F(EndToEnd, AStandInStylesPaperIsBuiltSavedAndReadBack)
{
    registerQuilloPaperBuilder(ObjectFactory::instance());
    auto style = std::make_shared<styles::Main2>(styleContext(), std::make_unique<StandInStyle>());
    auto entry = ObjectFactory::instance().createAs<Main2>(QStringLiteral("QuilloPaperBuilder.Main2"));
    ASSERT_TRUE(entry);
    auto skeleton = std::dynamic_pointer_cast<KwPDocument>(entry->Create(QStringLiteral("KwPDocument")));
    ASSERT_TRUE(skeleton);

    doc->BuiltInDocumentProperties(QStringLiteral("Author"))->setValue(QStringLiteral("A. Student"));
    auto values = std::make_shared<Dictionary>();
    values->Add(Variant(QStringLiteral("Title")), Variant(QStringLiteral("ON RIVERS")));
    StringArray hints(0, 6);
    hints(2) = QStringLiteral("Write your abstract here.");
    skeleton->Initialize(word.get(), 0, Array<bool>::fromList({true, true, true, true, true, true, true}), hints,
                         values, Array<float>::fromList({72, 72, 72, 72, 72, 72}), true, true, false,
                         QStringLiteral("footnote"), nullptr, QStringLiteral("https://edit.example/hints"));
    style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(skeleton)));
    EXPECT_EQ(skeleton->sectionCount(), 4);
    skeleton->buildDocument(true, params, QStringLiteral("Quillo"));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();

    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("paper.docx"));
    doc->SaveAs(file);
    doc->Close(0);
    skeleton.reset();
    if (const QString keep = QProcessEnvironment::systemEnvironment().value(QStringLiteral("QUILLO_KEEP_PAPER"));
        !keep.isEmpty())
        QFile::copy(file, keep);

    auto again = app->Documents()->Open(file);
    ASSERT_EQ(again->Sections()->Count(), 4);
    const QString all = again->Content()->Text();
    EXPECT_TRUE(all.startsWith(QStringLiteral("ON RIVERS\rby A. Student\r"))) << shown(all).toStdString();

    // The contents field, the bibliography's bookmarks, the caption number.
    QStringList codes;
    for (int i = 1; i <= again->Fields()->Count(); ++i)
        codes << again->Fields()->Item(i)->Code()->Text().trimmed();
    EXPECT_TRUE(codes.contains(QStringLiteral("TOC \\h \\z \\u \\o \"1-4\"") + QStringLiteral(" \\* MERGEFORMAT")) ||
                codes.contains(QStringLiteral("TOC \\h \\z \\u \\o \"1-4\"")))
        << codes.join(u'|').toStdString();
    EXPECT_TRUE(codes.contains(QStringLiteral("MACROBUTTON  NoMacro Type your abstract.")));
    EXPECT_TRUE(again->Bookmarks()->Exists(QStringLiteral("References")));
    EXPECT_TRUE(again->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")));
    EXPECT_TRUE(again->Sections()->Item(3)->Range()->Text().startsWith(QStringLiteral("INTRODUCTION\r")));

    // Hint paragraphs: the section hint on the abstract, two hints in the
    // introduction; only the first written carries the reminder.
    QStringList hintParagraphs;
    for (int i = 1; i <= again->Paragraphs()->Count(); ++i) {
        const QString t = again->Paragraphs()->Item(i)->Range()->Text();
        if (t.startsWith(QStringLiteral("Hint from Professor Marlow:")))
            hintParagraphs << t;
    }
    ASSERT_EQ(hintParagraphs.size(), 3);
    EXPECT_TRUE(hintParagraphs[0].startsWith(
        QStringLiteral("Hint from Professor Marlow: Write your abstract here.  Make sure you \"Delete Hints from "
                       "Professor Marlow\" from the Quillo menu")));
    EXPECT_FALSE(hintParagraphs[1].contains(QStringLiteral("Make sure you \"Delete")));
    EXPECT_FALSE(hintParagraphs[2].contains(QStringLiteral("Make sure you \"Delete")));

    // Page numbers: none shown on the title page, lower Roman with a
    // running head ("Running head: " plain, the title click-to-type) in the
    // front matter, Arabic from 1 in the main text, the back matter linked.
    auto numbers = [&](int s) { return again->Sections()->Item(s)->Headers()->Item(1)->PageNumbers(); };
    EXPECT_FALSE(again->Sections()->Item(1)->Headers()->Item(1)->Range()->Text().contains(QStringLiteral("Running")));
    const QString romanHead = again->Sections()->Item(2)->Headers()->Item(1)->Range()->Text();
    EXPECT_TRUE(romanHead.startsWith(QStringLiteral("Running head: RIVERS "))) << shown(romanHead).toStdString();
    EXPECT_EQ(numbers(2)->NumberStyle(), 2);
    EXPECT_EQ(numbers(2)->Count(), 1);
    EXPECT_FALSE(numbers(2)->RestartNumberingAtSection());
    EXPECT_EQ(numbers(3)->NumberStyle(), 0);
    EXPECT_TRUE(numbers(3)->RestartNumberingAtSection());
    EXPECT_EQ(numbers(3)->StartingNumber(), 1);
    EXPECT_EQ(again->Sections()->Item(3)->Headers()->Item(1)->Range()->ParagraphFormat()->Alignment(), 2);
    EXPECT_TRUE(again->Sections()->Item(4)->Headers()->Item(1)->LinkToPrevious());
}
