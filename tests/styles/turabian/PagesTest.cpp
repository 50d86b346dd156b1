// The instructions each Turabian page records, per paper type and choice.
#include "TurabianFixture.h"

using namespace quillo;
using namespace quillo::test;

namespace {

QString S(const QString& s) { return instr(2, s); }
QString T(const QString& s) { return instr(0, s); }
QString O(const QString& s) { return instr(1, s); }
QString R(int n) { return returns(n); }
QString A(int n) { return instr(4, QString::number(n)); }
QString Bold(const QString& s) { return instr(6, s); }
QString Toc(int n) { return instr(9, QString::number(n)); }
QString Mark(const QString& s) { return instr(3, s); }
QStringList Section(const QString& heading, const QString& text)
{
    return {S("-2"), T(heading + CRLF), A(1), S("Paragraph"), O(text)};
}
QStringList Caption(const QString& label, const QString& kind)
{
    return {S("-35"), T(label + " "), instr(12, label), T(". DELETE ME: Sample " + kind + " caption" + CRLF),
            S("Paragraph")};
}
const QStringList kChapter = {S("Chapter"), T("Chapter "),  instr(12, "chapter"),
                              R(1),         S("-2"),        O("Click here in main text and type your chapter title"),
                              R(2),         S("Paragraph"), O("Click here and type your chapter")};
const QString kThesisIntro =
    "Many thesis and dissertations begin with a section that previews the content and argument of the entire paper "
    "and is so distinct that the writer separates it from the rest of the paper.  (The background of the project and "
    "any issues that informed the research should be covered in the preface.)... If the substance of your "
    "introductory material is not clearly distinct from the following chapters, consider incorporating it into your "
    "first chapter. (Turabian A.2.2)";

struct PageCase {
    const char* name;
    qint16 paperType;
    QList<int> ticked;
    QMap<QString, QString> values;
    QString outputType;
    int index;
    QStringList expected;
};

QList<PageCase> cases()
{
    const QMap<QString, QString> none;
    const QString fn = "footnote";
    QList<PageCase> c;
    c << PageCase{"term paper title page, nothing typed",
                  0,
                  {},
                  none,
                  fn,
                  0,
                  {S("Front Matter"), R(1), R(6), O("[THE TITLE OF YOUR PAPER]"), R(1), R(7),
                   O("[The primary author(s) of this paper]"), R(1), R(1), O("[Course code number]"), R(1), R(1),
                   T("March 5, 2026")}};
    c << PageCase{
        "term paper title page, typed",
        0,
        {},
        {{"Title", "On Rivers"}, {"Author", "ann lee"}, {"Course Code", "  "}},
        fn,
        0,
        {S("Front Matter"), R(1), R(6), T("ON RIVERS"), R(7), T("ann lee"), R(1), T("  "), R(1), T("March 5, 2026")}};
    c << PageCase{"journal article title page",
                  3,
                  {},
                  {{"Title", "On Rivers"}, {"Research Institution", "Delta Lab"}},
                  fn,
                  0,
                  {S("Front Matter"), R(1), O("[THE JOURNAL YOU ARE SUBMITTING THIS ARTICLE FOR]"), R(1), R(2),
                   T("ON RIVERS"), T(CRLF + CRLF + "A JOURNAL ARTICLE SUBMITTED TO " + CRLF),
                   O("[THE EDITOR OF THIS ARTICLE]"), R(1), R(5), T("BY" + CRLF),
                   O("[THE PRIMARY AUTHOR(S) OF THIS PAPER]"), R(1), R(1), T("DELTA LAB"), R(2), T("MARCH 5, 2026")}};
    const QStringList postGradTail = {T("THE FACULTY OF "),
                                      O("[THE FACULTY WHICH GRANTS YOUR DEGREE]"),
                                      R(1),
                                      T(CRLF + "IN CANDIDACY FOR THE DEGREE OF" + CRLF),
                                      T("MASTER OF ARTS"),
                                      R(2),
                                      T("DEPARTMENT OF "),
                                      O("[THE DEPARTMENT WHICH GRANTS YOUR DEGREE]"),
                                      R(1),
                                      R(3),
                                      T("BY" + CRLF),
                                      O("[THE PRIMARY AUTHOR(S) OF THIS PAPER]"),
                                      R(1),
                                      R(2),
                                      O("[CITY, STATE]"),
                                      R(1),
                                      R(1),
                                      T("MARCH 2026")};
    const QStringList postGradHead = {S("Front Matter"),
                                      R(1),
                                      O("[THE COLLEGE WHICH GRANTS THIS DEGREE]"),
                                      R(1),
                                      R(2),
                                      O("[THE TITLE OF YOUR PAPER]"),
                                      R(1),
                                      R(2)};
    c << PageCase{"master's thesis title page",
                  1,
                  {},
                  {{"Degree", "Master of Arts"}},
                  fn,
                  0,
                  postGradHead + QStringList{T("A THESIS SUBMITTED TO"), R(1)} + postGradTail};
    c << PageCase{"dissertation title page",
                  2,
                  {},
                  {{"Degree", "Master of Arts"}},
                  fn,
                  0,
                  postGradHead + QStringList{T("A DISSERTATION SUBMITTED TO"), R(1)} + postGradTail};
    c << PageCase{"another paper type is a dissertation",
                  7,
                  {},
                  {{"Degree", "Master of Arts"}},
                  fn,
                  0,
                  postGradHead + QStringList{T("A DISSERTATION SUBMITTED TO"), R(1)} + postGradTail};
    c << PageCase{"blank page alone", 0, {1}, none, fn, 1, {R(1)}};
    c << PageCase{"blank page under a copyright notice", 0, {1, 2}, none, fn, 1, {}};
    const QStringList notice = {T("Copyright \u00A9 "), instr(5), T(" by "), T("__Author__"),
                                T(CRLF + "All rights reserved.")};
    c << PageCase{"term paper copyright", 0, {}, none, fn, 2, QStringList{R(24)} + notice};
    c << PageCase{"journal article copyright", 3, {}, none, fn, 2, QStringList{R(23)} + notice};
    c << PageCase{"thesis copyright", 1, {}, none, fn, 2, QStringList{R(19)} + notice};
    c << PageCase{"dissertation copyright", 2, {}, none, fn, 2, QStringList{R(19)} + notice};
    c << PageCase{"dedication",
                  0,
                  {},
                  none,
                  fn,
                  3,
                  {R(1), A(0), T("To "),
                   O("Dedication: Enter the first name of the person to whom you are dedicating this work to"), R(1)}};
    c << PageCase{"epigraph",
                  0,
                  {},
                  none,
                  fn,
                  4,
                  {R(6), A(0), O("Epigraph: Enter your quotation here without quotation marks."), R(1), A(2),
                   O("Enter the author's name, the title of the work, and, if you wish, the date of the quotation."),
                   R(1), O("Delete this line: Precede the date by an em dash (or two hyphens). (Turabian A.2.1)")}};
    c << PageCase{"contents", 0, {}, none, fn, 5, {S("Front Matter"), Bold("CONTENTS"), R(2), A(1), Toc(0)}};
    c << PageCase{"list of figures",
                  0,
                  {},
                  none,
                  fn,
                  6,
                  {S("-2"), T("FIGURES" + CRLF), A(1), S("-1"), T("Figure"), instr(11), T("\tPage"), R(1), Toc(2)}};
    c << PageCase{"list of tables",
                  0,
                  {},
                  none,
                  fn,
                  7,
                  {S("-2"), T("TABLES" + CRLF), A(1), S("-1"), T("Table"), instr(11), T("\tPage"), R(1), Toc(3)}};
    c << PageCase{
        "preface",
        0,
        {},
        none,
        fn,
        8,
        Section("PREFACE",
                "Explain the motivation for the study, its background, scope, and purpose (Turabian A.2.1).")};
    c << PageCase{
        "acknowledgements",
        0,
        {},
        none,
        fn,
        9,
        Section("ACKNOWLEDGEMENTS", "Read, and then delete the following instructions:") +
            QStringList{
                O("Thank those who supported your research, or provided special assistance (such as"),
                O("consultation on technical matters or aid in securing special equipment and source materials)."),
                O("If your only acknowledgements are for routine help by an advisor or a committee,"),
                O("include them in the preface or omit them entirely (Turabian A.2.1).")}};
    c << PageCase{
        "abbreviations",
        0,
        {},
        none,
        fn,
        10,
        Section("ABBREVIATIONS", "Read, and then delete the following instructions:") +
            QStringList{
                O("1) Include abbreviations for sources cited frequently or for organizations that are not widely "
                  "known."),
                R(1), O("2) Items are arranged alphabetically by the abbreviation, not by the spelled-out term."), R(1),
                O("3) Keep half an inch of space between the longest abbreviation in the first column and"), R(1),
                O("the first word in the second column (Turabian A.2.1)."), R(1), S("Abbreviation"),
                T("LADHWMT\tLong Abbreviation that Demonstrates How to Wrap Multiple Lines according to Turabian" +
                  CRLF + "SLA\tSingle Line Abbreviation" + CRLF)}};
    c << PageCase{
        "glossary",
        0,
        {},
        none,
        fn,
        11,
        Section("GLOSSARY", "Read, and then delete the following instructions:") +
            QStringList{
                O("- Define or translate technical or foreign terms and phrases in alphabetical order."),
                O("- If you are free to choose, put it in the front matter if readers must know the definitions"),
                O("before they begin reading.  Otherwise, put it in the back matter."),
                O("- Use a terminating period for all definitions if any of them is longer than a word or phrase."),
                O("- Otherwise, omit the terminating period for all definitions. (Turabian A.2.1)"), R(1),
                O("Examples:"), R(1), S("Glossary"), Bold("Long phrase."),
                T("\tThis is a sample definition that does not fit on one line.  Use a hanging indent in these cases." +
                  CRLF),
                Bold("Short phrase."), T("\tThis is a sample definition that fits on one line." + CRLF)}};
    c << PageCase{
        "editorial method",
        0,
        {},
        none,
        fn,
        12,
        Section("EDITORIAL METHOD", "Explain your editorial practice or discuss variant texts (Turabian A.2.1).")};
    c << PageCase{"abstract",
                  0,
                  {},
                  none,
                  fn,
                  13,
                  Section("ABSTRACT", "Briefly summarize the thesis and contents of the paper (Turabian A.2.1).")};
    c << PageCase{"term paper introduction",
                  0,
                  {14},
                  none,
                  fn,
                  14,
                  Section("INTRODUCTION", "Click here and type your paper.") + QStringList{R(1)}};
    c << PageCase{"journal article introduction with both lists",
                  3,
                  {6, 7, 14},
                  none,
                  fn,
                  14,
                  Section("INTRODUCTION", "Click here and type your article.") + QStringList{R(1)} +
                      Caption("Figure", "figure") + Caption("Table", "table")};
    c << PageCase{"thesis introduction holds the first chapter",
                  1,
                  {14},
                  none,
                  fn,
                  14,
                  Section("INTRODUCTION", "Read and then delete instructions:") +
                      QStringList{T(kThesisIntro), instr(10)} + kChapter + QStringList{R(1)}};
    c << PageCase{"introduction not chosen keeps only the captions", 0, {7}, none, fn, 14,
                  QStringList{R(1)} + Caption("Table", "table")};
    c << PageCase{
        "illustrations",
        0,
        {},
        none,
        fn,
        15,
        Section("ILLUSTRATIONS",
                "If your document includes photographs, maps, or similar types of figures that are marginally") +
            QStringList{R(1), O("relevant to your topic or too large to put into the text,"),
                        O("make them the first element in the back matter (Turabian A.2.3).")}};
    c << PageCase{"appendix",
                  0,
                  {},
                  none,
                  fn,
                  16,
                  Section("APPENDIX",
                          "Enter related material that is relevant to the text but not suitable for inclusion in it.")};
    for (const char* type : {"footnote", "endnote", "numbered reference", "Citation"})
        c << PageCase{"bibliography",
                      0,
                      {},
                      none,
                      QString::fromLatin1(type),
                      17,
                      {S("-2"), Mark("References"), T("BIBLIOGRAPHY" + CRLF), S("Bibliographic Reference"), R(1),
                       Mark("ReferencesEnd"), instr(15)}};
    c << PageCase{"reference list for in-text citations",
                  0,
                  {},
                  none,
                  "citation",
                  17,
                  {S("-2"), Mark("References"), T("REFERENCES" + CRLF), S("Bibliographic Reference"), R(1),
                   Mark("ReferencesEnd"), instr(15)}};
    c << PageCase{
        "endnotes",
        0,
        {},
        none,
        fn,
        18,
        Section("NOTES", "Use footnotes instead of endnotes unless specified by your instructor.  (Turabian 1.46)")};
    return c;
}

}  // namespace

using Pages = TurabianFixture;

TEST_F(Pages, EachPageRecordsItsRecipe)
{
    for (const PageCase& c : cases()) {
        SCOPED_TRACE(c.name);
        auto d = describe(c.paperType, c.ticked, c.values, c.outputType);
        const QStringList got = pageOf(*d, c.index);
        EXPECT_EQ(got, c.expected) << "got:\n"
                                   << readable(got).toStdString() << "\nexpected:\n"
                                   << readable(c.expected).toStdString();
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(Pages, TheBlankPageUnderACopyrightNoticeIsSkippedSoTheNoticeFollowsTheTitle)
{
    auto d = describe(0, {0, 1, 2});
    EXPECT_FALSE(d->section(1)->page(1)->Buildable());
    EXPECT_TRUE(d->section(1)->page(1)->skipped());
    auto alone = describe(0, {0, 1});
    EXPECT_TRUE(alone->section(1)->page(1)->Buildable());
}

TEST_F(Pages, ANewChapterNeedsNoPaperBeingDescribed)
{
    auto page = std::make_shared<builder::KwPPage>();
    style->Execute(QStringLiteral("StartNewChapter"), Variant(ObjectPtr(page)));
    EXPECT_EQ(instructionsOf(*page), kChapter) << readable(instructionsOf(*page)).toStdString();
    EXPECT_TRUE(errors->questions.isEmpty()) << questions().join(u'\n').toStdString();
}

TEST_F(Pages, APromptlessKeyGivesEmptyBrackets)
{
    EXPECT_EQ(turabian::DocumentBuilder::titlePrompt(QStringLiteral("title")), QString());
    EXPECT_EQ(turabian::DocumentBuilder::titlePrompt(QStringLiteral("Research Institution")),
              QStringLiteral("The name of your research institution"));
}
