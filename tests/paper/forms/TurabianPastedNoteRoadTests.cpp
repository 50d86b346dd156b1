// A note copied from another paper and pasted into a Turabian paper is read
// back into the fields of its kind, whatever the form of note: a book, a
// chapter, a journal, magazine or newspaper article, a web page. Each note is
// pasted from the toolbar as a student pastes it, its fields read in the
// form, then inserted; the bibliography is read in the document and in the
// saved .docx. The notes and the entries are written by hand from the note
// and bibliography forms of Turabian 8 (16.1, 17.1 to 17.7).
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

const QString kOpen = QString(QChar(0x201C));
const QString kClose = QString(QChar(0x201D));

struct PastedNote {
    QString note;
    // Tag and text of the fields the note fills.
    QList<std::pair<QString, QString>> fields;
    // The bibliography's entry; none for a newspaper article.
    QString entry;
};

class TurabianPastedNoteRoad : public PaperWalkRoad {};

TEST_F(TurabianPastedNoteRoad, EveryFormOfNoteIsReadIntoItsFields)
{
    setUpPaper(kTurabianStyle);
    const QList<PastedNote> notes = {
        {"Elizabeth Kolbert, " + kOpen + "The Sixth Extinction?," + kClose + " New Yorker, May 25, 2009, 53.",
         {{"PeriodicalArticleTitle,articletitle", "The Sixth Extinction?"},
          {"PeriodicalTitle,headingTitleKey", "New Yorker"},
          {"PeriodicalPage,page", "53"}},
         "Kolbert, Elizabeth. " + kOpen + "The Sixth Extinction?" + kClose + " New Yorker, May 25, 2009."},
        {"Jill Lepore, " + kOpen + "Dickens in Eden," + kClose + " New Yorker, August 29, 2011, 52.",
         {{"PeriodicalArticleTitle,articletitle", "Dickens in Eden"},
          {"PeriodicalTitle,headingTitleKey", "New Yorker"},
          {"PeriodicalPage,page", "52"}},
         "Lepore, Jill. " + kOpen + "Dickens in Eden." + kClose + " New Yorker, August 29, 2011."},
        {"Michael Pollan, The Omnivore's Dilemma: A Natural History of Four Meals (New York: Penguin, 2006), 99.",
         {{"Title,title", "The Omnivore's Dilemma: A Natural History of Four Meals"},
          {"Publisher,publisher", "Penguin"},
          {"Page,page", "99"}},
         "Pollan, Michael. The Omnivore's Dilemma: A Natural History of Four Meals. New York: Penguin, 2006."},
        {"Joshua I. Weinstein, " + kOpen + "The Market in Plato's Republic," + kClose +
             " Classical Philology 104, no. 4 (2009): 440.",
         {{"PeriodicalArticleTitle,articletitle", "The Market in Plato's Republic"},
          {"PeriodicalTitle,headingTitleKey", "Classical Philology"},
          {"PeriodicalPage,page", "440"}},
         "Weinstein, Joshua I. " + kOpen + "The Market in Plato's Republic." + kClose +
             " Classical Philology 104, no. 4 (2009)."},
        {"John D. Kelly, " + kOpen + "Seeing Red: Mao Fetishism, Pax Americana, and the Moral Economy of War," +
             kClose +
             " in Anthropology and Global Counterinsurgency, ed. John D. Kelly et al. (Chicago: University of "
             "Chicago Press, 2010), 77.",
         {{"Publisher,publisher", "University of Chicago Press"}, {"Page,page", "77"}},
         "Kelly, John D. " + kOpen + "Seeing Red: Mao Fetishism, Pax Americana, and the Moral Economy of War." +
             kClose +
             " In Anthropology and Global Counterinsurgency, edited by John D. Kelly et al. Chicago: University of "
             "Chicago Press, 2010."},
        {"Sheryl Gay Stolberg and Robert Pear, " + kOpen + "Wary Centrists Posing Challenge in Health Care Vote," +
             kClose + " New York Times, February 27, 2010.",
         {{"PeriodicalArticleTitle,articletitle", "Wary Centrists Posing Challenge in Health Care Vote"},
          {"PeriodicalTitle,headingTitleKey", "New York Times"}},
         {}},
        {kOpen + "Google Privacy Policy," + kClose +
             " Google, http://www.google.com/intl/en/privacypolicy.html (accessed March 11, 2009).",
         {{"WebTitle,headingTitleKey", "Google Privacy Policy"},
          {"WebOwner,headingTitle", "Google"},
          {"WebAccessDate,accessDate", "March 11, 2009"}},
         kOpen + "Google Privacy Policy." + kClose +
             " Google. http://www.google.com/intl/en/privacypolicy.html (accessed March 11, 2009)."},
    };
    QStringList expected;
    for (const PastedNote& n : notes) {
        auto* data = new QMimeData;
        data->setText(n.note);
        QGuiApplication::clipboard()->setMimeData(data);
        host_->Run(QStringLiteral("ToolbarPasteReference"));
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->clear();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr);
        for (const auto& [tag, text] : n.fields) {
            QLineEdit* field = entryField(form, tag);
            ASSERT_NE(field, nullptr) << tag.toStdString() << " of " << n.note.toStdString();
            EXPECT_EQ(field->text(), text) << n.note.toStdString();
        }
        insertShown();
        if (!n.entry.isEmpty())
            expected << n.entry;
    }
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        auto key = [](QString s) { return s.remove(kOpen).toLower(); };
        return key(a) < key(b);
    });
    EXPECT_EQ(listEntries(), expected);
    ASSERT_EQ(doc->Footnotes()->Count(), notes.size());
    // A note pasted as the style writes it is the note inserted.
    for (int i : {2, 3, 4, 5, 6, 7})
        EXPECT_TRUE(footnote(i).trimmed().endsWith(notes.at(i - 1).note)) << footnote(i).toStdString();
    QStringList saved = partParagraphs(this->saved(QStringLiteral("turabian-pasted-notes.docx")), "word/document.xml");
    for (QString& p : saved)
        p = p.trimmed();
    for (const QString& entry : expected)
        EXPECT_TRUE(saved.contains(entry)) << entry.toStdString();
}

}  // namespace
}  // namespace quillo::test
