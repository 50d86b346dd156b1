// No blank page from what the paper's hints leave behind: "Delete Hints
// from Professor Marlow" takes each hint and the blank line written before
// it, so that the text before a hint runs straight into the break that
// ends its page, in the document and in the saved .docx.
#include "platform/host/PagePainter.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Styles.h"
#include "tests/paper/forms/PaperWalkRoad.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/PdfPages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace quillo::test {
namespace {

class EmptyPagesRoad : public PaperWalkRoad {
protected:
    // LibreOffice's rendering of the saved .docx, as `soffice --convert-to
    // pdf` makes it; empty when soffice or pdfinfo is not on this machine.
    QString officePdf(const QString& docx)
    {
        const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (office.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            return {};
        QProcess convert;
        convert.start(office, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                               QStringLiteral("-env:UserInstallation=file://") + dir.file(QStringLiteral("profile")),
                               QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                               dir.file(QStringLiteral("office")), docx});
        EXPECT_TRUE(convert.waitForFinished(300000));
        const QString pdf =
            dir.file(QStringLiteral("office/") + QFileInfo(docx).completeBaseName() + QStringLiteral(".pdf"));
        EXPECT_TRUE(QFileInfo::exists(pdf)) << convert.readAllStandardError().toStdString();
        return pdf;
    }

    // The pages of a PDF as poppler's pdfinfo counts them (LibreOffice
    // keeps its page objects in compressed streams); 0 without pdfinfo.
    static int pagesOf(const QString& pdf)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        if (!info.waitForFinished(60000))
            return 0;
        static const QRegularExpression pages(QStringLiteral("(^|\\n)Pages:\\s+(\\d+)\\n"));
        return pages.match(QString::fromUtf8(info.readAllStandardOutput())).captured(2).toInt();
    }

    // The pages of a PDF that print something, yet nothing but the running
    // head `header` (empty: none) and a page number, as pdftotext reads each
    // page alone.
    static QList<int> pagesWithOnlyTheirHeader(const QString& pdf, const QString& header)
    {
        static const QRegularExpression number(QStringLiteral("^([0-9]+|[ivxlcdm]+)?$"));
        static const QRegularExpression space(QStringLiteral("\\s+"));
        const QString head = QString(header).remove(space);
        QList<int> found;
        const int pages = pagesOf(pdf);
        EXPECT_GT(pages, 0) << pdf.toStdString();
        for (int n = 1; n <= pages; ++n) {
            const std::optional<QString> text =
                pdfText(pdf, {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n)});
            if (!text)
                continue;
            QString rest = QString(*text).remove(space);
            if (rest.isEmpty())
                continue;  // a blank page of the paper's own, with no head
            if (!head.isEmpty())
                rest.remove(head);
            if (number.match(rest).hasMatch())
                found << n;
        }
        return found;
    }

    // A paper of `c.style` whose text (and notes) fill the last page of the
    // text to its last line, typed over the text's last prompt with the
    // hints deleted: the break that starts the list ends that last line's
    // paragraph, in the document and in the saved .docx, and no page of our
    // print or of LibreOffice's holds nothing but its running head.
    struct FullPage {
        QString style, prompt, list, header;
        int notes;
    };
    void fillTheTextAndPrint(const FullPage& c)
    {
        const QStringList titles = {
            QStringLiteral("The Long Winter of the Northern Lakes and the Rivers That Feed Them"),
            QStringLiteral("Ice, Water and Stone: A History of the Glaciers of the Far North"),
            QStringLiteral("Frozen Harbors: Trade and Travel on the Great Lakes, 1800-1900")};
        setUpPaper(c.style);
        host_->Run(QStringLiteral("DeleteEditingHints"));
        QCoreApplication::processEvents();
        focusDocument();
        // One click on the last prompt of the text takes it; the text is
        // typed over it, with a note after each sentence where the style
        // has notes.
        const word::FieldsPtr fields = doc->Fields();
        int prompt = -1;
        for (int i = 1; i <= fields->Count(); ++i)
            if (fields->Item(i)->Code()->Text().contains(c.prompt))
                prompt = fields->Item(i)->Result()->Start();
        ASSERT_GE(prompt, 0);
        host::DocumentView* view = host_->windowOf(doc)->view();
        clickIn(view, doc->Range(prompt, prompt)->story(), prompt + 2);
        typeKeys(QStringLiteral("The lakes froze early that year, and the harbors closed."));
        for (int i = 0; i < c.notes; ++i) {
            typeWork(0, {{QStringLiteral("Author,author"), QStringLiteral("Lindqvist%1, Ada").arg(i + 1)},
                         {QStringLiteral("Title,title"), titles.value(i)},
                         {QStringLiteral("Place"), QStringLiteral("Chicago")},
                         {QStringLiteral("Publisher,publisher"), QStringLiteral("Lakeside Press")},
                         {QStringLiteral("Year,year"), QStringLiteral("1998")}});
            focusDocument();
            pressKey(Qt::Key_Return);
            typeKeys(QStringLiteral("The ice held until the spring."));
        }
        ASSERT_EQ(doc->Footnotes()->Count(), c.notes);
        const QString last = fillTheLastPage();
        ASSERT_FALSE(last.isEmpty());

        // The last line ends in the break; the list follows.
        const QStringList texts = paragraphTexts();
        const qsizetype at = texts.indexOf(last + QStringLiteral("|"));
        ASSERT_GE(at, 0) << texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(texts.value(at + 1), c.list);
        // So in the saved file: the w:sectPr in that paragraph's w:pPr, or
        // its page break (w:br) in its last run.
        const QString docx = saved(QStringLiteral("full-last-page-") + c.style.left(3) + QStringLiteral(".docx"));
        const QStringList savedTexts = savedParagraphTexts(docx);
        const qsizetype savedAt = savedTexts.indexOf(last + QStringLiteral("|"));
        ASSERT_GE(savedAt, 0) << savedTexts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(savedTexts.value(savedAt + 1), c.list);

        const QString ours = dir.file(QStringLiteral("ours-") + c.style.left(3) + QStringLiteral(".pdf"));
        host::printToPdf(doc, ours);
        EXPECT_EQ(pagesWithOnlyTheirHeader(ours, c.header), QList<int>());
        const QString office = officePdf(docx);
        if (office.isEmpty())
            GTEST_SKIP() << "no soffice or pdfinfo on this machine: LibreOffice's pages were not read";
        EXPECT_EQ(pagesWithOnlyTheirHeader(office, c.header), QList<int>());
        EXPECT_EQ(pagesOf(office), pdfPageCount(ours));
    }

    // The page the caret stands on.
    int caretPage() const { return doc->selection()->Range()->Information(3).toString().toInt(); }

    // Lines typed into the text, each a paragraph of its own, until its last
    // page is full: the next line would start a page, so it is taken back
    // with Backspace. Answers the last line kept.
    QString fillTheLastPage()
    {
        QString last;
        for (int i = 1; i <= 60; ++i) {
            const int page = caretPage();
            const QString line = QStringLiteral("Line %1 of the text, as the student wrote it.").arg(i);
            pressKey(Qt::Key_Return);
            typeKeys(line);
            if (caretPage() > page) {
                pressKey(Qt::Key_Backspace, int(line.size()) + 1);
                EXPECT_EQ(caretPage(), page);
                return last;
            }
            last = line;
        }
        ADD_FAILURE() << "sixty lines filled no page";
        return last;
    }
};

TEST_F(EmptyPagesRoad, TurabianDeletingTheHintsLeavesNoBlankLineWhereEachHintWas)
{
    setUpPaper(kTurabianStyle);
    typeWork(0, {{"Author,author", "Shelley, Mary"},
                 {"Title,title", "Frankenstein"},
                 {"Place", "New York"},
                 {"Publisher,publisher", "Penguin"},
                 {"Year,year", "2003"}});
    const QString body = QStringLiteral("Click here and type your paper.");
    ASSERT_TRUE(paragraphTexts().join(QLatin1Char('\n')).contains(QStringLiteral("Hint from Professor Marlow:")));
    host_->Run(QStringLiteral("DeleteEditingHints"));
    QCoreApplication::processEvents();
    const QStringList after = paragraphTexts();
    EXPECT_FALSE(after.join(QLatin1Char('\n')).contains(QStringLiteral("Hint from")));
    // The body's text ending in the break that ends its page, then the list.
    const qsizetype at = after.indexOf(body + QStringLiteral("|"));
    ASSERT_GE(at, 0) << after.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(after.mid(at, 2), QStringList({body + QStringLiteral("|"), QStringLiteral("BIBLIOGRAPHY")}))
        << after.join(QLatin1Char('\n')).toStdString();
    // The contents, then the end of its field and the end of its section in
    // one paragraph: no blank line between.
    const qsizetype contents = after.indexOf(QStringLiteral("BIBLIOGRAPHY\t2"));
    ASSERT_GE(contents, 0) << after.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(after.value(contents + 1), QStringLiteral("\x15|")) << after.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(after.value(contents + 2), QStringLiteral("INTRODUCTION")) << after.join(QLatin1Char('\n')).toStdString();
    // The title page's last line now ends in the page break, in the title
    // page's own style, not in that of the blank paragraph that held the break.
    const qsizetype date = after.indexOf(QRegularExpression(QStringLiteral("^\\w+ \\d+, \\d{4}\\|$")));
    ASSERT_GE(date, 0) << after.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(doc->Paragraphs()->Item(int(date) + 1)->Style()->NameLocal(), QStringLiteral("Front Matter"));
    const QStringList saved = savedParagraphTexts(this->saved(QStringLiteral("turabian-hints-deleted.docx")));
    const qsizetype savedAt = saved.indexOf(body + QStringLiteral("|"));
    ASSERT_GE(savedAt, 0) << saved.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(saved.value(savedAt + 1), QStringLiteral("BIBLIOGRAPHY")) << saved.join(QLatin1Char('\n')).toStdString();
}

// The break that starts the list (the Turabian bibliography's section
// break, the page break before MLA's Works Cited and APA's References) ends
// the text's last paragraph, so a text that fills its last page to the last
// line leaves no page with nothing but its running head and number.
TEST_F(EmptyPagesRoad, TurabianTextAndNotesThatFillTheirPageLeaveNoPageWithOnlyItsNumber)
{
    fillTheTextAndPrint(
        {kTurabianStyle, QStringLiteral("Click here and type your paper."), QStringLiteral("BIBLIOGRAPHY"), {}, 3});
}

TEST_F(EmptyPagesRoad, MlaTextThatFillsItsPageLeavesNoPageWithOnlyTheHeader)
{
    fillTheTextAndPrint({QStringLiteral("MLA"), QStringLiteral("Click here and type your paper."),
                         QStringLiteral("Works Cited"),
                         QStringLiteral("Double click and select me to enter your last name (MLA 4.2.6)"), 0});
}

TEST_F(EmptyPagesRoad, ApaTextThatFillsItsPageLeavesNoPageWithOnlyTheHeader)
{
    fillTheTextAndPrint({QStringLiteral("APA"), QStringLiteral("Examine and interpret the results"),
                         QStringLiteral("References"),
                         QStringLiteral("DOUBLE CLICK AND SELECT ME TO ENTER AN ABBREVIATED TITLE"), 0});
}

// A paper saved before its breaks were so placed ends its text in a closing
// paragraph of one blank that holds the section break, after the last hint.
// Delete Hints takes the hint and carries the break to the text before it;
// the paper's sections stay as they were.
TEST_F(EmptyPagesRoad, DeletingTheHintsOfAnOlderPaperCarriesItsBreakToTheText)
{
    setUpPaper(kTurabianStyle);
    const int sections = doc->Sections()->Count();
    // The older form, as such a paper was saved: " " and the break in a
    // paragraph of their own after the hint.
    const int mark = doc->Sections()->Item(sections - 1)->Range()->End() - 1;
    doc->Range(mark, mark)->InsertBefore(QStringLiteral("\r "));
    const QString older = saved(QStringLiteral("turabian-older.docx"));
    ASSERT_TRUE(savedParagraphTexts(older).contains(QStringLiteral("|")));
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(older);
    ASSERT_NE(doc, nullptr);
    host_->Run(QStringLiteral("DeleteEditingHints"));
    QCoreApplication::processEvents();
    const QStringList texts = paragraphTexts();
    const QString body = QStringLiteral("Click here and type your paper.|");
    const qsizetype at = texts.indexOf(body);
    ASSERT_GE(at, 0) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(texts.value(at + 1), QStringLiteral("BIBLIOGRAPHY"));
    EXPECT_EQ(doc->Sections()->Count(), sections);
    EXPECT_EQ(doc->Sections()->Item(sections)->Range()->Paragraphs()->Item(1)->Range()->Text(),
              QStringLiteral("BIBLIOGRAPHY\r"));
}

// An MLA Works Cited that fills its page to the last line ends there: its
// last entry is the document's final paragraph, with no empty paragraph
// after it to make a page holding only the running header, in LibreOffice's
// rendering of the saved .docx and in our own print. The next entry still
// lands inside the list, in order, and starts the next page.
//
// Measured with this road: the Works Cited starts page 2, and 23 entries of
// one double-spaced line each fill it; the 24th goes to page 3.
TEST_F(EmptyPagesRoad, MlaWorksCitedThatFillsItsPageLeavesNoPageWithOnlyTheHeader)
{
    setUpPaper(QStringLiteral("MLA"));
    auto work = [](int i) {
        return Fields{
            {QStringLiteral("Author,author"), QStringLiteral("Writer%1, Ann").arg(i, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("Title,title"), QStringLiteral("Frankenstein")},
            {QStringLiteral("Place"), QStringLiteral("New York")},
            {QStringLiteral("Publisher,publisher"), QStringLiteral("Penguin")},
            {QStringLiteral("Year,year"), QStringLiteral("2003")}};
    };
    auto entry = [](int i) {
        return QStringLiteral("Writer%1, Ann. Frankenstein. New York: Penguin, 2003. Print.")
            .arg(i, 2, 10, QLatin1Char('0'));
    };
    // Typed out of order: each lands in its place, the last ones at the end.
    QStringList expected;
    for (int i : {2, 1, 3}) {
        typeWork(0, work(i));
    }
    for (int i = 4; i <= 23; ++i)
        typeWork(0, work(i));
    for (int i = 1; i <= 23; ++i)
        expected << entry(i);
    ASSERT_EQ(listEntries(), expected);
    const auto last = doc->Paragraphs()->Item(doc->Paragraphs()->Count())->Range();
    EXPECT_EQ(last->Text(), entry(23) + QLatin1Char('\r'));
    EXPECT_EQ(last->Information(3).toString(), QStringLiteral("2"));

    const QString docx = saved(QStringLiteral("mla-full-works-cited.docx"));
    const QString ours = dir.file(QStringLiteral("ours.pdf"));
    host::printToPdf(doc, ours);
    EXPECT_EQ(pdfPageCount(ours), 2);
    const QString office = officePdf(docx);
    const bool officeFound = !office.isEmpty();
    if (officeFound)
        EXPECT_EQ(pagesOf(office), 2);

    // One more, last in order: inside the list, on the next page.
    typeWork(0, work(24));
    expected << entry(24);
    EXPECT_EQ(listEntries(), expected);
    const auto added = doc->Paragraphs()->Item(doc->Paragraphs()->Count())->Range();
    EXPECT_EQ(added->Text(), entry(24) + QLatin1Char('\r'));
    EXPECT_EQ(added->Information(3).toString(), QStringLiteral("3"));
    // And one between them.
    typeWork(0, {{QStringLiteral("Author,author"), QStringLiteral("Writer10a, Ann")},
                 {QStringLiteral("Title,title"), QStringLiteral("Frankenstein")},
                 {QStringLiteral("Place"), QStringLiteral("New York")},
                 {QStringLiteral("Publisher,publisher"), QStringLiteral("Penguin")},
                 {QStringLiteral("Year,year"), QStringLiteral("2003")}});
    expected.insert(10, QStringLiteral("Writer10a, Ann. Frankenstein. New York: Penguin, 2003. Print."));
    EXPECT_EQ(listEntries(), expected);
    EXPECT_EQ(partParagraphs(saved(QStringLiteral("mla-full-works-cited-more.docx")), "word/document.xml").last(26),
              QStringList(QStringLiteral("Works Cited")) + expected);
    if (!officeFound)
        GTEST_SKIP() << "no soffice or pdfinfo on this machine: LibreOffice's page count was not compared";
}

}  // namespace
}  // namespace quillo::test
