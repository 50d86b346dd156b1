// A whole book typed with its editors in the Editor box and no author is an
// edited book: the editors lead the entry with the style's role, the
// citation or note names them, and the list sorts the entry under the first
// editor's family name (Turabian 8, 17.1.1.1; MLA Handbook 7, 5.5.3; APA 6,
// 7.02 and 6.27; AMA 10, 3.13.2). A translated book keeps its translators
// after the title. The expected texts are written by hand from the manuals
// (a state in a university press's name is not repeated after its city:
// APA 6, 6.30).
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class TypedEditorsRoad : public PaperWalkRoad {
protected:
    // The titles typed as the style's title box asks: APA's in sentence
    // case, the others' in headline style.
    bool sentenceCase = false;
    QString neighbourPlace;
    QString editedPlace;
    QString typed(const char* headline, const char* sentence) const
    {
        return QString::fromLatin1(sentenceCase ? sentence : headline);
    }
    // Two books whose authors stand around the edited book's first editor
    // (Levine) in the list's order, the second between him and the book's
    // title (Nature).
    void typeNeighbours()
    {
        struct Neighbour {
            const char *author, *headline, *sentence, *year, *page;
        };
        for (const Neighbour& n : {Neighbour{"Baddeley, Alan", "Working Memory", "Working memory", "1986", "12"},
                                   Neighbour{"Mill, John Stuart", "On Liberty", "On liberty", "1991", "7"}})
            typeWork(0, {{"Author,author", n.author},
                         {"Title,title", typed(n.headline, n.sentence)},
                         {"Place", neighbourPlace},
                         {"Publisher,publisher", "Oxford University Press"},
                         {"Year,year", n.year},
                         {"Page,page", n.page}});
    }
    std::pair<QString, QString> typeEditedBook()
    {
        return typeWork(
            0, {{"CompilerOrEditor,editor", "Levine, George; Knoepflmacher, U. C."},
                {"Title,title", typed("Nature and the Victorian Imagination", "Nature and the Victorian imagination")},
                {"Place", editedPlace},
                {"Publisher,publisher", "University of California Press"},
                {"Year,year", "1977"},
                {"Page,page", "45"}});
    }
    // The entries of the list and of the saved document, in the list's order.
    void expectListed(const QStringList& entries, const QString& file)
    {
        EXPECT_EQ(listEntries().join(QLatin1Char('\n')).toStdString(), entries.join(QLatin1Char('\n')).toStdString());
        const QStringList body = partParagraphs(saved(file), "word/document.xml", true);
        qsizetype last = -1;
        for (const QString& entry : entries) {
            const qsizetype at = body.indexOf(entry);
            EXPECT_GT(at, last) << entry.toStdString() << "\n" << body.join(QLatin1Char('\n')).toStdString();
            last = at;
        }
    }
};

struct EditedBookCase {
    const char* style;
    const char* place;  // the neighbours' place, as the style asks for it
    const char* edited_place;
    const char* citation;  // what the citation or note pane shows; none in AMA's
    const char* list[3];   // the list in its order: the edited book and its neighbours
    int edited;            // the edited book's place in it
};

class EditedBookRoad : public TypedEditorsRoad, public ::testing::WithParamInterface<EditedBookCase> {};

TEST_P(EditedBookRoad, EditorsTypedAloneLeadTheEntryTheCitationAndTheListOrder)
{
    const EditedBookCase& c = GetParam();
    const bool turabian = QByteArray(c.style) == "Turabian";
    setUpPaper(turabian ? kTurabianStyle : QString::fromLatin1(c.style));
    sentenceCase = QByteArray(c.style) == "APA";
    neighbourPlace = QString::fromLatin1(c.place);
    editedPlace = QString::fromLatin1(c.edited_place);
    typeNeighbours();
    const auto [citation, entry] = typeEditedBook();
    if (c.citation) {
        EXPECT_EQ(citation.trimmed().toStdString(), c.citation);
    }
    EXPECT_EQ(entry.trimmed().toStdString(), c.list[c.edited]);
    const QString file = QStringLiteral("typed-editors-%1.docx").arg(QString::fromLatin1(c.style).toLower());
    expectListed({QString::fromLatin1(c.list[0]), QString::fromLatin1(c.list[1]), QString::fromLatin1(c.list[2])},
                 file);
    // Update Document keeps the list in its order.
    host_->Run(QStringLiteral("UpdateFrontMatter"));
    host::drainEvents(2000);
    expectListed({QString::fromLatin1(c.list[0]), QString::fromLatin1(c.list[1]), QString::fromLatin1(c.list[2])},
                 QStringLiteral("updated-") + file);
    // The note, or the citation in the text, as saved.
    if (c.citation) {
        const QStringList part =
            partParagraphs(dir.path() + QLatin1Char('/') + file, turabian ? "word/footnotes.xml" : "word/document.xml");
        EXPECT_EQ(part.filter(QString::fromLatin1(c.citation)).size(), 1) << part.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, EditedBookRoad,
    ::testing::Values(
        EditedBookCase{"APA",
                       "Oxford, England",
                       "Berkeley, CA",
                       "(Levine & Knoepflmacher, 1977, p. 45)",
                       {"Baddeley, A. (1986). Working memory. Oxford, England: Oxford University Press.",
                        "Levine, G., & Knoepflmacher, U. C. (Eds.). (1977). Nature and the Victorian imagination. "
                        "Berkeley: University of California Press.",
                        "Mill, J. S. (1991). On liberty. Oxford, England: Oxford University Press."},
                       1},
        EditedBookCase{"MLA",
                       "Oxford",
                       "Berkeley",
                       "(Levine and Knoepflmacher 45)",
                       {"Baddeley, Alan. Working Memory. Oxford: Oxford UP, 1986. Print.",
                        "Levine, George, and U. C. Knoepflmacher, eds. Nature and the Victorian Imagination. "
                        "Berkeley: U of California P, 1977. Print.",
                        "Mill, John Stuart. On Liberty. Oxford: Oxford UP, 1991. Print."},
                       1},
        EditedBookCase{"Turabian",
                       "Oxford",
                       "Berkeley",
                       "George Levine and U. C. Knoepflmacher, eds., Nature and the Victorian Imagination (Berkeley: "
                       "University of California Press, 1977), 45.",
                       {"Baddeley, Alan. Working Memory. Oxford: Oxford University Press, 1986.",
                        "Levine, George, and U. C. Knoepflmacher, eds. Nature and the Victorian Imagination. "
                        "Berkeley: University of California Press, 1977.",
                        "Mill, John Stuart. On Liberty. Oxford: Oxford University Press, 1991."},
                       1},
        EditedBookCase{"AMA",
                       "Oxford, England",
                       "Berkeley, CA",
                       nullptr,
                       {"Baddeley A. Working Memory. Oxford, England: Oxford University Press; 1986.",
                        "Mill JS. On Liberty. Oxford, England: Oxford University Press; 1991.",
                        "Levine G, Knoepflmacher UC, eds. Nature and the Victorian Imagination. Berkeley: "
                        "University of California Press; 1977."},
                       2}),
    [](const ::testing::TestParamInfo<EditedBookCase>& info) { return std::string(info.param.style); });

// Stored with Add, the form shows the editors where the entry reads them,
// in Author with their role as names are stored there (each family name
// first: "Berg, Anna, and Lee, Tom"), and the Editor box empty: inserting
// then writes them once.
TEST_F(TypedEditorsRoad, TheFormShowsTheStoredEditorsInAuthorAndInsertsThemOnce)
{
    setUpPaper(QStringLiteral("MLA"));
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    for (const auto& [tag, text] : Fields{{"CompilerOrEditor,editor", "Levine, George; Knoepflmacher, U. C."},
                                          {"Title,title", "Nature and the Victorian Imagination"},
                                          {"Place", "Berkeley"},
                                          {"Publisher,publisher", "University of California Press"},
                                          {"Year,year", "1977"}})
        typeField(entryField(form, tag), text);
    press(buttonCaptioned(form, QStringLiteral("Add")));
    QCoreApplication::processEvents();
    EXPECT_EQ(entryField(form, QStringLiteral("Author,author"))->text().toStdString(),
              "Levine, George, and Knoepflmacher, U. C., eds.");
    EXPECT_EQ(entryField(form, QStringLiteral("CompilerOrEditor,editor"))->text().toStdString(), "");
    const auto [citation, entry] = insertShown();
    const std::string expected = "Levine, George, and U. C. Knoepflmacher, eds. Nature and the Victorian Imagination. "
                                 "Berkeley: U of California P, 1977. Print.";
    EXPECT_EQ(entry.trimmed().toStdString(), expected);
    EXPECT_EQ(listEntries().join(QLatin1Char('\n')).toStdString(), expected);
}

// The translators stay after the title: with an author, and in a book that
// names its translators alone (APA 6, 7.02 ex. 23; MLA Handbook 7, 5.5.11).
struct TranslatedBookCase {
    const char* style;
    const char* author;
    const char* title;
    const char* translators;
    const char* entry;
};

class TranslatedBookRoad : public TypedEditorsRoad, public ::testing::WithParamInterface<TranslatedBookCase> {};

TEST_P(TranslatedBookRoad, TranslatorsTypedAloneStayAfterTheTitle)
{
    const TranslatedBookCase& c = GetParam();
    setUpPaper(QString::fromLatin1(c.style));
    Fields fields = {{"Title,title", QString::fromLatin1(c.title)},
                     {"Translator,editor", QString::fromLatin1(c.translators)},
                     {"Place", "Cambridge, MA"},
                     {"Publisher,publisher", "Harvard University Press"},
                     {"Year,year", "1962"}};
    if (*c.author)
        fields.prepend({QStringLiteral("Author,author"), QString::fromLatin1(c.author)});
    const auto [citation, entry] = typeWork(0, fields);
    EXPECT_EQ(entry.trimmed().toStdString(), c.entry);
    EXPECT_EQ(listEntries().join(QLatin1Char('\n')).toStdString(), c.entry);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, TranslatedBookRoad,
    ::testing::Values(
        TranslatedBookCase{
            "APA", "Freud, Sigmund", "Three essays on the theory of sexuality", "Strachey, James",
            "Freud, S. (1962). Three essays on the theory of sexuality (J. Strachey, Trans.). Cambridge, "
            "MA: Harvard University Press."},
        TranslatedBookCase{"MLA", "Freud, Sigmund", "Three Essays on the Theory of Sexuality", "Strachey, James",
                           "Freud, Sigmund. Three Essays on the Theory of Sexuality. Trans. James Strachey. Cambridge, "
                           "MA: Harvard UP, 1962. Print."},
        TranslatedBookCase{"MLA", "", "The Song of Roland", "Harrison, Robert",
                           "The Song of Roland. Trans. Robert Harrison. Cambridge, MA: Harvard UP, 1962. Print."}),
    [](const ::testing::TestParamInfo<TranslatedBookCase>& info) {
        return std::string(info.param.style) + (*info.param.author ? "WithAuthor" : "WithoutAuthor");
    });

}  // namespace
}  // namespace quillo::test
