#include "styles/interface/Encodings.h"
#include "styles/interface/HeadingCodec.h"

#include "helpers/word/CommonConstants.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::styles;

namespace {
const QChar BS(0x0008);
}

TEST(StyleEncodings, InstructionsCarryTheirCodeAndCaptionReadsBack)
{
    struct Case {
        QString caption;
        qint16 code;
        QString expected;
    } cases[] = {
        {QStringLiteral("Abstract"), 0, QStringLiteral("0Abstract")},
        {QStringLiteral("Generate © notice"), 1, QStringLiteral("1Generate © notice")},
        {QString(), 3, QStringLiteral("3")},
    };
    for (const auto& c : cases) {
        const QString s = c.code == 0 ? buildInstruction(c.caption) : buildInstruction(c.caption, c.code);
        EXPECT_EQ(s, c.expected);
        EXPECT_EQ(buildPageHeader(c.caption, c.code), c.expected);
        const SectionInstruction back = parseInstruction(s);
        EXPECT_EQ(back.kind, c.code);
        EXPECT_EQ(back.caption, c.caption);
    }
    EXPECT_THROW(parseInstruction(QStringLiteral("Abstract")), Error);
}

TEST(StyleEncodings, KindTwoCaptionShowsTheAlternativeOfTheCitationOption)
{
    const SectionInstruction s = parseInstruction(buildInstruction(
        QStringLiteral("References") + BS + QStringLiteral("Bibliography") + BS + QStringLiteral("Notes"), 2));
    EXPECT_EQ(s.captionFor(0), QStringLiteral("References"));
    EXPECT_EQ(s.captionFor(2), QStringLiteral("Notes"));
    const SectionInstruction plain = parseInstruction(QStringLiteral("0Abstract"));
    EXPECT_EQ(plain.captionFor(2), QStringLiteral("Abstract"));
}

TEST(StyleEncodings, StyleFlagStringsHoldSevenFlagsInOrder)
{
    const QString def = buildStyle();
    EXPECT_EQ(def, QStringList({"True", "False", "False", "False", "False", "True", "False"}).join(BS));
    HeadingFlags none{false, false, false, false, false, false, false};
    EXPECT_EQ(buildStyle(none), QStringList(7, QStringLiteral("False")).join(BS));
    HeadingFlags bi{false, false, true, true, false, false, true};
    EXPECT_EQ(buildStyle(bi), QStringList({"False", "False", "True", "True", "False", "False", "True"}).join(BS));

    // The paper parameters read the same string back.
    HeadingFlags read;
    decodeHeading(buildStyle(bi), read);
    EXPECT_EQ(read, (HeadingFlags{false, false, true, true, false, false, true}));
}

TEST(StyleEncodings, DefaultMetadataKeepsTextAndIntegerKeysApart)
{
    Dictionary d;
    setDefaultMetadataSettings(d);
    EXPECT_EQ(d.Count(), 15);
    for (const char* k :
         {"MarginTopStart", "MarginTop", "MarginBottom", "MarginLeft", "MarginLeftPostgrad", "MarginRight"})
        EXPECT_EQ(d.Item(Variant(k)).toString(), QStringLiteral("72")) << k;
    const VariantArray keys = d.Keys();
    QList<qint32> intKeys;
    for (const Variant& k : keys)
        if (!k.isString())
            intKeys << convertTo<qint32>(k);
    EXPECT_EQ(intKeys, (QList<qint32>{1, 11, 12, 2, 3, 8, 9, 10, 0}));
    EXPECT_TRUE(metadataFlag(d, Variant(qint32(1))));
    EXPECT_FALSE(d.Exists(Variant(QStringLiteral("1"))));
    EXPECT_FALSE(metadataFlag(d, Variant(QStringLiteral("1"))));
    EXPECT_FALSE(metadataFlag(d, Variant(qint32(4))));  // absent: neither True nor False

    // A second run on the same collection fails at its first key.
    EXPECT_THROW(setDefaultMetadataSettings(d), Error);

    setMetadata(d, Variant(QStringLiteral("1")), Variant(QStringLiteral("False")));
    EXPECT_EQ(d.Count(), 16);
    EXPECT_EQ(d.Item(Variant(qint32(1))).toString(), QStringLiteral("True"));
    setMetadata(d, Variant(QStringLiteral("MarginTop")), Variant(QStringLiteral("90")));
    EXPECT_EQ(d.Count(), 16);
    EXPECT_EQ(d.Keys()(1).toString(), QStringLiteral("MarginTop"));  // kept its place
    EXPECT_EQ(d.Item(Variant(QStringLiteral("MarginTop"))).toString(), QStringLiteral("90"));
}

TEST(QuoteConstants, CurlyMarksAndTheirJoins)
{
    using namespace CommonConstants;
    EXPECT_EQ(leftQuote(), QString(QChar(0x201C)));
    EXPECT_EQ(rightQuote(), QString(QChar(0x201D)));
    EXPECT_NE(leftQuote(), QStringLiteral("\""));
    struct Case {
        QString value;
        QList<ushort> codes;
    } cases[] = {
        {CO_LQ(), {0x2C, 0x20, 0x201C}}, {CO_RQ(), {0x2C, 0x201D, 0x20}}, {PE_RQ(), {0x2E, 0x201D, 0x20}},
        {PE_LQ(), {0x2E, 0x20, 0x201C}}, {R_END(), {0x2E, 0x201D}},
    };
    for (const auto& c : cases) {
        QList<ushort> got;
        for (QChar ch : c.value)
            got << ch.unicode();
        EXPECT_EQ(got, c.codes) << c.value.toStdString();
    }
}
