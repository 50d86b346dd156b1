// A Turabian book cited three times as footnotes through the note inserter
// with the real Turabian library bound to the model: the full note, then
// "Ibid." for the same page and "Ibid., 30." for another.
#include "references/inserters/InserterFootnoteEndnote.h"
#include "tests/references/model/TurabianModelSupport.h"

#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"

using namespace quillo;
using namespace quillo::reference;

class ModelTurabianNotes : public test::TurabianModelFixture {};

TEST_F(ModelTurabianNotes, ABookCitedThreeTimesGivesTheFullNoteThenIbidNotes)
{
    auto model = currentModelOf(test::kBook);
    QString text = QStringLiteral("John Smith, A History of Maps (Boston: Harbor Press, 1999), 25.");
    QString title = QStringLiteral("A History of Maps");
    QString subTitle;
    model->SynchronizeToText(QString(), text, title, subTitle, true);

    doc->Content()->setText(QStringLiteral("One. Two. Three."));
    auto inserter = std::make_shared<InserterFootnoteEndnote>(noteModelOf(model));
    QStringList notes;
    for (const auto& [after, page] :
         std::vector<std::pair<QString, QString>>{{QStringLiteral("One."), QStringLiteral("25")},
                                                  {QStringLiteral("Two."), QStringLiteral("25")},
                                                  {QStringLiteral("Three."), QStringLiteral("30")}}) {
        model->currentItem()->setPage(page);
        const int at = int(doc->Content()->Text().indexOf(after) + after.size());
        doc->Range(at, at)->Select();
        word::RangePtr none;
        Insertion insertion;
        inserter->InsertReference(none, insertion);
    }
    auto footnotes = doc->Footnotes();
    ASSERT_EQ(footnotes->Count(), 3);
    for (int i = 1; i <= 3; ++i) {
        QString t = footnotes->Item(i)->Range()->Text();
        // Turabian's numerals are full size, followed by ". ".
        EXPECT_TRUE(t.startsWith(QStringLiteral(". "))) << t.toStdString();
        notes << t.remove(QRegularExpression(QStringLiteral("^[. ]+")));
    }
    EXPECT_TRUE(notes[0].startsWith(QStringLiteral("John Smith, "))) << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(QStringLiteral("A History of Maps"))) << notes[0].toStdString();
    EXPECT_TRUE(notes[0].endsWith(QStringLiteral("25."))) << notes[0].toStdString();
    EXPECT_EQ(notes[1], QStringLiteral("Ibid."));
    EXPECT_EQ(notes[2], QStringLiteral("Ibid., 30."));
    EXPECT_TRUE(boxes.empty());
}
