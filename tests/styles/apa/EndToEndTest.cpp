// An APA paper of each paper type, set up as the paper library does it: the
// entry objects made by ProgID, the style's default ticks, its
// post-processed title-page values, the InitializeBuilder command, the build
// into an empty document with the paper parameters, the settings stored;
// then saved, opened again and read back.
#include "ApaFixture.h"

#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "paper/builder/Main2.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/TabStops.h"
#include "platform/word/om/TablesOfContents.h"
#include "services/properties/Main2.h"
#include "styles/apa/Library.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QRegularExpression>
#include <QProcessEnvironment>

using namespace quillo;
using namespace quillo::test;

namespace {

template <class T>
QList<T> listOf(const Array<T>& a)
{
    QList<T> out;
    if (a.hasStorage())
        for (qint32 i = a.lBound(); i <= a.uBound(); ++i)
            out << a(i);
    return out;
}

struct ApaBuild : ApaFixture {
    std::shared_ptr<properties::Main2> store;
    std::shared_ptr<paper::PaperParams> paperParams;
    TempDir dir;

    void SetUp() override
    {
        ApaFixture::SetUp();
        registry::RegistryStore::shared().deleteTree(registry::Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        registerQuilloPaperBuilder(ObjectFactory::instance());
        registerQuilloFormatAPA(ObjectFactory::instance());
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
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatAPA.Main2"));
        ApaFixture::TearDown();
    }

    // Builds the paper with the style's default ticks for the paper type and
    // the `extra` ones, saves it and opens it again.
    word::DocumentPtr buildAndReopen(qint16 paperType, const QMap<QString, QString>& values,
                                     const QList<qint16>& extra = {})
    {
        auto entry = ObjectFactory::instance().createAs<apa::Main2>(QStringLiteral("QuilloFormatAPA.Main2"));
        EXPECT_TRUE(entry);
        auto metadata = std::make_shared<Dictionary>();
        entry->getMetaData(metadata);
        paperParams->Initialize(72, 72, 72, 72, 72, 72, false, false, true, false, false, false,
                                metadata->Item(Variant(QStringLiteral("headings"))), true, false, false, false, false,
                                QStringLiteral("APA"), QStringLiteral("citation"), paperType);

        StringArray sections, titles;
        Array<qint16> postGrad, pro, alwaysOn, postgradDefaults, proDefaults;
        qint16 defaultPaperType = 0;
        entry->getStartupFormSettings(sections, titles, postGrad, pro, alwaysOn, postgradDefaults, proDefaults,
                                      defaultPaperType);
        Array<bool> parts(0, sections.uBound());
        for (qint16 i : listOf(alwaysOn))
            parts(i) = true;
        for (qint16 i : listOf(postgradDefaults))
            parts(i) = paperType == 1 || paperType == 2;
        for (qint16 i : listOf(proDefaults))
            parts(i) = paperType == 3;
        for (qint16 i : extra)
            parts(i) = true;
        StringArray hints(0, sections.uBound());
        hints(4) = QStringLiteral("Write the abstract last.");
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
                             Array<float>::fromList({72, 72, 72, 72, 72, 72}), true, false, false,
                             QStringLiteral("citation"), store, QStringLiteral("https://edit.example/hints"));
        entry->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(skeleton)));
        skeleton->buildDocument(true, paperParams, QStringLiteral("Quillo"));
        paperParams->writeToPermanentStorage(true);
        skeleton.reset();
        builder::shared::initializeWord(word.get());

        const QString file = dir.file(QStringLiteral("apa%1.docx").arg(paperType));
        doc->SaveAs(file);
        doc->Close(0);
        if (const QString keep = QProcessEnvironment::systemEnvironment().value(QStringLiteral("QUILLO_KEEP_PAPER"));
            !keep.isEmpty())
            QFile::copy(file, keep + QString::number(paperType) + QStringLiteral(".docx"));
        return app->Documents()->Open(file);
    }

    static QStringList fieldCodes(const word::DocumentPtr& d)
    {
        QStringList codes;
        for (int i = 1; i <= d->Fields()->Count(); ++i)
            codes << d->Fields()->Item(i)->Code()->Text().trimmed();
        return codes;
    }
    // The paragraph whose text is `text`, apart from the blank and the page
    // break the build may put in front of it, or nothing.
    static word::ParagraphPtr paragraph(const word::DocumentPtr& d, const QString& text)
    {
        for (int i = 1; i <= d->Paragraphs()->Count(); ++i) {
            auto p = d->Paragraphs()->Item(i);
            QString t = p->Range()->Text();
            t.remove(QLatin1Char('\f'));
            if (t.trimmed() == text)
                return p;
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(ApaBuild, EveryPaperTypeBuildsSavesAndReadsBack)
{
    for (qint16 paperType : {0, 1, 2, 3}) {
        SCOPED_TRACE(paperType);
        auto again = buildAndReopen(paperType,
                                    {{"Title", "Memory and Sleep"},
                                     {"Author", "Ann Lee"},
                                     {"College", "Hill College"},
                                     {"Affiliation", "State University"}},
                                    {13});  // and the appendix: every paper has its back matter
        EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
        const QString all = again->Content()->Text();

        // Three sections, Arabic numbers running on, one running head: its
        // label on the title page only, the first section's first page.
        ASSERT_EQ(again->Sections()->Count(), 3) << shown(all).toStdString();
        auto header = [&](int s) { return again->Sections()->Item(s)->Headers()->Item(1); };
        EXPECT_TRUE(header(1)->Range()->Text().startsWith(QStringLiteral("MEMORY AND SLEEP\t")))
            << shown(header(1)->Range()->Text()).toStdString();
        EXPECT_EQ(header(1)->Range()->Fields()->Count(), 1);
        EXPECT_EQ(header(1)->Range()->ParagraphFormat()->TabStops()->Count(), 1);
        auto first = again->Sections()->Item(1)->Headers()->Item(2);
        EXPECT_EQ(again->Sections()->Item(1)->PageSetup()->DifferentFirstPageHeaderFooter(), -1);
        EXPECT_EQ(again->Sections()->Item(2)->PageSetup()->DifferentFirstPageHeaderFooter(), 0);
        EXPECT_TRUE(first->Range()->Text().startsWith(QStringLiteral("Running head: MEMORY AND SLEEP\t")))
            << shown(first->Range()->Text()).toStdString();
        EXPECT_EQ(first->Range()->Fields()->Count(), 1);
        ASSERT_EQ(first->Range()->ParagraphFormat()->TabStops()->Count(), 1);
        EXPECT_EQ(first->Range()->ParagraphFormat()->TabStops()->Item(1)->Position(),
                  header(1)->Range()->ParagraphFormat()->TabStops()->Item(1)->Position());
        EXPECT_EQ(first->Range()->ParagraphFormat()->TabStops()->Item(1)->Alignment(), 2);
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(header(s)->PageNumbers()->NumberStyle(), 0) << s;
            EXPECT_FALSE(header(s)->PageNumbers()->RestartNumberingAtSection()) << s;
        }
        EXPECT_TRUE(header(2)->LinkToPrevious());
        EXPECT_TRUE(header(3)->LinkToPrevious());

        // The title page in "Front Matter"; the college or the author note.
        auto title = paragraph(again, QStringLiteral("Memory and Sleep"));
        ASSERT_TRUE(title) << shown(all).toStdString();
        EXPECT_EQ(title->Style()->NameLocal(), QStringLiteral("Front Matter"));
        EXPECT_TRUE(all.contains(QStringLiteral("It is currently 30 characters.")));
        // The two one-click prompts of the hint read as one sentence.
        EXPECT_TRUE(all.contains(QStringLiteral("counting letters, punctuation"))) << shown(all).toStdString();
        EXPECT_EQ(all.contains(QStringLiteral("Hill College\r")), paperType != 3);
        EXPECT_EQ(all.contains(QStringLiteral("Author Note")), paperType == 3);
        if (paperType == 3) {
            EXPECT_TRUE(all.contains(QStringLiteral("Ann Lee, State University.\r"))) << shown(all).toStdString();
        }

        // Contents and both lists in a thesis or dissertation, with the
        // sample captions at the end of the introduction listed in them.
        const bool postGrad = paperType == 1 || paperType == 2;
        const QStringList codes = fieldCodes(again);
        EXPECT_EQ(again->TablesOfContents()->Count(), postGrad ? 1 : 0) << codes.join(u'|').toStdString();
        EXPECT_EQ(again->TablesOfFigures()->Count(), postGrad ? 2 : 0);
        if (postGrad) {
            for (int i = 1; i <= again->TablesOfFigures()->Count(); ++i)
                again->TablesOfFigures()->Item(i)->Update();
            EXPECT_TRUE(
                again->TablesOfFigures()->Item(1)->Range()->Text().contains(QStringLiteral("Sample table caption")))
                << shown(again->TablesOfFigures()->Item(1)->Range()->Text()).toStdString();
            EXPECT_TRUE(
                again->TablesOfFigures()->Item(2)->Range()->Text().contains(QStringLiteral("Sample figure caption")));
        }
        EXPECT_EQ(codes.filter(QStringLiteral("SEQ Figure")).size(), postGrad ? 1 : 0);
        EXPECT_EQ(codes.filter(QStringLiteral("SEQ Table")).size(), postGrad ? 1 : 0);

        // Method runs on in a term paper or article, starts a new page in a
        // thesis; the references between their bookmarks in Heading 1.
        auto method = paragraph(again, QStringLiteral("Method"));
        ASSERT_TRUE(method) << shown(all).toStdString();
        EXPECT_EQ(method->Style()->NameLocal(), QStringLiteral("Heading 1"));
        // The break ends the paragraph before the heading, which stands in a
        // paragraph of its own.
        const int methodStart = method->Range()->Start();
        EXPECT_EQ(again->Range(methodStart - 2, methodStart)->Text() == QStringLiteral("\f\r"), postGrad)
            << shown(again->Range(methodStart - 4, methodStart + 6)->Text()).toStdString();
        EXPECT_FALSE(method->Range()->Text().contains(QLatin1Char('\f')));
        auto references = paragraph(again, QStringLiteral("References"));
        ASSERT_TRUE(references);
        EXPECT_EQ(references->Style()->NameLocal(), QStringLiteral("Heading 1"));
        ASSERT_TRUE(again->Bookmarks()->Exists(QStringLiteral("References")));
        ASSERT_TRUE(again->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")));
        const int word = references->Range()->Start() + int(references->Range()->Text().indexOf("References"));
        EXPECT_EQ(again->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start(), word);
        EXPECT_GT(again->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->Start(),
                  references->Range()->Start());

        // The hint of the abstract.
        EXPECT_TRUE(all.contains(QStringLiteral("Write the abstract last."))) << shown(all).toStdString();
        again->Close(0);
        doc = app->Documents()->Add();
    }
}

TEST_F(ApaBuild, WithoutATitleTheRunningHeadIsAPlaceholder)
{
    auto again = buildAndReopen(0, {{"Author", "Ann Lee"}});
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
    // The title page's header with the label before the prompt, the other
    // pages' with the prompt alone.
    for (const int kind : {2, 1}) {
        SCOPED_TRACE(kind);
        const auto head = again->Sections()->Item(1)->Headers()->Item(kind)->Range();
        EXPECT_EQ(head->Text().startsWith(QStringLiteral("Running head: ")), kind == 2)
            << shown(head->Text()).toStdString();
        QStringList codes;
        for (int i = 1; i <= head->Fields()->Count(); ++i)
            codes << head->Fields()->Item(i)->Code()->Text().trimmed();
        EXPECT_TRUE(codes.filter(QStringLiteral("MACROBUTTON")).size() == 1) << codes.join(u'|').toStdString();
        EXPECT_TRUE(codes.filter(QStringLiteral("DOUBLE CLICK AND SELECT ME TO ENTER AN ABBREVIATED TITLE")).size() ==
                    1)
            << codes.join(u'|').toStdString();
        EXPECT_EQ(codes.filter(QRegularExpression(QStringLiteral("^PAGE\\b"))).size(), 1)
            << codes.join(u'|').toStdString();
    }
    EXPECT_TRUE(again->Content()->Text().contains(QStringLiteral("It is currently 70 characters.")));
}
