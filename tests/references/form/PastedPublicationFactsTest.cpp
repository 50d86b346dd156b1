// Realistic references pasted into the reference form (plain text and the
// HTML of a word processor, the title in italics) with the real controller,
// model, part templates and Turabian library: the publication facts they
// hold (edition and reprint statements, page ranges typed with an en dash,
// approximate years) reach the entry, render in its note, bibliography entry
// and in-text citation, and a stored reprint statement reads back the same
// after the document is saved and opened again.
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/word/om/Variables.h"
#include "references/FormattedString.h"
#include "references/Main2.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Main2.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/model/KwRefModel.h"
#include "references/record/ModelWrapper.h"
#include "styles/turabian/Main2.h"
#include "tests/references/form/TurabianFormFixture.h"
#include "tests/support/TempDir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::FootnoteForm;
using reference::ModelWrapper;
using reference::ModelWrapperPtr;

class PastedPublicationFacts : public TurabianFormFixture {
public:
    // Pastes the reference as a word processor puts it on the clipboard: the
    // plain text and its HTML with the title in italics. The entry it fills
    // starts empty, so that no row sees the fields of the one before.
    ModelWrapperPtr pasteIntoEmptyEntry(const QString& text, const QString& title)
    {
        if (controller()->currentModel())
            controller()->currentModel()->clearUnsavedEntry();
        pasteWithItalicTitle(text, title);
        return controller()->currentModel()->currentItem();
    }

    // The current entry as a note or a bibliography entry.
    QString rendered(bool isFootnote)
    {
        reference::IFormattedStringPtr out = std::make_shared<reference::FormattedString>();
        controller()->currentModel()->ToFormattedString(out, isFootnote, QString());
        return out->toString();
    }

    // The current entry as the style's in-text citation.
    QString cited(ModelWrapper& entry)
    {
        auto citation = controller()->currentModel()->formatterSettings()->CitationOutputTemplate();
        return citation ? citation->toString(&entry, false, false) : QStringLiteral("<no citation template>");
    }
};

struct PublicationRow {
    const char* text;
    const char* title;
    std::vector<std::pair<const char*, const char*>> fields;
    const char* note;
    const char* bibliography;
    const char* citation;
};

// Reprint statements (typed "reprint" or "repr."), an edition number past 32
// bits, page ranges with an en dash, an approximate year.
const PublicationRow kPublicationRows[] = {
    {"Darwin, Charles. On the Origin of Species. 1859; repr., London: Penguin, 2009.",
     "On the Origin of Species",
     {{"Reprint", "1859"}, {"EditionBook", ""}, {"Place", "London"}, {"Publisher", "Penguin"}, {"PublishDate", "2009"}},
     "Charles Darwin, On the Origin of Species (1859; reprint, London: Penguin, 2009).",
     "Darwin, Charles. On the Origin of Species. 1859. Reprint, London: Penguin, 2009.",
     "(Darwin 2009)"},
    {"Charles Darwin, On the Origin of Species (1859; repr., London: Penguin, 2009), 45.",
     "On the Origin of Species",
     {{"Reprint", "1859"}, {"Place", "London"}, {"Publisher", "Penguin"}, {"Page", "45"}},
     "Charles Darwin, On the Origin of Species (1859; reprint, London: Penguin, 2009), 45.",
     "Darwin, Charles. On the Origin of Species. 1859. Reprint, London: Penguin, 2009.",
     "(Darwin 2009, 45)"},
    {"Jack London, The Call of the Wild (New York: Macmillan, 1903; reprint, New York: Dover, 1990), 12.",
     "The Call of the Wild",
     {{"Reprint", "New York: Macmillan, 1903"}, {"Place", "New York"}, {"Publisher", "Dover"}, {"PublishDate", "1990"}},
     "Jack London, The Call of the Wild (New York: Macmillan, 1903; reprint, New York: Dover, 1990), 12 (page "
     "citations are to the reprint edition).",
     "London, Jack. The Call of the Wild. New York: Macmillan, 1903. Reprint, New York: Dover, 1990.",
     "(London 1990, 12)"},
    {"Smith, John. Maps. 99999999999th ed. Boston: Harbor Press, 1990.",
     "Maps",
     {{"EditionBook", "99999999999th ed."}, {"Reprint", ""}},
     "John Smith, Maps, 99999999999th ed. (Boston: Harbor Press, 1990).",
     "Smith, John. Maps. 99999999999th ed. Boston: Harbor Press, 1990.",
     "(Smith 1990)"},
    {"John Smith, Old Maps (Boston: Harbor Press, [c. 1990]), 12.",
     "Old Maps",
     {{"PublishDate", "[c. 1990]"}, {"Page", "12"}},
     "John Smith, Old Maps (Boston: Harbor Press, [1990]), 12.",
     "Smith, John. Old Maps. Boston: Harbor Press, [1990].",
     "(Smith [1990], 12)"},
    {"A. Writer, \"Rivers of Ice,\" Review of Glacial Studies 12, no. 3 (1999): 33\u201345.",
     "Rivers of Ice",
     {{"Page", "33\u201345"}},
     "A. Writer, \u201CRivers of Ice,\u201D Review of Glacial Studies 12, no. 3 (1999): 33\u201345.",
     "Writer, A. \u201CRivers of Ice.\u201D Review of Glacial Studies 12, no. 3 (1999).",
     "(Writer 1999, 33\u201345)"},
    {"Writer, A. \"Rivers of Ice.\" Review of Glacial Studies 12, no. 3 (1999): 33\u201345.",
     "Rivers of Ice",
     {{"Page", ""}, {"PageRange", "33\u201345"}},
     "A. Writer, \u201CRivers of Ice,\u201D Review of Glacial Studies 12, no. 3 (1999).",
     "Writer, A. \u201CRivers of Ice.\u201D Review of Glacial Studies 12, no. 3 (1999): 33\u201345.",
     "(Writer 1999)"},
    {"A. Writer, \"Rivers of Ice,\" Harbor Monthly, May 3, 2001, 45.",
     "Rivers of Ice",
     {{"PublishDate", "May 3, 2001"}, {"Page", "45"}},
     "A. Writer, \u201CRivers of Ice,\u201D Harbor Monthly, May 3, 2001, 45.",
     "Writer, A. \u201CRivers of Ice.\u201D Harbor Monthly, May 3, 2001.",
     "(Writer 2001, 45)"},
};

}  // namespace

TEST_F(PastedPublicationFacts, PastedReferencesKeepTheirPublicationFacts)
{
    realForm().ShowForm(false);
    for (const PublicationRow& row : kPublicationRows) {
        const ModelWrapperPtr entry = pasteIntoEmptyEntry(QString::fromUtf8(row.text), QString::fromUtf8(row.title));
        ASSERT_TRUE(entry) << row.text;
        EXPECT_EQ(entry->title(), QString::fromUtf8(row.title)) << row.text;
        for (const auto& [name, value] : row.fields)
            EXPECT_EQ(entryField(*entry, QString::fromLatin1(name)), QString::fromUtf8(value))
                << row.text << " " << name;
        EXPECT_EQ(rendered(true).toStdString(), row.note) << row.text;
        EXPECT_EQ(rendered(false).trimmed().toStdString(), row.bibliography) << row.text;
        EXPECT_EQ(cited(*entry), QString::fromUtf8(row.citation)) << row.text;
    }
    EXPECT_FALSE(rendered(true).contains(QStringLiteral("__NUM_EDITION__")));
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PastedPublicationFacts, StoredReprintStatementsReadBackAfterSavingAndOpening)
{
    // Pasted, stored, the document saved; the reprint statement is stored
    // as it was typed.
    struct Stored {
        const char* text;
        const char* title;
        const char* statement;
    };
    const Stored stored[] = {
        {"Jack London, The Call of the Wild (New York: Macmillan, 1903; reprint, New York: Dover, 1990), 12.",
         "The Call of the Wild", "New York: Macmillan, 1903"},
        {"Darwin, Charles. On the Origin of Species. 1859; repr., London: Penguin, 2009.", "On the Origin of Species",
         "1859"},
        {"Smith, John. Maps. 2nd ed. Boston: Harbor Press, 1990.", "Maps", "2nd ed."},
    };
    realForm().ShowForm(false);
    QMap<QString, QPair<QString, QString>> before;
    for (const Stored& s : stored) {
        const ModelWrapperPtr entry = pasteIntoEmptyEntry(QString::fromUtf8(s.text), QString::fromUtf8(s.title));
        ASSERT_TRUE(entry) << s.text;
        before.insert(entry->title(), {rendered(true), rendered(false)});
        bool existing = false;
        ASSERT_FALSE(controller()->UpdateModel(existing).isEmpty()) << s.text;
    }
    TempDir dir;
    const QString path = dir.file(QStringLiteral("reprints.docx"));
    doc->SaveAs(path);
    for (int i = word->Documents()->Count(); i >= 1; --i)
        word->Documents()->Item(i)->Close();
    doc.reset();
    reference::reinitializeController();

    doc = word->Documents()->Open(path);
    controller()->HandleCreateDocument();
    controller()->HandleDocumentChange();
    ASSERT_TRUE(controller()->Initialize());
    StringArray noKeys;
    controller()->changeModel(0, noKeys, false);
    const reference::KwRefModelPtr books = controller()->currentModel();
    ASSERT_TRUE(books);
    // The stored references by title, with their keys.
    QMap<QString, QPair<QString, ModelWrapperPtr>> reloaded;
    const VariantArray keys = books->referenceItems()->Keys();
    for (qint32 i = keys.lBound(); i <= keys.uBound(); ++i) {
        const QString key = keys(i).toString();
        if (auto book = books->storedItem(key))
            reloaded.insert(book->title(), {key, book});
    }
    ASSERT_EQ(reloaded.size(), 3);
    for (const Stored& s : stored) {
        const auto [key, book] = reloaded.value(QString::fromUtf8(s.title));
        ASSERT_TRUE(book) << s.title;
        EXPECT_EQ(book->value(13), QString::fromUtf8(s.statement)) << s.title;
        books->ResetModel(key, false);
        ASSERT_EQ(books->currentItem()->title(), QString::fromUtf8(s.title));
        EXPECT_EQ(rendered(true), before.value(QString::fromUtf8(s.title)).first) << s.title;
        EXPECT_EQ(rendered(false), before.value(QString::fromUtf8(s.title)).second) << s.title;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace quillo::test
