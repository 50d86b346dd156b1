// The APA style's metadata, its start-up answers, the running-head check of
// a typed title and a new chapter, through the real entry class.
#include "ApaFixture.h"

#include "platform/automation/ObjectFactory.h"
#include "styles/apa/Email.h"
#include "styles/apa/Library.h"
#include "styles/apa/Metadata.h"
#include "styles/apa/References.h"
#include "styles/apa/WebReference.h"
#include "styles/interface/Encodings.h"
#include "styles/interface/HeadingCodec.h"

using namespace quillo;
using namespace quillo::test;

namespace {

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

const QString kTitleHelp = QStringLiteral("The recommended length for a title is no more than words. (APA 2.01)");
const QString kAuthorHelp = QStringLiteral(
    "The preferred form of an author's name is first name, middle initial(s), and last name... Omit all titles "
    "(e.g., Dr, Professor) and degrees (e.g. PhD, PsyD, EdD). (APA 2.02)");
const QString kAffiliationHelp = QStringLiteral(
    "Identifies the location where the author or authors were when the research was conducted. When an author has "
    "no institutional affiliation, list the city and state of residence. (APA 2.02)");

}  // namespace

using ApaMetadata = ApaFixture;

TEST_F(ApaMetadata, TheWholeTableOverTheDefaultsWithSharedKeysReplacedInPlace)
{
    enum Origin { Default, Apa };
    const struct {
        Variant key;
        QString value;
        Origin origin;
    } table[] = {
        {Variant(QStringLiteral("MarginTop")), "72", Default},
        {Variant(QStringLiteral("MarginTopStart")), "72", Default},
        {Variant(QStringLiteral("MarginBottom")), "72", Default},
        {Variant(QStringLiteral("MarginLeft")), "72", Default},
        {Variant(QStringLiteral("MarginLeftPostgrad")), "72", Default},
        {Variant(QStringLiteral("MarginRight")), "72", Default},
        {Variant(QStringLiteral("defaultOutputType")), "citation", Apa},
        {Variant(QStringLiteral("outputTypes")), "[citation]", Apa},
        {Variant(qint32(0)), "True", Default},
        {Variant(qint32(1)), "False", Apa},
        {Variant(qint32(2)), "True", Apa},
        {Variant(qint32(3)), "True", Apa},
        {Variant(qint32(4)), "False", Apa},
        {Variant(qint32(5)), "False", Apa},
        {Variant(qint32(6)), "True", Apa},
        {Variant(qint32(8)), "False", Apa},
        {Variant(qint32(9)), "False", Apa},
        {Variant(qint32(10)), "False", Default},
        {Variant(qint32(11)), "False", Default},
        {Variant(qint32(12)), "False", Default},
        {Variant(qint32(14)), "True", Apa},
        {Variant(qint32(15)), "True", Apa},
        {Variant(qint32(16)), "True", Apa},
    };
    Dictionary defaults;
    styles::setDefaultMetadataSettings(defaults);
    const VariantArray defaultKeys = defaults.Keys();

    auto m = std::make_shared<Dictionary>();
    EXPECT_EQ(style->getMetaData(m), QStringLiteral("APA"));
    const QMap<QString, QString> entries = entriesOf(*m);
    const VariantArray keys = m->Keys();
    for (const auto& row : table) {
        SCOPED_TRACE(row.key.toString().toStdString());
        ASSERT_TRUE(m->Exists(row.key));
        const QString name = row.key.isString() ? '"' + row.key.toString() + '"' : '#' + row.key.toString();
        EXPECT_EQ(entries.value(name), row.value);
        if (row.origin == Default) {
            ASSERT_TRUE(defaults.Exists(row.key));
            EXPECT_EQ(defaults.Item(row.key).toString(), row.value);
        }
        // A key the defaults hold keeps the place it had there.
        for (qint32 i = 0; i < qint32(defaultKeys.size()); ++i)
            if (defaultKeys(i) == row.key) {
                EXPECT_EQ(keys(i), row.key) << i;
            }
    }
    // Text keys are text, integer keys 32-bit integers.
    for (qint32 i = 0; i < qint32(keys.size()); ++i)
        EXPECT_TRUE(keys(i).isString() || keys(i).type() == VariantType::Long) << i;
    // Nothing else: no keys 7 and 13 (page number at the top), and the text
    // "1" is no key.
    EXPECT_EQ(m->Count(), qint32(std::size(table)) + 1);  // and "headings"
    for (const Variant& absent : {Variant(qint32(7)), Variant(qint32(13)), Variant(QStringLiteral("1"))})
        EXPECT_FALSE(m->Exists(absent)) << absent.toString().toStdString();

    // The headings, decoded as the paper parameters read them.
    const auto* headings = m->Item(QStringLiteral("headings")).arrayOf<QString>();
    ASSERT_TRUE(headings);
    ASSERT_EQ(headings->size(), 5);
    const styles::HeadingFlags expected[] = {
        {.center = true, .bold = true, .doubleSpace = true},
        {.center = true, .bold = true, .doubleSpace = true},
        {.bold = true, .doubleSpace = true},
        {.indented = true, .bold = true, .doubleSpace = true},
        {.indented = true, .bold = true, .italic = true, .doubleSpace = true},
    };
    for (int i = 0; i < 5; ++i) {
        styles::HeadingFlags flags{.underline = true, .extraLineBefore = true};
        styles::decodeHeading((*headings)(headings->lBound() + i), flags);
        EXPECT_EQ(flags, expected[i]) << i;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();

    // Each call on a fresh dictionary gives the same.
    auto again = std::make_shared<Dictionary>();
    EXPECT_EQ(style->getMetaData(again), QStringLiteral("APA"));
    EXPECT_EQ(entriesOf(*again), entries);
    EXPECT_EQ(again->Keys(), keys);
}

TEST_F(ApaMetadata, FourteenSectionsFourOfThemHiddenAndTheDefaultTicks)
{
    Array<qint16> postGrad = Array<qint16>::fromList({7}), pro = Array<qint16>::fromList({8}), alwaysOn,
                  postgradDefaults, proDefaults;
    qint16 paperType = 2;
    StringArray sections, fields;
    style->getStartupFormSettings(sections, fields, postGrad, pro, alwaysOn, postgradDefaults, proDefaults, paperType);

    const QStringList captions = {"Title Page", "Table of Contents", "List of Tables", "List of Figures",
                                  "Abstract",   "Body of the paper", "Introduction",   "Method",
                                  "Results",    "Discussion",        "References",     "Tables",
                                  "Figures",    "Appendix"};
    ASSERT_EQ(sections.lBound(), 0);
    const QList<QString> all = itemsOf(sections);
    ASSERT_EQ(all.size(), 14);
    EXPECT_EQ(all[6], QStringLiteral("3Introduction"));
    EXPECT_EQ(all[13], QStringLiteral("0Appendix"));
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        const styles::SectionInstruction s = styles::parseInstruction(all[i]);
        EXPECT_EQ(s.kind, i >= 6 && i <= 9 ? 3 : 0);
        EXPECT_EQ(s.caption, captions[i]);
        EXPECT_FALSE(all[i].contains(styles::kFlagSeparator));
    }

    EXPECT_EQ(itemsOf(alwaysOn), (QList<qint16>{0, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(itemsOf(postgradDefaults), (QList<qint16>{1, 2, 3}));
    EXPECT_EQ(itemsOf(proDefaults), (QList<qint16>{11, 12}));
    EXPECT_EQ(alwaysOn.lBound(), 0);
    EXPECT_EQ(proDefaults.lBound(), 0);
    // The section lists and the paper type stay as they came.
    EXPECT_EQ(itemsOf(postGrad), QList<qint16>{7});
    EXPECT_EQ(itemsOf(pro), QList<qint16>{8});
    EXPECT_EQ(paperType, 2);

    // The dialog's table of title fields: paper type by field, 4 by 7.
    ASSERT_EQ(fields.dimensions(), 2);
    const QStringList shortForm = {"Title^^^" + kTitleHelp, "Author^^^" + kAuthorHelp, "College"};
    const QStringList article = {"Title^^^" + kTitleHelp, "Author^^^" + kAuthorHelp,
                                 "Affiliation^^^" + kAffiliationHelp, "2nd Author^^^" + kAuthorHelp,
                                 "2nd Author's Affil.^^^" + kAffiliationHelp};
    for (qint32 type = 0; type <= 3; ++type) {
        const QStringList& expected = type == 3 ? article : shortForm;
        for (qint32 field = 0; field <= 6; ++field)
            EXPECT_EQ(fields(type, field), field < expected.size() ? expected[field] : QString())
                << type << " " << field;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaMetadata, TitleFieldsOfAnUnknownPaperTypeLeaveTheArrayAlone)
{
    apa::ApaModules modules;
    for (qint16 type : {qint16(4), qint16(-1)}) {
        StringArray fields = StringArray::fromList({QStringLiteral("left over")}, 1);
        modules.initTitleInstructions(type, fields);
        EXPECT_EQ(fields.lBound(), 1) << type;
        EXPECT_EQ(itemsOf(fields), QList<QString>{QStringLiteral("left over")}) << type;
    }
    StringArray thesis = StringArray::fromList({QStringLiteral("left over")}, 1);
    modules.initTitleInstructions(1, thesis);
    EXPECT_EQ(thesis.lBound(), 0);
    EXPECT_EQ(itemsOf(thesis).size(), 3);
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaMetadata, ATitleTooLongForTheRunningHeadGetsTheWarning)
{
    auto warned = [](const QString& title, int length) {
        return title + QStringLiteral("\r\n") +
               QStringLiteral("Warning: Do not exceed 50 characters, including punctuation and spaces. (APA 5.15) "
                              "Your running head is ") +
               QString::number(length) +
               QStringLiteral(" characters long; you need to provide a shortened form of your title for the "
                              "running head.");
    };
    const QString fifty(50, QLatin1Char('t'));
    const QString fiftyOne = fifty + QLatin1Char('.');
    const QString blanks = QString(48, QLatin1Char('t')) + QStringLiteral("   ");
    const QString accented = QString(50, QChar(0x00E9)) + QChar(0x00E8);
    const struct {
        QString key, value, expected;
    } cases[] = {
        {"Title", fifty, fifty},
        {"Title", fiftyOne, warned(fiftyOne, 51)},
        {"Title", blanks, warned(blanks, 51)},  // blanks count, nothing trimmed
        {"Title", accented, warned(accented, 51)},
        {"Title", QString(), QString()},
        {"title", fiftyOne, fiftyOne},  // the key matches exactly
        {"Title ", fiftyOne, fiftyOne},
        {"Author", QString(200, QLatin1Char('a')), QString(200, QLatin1Char('a'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.key + "/" + QString::number(c.value.size())).toStdString());
        EXPECT_EQ(style->titlePageEntryPostProcessing(c.key, c.value), c.expected);
    }
    EXPECT_FALSE(style->UpdateFrontMatter());
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaMetadata, ANewChapterIsEightInstructionsInOrder)
{
    EXPECT_FALSE(style->subTitleImpliesBookType());
    auto page = std::make_shared<builder::KwPPage>();
    style->Execute(QStringLiteral("StartNewChapter"), Variant(ObjectPtr(page)));
    EXPECT_EQ(recorded(*page), (QStringList{instr(2, "-2"), instr(0, "CHAPTER "), instr(12, "chapter"), instr(0, " "),
                                            instr(1, "Click here in main text and type your chapter title"),
                                            instr(0, QStringLiteral("\r")), instr(2, "Paragraph"),
                                            instr(1, "Click here and type your chapter")}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join('\n').toStdString();
}

TEST_F(ApaMetadata, EveryReferenceKindIsBuiltAndNoOtherNumber)
{
    EXPECT_TRUE(std::dynamic_pointer_cast<apa::WebReference>(apa::createReferenceKind(3)));
    EXPECT_TRUE(std::dynamic_pointer_cast<apa::Email>(apa::createReferenceKind(4)));
    for (qint16 kind : {-1, 5, 9})
        EXPECT_FALSE(apa::createReferenceKind(kind)) << kind;
    for (qint16 kind = -1; kind <= 5; ++kind)
        EXPECT_EQ(style->buildsReferenceKind(kind), kind >= 0 && kind <= 4) << kind;
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ApaMetadata, TheFactoryMakesTheEntryObjectByNameAndByClass)
{
    registerQuilloFormatAPA(ObjectFactory::instance());
    const auto byName = ObjectFactory::instance().create(QStringLiteral("QuilloFormatAPA.Main2"));
    const auto byClass = ObjectFactory::instance().create(QStringLiteral("{166B9A68-D566-429B-83A9-7981FEE10E16}"));
    ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatAPA.Main2"));
    ASSERT_TRUE(std::dynamic_pointer_cast<apa::Main2>(byName));
    ASSERT_TRUE(std::dynamic_pointer_cast<apa::Main2>(byClass));
    EXPECT_NE(byName, byClass);
    EXPECT_EQ(std::dynamic_pointer_cast<styles::Main2>(byName)->getMetaData(std::make_shared<Dictionary>()),
              QStringLiteral("APA"));
}
