// A Turabian paper of each paper type, set up as the paper library does it:
// the entry objects made by ProgID, the style's InitializeBuilder command, the
// build into an empty document with the paper parameters, the settings
// stored; then saved, opened again and read back.
#include "TurabianFixture.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "paper/builder/Main2.h"
#include "paper/params/PaperParams.h"
#include "paper/params/WordAndDocumentValues.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/PageNumbers.h"
#include "services/properties/Main2.h"
#include "styles/turabian/Library.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QProcessEnvironment>

using namespace quillo;
using namespace quillo::test;

namespace {

struct Paper : TurabianFixture {
    std::shared_ptr<properties::Main2> store;
    std::shared_ptr<paper::PaperParams> paperParams;
    TempDir dir;

    void SetUp() override
    {
        TurabianFixture::SetUp();
        registry::RegistryStore::shared().deleteTree(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        registerQuilloPaperBuilder(ObjectFactory::instance());
        registerQuilloFormatTurabian(ObjectFactory::instance());
        store = std::make_shared<properties::Main2>();
        store->Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
        CommonWordInteractionFunctions::Initialize(paper::context(), word.get());
        CommonPropertyFunctions::setProperties(paper::context(), store);
        paperParams = std::make_shared<paper::PaperParams>();
    }
    void TearDown() override
    {
        paperParams.reset();
        CommonPropertyFunctions::Terminate(paper::context());
        CommonWordInteractionFunctions::Terminate(paper::context());
        store->Quit();
        TurabianFixture::TearDown();
    }

    // Builds the paper with the style's default ticks, saves it and opens it
    // again.
    word::DocumentPtr buildAndReopen(qint16 paperType, const QMap<QString, QString>& values,
                                     const QString& outputType = QStringLiteral("footnote"))
    {
        auto entry = ObjectFactory::instance().createAs<turabian::Main2>(QStringLiteral("QuilloFormatTurabian.Main2"));
        EXPECT_TRUE(entry);
        auto metadata = std::make_shared<Dictionary>();
        entry->getMetaData(metadata);
        paperParams->Initialize(72, 72, 72, 72, 72, 108, false, false, false, false, true, true,
                                metadata->Item(Variant(QStringLiteral("headings"))), false, false, false, false, true,
                                QStringLiteral("Turabian / Chicago Manual of Style"), outputType, paperType);

        StringArray sections, titles;
        Array<qint16> postGrad, pro, alwaysOn, postgradDefaults, defaultPro;
        qint16 defaultPaperType = 0;
        entry->getStartupFormSettings(sections, titles, postGrad, pro, alwaysOn, postgradDefaults, defaultPro,
                                      defaultPaperType);
        Array<bool> parts(0, sections.uBound());
        for (qint16 i : listOf(alwaysOn))
            parts(i) = true;
        if (paperType == 1 || paperType == 2)
            for (qint16 i : listOf(postgradDefaults))
                parts(i) = true;
        StringArray hints(0, sections.uBound());
        hints(5) = QStringLiteral("Update the contents when you are done.");
        hints(14) = QStringLiteral("State your thesis early.");
        auto config = std::make_shared<Dictionary>();
        for (auto it = values.begin(); it != values.end(); ++it)
            config->Add(Variant(it.key()), Variant(entry->titlePageEntryPostProcessing(it.key(), it.value())));

        auto builderEntry =
            ObjectFactory::instance().createAs<builder::Main2>(QStringLiteral("QuilloPaperBuilder.Main2"));
        EXPECT_TRUE(builderEntry);
        auto skeleton =
            std::dynamic_pointer_cast<builder::KwPDocument>(builderEntry->Create(QStringLiteral("KwPDocument")));
        EXPECT_TRUE(skeleton);
        skeleton->Initialize(word.get(), paperType, parts, hints, config,
                             Array<float>::fromList({72, 72, 72, 72, 72, 108}), true, true, false, outputType, store,
                             QStringLiteral("https://edit.example/hints"));
        entry->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(skeleton)));
        skeleton->buildDocument(true, paperParams, QStringLiteral("Quillo"));
        paperParams->writeToPermanentStorage(true);
        skeleton.reset();
        builder::shared::initializeWord(word.get());

        const QString file = dir.file(QStringLiteral("paper%1.docx").arg(paperType));
        doc->SaveAs(file);
        doc->Close(0);
        if (const QString keep = QProcessEnvironment::systemEnvironment().value(QStringLiteral("QUILLO_KEEP_PAPER"));
            !keep.isEmpty())
            QFile::copy(file, keep + QString::number(paperType) + QStringLiteral(".docx"));
        doc = app->Documents()->Open(file);
        return doc;
    }

    static QStringList fieldCodes(const word::DocumentPtr& d)
    {
        QStringList codes;
        for (int i = 1; i <= d->Fields()->Count(); ++i)
            codes << d->Fields()->Item(i)->Code()->Text().trimmed();
        return codes;
    }
    static QStringList hintParagraphs(const word::DocumentPtr& d)
    {
        QStringList out;
        for (int i = 1; i <= d->Paragraphs()->Count(); ++i) {
            const QString t = d->Paragraphs()->Item(i)->Range()->Text();
            if (t.startsWith(QStringLiteral("Hint from Professor Marlow:")))
                out << t;
        }
        return out;
    }
};

}  // namespace

TEST_F(Paper, ATermPaperIsBuiltSavedAndReadBack)
{
    doc->BuiltInDocumentProperties(QStringLiteral("Author"))->setValue(QStringLiteral("Ann Lee"));
    auto again = buildAndReopen(0, {{"Title", "On Rivers"}, {"Author", "Ann Lee"}, {"Course Code", "HIS 101"}});
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();

    ASSERT_EQ(again->Sections()->Count(), 4);
    const QString all = again->Content()->Text();
    EXPECT_TRUE(all.contains(QStringLiteral("ON RIVERS\r\r\r\r\r\r\rAnn Lee\rHIS 101\rMarch 5, 2026")))
        << shown(all).toStdString();

    // Page numbers: none shown on the title and blank pages, lower Roman in
    // the contents, Arabic from 1 in the introduction, the bibliography's
    // section with no header of its own.
    auto header = [&](int s) { return again->Sections()->Item(s)->Headers()->Item(1); };
    // Section 1 is described lower Roman with its numbers hidden: the build
    // writes no header for it, so it shows no number.
    EXPECT_EQ(header(1)->PageNumbers()->Count(), 0);
    EXPECT_FALSE(header(1)->Range()->Text().contains(QStringLiteral("i")));
    EXPECT_EQ(header(2)->PageNumbers()->NumberStyle(), 2);
    EXPECT_EQ(header(2)->PageNumbers()->Count(), 1);
    EXPECT_FALSE(header(2)->PageNumbers()->RestartNumberingAtSection());
    EXPECT_EQ(header(3)->PageNumbers()->NumberStyle(), 0);
    EXPECT_TRUE(header(3)->PageNumbers()->RestartNumberingAtSection());
    EXPECT_EQ(header(3)->PageNumbers()->StartingNumber(), 1);
    EXPECT_TRUE(header(4)->LinkToPrevious());

    const QStringList codes = fieldCodes(again);
    EXPECT_TRUE(codes.contains(QStringLiteral("TOC \\h \\z \\u \\o \"1-4\"")) ||
                codes.contains(QStringLiteral("TOC \\h \\z \\u \\o \"1-4\" \\* MERGEFORMAT")))
        << codes.join(u'|').toStdString();
    EXPECT_TRUE(codes.contains(QStringLiteral("MACROBUTTON  NoMacro Click here and type your paper.")));
    EXPECT_TRUE(again->Bookmarks()->Exists(QStringLiteral("References")));
    EXPECT_TRUE(again->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")));
    EXPECT_TRUE(again->Sections()->Item(4)->Range()->Text().startsWith(QStringLiteral("BIBLIOGRAPHY\r")))
        << shown(again->Sections()->Item(4)->Range()->Text()).toStdString();
    EXPECT_TRUE(again->Sections()->Item(3)->Range()->Text().startsWith(QStringLiteral("INTRODUCTION\r")));

    // Two section hints; only the first carries the reminder.
    const QStringList hints = hintParagraphs(again);
    ASSERT_EQ(hints.size(), 2) << hints.join(u'\n').toStdString();
    EXPECT_TRUE(hints[0].contains(QStringLiteral("Update the contents when you are done.")));
    EXPECT_TRUE(hints[0].contains(QStringLiteral("Make sure you \"Delete Hints from Professor Marlow\"")));
    EXPECT_TRUE(hints[1].contains(QStringLiteral("State your thesis early.")));
    EXPECT_FALSE(hints[1].contains(QStringLiteral("Make sure you \"Delete")));

    // The paper's settings went into the document.
    const QStringList variables = again->Variables()->names();
    EXPECT_FALSE(variables.isEmpty());
    EXPECT_TRUE(variables.contains(QStringLiteral("PageUpperRight"), Qt::CaseInsensitive))
        << variables.join(u'|').toStdString();
}

TEST_F(Paper, EveryPaperTypeBuildsWithItsTitlePageAndFrontMatter)
{
    struct Case {
        qint16 paperType;
        const char* titleLine;
        bool postGrad;
    };
    const Case cases[] = {
        {1, "A THESIS SUBMITTED TO", true},
        {2, "A DISSERTATION SUBMITTED TO", true},
        {3, "A JOURNAL ARTICLE SUBMITTED TO ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paperType);
        doc->BuiltInDocumentProperties(QStringLiteral("Author"))->setValue(QString());
        auto again = buildAndReopen(c.paperType, {{"Title", "On Rivers"}}, QStringLiteral("citation"));
        EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
        const QString all = again->Content()->Text();
        EXPECT_TRUE(all.contains(QString::fromUtf8(c.titleLine))) << shown(all).toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("REFERENCES\r")));
        EXPECT_TRUE(again->Bookmarks()->Exists(QStringLiteral("References")));
        EXPECT_TRUE(again->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")));
        const QStringList codes = fieldCodes(again);
        if (c.postGrad) {
            // The copyright notice replaces the blank page; the year is plain
            // text and a document without an author still names its place.
            EXPECT_TRUE(all.contains(QStringLiteral("Copyright \u00A9 2026 by Author\rAll rights reserved.")))
                << shown(all).toStdString();
            for (const QString& code : codes)
                EXPECT_FALSE(code.startsWith(QStringLiteral("DATE"))) << code.toStdString();
            // The sample captions are the labels the lists collect.
            // (The lists show the number alone under their "Figure" and
            // "Table" column heads.)
            EXPECT_TRUE(all.contains(QStringLiteral("Figure 1. DELETE ME: Sample figure caption\r")));
            EXPECT_TRUE(all.contains(QStringLiteral("FIGURES\rFigure\tPage\r   1. DELETE ME: Sample figure caption\t")))
                << shown(all).toStdString();
            EXPECT_TRUE(all.contains(QStringLiteral("TABLES\rTable\tPage\r   1. DELETE ME: Sample table caption\t")));
            EXPECT_TRUE(all.contains(QStringLiteral("Chapter 1\r")));
            EXPECT_TRUE(all.contains(QStringLiteral("APPENDIX\r")));
        }
        again->Close(0);
        doc = app->Documents()->Add();
    }
}
