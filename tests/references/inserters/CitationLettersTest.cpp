// Same-author years and letters through whole insertions: the entries of a
// group of one author and year lettered in title order, and the author's
// citations in the text that follow the changed letters.
#include "tests/references/inserters/CitationTestSupport.h"

using namespace quillo;
using namespace quillo::test;

namespace {

class CitationLetters : public CitationFixture {};

struct LetterCase {
    const char* name;
    QStringList listBefore;
    const char* bodyBefore;
    const char* author;
    const char* year;
    const char* title;
    QStringList listAfter;
    const char* bodyAfter;  // the body's text before the new citation
    const char* modelYear;  // the year the citation template is given
    const char* prefix = nullptr;
};

QString lettersText(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST_F(CitationLetters, GroupsOfOneAuthorAndYearAreLetteredAndTheTextFollows)
{
    const QString jones = QStringLiteral("Jones, K. (1990). Moths.");
    const QString group = QStringLiteral("Smith, J., & Jones, K. (1999). Ants.");
    const LetterCase cases[] = {
        {"a later title: the entry there takes a",
         {jones, QStringLiteral("Smith, J. (1999). B-title."), group},
         "Smith (1999) found it.",
         "Smith, J",
         "1999",
         "C-title",
         {jones, QStringLiteral("Smith, J. (1999a). B-title."), QStringLiteral("Smith, J. (1999b). C-title."), group},
         "Smith (1999a) found it.",
         "1999b"},
        {"an earlier title: the entry there takes b",
         {jones, QStringLiteral("Smith, J. (1999). B-title."), group},
         "Smith (1999) found it.",
         "Smith, J",
         "1999",
         "A-title",
         {jones, QStringLiteral("Smith, J. (1999a). A-title."), QStringLiteral("Smith, J. (1999b). B-title."), group},
         "Smith (1999b) found it.",
         "1999a"},
        {"a title between: the later entries move on a letter",
         {QStringLiteral("Smith, J. (1999a). A-title."), QStringLiteral("Smith, J. (1999b). C-title.")},
         "Smith (1999a) and Smith (1999b) differ.",
         "Smith, J",
         "1999",
         "B-title",
         {QStringLiteral("Smith, J. (1999a). A-title."), QStringLiteral("Smith, J. (1999b). B-title."),
          QStringLiteral("Smith, J. (1999c). C-title.")},
         "Smith (1999a) and Smith (1999c) differ.",
         "1999b"},
        {"the entry is there: nothing changes",
         {QStringLiteral("Smith, J. (1999a). A-title."), QStringLiteral("Smith, J. (1999b). B-title.")},
         "Smith (1999b) found it.",
         "Smith, J",
         "1999",
         "B-title",
         {QStringLiteral("Smith, J. (1999a). A-title."), QStringLiteral("Smith, J. (1999b). B-title.")},
         "Smith (1999b) found it.",
         "1999b"},
        {"an entry under the same-author prefix is the author's own",
         {QStringLiteral("Smith, J. (1999a). B-title."), QStringLiteral("________. (1999b). D-title.")},
         "Smith (1999b) found it.",
         "Smith, J",
         "1999",
         "C-title",
         {QStringLiteral("Smith, J. (1999a). B-title."), QStringLiteral("Smith, J. (1999b). C-title."),
          QStringLiteral("________. (1999c). D-title.")},
         "Smith (1999c) found it.",
         "1999b",
         "________"},
        {"a group author written with \"and\" is found by the second form",
         {QStringLiteral("Smith, J., & Jones, K. (1999). B-title.")},
         "Smith and Jones (1999) agree. Smith and Jones (1999) insist. Smith (1999) alone.",
         "Smith, J., & Jones, K",
         "1999",
         "A-title",
         {QStringLiteral("Smith, J., & Jones, K. (1999a). A-title."),
          QStringLiteral("Smith, J., & Jones, K. (1999b). B-title.")},
         "Smith and Jones (1999b) agree. Smith and Jones (1999b) insist. Smith (1999) alone.",
         "1999a"},
        {"a forthcoming group takes no letters",
         {QStringLiteral("Smith, J. (forthcoming). B-title.")},
         "Smith (forthcoming) found it.",
         "Smith, J",
         "forthcoming",
         "A-title",
         {QStringLiteral("Smith, J. (forthcoming). A-title."), QStringLiteral("Smith, J. (forthcoming). B-title.")},
         "Smith (forthcoming) found it.",
         ""},
        {"entries without a year take no letters",
         {QStringLiteral("Smith, J. (n.d.). B-title.")},
         "Smith (n.d.) found it.",
         "Smith, J",
         "",
         "A-title",
         {QStringLiteral("Smith, J. (). A-title."), QStringLiteral("Smith, J. (n.d.). B-title.")},
         "Smith (n.d.) found it.",
         ""},
    };
    for (const LetterCase& k : cases) {
        SCOPED_TRACE(k.name);
        const QString body = lettersText(k.bodyBefore) + QStringLiteral(" End. ");
        auto doc = citationPaper(body, k.listBefore);
        entries->sameAuthor = k.prefix ? lettersText(k.prefix) : kNoPrefix;
        insertCitation(lettersText(k.author), lettersText(k.year), lettersText(k.title));
        EXPECT_EQ(entriesOf(doc), k.listAfter);
        EXPECT_TRUE(bodyText(doc).startsWith(lettersText(k.bodyAfter) + QStringLiteral(" End. ")))
            << bodyText(doc).toStdString();
        EXPECT_EQ(model->modelYear, lettersText(k.modelYear));
        auto c = citation();
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->mTargetYear.isEmpty());  // never left for the next entry
        EXPECT_FALSE(c->mYearReplacementMap);
        EXPECT_TRUE(errors->questions.isEmpty());
    }
}

TEST_F(CitationLetters, YearsChangeOnlyInTheRestOfTheSentenceOfAStandAloneName)
{
    // The map holds 1999 -> 1999b: the new title sorts before the entry's.
    const QStringList list{QStringLiteral("Jones, K. (1990). Moths."), QStringLiteral("Smith, J. (1999). B-title."),
                           QStringLiteral("Smith, J., & Jones, K. (1999). Ants.")};
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"(Smith, 1999) found it.", "(Smith, 1999b) found it."},
        {"Smith (1999a) found it.", "Smith (1999a) found it."},  // a year with a letter
        {"Smith argues, as Jones does (1999), that bees fly.", "Smith argues, as Jones does (1999), that bees fly."},
        {"Smith, like Jones (1990), found (1999) bees.", "Smith, like Jones (1990), found (1999b) bees."},
        {"Smith, unlike Jones, found (1999) bees.", "Smith, unlike Jones, found (1999b) bees."},
        {"Smithson (1999) found it.", "Smithson (1999) found it."},
        {"Smith (19990) found it.", "Smith (19990) found it."},
        {"Bees (1999) fly. Smith agrees.", "Bees (1999) fly. Smith agrees."},  // another sentence
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.before);
        auto doc = citationPaper(lettersText(k.before) + QStringLiteral(" End. "), list);
        insertCitation(QStringLiteral("Smith, J"), QStringLiteral("1999"), QStringLiteral("A-title"));
        EXPECT_TRUE(bodyText(doc).startsWith(lettersText(k.after) + QStringLiteral(" End. ")))
            << bodyText(doc).toStdString();
        // The list's own text is never rewritten by the update of the text:
        // the group entry after the new author's place keeps its year.
        EXPECT_EQ(entriesOf(doc), (QStringList{list.at(0), QStringLiteral("Smith, J. (1999a). A-title."),
                                               QStringLiteral("Smith, J. (1999b). B-title."), list.at(2)}));
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(CitationLetters, TheSameYearAndTheYearsBeforeIt)
{
    auto doc = citationPaper(QStringLiteral("Text."), {});
    auto c = std::make_shared<reference::InserterCitation>(model);
    struct Case {
        const char* year;
        const char* text;
        qint32 index;
        bool same;
    };
    const Case cases[] = {
        {"1999", "(1999)", 2, true},  {"1999", "1999, and", 1, true}, {"1999", "in 1999", 4, true},
        {"1999", "1999a", 1, false},  {"1999", "19990", 1, false},    {"1999a", "1999a)", 1, true},
        {"1999a", "1999b", 1, false}, {"1999a", "1999", 1, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c->isSameYear(lettersText(k.year), lettersText(k.text), k.index), k.same) << k.text;

    // Other authors before a parenthesised year belong to that year.
    qint32 start = 1;
    const QString str = QStringLiteral(", like Jones (1990), found (1999)");
    c->MoveStartIndexPassInterveningYears(start, str.indexOf(QStringLiteral("1999")) + 1, str);
    EXPECT_EQ(start, str.indexOf(QStringLiteral("(1990")) + 1 + 4);
    EXPECT_EQ(c->max(3, 7), 7);
    EXPECT_TRUE(c->isSubsetAuthor(QStringLiteral("Smith and Jones"), 1, 5));
    EXPECT_FALSE(c->isSubsetAuthor(QStringLiteral("Smith, and Jones"), 1, 5));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(CitationLetters, TheTwoFormsAlternateAcrossCalls)
{
    auto c = std::make_shared<reference::InserterCitation>(model);
    c->mAuthorForm = {QStringLiteral("Smith & Jones"), QStringLiteral("Smith and Jones")};
    EXPECT_EQ(c->citationAuthor(), QStringLiteral("Smith & Jones"));
    EXPECT_EQ(c->citationAuthor(), QStringLiteral("Smith and Jones"));
    EXPECT_EQ(c->citationAuthor(), QStringLiteral("Smith & Jones"));
    EXPECT_EQ(c->currentIndex, 1);
}

TEST_F(CitationLetters, ALetteredYearNeverReachesTheNextInsertionsEntry)
{
    const QStringList group{QStringLiteral("Smith, J. (1999a). A-title."),
                            QStringLiteral("Smith, J. (1999b). B-title.")};
    auto doc = citationPaper(QStringLiteral("Smith (1999b) found it. "), group);
    insertCitation(QStringLiteral("Smith, J"), QStringLiteral("1999"), QStringLiteral("B-title"));  // there already
    EXPECT_EQ(entriesOf(doc), group);
    EXPECT_EQ(model->modelYear, QStringLiteral("1999b"));
    insertCitation(QStringLiteral("Lee, M"), QStringLiteral("2001"), QStringLiteral("Owls"));
    EXPECT_EQ(entriesOf(doc), (QStringList{QStringLiteral("Lee, M. (2001). Owls."), group.at(0), group.at(1)}));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(CitationLetters, SetLetterChangesOnlyFourDigitYearsAndKeepsTheMapInOrder)
{
    auto doc =
        citationPaper(QStringLiteral("Text."),
                      {QStringLiteral("Smith, J. (1999). A-title."), QStringLiteral("Smith, J. (1998). B-title."),
                       QStringLiteral("Smith, J. (1999). C-title."), QStringLiteral("Smith, J. (forthcoming). D."),
                       QStringLiteral("Smith, J. (n.d.). E."), QStringLiteral("Smith, J. (1997z). F.")});
    auto c = std::make_shared<reference::InserterCitation>(model);
    c->mYearReplacementMap = std::make_shared<QList<QPair<QString, QString>>>();
    const int first = 4;  // the first entry's paragraph
    c->SetLetter(paragraph(doc, first), QStringLiteral("a"));
    c->SetLetter(paragraph(doc, first + 1), QStringLiteral("a"));
    c->SetLetter(paragraph(doc, first + 2), QStringLiteral("b"));  // 1999 again: its item is replaced
    c->SetLetter(paragraph(doc, first + 3), QStringLiteral("a"));  // no year of four digits
    c->SetLetter(paragraph(doc, first + 4), QStringLiteral("a"));  // no year found
    c->SetLetter(paragraph(doc, first + 5), QString(QChar(123)));  // past "z"
    EXPECT_EQ(entriesOf(doc),
              (QStringList{QStringLiteral("Smith, J. (1999a). A-title."), QStringLiteral("Smith, J. (1998a). B-title."),
                           QStringLiteral("Smith, J. (1999b). C-title."), QStringLiteral("Smith, J. (forthcoming). D."),
                           QStringLiteral("Smith, J. (n.d.). E."), QStringLiteral("Smith, J. (1997{). F.")}));
    using Pair = QPair<QString, QString>;
    EXPECT_EQ(*c->mYearReplacementMap, (QList<Pair>{Pair{QStringLiteral("1999"), QStringLiteral("1999b")},
                                                    Pair{QStringLiteral("1998"), QStringLiteral("1998a")},
                                                    Pair{QStringLiteral("1997z"), QStringLiteral("1997{")}}));
    EXPECT_TRUE(errors->questions.isEmpty());
}
