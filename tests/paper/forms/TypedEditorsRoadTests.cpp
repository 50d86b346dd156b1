// A whole book typed with its editors in the Editor box and no author is an
// edited book: the editors lead the entry with the style's role, the
// citation or note names them, and the list sorts the entry under the first
// editor's family name (Turabian 8, 17.1.1.1; MLA Handbook 7, 5.5.3; APA 6,
// 7.02 and 6.27; AMA 10, 3.13.2). A translated book keeps its translators
// after the title. The expected texts are written by hand from the manuals.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class TypedEditorsRoad : public PaperWalkRoad {
protected:
    // The titles typed as the style's title box asks: APA's in sentence
    // case, the others' in headline style.
    bool sentenceCase = false;
    QString neighbourPlace;
    QString typed(const char* headline, const char* sentence) const
    {
        return QString::fromLatin1(sentenceCase ? sentence : headline);
    }
    // Two books by authors around the edited one in the list's order.
    void typeNeighbours()
    {
        typeWork(0, {{"Author,author", "Baddeley, Alan"},
                     {"Title,title", typed("Working Memory", "Working memory")},
                     {"Place", neighbourPlace},
                     {"Publisher,publisher", "Oxford University Press"},
                     {"Year,year", "1986"},
                     {"Page,page", "12"}});
        typeWork(0, {{"Author,author", "Tulving, Endel"},
                     {"Title,title", typed("Elements of Episodic Memory", "Elements of episodic memory")},
                     {"Place", neighbourPlace},
                     {"Publisher,publisher", "Oxford University Press"},
                     {"Year,year", "1983"},
                     {"Page,page", "7"}});
    }
    std::pair<QString, QString> typeEditedBook()
    {
        return typeWork(
            0, {{"CompilerOrEditor,editor", "Metcalfe, Janet; Shimamura, Arthur P."},
                {"Title,title", typed("Metacognition: Knowing about Knowing", "Metacognition: Knowing about knowing")},
                {"Place", "Cambridge, MA"},
                {"Publisher,publisher", "MIT Press"},
                {"Year,year", "1994"},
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
    const char* place;     // the neighbours' place, as the style asks for it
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
                       "(Metcalfe & Shimamura, 1994, p. 45)",
                       {"Baddeley, A. (1986). Working memory. Oxford, England: Oxford University Press.",
                        "Metcalfe, J., & Shimamura, A. P. (Eds.). (1994). Metacognition: Knowing about knowing. "
                        "Cambridge, MA: MIT Press.",
                        "Tulving, E. (1983). Elements of episodic memory. Oxford, England: Oxford University Press."},
                       1},
        EditedBookCase{"MLA",
                       "Oxford",
                       "(Metcalfe and Shimamura 45)",
                       {"Baddeley, Alan. Working Memory. Oxford: Oxford UP, 1986. Print.",
                        "Metcalfe, Janet, and Arthur P. Shimamura, eds. Metacognition: Knowing about Knowing. "
                        "Cambridge, MA: MIT P, 1994. Print.",
                        "Tulving, Endel. Elements of Episodic Memory. Oxford: Oxford UP, 1983. Print."},
                       1},
        EditedBookCase{"Turabian",
                       "Oxford",
                       "Janet Metcalfe and Arthur P. Shimamura, eds., Metacognition: Knowing about Knowing (Cambridge, "
                       "MA: MIT Press, 1994), 45.",
                       {"Baddeley, Alan. Working Memory. Oxford: Oxford University Press, 1986.",
                        "Metcalfe, Janet, and Arthur P. Shimamura, eds. Metacognition: Knowing about Knowing. "
                        "Cambridge, MA: MIT Press, 1994.",
                        "Tulving, Endel. Elements of Episodic Memory. Oxford: Oxford University Press, 1983."},
                       1},
        EditedBookCase{
            "AMA",
            "Oxford, England",
            nullptr,
            {"Baddeley A. Working Memory. Oxford, England: Oxford University Press; 1986.",
             "Tulving E. Elements of Episodic Memory. Oxford, England: Oxford University Press; 1983.",
             "Metcalfe J, Shimamura AP, eds. Metacognition: Knowing About Knowing. Cambridge, MA: MIT Press; "
             "1994."},
            2}),
    [](const ::testing::TestParamInfo<EditedBookCase>& info) { return std::string(info.param.style); });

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
