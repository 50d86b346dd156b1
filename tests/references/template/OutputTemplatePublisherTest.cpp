// The publisher template (names kept in full and read short, imprints,
// publisher types, the place as printed) and the keywords template (the two
// parsing modes, noise words, punctuation, the own-database keyword).
#include "references/FormattedString.h"
#include "references/template/OutputTemplateKeywords.h"
#include "references/template/OutputTemplatePublisher.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::template_;
using quillo::reference::FormattedString;
using quillo::test::FakeErrorReport;

namespace {

struct PublisherStyle {
    bool advanced = false;
    bool unknownText = false;
    bool repeatLocation = true;
    bool expand = false;
    bool shorten = false;
};

std::shared_ptr<OutputTemplatePublisher> publisherTemplate(const PublisherStyle& s = {})
{
    auto p = std::make_shared<OutputTemplatePublisher>();
    auto scratch = std::make_shared<FormattedString>();
    scratch->Reset();
    p->Initialize(scratch);
    p->Reset({.useAdvancedOptions = s.advanced,
              .usePublisherUnknown = s.unknownText,
              .repeatLocationIfInPublisherName = s.repeatLocation,
              .expandAbbreviations = s.expand,
              .shortenUniversityAndPress = s.shorten});
    return p;
}

std::shared_ptr<OutputTemplateKeywords> keywordsTemplate()
{
    auto k = std::make_shared<OutputTemplateKeywords>();
    k->Initialize(nullptr);
    return k;
}

}  // namespace

TEST(PublisherTemplate, NamesAreKeptInFullAndReadShortWhenTheStyleSaysSo)
{
    struct Row {
        const char* typed;
        const char* stored;  // read back without shortening
        const char* shortened;
    };
    const Row rows[] = {
        {"Harvard University Press", "Harvard University Press", "Harvard UP"},
        {"University of Chicago Press", "University of Chicago Press", "U of Chicago P"},
        {"University Press of Kansas", "University Press of Kansas", "UP of Kansas"},
        {"MIT Press", "MIT Press", "MIT P"},
        {"U of Pennsylvania P", "University of Pennsylvania Press", "U of Pennsylvania P"},
        {"Harvard UP", "Harvard University Press", "Harvard UP"},
        {"the university press of up", "the university press of up", "the university press of up"},
        {"P and U and P Press", "Press and University and P Press", "P and U and P Press"},
        {"A P B P C", "A Press B P C", "A P B P C"},
        {"UP", "UP", "UP"},
        {"Press, Inc.", "Press, Inc.", "Press, Inc."},
    };
    auto full = publisherTemplate();
    auto shortening = publisherTemplate({.shorten = true});
    for (const Row& r : rows) {
        full->setPublisher(QString::fromUtf8(r.typed));
        shortening->setPublisher(QString::fromUtf8(r.typed));
        EXPECT_EQ(full->Publisher(), QString::fromUtf8(r.stored)) << r.typed;
        EXPECT_EQ(full->toString(), QString::fromUtf8(r.stored)) << r.typed;
        EXPECT_EQ(shortening->Publisher(), QString::fromUtf8(r.shortened)) << r.typed;
        EXPECT_EQ(shortening->toString(false, true), QString::fromUtf8(r.shortened)) << r.typed;
    }
    // Read short and written back: stored in full again, as a Reset that
    // stops shortening shows.
    shortening->setPublisher(QStringLiteral("University of Chicago Press"));
    shortening->setPublisher(shortening->Publisher());
    EXPECT_EQ(shortening->Publisher(), QStringLiteral("U of Chicago P"));
    shortening->Reset({.useAdvancedOptions = false,
                       .usePublisherUnknown = false,
                       .repeatLocationIfInPublisherName = true,
                       .expandAbbreviations = false,
                       .shortenUniversityAndPress = false});
    EXPECT_EQ(shortening->Publisher(), QStringLiteral("University of Chicago Press"));
}

TEST(PublisherTemplate, TypedTextGivesTypeImprintAndPublisher)
{
    struct Row {
        const char* typed;
        qint32 type;
        const char* imprint;
        const char* publisher;
        const char* rendered;  // "n.p." style
    };
    const Row rows[] = {
        {"Anchor - Doubleday", 0, "Anchor", "Doubleday", "Anchor-Doubleday"},
        {"Addison-Wesley", 0, "Addison", "Wesley", "Addison-Wesley"},
        {"A - B - C", 0, "A", "B - C", "A-B - C"},
        {"-Doubleday", 0, "", "Doubleday", "Doubleday"},
        {"Anchor-", 0, "", "Anchor-", "Anchor-"},
        {"  Penguin   Books ", 0, "", "Penguin Books", "Penguin Books"},
        {"n.p.", 1, "", "", "n.p."},
        {"N.p.", 1, "", "", "n.p."},
        {"Publisher unknown", 1, "", "", "n.p."},
        {"N.P.", 0, "", "N.P.", "N.P."},
        {"Publisher Unknown", 0, "", "Publisher Unknown", "Publisher Unknown"},
        {"forthcoming", 2, "", "", "Manuscript submitted for publication"},
        {"Manuscript submitted for publication", 2, "", "", "Manuscript submitted for publication"},
        {"Forthcoming", 0, "", "Forthcoming", "Forthcoming"},
        {"by the author", 3, "", "", "Author"},
        {"Author", 3, "", "", "Author"},
        {"By the author", 0, "", "By the author", "By the author"},
        {"", 0, "", "", ""},
        {"   ", 0, "", "", ""},
    };
    auto p = publisherTemplate();
    for (const Row& r : rows) {
        p->setSecondaryPublisher(QStringLiteral("earlier imprint"));
        QString typed = QString::fromUtf8(r.typed);
        p->Parse(typed);
        EXPECT_EQ(typed, QString::fromUtf8(r.typed).simplified()) << r.typed;
        EXPECT_EQ(p->PublisherType(), r.type) << r.typed;
        EXPECT_EQ(p->SecondaryPublisher(), QString::fromUtf8(r.imprint)) << r.typed;
        EXPECT_EQ(p->Publisher(), QString::fromUtf8(r.publisher)) << r.typed;
        EXPECT_EQ(p->toString(), QString::fromUtf8(r.rendered)) << r.typed;
        EXPECT_EQ(p->toString(false), QString::fromUtf8(r.rendered)) << r.typed;
    }

    // The unknown publisher's text follows the last Reset; unknown types render nothing.
    auto unknown = publisherTemplate({.unknownText = true});
    QString typed = QStringLiteral("n.p.");
    unknown->Parse(typed);
    EXPECT_EQ(unknown->toString(), QStringLiteral("Publisher unknown"));
    for (qint32 type : {4, -1}) {
        unknown->setPublisherType(type);
        unknown->setPublisher(QStringLiteral("Doubleday"));
        EXPECT_EQ(unknown->PublisherType(), type);
        EXPECT_EQ(unknown->toString(), QString());
    }
    // Shortening applies to each half of an imprint and publisher pair.
    auto shortening = publisherTemplate({.shorten = true});
    typed = QStringLiteral("Harvard University Press - University of Chicago Press");
    shortening->Parse(typed);
    FormattedString out;
    out.Reset();
    shortening->ToFormattedString(out, true);
    ASSERT_EQ(out.count(), 3);
    EXPECT_EQ(out.toString(), QStringLiteral("Harvard UP-U of Chicago P"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(out.slot(i).format, 0);
    EXPECT_FALSE(publisherTemplate({.advanced = false})->SupportAdvancedOptions());
    EXPECT_TRUE(publisherTemplate({.advanced = true})->SupportAdvancedOptions());
}

TEST(PublisherTemplate, PlaceWritesOutOrLeavesOutTheState)
{
    struct Row {
        const char* place;
        const char* publisher;
        PublisherStyle style;
        const char* printed;
    };
    const PublisherStyle neither{.repeatLocation = false, .expand = false};
    const PublisherStyle repeat{.repeatLocation = true, .expand = false};
    const PublisherStyle expand{.repeatLocation = false, .expand = true};
    const PublisherStyle both{.repeatLocation = true, .expand = true};
    const Row rows[] = {
        {"Cambridge, MA", "Harvard University Press", expand, "Cambridge, Massachusetts"},
        {"Cambridge, MA", "Harvard University Press", neither, "Cambridge, MA"},
        {"Berkeley, CA", "University of California Press", neither, "Berkeley"},
        {"Berkeley, CA", "University of California Press", repeat, "Berkeley, CA"},
        {"Berkeley, CA", "University of California Press", expand, "Berkeley, California"},
        {"Berkeley, CA", "University of California Press", both, "Berkeley, California"},
        {"Berkeley, California", "University of California Press", neither, "Berkeley"},
        {"Charlottesville, VA", "University of Virginia Press", neither, "Charlottesville"},
        {"Pasadena, CA", "California Institute Press", neither, "Pasadena, CA"},
        {"Boston, ma", "Boston Mathematical Society", neither, "Boston, ma"},
        {"Boston, ma", "Press of MA", neither, "Boston"},
        {"Boston, ma", "Boston Mathematical Society", expand, "Boston, ma"},
        {"Boston,MA", "", expand, "Boston, Massachusetts"},
        {"Cambridge", "Cambridge University Press", neither, "Cambridge"},
        {"Cambridge, MA, USA", "Harvard University Press", neither, "Cambridge, MA, USA"},
        {"Cambridge, MA, USA", "Press of MA, USA", neither, "Cambridge"},
        {", MA", "", expand, ", Massachusetts"},
        {"London, UK", "Penguin UK", neither, "London"},
        {"London, UK", "Penguin UK", repeat, "London, UK"},
        {"New York, NY", "New York University Press", neither, "New York, NY"},
        {"Albany, NY", "State University of New York Press", neither, "Albany"},
        {"", "Penguin", neither, ""},
    };
    for (const Row& r : rows) {
        auto p = publisherTemplate(r.style);
        EXPECT_EQ(p->Place(QString::fromUtf8(r.place), QString::fromUtf8(r.publisher)), QString::fromUtf8(r.printed))
            << r.place << " / " << r.publisher;
    }
}

TEST(PublisherTemplate, StateTableHasFiftySixCodesAndNames)
{
    const StringArray codes = OutputTemplatePublisher::DefaultAbbreviations();
    const StringArray names = OutputTemplatePublisher::States();
    ASSERT_EQ(codes.size(), 56);
    ASSERT_EQ(names.size(), 56);
    EXPECT_EQ(codes.lBound(), 0);
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 56) << "no code twice";
    auto p = publisherTemplate();
    const std::pair<const char*, const char*> samples[] = {
        {"AL", "Alabama"},       {"AS", "American Samoa"}, {"CZ", "Canal Zone"},  {"DC", "District of Columbia"},
        {"GU", "Guam"},          {"MA", "Massachusetts"},  {"PR", "Puerto Rico"}, {"VI", "Virgin Islands"},
        {"WV", "West Virginia"}, {"WY", "Wyoming"},        {"NY", "New York"},    {"NC", "North Carolina"},
    };
    for (auto [code, name] : samples) {
        QString s = QString::fromLatin1(code);
        EXPECT_TRUE(p->expandStateAbbreviation(s)) << code;
        EXPECT_EQ(s, QString::fromLatin1(name));
    }
    for (qint32 i = 0; i < 56; ++i) {
        QString s = codes(i);
        EXPECT_TRUE(p->expandStateAbbreviation(s));
        EXPECT_EQ(s, names(i));
    }
    for (const char* other : {"ma", "M", "MAS", "", "XX"}) {
        QString s = QString::fromLatin1(other);
        EXPECT_FALSE(p->expandStateAbbreviation(s)) << other;
        EXPECT_EQ(s, QString::fromLatin1(other));
    }
}

TEST(KeywordsTemplate, ParsesInPlainAndKeepOrderModes)
{
    struct Row {
        const char* typed;
        const char* plain;
        const char* keepOrder;
    };
    const Row rows[] = {
        {"The History of Modern Poetry, poetry; criticism", "criticism,history,modern,poetry",
         "history,modern,poetry,criticism"},
        // The user's own database stays one keyword in the keep-order mode.
        {"My RevizeRodeziro, \"Civil War\"", "\"civil,revizerodeziro,war", "my revizerodeziro,\"civil,war\""},
        {"my quillodatabase, maps", "maps,quillodatabase", "my revizerodeziro,maps"},
        {"maps my, revizerodeziro", "maps,revizerodeziro", "maps,revizerodeziro"},
        {"NY, UK", "", "ny,uk"},
        {"the, of, a", "", ""},
        {"   ", "", ""},
        {"", "", ""},
        {"2nd edition, --", "2nd,edition", "2nd,edition"},
        {"(history) café", "(history,caf", "(history,caf"},
        {"war  peace", "peace,war", "war,peace"},
        {"Zebra, apple, 10th, \"quoted\"", "\"quoted,10th,apple,zebra", "zebra,apple,10th,\"quoted\""},
        {"Apple, apple, APPLE", "apple", "apple"},
    };
    auto k = keywordsTemplate();
    for (const Row& r : rows) {
        QString typed = QString::fromUtf8(r.typed);
        k->Parse(typed);
        EXPECT_EQ(k->toString(), QString::fromUtf8(r.plain)) << r.typed;
        EXPECT_EQ(k->hasWords(), !QString::fromUtf8(r.plain).isEmpty()) << r.typed;
        EXPECT_EQ(typed, QString::fromUtf8(r.typed)) << "the caller's text stays";
        k->Parse(typed, QStringLiteral("KEEP_ORDER"));
        EXPECT_EQ(k->toString(), QString::fromUtf8(r.keepOrder)) << r.typed;
        EXPECT_EQ(k->toString(false, true), k->toString());
    }
    // Only the exact marker keeps the order.
    QString typed = QStringLiteral("zebra, apple");
    k->Parse(typed, QStringLiteral("keep_order"));
    EXPECT_EQ(k->toString(), QStringLiteral("apple,zebra"));

    FormattedString out;
    out.Reset();
    k->ToFormattedString(out, false);
    ASSERT_EQ(out.count(), 1);
    EXPECT_EQ(out.slot(1).Text, QStringLiteral("apple,zebra"));
    EXPECT_EQ(out.slot(1).format, 0);
    k->Reset();
    EXPECT_FALSE(k->hasWords());
    k->ToFormattedString(out, false);
    EXPECT_EQ(out.count(), 1) << "no keywords add no phrase";
}

TEST(KeywordsTemplate, NoiseWordsRepeatsAndAddBeforeReset)
{
    const QStringList& noise = OutputTemplateKeywords::noiseWords();
    ASSERT_EQ(noise.size(), 118);
    EXPECT_EQ(noise.first(), QStringLiteral("about"));
    EXPECT_EQ(noise.at(22), QStringLiteral("$"));
    EXPECT_EQ(noise.last().size(), 51);

    auto k = keywordsTemplate();
    EXPECT_TRUE(k->exists(QString()));
    EXPECT_TRUE(k->exists(QStringLiteral("x")));
    EXPECT_TRUE(k->exists(QStringLiteral("the")));
    EXPECT_FALSE(k->exists(QStringLiteral("The")));
    EXPECT_FALSE(k->exists(QStringLiteral("ny")));

    {
        FakeErrorReport::Installation fake;
        fake->answers = {rirIgnoreLine};
        EXPECT_FALSE(k->Add(QStringLiteral("history"), true));
        ASSERT_EQ(fake->questions.size(), 1);
        EXPECT_EQ(fake->questions[0].number, 91);
    }
    k->Reset();
    EXPECT_TRUE(k->Add(QStringLiteral("history"), true));
    EXPECT_FALSE(k->Add(QStringLiteral("history"), true));
    EXPECT_FALSE(k->Add(QStringLiteral("ny"), true));
    EXPECT_TRUE(k->Add(QStringLiteral("ny"), false));
    EXPECT_EQ(k->toString(), QString()) << "Add does not make a keyword";
    // A Parse forgets the words taken before it.
    QString typed = QStringLiteral("history");
    k->Parse(typed);
    EXPECT_EQ(k->toString(), QStringLiteral("history"));
}
