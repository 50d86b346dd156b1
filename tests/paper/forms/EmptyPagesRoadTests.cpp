// No blank page from what the paper's hints leave behind: "Delete Hints
// from Professor Marlow" takes each hint and the blank line written before
// it, so that the text before a hint runs straight into the break that
// ends its page, in the document and in the saved .docx.
#include "platform/host/PagePainter.h"
#include "tests/paper/forms/PaperWalkRoad.h"
#include "tests/support/PdfPages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace quillo::test {
namespace {

class EmptyPagesRoad : public PaperWalkRoad {};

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
    // The body's text, then the break that ends its page, then the list.
    const qsizetype at = after.indexOf(body);
    ASSERT_GE(at, 0) << after.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(after.mid(at, 3), QStringList({body, QStringLiteral("|"), QStringLiteral("BIBLIOGRAPHY")}))
        << after.join(QLatin1Char('\n')).toStdString();
    // The contents and the end of its field, then the end of its section:
    // no blank line between.
    const qsizetype contents = after.indexOf(QStringLiteral("BIBLIOGRAPHY\t2"));
    ASSERT_GE(contents, 0) << after.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(after.value(contents + 2).startsWith(QLatin1Char('|'))) << after.join(QLatin1Char('\n')).toStdString();
    const QStringList saved = savedParagraphTexts(this->saved(QStringLiteral("turabian-hints-deleted.docx")));
    const qsizetype savedAt = saved.indexOf(body);
    ASSERT_GE(savedAt, 0) << saved.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(saved.mid(savedAt, 3), QStringList({body, QStringLiteral("|"), QStringLiteral("BIBLIOGRAPHY")}))
        << saved.join(QLatin1Char('\n')).toStdString();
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
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const bool officeFound = !office.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
    if (officeFound) {
        QProcess convert;
        convert.start(office, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                               QStringLiteral("-env:UserInstallation=file://") + dir.file(QStringLiteral("profile")),
                               QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                               dir.file(QStringLiteral("office")), docx});
        ASSERT_TRUE(convert.waitForFinished(300000));
        // The pages as poppler's pdfinfo counts them.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {dir.file(QStringLiteral("office/mla-full-works-cited.pdf"))});
        ASSERT_TRUE(info.waitForFinished(60000));
        const QString told = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(told.contains(QRegularExpression(QStringLiteral("(^|\\n)Pages:\\s+2\\n"))))
            << told.toStdString() << convert.readAllStandardError().toStdString();
    }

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
