// Files past what a document may be: elements nested deeper than the readers
// may go, and parts that would make the program take more memory than a
// document may. Both are refused with the file and the part named, never a
// crash; documents within the limits read and save as before.
#include "platform/word/layout/DocumentLayout.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/WordError.h"
#include "tests/platform/word/PackageCheck.h"
#include "tests/platform/word/ZipFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <malloc.h>

// The sanitizers' allocator answers how much it holds; where one is linked
// in, glibc's counts say nothing.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

using namespace quillo;
using namespace quillo::word;
using namespace quillo::word::model;

namespace {

// open, repeated n times, then the body, then close n times.
QByteArray nested(int n, const QByteArray& open, const QByteArray& inner, const QByteArray& close)
{
    QByteArray out;
    out.reserve(n * (open.size() + close.size()) + inner.size());
    for (int i = 0; i < n; ++i)
        out += open;
    out += inner;
    for (int i = 0; i < n; ++i)
        out += close;
    return out;
}

QByteArray hyperlinks(int n)
{
    return "<w:p>" + nested(n, "<w:hyperlink w:anchor=\"a\">", "<w:r><w:t>x</w:t></w:r>", "</w:hyperlink>") + "</w:p>";
}
QByteArray simpleFields(int n)
{
    return "<w:p>" + nested(n, "<w:fldSimple w:instr=\"QUOTE\">", "<w:r><w:t>x</w:t></w:r>", "</w:fldSimple>") +
           "</w:p>";
}
QByteArray tables(int n)
{
    return nested(n, "<w:tbl><w:tr><w:tc>", "<w:p><w:r><w:t>x</w:t></w:r></w:p>", "<w:p/></w:tc></w:tr></w:tbl>") +
           "<w:p/>";
}
QByteArray unknownElements(int n)
{
    return nested(n, "<w:customXml>", "<w:p><w:r><w:t>x</w:t></w:r></w:p>", "</w:customXml>") + "<w:p/>";
}

const QByteArray kStylesRel =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)";

// The bytes the process's heap holds now, as its allocator counts them:
// room reserved and not yet written counts as held.
qint64 heapInUse()
{
    if (__sanitizer_get_current_allocated_bytes)
        return qint64(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

QString refusal(const std::function<void()>& read)
{
    try {
        read();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), wdErrBadFile);
        return e.description();
    }
    return QStringLiteral("(not refused)");
}

}  // namespace

TEST(ReadLimits, ElementsNestedPastTheLimitAreRefusedWithThePartNamed)
{
    const QString deep =
        QStringLiteral("The file deep.docx cannot be opened: the part %1 nests elements more than 1000 "
                       "levels deep.");
    const struct {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"hyperlinks", hyperlinks(30000)},
        {"simple fields", simpleFields(30000)},
        {"tables", tables(100000)},
        {"unknown elements", unknownElements(100000)},
    };
    for (const auto& c : cases) {
        const QByteArray docx = test::docxWithBody(c.body);
        EXPECT_EQ(refusal([&] { DocumentModel::fromBytes(docx, QStringLiteral("deep.docx")); }),
                  deep.arg(QStringLiteral("word/document.xml")))
            << c.what;
    }
    // A part otherwise read when first needed is held to the same limit, and
    // refuses the file as it opens (not a later page's drawing).
    const QByteArray styles = "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
                              nested(100000, "<w:style>", "", "</w:style>") + "</w:styles>";
    EXPECT_EQ(refusal([&] {
                  DocumentModel::fromBytes(test::docxWithBody("<w:p/>", {{"word/_rels/document.xml.rels", kStylesRel},
                                                                         {"word/styles.xml", styles}}),
                                           QStringLiteral("deep.docx"));
              }),
              deep.arg(QStringLiteral("word/styles.xml")));
}

TEST(ReadLimits, NestingWithinTheLimitReadsAndSavesAgain)
{
    const struct {
        const char* what;
        QByteArray body;
        int fieldBegins;
    } cases[] = {
        {"hyperlinks", hyperlinks(900), 0},
        {"simple fields", simpleFields(900), 900},
        {"tables", tables(300), 0},  // the outer table is read, the ones inside are kept as written
        {"unknown elements", unknownElements(900), 0},
    };
    for (const auto& c : cases) {
        auto m = DocumentModel::fromBytes(test::docxWithBody(c.body), QStringLiteral("deep.docx"));
        const QString text = m->main().text();
        EXPECT_EQ(text.count(QChar(ch::FieldBegin)), c.fieldBegins) << c.what;
        const QByteArray saved = m->toBytes();
        EXPECT_EQ(test::packageFaults(saved), QStringList()) << c.what;
        auto again = DocumentModel::fromBytes(saved, QStringLiteral("again.docx"));
        EXPECT_EQ(again->main().text(), text) << c.what;
        again->toBytes();
        const QString part = QStringLiteral("word/document.xml");
        EXPECT_EQ(again->package().part(part), m->package().part(part)) << c.what;
    }
}

TEST(ReadLimits, DocumentsThatWouldTakeMoreMemoryThanTheBudgetAreRefused)
{
    ReadLimits small;
    small.maxModelBytes = 4 * 1024 * 1024;
    const QByteArray longRun = "<w:p><w:r><w:t>" + QByteArray(1024 * 1024, 'a') + "</w:t></w:r></w:p>";
    QByteArray emptyParagraphs, fields;
    for (int i = 0; i < 100000; ++i)
        emptyParagraphs += "<w:p/>";
    for (int i = 0; i < 10000; ++i)
        fields += "<w:p><w:fldSimple w:instr=\"PAGE\"/></w:p>";
    // Bookmarks all named alike, each closed at once or all open together;
    // their tree alone stays within the budget.
    QByteArray bookmarks = "<w:p><w:r><w:t>x</w:t></w:r>", openBookmarks = bookmarks;
    for (int i = 0; i < 8000; ++i) {
        const QByteArray id = QByteArray::number(i);
        bookmarks += "<w:bookmarkStart w:id=\"" + id + "\" w:name=\"b\"/><w:bookmarkEnd w:id=\"" + id + "\"/>";
        openBookmarks += "<w:bookmarkStart w:id=\"" + id + "\" w:name=\"b\"/>";
    }
    for (int i = 0; i < 8000; ++i)
        openBookmarks += "<w:bookmarkEnd w:id=\"" + QByteArray::number(i) + "\"/>";
    bookmarks += "</w:p>";
    openBookmarks += "</w:p>";
    const struct {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"empty paragraphs", emptyParagraphs},  // the parsed tree
        {"one long run", longRun},              // the story's characters
        {"fields", fields},                     // their marks' objects
        {"bookmarks", bookmarks},               // the bookmarks kept
        {"open bookmarks", openBookmarks},      // and those waiting for their end
    };
    const QString refused =
        QStringLiteral("The file big.docx cannot be opened: the part word/document.xml expands beyond "
                       "the size a document may have.");
    for (const auto& c : cases) {
        const QByteArray docx = test::docxWithBody(c.body);
        EXPECT_EQ(refusal([&] { DocumentModel::fromBytes(docx, QStringLiteral("big.docx"), small); }), refused)
            << c.what;
        // Within the default budget the same file reads.
        EXPECT_GT(DocumentModel::fromBytes(docx, QStringLiteral("big.docx"))->main().length(), 1) << c.what;
    }
}

// What a document of long text makes the program hold once it is open in a
// window: the document, the state an undo returns to, the layout of its
// pages and its first page shown. A budget of that much refuses the file
// with the message a part too large gets; a little more opens it. Text in
// paragraphs of a few hundred characters, and all of it in one paragraph,
// which takes more while Qt shapes it than its layout keeps afterwards.
TEST(ReadLimits, TheBudgetCountsWhatADocumentOpenInAWindowHolds)
{
    constexpr int kCharacters = 400000;
    const QByteArray sentence = "The quick brown fox jumps over the lazy dog. ";
    QByteArray paragraph;
    while (paragraph.size() < 400)  // 405 characters
        paragraph += sentence;
    paragraph = "<w:p><w:r><w:t>" + paragraph + "</w:t></w:r></w:p>";
    const QByteArray paragraphs = paragraph.repeated(kCharacters / 400);
    QByteArray longParagraph;
    while (longParagraph.size() < kCharacters)
        longParagraph += sentence;
    longParagraph = "<w:p><w:r><w:t>" + longParagraph + "</w:t></w:r></w:p>";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const word::ApplicationPtr app = word::Application::create();
    auto openAndShow = [&](const QByteArray& docx) {
        const QString path = dir.filePath(QStringLiteral("long.docx"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(docx);
        f.close();
        const qint64 before = heapInUse();
        word::DocumentPtr doc = app->Documents()->Open(path);
        auto layout = std::make_unique<word::layout::DocumentLayout>(doc->model());
        EXPECT_GT(layout->pageCount(), 1);
        layout->renderPage(1);
        const qint64 held = heapInUse() - before;
        layout.reset();
        doc->Close();
        return held;
    };
    openAndShow(test::docxWithBody(paragraph.repeated(100)));  // fonts and caches are loaded once
    const struct {
        const char* what;
        QByteArray body;
        double enough;  // a budget of this many times what is held opens it
    } cases[] = {{"paragraphs", paragraphs, 1.5}, {"one paragraph", longParagraph, 2.5}};
    const QString refused =
        QStringLiteral("The file long.docx cannot be opened: the part word/document.xml expands beyond "
                       "the size a document may have.");
    for (const auto& c : cases) {
        const QByteArray docx = test::docxWithBody(c.body);
        const qint64 held = openAndShow(docx);
        ReadLimits limits;
        limits.maxModelBytes = held;
        EXPECT_EQ(refusal([&] { DocumentModel::fromBytes(docx, QStringLiteral("long.docx"), limits); }), refused)
            << c.what << ": " << held / kCharacters << " bytes a character held";
        limits.maxModelBytes = qint64(double(held) * c.enough);
        EXPECT_NO_THROW(DocumentModel::fromBytes(docx, QStringLiteral("long.docx"), limits)) << c.what;
    }
}
