// The repeated-name mark before a role in an alphabetical list: a second
// work of one person, who edited it, prints the mark, a comma and the role
// ("________, ed." in Turabian 8, 16.2.2 and Chicago 16, 14.67; "---, ed." in
// MLA Handbook 7, 5.5.8), whichever of the two works came first. The mark
// stands only for the whole list of names: a book edited by the same person
// with others names every editor again. Works are typed field by field or
// pasted as a student brings them, inserted, and the list read in the
// document and in the saved .docx; the expected entries are written by hand
// from the manuals.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

struct RepeatedEditorCase {
    const char* name;
    const char* style;
    // The texts pasted into the form's bibliography box, in this order.
    QStringList pasted;
    QStringList expected;
};

class RepeatedEditorRoad : public PaperWalkRoad, public ::testing::WithParamInterface<RepeatedEditorCase> {};

TEST_P(RepeatedEditorRoad, TheMarkKeepsTheRoleAndStandsOnlyForTheWholeList)
{
    const RepeatedEditorCase& c = GetParam();
    setUpPaper(QString::fromLatin1(c.style) == QStringLiteral("Turabian") ? kTurabianStyle
                                                                          : QString::fromLatin1(c.style));
    for (const QString& text : c.pasted)
        pasteWork(text);
    EXPECT_EQ(listEntries(), c.expected);
    const QStringList paragraphs = partParagraphs(
        saved(QStringLiteral("repeated-editor-%1.docx").arg(QString::fromLatin1(c.name))), "word/document.xml");
    const qsizetype first = paragraphs.indexOf(c.expected.first());
    ASSERT_GE(first, 0) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(paragraphs.mid(first, c.expected.size()), c.expected);
}

const QString kCrononChanges = QStringLiteral(
    "Changes in the Land: Indians, Colonists, and the Ecology of New England. New York: Hill and Wang, 1983");
const QString kCrononUncommon =
    QStringLiteral("Uncommon Ground: Rethinking the Human Place in Nature. New York: W. W. Norton, 1995");
const QString kCrononMetropolis =
    QStringLiteral("Nature's Metropolis: Chicago and the Great West. New York: W. W. Norton, 1991");
const QString kOpenSky =
    QStringLiteral("Under an Open Sky: Rethinking America's Western Past. New York: W. W. Norton, 1992");
const QString kSquireEncyclopedia = QStringLiteral("Encyclopedia of Learning and Memory. New York: Macmillan, 1992");
const QString kSquireMemory = QStringLiteral("Memory and Brain. New York: Oxford University Press, 1987");
const QString kSquireHistory =
    QStringLiteral("The History of Neuroscience in Autobiography. Washington, DC: Society for Neuroscience, 1996");
// MLA shortens the publisher's name (MLA Handbook 7, 7.5).
const QString kMlaUncommon =
    QStringLiteral("Uncommon Ground: Rethinking the Human Place in Nature. New York: Norton, 1995");
const QString kMlaOpenSky =
    QStringLiteral("Under an Open Sky: Rethinking America's Western Past. New York: Norton, 1992");
const QString kMlaSquireHistory =
    QStringLiteral("The History of Neuroscience in Autobiography. Washington: Society for Neuroscience, 1996");

INSTANTIATE_TEST_SUITE_P(
    Lists, RepeatedEditorRoad,
    ::testing::Values(
        // An authored work, then an edited one, then one edited with others.
        RepeatedEditorCase{"turabian-author-then-editor",
                           "Turabian",
                           {"Cronon, William. " + kCrononChanges + ".", "Cronon, William, ed. " + kCrononUncommon + ".",
                            "Cronon, William, George Miles, and Jay Gitlin, eds. " + kOpenSky + "."},
                           {"Cronon, William. " + kCrononChanges + ".", "________, ed. " + kCrononUncommon + ".",
                            "Cronon, William, George Miles, and Jay Gitlin, eds. " + kOpenSky + "."}},
        // The edited work first: the authored one takes the name, the
        // edited one the mark.
        RepeatedEditorCase{
            "turabian-editor-then-author",
            "Turabian",
            {"Squire, Larry R., ed. " + kSquireEncyclopedia + ".", "Squire, Larry R. " + kSquireMemory + "."},
            {"Squire, Larry R. " + kSquireMemory + ".", "________, ed. " + kSquireEncyclopedia + "."}},
        // Three works in reverse order: each new one goes before the
        // others, and the mark moves to the entry it came before.
        RepeatedEditorCase{"turabian-three-works-backwards",
                           "Turabian",
                           {"Cronon, William, ed. " + kCrononUncommon + ".",
                            "Cronon, William. " + kCrononMetropolis + ".", "Cronon, William. " + kCrononChanges + "."},
                           {"Cronon, William. " + kCrononChanges + ".", "________. " + kCrononMetropolis + ".",
                            "________, ed. " + kCrononUncommon + "."}},
        RepeatedEditorCase{
            "turabian-editor-then-editor",
            "Turabian",
            {"Squire, Larry R., ed. " + kSquireEncyclopedia + ".", "Squire, Larry R., ed. " + kSquireHistory + "."},
            {"Squire, Larry R., ed. " + kSquireEncyclopedia + ".", "________, ed. " + kSquireHistory + "."}},
        RepeatedEditorCase{"mla-author-then-editor",
                           "MLA",
                           {"Cronon, William. " + kCrononChanges + ". Print.",
                            "Cronon, William, ed. " + kMlaUncommon + ". Print.",
                            "Cronon, William, George Miles, and Jay Gitlin, eds. " + kMlaOpenSky + ". Print."},
                           {"Cronon, William. " + kCrononChanges + ". Print.", "---, ed. " + kMlaUncommon + ". Print.",
                            "Cronon, William, George Miles, and Jay Gitlin, eds. " + kMlaOpenSky + ". Print."}},
        RepeatedEditorCase{"mla-editor-then-editor",
                           "MLA",
                           {"Squire, Larry R., ed. " + kSquireEncyclopedia + ". Print.",
                            "Squire, Larry R., ed. " + kMlaSquireHistory + ". Print."},
                           {"Squire, Larry R., ed. " + kSquireEncyclopedia + ". Print.",
                            "---, ed. " + kMlaSquireHistory + ". Print."}}),
    [](const ::testing::TestParamInfo<RepeatedEditorCase>& info) {
        return QString::fromLatin1(info.param.name).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
    });

}  // namespace
}  // namespace quillo::test
