// Recognition of a Turabian entry's kind from its text: the marker groups in
// their order, the quotation-mark step, the final page or year, the
// publisher part and the weak clues, against the controller's own page and
// year templates.
#include "styles/turabian/Main2.h"
#include "styles/turabian/ReferenceType.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::turabian::FormatterImplementation;

namespace {

const QString kLQ = QString(QChar(0x201C));
const QString kRQ = QString(QChar(0x201D));

struct KindCase {
    QString entry;
    QString title;
    qint16 kind;  // -1: the step does not decide
};

// The controller's part templates, as it passes them to the style.
QList<ObjectPtr> controllerTemplates()
{
    static test::TestController controller(test::kBook);
    return controller.defaults;
}

}  // namespace

TEST(TurabianReferenceType, MarkerGroupsDecideInTheirOrder)
{
    const QList<KindCase> cases = {
        // Group 1 wins over the book markers of group 3.
        {QStringLiteral("Atlas of Harbors, s.v. \"Pier,\" vol. 2, n.d."), {}, 2},
        {QStringLiteral("Atlas, s.vv. \"Pier\""), {}, 2},
        {QStringLiteral("Harbor Maps, site now discontinued"), {}, 3},
        {QStringLiteral("Smith, John. ") + kLQ + QStringLiteral("Maps.") + kRQ + QStringLiteral(" In Harbors"), {}, 0},
        {QStringLiteral("Smith, John. \"Maps.\" In Harbors"), {}, 0},
        {QStringLiteral("Smith. Maps. N.p., 1999"), {}, 0},
        {QStringLiteral("Smith. Maps. Boston, n.d."), {}, 0},
        // In any case, also inside a word.
        {QStringLiteral("Atlas of Harbors, Vol. 3"), {}, 0},
        {QStringLiteral("Atlas of Harbors, 2 vols."), {}, 0},
        {QStringLiteral("Atlas, book on-line"), {}, 0},
        {QStringLiteral("Atlas. Page citations are to the reprint edition"), {}, 0},
        {QStringLiteral("Harbor Times, new ser. 3"), {}, 1},
        {QStringLiteral("The Chaser. 12"), {}, 1},
        {QStringLiteral("Harbor Times, sec. 2"), {}, 1},
        {QStringLiteral("Harbor Times, suppl. 3"), {}, 1},
        {QStringLiteral("Harbor Times, o.s. 3"), {}, 1},
        {QStringLiteral("Harbor Times, editorial"), {}, 1},
        {QStringLiteral("Harbor Times, late edition"), {}, 1},
        {QStringLiteral("Harbor Times, Obituary"), {}, 1},
        {QStringLiteral("Harbors, journal on-line"), {}, 1},
        // Written in capitals, the markers of every group are found.
        {QStringLiteral("ATLAS OF HARBORS, S.V. PIER"), {}, 2},
        {QStringLiteral("HARBORS, JOURNAL ON-LINE"), {}, 1},
        {QStringLiteral("SMITH, JOHN, E-MAIL MESSAGE TO JANE DOE"), {}, 4},
        // "sec." counts only with a space after it.
        {QStringLiteral("Harbor Times, final sec."), {}, -1},
        // The editor group comes before the e-mail group.
        {QStringLiteral("Maps. Edited by Jane Doe. e-mail to John"), {}, 0},
        {QStringLiteral("Maps, trans. Jane Doe, e-mail to John"), {}, 0},
        {QStringLiteral("Maps. Translated by Jane Doe"), {}, 0},
        {QStringLiteral("Maps. Compiled by Jane Doe"), {}, 0},
        {QStringLiteral("Maps, ed. Jane Doe"), {}, 0},
        // The piece test is exact and needs a name after "ed.".
        {QStringLiteral("Maps, ed."), {}, -1},
        {QStringLiteral("Maps, Ed. Jane Doe"), {}, -1},
        {QStringLiteral("Smith, John, e-mail to Jane Doe"), {}, 4},
        {QStringLiteral("Smith, John, e-mail message to Jane Doe"), {}, 4},
        {QStringLiteral("Harbor Maps"), {}, -1},
    };
    for (const KindCase& c : cases) {
        qint16 kind = 99;
        const bool decided = ReferenceTypeHasDistinguisingFeature(c.entry, kind);
        EXPECT_EQ(decided, c.kind >= 0) << c.entry.toStdString();
        EXPECT_EQ(kind, c.kind >= 0 ? c.kind : qint16(99)) << c.entry.toStdString();
    }
}

TEST(TurabianReferenceType, QuotationMarksAndUnderDecideByTitle)
{
    const QList<KindCase> cases = {
        {QStringLiteral("Doe, ") + kLQ + QStringLiteral("Maps,") + kRQ + QStringLiteral(" Times, under \"Pier\""),
         QStringLiteral("Times"), 1},
        {QStringLiteral("Doe, Maps, Times, under Pier"), QStringLiteral("Times"), 0},
        {QStringLiteral("Doe, \"Maps,\" in Harbors of the World (Boston: Harbor Press, 1999)"),
         QStringLiteral("Harbors of the World"), 0},
        // The part after the marker is cut at the last "http".
        {QStringLiteral("Doe, \"Maps,\" in Encyclopedia of Harbors, http://x.org/(a)"), QStringLiteral("x"), 2},
        // The marker is found in any case but cut exactly: a parenthesis
        // before it counts only when it is written differently.
        {QStringLiteral("Doe (1999), \"Maps,\" in Encyclopedia of Harbors"), {}, 2},
        {QStringLiteral("Doe (1999), \"Maps,\" In Encyclopedia of Harbors"), {}, 0},
        {QStringLiteral("Doe, ") + kLQ + QStringLiteral("Maps,") + kRQ + QStringLiteral(" Harbor Site"), {}, 3},
        {QStringLiteral("Doe, ") + kLQ + QStringLiteral("Maps,") + kRQ + QStringLiteral(" Harbor Site"),
         QStringLiteral("Harbor Site"), 1},
        {QStringLiteral("Doe, Maps, Harbor Site"), QStringLiteral("Harbor Site"), -1},
    };
    for (const KindCase& c : cases) {
        qint16 kind = 99;
        const bool decided = DistinguishedByTitle(c.entry, c.title, kind);
        EXPECT_EQ(decided, c.kind >= 0) << c.entry.toStdString();
        EXPECT_EQ(kind, c.kind >= 0 ? c.kind : qint16(99)) << c.entry.toStdString();
    }
}

TEST(TurabianReferenceType, WholeChainAnswersTheLaterSteps)
{
    const QList<KindCase> cases = {
        // The page template counts an empty text as a page.
        {QString(), {}, 1},
        {QStringLiteral("   "), {}, 1},
        {QStringLiteral("Doe, Maps of the World, Harbor Review 12: 45"), {}, 1},
        // A web address of either scheme is cut first: the year before it
        // makes a book.
        {QStringLiteral("Doe, Maps of the World, 1999, https://x.org/a"), {}, 0},
        {QStringLiteral("Doe, Maps of the World, 1999, http://x.org/a"), {}, 0},
        {QStringLiteral("Doe, Maps of the World (Boston), 45"), {}, 0},
        {QStringLiteral("Doe, Maps of the World, 1999"), {}, 0},
        {QStringLiteral("Doe, Maps of the World, 45"), {}, 2},
        {QStringLiteral("Doe. Maps of the World. Boston: Harbor Press, spring"), QStringLiteral("Maps of the World"),
         0},
        {QStringLiteral("Doe, Maps of the World (Boston: Harbor Press, spring)"), QStringLiteral("Maps of the World"),
         0},
        {QStringLiteral("Doe, Maps of the World (Spring 1999)"), QStringLiteral("Maps of the World"), 1},
        // The weak clues.
        {QStringLiteral("Maps of the World ed. Doe"), {}, 2},
        {QStringLiteral("Maps, Ed. Jane Doe"), {}, 2},
        {QStringLiteral("Maps drawn by Doe"), {}, 2},
        {QStringLiteral("Harbor Times, Doe"), {}, 1},
        {QStringLiteral("Harbor Times"), {}, -1},
    };
    const QList<ObjectPtr> templates = controllerTemplates();
    for (const KindCase& c : cases) {
        const QString entry = c.entry;
        const QString title = c.title;
        EXPECT_EQ(GetReferenceType(entry, title, templates), c.kind) << c.entry.toStdString();
        EXPECT_EQ(entry, c.entry);
    }
}

TEST(TurabianReferenceType, LastTokenTrimsTheEntryAndMakesBothTests)
{
    const QList<ObjectPtr> templates = controllerTemplates();
    QString entry = QStringLiteral("  Doe, Maps, 1999. \t");
    bool isYear = false;
    EXPECT_TRUE(LastTokenIsPageNumber(templates, entry, QStringLiteral(","), isYear));
    EXPECT_TRUE(isYear);
    EXPECT_EQ(entry, QStringLiteral("Doe, Maps, 1999."));

    entry = QStringLiteral("Doe, Maps, xiv");
    isYear = true;
    EXPECT_TRUE(LastTokenIsPageNumber(templates, entry, QStringLiteral(","), isYear));
    EXPECT_FALSE(isYear);

    entry = QStringLiteral("Doe, Maps, spring");
    EXPECT_FALSE(LastTokenIsPageNumber(templates, entry, QStringLiteral(","), isYear));
}

TEST(TurabianReferenceType, TemplatesWithoutPageAndYearAreTheCallersError)
{
    test::FakeErrorReport::Installation fake;
    const QList<ObjectPtr> tooShort = controllerTemplates().mid(0, 5);
    qint16 kind = 99;
    EXPECT_FALSE(DistinguishedByPageOrYear(tooShort, QStringLiteral("Doe, 45"), kind));
    EXPECT_EQ(kind, 99);
    ASSERT_FALSE(fake->questions.isEmpty());
    EXPECT_EQ(fake->questions[0].number, 9);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("LastTokenIsPageNumber"));
}

TEST(TurabianReferenceType, TheLastWebAddressOfEitherSchemeIsCutOff)
{
    QString text = QStringLiteral("Doe, 45, http://a.org, 12 HTTPS://b.org/x");
    EXPECT_TRUE(cutAtLastWebScheme(text));
    EXPECT_EQ(text, QStringLiteral("Doe, 45, http://a.org, 12"));
    text = QStringLiteral("Doe, 45");
    EXPECT_FALSE(cutAtLastWebScheme(text));
    EXPECT_EQ(text, QStringLiteral("Doe, 45"));
    // Colons elsewhere hold no scheme; a scheme in mixed capitals does.
    text = QStringLiteral("Doe. Maps. Chicago: Lakeside Press, 2001. ftp:x");
    EXPECT_FALSE(cutAtLastWebScheme(text));
    EXPECT_EQ(text, QStringLiteral("Doe. Maps. Chicago: Lakeside Press, 2001. ftp:x"));
    text = QStringLiteral("Doe. Maps. Chicago: Lakeside Press, 2001. HttPs://c.org");
    EXPECT_TRUE(cutAtLastWebScheme(text));
    EXPECT_EQ(text, QStringLiteral("Doe. Maps. Chicago: Lakeside Press, 2001."));
}

TEST(TurabianReferenceType, TheStyleEntryClassAnswersWithTheRecognition)
{
    auto style = std::make_shared<turabian::Main2>();
    QString title = QStringLiteral("Maps of the World");
    EXPECT_EQ(
        style->GetReferenceType(QStringLiteral("Doe, Maps of the World (Spring 1999)"), title, controllerTemplates()),
        1);
    EXPECT_EQ(style->GetReferenceType(QStringLiteral("Harbor Times"), title, controllerTemplates()), -1);
    EXPECT_EQ(title, QStringLiteral("Maps of the World"));
}
