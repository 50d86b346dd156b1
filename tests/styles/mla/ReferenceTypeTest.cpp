// MLA's answers about typed entries: MLA form, the reference kind by
// markers, colon, dates and the decorated title, and the citation template's
// set-up for each kind.
#include "MlaFixture.h"

#include "references/interfaces/IOutputTemplateCitation.h"
#include "styles/mla/References.h"
#include "styles/mla/ReferenceType.h"
#include "tests/support/RecordingCitationTemplate.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

struct MlaRecognition : MlaFixture {
    TestController controller{kBook};
    QList<ObjectPtr> templates;

    void SetUp() override
    {
        MlaFixture::SetUp();
        mla::FormatterImplementation::getKwRefMetaData(controller.currentModel->settings);
        for (qint16 i = 0; i <= 11; ++i)
            templates << controller.currentModel->settings->OutputTemplates(i);
    }
    qint16 kindOf(const QString& entry, const QString& title = {})
    {
        QString decorated = title;
        return style->GetReferenceType(entry, decorated, templates);
    }
};

}  // namespace

TEST_F(MlaRecognition, KindsByMarkersColonDatesAndTitle)
{
    const struct {
        const char* entry;
        const char* title;
        qint16 kind;
    } cases[] = {
        // Markers, in group order, in any case, inside words too.
        {"Doe, Jane. Poems. Trans. John Roe. New York: Norton, 2001.", "", 0},
        {"Doe, Jane. A History (2005). Vol. 2.", "", 0},  // "vol." wins over "("
        {"Doe, Jane. A History. VOL. 2.", "", 0},
        {"Doe, Jane. Songs. N.p.: n.p., n.d.", "", 0},
        {"Doe, Jane. \"Rivers.\" Journal of Things 4 (2001): 45-67.", "", 1},
        // A parenthesis marks a periodical only as a journal's year after
        // its volume: a subject's, a publisher's or a title's is no mark.
        {"Doe, Jane. \"Re: the plan (draft)\" E-mail to John Roe.", "", 4},
        {"Karow, Peter. Schriftstatistik. Hamburg: URW (Rubow Weber) Verlag, 1992. Print.", "", 0},
        {"Winston, Patrick, ed. Artificial Intelligence (2 Volumes). Cambridge: MIT P, 1979.", "", 0},
        {"Okafor, Chidi. \"Rivers of Sand.\" Desert Review 12.3 (2011): n. pag. Web. 4 Apr. 2014.", "", 1},
        {"Doe, Jane. \"Re: the plan\" E-Mail To John Roe. 5 May 2004.", "", 4},
        {"Doe, Jane. \"Thread.\" Online posting. 5 May 2004.", "", 4},
        {"Rivers. Vers. 2.1. 5 May 2004.", "", 3},
        {"\"Lakes.\" Encyclopedia of Things. 3rd ed. 2001.", "", 2},
        {"\"Lakes.\" The Dictionary of Things. 2001.", "", 2},
        // A book named a dictionary, no entry of it quoted, is a book.
        {"Nickson, R. Andrew. Historical Dictionary of Paraguay. 2nd ed. Metuchen: Scarecrow, 1993. Print.", "", 0},
        {"Doe, Jane. \"Rivers.\" Things 4: 45-67, 70.", "", 1},  // "vers." inside a word is no mark
        // The colon: the field up to the first comma (or an earlier period).
        {"Doe, Jane. A Title. New York: Norton, 2001.", "", 0},
        {"Doe, Jane. \"Lakes.\" Things 4: 45-67, 70.", "", 1},
        // No comma after the colon: the colon does not decide; the title does.
        {"Doe, Jane. \"Lakes.\" Things 4: 45-67. Print.", "Things", 1},
        {"Doe, Jane. A Title: A Study. Print.", "A Title: A Study", 0},
        // A web page by its dates: the last piece and the one two before it.
        // A text that closes as the style closes a web page, its access date
        // and address, is one whatever its pieces.
        {"Doe, Jane. Lakes. 5 May 2004. Lakeside Society, 12 May 2008 <http://lakes.example.org>.", "", 3},
        {"How Glaciers Move. Ed. Tom Ellis. 2008. Snow Center. 3 Mar. 2009 <http://nsidc.org/glaciers>.", "", 3},
        {"Lakes. Ed. Tom Ellis. Snow Center, 2008. Web. 3 Mar. 2009.", "Lakes", 3},
        // An online book keeps its place and publisher, an online journal its year.
        {"Doe, Jane. Lakes. Boston: Harbor, 2004. 3 Mar. 2009 <http://lakes.example.org>.", "", 0},
        {"Doe, Jane. \"Lakes.\" Things 4.2 (2004): 5-9. 3 Mar. 2009 <http://lakes.example.org>.", "", 1},
        // A magazine's or journal's article pasted as plain text.
        {"Lepore, Jill. \u201CThe Disruption Machine.\u201D New Yorker 23 June 2014: 30-36. Print.", "", 1},
        {"Bhabha, Homi. \"Of Mimicry.\" October 28.1 (1984): 125-33. Print.", "", 1},
        {"Doe, Jane. \"Rivers.\" Things 4: 45-67, 70.", "", 1},  // "vers." inside a word is no mark
        {"Rivers, 12 May 2008, Lakeside, 14 June 2009", "", 3},
        {"Rivers, Lakes", "", -1},  // two comma pieces are never a web page
        // Nothing decides.
        {"Doe, Jane. Rivers", "", -1},
        {"", "", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kindOf(QString::fromUtf8(c.entry), QString::fromUtf8(c.title)), c.kind) << c.entry;
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(MlaRecognition, TheColonAndTitleTestsAlone)
{
    qint16 kind = 7;
    EXPECT_TRUE(
        mla::FormatterImplementation::distinguishedByColon(templates, QStringLiteral("New York: Norton, 2001."), kind));
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(
        mla::FormatterImplementation::distinguishedByColon(templates, QStringLiteral("Things 4: 45-67, 70."), kind));
    EXPECT_EQ(kind, 1);
    kind = 7;
    for (const char* undecided :
         {": 45-67. Print.", "A Title: no comma here. Still none", "No colon, at all.", "Lead:, comma first"}) {
        EXPECT_FALSE(
            mla::FormatterImplementation::distinguishedByColon(templates, QString::fromLatin1(undecided), kind))
            << undecided;
        EXPECT_EQ(kind, 7) << undecided;
    }
    // The period after the decorated title; a title at the very end reads
    // no character there.
    EXPECT_TRUE(mla::FormatterImplementation::distinguishedByPeriodAfterTitle(QStringLiteral("A Title. Print."),
                                                                              QStringLiteral("A Title"), kind));
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(mla::FormatterImplementation::distinguishedByPeriodAfterTitle(QStringLiteral("x. Things 4 (2001)"),
                                                                              QStringLiteral("Things"), kind));
    EXPECT_EQ(kind, 1);
    EXPECT_TRUE(mla::FormatterImplementation::distinguishedByPeriodAfterTitle(QStringLiteral("x. Things"),
                                                                              QStringLiteral("Things"), kind));
    EXPECT_EQ(kind, 1);
    kind = 7;
    EXPECT_FALSE(mla::FormatterImplementation::distinguishedByPeriodAfterTitle(QStringLiteral("A Title. Print."),
                                                                               QString(), kind));
    EXPECT_FALSE(mla::FormatterImplementation::distinguishedByPeriodAfterTitle(QStringLiteral("No period"),
                                                                               QStringLiteral("No"), kind));
    EXPECT_EQ(kind, 7);

    // A page template that is missing or of another kind is the caller's error.
    QList<ObjectPtr> short_ = templates.mid(0, 5);
    EXPECT_FALSE(mla::FormatterImplementation::distinguishedByColon(short_, QStringLiteral("A: b, c"), kind));
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 9);
    QList<ObjectPtr> wrong = templates;
    wrong[6] = templates[0];
    mla::FormatterImplementation::distinguishedByColon(wrong, QStringLiteral("A: b, c"), kind);
    ASSERT_EQ(errors->questions.size(), 2);
    EXPECT_EQ(errors->questions[1].number, 438);
}

TEST_F(MlaRecognition, MlaFormAndTheItalicRun)
{
    const struct {
        const char* text;
        qint16 decorated;
        bool mla;
    } cases[] = {
        {"Doe, Jane. A Title. New York: Norton, 2000. Print.", 0, true},
        {"Doe, Jane. Rivers. Lakeside, 2008. Web. 5 May 2009.", 1, true},
        {"Doe, Jane. A Title. New York: Norton, 2000. print.", 0, false},
        {"Doe, Jane. A Title. New York: Norton, 2000.", 1, false},
        // Online entries and messages close in MLA's own words.
        {"How Glaciers Move. Ed. Tom Ellis. 2008. Snow Center. 3 Mar. 2009 <http://nsidc.org/glaciers>.", 0, true},
        {"Reyes, Maria. \"Re: Thesis.\" E-mail to Daniel Okafor. 14 Oct. 2009.", 0, true},
        {"Whitfield, Anne. \"Archives.\" Online posting. 2 Feb. 2009. H-Women. 5 Feb. 2009 <http://h-net.org/>.", 0,
         true},
        // Other styles' online entries and messages are not MLA's.
        {"Tom Ellis, \"How Glaciers Move,\" Snow Center, https://nsidc.org (accessed March 3, 2021).", 0, false},
        {"Carol Sanders, e-mail message to author, May 3, 2009.", 0, false},
        {"anything at all", 2, true},  // an underlined run marks MLA form
        {"", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(style->ReferenceIsInFormatType(QString::fromLatin1(c.text), c.decorated, templates), c.mla) << c.text;
    EXPECT_FALSE(style->firstItalicizedInBookIsTitle(QStringLiteral("A Title")));
    EXPECT_FALSE(style->firstItalicizedInBookIsTitle(QString()));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(MlaRecognition, CitationTemplateSetUpForEachKind)
{
    const struct {
        bool useAuthor, titleIsQuoted;
    } builders[] = {{true, false}, {true, false}, {true, false}, {false, true}, {false, false}};
    for (const auto& b : builders) {
        auto citation = std::make_shared<RecordingCitationTemplate>();
        // A template that held other options: every option is set anew.
        citation->Reset({.SEPAR = "|",
                         .useNoDate = true,
                         .useWebsiteWhenNoAuthorAndDate = true,
                         .journalCentric = true,
                         .PSEPR = ";"});
        mla::FormatterImplementation::InitializeCitationTemplate(citation, b.useAuthor, b.titleIsQuoted);
        ASSERT_EQ(citation->resets.size(), 2);
        const auto& o = citation->resets.last();
        EXPECT_EQ(o.SEPAR, QStringLiteral(" "));
        EXPECT_FALSE(o.useNoDate);
        EXPECT_EQ(o.volPrefix, QStringLiteral("vol."));
        EXPECT_EQ(o.useAuthorOrPeriodicalTitle, b.useAuthor);
        EXPECT_TRUE(o.useTitle);
        EXPECT_EQ(o.titleIsQuoted, b.titleIsQuoted);
        EXPECT_TRUE(o.useEmailKey.isEmpty());
        EXPECT_FALSE(o.useWebsiteWhenNoAuthorAndDate);
        EXPECT_FALSE(o.journalCentric);
        EXPECT_TRUE(o.PSEPR.isEmpty());
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}
