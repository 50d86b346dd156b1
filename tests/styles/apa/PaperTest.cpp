// The APA paper on the real builder objects: the three sections and their
// pages, the running head, the title page and author note by paper type and
// values, the contents, lists and abstract, the main text and the back
// matter, compared with tables of the instructions each page records.
#include "ApaFixture.h"

#include "common/errortrap/StateDump.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbText.h"
#include "styles/apa/Library.h"
#include "styles/apa/Sequence.h"
#include "styles/apa/TitlePage.h"

#include <functional>
#include <utility>

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kCRLF = QStringLiteral("\r\n");
QString St(const QString& s) { return instr(2, s); }
QString Tx(const QString& s) { return instr(0, s); }
QString Click(const QString& s) { return instr(1, s); }
QString Ret(int n) { return instr(0, QString(n, QLatin1Char('\r'))); }
QString Align(int n) { return instr(4, QString::number(n)); }
QString Mark(const QString& s) { return instr(3, s); }
QString Toc(int n) { return instr(9, QString::number(n)); }
QString Hint(int n) { return instr(16, QString::number(n)); }
// Text set plain over its paragraph style.
QString Plain(const QString& s) { return instr(18, s); }
QStringList Heading(const QString& h) { return {St("-2"), Tx(h + kCRLF), Align(1)}; }
QStringList Section(const QString& h, const QString& p, const QString& style = QStringLiteral("Paragraph"))
{
    return Heading(h) + QStringList{St(style), Click(p)};
}
QStringList Caption(const QString& label, const QString& kind)
{
    return {St("-35"), Tx(label + " "), instr(12, label), Tx(". DELETE ME: Sample " + kind + " caption" + kCRLF),
            St("Paragraph")};
}
QStringList Sub(const QString& h, const QString& p, int hint)
{
    QStringList out{St("-3"), Tx(h + kCRLF), St("Paragraph"), Click(p)};
    if (hint != -1)
        out << Hint(hint);
    return out << Ret(1);
}
// A title-page value as typed or its bracketed placeholder, without a return.
QString Val(const QString& valueOrPlaceholder, bool typed)
{
    return typed ? Tx(valueOrPlaceholder) : Click("[" + valueOrPlaceholder + "]");
}

const QString kAuthorPlaceholder = QStringLiteral("The primary author(s) of this paper");
const QString kAffiliationPlaceholder =
    QStringLiteral("Institution where research was conducted, or use author's city and state of residence (APA 2.02)");
const QList<int> kEverySection = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

QStringList lengthNote(int length)
{
    return {Click("DELETE ME: The Running head is an abbreviated title, maximum 50 characters, counting "),
            Click("letters, punctuation, and spaces between words (APA 8.03). It is currently " +
                  QString::number(length) + " characters."),
            St("Front Matter"), Ret(3)};
}

}  // namespace

using ApaPaper = ApaFixture;

TEST_F(ApaPaper, ThreeSectionsOfFiveSixAndThreePagesWhateverIsTicked)
{
    const struct {
        qint16 lower, upper;
        bool sameAsPrevious;
    } rows[] = {{0, 4, false}, {5, 10, true}, {11, 13, true}};
    for (qint16 paperType : {0, 1, 3}) {
        for (const QList<int>& ticked : {QList<int>{}, QList<int>{0, 10}, QList<int>{5, 7}, kEverySection}) {
            SCOPED_TRACE(std::to_string(paperType) + " with " + std::to_string(ticked.size()) + " ticked");
            auto d = describe(paperType, ticked, {{"Title", "Memory and Sleep"}}, QStringLiteral("citation"));
            ASSERT_EQ(d->sectionCount(), 3);
            for (int s = 0; s < 3; ++s) {
                auto section = d->section(s + 1);
                EXPECT_EQ(section->Lower(), rows[s].lower);
                EXPECT_EQ(section->Upper(), rows[s].upper);
                EXPECT_TRUE(section->arabic()) << s;
                EXPECT_TRUE(section->pageNumberVisible()) << s;
                EXPECT_FALSE(section->restartNumbering()) << s;
                EXPECT_EQ(section->sameAsPreviousSection(), rows[s].sameAsPrevious) << s;
                EXPECT_FALSE(section->verticallyJustified()) << s;
                EXPECT_FALSE(section->newSectionAfterEveryPage()) << s;
                // The label only on the title page, the first page of the
                // first section, when that page is made.
                EXPECT_EQ(section->pageHeader(), QStringLiteral("2MEMORY AND SLEEP")) << s;
                const bool titlePage = s == 0 && ticked.contains(0);
                EXPECT_EQ(section->firstPageHeader(),
                          titlePage ? QStringLiteral("2Running head: MEMORY AND SLEEP") : QString())
                    << s;
                for (int i = rows[s].lower; i <= rows[s].upper; ++i)
                    ASSERT_TRUE(section->page(qint16(i))) << i;
            }
            // The body's own page is always empty; so are method, results
            // and discussion without the body.
            const bool body = ticked.contains(5);
            EXPECT_TRUE(pageOf(*d, 5).isEmpty());
            for (int i = 7; i <= 9; ++i)
                EXPECT_EQ(pageOf(*d, i).isEmpty(), !body) << i;
            for (int i : {0, 1, 2, 3, 4, 10, 11, 12, 13})
                EXPECT_FALSE(pageOf(*d, i).isEmpty()) << i;
        }
    }
    EXPECT_FALSE(apa::DocumentBuilder::params());
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(ApaPaper, TheRunningHeadAndItsLengthNote)
{
    const QString sixtyFive = QStringLiteral("Effects of Sleep Deprivation among Adolescent Learners in Schools");
    ASSERT_EQ(sixtyFive.size(), 65);
    const struct {
        QString title, header;
        int length;
    } cases[] = {
        {"Memory and Sleep", "2Running head: MEMORY AND SLEEP", 30},
        // A long title is cut back to its last whole word within 50.
        {sixtyFive, "2Running head: EFFECTS OF SLEEP DEPRIVATION AMONG", 48},
        {"Effects of Sleep Deprivation on the  Memory", "2Running head: EFFECTS OF SLEEP DEPRIVATION ON THE", 49},
        {"Effects of Sleep Deprivation among U and Me", "2Running head: EFFECTS OF SLEEP DEPRIVATION AMONG U", 50},
        {"Supercalifragilisticexpialidociousnesses and more", "2Running head: SUPERCALIFRAGILISTICEXPIALIDOCIOUSNE",
         50},
        {"", "3Running head: DOUBLE CLICK AND SELECT ME TO ENTER AN ABBREVIATED TITLE", 70},
        {"    ", "2Running head: DOUBLE CLICK AND SELECT ME TO ENTER AN ABBREVIATED TITLE", 70},
        {"  Memory and Sleep  ", "2Running head: MEMORY AND SLEEP", 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        auto d = describe(0, {0}, {{"Title", c.title}});
        EXPECT_EQ(d->section(1)->firstPageHeader(), c.header);
        // The other pages carry the head without its label.
        const QString unlabelled = c.header.left(1) + c.header.mid(15);
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(d->section(s)->pageHeader(), unlabelled) << s;
        const QStringList page = pageOf(*d, 0);
        ASSERT_GE(page.size(), 4);
        EXPECT_EQ(page.mid(0, 4), lengthNote(c.length));
        EXPECT_EQ(c.header.size() - 1, c.length);
        // The title line keeps the title as typed, blanks and all.
        EXPECT_EQ(page[4], c.title.isEmpty() ? Click("[The title of your paper]") : Tx(c.title));
    }
    // Capitals one for one where the letter has one; the note always
    // counts the head it describes.
    auto d = describe(0, {0}, {{"Title", QStringLiteral("Gr\u00FC\u00DFe aus K\u00F6ln")}});
    const QString head = d->section(1)->firstPageHeader().mid(1);
    EXPECT_TRUE(head.startsWith(QStringLiteral("Running head: GR\u00DC"))) << head.toStdString();
    EXPECT_EQ(pageOf(*d, 0).mid(0, 4), lengthNote(int(vb::Len(head))));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(ApaPaper, TitlePageByPaperTypeAndValues)
{
    const QMap<QString, QString> all = {{"Title", "On Sleep"},       {"Author", "Ann Lee"},
                                        {"College", "Hill College"}, {"Affiliation", "State University"},
                                        {"2nd Author", "Bo Kim"},    {"2nd Author's Affil.", "City College"}};
    const QStringList shortAll = {Tx("On Sleep"), Ret(1), Tx("Ann Lee"), Ret(1), Tx("Hill College"), Ret(1)};
    const QStringList shortNone = {Click("[The title of your paper]"),
                                   Ret(1),
                                   Click("[" + kAuthorPlaceholder + "]"),
                                   Ret(1),
                                   Click("[The College which grants your degree]"),
                                   Ret(1)};
    const struct {
        qint16 paperType;
        QMap<QString, QString> values;
        QStringList lines;  // after the length note, up to the author note
    } cases[] = {
        {0, all, shortAll},
        {1, all, shortAll},
        {2, all, shortAll},
        {2, {}, shortNone},
        {3,
         all,
         {Tx("On Sleep"), Ret(1), Tx("Ann Lee"), Ret(1), Tx("State University"), Ret(1), Tx("Bo Kim"), Ret(1),
          Tx("City College"), Ret(1)}},
        {3,
         {{"Title", "On Sleep"}, {"Author", "Ann Lee"}, {"2nd Author", "Bo Kim"}},
         {Tx("On Sleep"), Ret(1), Tx("Ann Lee"), Ret(1), Click("[" + kAffiliationPlaceholder + "]"), Ret(1),
          Tx("Bo Kim"), Ret(1), Click("[" + kAffiliationPlaceholder + "]"), Ret(1)}},
        {3,
         {{"Title", "On Sleep"}, {"2nd Author's Affil.", "City College"}},
         {Tx("On Sleep"), Ret(1), Click("[" + kAuthorPlaceholder + "]"), Ret(1),
          Click("[" + kAffiliationPlaceholder + "]"), Ret(1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.paperType) + " with " + std::to_string(c.values.size()) + " values");
        const QStringList page = pageOf(*describe(c.paperType, {0}, c.values), 0);
        const QStringList lines = page.mid(4, c.lines.size());
        EXPECT_EQ(lines, c.lines) << readable(page).toStdString();
        const bool note = page.contains(Tx("Author Note" + kCRLF + kCRLF));
        EXPECT_EQ(note, c.paperType == 3);
        if (c.paperType != 3) {
            EXPECT_EQ(page.size(), 4 + c.lines.size());
        }
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(ApaPaper, TheAuthorNoteNamesTheAuthorsOrTheirPlaceholders)
{
    auto paragraphs = [](const QStringList& first, const QString& author, const QString& affiliation) {
        return QStringList{Ret(1), Tx("Author Note" + kCRLF + kCRLF), St("-1")} + first +
               QStringList{Tx("."),
                           Ret(1),
                           author,
                           Tx(" is now at "),
                           Click("[New affiliation]"),
                           Click("Delete this paragraph if affiliation has not changed"),
                           Ret(1),
                           Click("If there are special circumstances or conflicts of interest, disclose them here"),
                           Click("Identify financial support for your study, colleagues who assisted, and personal "
                                 "thanks"),
                           Ret(1),
                           Tx("Correspondence concerning this article should be addressed to "),
                           author,
                           Tx(", "),
                           affiliation,
                           Tx(", "),
                           Click("[Place]"),
                           Tx(", "),
                           Click("[State]"),
                           Tx(" "),
                           Click("[Zipcode]"),
                           Tx("." + kCRLF),
                           Tx("E-mail: "),
                           Click("[yourname@example.edu]")};
    };
    const QString ann = Val("Ann Lee", true), state = Val("State University", true);
    const QString noAuthor = Val(kAuthorPlaceholder, false), noAffiliation = Val(kAffiliationPlaceholder, false);
    const struct {
        const char* name;
        QMap<QString, QString> values;
        QStringList note;
    } cases[] = {
        {"all values",
         {{"Author", "Ann Lee"},
          {"Affiliation", "State University"},
          {"2nd Author", "Bo Kim"},
          {"2nd Author's Affil.", "City College"}},
         paragraphs({ann, Tx(", "), state, Tx("; "), Tx("Bo Kim"), Tx(", "), Tx("City College")}, ann, state)},
        {"no second author",
         {{"Author", "Ann Lee"}, {"Affiliation", "State University"}, {"2nd Author's Affil.", "City College"}},
         paragraphs({ann, Tx(", "), state}, ann, state)},
        {"empty author",
         {{"Author", ""}, {"Affiliation", "State University"}},
         paragraphs({noAuthor, Tx(", "), state}, noAuthor, state)},
        {"empty second affiliation",
         {{"Author", "Ann Lee"}, {"2nd Author", "Bo Kim"}},
         paragraphs({ann, Tx(", "), noAffiliation, Tx("; "), Tx("Bo Kim"), Tx(", "), noAffiliation}, ann,
                    noAffiliation)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList page = pageOf(*describe(3, {0}, c.values), 0);
        EXPECT_EQ(page.mid(page.size() - c.note.size()), c.note) << readable(page).toStdString();
    }
    // The author's placeholder appears three times, never followed by a return.
    const QStringList page = pageOf(*describe(3, {0}, {{"Affiliation", "State University"}}), 0);
    const QString authorClick = Click("[" + kAuthorPlaceholder + "]");
    EXPECT_EQ(page.count(authorClick), 4);  // the title-page line and the note's three
    for (qsizetype i = page.indexOf(Tx("Author Note" + kCRLF + kCRLF)); i < page.size() - 1; ++i)
        if (page[i] == authorClick) {
            EXPECT_NE(page[i + 1], Ret(1)) << i;
        }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(ApaPaper, ContentsListsAndAbstract)
{
    auto d = describe(1, kEverySection);
    EXPECT_EQ(pageOf(*d, 1), (Heading("Table of Contents") + QStringList{Toc(0), St("-1")}));
    EXPECT_EQ(pageOf(*d, 2), (Heading("List of Tables") + QStringList{Toc(3), St("-1")}));
    EXPECT_EQ(pageOf(*d, 3), (Heading("List of Figures") + QStringList{Toc(2), St("-1")}));
    // The abstract's label is a level-1 heading set plain.
    EXPECT_EQ(pageOf(*d, 4),
              (QStringList{St("-2"), Plain("Abstract" + kCRLF), Align(1), St("-1"),
                           Click("Summarize the paper in 150 to 250 words with a single paragraph without "
                                 "indentation (APA 2.04).")}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(ApaPaper, MainTextByPaperTypeAndBody)
{
    const QString opening = QStringLiteral("Click here and type your paper.  In the Introduction, you should:");
    const QStringList prompts = {
        Click("1) Introduce the problem (APA 2.05)"),
        Hint(0),
        Ret(2),
        Click("2) Explore importance of the problem (APA 2.05)"),
        Hint(1),
        Ret(2),
        Click("3) Describe relevant scholarship (APA 2.05)"),
        Hint(2),
        Ret(2),
        Click("4) State hypotheses and their correspondence to research design (APA 2.05)"),
        Hint(3),
        Ret(2),
    };
    const QStringList centredTitle = {
        St("-1"), Align(0), Tx("On Sleep" + kCRLF), Align(1), St("Paragraph"), Click(opening), Ret(1), Ret(1)};
    const QStringList introductionHeading = Section("Introduction", opening) + QStringList{Ret(1)};
    const QStringList captions = Caption("Figure", "figure") + Caption("Table", "table");
    const struct {
        qint16 paperType;
        QList<int> ticked;
        QStringList introduction;
        bool runsOn;
    } cases[] = {
        {0, {5, 2, 3}, centredTitle + prompts + captions, true},
        {3, {5}, centredTitle + prompts, true},
        {1, {5, 3}, introductionHeading + prompts + Caption("Figure", "figure"), false},
        {2, {5, 2}, introductionHeading + prompts + Caption("Table", "table"), false},
        {0, {2, 3, 7, 8, 9}, captions, true},  // no body: the captions alone
        {1, {6}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.paperType) + " with " + std::to_string(c.ticked.size()) + " ticked");
        auto d = describe(c.paperType, c.ticked, {{"Title", "On Sleep"}});
        EXPECT_EQ(pageOf(*d, 6), c.introduction) << readable(pageOf(*d, 6)).toStdString();
        if (c.ticked.contains(5)) {
            for (int i = 7; i <= 9; ++i) {
                EXPECT_EQ(d->section(2)->page(qint16(i))->pageBreakSuppressed(), c.runsOn) << i;
            }
        }
        EXPECT_EQ(pageOf(*d, 10),
                  (QStringList{St("-2"), Mark("References"), Plain("References" + kCRLF), St("Bibliographic Reference"),
                               Ret(1), Mark("ReferencesEnd"), instr(15)}));
        EXPECT_FALSE(d->section(2)->page(10)->pageBreakSuppressed());
    }
    // An empty title: the placeholder title centred.
    EXPECT_EQ(pageOf(*describe(3, {5}), 6).mid(0, 3),
              (QStringList{St("-1"), Align(0), Tx("The title of your paper" + kCRLF)}));

    auto d = describe(0, {5});
    EXPECT_EQ(
        pageOf(*d, 7),
        (Section("Method", "Describe in detail how the study was conducted. (APA 2.06)") +
         QStringList{Hint(4), Ret(1)} +
         Sub("Participant (subject) characteristics",
             "Detail the sample's major demographic characteristics (APA 2.06)", 5) +
         Sub("Sampling procedures", "Describe the procedures for selecting participants (APA 2.06)", 6) +
         Sub("Sample size, power, and precision",
             "Demonstrate that sample size has sufficient power for results' precision (APA 2.06)", 7) +
         Sub("Measures and covariates", "Define primary and secondary outcome measures and covariates (APA 2.06)", 8) +
         Sub("Research design", "Specify the research design (APA 2.06)", 9) +
         Sub("Experimental manipulations or interventions",
             "Describe the content, setting, properties, and participants of the intervention (APA 2.06)", 10)));
    EXPECT_EQ(pageOf(*d, 8),
              (Section("Results", "Report and summarize the results of your experiment (APA 2.07)") +
               QStringList{Hint(11), Ret(1)} +
               Sub("Recruitment", "Provide dates of when you recruited subjects, plus follow-up (APA 2.07)", -1) +
               Sub("Statistics and data analysis", "Analyze the data to disprove the null hypothesis (APA 2.07)", -1) +
               Sub("Ancillary analyses", "Report any other analyses performed (e.g. for subgroups) (APA 2.07)", -1) +
               Sub("Participant flow", "Describe the flow of partipants through the study (APA 2.07)", -1) +
               Sub("Intervention or manipulation fidelity",
                   "Provide evidence that intervention was administered correctly (APA 2.07)", -1) +
               Sub("Baseline data",
                   "Provide baseline demographic and/or clinical characteristics of each group (APA 2.07)", -1) +
               Sub("Adverse events", "Deatail all events with serious consequences (APA 2.07)", -1)));
    EXPECT_EQ(pageOf(*d, 9), (Section("Discussion", "Examine and interpret the results to draw inferences and "
                                                    "conclusions from them (APA 2.08)") +
                              QStringList{Hint(12)}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(ApaPaper, BackMatterTablesFiguresAppendix)
{
    auto d = describe(0, kEverySection);
    EXPECT_EQ(pageOf(*d, 11), Section("Table 1. Sample table caption.", "Start each on a separate page (APA 8.03)"));
    EXPECT_EQ(pageOf(*d, 12), Section("Figure 1. Sample figure caption.", "Start each on a separate page (APA 8.03)"));
    EXPECT_EQ(pageOf(*d, 13), Section("Appendix", "Use appendices only if they help to understand, evaluate, or "
                                                  "replicate the study (APA 2.13)"));
    for (int i = 11; i <= 13; ++i)
        EXPECT_FALSE(d->section(3)->page(qint16(i))->pageBreakSuppressed()) << i;
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(ApaPaper, ASectionTheBuilderDidNotMakeEndsOnlyItsAdder)
{
    // A skeleton that reports a failure for the main text's section and
    // answers no section, as the builder does.
    struct Refusing : Object, styles::IPaperSkeleton {
        std::shared_ptr<builder::KwPDocument> inner;
        int reports = 0;
        qint16 PaperType() const override { return inner->PaperType(); }
        QString outputType() const override { return inner->outputType(); }
        bool part(qint16 index) override { return inner->part(index); }
        QString UserConfigurationValue(const QString& key) override { return inner->UserConfigurationValue(key); }
        std::shared_ptr<styles::IPaperSection>
        AddSection(qint16 lower, qint16 upper, const styles::SectionLayout& layout, const QString& pageHeader) override
        {
            if (lower == 5) {
                ++reports;
                return nullptr;
            }
            return inner->AddSection(lower, upper, layout, pageHeader);
        }
    };
    auto refusing = std::make_shared<Refusing>();
    refusing->inner = skeleton(0, kEverySection);
    style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(refusing)));
    EXPECT_EQ(refusing->reports, 1);
    ASSERT_EQ(refusing->inner->sectionCount(), 2);
    EXPECT_EQ(refusing->inner->section(1)->Lower(), 0);
    EXPECT_EQ(refusing->inner->section(2)->Lower(), 11);
    EXPECT_FALSE(pageOf(*refusing->inner, 13).isEmpty());
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
    EXPECT_FALSE(apa::DocumentBuilder::params());

    // No skeleton at all: error 91 through the layer, and nothing held.
    style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr()));
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 91);
    EXPECT_FALSE(apa::DocumentBuilder::params());
    EXPECT_THROW(apa::DocumentBuilder::requiredParams(), Error);
}

// The skeleton being filled is one of the library's globals: a report lists
// it (here outside the sequence, where none is set, so the page procedure
// fails with error 91).
TEST_F(ApaPaper, AReportListsTheSkeletonBeingFilledAmongTheGlobals)
{
    registerQuilloFormatAPA(ObjectFactory::instance());
    errors->answers = {rirDoDumpVariable, rirIgnoreLine};
    apa::DocumentBuilder::AddTitlePage(std::make_shared<builder::KwPPage>());
    ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatAPA.Main2"));
    ASSERT_FALSE(errors->questions.isEmpty());
    EXPECT_EQ(errors->questions.front().number, 91);
    EXPECT_GE(errors->dumpLines.indexOf(rirGlobalBanner()), 0);
    bool listed = false;
    for (const auto& v : errors->variables)
        if (v.name == QStringLiteral("DocumentBuilder.params"))
            listed = v.value.isNothing();
    EXPECT_TRUE(listed);
}
