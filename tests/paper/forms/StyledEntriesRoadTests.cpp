// What each style writes for the works a student cites, driven as a person
// drives it: the paper built through its start-up dialog, each work typed
// into the reference form and inserted, then the note, the citation and the
// list entry read in the form's preview, in the document and in the saved
// .docx. The expected texts are written by hand from the styles' manuals.
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/package/Package.h"
#include "tests/paper/forms/PaperWalkRoad.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <utility>

namespace quillo::test {
namespace {

using Fields = QList<std::pair<QString, QString>>;

// The text of every paragraph of one part of a saved .docx, read with
// pugixml from the XML.
QStringList savedParagraphs(const QString& path, const char* part)
{
    const word::Package package = word::Package::open(path);
    const QByteArray bytes = package.part(QString::fromLatin1(part));
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_buffer(bytes.constData(), size_t(bytes.size()))) << part;
    QStringList paragraphs;
    for (const pugi::xpath_node& p : xml.select_nodes("//w:p")) {
        QString text;
        for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t"))
            text += QString::fromUtf8(t.node().text().get());
        if (!text.isEmpty())
            paragraphs << text;
    }
    return paragraphs;
}

// The preview panes of the form when a work was typed: the note or
// citation (left) and the list entry (right).
struct Previewed {
    QString note, entry;
};

// The paper's set-up and the focused page view come from the walk's fixture.
class StyledEntriesRoad : public PaperWalkRoad {
protected:
    // The body's click-to-type prompt that holds `prompt` selected, so that
    // typing replaces it.
    void selectBodyPrompt(const QString& prompt)
    {
        word::FieldsPtr fields = doc->Fields();
        for (int i = 1; i <= fields->Count(); ++i) {
            word::FieldPtr f = fields->Item(i);
            if (f->Code()->Text().contains(prompt)) {
                doc->selection()->SetRange(f->begin(), f->end() + 1);
                return;
            }
        }
        FAIL() << "no prompt " << prompt.toStdString();
    }

    // Keys as the window gets them: to whatever has the focus.
    static void typeKeys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // A new work of `kind` typed into the form field by field, its preview
    // read, then inserted at the caret with Insert and Close. With `early`
    // the note pane is read also after the first `typedFirst` fields.
    Previewed insertWork(int kind, const Fields& fields, qsizetype typedFirst = 0, QString* early = nullptr)
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        EXPECT_NE(form, nullptr);
        if (!form)
            return {};
        chooseKind(form, kind);
        // "Clear": a new entry, not the one inserted last.
        if (auto* clear = form->findChild<QPushButton*>(QStringLiteral("NewButton")); clear && !clear->isChecked())
            QTest::mouseClick(clear, Qt::LeftButton, Qt::NoModifier, clear->rect().center());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (early && i == typedFirst)
                *early = previewPanes(form).value(0)->toPlainText();
            typeField(entryField(form, fields[i].first), fields[i].second);
        }
        const QList<forms::RichTextBox*> panes = previewPanes(form);
        Previewed shown;
        if (panes.size() >= 2)
            shown = {panes.at(0)->toPlainText(), panes.at(1)->toPlainText()};
        press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
        EXPECT_EQ(errorsReached(), QStringList());
        EXPECT_EQ(boxes, QStringList());
        return shown;
    }

    // The periodical form with its kind option clicked, the fields typed.
    Previewed insertArticle(const QString& option, const Fields& fields)
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        EXPECT_NE(form, nullptr);
        if (!form)
            return {};
        chooseKind(form, 1);
        if (auto* clear = form->findChild<QPushButton*>(QStringLiteral("NewButton")); clear && !clear->isChecked())
            QTest::mouseClick(clear, Qt::LeftButton, Qt::NoModifier, clear->rect().center());
        for (QRadioButton* r : form->findChildren<QRadioButton*>())
            if (r->isVisibleTo(form) && r->text() == option)
                QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, r->rect().center());
        // The fields a style greys out for the kind (a Turabian newspaper's
        // page, say) take no keys: the person types into the others.
        for (const auto& [tag, text] : fields)
            if (QLineEdit* e = entryField(form, tag); !e || e->isEnabled())
                typeField(e, text);
        const QList<forms::RichTextBox*> panes = previewPanes(form);
        Previewed shown;
        if (panes.size() >= 2)
            shown = {panes.at(0)->toPlainText(), panes.at(1)->toPlainText()};
        press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
        EXPECT_EQ(errorsReached(), QStringList());
        return shown;
    }

    QString footnote(int n) const { return doc->Footnotes()->Item(n)->Range()->Text(); }

    QString saved(const QString& name)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        doc->SaveAs(path);
        if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
            QFile::copy(path, qEnvironmentVariable("QUILLO_GRAB_DIR") + QLatin1Char('/') + name);
        return path;
    }

    TempDir dir;
};

// The paragraph of `paragraphs` that holds `needle` ("" when none does).
QString holding(const QStringList& paragraphs, const QString& needle)
{
    for (const QString& p : paragraphs)
        if (p.contains(needle))
            return p;
    return QString();
}

const Fields kTwoAuthorBook{{"Author,author", "Lucien Febvre and Henri-Jean Martin"},
                            {"Title,title", "The Coming of the Book"},
                            {"Place", "London"},
                            {"Publisher,publisher", "Verso"},
                            {"Year,year", "1976"},
                            {"Page,page", "50"}};

const Fields kChapterWithTwoEditors{{"Author,author", "Roger Chartier"},
                                    {"SubWork,title", "Reading Matter and Popular Reading"},
                                    {"Title,title", "A History of Reading in the West"},
                                    {"CompilerOrEditor,editor", "Guglielmo Cavallo and Roger Chartier"},
                                    {"Translator,editor", "Lydia G. Cochrane"},
                                    {"Place", "Amherst"},
                                    {"Publisher,publisher", "University of Massachusetts Press"},
                                    {"Year,year", "1999"},
                                    {"Page,page", "269-83"}};

// Two names whose first is written in natural order take no comma before
// "and" (a note's authors, its editors, the bibliography's "edited by"); a
// bibliography entry's reversed first author keeps it. The form's preview
// shows what is inserted, before and after the publisher is typed.
TEST_F(StyledEntriesRoad, TwoNamesTakeACommaBeforeAndOnlyAfterAReversedFirstName)
{
    setUpPaper(kTurabianStyle);
    // The note as the form shows it with the author and title alone.
    QString early;
    const Previewed book = insertWork(0, kTwoAuthorBook, 2, &early);
    EXPECT_TRUE(early.startsWith(QStringLiteral("Lucien Febvre and Henri-Jean Martin, "))) << early.toStdString();
    const Previewed chapter = insertWork(0, kChapterWithTwoEditors);
    ASSERT_EQ(doc->Footnotes()->Count(), 2);
    const QString bookNote =
        QStringLiteral("Lucien Febvre and Henri-Jean Martin, The Coming of the Book (London: Verso, 1976), 50.");
    EXPECT_TRUE(book.note.contains(bookNote)) << book.note.toStdString();
    EXPECT_TRUE(footnote(1).contains(bookNote)) << footnote(1).toStdString();
    const QString editors = QStringLiteral("ed. Guglielmo Cavallo and Roger Chartier, trans. Lydia G. Cochrane");
    EXPECT_TRUE(chapter.note.contains(editors)) << chapter.note.toStdString();
    EXPECT_TRUE(footnote(2).contains(editors)) << footnote(2).toStdString();

    const QString bookEntry = QStringLiteral("Febvre, Lucien, and Henri-Jean Martin. The Coming of the Book.");
    const QString editedBy =
        QStringLiteral("edited by Guglielmo Cavallo and Roger Chartier, translated by Lydia G. Cochrane");
    EXPECT_TRUE(book.entry.contains(bookEntry)) << book.entry.toStdString();
    EXPECT_TRUE(chapter.entry.contains(editedBy)) << chapter.entry.toStdString();
    const QString list = bibliographyText(doc);
    EXPECT_TRUE(list.contains(bookEntry)) << list.toStdString();
    EXPECT_TRUE(list.contains(editedBy)) << list.toStdString();

    const QString path = saved(QStringLiteral("turabian-two-names.docx"));
    const QStringList notes = savedParagraphs(path, "word/footnotes.xml");
    EXPECT_TRUE(holding(notes, bookNote).contains(QStringLiteral("Febvre and"))) << notes.join(u'|').toStdString();
    EXPECT_FALSE(holding(notes, editors).isEmpty()) << notes.join(u'|').toStdString();
    const QStringList body = savedParagraphs(path, "word/document.xml");
    EXPECT_FALSE(holding(body, bookEntry).isEmpty()) << body.join(u'|').toStdString();
    EXPECT_FALSE(holding(body, editedBy).isEmpty()) << body.join(u'|').toStdString();
}

// The lowest inked row (its bottom edge, in points) inside a rectangle of a
// page drawn at dpi: for a digit or a lower-case letter without a descender,
// where its baseline lies.
double inkBottom(const QImage& page, const QRectF& box, double dpi)
{
    const double pixel = 72.0 / dpi;
    for (int y = int(box.bottom() / pixel); y >= int(box.top() / pixel); --y)
        for (int x = int(box.left() / pixel); x <= int(box.right() / pixel); ++x)
            if (x >= 0 && y >= 0 && x < page.width() && y < page.height() && qGray(page.pixel(x, y)) < 160)
                return (y + 1) * pixel;
    return -1;
}

// Each element of a saved part that matches `pattern`.
QStringList elementsIn(const QByteArray& part, const QString& pattern)
{
    QStringList out;
    auto it = QRegularExpression(pattern).globalMatch(QString::fromUtf8(part));
    while (it.hasNext())
        out << it.next().captured(0);
    return out;
}

// A Turabian note opens with its number full size on the note's line, "1.",
// while the marks in the text stay raised. Word's note reference style draws
// both; LibreOffice 7.4 takes the number in the note from that style alone,
// its size and raise, whatever the number's own run says. Converted with
// `soffice --headless --convert-to pdf` and read with `pdftotext -bbox`: a
// run set level and 12 pt under a raised style, or given a level character
// style of its own, drew the "1" 7.5 points high, the foot of its box 5.4
// points above the foot of the note's words; a style set level by a baseline
// of its own drew the marks in the text small on the text's baseline. So the
// saved style has no raise and the notes' size, and each mark in the text is
// raised by its own formatting. This paper's saved file, converted and read
// so, gives note 1's "1." the box of the note's words (yMin 640.8, yMax 656.4,
// as "Lucien") and ends the mark after "north" at 93.15, 6.45 points above
// the foot of that word's box. The second note is added after the style was
// made level, and keeps its mark raised too.
TEST_F(StyledEntriesRoad, ATurabianNoteOpensWithItsNumberFullSizeAndTheMarksInTheTextStayRaised)
{
    setUpPaper(kTurabianStyle);
    focusDocument();
    typeKeys(QStringLiteral("Rivers run north"));
    insertWork(0, kTwoAuthorBook);
    focusDocument();
    typeKeys(QStringLiteral(" and books travel"));
    insertWork(0, kChapterWithTwoEditors);
    ASSERT_EQ(doc->Footnotes()->Count(), 2);

    const QString path = saved(QStringLiteral("turabian-note-numbers.docx"));
    const word::Package package = word::Package::open(path);
    const QStringList style = elementsIn(package.part(QStringLiteral("word/styles.xml")),
                                         QStringLiteral("<w:style [^>]*w:styleId=\"FootnoteReference\".*?</w:style>"));
    ASSERT_EQ(style.size(), 1);
    // Neither raised nor set level by a baseline of its own, and as large as
    // the notes' 12-point text.
    EXPECT_FALSE(style[0].contains(QStringLiteral("w:vertAlign"))) << style[0].toStdString();
    EXPECT_TRUE(style[0].contains(QStringLiteral("<w:sz w:val=\"24\"/>"))) << style[0].toStdString();
    const QStringList marks = elementsIn(package.part(QStringLiteral("word/document.xml")),
                                         QStringLiteral("<w:r>(?:(?!</w:r>).)*<w:footnoteReference [^>]*/></w:r>"));
    ASSERT_EQ(marks.size(), 2);
    for (const QString& mark : marks)
        EXPECT_TRUE(mark.contains(QStringLiteral("<w:vertAlign w:val=\"superscript\"/>"))) << mark.toStdString();
    const QStringList numbers = elementsIn(package.part(QStringLiteral("word/footnotes.xml")),
                                           QStringLiteral("<w:r>(?:(?!</w:r>).)*<w:footnoteRef/></w:r>"));
    ASSERT_EQ(numbers.size(), 2);
    for (const QString& number : numbers)
        EXPECT_FALSE(number.contains(QStringLiteral("superscript"))) << number.toStdString();

    // The paper opened again, as the engine draws it: each note's number
    // stands on the baseline of its note's words, each mark in the text
    // above the baseline of the word before it.
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    constexpr double dpi = 288;
    word::layout::DocumentLayout layout(doc->model());
    const word::model::Story& main = doc->model().main();
    const word::model::Story& notes = doc->model().notes(false).story;
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const int number = doc->Footnotes()->Item(i)->Range()->Start() - 1;
        ASSERT_EQ(notes.text().mid(number + 1, 2), QStringLiteral(". "));
        // The number beside the "u" of "Lucien" or the "o" of "Roger".
        const auto numberBox = layout.rectsOf(notes, number, number + 1);
        const auto wordBox = layout.rectsOf(notes, number + 4, number + 5);
        ASSERT_EQ(numberBox.size(), 1);
        ASSERT_EQ(wordBox.size(), 1);
        const QImage page = layout.renderPage(numberBox[0].page, dpi);
        EXPECT_NEAR(inkBottom(page, numberBox[0].rect, dpi), inkBottom(page, wordBox[0].rect, dpi), 0.3);

        const int mark = doc->Footnotes()->Item(i)->Reference()->Start();
        const auto markBox = layout.rectsOf(main, mark, mark + 1);
        const auto beforeBox = layout.rectsOf(main, mark - 1, mark);  // the "h" of "north", the "l" of "travel"
        ASSERT_EQ(markBox.size(), 1);
        ASSERT_EQ(beforeBox.size(), 1);
        const QImage body = layout.renderPage(markBox[0].page, dpi);
        EXPECT_LT(inkBottom(body, markBox[0].rect, dpi), inkBottom(body, beforeBox[0].rect, dpi) - 2);
    }
}

// A journal article whose title ends in a question mark: the mark stands for
// the comma that would follow the title in the note ("Books?” Daedalus"),
// and the bibliography's period after it is dropped as before. Its pages,
// typed with a hyphen, are joined by an en dash.
TEST_F(StyledEntriesRoad, ATurabianTitleEndingInAQuestionMarkTakesNoCommaAndItsPagesAnEnDash)
{
    setUpPaper(kTurabianStyle);
    const Previewed article = insertArticle(QStringLiteral("Journal"),
                                            {{"PeriodicalAuthor,author", "Robert Darnton"},
                                             {"PeriodicalArticleTitle,articletitle", "What Is the History of Books?"},
                                             {"PeriodicalTitle,headingTitleKey", "Daedalus"},
                                             {"PeriodicalDate,date", "1982"},
                                             {"PeriodicalVolume", "111"},
                                             {"PeriodicalNumber", "3"},
                                             {"PeriodicalPageRange,page", "65-83"},
                                             {"PeriodicalPage,page", "67"}});
    const QString note =
        QString::fromUtf8("Robert Darnton, \u201CWhat Is the History of Books?\u201D Daedalus 111, no. 3 (1982): 67.");
    const QString entry = QString::fromUtf8(
        "Darnton, Robert. \u201CWhat Is the History of Books?\u201D Daedalus 111, no. 3 (1982): 65\u201383.");
    EXPECT_EQ(article.note, note);
    EXPECT_TRUE(article.entry.startsWith(entry)) << article.entry.toStdString();
    ASSERT_EQ(doc->Footnotes()->Count(), 1);
    EXPECT_TRUE(footnote(1).endsWith(note)) << footnote(1).toStdString();
    EXPECT_TRUE(bibliographyText(doc).contains(entry)) << bibliographyText(doc).toStdString();
    const QString path = saved(QStringLiteral("turabian-question-mark.docx"));
    const QStringList notes = savedParagraphs(path, "word/footnotes.xml");
    EXPECT_FALSE(holding(notes, note).isEmpty()) << notes.join(u'|').toStdString();
    const QStringList body = savedParagraphs(path, "word/document.xml");
    EXPECT_FALSE(holding(body, entry).isEmpty()) << body.join(u'|').toStdString();
}

// A second chapter of the same book, typed with the page the writer cites.
const Fields kChapterCitedAtAPage{{"Author,author", "Anthony Grafton"},
                                  {"SubWork,title", "The Humanist as Reader"},
                                  {"Title,title", "A History of Reading in the West"},
                                  {"CompilerOrEditor,editor", "Guglielmo Cavallo and Roger Chartier"},
                                  {"Place", "Amherst"},
                                  {"Publisher,publisher", "University of Massachusetts Press"},
                                  {"Year,year", "1999"},
                                  {"Page,page", "184"}};

// What one style writes for a chapter typed with its own range and for one
// typed with a cited page: the range in its list entry; the cited page in
// the note or citation only. Turabian and APA join the range by an en dash.
struct ChapterPages {
    QString style;
    const char* rangeInEntry;  // the range where the style puts it
    const char* rangeCited;    // the first chapter's note or citation
    const char* pageCited;     // the second chapter's note or citation
    const char* pageEntryEnd;  // how the second chapter's entry ends
};

class ChapterPagesRoad : public StyledEntriesRoad, public ::testing::WithParamInterface<ChapterPages> {};

TEST_P(ChapterPagesRoad, AChaptersRangeIsInItsEntryAndACitedPageOnlyInItsCitation)
{
    const ChapterPages& c = GetParam();
    setUpPaper(c.style);
    focusDocument();
    typeKeys(QStringLiteral("Readers differ"));
    const Previewed range = insertWork(0, kChapterWithTwoEditors);
    focusDocument();
    typeKeys(QStringLiteral(" and so do books"));
    const Previewed cited = insertWork(0, kChapterCitedAtAPage);

    const QString rangeInEntry = QString::fromUtf8(c.rangeInEntry);
    EXPECT_TRUE(range.entry.contains(rangeInEntry)) << range.entry.toStdString();
    EXPECT_TRUE(range.note.contains(QString::fromUtf8(c.rangeCited))) << range.note.toStdString();
    EXPECT_TRUE(cited.note.contains(QString::fromUtf8(c.pageCited))) << cited.note.toStdString();
    EXPECT_FALSE(cited.entry.contains(QStringLiteral("184"))) << cited.entry.toStdString();
    EXPECT_TRUE(cited.entry.endsWith(QString::fromUtf8(c.pageEntryEnd))) << cited.entry.toStdString();

    // The paper as inserted: notes or citations in the body, the entries
    // in the list; and the saved .docx holds the same.
    const bool notes = doc->Footnotes()->Count() > 0;
    const QString citations = notes ? footnote(1) + footnote(2) : doc->Content()->Text();
    EXPECT_TRUE(citations.contains(QString::fromUtf8(c.rangeCited))) << citations.toStdString();
    EXPECT_TRUE(citations.contains(QString::fromUtf8(c.pageCited))) << citations.toStdString();
    const QString list = bibliographyText(doc);
    EXPECT_TRUE(list.contains(rangeInEntry)) << list.toStdString();
    EXPECT_EQ(list.count(QStringLiteral("184")), 0) << list.toStdString();

    const QString path = saved(QStringLiteral("chapter-pages.docx"));
    const QStringList body = savedParagraphs(path, "word/document.xml");
    EXPECT_FALSE(holding(body, rangeInEntry).isEmpty()) << body.join(u'|').toStdString();
    const QString secondEntry = holding(body, QStringLiteral("The Humanist as Reader"));
    EXPECT_TRUE(secondEntry.endsWith(QString::fromUtf8(c.pageEntryEnd))) << secondEntry.toStdString();
    const QStringList where = notes ? savedParagraphs(path, "word/footnotes.xml") : body;
    EXPECT_FALSE(holding(where, QString::fromUtf8(c.pageCited)).isEmpty()) << where.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryStyle, ChapterPagesRoad,
    ::testing::Values(
        ChapterPages{
            kTurabianStyle,
            "In A History of Reading in the West, edited by Guglielmo Cavallo and Roger Chartier, translated "
            "by Lydia G. Cochrane, 269\u201383. Amherst: University of Massachusetts Press, 1999.",
            "(Amherst: University of Massachusetts Press, 1999), 269\u201383.",
            "(Amherst: University of Massachusetts Press, 1999), 184.",
            "edited by Guglielmo Cavallo and Roger Chartier. Amherst: University of Massachusetts Press, 1999."},
        ChapterPages{QStringLiteral("MLA"), "Amherst: U of Massachusetts P, 1999. 269-83. Print.", "(Chartier)",
                     "(Grafton 184)", "Amherst: U of Massachusetts P, 1999. Print."},
        ChapterPages{QStringLiteral("APA"),
                     "A History of Reading in the West (pp. 269\u2013283). Amherst:", "(Chartier, 1999)", ", p. 184)",
                     "A History of Reading in the West. Amherst: University of Massachusetts Press."}),
    [](const ::testing::TestParamInfo<ChapterPages>& info) {
        return std::string(info.param.style == kTurabianStyle ? "Turabian" : info.param.style.toStdString());
    });

const Fields kGilbertAndGubar{{"Author,author", "Sandra M. Gilbert and Susan Gubar"},
                              {"Title,title", "The Madwoman in the Attic"},
                              {"Place", "New Haven"},
                              {"Publisher,publisher", "Yale University Press"},
                              {"Year,year", "1979"}};

// The body paragraph that holds `needle`, as the document and as the saved
// .docx hold it.
QString bodyParagraph(const word::DocumentPtr& d, const QString& needle)
{
    const QStringList paragraphs = d->Content()->Text().split(QLatin1Char('\r'));
    return holding(paragraphs, needle);
}

// A citation in parentheses stands one blank after the word before it, none
// doubled where the writer typed one, and brings no blank or period of its
// own after it: the blank the writer types before the next word is the only
// one.
TEST_F(StyledEntriesRoad, AParentheticalCitationStandsOneBlankAfterItsWord)
{
    setUpPaper(QStringLiteral("MLA"));
    focusDocument();
    typeKeys(QStringLiteral("Readers pass on"));
    insertWork(0, kGilbertAndGubar);
    focusDocument();
    typeKeys(QStringLiteral(" Introduction, then a record "));
    insertWork(0, kTwoAuthorBook);
    focusDocument();
    typeKeys(QStringLiteral("."));
    const QString expected =
        QStringLiteral("Readers pass on (Gilbert and Gubar) Introduction, then a record (Febvre and Martin 50).");
    EXPECT_TRUE(bodyParagraph(doc, QStringLiteral("Readers pass on")).startsWith(expected))
        << bodyParagraph(doc, QStringLiteral("Readers pass on")).toStdString();
    const QString path = saved(QStringLiteral("mla-citations.docx"));
    const QString savedBody = holding(savedParagraphs(path, "word/document.xml"), QStringLiteral("Readers pass on"));
    EXPECT_TRUE(savedBody.startsWith(expected)) << savedBody.toStdString();
}

// AMA: the superscript number follows the sentence with no blank before or
// after it, numbers cited together are parted by a comma, and an e-mail's
// citation in parentheses leaves the period to the sentence.
TEST_F(StyledEntriesRoad, AmaNumbersAndAnEmailCitationAddNoBlankAndNoPeriod)
{
    setUpPaper(QStringLiteral("AMA"));
    focusDocument();
    selectBodyPrompt(QStringLiteral("Click to add introduction."));
    typeKeys(QStringLiteral("Memory shifts."));
    insertWork(0, kGilbertAndGubar);
    insertWork(0, kTwoAuthorBook);
    focusDocument();
    typeKeys(QStringLiteral(" In sleep it shifts"));
    insertWork(4, {{"EmailAuthor,emailAuthor", "M. Chen"},
                   {"EmailSubject", "Memory shifts"},
                   {"EmailDate,date", "March 3, 2021"}});
    focusDocument();
    typeKeys(QStringLiteral("."));
    QString body = bodyParagraph(doc, QStringLiteral("Memory shifts."));
    body.remove(QRegularExpression(QStringLiteral("[\\x01-\\x1f]")));
    const QString expected =
        // The second book is cited at page 50, which its number carries.
        QStringLiteral("Memory shifts.1,2(p50) In sleep it shifts (M. Chen [Memory shifts], e-mail, March 3, 2021).");
    EXPECT_TRUE(body.contains(expected)) << body.toStdString();
    const QString path = saved(QStringLiteral("ama-citations.docx"));
    const QString savedBody = holding(savedParagraphs(path, "word/document.xml"), QStringLiteral("Memory shifts."));
    EXPECT_TRUE(savedBody.contains(expected)) << savedBody.toStdString();
}

// A whole book typed with the page the writer cites, once at one page and
// again at another.
Fields walkerAt(const char* page)
{
    return {{"Author,author", "Matthew Walker"}, {"Title,title", "Why We Sleep"}, {"Place", "New York, NY"},
            {"Publisher,publisher", "Scribner"}, {"Year,year", "2017"},           {"Page,page", page}};
}

// AMA: a cited page is never in the reference list; the superscript
// citation carries it behind its number ("1(p112)"), each citation its own
// page. A chapter's own range stays in its entry and its citation has none.
TEST_F(StyledEntriesRoad, AmaCitesABooksPageBehindItsNumberAndListsTheBookWithoutIt)
{
    setUpPaper(QStringLiteral("AMA"));
    focusDocument();
    selectBodyPrompt(QStringLiteral("Click to add introduction."));
    typeKeys(QStringLiteral("Sleep sorts memories"));
    const Previewed first = insertWork(0, walkerAt("112"));
    focusDocument();
    typeKeys(QStringLiteral(" and dreams replay them"));
    insertWork(0, walkerAt("115"));
    focusDocument();
    typeKeys(QStringLiteral(". Readers differ"));
    const Previewed chapter = insertWork(0, kChapterWithTwoEditors);
    focusDocument();
    typeKeys(QStringLiteral("."));

    const QString book = QStringLiteral("Walker M. Why We Sleep. New York, NY: Scribner; 2017.");
    EXPECT_EQ(first.entry, book);
    const QString range = QStringLiteral("Amherst: University of Massachusetts Press; 1999:269-283.");
    EXPECT_TRUE(chapter.entry.endsWith(range)) << chapter.entry.toStdString();
    const QString expected =
        QStringLiteral("Sleep sorts memories1(p112) and dreams replay them1(p115). Readers differ2.");
    QString body = bodyParagraph(doc, QStringLiteral("Sleep sorts memories"));
    body.remove(QRegularExpression(QStringLiteral("[\\x01-\\x1f]")));
    EXPECT_TRUE(body.contains(expected)) << body.toStdString();
    const QString list = bibliographyText(doc);
    EXPECT_TRUE(list.contains(book)) << list.toStdString();
    EXPECT_EQ(list.count(QStringLiteral("Why We Sleep")), 1) << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("112")) || list.contains(QStringLiteral("115"))) << list.toStdString();
    EXPECT_TRUE(list.contains(range)) << list.toStdString();

    // The saved paper: the same text, each locator raised with its number.
    const QString path = saved(QStringLiteral("ama-cited-pages.docx"));
    const QStringList paragraphs = savedParagraphs(path, "word/document.xml");
    const QString savedBody = holding(paragraphs, QStringLiteral("Sleep sorts memories"));
    EXPECT_TRUE(savedBody.contains(expected)) << savedBody.toStdString();
    EXPECT_FALSE(holding(paragraphs, book).isEmpty()) << paragraphs.join(u'|').toStdString();
    EXPECT_TRUE(holding(paragraphs, QStringLiteral("Why We Sleep")).endsWith(QStringLiteral("2017.")));
    const word::Package package = word::Package::open(path);
    const QByteArray bytes = package.part(QStringLiteral("word/document.xml"));
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_buffer(bytes.constData(), size_t(bytes.size())));
    QStringList raised;
    for (const pugi::xpath_node& r : xml.select_nodes("//w:r[w:t]")) {
        const QString text = QString::fromUtf8(r.node().child("w:t").text().get());
        const pugi::xml_node props = r.node().child("w:rPr");
        const bool up = QString::fromUtf8(props.child("w:vertAlign").attribute("w:val").value()) == u"superscript" ||
                        !QString::fromUtf8(props.child("w:rStyle").attribute("w:val").value()).isEmpty();
        if (text.contains(QStringLiteral("(p11")))
            raised << (up ? text : QStringLiteral("flat:") + text);
    }
    EXPECT_EQ(raised.join(u'|'), QStringLiteral("(p112)|(p115)"));
}

// APA's abstract and reference-list labels are centred and plain; its other
// level-1 headings are centred and bold; all keep the level-1 heading style,
// so a contents list takes them.
TEST_F(StyledEntriesRoad, ApaSetsTheAbstractAndReferencesLabelsPlain)
{
    setUpPaper(QStringLiteral("APA"));
    auto paragraphs = doc->Paragraphs();
    QMap<QString, word::ParagraphPtr> headings;
    for (int i = 1; i <= paragraphs->Count(); ++i) {
        auto p = paragraphs->Item(i);
        const QString text = p->Range()->Text().trimmed();
        if (text == u"Abstract" || text == u"References" || text == u"Method")
            headings.insert(text, p);
    }
    ASSERT_EQ(headings.size(), 3) << QStringList(headings.keys()).join(u',').toStdString();
    const QString heading1 = headings.value(QStringLiteral("Method"))->Style()->NameLocal();
    for (const auto& [label, bold] : {std::pair{"Abstract", 0}, {"References", 0}, {"Method", -1}}) {
        auto p = headings.value(QString::fromLatin1(label));
        EXPECT_EQ(p->Style()->NameLocal(), heading1) << label;
        EXPECT_EQ(p->Alignment(), word::wdAlignParagraphCenter) << label;
        auto words = p->Range();
        words->setEnd(words->End() - 1);
        EXPECT_EQ(words->Font()->Bold(), bold) << label;
    }

    // In the saved file: the two labels' runs are set not bold over their
    // heading style; Method's runs take the style's bold.
    const word::Package package = word::Package::open(saved(QStringLiteral("apa-headings.docx")));
    const QByteArray bytes = package.part(QStringLiteral("word/document.xml"));
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_buffer(bytes.constData(), size_t(bytes.size())));
    QMap<QString, bool> plain;
    for (const pugi::xpath_node& p : xml.select_nodes("//w:p")) {
        QString text;
        bool allPlain = true;
        for (const pugi::xpath_node& r : p.node().select_nodes(".//w:r[w:t]")) {
            text += QString::fromUtf8(r.node().child("w:t").text().get());
            const pugi::xml_node b = r.node().child("w:rPr").child("w:b");
            const QString val = QString::fromUtf8(b.attribute("w:val").value());
            allPlain = allPlain && b && (val == u"0" || val == u"false");
        }
        text = text.trimmed();
        if (text == u"Abstract" || text == u"References" || text == u"Method") {
            EXPECT_EQ(QString::fromUtf8(p.node().child("w:pPr").child("w:pStyle").attribute("w:val").value()),
                      QStringLiteral("Heading1"))
                << text.toStdString();
            plain.insert(text, allPlain);
        }
    }
    EXPECT_EQ(plain.value(QStringLiteral("Abstract")), true);
    EXPECT_EQ(plain.value(QStringLiteral("References")), true);
    EXPECT_EQ(plain.value(QStringLiteral("Method"), true), false);
}

// A given name with a hyphen ("Henri-Jean") keeps an initial for each part:
// APA writes "H.-J.", AMA, without periods, "HJ".
struct HyphenatedName {
    QString style;
    const char* entry;  // how the two-author book's list entry opens
};

class HyphenatedNameRoad : public StyledEntriesRoad, public ::testing::WithParamInterface<HyphenatedName> {};

TEST_P(HyphenatedNameRoad, AHyphenatedGivenNameKeepsAnInitialForEachPart)
{
    const HyphenatedName& c = GetParam();
    setUpPaper(c.style);
    focusDocument();
    typeKeys(QStringLiteral("Printing changed reading"));
    const Previewed book = insertWork(0, kTwoAuthorBook);
    const QString entry = QString::fromUtf8(c.entry);
    EXPECT_TRUE(book.entry.startsWith(entry)) << book.entry.toStdString();
    const QString list = bibliographyText(doc);
    EXPECT_TRUE(list.contains(entry)) << list.toStdString();
    const QStringList body = savedParagraphs(saved(QStringLiteral("hyphenated-name.docx")), "word/document.xml");
    EXPECT_FALSE(holding(body, entry).isEmpty()) << body.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, HyphenatedNameRoad,
                         ::testing::Values(HyphenatedName{QStringLiteral("APA"), "Febvre, L., & Martin, H.-J. (1976)."},
                                           HyphenatedName{QStringLiteral("AMA"), "Febvre L, Martin HJ."}),
                         [](const ::testing::TestParamInfo<HyphenatedName>& info) {
                             return info.param.style.toStdString();
                         });

// What one style writes for a newspaper article dated "9/13/1987" with its
// edition typed "late ed.", section 7 and page 1, and for a magazine article
// dated "2017-03-02".
struct TypedDates {
    QString style;
    bool inNote;            // the style writes the newspaper in a note
    const char* newspaper;  // in the note or the list entry
    const char* magazine;   // in the list entry
};

class TypedDatesRoad : public StyledEntriesRoad, public ::testing::WithParamInterface<TypedDates> {};

// Every date typed in figures is written in the style's own form, and the
// newspaper's edition typed with its "ed." gets no second one.
TEST_P(TypedDatesRoad, DatesTypedInFiguresAreWrittenInTheStylesForm)
{
    const TypedDates& c = GetParam();
    setUpPaper(c.style);
    const Previewed newspaper =
        insertArticle(QStringLiteral("Newspaper"), {{"PeriodicalAuthor,author", "Robert Reinhold"},
                                                    {"PeriodicalArticleTitle,articletitle", "Reading Among the Ruins"},
                                                    {"PeriodicalTitle,headingTitleKey", "New York Times"},
                                                    {"PeriodicalDate,date", "9/13/1987"},
                                                    {"PeriodicalSeries,series", "late ed."},
                                                    {"PeriodicalPage,page", "1"},
                                                    {"PeriodicalPageRange,page", "7"}});
    const Previewed magazine =
        insertArticle(QStringLiteral("Magazine"), {{"PeriodicalAuthor,author", "Jane Walker"},
                                                   {"PeriodicalArticleTitle,articletitle", "Sleep and memory"},
                                                   {"PeriodicalTitle,headingTitleKey", "Time"},
                                                   {"PeriodicalDate,date", "2017-03-02"},
                                                   {"PeriodicalPage,page", "40"}});
    const QString news = QString::fromUtf8(c.newspaper);
    const QString mag = QString::fromUtf8(c.magazine);
    EXPECT_TRUE((c.inNote ? newspaper.note : newspaper.entry).contains(news))
        << newspaper.note.toStdString() << " | " << newspaper.entry.toStdString();
    EXPECT_TRUE(magazine.entry.contains(mag)) << magazine.entry.toStdString();

    const QString list = bibliographyText(doc);
    EXPECT_TRUE((c.inNote ? footnote(1) : list).contains(news)) << list.toStdString();
    EXPECT_TRUE(list.contains(mag)) << list.toStdString();
    const QString path = saved(QStringLiteral("typed-dates.docx"));
    const QStringList body = savedParagraphs(path, "word/document.xml");
    const QStringList where = c.inNote ? savedParagraphs(path, "word/footnotes.xml") : body;
    EXPECT_FALSE(holding(where, news).isEmpty()) << where.join(u'|').toStdString();
    EXPECT_FALSE(holding(body, mag).isEmpty()) << body.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryStyle, TypedDatesRoad,
    ::testing::Values(
        TypedDates{kTurabianStyle, true, "New York Times, September 13, 1987, late edition.", "Time, March 2, 2017."},
        TypedDates{QStringLiteral("MLA"), false, "New York Times 13 Sept. 1987, late ed., sec. 7: 1. Print.",
                   "Time 2 Mar. 2017. Print."},
        TypedDates{QStringLiteral("APA"), false,
                   "Reinhold, R. (1987, September 13). Reading Among the Ruins. New York Times, sec. 7, "
                   "p. 1.",
                   "Walker, J. (2017, March 2)."},
        TypedDates{QStringLiteral("AMA"), false, "New York Times. September 13, 1987:7.", "Time. March 2, 2017."}),
    [](const ::testing::TestParamInfo<TypedDates>& info) {
        return std::string(info.param.style == kTurabianStyle ? "Turabian" : info.param.style.toStdString());
    });

}  // namespace
}  // namespace quillo::test
