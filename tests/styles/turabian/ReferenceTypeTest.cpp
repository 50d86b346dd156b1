// Recognition of a Turabian entry's kind from its text: the marker groups in
// their order, the quotation-mark step, the final page or year, the
// publisher part and the weak clues, against the controller's own page and
// year templates.
#include "services/string/KwString.h"
#include "styles/turabian/Main2.h"
#include "styles/turabian/ReferenceType.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/TestController.h"

#include <QSet>

#include <gtest/gtest.h>

#include <random>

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
        // A note's chapter wins over a periodical's word in its book's title.
        {QStringLiteral("John Smith, ") + kLQ + QStringLiteral("Maps,") + kRQ + QStringLiteral(" in Editorial Essays"),
         {},
         0},
        {QStringLiteral("John Smith, \"Maps,\" in Editorial Essays"), {}, 0},
        {QStringLiteral("Smith. Maps. N.p., 1999"), {}, 0},
        {QStringLiteral("Smith. Maps. Boston, n.d."), {}, 0},
        // In any case, also inside a word.
        {QStringLiteral("Atlas of Harbors, Vol. 3"), {}, 0},
        {QStringLiteral("Atlas of Harbors, 2 vols."), {}, 0},
        {QStringLiteral("Atlas, book on-line"), {}, 0},
        {QStringLiteral("Atlas. Page citations are to the reprint edition"), {}, 0},
        {QStringLiteral("Harbor Times, new ser. 3"), {}, 1},
        // A periodical's marker begins a word: inside one ("Composer.",
        // "InterEditions") it marks nothing.
        {QStringLiteral("The Chaser. 12"), {}, -1},
        {QStringLiteral("Seroul, Raymond. Le Petit Livre. Paris: InterEditions, 1989."), {}, -1},
        {QStringLiteral("Gardner, Ann. The Tape Composer. Philadelphia: North Press, 1973."), {}, -1},
        {QStringLiteral("Harbor Times (Midwest edition)"), {}, 1},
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
        // No title known (a plain-text paste): a periodical's own pattern
        // after the quoted title still makes an article; anything else
        // stays a web page.
        {"Liang, Hui. " + kLQ + "Reading Rooms." + kRQ + " Library Quarterly 74, no. 3 (Summer 2010): 701-28.", {}, 1},
        {"Hui Liang, " + kLQ + "Reading Rooms," + kRQ + " Library Quarterly 74 (2010): 701.", {}, 1},
        {"Jill Lepore, " + kLQ + "The Disruption Machine," + kRQ + " New Yorker, June 23, 2014.", {}, 1},
        {"Barron, James. \"Grief.\" New York Times, Jan. 7, 2015.", {}, 1},
        {kLQ + "Privacy Policy," + kRQ + " March 11, 2009, Google, http://www.google.com (accessed July 19, 2010).",
         {},
         3},
        {"Tom Ellis, " + kLQ + "Glaciers," + kRQ + " Snow Center 2, https://nsidc.org (accessed March 3, 2021).",
         {},
         3},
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
        // A note citing a page of one volume: the colon parts volume and page.
        {QStringLiteral("Edward Gibbon, Decline and Fall (London: Methuen, 1909), 3:210."), {}, 0},
        {QStringLiteral("Doe, Maps of the World (Spring 1999): 45-67."), {}, 1},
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

TEST(TurabianReferenceType, TheLastPieceIsCutAsTheStringFunctionsCutIt)
{
    const QList<ObjectPtr> templates = controllerTemplates();
    const struct {
        QString entry;
        QString separator;
        bool page;
        bool year;
        QString trimmed;
    } cases[] = {
        // The final period goes with the blanks before it.
        {QStringLiteral("Doe, Maps, 45 \t."), QStringLiteral(","), true, false, QStringLiteral("Doe, Maps, 45 \t.")},
        // Down to the piece's first unit: nothing is left, which is a page.
        {QStringLiteral("Doe,\t."), QStringLiteral(","), true, false, QStringLiteral("Doe,\t.")},
        // Pieces that are empty once trimmed of spaces do not count.
        {QStringLiteral("Doe, Maps, 1999,  ,"), QStringLiteral(","), true, true, QStringLiteral("Doe, Maps, 1999,  ,")},
        // No piece is left: the first one as it stands, here empty, which is a page.
        {QStringLiteral(" , , \r"), QStringLiteral(","), true, false, QStringLiteral(", ,")},
        {QStringLiteral("."), QStringLiteral(","), false, false, QStringLiteral(".")},
        {QStringLiteral("Harbor Review 12:  45.\r\n"), QStringLiteral(":"), true, false,
         QStringLiteral("Harbor Review 12:  45.")},
        // Another separator takes the string functions' own way.
        {QStringLiteral("Doe; 45"), QStringLiteral("; "), true, false, QStringLiteral("Doe; 45")},
    };
    for (const auto& c : cases) {
        QString entry = c.entry;
        bool isYear = !c.year;
        EXPECT_EQ(LastTokenIsPageNumber(templates, entry, c.separator, isYear), c.page) << c.entry.toStdString();
        EXPECT_EQ(isYear, c.year) << c.entry.toStdString();
        EXPECT_EQ(entry, c.trimmed) << c.entry.toStdString();
    }
}

// Texts over an alphabet of units that fold alike or not at all: ASCII
// letters in both cases, "ſ" and "ı" (upper-cased to S and I), the four
// units the search's table maps apart from Qt, other letters and marks.
TEST(TurabianReferenceType, MarkersAreFoundAsTheContainmentTestFindsThem)
{
    const QString alphabet = QStringLiteral("aAsSvVeEdDiI.,: \"") + QChar(0x17F) + QChar(0x131) + QChar(0xFF) +
                             QChar(0x178) + QChar(0x161) + QChar(0x160) + QChar(0x153) + QChar(0xE9) + QChar(0xC9) +
                             QChar(0xDF) + QChar(0x201D);
    const QStringList markers = {QStringLiteral("s.v."),  QStringLiteral("vol."),
                                 QStringLiteral("ed."),   QStringLiteral("edition"),
                                 QStringLiteral("p:"),    QStringLiteral(", under"),
                                 QStringLiteral("sec. "), QStringLiteral(".") + QChar(0x201D) + QStringLiteral(" In ")};
    std::mt19937 random(7);
    auto pick = [&](qsizetype n) { return qsizetype(random() % quint32(n)); };
    int compared = 0;
    int holding = 0;
    int differing = 0;
    for (int round = 0; round < 4000; ++round) {
        QString text;
        const qsizetype length = pick(24);
        for (qsizetype i = 0; i < length; ++i)
            text += alphabet[pick(alphabet.size())];
        // A piece of the text in other capitals and a text of its own, with the fixed markers.
        QString piece = text.mid(pick(text.size() + 1), 1 + pick(5));
        for (QChar& c : piece)
            c = random() % 2 ? c.toUpper() : c.toLower();
        QString own;
        for (qsizetype i = 0, n = 1 + pick(3); i < n; ++i)
            own += alphabet[pick(alphabet.size())];
        // Found together, as the kind test finds its markers, each as the string functions find it alone.
        QStringList asked = {piece, own};
        asked += markers;
        asked.removeAll(QString());
        const quint32 found = markersIn(text, asked);
        for (qsizetype i = 0; i < asked.size(); ++i) {
            const bool expected = kwstring::instance().hasString(text, asked[i]);
            if (bool(found & (1u << i)) != expected && ++differing <= 3)
                ADD_FAILURE() << text.toStdString() << " / " << asked[i].toStdString();
            ++compared;
            holding += expected;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << compared;
    // Both answers were asked often.
    EXPECT_GT(holding, 3000);
    EXPECT_GT(compared - holding, 3000);
}

// The chain's steps taken one after another through their own entry points,
// against the chain, which reads the entry once and leaves out a step that
// cannot decide: entries made of the pieces each step reads.
TEST(TurabianReferenceType, TheChainAnswersAsItsStepsInTurn)
{
    const QStringList pieces = {QStringLiteral("Doe, "),
                                QStringLiteral("Maps"),
                                QStringLiteral(", under Pier"),
                                kLQ,
                                kRQ,
                                QStringLiteral("\""),
                                QStringLiteral(",\" in "),
                                QStringLiteral(" (Boston: Harbor Press, 1999)"),
                                QStringLiteral(": 45"),
                                QStringLiteral(", 45"),
                                QStringLiteral(", 1999"),
                                QStringLiteral(". "),
                                QStringLiteral(", https://x.org/a"),
                                QStringLiteral(", http") + QChar(0x17F) + QStringLiteral("://y.org"),
                                QStringLiteral(" HTTP:"),
                                QStringLiteral("s:"),
                                QStringLiteral("ed. Jane"),
                                QStringLiteral("by "),
                                QStringLiteral("no. 3"),
                                QStringLiteral("s.v. Pier"),
                                QStringLiteral("trans. Doe"),
                                QStringLiteral("e-mail to Jane"),
                                QStringLiteral("\t"),
                                QStringLiteral("."),
                                QStringLiteral("Chicago: Lakeside Press, 1998.")};
    const QList<ObjectPtr> templates = controllerTemplates();
    auto& strings = kwstring::instance();
    auto stepByStep = [&](const QString& entry, const QString& title) -> qint16 {
        qint16 answer = 0;
        if (ReferenceTypeHasDistinguisingFeature(entry, answer) || DistinguishedByTitle(entry, title, answer) ||
            DistinguishedByPageOrYear(templates, entry, answer) || DistinguishedByPublisher(entry, title, answer))
            return answer;
        if (strings.hasString(entry, QStringLiteral("ed.")) || strings.hasString(entry, QStringLiteral("by ")))
            return 2;
        if (strings.hasString(entry, QStringLiteral("no. ")) || strings.hasString(entry, QStringLiteral(", ")))
            return 1;
        return -1;
    };
    std::mt19937 random(11);
    QSet<qint16> kinds;
    int differing = 0;
    for (int round = 0; round < 3000; ++round) {
        QString entry;
        for (int i = 0, n = 1 + int(random() % 6); i < n; ++i)
            entry += pieces[qsizetype(random() % quint32(pieces.size()))];
        const QString title = random() % 2 ? QStringLiteral("Maps") : QString();
        const qint16 expected = stepByStep(entry, title);
        if (GetReferenceType(entry, title, templates) != expected && ++differing <= 3)
            ADD_FAILURE() << entry.toStdString();
        kinds.insert(expected);
    }
    EXPECT_EQ(differing, 0) << "of 3000";
    EXPECT_EQ(kinds.size(), 6);  // every kind and "none"
}
