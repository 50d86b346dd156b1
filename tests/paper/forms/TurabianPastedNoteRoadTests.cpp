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

const QString kNoteOpenQuote = QString(QChar(0x201C));
const QString kNoteCloseQuote = QString(QChar(0x201D));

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
        {"Elizabeth Kolbert, " + kNoteOpenQuote + "The Sixth Extinction?," + kNoteCloseQuote +
             " New Yorker, May 25, 2009, 53.",
         {{"PeriodicalArticleTitle,articletitle", "The Sixth Extinction?"},
          {"PeriodicalTitle,headingTitleKey", "New Yorker"},
          {"PeriodicalPage,page", "53"}},
         "Kolbert, Elizabeth. " + kNoteOpenQuote + "The Sixth Extinction?" + kNoteCloseQuote +
             " New Yorker, May 25, 2009."},
        {"Jill Lepore, " + kNoteOpenQuote + "Dickens in Eden," + kNoteCloseQuote + " New Yorker, August 29, 2011, 52.",
         {{"PeriodicalArticleTitle,articletitle", "Dickens in Eden"},
          {"PeriodicalTitle,headingTitleKey", "New Yorker"},
          {"PeriodicalPage,page", "52"}},
         "Lepore, Jill. " + kNoteOpenQuote + "Dickens in Eden." + kNoteCloseQuote + " New Yorker, August 29, 2011."},
        {"Michael Pollan, The Omnivore's Dilemma: A Natural History of Four Meals (New York: Penguin, 2006), 99.",
         {{"Title,title", "The Omnivore's Dilemma: A Natural History of Four Meals"},
          {"Publisher,publisher", "Penguin"},
          {"Page,page", "99"}},
         "Pollan, Michael. The Omnivore's Dilemma: A Natural History of Four Meals. New York: Penguin, 2006."},
        {"Joshua I. Weinstein, " + kNoteOpenQuote + "The Market in Plato's Republic," + kNoteCloseQuote +
             " Classical Philology 104, no. 4 (2009): 440.",
         {{"PeriodicalArticleTitle,articletitle", "The Market in Plato's Republic"},
          {"PeriodicalTitle,headingTitleKey", "Classical Philology"},
          {"PeriodicalPage,page", "440"}},
         "Weinstein, Joshua I. " + kNoteOpenQuote + "The Market in Plato's Republic." + kNoteCloseQuote +
             " Classical Philology 104, no. 4 (2009)."},
        {"John D. Kelly, " + kNoteOpenQuote +
             "Seeing Red: Mao Fetishism, Pax Americana, and the Moral Economy of War," + kNoteCloseQuote +
             " in Anthropology and Global Counterinsurgency, ed. John D. Kelly et al. (Chicago: University of "
             "Chicago Press, 2010), 77.",
         {{"Publisher,publisher", "University of Chicago Press"}, {"Page,page", "77"}},
         "Kelly, John D. " + kNoteOpenQuote +
             "Seeing Red: Mao Fetishism, Pax Americana, and the Moral Economy of War." + kNoteCloseQuote +
             " In Anthropology and Global Counterinsurgency, edited by John D. Kelly et al. Chicago: University of "
             "Chicago Press, 2010."},
        {"Sheryl Gay Stolberg and Robert Pear, " + kNoteOpenQuote +
             "Wary Centrists Posing Challenge in Health Care Vote," + kNoteCloseQuote +
             " New York Times, February 27, 2010.",
         {{"PeriodicalArticleTitle,articletitle", "Wary Centrists Posing Challenge in Health Care Vote"},
          {"PeriodicalTitle,headingTitleKey", "New York Times"}},
         {}},
        {kNoteOpenQuote + "Google Privacy Policy," + kNoteCloseQuote +
             " Google, http://www.google.com/intl/en/privacypolicy.html (accessed March 11, 2009).",
         {{"WebTitle,headingTitleKey", "Google Privacy Policy"},
          {"WebOwner,headingTitle", "Google"},
          {"WebAccessDate,accessDate", "March 11, 2009"}},
         kNoteOpenQuote + "Google Privacy Policy." + kNoteCloseQuote +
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
        auto key = [](QString s) { return s.remove(kNoteOpenQuote).toLower(); };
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

namespace quillo::test {
namespace {

// A weekly magazine's note pasted with Ctrl+V into the form's note box, as a
// browser copies it (curly quotes, with its HTML beside the text) and as
// typed with straight quotes: the form picks Magazine, and neither the note
// nor the entry ends with a blank after its last period.
TEST_F(TurabianPastedNoteRoad, AMagazineNotePastedIntoTheNoteBoxIsAMagazineEndingWithItsPeriod)
{
    setUpPaper(kTurabianStyle);
    struct Copy {
        QString open, close;
        bool html;
    };
    const QString straight = QStringLiteral("\"");
    for (const Copy& copy : {Copy{kNoteOpenQuote, kNoteCloseQuote, true}, Copy{straight, straight, false},
                             Copy{kNoteOpenQuote, kNoteCloseQuote, false}}) {
        const QString note =
            "Kathryn Schulz, " + copy.open + "Pond Scum," + copy.close + " New Yorker, October 19, 2015, 41.";
        QDialog* form = openNewEntry(0);
        ASSERT_NE(form, nullptr);
        auto* data = new QMimeData;
        data->setText(note);
        if (copy.html)
            data->setHtml("<html><body><!--StartFragment--><span>Kathryn Schulz, " + copy.open + "Pond Scum," +
                          copy.close +
                          " </span><i>New Yorker</i><span>, October 19, 2015, 41.</span>"
                          "<!--EndFragment--></body></html>");
        QGuiApplication::clipboard()->setMimeData(data);
        pasteIntoPane(form, 0);
        QGuiApplication::clipboard()->clear();
        QRadioButton* chosen = nullptr;
        for (QRadioButton* r : form->findChildren<QRadioButton*>())
            if (r->isVisibleTo(form) && r->isChecked())
                chosen = r;
        ASSERT_NE(chosen, nullptr) << note.toStdString();
        EXPECT_EQ(chosen->text(), QStringLiteral("Magazine")) << note.toStdString();
        EXPECT_EQ(entryField(form, QStringLiteral("PeriodicalPage,page"))->text(), QStringLiteral("41"));
        const auto [shownNote, shownEntry] = insertShown();
        EXPECT_EQ(shownNote, "Kathryn Schulz, " + kNoteOpenQuote + "Pond Scum," + kNoteCloseQuote +
                                 " New Yorker, October 19, 2015, 41.");
        EXPECT_EQ(shownEntry, "Schulz, Kathryn. " + kNoteOpenQuote + "Pond Scum." + kNoteCloseQuote +
                                  " New Yorker, October 19, 2015.");
    }
    const QString entry =
        "Schulz, Kathryn. " + kNoteOpenQuote + "Pond Scum." + kNoteCloseQuote + " New Yorker, October 19, 2015.";
    // The same work three times: one entry, a full note, then short ones.
    EXPECT_EQ(listEntries(), QStringList{entry});
    ASSERT_EQ(doc->Footnotes()->Count(), 3);
    EXPECT_TRUE(footnote(1).endsWith(" New Yorker, October 19, 2015, 41.")) << footnote(1).toStdString();
    const QString path = saved(QStringLiteral("turabian-pasted-magazine.docx"));
    // Not trimmed: the paragraph ends with its period.
    EXPECT_TRUE(partParagraphs(path, "word/document.xml").contains(entry));
    const QStringList notes = partParagraphs(path, "word/footnotes.xml");
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const QString& n) {
        return n.endsWith(QStringLiteral("New Yorker, October 19, 2015, 41."));
    })) << notes.join(QLatin1Char('\n')).toStdString();
    // The periodical's name is in italics in the saved entry.
    const word::Package package = word::Package::open(path);
    const QByteArray bytes = package.part(QStringLiteral("word/document.xml"));
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata));
    QStringList italic;
    for (const pugi::xpath_node& p : xml.select_nodes("//w:p")) {
        QString text;
        for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t"))
            text += QString::fromUtf8(t.node().text().get());
        if (text != entry)
            continue;
        for (const pugi::xpath_node& r : p.node().select_nodes(".//w:r[w:rPr/w:i]"))
            italic << QString::fromUtf8(r.node().child("w:t").text().get());
    }
    EXPECT_EQ(italic.join(QString()), QStringLiteral("New Yorker"));
}

}  // namespace
}  // namespace quillo::test
