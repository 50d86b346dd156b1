// The MLA style's metadata, its start-up answers and a new chapter, through
// the real entry class.
#include "MlaFixture.h"

#include "styles/interface/Encodings.h"
#include "styles/mla/Book.h"
#include "styles/mla/Email.h"
#include "styles/mla/Metadata.h"
#include "styles/mla/Periodical.h"
#include "styles/mla/ReferenceWork.h"
#include "styles/mla/WebReference.h"

using namespace quillo;
using namespace quillo::test;

namespace {

QString headingFlags(std::initializer_list<bool> f)
{
    QStringList out;
    for (bool b : f)
        out << (b ? QStringLiteral("True") : QStringLiteral("False"));
    return out.join(QChar(0x0008));
}

QList<QString> itemsOf(const StringArray& a)
{
    QList<QString> out;
    if (a.hasStorage())
        for (qint32 i = a.lBound(); i <= a.uBound(); ++i)
            out << a(i);
    return out;
}

QList<qint16> itemsOf(const Array<qint16>& a)
{
    QList<qint16> out;
    if (a.hasStorage())
        for (qint32 i = a.lBound(); i <= a.uBound(); ++i)
            out << a(i);
    return out;
}

}  // namespace

using MlaMetadata = MlaFixture;

TEST_F(MlaMetadata, TheWholeTableAfterTheDefaultsWithEveryDefaultReplacedInPlace)
{
    // Chapter and heading 1 centred and plain, as "Works Cited" stands.
    const QString chapter = headingFlags({true, false, false, false, false, true, false});
    const QMap<QString, QString> expected = {
        {"\"MarginTopStart\"", "72"},
        {"\"MarginTop\"", "72"},
        {"\"MarginBottom\"", "72"},
        {"\"MarginLeft\"", "72"},
        {"\"MarginLeftPostgrad\"", "108"},
        {"\"MarginRight\"", "72"},
        {"\"defaultOutputType\"", "citation"},
        {"\"outputTypes\"", "[citation]"},
        {"\"headings\"",
         "[" +
             QStringList{chapter, chapter, headingFlags({false, false, true, false, false, true, false}),
                         headingFlags({false, true, true, false, false, true, false}),
                         headingFlags({false, false, true, false, false, true, false})}
                 .join('|') +
             "]"},
        {"\"ShortFigureCaptions\"", "True"},
        {"#0", "False"},
        {"#1", "False"},
        {"#2", "True"},
        {"#3", "True"},
        {"#4", "False"},
        {"#5", "True"},
        {"#6", "True"},
        {"#8", "False"},  // no extra space between entries
        {"#9", "False"},
        {"#10", "False"},
        {"#11", "False"},
        {"#12", "False"},
        {"#14", "True"},
        {"#15", "True"},
        {"#16", "True"},
    };
    auto m = std::make_shared<Dictionary>();
    EXPECT_EQ(style->getMetaData(m), QStringLiteral("MLA"));
    EXPECT_EQ(entriesOf(*m), expected);
    EXPECT_EQ(m->Count(), expected.size());  // nothing twice: keys 7 and 13 absent, "1" is no key
    EXPECT_FALSE(m->Exists(Variant(QStringLiteral("1"))));
    // A replaced default keeps its place: the margins stay first, then the flags.
    EXPECT_EQ(m->Keys()(4).toString(), QStringLiteral("MarginLeftPostgrad"));

    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();

    // Every call on a new dictionary gives the same; a second call on the
    // same dictionary changes nothing (the entry class's defaults refuse a
    // key that is already there, 457, before the style adds anything).
    auto again = std::make_shared<Dictionary>();
    EXPECT_EQ(style->getMetaData(again), QStringLiteral("MLA"));
    EXPECT_EQ(entriesOf(*again), expected);
    style->getMetaData(m);
    EXPECT_EQ(entriesOf(*m), expected);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 457);
}

TEST_F(MlaMetadata, EighteenSectionsWithWorksCitedCaptionedByCitationOption)
{
    Array<qint16> postGrad, pro = Array<qint16>::fromList({9}), alwaysOn, postgradDefaults, proDefaults;
    qint16 paperType = 2;
    StringArray sections;
    styles::StartupFormLists lists{postGrad, pro, alwaysOn, postgradDefaults, proDefaults, paperType};
    mla::MlaModules modules;
    modules.initializeSectionInstructions(*style, sections);
    modules.getStartupFormSettings(*style, lists);

    const QList<QString> all = itemsOf(sections);
    ASSERT_EQ(all.size(), 18);
    const QStringList captions = {"Title Page",
                                  "Approval",
                                  "Abstract",
                                  "Biography",
                                  "Generate \u00A9 notice",
                                  "Dedication",
                                  "Epigraph",
                                  "Table of Contents",
                                  "List of Figures",
                                  "List of Tables",
                                  "Preface",
                                  "Acknowledgements",
                                  "Introduction",
                                  "Appendix",
                                  "Glossary",
                                  "Contributors",
                                  "",
                                  "Endnotes"};
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        if (i == 16)
            continue;
        EXPECT_EQ(all[i], QStringLiteral("0") + captions[i]);
    }
    EXPECT_EQ(all[4].at(all[4].size() - 8), QChar(0x00A9));
    EXPECT_EQ(all[16], QStringLiteral("2Works Cited\u0008Bibliography\u0008Bibliography"));
    EXPECT_EQ(all[16].count(QChar(0x0008)), 2);
    const styles::SectionInstruction cited = styles::parseInstruction(all[16]);
    EXPECT_EQ(cited.kind, 2);
    EXPECT_EQ(cited.captionFor(0), QStringLiteral("Works Cited"));
    EXPECT_EQ(cited.captionFor(1), QStringLiteral("Bibliography"));
    EXPECT_EQ(cited.captionFor(2), QStringLiteral("Bibliography"));

    EXPECT_EQ(itemsOf(postGrad), (QList<qint16>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 17, 14, 15}));
    EXPECT_EQ(itemsOf(alwaysOn), (QList<qint16>{12, 16}));
    EXPECT_EQ(itemsOf(postgradDefaults), (QList<qint16>{0, 1, 2, 7}));
    // The professional lists and the paper type stay as they came.
    EXPECT_EQ(itemsOf(pro), QList<qint16>{9});
    EXPECT_FALSE(proDefaults.hasStorage());
    EXPECT_EQ(paperType, 2);
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(MlaMetadata, TitleFieldsByPaperTypeAndEntriesPassUnchanged)
{
    const QList<QString> thesis = {"Title", "Author", "College", "Faculty", "Degree", "Advisor", "Committee members"};
    const struct {
        qint16 paperType;
        QList<QString> fields;
    } cases[] = {
        {0, {"Title", "Author", "Course Code", "Instructor"}},
        {1, thesis},
        {2, thesis},
        {3,
         {"Title", "Research Institution", "Department", "City, State", "Email address", "Phone Number", "Fax Number"}},
        {7, thesis},
        {-1, thesis},
    };
    mla::MlaModules modules;
    for (const auto& c : cases) {
        StringArray fields = StringArray::fromList({QStringLiteral("left over")});
        modules.initTitleInstructions(c.paperType, fields);
        EXPECT_EQ(itemsOf(fields), c.fields) << c.paperType;
        EXPECT_LE(c.fields.size(), 7);
    }
    const QString longTitle(10000, QLatin1Char('x'));
    EXPECT_EQ(style->titlePageEntryPostProcessing(QStringLiteral("Title"), longTitle), longTitle);
    EXPECT_EQ(style->titlePageEntryPostProcessing(QStringLiteral("Instructor"), QStringLiteral(" Dr.  Lee ")),
              QStringLiteral(" Dr.  Lee "));
    EXPECT_FALSE(style->UpdateFrontMatter());
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(MlaMetadata, ANewChapterIsEightInstructionsInOrder)
{
    auto page = std::make_shared<builder::KwPPage>();
    style->Execute(QStringLiteral("StartNewChapter"), Variant(ObjectPtr(page)));
    EXPECT_EQ(recorded(*page), (QStringList{instr(2, "-2"), instr(0, "CHAPTER "), instr(12, "chapter"), instr(0, " "),
                                            instr(1, "Click here in main text and type your chapter title"),
                                            instr(0, QStringLiteral("\r")), instr(2, "Paragraph"),
                                            instr(1, "Click here and type your chapter")}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(MlaMetadata, TheFiveKindsAreMadeAndNoOther)
{
    mla::MlaModules modules;
    EXPECT_TRUE(std::dynamic_pointer_cast<mla::Book>(modules.createReferenceKind(0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<mla::Periodical>(modules.createReferenceKind(1)));
    EXPECT_TRUE(std::dynamic_pointer_cast<mla::Reference>(modules.createReferenceKind(2)));
    EXPECT_TRUE(std::dynamic_pointer_cast<mla::WebReference>(modules.createReferenceKind(3)));
    EXPECT_TRUE(std::dynamic_pointer_cast<mla::Email>(modules.createReferenceKind(4)));
    for (qint16 kind : {5, -1, 100})
        EXPECT_FALSE(modules.createReferenceKind(kind)) << kind;
    for (qint16 k = -1; k <= 5; ++k)
        EXPECT_EQ(style->buildsReferenceKind(k), k >= 0 && k <= 4) << k;
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}
