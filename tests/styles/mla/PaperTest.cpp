// The MLA paper on the real builder objects: the four sections and their
// pages, the title page and first page by paper type, every section page
// and the running header, compared with tables of the instructions each
// page records.
#include "MlaFixture.h"

#include "styles/mla/Pages.h"
#include "styles/mla/Sequence.h"
#include "styles/mla/TitlePage.h"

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
// A title-page line: the value and a return, or its bracketed prompt.
QStringList Line(const QString& valueOrPrompt, bool typed)
{
    return {typed ? Tx(valueOrPrompt) : Click("[" + valueOrPrompt + "]"), Ret(1)};
}
QStringList Prompt(const QString& prompt) { return Line(prompt, false); }
QStringList Heading(const QString& h) { return {St("-2"), Tx(h + kCRLF), Align(1)}; }
QStringList PromptPage(const QString& h, const QString& p)
{
    return Heading(h) + QStringList{St("Paragraph"), Click(p)};
}
QStringList Caption(const QString& label, const QString& kind)
{
    return {St("-35"), Tx(label + " "), instr(12, label), Tx(". DELETE ME: Sample " + kind + " caption" + kCRLF),
            St("Paragraph")};
}
const QStringList kFooter = {Align(1), St("Paragraph"), Click("Click here and type your paper."), Ret(1)};

const QList<int> kEverySection = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

}  // namespace

using MlaPaper = MlaFixture;

TEST_F(MlaPaper, FourSectionsOfFiveSevenFiveAndOnePagesWhateverIsTicked)
{
    struct Row {
        qint16 lower, upper;
        bool arabic, visible, restart, sameAsPrevious;
        bool header;
    };
    const Row rows[] = {
        {0, 4, false, false, false, false, false},
        {5, 11, false, true, false, false, false},
        {12, 16, true, true, true, false, true},
        {17, 17, true, true, false, true, true},
    };
    for (qint16 paperType : {0, 1, 3}) {
        for (const QList<int>& ticked : {QList<int>{}, QList<int>{12, 16}, kEverySection}) {
            SCOPED_TRACE(std::to_string(paperType) + " with " + std::to_string(ticked.size()) + " ticked");
            auto d = describe(paperType, ticked, {{"Author", "Jane Smith"}}, QStringLiteral("citation"));
            ASSERT_EQ(d->sectionCount(), 4);
            for (int s = 0; s < 4; ++s) {
                auto section = d->section(s + 1);
                const Row& r = rows[s];
                EXPECT_EQ(section->Lower(), r.lower);
                EXPECT_EQ(section->Upper(), r.upper);
                EXPECT_EQ(section->arabic(), r.arabic) << s;
                EXPECT_EQ(section->pageNumberVisible(), r.visible) << s;
                EXPECT_EQ(section->restartNumbering(), r.restart) << s;
                EXPECT_EQ(section->sameAsPreviousSection(), r.sameAsPrevious) << s;
                EXPECT_FALSE(section->verticallyJustified()) << s;
                EXPECT_FALSE(section->newSectionAfterEveryPage()) << s;
                EXPECT_EQ(section->pageHeader(), r.header ? QStringLiteral("0Smith") : QString()) << s;
                for (int i = r.lower; i <= r.upper; ++i) {
                    ASSERT_TRUE(section->page(qint16(i))) << i;
                    // No page procedure adds a hint or a page break.
                    for (const QString& in : instructionsOf(*section->page(qint16(i)))) {
                        EXPECT_FALSE(in.startsWith(QStringLiteral("10\u0008"))) << i;
                        EXPECT_FALSE(in.startsWith(QStringLiteral("16\u0008"))) << i;
                    }
                }
            }
        }
    }
    // The skeleton is no longer held once the sequence is done.
    EXPECT_FALSE(mla::DocumentBuilder::params());
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(MlaPaper, ASecondRunInsideTheFirstIsRefusedAndTheFirstGoesOn)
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
    outer->inner = skeleton(0, {12, 16});
    auto second = skeleton(0, {12});
    outer->onFirstSection = [&] { style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(second))); };
    style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(outer)));

    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 5);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("InitializeBuilder"));
    EXPECT_EQ(second->sectionCount(), 0);
    EXPECT_EQ(outer->inner->sectionCount(), 4);
    EXPECT_FALSE(mla::DocumentBuilder::params());
    EXPECT_THROW(mla::DocumentBuilder::requiredParams(), Error);
}

namespace {

// Every title-page value typed, and the prompts of the same keys.
const QMap<QString, QString> kTyped = {
    {"College", "Lakeside College"},
    {"Title", "Rivers of the North"},
    {"Faculty", "Faculty of Arts"},
    {"Degree", "Master of Arts"},
    {"Author", "Jane Q. Smith Jr."},
    {"Advisor", "Dr. Lee"},
    {"Committee members", "Dr. Ames, Dr. Roe"},
    {"Instructor", "Prof. Hale"},
    {"Course Code", "ENG 101"},
    {"Department", "English"},
    {"Research Institution", "Lakeside Institute"},
    {"City, State", "Duluth, MN"},
    {"Email address", "jane@example.org"},
    {"Phone Number", "555-0100"},
    {"Fax Number", "555-0101"},
};

QStringList lineOf(const QString& key, qint16 paperType, bool typed)
{
    return typed ? Line(kTyped.value(key), true) : Prompt(mla::DocumentBuilder::titlePrompt(key, paperType));
}

QStringList expectedTitlePage(qint16 paperType, bool typed)
{
    const QString word[] = {"Term Paper", "Thesis", "Dissertation"};
    QStringList out = {Align(0), Ret(1)};
    out << lineOf("College", paperType, typed) << Ret(2) << lineOf("Title", paperType, typed) << Ret(2);
    if (paperType != 3) {
        out << Tx("A " + word[paperType] + " Submitted to the Faculty of") << Ret(1)
            << lineOf("Faculty", paperType, typed)
            << Tx(kCRLF + "For the Partial Fulfillment of the Degree Requirements Of a" + kCRLF)
            << lineOf("Degree", paperType, typed) << Tx(kCRLF + "By" + kCRLF);
    }
    out << lineOf("Author", paperType, typed);
    if (paperType == 1 || paperType == 2) {
        out << Ret(2) << Tx(kCRLF + "Advisor: ") << lineOf("Advisor", paperType, typed)
            << Tx(kCRLF + "Committee Members: ") << lineOf("Committee members", paperType, typed);
    }
    out << Ret(1) << Align(1);
    return out;
}

}  // namespace

TEST_F(MlaPaper, TitlePageByPaperTypeWithEveryValueAndWithNone)
{
    for (qint16 paperType : {0, 1, 2, 3}) {
        for (bool typed : {true, false}) {
            SCOPED_TRACE(std::to_string(paperType) + (typed ? " typed" : " empty"));
            auto d = describe(paperType, {0}, typed ? kTyped : QMap<QString, QString>{});
            EXPECT_EQ(pageOf(*d, 0), expectedTitlePage(paperType, typed)) << readable(pageOf(*d, 0)).toStdString();
        }
    }
    // The prompts as the reader sees them: "College" by paper type.
    auto thesis = describe(1, {0});
    EXPECT_TRUE(pageOf(*thesis, 0).contains(Click("[The College which Grants this Degree]")));
    auto article = describe(3, {0});
    EXPECT_TRUE(pageOf(*article, 0).contains(Click("[The Research Institution which you belong to]")));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(MlaPaper, TitlePageLinesAndThePromptTable)
{
    auto d = skeleton(0, {}, {{"Instructor", "   "}, {"Submission Date", "1 January 1999"}, {"Odd", "x"}});
    const struct {
        QString key;
        QStringList instructions;
    } cases[] = {
        {"Instructor", {Tx("   "), Ret(1)}},  // blanks are a value, written as typed
        {"Author", {Click("[The primary author(s) of this paper]"), Ret(1)}},
        {"Submission Date", {Tx("5 March 2009"), Ret(1)}},  // today, whatever is stored
        {"Committee members", {Click("[The Academic Committee to whom You Defend Your Paper]"), Ret(1)}},
        {"Committee Members", {Click("[]"), Ret(1)}},  // keys compare exactly
        {"Nowhere", {Click("[]"), Ret(1)}},
        {"Odd", {Tx("x"), Ret(1)}},
    };
    // The line procedure reads the skeleton of a run: hold this one as the
    // sequence would, through a run whose first page adds the lines.
    struct Lines : Object, styles::IPaperSkeleton {
        std::shared_ptr<builder::KwPDocument> inner;
        std::function<void()> during;
        qint16 PaperType() const override { return inner->PaperType(); }
        QString outputType() const override { return inner->outputType(); }
        bool part(qint16 index) override { return inner->part(index); }
        QString UserConfigurationValue(const QString& key) override { return inner->UserConfigurationValue(key); }
        std::shared_ptr<styles::IPaperSection>
        AddSection(qint16 lower, qint16 upper, const styles::SectionLayout& layout, const QString& pageHeader) override
        {
            if (auto once = std::exchange(during, nullptr))
                once();
            return inner->AddSection(lower, upper, layout, pageHeader);
        }
    };
    auto held = std::make_shared<Lines>();
    held->inner = d;
    QList<QStringList> got;
    held->during = [&] {
        for (const auto& c : cases) {
            auto page = std::make_shared<builder::KwPPage>();
            mla::DocumentBuilder::AddTitlePageLine(page, c.key);
            got << instructionsOf(*page);
        }
    };
    style->Execute(QStringLiteral("InitializeBuilder"), Variant(ObjectPtr(held)));
    ASSERT_EQ(got.size(), int(std::size(cases)));
    for (int i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], cases[i].instructions) << cases[i].key.toStdString();
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(MlaPaper, FirstPageOpeningsFooterAndSampleCaptions)
{
    auto lines = [](std::initializer_list<const char*> keys) {
        QStringList out;
        for (const char* k : keys)
            out << Prompt(mla::DocumentBuilder::titlePrompt(QString::fromLatin1(k), 0));
        return out;
    };
    const QStringList term = QStringList{St("Front Matter")} + lines({"Author", "Instructor", "Course Code"}) +
                             QStringList{Tx("5 March 2009"), Ret(1), Align(0)} + lines({"Title"});
    const QStringList thesis = {St("-2"), Tx("Introduction"), Ret(1), St("-1")};
    const QStringList article = QStringList{St("Front Matter")} + lines({"Author"}) +
                                QStringList{Tx("Department of ")} +
                                lines({"Department", "Research Institution", "City, State", "Email address"}) +
                                QStringList{Tx("Phone ")} + lines({"Phone Number"}) + QStringList{Tx("Fax ")} +
                                lines({"Fax Number"}) + QStringList{Align(0)} + lines({"Title", "Author"});
    const QStringList figure = Caption("Fig.", "figure"), table = Caption("Table", "table");
    const struct {
        qint16 paperType;
        QList<int> ticked;
        QStringList page;
    } cases[] = {
        {0, {12}, term + kFooter},
        {1, {12}, thesis + kFooter},
        {2, {12, 8}, thesis + kFooter + figure},
        {7, {12}, thesis + kFooter},
        {3, {12, 8, 9}, article + kFooter + figure + table},
        {0, {8, 9}, figure + table},  // not written: the introduction is not chosen
        {0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.paperType) + " " + std::to_string(c.ticked.size()));
        auto d = describe(c.paperType, c.ticked);
        EXPECT_EQ(pageOf(*d, 12), c.page) << readable(pageOf(*d, 12)).toStdString();
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(MlaPaper, EverySectionPage)
{
    const QStringList copyright = {St("-1"),
                                   Ret(21),
                                   Align(0),
                                   Tx("Copyright \u00A9 "),
                                   instr(5),
                                   Tx(" by "),
                                   Click("[The primary author(s) of this paper]"),
                                   Ret(1),
                                   Tx("All rights reserved.")};
    const struct {
        int index;
        QStringList page;
    } cases[] = {
        {1, PromptPage("Approval", "Some guidelines require the inclusion of... an approval page (MLA 5.5.2).")},
        {2, PromptPage("Abstract", "Some guidelines require the inclusion of... an abstract page (MLA 5.5.2).")},
        {3, PromptPage("Biography", "Some guidelines require the inclusion of... a short biography (MLA 5.5.2).")},
        {4, copyright},
        {5,
         {Ret(1), Align(0), Tx("To "),
          Click("Dedication: Enter the first name of the person to whom you are dedicating this work to"), Ret(1)}},
        {6, {Ret(1), St("-1"), Align(0), Click("Epigraph: Enter your quotation here."), Ret(1)}},
        {7, Heading("Table of Contents") + QStringList{St("-1"), Toc(0)}},
        {8, Heading("List of Figures") + QStringList{St("-1"), Toc(1)}},
        {9, Heading("List of Tables") + QStringList{St("-1"), Toc(3)}},
        {10, PromptPage("Preface", "Click and enter your preface here.")},
        {11, PromptPage("Acknowledgements", "Click and enter your acknowledgements here.")},
        {13, PromptPage("Appendix", "Click and enter your appendix here.")},
        {14, PromptPage("Glossary", "Read, and then delete the following instructions:") +
                 QStringList{Click("Define or translate technical or foreign terms and phrases in this part."), Ret(1),
                             St("Glossary"),
                             Tx("Long phrase:\tThis is a sample definition that does not fit on one line.  Use a "
                                "hanging indent in these cases.\r\nShort phrase:\tThis is a sample definition that "
                                "fits on one line.\r\n")}},
        {15, PromptPage("Contributors", "Click and type in your contributors here.")},
        {17, PromptPage("Notes", "Endnotes are preferred over footnotes (MLA section B.1.4).  Click and delete.")},
    };
    auto d = describe(2, kEverySection);
    for (const auto& c : cases)
        EXPECT_EQ(pageOf(*d, c.index), c.page) << c.index << "\n" << readable(pageOf(*d, c.index)).toStdString();
    // With an author typed, the copyright names the author as typed.
    auto named = describe(1, {4}, {{"Author", "Jane Smith"}});
    EXPECT_EQ(pageOf(*named, 4).mid(6, 2), (QStringList{Tx("Jane Smith"), Ret(1)}));
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(MlaPaper, WorksCitedOnlyForInTextCitations)
{
    for (const char* outputType : {"citation", "Citation", "footnote", "endnote"}) {
        SCOPED_TRACE(outputType);
        const bool cited = QLatin1String(outputType) == QLatin1String("citation");
        auto d = describe(0, {16}, {}, QString::fromLatin1(outputType));
        EXPECT_EQ(pageOf(*d, 16),
                  (QStringList{St("-2"), Mark("References"), Tx((cited ? "Works Cited" : "Bibliography") + kCRLF),
                               St("Bibliographic Reference"), Ret(1), Mark("ReferencesEnd"), instr(15)}));
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(MlaPaper, RunningHeaderIsTheAuthorsLastName)
{
    const QString prompt = QStringLiteral("1Double click and select me to enter your last name (MLA 4.2.6)");
    const struct {
        const char* author;
        QString header;
    } cases[] = {
        {"Jane Smith", "0Smith"},
        {"Smith, Jane", "0Smith"},
        {"Smith,", "0Smith"},
        {"Jane Q. Smith Jr.", "0Smith"},  // a generational suffix is no last name
        {"Jane Smith, Jr.", "0Smith"},
        {"John Roe III", "0Roe"},
        {"Jr.", "0Jr."},  // an author that is only such a word keeps it
        {"Jane Jrr.", "0Jrr."},
        {"  Jane   Smith  ", "0Smith"},
        {"", prompt},
        {"   ", prompt},  // blanks only: no name to take
    };
    for (const auto& c : cases) {
        auto d = describe(0, {12}, {{"Author", QString::fromLatin1(c.author)}});
        EXPECT_EQ(d->section(3)->pageHeader(), c.header) << c.author;
        EXPECT_EQ(d->section(4)->pageHeader(), c.header) << c.author;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}
