// The reference form's citation pane in a paper of in-text citations shows
// what Insert puts at the caret: the citation without what the paragraph
// before the caret names already, or that nothing will be inserted there.
// The paragraphs are typed with keys to the document window; the works are
// typed into the form field by field or chosen in its list; the expected
// citations are written by hand: APA 6 (6.11: the year alone after the
// author's name in the narrative; nothing more once the paragraph gave the
// year after the name), MLA 8 (the page alone after the author's name; the
// whole citation after another author's name) and Turabian 8 author-date.
#include "platform/word/om/Selection.h"
#include "platform/word/om/Undo.h"
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QComboBox>

namespace quillo::test {
namespace {

const QString kNothingInserted = QStringLiteral("No citation will be inserted here");

// One paragraph typed before the citation and the citation expected after
// it ("": none).
struct CaretContext {
    const char* typed;
    const char* expected;
};

struct StyleRoad {
    QString style;  // the style's display name
    // The work cited in every paragraph, and its list title.
    QList<std::pair<QString, QString>> work;
    const char* title;
    // Another work of the list, cited first in a paragraph of its own.
    QList<std::pair<QString, QString>> other;
    const char* otherTyped;
    QList<CaretContext> contexts;
};

class CitationPreviewRoad : public PaperWalkRoad {
protected:
    // The caret's paragraph up to the caret.
    QString textBeforeCaret() const
    {
        const int caret = host_->engine()->Selection()->Start();
        const int start = doc->Range(caret, caret)->Paragraphs()->Item(1)->Range()->Start();
        return doc->Range(start, caret)->Text();
    }

    // Piaget's book typed field by field, all but its year.
    static void typePiagetBookButItsYear(QDialog* form)
    {
        typeField(entryField(form, QStringLiteral("Author,author")), QStringLiteral("Piaget, J."));
        typeField(entryField(form, QStringLiteral("Title,title")),
                  QStringLiteral("The science of education and the psychology of the child"));
        typeField(entryField(form, QStringLiteral("Publisher,publisher")), QStringLiteral("Orion"));
        typeField(entryField(form, QStringLiteral("Place")), QStringLiteral("New York, NY"));
    }

    static QString citationPane(QDialog* form)
    {
        const QList<forms::RichTextBox*> panes = previewPanes(form);
        return panes.isEmpty() ? QString() : panes.front()->toPlainText();
    }

    // The form opened on a new entry with the work typed in; in a style of
    // notes the output type turned to in-text citations first.
    QDialog* openOnTypedWork(const Fields& fields, bool chooseCitation)
    {
        QDialog* form = openNewEntry(0);
        if (!form)
            return nullptr;
        if (chooseCitation)
            chooseCitationOutput(form);
        for (const auto& [tag, text] : fields)
            typeField(entryField(form, tag), text);
        return form;
    }

    // The form opened on the stored work of that title.
    QDialog* openOnStoredWork(const QString& title)
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        EXPECT_NE(form, nullptr);
        if (form)
            clickListRow(form, title);
        QCoreApplication::processEvents();
        return form;
    }

    // The document as a preview must leave it: its text, its selection and
    // the steps Undo would take back.
    QString documentState() const
    {
        const word::SelectionPtr s = host_->engine()->Selection();
        return doc->Content()->Text() + QStringLiteral("|%1-%2|").arg(s->Start()).arg(s->End()) +
               doc->undoJournal()->undoNames().join(QLatin1Char(','));
    }

    // Each context typed in a paragraph of its own after the other work's
    // paragraph; the citation pane read, Insert pressed, and the text at the
    // caret read: the pane showed what went in.
    void walk(const StyleRoad& road)
    {
        setUpPaper(road.style);
        const bool notes = road.style == kTurabianStyle;
        focusDocument();
        typeKeys(QString::fromLatin1(road.otherTyped));
        QDialog* form = openOnTypedWork(road.other, notes);
        ASSERT_NE(form, nullptr);
        insertShown();
        bool stored = false;
        for (const CaretContext& c : road.contexts) {
            SCOPED_TRACE(c.typed);
            focusDocument();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            typeKeys(QString::fromLatin1(c.typed));
            const QString before = textBeforeCaret();
            form = stored ? openOnStoredWork(QString::fromLatin1(road.title)) : openOnTypedWork(road.work, false);
            ASSERT_NE(form, nullptr);
            stored = true;
            const QString expected = QString::fromLatin1(c.expected);
            const QString shown = citationPane(form);
            boxes.clear();
            press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
            host::drainEvents(10000);
            EXPECT_EQ(errorsReached(), QStringList());
            if (expected.isEmpty()) {
                EXPECT_TRUE(shown.startsWith(kNothingInserted)) << shown.toStdString();
                ASSERT_EQ(boxes.size(), 1);
                EXPECT_TRUE(boxes.front().contains(QStringLiteral("No citation was inserted")));
                EXPECT_EQ(textBeforeCaret(), before);
            } else {
                EXPECT_EQ(shown, expected);
                EXPECT_EQ(boxes, QStringList());
                EXPECT_EQ(textBeforeCaret(), before + shown);
            }
        }
        // The saved paper holds each paragraph as the pane foretold it.
        const QStringList paragraphs =
            partParagraphs(saved(QStringLiteral("preview-%1.docx").arg(road.style.section(QLatin1Char(' '), 0, 0))),
                           "word/document.xml");
        for (const CaretContext& c : road.contexts) {
            const QString paragraph = QString::fromLatin1(c.typed) + QString::fromLatin1(c.expected);
            EXPECT_TRUE(std::any_of(paragraphs.begin(), paragraphs.end(), [&](const QString& p) {
                return p.startsWith(paragraph);
            })) << paragraph.toStdString();
        }
    }
};

TEST_F(CitationPreviewRoad, APaneReadBeforeInsertShowsWhatInsertPutsAtTheCaret)
{
    // (Piaget, 1970) in full where the paragraph has not named him, the
    // year alone after his name, and in full again once another author
    // of the list was named after him.
    const StyleRoad apa{QStringLiteral("APA"),
                        {{"Author,author", "Piaget, J."},
                         {"Title,title", "The science of education and the psychology of the child"},
                         {"Publisher,publisher", "Orion"},
                         {"Place", "New York, NY"},
                         {"Year,year", "1970"}},
                        "The science of education and the psychology of the child",
                        {{"Author,author", "Bruner, J. S."},
                         {"Title,title", "The process of education"},
                         {"Publisher,publisher", "Harvard University Press"},
                         {"Place", "Cambridge, MA"},
                         {"Year,year", "1960"}},
                        "Discovery comes first ",
                        {{"Children learn in stages ", "(Piaget, 1970)"},
                         {"Piaget wrote of stages ", "(1970)"},
                         {"Piaget (1970) found stages. Later, Piaget wrote of ", ""},
                         {"Piaget wrote of stages. Children learn in them ", "(Piaget, 1970)"},
                         {"Piaget wrote before Bruner answered ", "(Piaget, 1970)"}}};
    walk(apa);
}

TEST_F(CitationPreviewRoad, AnMlaPaneShowsThePageAloneAfterTheAuthorsName)
{
    const StyleRoad mla{QStringLiteral("MLA"),
                        {{"Author,author", "Shelley, Mary"},
                         {"Title,title", "Frankenstein"},
                         {"Publisher,publisher", "Penguin"},
                         {"Year,year", "2003"},
                         {"Page,page", "103"}},
                        "Frankenstein",
                        {{"Author,author", "Cronon, William"},
                         {"Title,title", "Nature's Metropolis"},
                         {"Publisher,publisher", "Norton"},
                         {"Year,year", "1991"},
                         {"Page,page", "7"}},
                        "Cities remake their land ",
                        {{"The creature learns to read ", "(Shelley 103)"},
                         {"Shelley writes that the creature reads ", "(103)"},
                         {"Shelley says on page 103 that ", ""},
                         {"Shelley wrote it. The creature learns to read ", "(Shelley 103)"},
                         {"As M. Shelley writes, the creature reads ", "(103)"},
                         {"Shelley wrote long before Cronon argued ", "(Shelley 103)"}}};
    walk(mla);
}

TEST_F(CitationPreviewRoad, ATurabianAuthorDatePaneShowsTheYearAloneAfterTheAuthorsName)
{
    const StyleRoad turabian{kTurabianStyle,
                             {{"Author,author", "Piaget, Jean"},
                              {"Title,title", "The Science of Education and the Psychology of the Child"},
                              {"Publisher,publisher", "Orion"},
                              {"Place", "New York"},
                              {"Year,year", "1970"}},
                             "The Science of Education and the Psychology of the Child",
                             {{"Author,author", "Bruner, Jerome"},
                              {"Title,title", "The Process of Education"},
                              {"Publisher,publisher", "Harvard University Press"},
                              {"Place", "Cambridge, MA"},
                              {"Year,year", "1960"}},
                             "Discovery comes first ",
                             {{"Children learn in stages ", "(Piaget 1970)"},
                              {"Piaget wrote of stages ", "(1970)"},
                              {"Piaget wrote of stages. Children learn in them ", "(Piaget 1970)"},
                              {"Piaget wrote before Bruner answered ", "(Piaget 1970)"}}};
    walk(turabian);
}

TEST_F(CitationPreviewRoad, APaneAfterAuthorAndYearSaysNothingWillBeInsertedAndLeavesTheDocumentAlone)
{
    setUpPaper(QStringLiteral("APA"));
    focusDocument();
    typeKeys(QStringLiteral("Piaget (1970) found stages. Later, Piaget wrote of "));
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    typePiagetBookButItsYear(form);
    // The year typed re-renders the panes: the document is as it was.
    const QString before = documentState();
    typeField(entryField(form, QStringLiteral("Year,year")), QStringLiteral("1970"));
    EXPECT_EQ(documentState(), before);
    const QString shown = citationPane(form);
    EXPECT_TRUE(shown.startsWith(kNothingInserted)) << shown.toStdString();
    EXPECT_FALSE(previewPanes(form).front()->isEnabled());

    // Insert keeps its behaviour: the entry goes in, the citation does not.
    press(buttonCaptioned(form, QStringLiteral("Insert")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().contains(QStringLiteral("No citation was inserted")));
    EXPECT_EQ(textBeforeCaret(), QStringLiteral("Piaget (1970) found stages. Later, Piaget wrote of "));
    EXPECT_EQ(listEntries(), QStringList{QStringLiteral(
                                 "Piaget, J. (1970). The science of education and the psychology of the child. New "
                                 "York, NY: Orion.")});
    const QString text =
        partParagraphs(saved(QStringLiteral("apa-preview-nothing.docx")), "word/document.xml").join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Piaget (1970) found stages. Later, Piaget wrote of")))
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("1970")), 2) << text.toStdString();  // the sentence's and the entry's
}

TEST_F(CitationPreviewRoad, APaneFollowsTheCaretAfterInsertAndWhenTheFormIsActiveOrShownAgain)
{
    setUpPaper(QStringLiteral("APA"));
    focusDocument();
    typeKeys(QStringLiteral("Piaget wrote of stages "));
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    typePiagetBookButItsYear(form);
    typeField(entryField(form, QStringLiteral("Year,year")), QStringLiteral("1970"));
    ASSERT_EQ(citationPane(form), QStringLiteral("(1970)"));
    press(buttonCaptioned(form, QStringLiteral("Insert")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(textBeforeCaret(), QStringLiteral("Piaget wrote of stages (1970)"));
    // The caret now follows "Piaget ... (1970)": a second insert gives
    // nothing, and the pane says so.
    EXPECT_TRUE(citationPane(form).startsWith(kNothingInserted)) << citationPane(form).toStdString();

    // A new paragraph typed in the document window while the form stays
    // open, then the form brought up again from the template.
    focusDocument();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    typeKeys(QStringLiteral("Children learn in stages "));
    // The form made the active window again, as a click on it makes it.
    form->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), form->windowHandle());
    EXPECT_EQ(citationPane(form), QStringLiteral("(Piaget, 1970)"));
    // The caret stands one paragraph further on, where Piaget is not named.
    focusDocument();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    typeKeys(QStringLiteral("Again, children learn in stages "));
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    form = referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(citationPane(form), QStringLiteral("(Piaget, 1970)"));
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(textBeforeCaret(), QStringLiteral("Again, children learn in stages (Piaget, 1970)"));
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("apa-preview-follows.docx")), "word/document.xml");
    ASSERT_GE(paragraphs.size(), 3);
    EXPECT_EQ(paragraphs.at(0), QStringLiteral("Piaget wrote of stages (1970)"));
    EXPECT_EQ(paragraphs.at(1), QStringLiteral("Children learn in stages "));
    EXPECT_TRUE(paragraphs.at(2).startsWith(QStringLiteral("Again, children learn in stages (Piaget, 1970)")))
        << paragraphs.at(2).toStdString();
}

TEST_F(CitationPreviewRoad, AnEditOfAShortenedPaneIsReadAsTheWholeCitationAndKeepsTheAuthor)
{
    setUpPaper(QStringLiteral("APA"));
    focusDocument();
    typeKeys(QStringLiteral("Piaget wrote of stages "));
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    typeField(entryField(form, QStringLiteral("Author,author")), QStringLiteral("Piaget, J."));
    typeField(entryField(form, QStringLiteral("Title,title")),
              QStringLiteral("The science of education and the psychology of the child"));
    typeField(entryField(form, QStringLiteral("Year,year")), QStringLiteral("1970"));
    ASSERT_EQ(citationPane(form), QStringLiteral("(1970)"));

    // Clicked into, the pane shows the whole citation to edit.
    forms::RichTextBox* box = previewPanes(form).value(0);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->viewport()->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(citationPane(form), QStringLiteral("(Piaget, 1970)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("(Piaget, 1971)"));
    QCoreApplication::processEvents();
    EXPECT_EQ(entryField(form, QStringLiteral("Author,author"))->text(), QStringLiteral("Piaget, J."));
    EXPECT_EQ(entryField(form, QStringLiteral("Year,year"))->text(), QStringLiteral("1971"));

    // Left for a field, the pane shows the caret's citation of the edit.
    QLineEdit* title = entryField(form, QStringLiteral("Title,title"));
    QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, title->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(citationPane(form), QStringLiteral("(1971)"));
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(textBeforeCaret(), QStringLiteral("Piaget wrote of stages (1971)"));
    EXPECT_EQ(listEntries(), QStringList{QStringLiteral(
                                 "Piaget, J. (1971). The science of education and the psychology of the child.")});
}

}  // namespace
}  // namespace quillo::test
