// Rich text through the clipboard and without it: RTF pasted as Word pastes
// it, HTML in Word's clipboard form, and paragraphs cut and pasted with their
// bookmarks, fields, notes and list numbering.
#include "tests/platform/word/WordTestSupport.h"
#include "tests/support/TempDir.h"

#include "platform/word/om/RichText.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Tables.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::errorOf;
using quillo::test::visible;

TEST(Clipboard, PastedRtfKeepsItalicUnderlineFontsAndTheParagraphStyle)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("See  here."));
    doc->Paragraphs()->Item(1)->setStyle(QStringLiteral("-2"));
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/rtf"),
                  R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\froman Times New Roman;}{\f1 Arial;}}\f0\fs24 Smith, )"
                  R"({\i Title of Work}, {\ul Journal} \'96 {\f1 x}\u916?.})");
    QGuiApplication::clipboard()->setMimeData(mime);
    RangePtr at = doc->Range(4, 4);
    at->Paste();
    const QString pasted = QStringLiteral("Smith, Title of Work, Journal ") + QChar(0x2013) + QStringLiteral(" x") +
                           QChar(0x0394) + QStringLiteral(".");
    EXPECT_EQ(at->Text(), pasted);  // the range covers the inserted text
    EXPECT_EQ(at->Start(), 4);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("See ") + pasted + QStringLiteral(" here.\r"));
    const int title = 4 + 7;
    EXPECT_EQ(doc->Range(title, title + 13)->Font()->Italic(), -1);
    EXPECT_EQ(doc->Range(title - 2, title)->Font()->Italic(), 0);
    EXPECT_EQ(doc->Range(title + 15, title + 22)->Font()->Underline(), 1);
    EXPECT_DOUBLE_EQ(doc->Range(4, 9)->Font()->Size(), 12.0);
    EXPECT_EQ(doc->Range(at->End() - 3, at->End() - 2)->Font()->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(doc->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Heading 1"));
    EXPECT_EQ(errorOf([&] {
                  RangePtr r = doc->Range(0, 0);
                  richtext::insertRtf(*r, QStringLiteral("plain"));
              }),
              wdErrBadParameter);
    // Without a clipboard, and from HTML.
    RangePtr end = doc->Range(doc->Content()->End() - 1, doc->Content()->End() - 1);
    richtext::insertHtml(*end, QStringLiteral("<p>One <b>bold</b> &amp; <sup>2</sup></p><p>Two</p>"));
    EXPECT_EQ(visible(end->Text()), QStringLiteral("One bold & 2<13>Two"));
    EXPECT_EQ(doc->Range(end->Start() + 4, end->Start() + 8)->Font()->Bold(), -1);
    EXPECT_EQ(doc->Range(end->Start() + 11, end->Start() + 12)->Font()->Superscript(), -1);
}

// A blank between header parts is no text, and runs that name no font take
// the header's default font, whatever the paragraph's style uses.
TEST(Clipboard, RtfHeaderBlanksAreNoTextAndTheDefaultFontApplies)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("[]"));
    doc->Styles()->Item(QStringLiteral("Normal"))->Font()->setName(QStringLiteral("Verdana"));
    doc->Styles()->Item(QStringLiteral("Normal"))->Font()->setSize(9);
    struct Case {
        const char* rtf;
        const char* text;
        const char* font;
    };
    const Case cases[] = {
        {R"({\rtf1\ansi\deff0{\fonttbl{\f0\froman Times New Roman;}} \fs24 Smith, \i Title\i0 .})", "Smith, Title.",
         "Times New Roman"},
        {R"({\rtf1\ansi\deff1{\fonttbl{\f0 Times New Roman;}{\f1 Arial;}}  \fs24 Text})", "Text", "Arial"},
        // Blanks in front of text are text.
        {R"({\rtf1\ansi\deff0{\fonttbl{\f0 Courier New;}}\fs24   two})", "  two", "Courier New"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        RangePtr at = doc->Range(1, 1);
        richtext::insertRtf(*at, QString::fromUtf8(c.rtf));
        EXPECT_EQ(at->Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(at->Font()->Name(), QString::fromUtf8(c.font));
        EXPECT_DOUBLE_EQ(at->Font()->Size(), 12.0);
        at->Delete();
    }
}

// Pasted text never makes structure: the marks of fields, cells and notes in
// pasted RTF or HTML are characters that stand for themselves, and the text
// can be pasted over again (that second paste used to recurse without end).
TEST(Clipboard, ControlCharactersInPastedTextMakeNoStructure)
{
    auto [app, doc] = test::newDocument();
    RangePtr at = doc->Range(0, 0);
    richtext::insertRtf(*at, QStringLiteral("{\\rtf1 a") + QChar(7) + QStringLiteral("b\\u19?c\\u21?d") + QChar(10) +
                                 QStringLiteral("e\\tab f}"));
    const QChar bad = QChar::ReplacementCharacter;
    EXPECT_EQ(at->Text(), QStringLiteral("a") + bad + QStringLiteral("b") + bad + QStringLiteral("c") + bad +
                              QStringLiteral("d") + QStringLiteral("e\tf"));
    EXPECT_EQ(doc->Fields()->Count(), 0);
    EXPECT_EQ(doc->Tables()->Count(), 0);
    RangePtr all = doc->Range(0, doc->Content()->End() - 1);
    richtext::insertHtml(*all, QStringLiteral("<p>x&#7;y</p>"));
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("x") + bad + QStringLiteral("y\r"));
}

TEST(Clipboard, CopiedRangeIsWordsHtmlClipboardForm)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("Doe, A <Study> of é."));
    doc->Range(7, 14)->Font()->setItalic(-1);
    doc->Range(18, 19)->Font()->setUnderline(1);
    doc->Range(0, 20)->Copy();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), QStringLiteral("Doe, A <Study> of é."));
    EXPECT_TRUE(mime->html().contains(QStringLiteral("<i>&lt;Study&gt;</i>")));
    EXPECT_TRUE(mime->hasFormat(QStringLiteral("text/rtf")));

    const QString text = richtext::htmlClipboardText(*doc->Range(0, 20));
    const QByteArray bytes = text.toUtf8();
    auto offset = [&](const char* key) {
        const int at = int(bytes.indexOf(key)) + int(qstrlen(key));
        return bytes.mid(at, 10).toInt();
    };
    EXPECT_TRUE(text.startsWith(QStringLiteral("Version:0.9\r\nStartHTML:")));
    EXPECT_EQ(bytes.mid(offset("StartHTML:"), 5), QByteArray("<html"));
    EXPECT_EQ(offset("EndHTML:"), bytes.size());
    const QByteArray fragment = bytes.mid(offset("StartFragment:"), offset("EndFragment:") - offset("StartFragment:"));
    EXPECT_TRUE(fragment.startsWith("<p class=MsoNormal>Doe, A <i>&lt;Study&gt;</i> of <u>é</u>"));
    EXPECT_TRUE(bytes.mid(offset("EndFragment:")).startsWith("<!--EndFragment-->"));
    // The RTF form reads back into the same text and look.
    RangePtr back = doc->Range(doc->Content()->End() - 1, doc->Content()->End() - 1);
    richtext::insertRtf(*back, richtext::rtf(*doc->Range(0, 20)));
    EXPECT_EQ(back->Text(), QStringLiteral("Doe, A <Study> of é."));
    EXPECT_EQ(doc->Range(back->Start() + 7, back->Start() + 14)->Font()->Italic(), -1);
    EXPECT_EQ(doc->Range(back->Start() + 18, back->Start() + 19)->Font()->Underline(), 1);
}

TEST(Clipboard, MovingAParagraphKeepsBookmarksFieldsNotesAndNumbering)
{
    auto [app, doc] = test::newDocument();
    doc->Content()->setText(QStringLiteral("Alpha entry\rBeta entry\rGamma entry"));
    // Beta: numbered, a hidden cross-reference bookmark, a field and a note.
    RangePtr beta = doc->Paragraphs()->Item(2)->Range();
    {
        model::ParaFormat f = doc->model().paraFormats.at(doc->model().main().attr(beta->End() - 1).para);
        f.setAttr("w:numPr", "w:ilvl", QStringLiteral("0"));
        model::PropElement numPr;
        numPr.name = "w:numPr";
        numPr.inner = R"(<w:ilvl w:val="0"/><w:numId w:val="1"/>)";
        f.set(numPr);
        doc->model().main().editAttr(beta->End() - 1, [&](auto& a) { a.para = doc->model().paraFormats.intern(f); });
    }
    doc->Bookmarks()->Add(QStringLiteral("_Ref123"), doc->Range(beta->Start(), beta->Start() + 4));
    doc->Fields()->Add(doc->Range(beta->Start() + 5, beta->Start() + 5), wdFieldSequence, QStringLiteral("Ref"), false);
    RangePtr betaNow = doc->Paragraphs()->Item(2)->Range();
    doc->Footnotes()->Add(doc->Range(betaNow->End() - 1, betaNow->End() - 1), QString(),
                          QStringLiteral("Beta's note."));
    doc->Footnotes()->Add(doc->Range(5, 5), QString(), QStringLiteral("Alpha's note."));
    const QString betaText = doc->Paragraphs()->Item(2)->Range()->textWithFieldCodes();

    // Cut Beta and paste it after Gamma (the numbered bibliography's move).
    auto sel = app->Selection();
    doc->Paragraphs()->Item(2)->Range()->Select();
    sel->Cut();
    EXPECT_EQ(doc->Paragraphs()->Count(), 2);
    EXPECT_EQ(doc->Footnotes()->Count(), 1);
    RangePtr end = doc->Content();
    end->Collapse(wdCollapseEnd);
    end->InsertParagraphAfter();
    RangePtr last = doc->Paragraphs()->Last()->Range();
    last->Collapse(wdCollapseStart);
    last->Paste();
    EXPECT_EQ(doc->Paragraphs()->Item(3)->Range()->textWithFieldCodes(), betaText);
    doc->Bookmarks()->setShowHidden(true);
    ASSERT_TRUE(doc->Bookmarks()->Exists(QStringLiteral("_Ref123")));
    EXPECT_EQ(doc->Bookmarks()->Item(QStringLiteral("_Ref123"))->Range()->Text(), QStringLiteral("Beta"));
    EXPECT_EQ(doc->Fields()->Count(), 1);
    ASSERT_EQ(doc->Footnotes()->Count(), 2);
    EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text(), QStringLiteral(" Alpha's note."));
    EXPECT_EQ(doc->Footnotes()->Item(2)->Range()->Text(), QStringLiteral(" Beta's note."));
    const int mark = doc->Paragraphs()->Item(3)->Range()->End() - 1;
    EXPECT_TRUE(doc->model().paraFormats.at(doc->model().main().attr(mark).para).has("w:numPr"));

    // Plain text from another program pastes as text.
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("plain\r\ntext"));
    QGuiApplication::clipboard()->setMimeData(mime);
    RangePtr start = doc->Range(0, 0);
    start->Paste();
    EXPECT_EQ(visible(start->Text()), QStringLiteral("plain<13>text"));

    test::TempDir dir;
    doc->SaveAs(dir.file(QStringLiteral("moved.docx")));
    auto app2 = Application::create();
    DocumentPtr back = app2->Documents()->Open(dir.file(QStringLiteral("moved.docx")));
    EXPECT_EQ(back->Footnotes()->Count(), 2);
    EXPECT_EQ(back->Footnotes()->Item(2)->Range()->Text(), QStringLiteral(" Beta's note."));
}
