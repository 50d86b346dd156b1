// A reference pasted into the form whose author, title and date are those of
// a work the paper already holds is read as pasted: its kind and the facts it
// gives (the cited page) stand in the note, the form and the saved .docx,
// whatever the kind and the fields of the stored work. The notes are written
// by hand from Turabian 8 (17.2, 17.4).
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

struct StoredWork {
    const char* name;
    QString option;  // the periodical's kind it was typed as
    QList<std::pair<QString, QString>> fields;
};

void PrintTo(const StoredWork& w, std::ostream* os) { *os << w.name; }

class PastedOverStoredRoad : public PaperWalkRoad, public ::testing::WithParamInterface<StoredWork> {
protected:
    static QString checkedOption(QDialog* form)
    {
        for (QRadioButton* r : form->findChildren<QRadioButton*>())
            if (r->isVisibleTo(form) && r->isChecked())
                return r->text();
        return {};
    }
};

TEST_P(PastedOverStoredRoad, APastedMagazineNoteIsReadAsPastedOverAStoredWorkOfItsKey)
{
    setUpPaper(kTurabianStyle);
    const StoredWork& stored = GetParam();
    typeWork(1, stored.fields, stored.option);
    // The form opens on the work inserted last, and the note is pasted into
    // its note box with Ctrl+V.
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    const QString open(QChar(0x201C));
    const QString close(QChar(0x201D));
    const QString note = "Kathryn Schulz, " + open + "Pond Scum," + close + " New Yorker, October 19, 2015, 41.";
    auto* data = new QMimeData;
    data->setText(note);
    QGuiApplication::clipboard()->setMimeData(data);
    pasteIntoPane(form, 0);
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(checkedOption(form), QStringLiteral("Magazine"));
    EXPECT_EQ(entryField(form, QStringLiteral("PeriodicalPage,page"))->text(), QStringLiteral("41"));
    const QString entry = "Schulz, Kathryn. " + open + "Pond Scum." + close + " New Yorker, October 19, 2015.";
    const auto [shownNote, shownEntry] = insertShown();
    EXPECT_EQ(shownNote, note);
    EXPECT_EQ(shownEntry, entry);
    // Right after a note of the same work, the paper's note is "Ibid." with
    // the page pasted.
    ASSERT_EQ(doc->Footnotes()->Count(), 2);
    EXPECT_EQ(footnote(2).trimmed().right(10), QStringLiteral("Ibid., 41.")) << footnote(2).toStdString();
    EXPECT_EQ(listEntries(), QStringList{entry});
    const QString path = saved(QStringLiteral("pasted-over-stored.docx"));
    EXPECT_TRUE(partParagraphs(path, "word/document.xml").contains(entry));
    const QStringList notes = partParagraphs(path, "word/footnotes.xml");
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const QString& n) { return n.endsWith(" Ibid., 41."); }))
        << notes.join(QLatin1Char('\n')).toStdString();
}

const QList<std::pair<QString, QString>> kSchulzKey = {{"PeriodicalAuthor,author", "Kathryn Schulz"},
                                                       {"PeriodicalArticleTitle,articletitle", "Pond Scum"},
                                                       {"PeriodicalDate,date", "October 19, 2015"}};

INSTANTIATE_TEST_SUITE_P(
    Stored, PastedOverStoredRoad,
    ::testing::Values(StoredWork{"Newspaper", QStringLiteral("Newspaper"),
                                 kSchulzKey + QList<std::pair<QString, QString>>{{"PeriodicalTitle,headingTitleKey",
                                                                                  "New York Times"}}},
                      StoredWork{"MagazineCitedElsewhere", QStringLiteral("Magazine"),
                                 kSchulzKey + QList<std::pair<QString, QString>>{{"PeriodicalTitle,headingTitleKey",
                                                                                  "New Yorker"},
                                                                                 {"PeriodicalPage,page", "44"}}}),
    [](const ::testing::TestParamInfo<StoredWork>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillo::test
