// A family name of several words, with a particle or compound, as a
// student enters it: typed into the author editor's box or pasted (typed
// into Author: kTypedNames). "Fustel de Coulanges, Numa Denis" is one author whose family
// name is "Fustel de Coulanges", sorted under F, and the same whole name
// each way (Turabian 8, 16.2.2.2 and 16.2.2; MLA Handbook 7, 5.5.2). The
// expected entries are written by hand from the manuals.
#include "tests/paper/forms/PaperWalkRoad.h"
#include "tests/paper/forms/TypedNames.h"

namespace quillo::test {
namespace {

class CompoundNamesRoad : public PaperWalkRoad {};

TEST_F(CompoundNamesRoad, TurabianFamilyNameWithAParticleIsOneAuthorTypedIntoTheEditorOrPasted)
{
    setUpPaper(kTurabianStyle);
    const auto [note, entry] = typeAuthorIntoTheEditor(QStringLiteral("Fustel de Coulanges, Numa Denis"),
                                                       {{"Title,title", "The Ancient City"},
                                                        {"Place", "Baltimore"},
                                                        {"Publisher,publisher", "Johns Hopkins University Press"},
                                                        {"Year,year", "1980"},
                                                        {"Page,page", "12"}});
    EXPECT_EQ(note.trimmed(), QStringLiteral("Numa Denis Fustel de Coulanges, The Ancient City (Baltimore: Johns "
                                             "Hopkins University Press, 1980), 12."));
    pasteWork(QStringLiteral("Gibbon, Edward. The Decline and Fall of the Roman Empire. New York: Penguin, 1994."));
    pasteWork(QStringLiteral("Fustel de Coulanges, Numa Denis. The Origin of Property in Land. London: Swan "
                             "Sonnenschein, 1891."));
    typeWork(0, {{"Author,author", "Le Roy Ladurie, Emmanuel"},
                 {"Title,title", "The Peasants of Languedoc"},
                 {"Place", "Urbana"},
                 {"Publisher,publisher", "University of Illinois Press"},
                 {"Year,year", "1974"}});
    const QStringList expected = {
        QStringLiteral("Fustel de Coulanges, Numa Denis. The Ancient City. Baltimore: Johns Hopkins University Press, "
                       "1980."),
        QStringLiteral("________. The Origin of Property in Land. London: Swan Sonnenschein, 1891."),
        QStringLiteral("Gibbon, Edward. The Decline and Fall of the Roman Empire. New York: Penguin, 1994."),
        QStringLiteral("Le Roy Ladurie, Emmanuel. The Peasants of Languedoc. Urbana: University of Illinois Press, "
                       "1974."),
    };
    EXPECT_EQ(listEntries(), expected);
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("turabian-compound-names.docx")), "word/document.xml");
    const qsizetype first = paragraphs.indexOf(expected.first());
    ASSERT_GE(first, 0) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(paragraphs.mid(first, expected.size()), expected);
}

}  // namespace
}  // namespace quillo::test
