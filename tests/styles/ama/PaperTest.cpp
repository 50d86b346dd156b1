// The AMA paper on the real builder objects: the three sections and their
// seven pages, every page's instructions, the title page by paper type and
// typed values, and the last name its prompts use.
#include "styles/ama/Main2.h"
#include "styles/ama/Sequence.h"
#include "styles/ama/TitlePage.h"
#include "tests/paper/builder/StyleSkeletonFixture.h"

#include <functional>
#include <utility>

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kAmaCRLF = QStringLiteral("\r\n");
QString AmaSt(const QString& s) { return instr(2, s); }
QString AmaTx(const QString& s) { return instr(0, s); }
QString AmaBold(const QString& s) { return instr(6, s); }
QString AmaClick(const QString& s) { return instr(1, s); }
QString AmaRet(int n) { return instr(0, QString(n, QLatin1Char('\r'))); }
QString AmaMark(const QString& s) { return instr(3, s); }
QString AmaHint(int n) { return instr(16, QString::number(n)); }
const QString kAmaLeft = instr(4, QStringLiteral("1"));
const QString kAmaFootnoteStart = instr(13);
const QString kAmaFootnoteEnd = instr(14);
const QString kAmaNoClosingParagraph = instr(15);
const QString kAmaNoNumbering = instr(17);
QStringList AmaHeadingAndPrompt(const QString& h, const QString& p)
{
    return {AmaSt("-2"), AmaTx(h + kAmaCRLF), kAmaLeft, AmaSt("Paragraph"), AmaClick(p)};
}

}  // namespace

using AmaPaper = StyleSkeletonFixture<ama::Main2>;

TEST_F(AmaPaper, ThreeSectionsOfTwoFourAndOnePagesWhateverIsTicked)
{
    struct Row {
        qint16 lower, upper;
        bool visible, restart, sameAsPrevious;
    };
    const Row rows[] = {{0, 1, false, false, false}, {2, 5, true, true, false}, {6, 6, true, false, true}};
    for (qint16 paperType : {0, 3}) {
        for (const QList<int>& ticked : {QList<int>{}, QList<int>{0, 1, 2, 3, 5}, QList<int>{0, 1, 2, 3, 4, 5, 6}}) {
            SCOPED_TRACE(std::to_string(paperType) + " with " + std::to_string(ticked.size()) + " ticked");
            auto d = describe(paperType, ticked);
            ASSERT_EQ(d->sectionCount(), 3);
            for (int s = 0; s < 3; ++s) {
                auto section = d->section(s + 1);
                const Row& r = rows[s];
                EXPECT_EQ(section->Lower(), r.lower);
                EXPECT_EQ(section->Upper(), r.upper);
                EXPECT_TRUE(section->arabic()) << s;
                EXPECT_EQ(section->pageNumberVisible(), r.visible) << s;
                EXPECT_EQ(section->restartNumbering(), r.restart) << s;
                EXPECT_EQ(section->sameAsPreviousSection(), r.sameAsPrevious) << s;
                EXPECT_FALSE(section->verticallyJustified()) << s;
                EXPECT_FALSE(section->newSectionAfterEveryPage()) << s;
                EXPECT_EQ(section->pageHeader(), QString()) << s;
                // Every page is described, ticked or not.
                for (int i = r.lower; i <= r.upper; ++i)
                    EXPECT_FALSE(pageOf(*d, i).isEmpty()) << i;
            }
        }
    }
    EXPECT_FALSE(ama::DocumentBuilder::params());
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(AmaPaper, EveryPageAfterTheTitlePage)
{
    auto d = describe(3, {0, 1, 2, 3, 4, 5, 6});
    QStringList abstract = {AmaSt("-2"), AmaTx("ABSTRACT" + kAmaCRLF), kAmaLeft, AmaSt("-1")};
    const std::pair<const char*, const char*> headings[] = {
        {"Context", "A sentence or two explaining the importance of the study question (AMA 2.5.1)"},
        {"Objective", "The precise objective or study question addressed in the report"},
        {"Design", "The basic design, years of study and duration of follow-up"},
        {"Setting", "The applicability of the report to other circumstances"},
        {"Patients or Other Participants", "The number of participants and how they were selected"},
        {"Intervention",
         "The essential features of any interventions, including their method and duration of administration"},
        {"Main Outcome Measures", "The primary study outcome measurement(s)"},
        {"Results", "The main results of the study, include confidence intervals"},
        {"Conclusions", "Conclusions that are directly supported by the reported evidence"},
        {"Trial Registration",
         "For clinical trials, provide the name, registration number, and URL of the trial registry"},
    };
    for (const auto& [heading, prompt] : headings) {
        abstract << AmaBold(QString::fromLatin1(heading) + ":") << AmaTx(" ") << AmaClick(QString::fromLatin1(prompt))
                 << AmaRet(QString::fromLatin1(heading) == "Trial Registration" ? 1 : 2);
    }
    EXPECT_EQ(readable(pageOf(*d, 1)), readable(abstract));

    QStringList body = {AmaSt("Paragraph"),
                        AmaClick("[Click to add introduction. It is not usually given a heading (AMA 2.8)]"),
                        AmaRet(1)};
    const struct {
        const char* heading;
        const char* prompt;
        int hint;
    } subsections[] = {
        {"METHODS", "[Describe the study type, what was studied, sample details, etc.]", 4},
        {"RESULTS", "[Results should be specific and relevant to the research hypothesis]", 11},
        {"COMMENT", "[Give a formal consideration and critical examination of the study]", 12},
    };
    for (const auto& s : subsections) {
        body << AmaSt("-2") << AmaTx(QString::fromLatin1(s.heading) + kAmaCRLF) << AmaSt("Paragraph")
             << AmaClick(QString::fromLatin1(s.prompt)) << AmaHint(s.hint) << AmaRet(1);
    }
    EXPECT_EQ(readable(pageOf(*d, 2)), readable(body));

    EXPECT_EQ(pageOf(*d, 3),
              AmaHeadingAndPrompt("ACKNOWLEDGEMENTS", "[Acknowledgements are unnumbered endnotes that precede the "
                                                      "references (AMA 2.10)]"));
    EXPECT_EQ(pageOf(*d, 4), AmaHeadingAndPrompt("APPENDIX", "[AMA journals generally do not use appendixes, but you "
                                                             "can have them (AMA 2.11)]"));
    // The reference list between its bookmarks, its empty paragraph without
    // a number, the paragraph after it in Normal, with no closing paragraph.
    EXPECT_EQ(pageOf(*d, 5), (QStringList{AmaSt("-2"), AmaMark("References"), AmaTx("REFERENCES" + kAmaCRLF),
                                          AmaSt("Bibliographic Reference"), kAmaNoNumbering, AmaRet(1),
                                          AmaMark("ReferencesEnd"), AmaSt("-1"), kAmaNoClosingParagraph}));
    EXPECT_EQ(pageOf(*d, 6), AmaHeadingAndPrompt(
                                 "Table 1. Sample table caption.",
                                 "Each table should be submitted on a separate sheet of standard paper (AMA 2.13.11)"));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(AmaPaper, ASecondRunInsideTheFirstIsRefusedAndTheFirstGoesOn)
{
    // A skeleton that starts a second run while the first lays its first
    // section, as a page procedure calling back into the style would.
    struct Reentering : Object, styles::IPaperSkeleton {
        std::shared_ptr<builder::KwPDocument> inner;
        std::function<void()> onFirstSection;
        qint16 PaperType() const override { return inner->PaperType(); }
        QString outputType() const override { return inner->outputType(); }
        bool part(qint16 index) override { return inner->part(index); }
        QString UserConfigurationValue(const QString& key) override { return inner->UserConfigurationValue(key); }
        std::shared_ptr<styles::IPaperSection>
        AddSection(qint16 lower, qint16 upper, const styles::SectionLayout& layout, const QString& pageHeader) override
        {
            if (auto once = std::exchange(onFirstSection, nullptr))
                once();
            return inner->AddSection(lower, upper, layout, pageHeader);
        }
    };
    auto outer = std::make_shared<Reentering>();
    outer->inner = skeleton(3, {0, 2});
    auto second = skeleton(3, {2});
    outer->onFirstSection = [&] { style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(second))); };
    style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(outer)));

    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 5);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("InitializeBuilder"));
    EXPECT_EQ(second->sectionCount(), 0);
    EXPECT_EQ(outer->inner->sectionCount(), 3);
    EXPECT_FALSE(ama::DocumentBuilder::params());
    EXPECT_THROW(ama::DocumentBuilder::requiredParams(), Error);
}

namespace {

QStringList amaTitleLine(const QMap<QString, QString>& typed, const QString& key, const QString& prompt)
{
    if (!typed.value(key).isEmpty())
        return {AmaTx(typed.value(key))};
    return {AmaClick("[" + prompt + "]"), AmaRet(1)};
}

// The footnote block of a journal article, written from the typed values
// and the author's last name.
QStringList amaFootnote(const QMap<QString, QString>& typed, const QString& lastName)
{
    QStringList out = {kAmaFootnoteStart};
    if (!typed.value("Affiliation").isEmpty())
        out << AmaTx("From the Department of " + typed.value("Affiliation"));
    else
        out << AmaTx("From the Department of ") << AmaClick("[department, college, city of Dr " + lastName + "]")
            << AmaTx(" (Dr " + lastName + ")");
    const std::pair<const char*, const char*> statements[] = {
        {"Financial Disclosure", "[AMA 2.3.4 Financial Disclosure: Specify whether you have financial or proprietary "
                                 "interest in the subject matter]"},
        {"Previous Presentation", "[AMA 2.3.6 Previous Presentations: Specify material that has been read or exhibited "
                                  "at a professional meeting]"},
        {"Disclaimer", "[AMA 2.3.7 Disclaimer: Separate your views from those of your employers, funding agencies, "
                       "organization, or others]"},
    };
    for (const auto& [key, prompt] : statements) {
        out << AmaRet(1);
        const QString value = typed.value(QString::fromLatin1(key));
        out << (value.isEmpty() ? AmaClick(QString::fromLatin1(prompt)) : AmaTx(value));
    }
    out << AmaTx("\rCorresponding author: ");
    if (!typed.value("Corresponding Author").isEmpty())
        out << AmaTx(typed.value("Corresponding Author"));
    else
        out << AmaClick("[" + lastName + ", college, department, city, zip code]") << AmaTx(" (")
            << AmaClick("[name@example.com]") << AmaTx(").");
    out << kAmaFootnoteEnd;
    return out;
}

}  // namespace

TEST_F(AmaPaper, TitlePageByPaperTypeAndTypedValues)
{
    const QMap<QString, QString> none;
    const QMap<QString, QString> all = {
        {"Title", "Suicidal Behavior in Adults"},
        {"Author", "John A. Smith, MD"},
        {"College", "Lakeside Medical College"},
        {"Affiliation", "Psychiatry, Lakeside College, Duluth"},
        {"Financial Disclosure", "None reported."},
        {"Previous Presentation", "Read at the annual meeting, 2008."},
        {"Disclaimer", "The views are the author's own."},
        {"Corresponding Author", "John A. Smith, MD, 1 Lake St, Duluth, MN 55802 (js@example.org)."},
    };
    const QMap<QString, QString> someStatements = {{"Author", "Kate Jones"},
                                                   {"Previous Presentation", "Read in 2008."}};
    const QMap<QString, QString> affiliationOnly = {{"Author", "Smith, John A."}, {"Affiliation", "Surgery, Duluth"}};
    const struct {
        qint16 paperType;
        const QMap<QString, QString>* typed;
        const char* lastName;
    } cases[] = {
        {0, &none, ""},
        {1, &none, ""},
        {2, &all, "Smith"},
        {3, &none, ""},
        {3, &all, "Smith"},
        {3, &someStatements, "Jones"},
        {3, &affiliationOnly, "Smith"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.paperType) + " with " + std::to_string(c.typed->size()) + " typed");
        auto d = describe(c.paperType, {0}, *c.typed);
        QStringList expected = {AmaSt("Front Matter"), AmaRet(4)};
        expected << amaTitleLine(*c.typed, "Title", "The title of your paper") << AmaRet(2)
                 << amaTitleLine(*c.typed, "Author", "The primary author(s) of this paper");
        if (c.paperType != 3) {
            // A typed affiliation has a line of its own before the college;
            // none typed, no prompt for it.
            if (!c.typed->value("Affiliation").isEmpty())
                expected << AmaRet(1) << AmaTx(c.typed->value("Affiliation"));
            expected << AmaRet(1) << amaTitleLine(*c.typed, "College", "The College which grants your degree");
        } else {
            expected << amaFootnote(*c.typed, QString::fromLatin1(c.lastName)) << AmaRet(1);
        }
        EXPECT_EQ(readable(pageOf(*d, 0)), readable(expected));
    }
    // Nothing typed for a term paper: marks 4, 3 (two and the prompt's), 2 (one
    // and the prompt's) and the college prompt's one.
    auto termPaper = describe(0, {0});
    EXPECT_EQ(pageOf(*termPaper, 0),
              (QStringList{AmaSt("Front Matter"), AmaRet(4), AmaClick("[The title of your paper]"), AmaRet(1),
                           AmaRet(2), AmaClick("[The primary author(s) of this paper]"), AmaRet(1), AmaRet(1),
                           AmaClick("[The College which grants your degree]"), AmaRet(1)}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(AmaPaper, TheLastNameIsTheLastWordBeforeAComma)
{
    const std::pair<const char*, const char*> cases[] = {
        {"John A. Smith", "Smith"},
        {"Smith, John A.", "Smith"},
        {"John Smith Jr", "Jr"},
        {"", ""},
        {"   ", ""},
        {", John", ""},
        {"John  Smith ", "Smith"},
    };
    for (const auto& [author, lastName] : cases)
        EXPECT_EQ(ama::DocumentBuilder::getLastName(QString::fromLatin1(author)), QString::fromLatin1(lastName))
            << author;
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}
