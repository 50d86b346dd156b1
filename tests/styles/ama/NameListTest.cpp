// AMA's lists of names turned into the record's author list and its editor
// field's order, and what is no such list left as it is.
#include "styles/ama/NameList.h"

#include <gtest/gtest.h>

using namespace quillo;

TEST(AmaNameList, AmaNamesBecomeTheRecordsLists)
{
    const struct {
        const char* names;
        const char* list;
    } lists[] = {
        {"Lee JS", "Lee, JS"},
        {"Lee JS, Park D", "Lee, JS, and Park, D"},
        {"Lee JS, Park D, Kim J, Cho KH", "Lee, JS, Park, D, Kim, J, and Cho, KH"},
        {"Geim AK, Novoselov KS, Morozov SV, et al.", "Geim, AK, Novoselov, KS, Morozov, SV, et al."},
        {"Geim AK, Novoselov KS, Morozov SV, et al", "Geim, AK, Novoselov, KS, Morozov, SV, et al."},
        {"Herbst-Damm KL, van der Berg A", "Herbst-Damm, KL, and van der Berg, A"},
        // Names parted with ";", as a student may list them.
        {"DeVita VT; Hellman S; Rosenberg SA", "DeVita, VT, Hellman, S, and Rosenberg, SA"},
        {"Roediger HL 3rd; Karpicke JD", "Roediger, HL, 3rd, and Karpicke, JD"},
        // No AMA list: as it is.
        {"World Health Organization", "World Health Organization"},
        {"Lee, JS", "Lee, JS"},
        {"Jane Doe, Bob Roe", "Jane Doe, Bob Roe"},
        {"", ""},
    };
    for (const auto& c : lists)
        EXPECT_EQ(ama::amaNamesAsList(QString::fromUtf8(c.names)).toStdString(), c.list) << c.names;

    EXPECT_EQ(ama::amaNamesSurnameFirst(QStringLiteral("K Jones, M Lee")), QStringLiteral("Jones K, Lee M"));
    EXPECT_EQ(ama::amaNamesSurnameFirst(QStringLiteral("Jones K, Lee M")), QStringLiteral("Jones K, Lee M"));
    EXPECT_EQ(ama::amaNamesSurnameFirst(QStringLiteral("Dan Longo")), QStringLiteral("Dan Longo"));
    EXPECT_EQ(ama::amaNamesSurnameFirst(QStringLiteral("VT DeVita; S Hellman")),
              QStringLiteral("DeVita VT, Hellman S"));

    // The authors at an entry's head, the rest kept.
    EXPECT_EQ(ama::withAmaAuthorList(QStringLiteral("Lee JS, Park D. Title. J. 2012;1:2.")),
              QStringLiteral("Lee, JS, and Park, D. Title. J. 2012;1:2."));
    EXPECT_EQ(ama::withAmaAuthorList(QStringLiteral("Geim AK, et al. Title.")),
              QStringLiteral("Geim, AK, et al. Title."));
    EXPECT_EQ(ama::withAmaAuthorList(QStringLiteral("Lee JS; Park D. Title. J. 2012;1:2.")),
              QStringLiteral("Lee, JS, and Park, D. Title. J. 2012;1:2."));
    QString entry = QStringLiteral("Lee J. How sleep shapes memory. May 2, 2019.");
    EXPECT_EQ(ama::takeAmaAuthorList(entry), QStringLiteral("Lee, J"));
    EXPECT_EQ(entry, QStringLiteral("How sleep shapes memory. May 2, 2019."));
    QString organisation = QStringLiteral("World Health Organization. Report. 2020.");
    EXPECT_EQ(ama::takeAmaAuthorList(organisation), QString());
    EXPECT_EQ(organisation, QStringLiteral("World Health Organization. Report. 2020."));
}
