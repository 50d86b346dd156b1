// The title template: capitalisation in headline and sentence style,
// foreign titles, hyphens, the headline test, rendering with its formats
// and brackets, typed titles split into their parts, and title types.
#include "references/FormattedString.h"
#include "references/template/OutputTemplateTitle.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::template_;
using quillo::reference::FormattedString;
using quillo::test::FakeErrorReport;

namespace {

struct TitleStyle {
    bool italic = true;
    bool square = true;
    bool sentence = false;
    bool hyphenCapital = true;
    bool periodicalTypes = false;
    bool bookTypes = false;
    bool everyPreposition = false;
    bool capitalSubtitle = true;
};

std::shared_ptr<OutputTemplateTitle> titleTemplate(const TitleStyle& s = {})
{
    auto t = std::make_shared<OutputTemplateTitle>();
    auto scratch = std::make_shared<FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    t->Reset({.useItalicFont = s.italic,
              .squareBracketsForTranslation = s.square,
              .sentenceCapitalization = s.sentence,
              .capitalizeHyphenatedWord = s.hyphenCapital,
              .BookAndArticleRule = QStringLiteral("Capitalize the first word."),
              .SupportPeriodicalTypes = s.periodicalTypes,
              .supportBookTypes = s.bookTypes,
              .lowerEveryPreposition = s.everyPreposition,
              .capitalizeSubtitle = s.capitalSubtitle});
    return t;
}

// The phrases of a formatted text as "text/format" pieces.
QStringList phrasesOf(const FormattedString& s)
{
    QStringList out;
    for (int i = 1; i <= s.count(); ++i)
        out << s.slot(i).Text + QLatin1Char('/') + QString::number(s.slot(i).format);
    return out;
}

}  // namespace

TEST(TitleCapitalization, TypedTitlesInBothStylesAndHyphenSettings)
{
    struct Row {
        const char* typed;
        const char* headlineHyphenCapital;
        const char* headlineHyphenLower;
        const char* sentence;
    };
    const Row rows[] = {
        {"the war of the worlds", "The War of the Worlds", "The War of the Worlds", "The war of the worlds"},
        {"what the war was for", "What the War Was For", "What the War Was For", "What the war was for"},
        {"self-esteem in the workplace", "Self-Esteem in the Workplace", "Self-esteem in the Workplace",
         "Self-Esteem in the workplace"},
        {"NASA and the space race", "NASA and the Space Race", "NASA and the Space Race", "NASA and the space race"},
        {"the MacLeod family", "The MacLeod Family", "The MacLeod Family", "The MacLeod family"},
        {"la vida es sueño", "La vida es sueño", "La vida es sueño", "La vida es sueño"},
        {"about e-mail today", "About E-mail Today", "About E-mail Today", "About e-Mail today"},
        // Every element of a compound after the first, but a minor word
        // inside it; a word after an em dash as any other word.
        {"a nuts-and-bolts guide", "A Nuts-and-Bolts Guide", "A Nuts-and-bolts Guide", "A nuts-and-bolts guide"},
        {"flu-related deaths", "Flu-Related Deaths", "Flu-related Deaths", "Flu-Related deaths"},
        // A compound led by a number is a compound, not an acronym.
        {"a 3-step plan for 10-year-olds", "A 3-Step Plan for 10-Year-Olds", "A 3-step Plan for 10-year-olds",
         "A 3-step plan for 10-year-olds"},
        {"the buzz\u2014when bees swarm", "The Buzz\u2014When Bees Swarm", "The Buzz\u2014When Bees Swarm",
         "The buzz\u2014when bees swarm"},
    };
    auto headline = titleTemplate({.hyphenCapital = true});
    auto headlineLower = titleTemplate({.hyphenCapital = false});
    auto sentence = titleTemplate({.sentence = true, .hyphenCapital = true});
    for (const Row& r : rows) {
        for (auto* t : {headline.get(), headlineLower.get(), sentence.get()})
            t->setTitle(QString::fromUtf8(r.typed));
        EXPECT_EQ(headline->toString(), QString::fromUtf8(r.headlineHyphenCapital)) << r.typed;
        EXPECT_EQ(headlineLower->toString(), QString::fromUtf8(r.headlineHyphenLower)) << r.typed;
        EXPECT_EQ(sentence->toString(), QString::fromUtf8(r.sentence)) << r.typed;
    }
}

TEST(TitleCapitalization, WordsAtTheEdgesAcronymsParticlesAndHyphens)
{
    struct Row {
        const char* typed;
        const char* headline;
        const char* sentence;
    };
    const Row rows[] = {
        {"", "", ""},
        {"   ", "", ""},
        {"  two   spaces  ", "Two Spaces", "Two spaces"},
        {"a", "A", "A"},
        {"war", "War", "War"},
        {"plan a or b for us", "Plan a or B for Us", "Plan a or b for us"},
        {"THE BIG SLEEP", "THE BIG SLEEP", "THE BIG SLEEP"},
        {"the 1990s in review", "The 1990s in Review", "The 1990s in review"},
        {"reading J.R.R. tolkien", "Reading J.R.R. Tolkien", "Reading J.R.R. tolkien"},
        // A middle word opened by a bracket is cased by its first letter.
        {"\"quoted\" words and (brackets) too", "\"quoted\" Words and (Brackets) Too",
         "\"quoted\" words and (brackets) too"},
        {"the \"Big\" Idea", "The \"Big\" Idea", "The \"Big\" Idea"},
        {"Of Mice And Men", "Of Mice and Men", "Of Mice And Men"},
        // A particle as a word of its own makes the title foreign; attached
        // punctuation, another apostrophe or a longer word does not.
        {"the die is cast", "The die is cast", "The die is cast"},
        // A word typed in capitals is an acronym, never a particle: "MIT"
        // is no German "mit".
        {"the story of the DIE", "The Story of the DIE", "The story of the DIE"},
        {"an MIT perspective", "An MIT Perspective", "An MIT perspective"},
        {"sketches of la, the city", "Sketches of La, the City", "Sketches of la, the city"},
        {"l'amour and the sea", "L'amour and the sea", "L'amour and the sea"},
        {"poems of L'Amour fou", "Poems of L'Amour fou", "Poems of L'Amour fou"},
        {"the l\u2019amour affair", "The L\u2019amour Affair", "The l\u2019amour affair"},
        {"don't look back", "Don't Look Back", "Don't look back"},
        {"works della robbia", "Works della robbia", "Works della robbia"},
        {"delta blues", "Delta Blues", "Delta blues"},
        // Hyphens: one hyphen between two parts only, and not before an acronym.
        {"well-known facts", "Well-Known Facts", "Well-Known facts"},
        {"a state-of-the-art guide", "A State-of-the-Art Guide", "A state-of-the-art guide"},
        {"the -ism and ism- forms", "The -ism and Ism- Forms", "The -ism and ism- forms"},
        {"the post-1990 world", "The Post-1990 World", "The post-1990 world"},
        // Headline style lower-cases a middle word before the hyphen rule sees it.
        {"the anti-NATO view", "The Anti-NATO View", "The anti-NATO view"},
        {"co-operation", "Co-Operation", "Co-Operation"},
        // A double title: its second title opens with a capital; "or" alone does not.
        {"the tempest, or the enchanted island", "The Tempest, or The Enchanted Island",
         "The tempest, or the enchanted island"},
        {"england's monitor; or, the history of the separation", "England's Monitor; or, The History of the Separation",
         "England's monitor; or, the history of the separation"},
        {"sink or the swim", "Sink or the Swim", "Sink or the swim"},
        {"ébauche d'un été", "Ébauche d'un été", "Ébauche d'un été"},
        {"the über ß man", "The Über ß Man", "The über ß man"},
    };
    auto headline = titleTemplate();
    auto sentence = titleTemplate({.sentence = true});
    for (const Row& r : rows) {
        headline->setTitle(QString::fromUtf8(r.typed));
        sentence->setTitle(QString::fromUtf8(r.typed));
        EXPECT_EQ(headline->toString(), QString::fromUtf8(r.headline)) << r.typed;
        EXPECT_EQ(sentence->toString(), QString::fromUtf8(r.sentence)) << r.typed;
    }
}

TEST(TitleCapitalization, OneForeignPartMakesAllThreeSentenceStyle)
{
    auto t = titleTemplate();
    t->setTitle(QStringLiteral("the war of the worlds"));
    t->setSubTitle(QStringLiteral("a study of the novel"));
    EXPECT_EQ(t->toString(), QStringLiteral("The War of the Worlds: A Study of the Novel"));
    t->setTranslation(QStringLiteral("la guerre des mondes"));
    EXPECT_EQ(t->toString(), QStringLiteral("The war of the worlds: A study of the novel [La guerre des mondes]"));
}

// A subtitle opens with a capital, but in a sentence style that keeps its
// first word as typed (AMA: "Judgment under uncertainty: heuristics and
// biases"); headline style capitalises it whatever the option says.
TEST(TitleCapitalization, ASubtitleOpensWithACapitalWhereTheStyleSaysSo)
{
    struct Row {
        bool sentence;
        bool capitalSubtitle;
        const char* subTitle;
        const char* rendered;
    };
    const Row rows[] = {
        {true, true, "heuristics and biases", "Risk and uncertainty: Heuristics and biases"},
        {true, false, "heuristics and biases", "Risk and uncertainty: heuristics and biases"},
        {true, false, "Bayesian heuristics", "Risk and uncertainty: Bayesian heuristics"},
        {false, false, "heuristics and biases", "Risk and Uncertainty: Heuristics and Biases"},
    };
    for (const Row& r : rows) {
        auto t = titleTemplate({.sentence = r.sentence, .capitalSubtitle = r.capitalSubtitle});
        t->setTitle(QStringLiteral("risk and uncertainty"));
        t->setSubTitle(QString::fromUtf8(r.subTitle));
        EXPECT_EQ(t->toString(), QString::fromUtf8(r.rendered)) << r.subTitle;
    }
}

// A particle typed in lower case between two names typed with a capital is
// the name's, in an English title: the title stays English (headline style)
// and the particle stays in lower case. Without an English word, or typed
// without the names' capitals, the particle still marks another language.
TEST(TitleCapitalization, ANameParticleInAnEnglishTitle)
{
    struct Row {
        const char* title;
        const char* subTitle;
        const char* headline;
    };
    const Row rows[] = {
        {"the scythe and the rabbit", "Simon de Colines and the culture of the book in Renaissance Paris",
         "The Scythe and the Rabbit: Simon de Colines and the Culture of the Book in Renaissance Paris"},
        {"the notebooks of Leonardo da Vinci", "", "The Notebooks of Leonardo da Vinci"},
        {"letters of Ludwig van Beethoven", "", "Letters of Ludwig van Beethoven"},
        {"Histoire de France", "", "Histoire de France"},
        {"the life of simon de colines", "", "The life of simon de colines"},
        {"Le Petit Livre de TeX", "", "Le Petit Livre de TeX"},
    };
    auto t = titleTemplate();
    for (const Row& r : rows) {
        t->setTitle(QString::fromUtf8(r.title));
        t->setSubTitle(QString::fromUtf8(r.subTitle));
        EXPECT_EQ(t->toString(), QString::fromUtf8(r.headline)) << r.title;
    }
}

// A periodical's name is in headline style whatever the template's own
// style, with the template's minor words; its own capitals stay.
TEST(TitleCapitalization, APeriodicalsNameIsInHeadlineStyleInEveryStyle)
{
    struct Row {
        const char* typed;
        const char* headline;
        const char* everyPrepositionLower;
    };
    const Row rows[] = {
        {"Electronics and power", "Electronics and Power", "Electronics and Power"},
        {"journal of the history of ideas", "Journal of the History of Ideas", "Journal of the History of Ideas"},
        {"PLoS ONE", "PLoS ONE", "PLoS ONE"},
        {"eLife", "eLife", "eLife"},
        {"IEEE transactions on software engineering", "IEEE Transactions on Software Engineering",
         "IEEE Transactions on Software Engineering"},
        {"international journal of man-machine studies", "International Journal of Man-Machine Studies",
         "International Journal of Man-Machine Studies"},
        {"law practice: the business of practicing law", "Law Practice: The Business of Practicing Law",
         "Law Practice: The Business of Practicing Law"},
        {"notes from the field", "Notes From the Field", "Notes from the Field"},
        {"N Engl J Med", "N Engl J Med", "N Engl J Med"},
        {"Zeitschrift für Psychologie und Medizin", "Zeitschrift für Psychologie und Medizin",
         "Zeitschrift für Psychologie und Medizin"},
        {"Tijdschrift voor Indische taal-, land- en volkenkunde",
         "Tijdschrift voor Indische taal-, land- en volkenkunde",
         "Tijdschrift voor Indische taal-, land- en volkenkunde"},
        {"", "", ""},
    };
    // A sentence-style template that leaves a compound's second part small.
    auto sentence = titleTemplate({.sentence = true, .hyphenCapital = false});
    auto lowerPrepositions = titleTemplate({.sentence = true, .hyphenCapital = false, .everyPreposition = true});
    for (const Row& r : rows) {
        EXPECT_EQ(sentence->headlineStyle(QString::fromUtf8(r.typed)), QString::fromUtf8(r.headline)) << r.typed;
        EXPECT_EQ(lowerPrepositions->headlineStyle(QString::fromUtf8(r.typed)),
                  QString::fromUtf8(r.everyPrepositionLower))
            << r.typed;
    }
    // The template's titles keep its own style afterwards.
    sentence->setTitle(QStringLiteral("self-esteem in the workplace"));
    EXPECT_EQ(sentence->toString(), QStringLiteral("Self-esteem in the workplace"));
}

TEST(TitleCapitalization, HeadlineTestOfTheTypedParts)
{
    struct Row {
        const char* title;
        const char* subTitle;
        const char* translation;
        bool inHeadline;
    };
    const Row rows[] = {
        {"", "", "", false},
        {"War", "", "", false},
        {"the War of the Worlds", "", "", true},
        {"the war of the worlds", "", "", false},
        {"The War of the worlds", "", "", false},
        {"NASA AND ESA", "", "", false},
        {"NASA and ESA", "", "", true},
        {"The NASA Story", "", "", true},
        {"The war of the worlds", "A Study", "", true},
        {"the war", "", "Guerre Des Mondes", true},
        {"the war", "a study", "no", false},
        {"la Guerre Des Mondes", "", "", true},
    };
    auto t = titleTemplate({.sentence = true});
    for (const Row& r : rows) {
        t->setTitle(QString::fromUtf8(r.title));
        t->setSubTitle(QString::fromUtf8(r.subTitle));
        t->setTranslation(QString::fromUtf8(r.translation));
        EXPECT_EQ(t->InHeadingCapitalization(), r.inHeadline) << r.title << " / " << r.subTitle;
    }
    EXPECT_EQ(t->title(), QStringLiteral("la Guerre Des Mondes")) << "the parts are not changed";
}

// Headline style as the editions set it: every style lowers the short
// prepositions "on", "by", "per" and "via" with the other minor words
// (Chicago 16 8.157, MLA 7 3.6.1, APA 6 4.15); Chicago and MLA lower every
// preposition, whatever its length (Chicago 16 8.157: "Lowercase
// prepositions, regardless of length"), except as the first or last word
// or after a colon; a capital typed inside a word is the word's own.
TEST(TitleCapitalization, HeadlineStyleLowersPrepositionsAsTheEditionSays)
{
    struct Row {
        const char* typed;
        const char* shortOnly;         // APA's and AMA's headline style
        const char* everyPreposition;  // Chicago's and MLA's
    };
    const Row rows[] = {
        {"essays on women", "Essays on Women", "Essays on Women"},
        {"reading by lamplight", "Reading by Lamplight", "Reading by Lamplight"},
        {"travel via the alps", "Travel via the Alps", "Travel via the Alps"},
        {"perspectives on human development", "Perspectives on Human Development", "Perspectives on Human Development"},
        {"studies after eisenstein", "Studies After Eisenstein", "Studies after Eisenstein"},
        {"books beyond their texts", "Books Beyond Their Texts", "Books beyond Their Texts"},
        {"typesetting with the macintosh", "Typesetting With the Macintosh", "Typesetting with the Macintosh"},
        {"a book about fonts", "A Book About Fonts", "A Book about Fonts"},
        {"what the world is made of", "What the World Is Made Of", "What the World Is Made Of"},
        {"from sand to circuits", "From Sand to Circuits", "From Sand to Circuits"},
        {"the LaTeX companion", "The LaTeX Companion", "The LaTeX Companion"},
        {"a user's guide for TeXHelp", "A User's Guide for TeXHelp", "A User's Guide for TeXHelp"},
        // The first word of a part takes a capital after a colon, a question
        // or exclamation mark or a dash; a major word after a slash as any
        // other; a name typed with a small first letter stays as typed.
        {"computer addiction? a study", "Computer Addiction? A Study", "Computer Addiction? A Study"},
        {"types: forms and use: a study in survivals", "Types: Forms and Use: A Study in Survivals",
         "Types: Forms and Use: A Study in Survivals"},
        {"stop! a guide for the lost", "Stop! A Guide for the Lost", "Stop! A Guide for the Lost"},
        {"graphics in india \u2014 an architecture", "Graphics in India \u2014 An Architecture",
         "Graphics in India \u2014 An Architecture"},
        {"typography now\u2014the next wave", "Typography Now\u2014The Next Wave", "Typography Now\u2014The Next Wave"},
        {"an edit/insert program for tables", "An Edit/Insert Program for Tables", "An Edit/Insert Program for Tables"},
        {"tofu with pdfTeX and unicode", "Tofu With pdfTeX and Unicode", "Tofu with pdfTeX and Unicode"},
    };
    FakeErrorReport::Installation errors;
    auto shortOnly = titleTemplate();
    auto every = titleTemplate({.everyPreposition = true});
    for (const Row& r : rows) {
        for (const auto& t : {shortOnly, every})
            t->setTitle(QString::fromUtf8(r.typed));
        EXPECT_EQ(shortOnly->toString(), QString::fromUtf8(r.shortOnly)) << r.typed;
        EXPECT_EQ(every->toString(), QString::fromUtf8(r.everyPreposition)) << r.typed;
    }
    every->setTitle(QStringLiteral("letters with an introduction"));
    every->setSubTitle(QStringLiteral("with notes"));
    EXPECT_EQ(every->toString(), QStringLiteral("Letters with an Introduction: With Notes"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST(TitleCapitalization, WordTestAndCapitalizeWriteTheCallersWord)
{
    auto headline = titleTemplate();
    auto sentence = titleTemplate({.sentence = true});
    QString word = QStringLiteral("The");
    EXPECT_FALSE(headline->shouldBeCapitalized(word, false));
    EXPECT_EQ(word, QStringLiteral("the"));
    word = QStringLiteral("War");
    EXPECT_TRUE(headline->shouldBeCapitalized(word, false));
    EXPECT_EQ(word, QStringLiteral("war"));
    // A capital typed inside a word is kept.
    word = QStringLiteral("LaTeX");
    EXPECT_TRUE(headline->shouldBeCapitalized(word, false));
    EXPECT_EQ(word, QStringLiteral("LaTeX"));
    word = QString();
    EXPECT_TRUE(headline->shouldBeCapitalized(word, true));

    // Sentence style keeps the word and answers whether it begins with a capital.
    word = QStringLiteral("The");
    EXPECT_TRUE(sentence->shouldBeCapitalized(word, false));
    EXPECT_EQ(word, QStringLiteral("The"));
    word = QStringLiteral("war");
    EXPECT_FALSE(sentence->shouldBeCapitalized(word, false));
    // Ignoring the style applies the minor-word test and lower-cases.
    word = QStringLiteral("Between");
    EXPECT_FALSE(sentence->shouldBeCapitalized(word, true));
    EXPECT_EQ(word, QStringLiteral("between"));
    // A foreign word in a headline template keeps its case too.
    word = QStringLiteral("Die");
    EXPECT_TRUE(headline->shouldBeCapitalized(word, false));
    EXPECT_EQ(word, QStringLiteral("Die"));

    QString w = QStringLiteral("war");
    EXPECT_EQ(headline->capitalize(w, true), QStringLiteral("War"));
    EXPECT_EQ(w, QStringLiteral("War"));
    EXPECT_EQ(headline->capitalize(w, false), QStringLiteral("war"));
    EXPECT_EQ(w, QStringLiteral("war"));
    w = QString();
    EXPECT_EQ(headline->capitalize(w, true), QString());
    w = QStringLiteral("(war");
    EXPECT_EQ(headline->capitalize(w, true), QStringLiteral("(war"));
    w = QStringLiteral("ßtraße");
    EXPECT_EQ(headline->capitalize(w, true), QStringLiteral("ßtraße")) << "one character stays one";
}

TEST(TitleCapitalization, CloneCopiesTheSevenOptionsOnly)
{
    for (bool italic : {true, false}) {
        auto source = titleTemplate({.italic = italic,
                                     .square = false,
                                     .sentence = true,
                                     .hyphenCapital = false,
                                     .periodicalTypes = true,
                                     .bookTypes = true});
        auto target = titleTemplate();
        target->setTitle(QStringLiteral("the war of the worlds"));
        source->CloneForHeadingCapitalization(target);
        EXPECT_EQ(target->fontType(), italic ? 1 : 2);
        EXPECT_FALSE(target->squareBracketsForTranslation());
        EXPECT_TRUE(target->sentenceCapitalization());
        EXPECT_FALSE(target->capitalizeHyphenatedWord());
        EXPECT_TRUE(target->supportPeriodicalTypes());
        EXPECT_TRUE(target->supportBookTypes());
        EXPECT_EQ(target->BookAndArticleRule(), QStringLiteral("Capitalize the first word."));
        EXPECT_EQ(target->title(), QStringLiteral("the war of the worlds"));
        FormattedString out;
        out.Reset();
        target->ToFormattedString(out, true);
        EXPECT_EQ(phrasesOf(out), QStringList{QStringLiteral("The war of the worlds/%1").arg(italic ? 1 : 2)});
    }
    // Its own target: reset with its own options.
    auto self = titleTemplate({.italic = false, .sentence = true});
    self->CloneForHeadingCapitalization(self);
    EXPECT_EQ(self->fontType(), 2);
    EXPECT_TRUE(self->sentenceCapitalization());

    // No target, or another kind of object: an error through the layer.
    FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine, rirIgnoreLine};
    titleTemplate()->CloneForHeadingCapitalization(nullptr);
    titleTemplate({.italic = false})->CloneForHeadingCapitalization(std::make_shared<FormattedString>());
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].number, 91);
    EXPECT_EQ(fake->questions[1].number, 13);
}

TEST(TitleTemplate, RendersThePartsWithTheirFormatsAndBrackets)
{
    struct Row {
        const char* title;
        const char* subTitle;
        const char* translation;
        QStringList square;  // phrases, italic template
        QStringList round;   // phrases, underline template with parentheses
    };
    const Row rows[] = {
        {"war", "", "", {"War/1"}, {"War/2"}},
        {"war", "a study", "", {"War/1", ": /1", "A Study/1"}, {"War/2", ": /2", "A Study/2"}},
        {"war", "", "guerre", {"War/1", " [/0", "Guerre/0", "]/0"}, {"War/2", " (/0", "Guerre/0", ")/0"}},
        {"war",
         "a study",
         "guerre",
         {"War/1", ": /1", "A Study/1", " [/0", "Guerre/0", "]/0"},
         {"War/2", ": /2", "A Study/2", " (/0", "Guerre/0", ")/0"}},
        {"", "a study", "", {"A Study/1"}, {"A Study/2"}},
        {"", "a study", "guerre", {"A Study/1", " [/0", "Guerre/0", "]/0"}, {"A Study/2", " (/0", "Guerre/0", ")/0"}},
        {"", "", "guerre", {"[/0", "Guerre/0", "]/0"}, {"(/0", "Guerre/0", ")/0"}},
        {"", "", "", {}, {}},
    };
    auto square = titleTemplate({.italic = true, .square = true});
    auto round = titleTemplate({.italic = false, .square = false});
    for (const Row& r : rows) {
        for (auto* t : {square.get(), round.get()}) {
            t->setTitle(QString::fromUtf8(r.title));
            t->setSubTitle(QString::fromUtf8(r.subTitle));
            t->setTranslation(QString::fromUtf8(r.translation));
        }
        // Notes, bibliography entries and shortened notes look the same.
        for (auto [isFootnote, shortened] : {std::pair{true, false}, {false, false}, {true, true}}) {
            FormattedString a;
            a.Reset();
            a.add(QStringLiteral("Before. "));
            square->ToFormattedString(a, isFootnote, shortened);
            EXPECT_EQ(phrasesOf(a), QStringList{QStringLiteral("Before. /0")} + r.square) << r.title << r.subTitle;
            FormattedString b;
            b.Reset();
            round->ToFormattedString(b, isFootnote, shortened);
            EXPECT_EQ(phrasesOf(b), r.round) << r.title << r.subTitle << r.translation;
        }
        EXPECT_EQ(square->toString(), square->toString(false, true));
    }
}

TEST(TitleTemplate, RenderingBeforeResetFailsThroughTheLayer)
{
    FakeErrorReport::Installation fake;
    fake->answers = QList<qint16>(8, rirIgnoreLine);
    OutputTemplateTitle t;
    auto scratch = std::make_shared<FormattedString>();
    t.Initialize(scratch);
    t.setTitle(QStringLiteral("war"));
    EXPECT_EQ(t.toString(), QString());
    ASSERT_FALSE(fake->questions.isEmpty());
    EXPECT_EQ(fake->questions[0].number, 9);
}

TEST(TitleTemplate, ParseSplitsTheTypedTitle)
{
    struct Row {
        const char* typed;
        const char* title;
        const char* subTitle;
        const char* translation;
        const char* left;  // what Parse leaves in the caller's text
    };
    const Row rows[] = {
        {"  War and Peace  ", "War and Peace", "", "", "War and Peace"},
        {"War: A Study: Part One", "War", "A Study: Part One", "", "War: A Study: Part One"},
        {"War:A Study", "War:A Study", "", "", "War:A Study"},
        {"War: A Study [Monograph]", "War", "A Study", "Monograph", "War: A Study"},
        {"La guerre (The War)", "La guerre", "", "The War", "La guerre"},
        {"La guerre (The War )", "La guerre", "", "The War", "La guerre"},
        {"War [Abstract] and Peace", "War [Abstract] and Peace", "", "", "War [Abstract] and Peace"},
        {"War and Peace)", "War and Peace", "", "", "War and Peace"},
        {"War [Abstract] (Monograph)", "War [Abstract]", "", "Monograph", "War [Abstract]"},
        {"War (inner (part)", "War (inner", "", "part", "War (inner"},
        {"(Monograph)", "", "", "Monograph", ""},
        {"", "", "", "", ""},
    };
    auto t = titleTemplate();
    for (const Row& r : rows) {
        t->setTranslation(QStringLiteral("earlier"));
        QString typed = QString::fromUtf8(r.typed);
        t->Parse(typed);
        EXPECT_EQ(t->title(), QString::fromUtf8(r.title)) << r.typed;
        EXPECT_EQ(t->subTitle(), QString::fromUtf8(r.subTitle)) << r.typed;
        EXPECT_EQ(t->translation(), QString::fromUtf8(r.translation)) << r.typed;
        EXPECT_EQ(typed, QString::fromUtf8(r.left)) << r.typed;
    }
}

TEST(TitleTemplate, TitleTypesAreFixedByTheFirstList)
{
    auto periodical = titleTemplate({.periodicalTypes = true});
    EXPECT_EQ(periodical->SupportedTitleTypes(false), OutputTemplateTitle::periodicalTitleTypes());
    periodical->setTranslation(QStringLiteral("aBSTRACT"));
    EXPECT_EQ(periodical->TitleType(), QStringLiteral("Abstract"));
    periodical->setTranslation(QStringLiteral("La guerre"));
    EXPECT_EQ(periodical->TitleType(), QStringLiteral("English translation"));
    periodical->setTitleType(QStringLiteral("letter TO THE editor"));
    EXPECT_EQ(periodical->translation(), QStringLiteral("Letter to the editor"));
    periodical->setTitleType(QStringLiteral("Review"));
    EXPECT_EQ(periodical->translation(), QStringLiteral("Letter to the editor"));
    periodical->setTranslation(QString());
    EXPECT_EQ(periodical->TitleType(), QStringLiteral("English translation"));

    // A fresh template without periodical types: the first argument builds
    // the list, and every later call with it gets the same list.
    auto book = titleTemplate();
    EXPECT_FALSE(book->supportBookTypes());
    EXPECT_EQ(book->SupportedTitleTypes(true), (QStringList{"English translation", "Monograph"}));
    EXPECT_TRUE(book->supportBookTypes());
    const TitleTemplateOptions periodicalOn{.useItalicFont = true,
                                            .squareBracketsForTranslation = true,
                                            .sentenceCapitalization = false,
                                            .capitalizeHyphenatedWord = true,
                                            .BookAndArticleRule = QString(),
                                            .SupportPeriodicalTypes = true,
                                            .supportBookTypes = true};
    book->Reset(periodicalOn);
    EXPECT_EQ(book->SupportedTitleTypes(true), (QStringList{"English translation", "Monograph"}));

    auto plain = titleTemplate();
    EXPECT_EQ(plain->SupportedTitleTypes(false), QStringList{"English translation"});
    plain->setTitleType(QStringLiteral("Monograph"));
    EXPECT_EQ(plain->translation(), QString()) << "not a listed type here";
    plain->Reset({.useItalicFont = true,
                  .squareBracketsForTranslation = true,
                  .sentenceCapitalization = false,
                  .capitalizeHyphenatedWord = true,
                  .BookAndArticleRule = QString(),
                  .SupportPeriodicalTypes = true,
                  .supportBookTypes = false});
    EXPECT_EQ(plain->SupportedTitleTypes(false), QStringList{"English translation"}) << "a Reset rebuilds nothing";
    EXPECT_FALSE(plain->supportBookTypes());
}

// A template that outlives styles (the controller's) answers each style's
// argument with that style's list, and TitleType reads the same list.
TEST(TitleTemplate, TitleTypesFollowTheArgumentOfEachStyle)
{
    auto t = titleTemplate();
    EXPECT_EQ(t->SupportedTitleTypes(true), (QStringList{"English translation", "Monograph"}));
    EXPECT_EQ(t->SupportedTitleTypes(false), QStringList{"English translation"});
    EXPECT_FALSE(t->supportBookTypes());
    t->setTranslation(QStringLiteral("monograph"));
    EXPECT_EQ(t->TitleType(), QStringLiteral("English translation")) << "no book types now";
    EXPECT_EQ(t->SupportedTitleTypes(true), (QStringList{"English translation", "Monograph"}));
    EXPECT_TRUE(t->supportBookTypes());
    EXPECT_EQ(t->TitleType(), QStringLiteral("Monograph"));
    t->setTitleType(QStringLiteral("MONOGRAPH"));
    EXPECT_EQ(t->translation(), QStringLiteral("Monograph"));

    // The periodical types stay whatever the argument.
    auto periodical = titleTemplate({.periodicalTypes = true});
    EXPECT_EQ(periodical->SupportedTitleTypes(true), OutputTemplateTitle::periodicalTitleTypes());
    EXPECT_EQ(periodical->SupportedTitleTypes(false), OutputTemplateTitle::periodicalTitleTypes());
}
