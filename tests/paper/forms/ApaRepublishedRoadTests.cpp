// A republished APA book typed into the reference form as a student types it,
// the year of the original in the Edition box: the citation gives both years
// and the entry ends with the original's year in parentheses, no period after
// it (APA 6, 6.11 and 7.02 example 23). The citation pane, the list and the
// saved .docx are read; the expected text is written by hand from the manual.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class ApaRepublishedRoad : public PaperWalkRoad {};

TEST_F(ApaRepublishedRoad, TheCitationGivesBothYearsAndTheEntryTheOriginal)
{
    setUpPaper(QStringLiteral("APA"));
    const auto [citation, entry] = typeWork(0, {{"Author,author", "James, W."},
                                                {"Title,title", "The principles of psychology"},
                                                {"Place", "New York, NY"},
                                                {"Publisher,publisher", "Dover"},
                                                {"Year,year", "1950"},
                                                {"Edition,edition", "Original work published 1890"}});
    EXPECT_EQ(citation, QStringLiteral("(James, 1890/1950)"));
    const QString expectedEntry = QStringLiteral(
        "James, W. (1950). The principles of psychology. New York, NY: Dover. (Original work published 1890)");
    EXPECT_EQ(entry, expectedEntry);
    EXPECT_EQ(listEntries(), QStringList{expectedEntry});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("apa-republished.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(expectedEntry)) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(std::any_of(paragraphs.cbegin(), paragraphs.cend(), [](const QString& p) {
        return p.contains(QStringLiteral("(James, 1890/1950)"));
    })) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// Both years typed in Year, as the student read them in "(Laplace,
// 1814/1951)": the same citation and entry as with the original's year in
// Edition, and the record keeps what was typed.
TEST_F(ApaRepublishedRoad, BothYearsTypedInYearGiveTheSameCitationAndEntry)
{
    setUpPaper(QStringLiteral("APA"));
    const auto [citation, entry] = typeWork(0, {{"Author,author", "Laplace, P.-S."},
                                                {"Title,title", "A philosophical essay on probabilities"},
                                                {"Place", "New York, NY"},
                                                {"Publisher,publisher", "Dover"},
                                                {"Year,year", "1814/1951"}});
    EXPECT_EQ(citation, QStringLiteral("(Laplace, 1814/1951)"));
    const QString expectedEntry = QStringLiteral(
        "Laplace, P.-S. (1951). A philosophical essay on probabilities. New York, NY: Dover. (Original work "
        "published 1814)");
    EXPECT_EQ(entry, expectedEntry);
    EXPECT_EQ(listEntries(), QStringList{expectedEntry});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("apa-both-years.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(expectedEntry)) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(std::any_of(paragraphs.cbegin(), paragraphs.cend(), [](const QString& p) {
        return p.contains(QStringLiteral("(Laplace, 1814/1951)"));
    })) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// The pair is dated by its later year among the author's works: after an
// earlier work, and lettered with another work of that year by title.
TEST_F(ApaRepublishedRoad, BothYearsTypedSortAndTakeLettersByTheLaterYear)
{
    setUpPaper(QStringLiteral("APA"));
    const auto book = [this](const char* title, const char* publisher, const char* year) {
        typeWork(0, {{"Author,author", "Laplace, P.-S."},
                     {"Title,title", title},
                     {"Place", "New York, NY"},
                     {"Publisher,publisher", publisher},
                     {"Year,year", year}});
        focusDocument();
        typeKeys(QStringLiteral(" and "));
    };
    book("A philosophical essay on probabilities", "Dover", "1814/1951");
    book("Celestial mechanics", "Chelsea", "1902");
    book("Tables of the moon", "Chelsea", "1951");
    const QStringList expected = {
        QStringLiteral("Laplace, P.-S. (1902). Celestial mechanics. New York, NY: Chelsea."),
        QStringLiteral("Laplace, P.-S. (1951a). A philosophical essay on probabilities. New York, NY: Dover. "
                       "(Original work published 1814)"),
        QStringLiteral("Laplace, P.-S. (1951b). Tables of the moon. New York, NY: Chelsea."),
    };
    EXPECT_EQ(listEntries(), expected);
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("apa-pair-sorted.docx")), "word/document.xml");
    const QString text = paragraphs.join(QLatin1Char('\n'));
    for (const QString& entry : expected)
        EXPECT_TRUE(paragraphs.contains(entry)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(Laplace, 1814/1951a) and (Laplace, 1902) and (Laplace, 1951b)")))
        << text.toStdString();
}

}  // namespace
}  // namespace quillo::test
