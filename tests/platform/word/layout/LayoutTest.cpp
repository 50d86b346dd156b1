#include "platform/word/layout/DocumentLayout.h"

#include "LayoutFixture.h"
#include "platform/word/model/Edit.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Constants.h"
#include "tests/support/TempDir.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using word::layout::DocumentLayout;

namespace {

const QString kDouble = QStringLiteral("<w:spacing w:line=\"480\" w:lineRule=\"auto\"/>");

}  // namespace

TEST(LayoutFonts, MissingFamiliesUseTheirMetricCompatibleStandIns)
{
    const struct {
        const char* asked;
        const char* shown;
    } cases[] = {
        {"Times New Roman", "Liberation Serif"},  {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},       {"Liberation Sans", "Liberation Sans"},
        {"No Such Font 123", "Liberation Serif"}, {"", "Liberation Serif"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(word::layout::substituteFamily(QString::fromLatin1(c.asked)), QString::fromLatin1(c.shown))
            << c.asked;
}

TEST(LayoutNumbers, PageNumbersInEachNumberStyle)
{
    const struct {
        int n;
        const char* fmt;
        const char* text;
    } cases[] = {
        {1, "decimal", "1"},     {4, "lowerRoman", "iv"},   {1999, "upperRoman", "MCMXCIX"},
        {3, "lowerLetter", "c"}, {28, "upperLetter", "BB"}, {7, "", "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(word::layout::formatPageNumber(c.n, QString::fromLatin1(c.fmt)), QString::fromLatin1(c.text));
}

// Times New Roman 12 pt on Letter paper with one-inch margins holds 46
// single-spaced lines a page and 23 double-spaced ones.
TEST(LayoutPages, PageCountsOfGeneratedDocuments)
{
    const struct {
        const char* name;
        int paragraphs;
        QString pPr;
        int pages;
    } cases[] = {
        {"one line", 1, {}, 1},
        {"a full page", 46, {}, 1},
        {"one line over", 47, {}, 2},
        {"two full pages", 92, {}, 2},
        {"double spaced, full", 23, kDouble, 1},
        {"double spaced, over", 24, kDouble, 2},
        {"double spaced, 100", 100, kDouble, 5},
        {"12 pt after each", 60, QStringLiteral("<w:spacing w:after=\"240\"/>"), 3},
    };
    for (const auto& c : cases) {
        auto doc = makeDocument({lines(c.paragraphs, c.pPr)});
        DocumentLayout layout(*doc);
        EXPECT_EQ(layout.pageCount(), c.pages) << c.name;
    }
}

TEST(LayoutPages, PageOfPositions)
{
    auto doc = makeDocument({lines(100)});
    DocumentLayout layout(*doc);
    ASSERT_EQ(layout.pageCount(), 3);
    const struct {
        const char* text;
        int page;
    } cases[] = {
        {"Line 1\r", 1}, {"Line 46\r", 1}, {"Line 47\r", 2}, {"Line 92\r", 2}, {"Line 93\r", 3}, {"Line 100\r", 3},
    };
    for (const auto& c : cases) {
        const int pos = positionOf(*doc, QString::fromLatin1(c.text));
        ASSERT_GE(pos, 0);
        EXPECT_EQ(layout.pageOf(doc->main(), pos), c.page) << c.text;
        EXPECT_EQ(layout.pageOf(doc->main(), pos + 5), c.page) << c.text;  // its paragraph mark
    }
    // The final paragraph mark is on the last page.
    EXPECT_EQ(layout.pageOf(doc->main(), doc->main().length() - 1), 3);
    EXPECT_EQ(layout.mainSpan(2).first, positionOf(*doc, QStringLiteral("Line 47\r")));
}

TEST(LayoutPages, PageBreakStartsANewPageInsideItsParagraph)
{
    auto doc = makeDocument({para(QStringLiteral("before\fafter")) + para(QStringLiteral("next"))});
    DocumentLayout layout(*doc);
    EXPECT_EQ(layout.pageCount(), 2);
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("before"))), 1);
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("after"))), 2);
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("next"))), 2);
    // The text after the break starts at the top of the body.
    const auto r = layout.rectsOf(doc->main(), positionOf(*doc, QStringLiteral("after")),
                                  positionOf(*doc, QStringLiteral("after")) + 5);
    ASSERT_EQ(r.size(), 1);
    EXPECT_NEAR(r[0].rect.top(), 72.0, 0.01);
    EXPECT_NEAR(r[0].rect.left(), 72.0, 0.01);
}

// A paragraph that ends in its page break keeps its mark on the break's line,
// as Word and LibreOffice show it: the next paragraph (a heading) starts the
// new page at the top of the body, not one empty line lower. The format says
// only that the text after a page break begins on the next page; an empty
// rest holds no text, so this reading agrees with its words as well.
TEST(LayoutPages, AParagraphEndingInItsBreakLeavesNoEmptyLineOnTheNextPage)
{
    auto doc = makeDocument({para(QStringLiteral(" \f")) + para(QStringLiteral("Heading"))});
    DocumentLayout layout(*doc);
    EXPECT_EQ(layout.pageCount(), 2);
    const int heading = positionOf(*doc, QStringLiteral("Heading"));
    EXPECT_EQ(layout.pageOf(doc->main(), heading), 2);
    EXPECT_EQ(layout.pageOf(doc->main(), heading - 1), 1);  // the first paragraph's mark
    const auto r = layout.rectsOf(doc->main(), heading, heading + 7);
    ASSERT_EQ(r.size(), 1);
    EXPECT_NEAR(r[0].rect.top(), 72.0, 0.01);
}

TEST(LayoutPages, SectionBreaksNumberingAndPageSize)
{
    // Section 1: two pages, lower-case roman; section 2: landscape-sized page,
    // restarting at 1; section 3 continuous: no new page.
    const QString s1 = QStringLiteral(
        "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" "
        "w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/><w:pgNumType w:fmt=\"lowerRoman\" "
        "w:start=\"1\"/></w:sectPr>");
    const QString s2 = QStringLiteral(
        "<w:sectPr><w:pgSz w:w=\"15840\" w:h=\"12240\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" "
        "w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/><w:pgNumType w:start=\"1\"/></w:sectPr>");
    QString body = lines(50) + para(QStringLiteral("end of one"), s1) + para(QStringLiteral("section two"), s2) +
                   para(QStringLiteral("section three")) +
                   letterSection(QStringLiteral("<w:type w:val=\"continuous\"/>"));
    auto doc = makeDocument({body});
    DocumentLayout layout(*doc);
    ASSERT_EQ(layout.pageCount(), 3);
    EXPECT_EQ(layout.pageNumberText(1), QStringLiteral("i"));
    EXPECT_EQ(layout.pageNumberText(2), QStringLiteral("ii"));
    EXPECT_EQ(layout.pageNumberText(3), QStringLiteral("1"));
    EXPECT_EQ(layout.sectionOfPage(3), 2);
    EXPECT_EQ(layout.pageSize(3), QSizeF(792, 612));
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("end of one"))), 2);
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("section two"))), 3);
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("section three"))), 3);
}

TEST(LayoutPages, KeepWithNextAndPageBreakBefore)
{
    // A heading kept with the next paragraph does not stay alone at the foot of a page.
    auto doc = makeDocument(
        {lines(45) + para(QStringLiteral("Heading"), QStringLiteral("<w:keepNext/>")) + lines(3, {}, 100)});
    DocumentLayout layout(*doc);
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("Heading"))), 2);
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("Line 45\r"))), 1);

    auto doc2 = makeDocument({lines(3) + para(QStringLiteral("Chapter"), QStringLiteral("<w:pageBreakBefore/>"))});
    DocumentLayout layout2(*doc2);
    EXPECT_EQ(layout2.pageCount(), 2);
    EXPECT_EQ(layout2.pageOf(doc2->main(), positionOf(*doc2, QStringLiteral("Chapter"))), 2);
}

TEST(LayoutPages, WidowControlMovesTwoLinesOver)
{
    // 45 one-line paragraphs, then one of three lines: with widow control the
    // page keeps its first line only if two follow, so the whole paragraph moves.
    const QString longText = QString(QStringLiteral("word ")).repeated(40);
    auto make = [&](const QString& pPr) {
        return makeDocument({lines(45) + para(longText.trimmed(), pPr) + para(QStringLiteral("tail"))});
    };
    auto plain = make(QStringLiteral("<w:widowControl w:val=\"0\"/>"));
    auto guarded = make({});  // on unless turned off
    DocumentLayout a(*plain), b(*guarded);
    const int start = positionOf(*plain, QStringLiteral("word"));
    const int end = positionOf(*plain, QStringLiteral("tail")) - 2;
    EXPECT_EQ(a.pageOf(plain->main(), start), 1);
    EXPECT_EQ(a.pageOf(plain->main(), end), 2);
    EXPECT_EQ(b.pageOf(guarded->main(), start), 2);
}

TEST(LayoutPages, TextGrowsIntoANewPageAfterAnEdit)
{
    auto doc = makeDocument({lines(46)});
    DocumentLayout layout(*doc);
    EXPECT_EQ(layout.pageCount(), 1);
    word::model::insertText(*doc, doc->main(), 0, QStringLiteral("new line\r"));
    EXPECT_EQ(layout.pageCount(), 2);
}

TEST(LayoutNotes, FootnoteSitsOnThePageOfItsReference)
{
    // The reference is on page 2; its note is at the foot of page 2.
    const QString withRef = QStringLiteral("<w:p><w:r><w:t>cited</w:t></w:r>%1</w:p>").arg(noteRef(1));
    const QString note = QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"FootnoteText\"/></w:pPr><w:r><w:rPr><w:rStyle "
                                        "w:val=\"FootnoteReference\"/></w:rPr><w:footnoteRef/></w:r>"
                                        "<w:r><w:t xml:space=\"preserve\"> The note.</w:t></w:r></w:p>");
    auto doc = makeDocument({lines(50) + withRef, {note}});
    DocumentLayout layout(*doc);
    ASSERT_EQ(layout.pageCount(), 2);
    const int ref = positionOf(*doc, QStringLiteral("cited"));
    EXPECT_EQ(layout.pageOf(doc->main(), ref), 2);
    const auto& notes = doc->footnotes().story;
    const int notePos = int(notes.text().indexOf(QStringLiteral("The note")));
    EXPECT_EQ(layout.pageOf(notes, notePos), 2);
    const auto rects = layout.rectsOf(notes, notePos, notePos + 8);
    ASSERT_EQ(rects.size(), 1);
    EXPECT_GT(rects[0].rect.top(), 600.0);      // at the foot of the page
    EXPECT_LT(rects[0].rect.bottom(), 720.01);  // above the bottom margin
}

TEST(LayoutNotes, ANoteThatDoesNotFitGoesOnAtTheFootOfTheNextPage)
{
    // The reference on the 44th line brings a note of five one-line
    // paragraphs: two of them fit under the line on page 1 and the other
    // three go on at the foot of page 2, as LibreOffice sets the file.
    QString noteBody;
    for (int i = 0; i < 5; ++i)
        noteBody += para(QStringLiteral("Note line %1").arg(i + 1));
    const QString withRef = QStringLiteral("<w:p><w:r><w:t>cited</w:t></w:r>%1</w:p>").arg(noteRef(1));
    auto doc = makeDocument({lines(43) + withRef + lines(2, {}, 200), {noteBody}});
    DocumentLayout layout(*doc);
    const auto& notes = doc->footnotes().story;
    auto notePage = [&](int i) {
        return layout.pageOf(notes, int(notes.text().indexOf(QStringLiteral("Note line %1").arg(i))));
    };
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("cited"))), 1);
    EXPECT_EQ(notePage(1), 1);
    EXPECT_EQ(notePage(2), 1);
    EXPECT_EQ(notePage(3), 2);
    EXPECT_EQ(notePage(5), 2);
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("Line 200"))), 2);
    // The rest of the note sits at the foot of page 2, under its own separator.
    const int at = int(notes.text().indexOf(QStringLiteral("Note line 3")));
    const auto rects = layout.rectsOf(notes, at, at + 11);
    ASSERT_EQ(rects.size(), 1);
    EXPECT_NEAR(rects[0].rect.top(), 720 - 3 * 13.8, 0.5);
}

TEST(LayoutHeaders, HeaderPushesTheBodyDownAndFirstPageHeaderDiffers)
{
    // A five-line header at 0.5" from the top reaches below the one-inch margin.
    QString tall;
    for (int i = 0; i < 5; ++i)
        tall += para(QStringLiteral("Header %1").arg(i));
    const QString sect =
        letterSection(QStringLiteral("<w:headerReference w:type=\"default\" r:id=\"rIdH1\"/>"
                                     "<w:headerReference w:type=\"first\" r:id=\"rIdH2\"/><w:titlePg/>"));
    auto doc = makeDocument({lines(60) + sect,
                             {},
                             {{QStringLiteral("rIdH1"), QStringLiteral("<w:hdr>") + tall + QStringLiteral("</w:hdr>")},
                              {QStringLiteral("rIdH2"), QStringLiteral("<w:hdr>") + para(QStringLiteral("first")) +
                                                            QStringLiteral("</w:hdr>")}}});
    DocumentLayout layout(*doc);
    ASSERT_GE(layout.pageCount(), 2);
    EXPECT_NEAR(layout.bodyRect(1).top(), 72.0, 0.01);            // the first page's header is one line
    EXPECT_NEAR(layout.bodyRect(2).top(), 36.0 + 5 * 13.8, 0.2);  // the others' header is five
}

TEST(LayoutHeaders, PageFieldsInAFooterShowTheirPage)
{
    const QString footer = QStringLiteral("<w:ftr><w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr>%1<w:r><w:t "
                                          "xml:space=\"preserve\"> of </w:t></w:r>%2</w:p></w:ftr>")
                               .arg(field(QStringLiteral(" PAGE "), QStringLiteral("9")),
                                    field(QStringLiteral(" NUMPAGES "), QStringLiteral("9")));
    const QString sect = letterSection(QStringLiteral("<w:footerReference w:type=\"default\" r:id=\"rIdF1\"/>"));
    auto doc = makeDocument({lines(60) + sect, {}, {{QStringLiteral("rIdF1"), footer}}});
    DocumentLayout layout(*doc);
    ASSERT_EQ(layout.pageCount(), 2);
    // "1 of 2" is right-aligned: its text ends at the right margin and is six characters wide.
    word::model::HeaderFooterStory* hf = doc->headerFooter(QStringLiteral("word/rIdF1.xml"));
    ASSERT_NE(hf, nullptr);
    const auto rects = layout.rectsOf(hf->story, 0, hf->story.length() - 1);
    ASSERT_EQ(rects.size(), 2);  // one line on each page
    EXPECT_NEAR(rects[0].rect.right(), 540.0, 0.5);
    EXPECT_GT(rects[0].rect.top(), 720.0);
}

TEST(LayoutHeaders, APageFieldIsReadAsTheFieldsReadItsCode)
{
    // A right-aligned footer that holds one PAGE field with a stale result
    // "99999": the page shows "1" when the layout reads the code as a PAGE
    // field, the five nines when it does not.
    auto footerLeft = [](const QString& code) {
        const QString footer = QStringLiteral("<w:ftr><w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr>%1</w:p></w:ftr>")
                                   .arg(field(code.toHtmlEscaped(), QStringLiteral("99999")));
        const QString sect = letterSection(QStringLiteral("<w:footerReference w:type=\"default\" r:id=\"rIdF1\"/>"));
        auto doc = makeDocument({lines(3) + sect, {}, {{QStringLiteral("rIdF1"), footer}}});
        DocumentLayout layout(*doc);
        word::model::HeaderFooterStory* hf = doc->headerFooter(QStringLiteral("word/rIdF1.xml"));
        const auto rects = hf ? layout.rectsOf(hf->story, 0, hf->story.length() - 1) : QList<word::layout::PageRect>();
        return rects.size() == 1 ? rects[0].rect.left() : -1.0;
    };
    const double plain = footerLeft(QStringLiteral(" PAGE "));
    const double stale = footerLeft(QStringLiteral(" PAGEX "));
    ASSERT_GT(plain, 0.0);
    ASSERT_GT(stale, 0.0);
    ASSERT_LT(stale, plain - 10.0);  // "99999" is much wider than "1"
    // Codes whose words are separated by tabs or hold a quoted switch argument.
    for (const QString& code : {QStringLiteral("PAGE\t\\* MERGEFORMAT"), QStringLiteral("\tPAGE\t"),
                                QStringLiteral(" PAGE \\* \"Arabic\" \\* MERGEFORMAT ")}) {
        EXPECT_EQ(word::Field::typeOfCode(code), word::wdFieldPage) << qPrintable(code);
        EXPECT_NEAR(footerLeft(code), plain, 0.01) << qPrintable(code);
    }
}

TEST(LayoutFields, FieldsNestedInACodeAreHiddenAndThoseInAResultShowTheirResult)
{
    // "a", then a field whose code holds a field and whose result holds
    // another, then "c": the line shows "abc", as wide as the plain text
    // (each line right-aligned, so its left edge tells its width).
    const QString run = QStringLiteral("<w:r><w:t>%1</w:t></w:r>");
    const QString mark = QStringLiteral("<w:r><w:fldChar w:fldCharType=\"%1\"/></w:r>");
    const QString code = QStringLiteral("<w:r><w:instrText xml:space=\"preserve\"> QUOTE </w:instrText></w:r>");
    const QString nested = run.arg(QStringLiteral("a")) + mark.arg(QStringLiteral("begin")) + code +
                           field(QStringLiteral(" QUOTE x "), QStringLiteral("hidden")) +
                           mark.arg(QStringLiteral("separate")) +
                           field(QStringLiteral(" QUOTE y "), QStringLiteral("b")) + mark.arg(QStringLiteral("end")) +
                           run.arg(QStringLiteral("c"));
    const QString right = QStringLiteral("<w:jc w:val=\"right\"/>");
    auto doc = makeDocument(
        {QStringLiteral("<w:p><w:pPr>%1</w:pPr>%2</w:p>").arg(right, nested) + para(QStringLiteral("abc"), right)});
    DocumentLayout layout(*doc);
    const auto& main = doc->main();
    const int firstEnd = main.paragraphEnd(0);
    const auto shown = layout.rectsOf(main, 0, firstEnd);
    const auto plain = layout.rectsOf(main, firstEnd + 1, main.paragraphEnd(firstEnd + 1));
    ASSERT_EQ(shown.size(), 1);
    ASSERT_EQ(plain.size(), 1);
    EXPECT_NEAR(shown[0].rect.left(), plain[0].rect.left(), 0.01);
}

TEST(LayoutGeometry, AlignmentIndentsAndTabs)
{
    const QString body =
        para(QStringLiteral("Centred"), QStringLiteral("<w:jc w:val=\"center\"/>")) +
        para(QStringLiteral("Right"), QStringLiteral("<w:jc w:val=\"right\"/>")) +
        para(QStringLiteral("Indented"), QStringLiteral("<w:ind w:left=\"720\" w:firstLine=\"720\"/>")) +
        para(QStringLiteral("Title\tPage"),
             QStringLiteral("<w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"9360\"/></w:tabs>"));
    auto doc = makeDocument({body});
    DocumentLayout layout(*doc);
    auto rectOf = [&](const QString& text) {
        const int p = positionOf(*doc, text);
        const auto r = layout.rectsOf(doc->main(), p, p + int(text.size()));
        return r.isEmpty() ? QRectF() : r[0].rect;
    };
    EXPECT_NEAR(rectOf(QStringLiteral("Centred")).center().x(), 306.0, 0.5);
    EXPECT_NEAR(rectOf(QStringLiteral("Right")).right(), 540.0, 0.5);
    EXPECT_NEAR(rectOf(QStringLiteral("Indented")).left(), 72.0 + 72.0, 0.01);
    EXPECT_NEAR(rectOf(QStringLiteral("Page")).right(), 540.0, 0.5);
    EXPECT_NEAR(rectOf(QStringLiteral("Title")).left(), 72.0, 0.01);
    // Lines follow one another at 13.8 pt (Times New Roman 12 pt, single).
    EXPECT_NEAR(rectOf(QStringLiteral("Right")).top() - rectOf(QStringLiteral("Centred")).top(), 13.8, 0.05);
}

// A contents line: the page number stands at the right margin on the line
// of its entry, however wide the number is.
TEST(LayoutGeometry, ARightTabAtTheMarginKeepsWideNumbersOnTheLine)
{
    const QString tab = QStringLiteral("<w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"9360\"/></w:tabs>");
    const QStringList numbers = {QStringLiteral("v"), QStringLiteral("viii"), QStringLiteral("xxviii"),
                                 QStringLiteral("1234")};
    QString body;
    for (const QString& n : numbers)
        body += para(QStringLiteral("ABSTRACT") + QChar(u'\t') + n, tab);
    auto doc = makeDocument({body});
    DocumentLayout layout(*doc);
    int from = 0;
    for (const QString& n : numbers) {
        const int entry = int(doc->main().text().indexOf(QStringLiteral("ABSTRACT"), from));
        const int number = int(doc->main().text().indexOf(QChar(u'\t'), entry)) + 1;
        from = number;
        const auto e = layout.rectsOf(doc->main(), entry, entry + 8);
        const auto r = layout.rectsOf(doc->main(), number, number + int(n.size()));
        ASSERT_FALSE(e.isEmpty());
        ASSERT_FALSE(r.isEmpty());
        EXPECT_NEAR(r[0].rect.top(), e[0].rect.top(), 0.5) << n.toStdString();
        EXPECT_NEAR(r[0].rect.right(), 540.0, 0.5) << n.toStdString();
    }
}

// A running head that leaves no room for its page number before the right
// tab: the number goes to the next line at the margin, never straight
// behind the head's last word.
TEST(LayoutGeometry, ARightTabWithoutRoomMovesItsTextToTheNextLine)
{
    const QString tab = QStringLiteral("<w:tabs><w:tab w:val=\"right\" w:pos=\"9360\"/></w:tabs>");
    const QString head = QStringLiteral("Running head: DOUBLE CLICK AND SELECT ME TO ENTER AN ABBREVIATED TITLE");
    auto doc = makeDocument({para(head + QChar(u'\t') + QStringLiteral("1"), tab)});
    DocumentLayout layout(*doc);
    const auto h = layout.rectsOf(doc->main(), 0, int(head.size()));
    const int number = int(head.size()) + 1;
    const auto r = layout.rectsOf(doc->main(), number, number + 1);
    ASSERT_FALSE(h.isEmpty());
    ASSERT_FALSE(r.isEmpty());
    EXPECT_NEAR(r[0].rect.right(), 540.0, 0.5);
    EXPECT_GT(r[0].rect.top(), h[0].rect.top() + 1.0);
}

TEST(LayoutGeometry, HitTestFindsThePositionUnderAPoint)
{
    auto doc = makeDocument({lines(3)});
    DocumentLayout layout(*doc);
    const int p = positionOf(*doc, QStringLiteral("Line 2"));
    const auto r = layout.rectsOf(doc->main(), p + 2, p + 3);
    ASSERT_EQ(r.size(), 1);
    const auto hit = layout.positionAt(1, QPointF(r[0].rect.left() + 0.5, r[0].rect.center().y()));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->story, &doc->main());
    EXPECT_EQ(hit->pos, p + 2);
}

TEST(LayoutPaint, RendersTextInsideTheBody)
{
    QString body = para(QStringLiteral("A Paper Title"), QStringLiteral("<w:jc w:val=\"center\"/>"),
                        QStringLiteral("<w:b/><w:sz w:val=\"32\"/>"));
    body += QStringLiteral("<w:p><w:r><w:t>Body text with a note.</w:t></w:r>%1</w:p>").arg(noteRef(1));
    body += lines(10, kDouble);
    auto doc =
        makeDocument({body,
                      {QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"FootnoteText\"/></w:pPr><w:r><w:rPr><w:rStyle "
                                      "w:val=\"FootnoteReference\"/></w:rPr><w:footnoteRef/></w:r><w:r><w:t "
                                      "xml:space=\"preserve\"> The note text.</w:t></w:r></w:p>")}});
    DocumentLayout layout(*doc);
    const QImage img = layout.renderPage(1, 72.0);
    ASSERT_EQ(img.size(), QSize(612, 792));
    auto inked = [&](const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(inked(QRect(72, 72, 468, 30)), 50);   // the title
    EXPECT_EQ(inked(QRect(0, 0, 612, 60)), 0);      // nothing above the body
    EXPECT_EQ(inked(QRect(0, 0, 60, 792)), 0);      // nothing in the left margin
    EXPECT_GT(inked(QRect(72, 650, 200, 70)), 20);  // the separator and the note
    if (qEnvironmentVariableIsSet("QUILLO_LAYOUT_PNG"))
        layout.renderPage(1, 150.0).save(qEnvironmentVariable("QUILLO_LAYOUT_PNG"));
}

TEST(LayoutTables, RowsSitSideBySideAndHeadingRowsRepeat)
{
    // A two-column table (2 and 4.5 inches) of 60 rows whose first row repeats on every page.
    auto cell = [](const QString& text) {
        return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"0\" w:type=\"auto\"/></w:tcPr>%1</w:tc>").arg(para(text));
    };
    QString rows = QStringLiteral("<w:tr><w:trPr><w:tblHeader/></w:trPr>%1%2</w:tr>")
                       .arg(cell(QStringLiteral("Head A")), cell(QStringLiteral("Head B")));
    for (int i = 1; i <= 60; ++i)
        rows += QStringLiteral("<w:tr>%1%2</w:tr>")
                    .arg(cell(QStringLiteral("A%1").arg(i)), cell(QStringLiteral("B%1").arg(i)));
    const QString tbl =
        QStringLiteral(
            "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/>"
            "<w:insideH w:val=\"single\" w:sz=\"4\"/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol "
            "w:w=\"2880\"/><w:gridCol w:w=\"6480\"/></w:tblGrid>%1</w:tbl>")
            .arg(rows);
    auto doc = makeDocument({para(QStringLiteral("Before")) + tbl + para(QStringLiteral("After"))});
    DocumentLayout layout(*doc);
    ASSERT_EQ(layout.pageCount(), 2);
    const int a1 = positionOf(*doc, QStringLiteral("A1\a")), b1 = positionOf(*doc, QStringLiteral("B1\a"));
    const auto ra = layout.rectsOf(doc->main(), a1, a1 + 2), rb = layout.rectsOf(doc->main(), b1, b1 + 2);
    ASSERT_EQ(ra.size(), 1);
    ASSERT_EQ(rb.size(), 1);
    EXPECT_NEAR(ra[0].rect.top(), rb[0].rect.top(), 0.01);     // one row
    EXPECT_NEAR(ra[0].rect.left(), 72.0 + 5.4, 0.01);          // inside the cell margin
    EXPECT_NEAR(rb[0].rect.left(), 72.0 + 144.0 + 5.4, 0.01);  // the second column
    // The heading row shows on both pages, at the top of the second, its
    // text under the table's top rule (as LibreOffice sets it).
    const int head = positionOf(*doc, QStringLiteral("Head A"));
    const auto heads = layout.rectsOf(doc->main(), head, head + 6);
    ASSERT_EQ(heads.size(), 2);
    EXPECT_EQ(heads[1].page, 2);
    EXPECT_NEAR(heads[1].rect.top(), 72.5, 0.01);
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("After"))), 2);
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("A60"))), 2);
    if (qEnvironmentVariableIsSet("QUILLO_LAYOUT_PNG"))
        layout.renderPage(2, 100.0).save(qEnvironmentVariable("QUILLO_LAYOUT_PNG") + QStringLiteral(".table.png"));
}

// A cell's paragraphs take the table style's paragraph properties over the
// document's defaults and under the paragraph's style, as the format orders
// them (and as LibreOffice lays out this file): a cell of the default style,
// which sets nothing, and one of a style that sets only its space after are
// single-spaced without indent, as the table style says; a style's own double
// spacing and indent hold over the table style's.
TEST(LayoutTables, CellParagraphsTakeTheTableStyleUnderTheirOwnStyle)
{
    QString rows;
    for (const char* style : {"Normal", "Body", "Own"})
        rows += QStringLiteral("<w:tr><w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/></w:tcPr>%1%2</w:tc></w:tr>")
                    .arg(para(QStringLiteral("A%1").arg(QLatin1String(style)),
                              QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(QLatin1String(style))),
                         para(QStringLiteral("B%1").arg(QLatin1String(style)),
                              QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(QLatin1String(style))));
    DocSpec spec(para(QStringLiteral("Top")) +
                 QStringLiteral("<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblW w:w=\"4000\" "
                                "w:type=\"dxa\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"4000\"/></w:tblGrid>%1</w:tbl>")
                     .arg(rows) +
                 para(QStringLiteral("After")));
    spec.paraDefaults =
        QStringLiteral("<w:spacing w:after=\"240\" w:line=\"480\" w:lineRule=\"auto\"/><w:ind w:firstLine=\"720\"/>");
    spec.styles = QStringLiteral(
        "<w:style w:type=\"paragraph\" w:styleId=\"Body\"><w:name w:val=\"Body\"/><w:basedOn w:val=\"Normal\"/>"
        "<w:pPr><w:spacing w:after=\"0\"/></w:pPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Own\"><w:name w:val=\"Own\"/><w:basedOn w:val=\"Normal\"/>"
        "<w:pPr><w:spacing w:line=\"480\" w:lineRule=\"auto\"/><w:ind w:firstLine=\"720\"/></w:pPr></w:style>"
        "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:name w:val=\"Table Grid\"/>"
        "<w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/><w:ind w:firstLine=\"0\"/></w:pPr>"
        "</w:style>");
    auto doc = makeDocument(spec);
    DocumentLayout layout(*doc);
    auto at = [&](const char* text) {
        const auto r = layout.rectsOf(doc->main(), positionOf(*doc, QLatin1String(text)),
                                      positionOf(*doc, QLatin1String(text)) + 1);
        EXPECT_EQ(r.size(), 1u) << text;
        return r.empty() ? QRectF() : r[0].rect;
    };
    const double single = at("BNormal").top() - at("ANormal").top();
    EXPECT_NEAR(single, at("ABody").top() - at("BNormal").top(), 0.01);
    EXPECT_NEAR(single, at("BBody").top() - at("ABody").top(), 0.01);
    EXPECT_NEAR(at("BOwn").top() - at("AOwn").top(), 2 * single, 0.01);  // double; no space after, as the table says
    EXPECT_NEAR(at("ANormal").left(), at("ABody").left(), 0.01);
    EXPECT_NEAR(at("AOwn").left() - at("ANormal").left(), 36, 0.01);
    EXPECT_NEAR(at("Top").left(), 72 + 36, 0.01);  // outside the table the defaults hold
}

// A rule under a row takes its width in that row, as LibreOffice lays the
// file out: rows of 1.5-point rules stand 1.5 points farther apart than rows
// without, and a quarter-point rule a quarter point.
TEST(LayoutTables, RulesUnderRowsTakeTheirWidth)
{
    auto table = [](int size, const char* tag) {
        QString rows;
        for (int i = 0; i < 3; ++i)
            rows +=
                QStringLiteral("<w:tr><w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/>%1</w:tcPr>%2</w:tc></w:tr>")
                    .arg(size ? QStringLiteral("<w:tcBorders><w:bottom w:val=\"single\" w:sz=\"%1\"/></w:tcBorders>")
                                    .arg(size)
                              : QString(),
                         para(QStringLiteral("%1%2").arg(QLatin1String(tag)).arg(i)));
        return QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"4000\" w:type=\"dxa\"/></w:tblPr><w:tblGrid><w:gridCol "
                              "w:w=\"4000\"/></w:tblGrid>%1</w:tbl>")
                   .arg(rows) +
               para(QStringLiteral("after"));
    };
    auto doc = makeDocument({table(0, "N") + table(2, "T") + table(12, "K")});
    DocumentLayout layout(*doc);
    auto top = [&](const char* text) {
        const int at = positionOf(*doc, QLatin1String(text));
        const auto r = layout.rectsOf(doc->main(), at, at + 1);
        return r.empty() ? 0.0 : r[0].rect.top();
    };
    const double plain = top("N1") - top("N0");
    EXPECT_NEAR(top("T1") - top("T0"), plain + 0.25, 0.01);
    EXPECT_NEAR(top("K2") - top("K1"), plain + 1.5, 0.01);
}

// A mixed document (justified and hanging paragraphs, 1.5 line spacing,
// headings kept with the next paragraph, spacing before and after, Arial and
// italic runs): every page begins with the text that LibreOffice begins it
// with for the same file.
TEST(LayoutPages, PageBreaksAgreeWithAnotherWordProcessor)
{
    const QString text =
        QStringLiteral("The quick brown fox jumps over the lazy dog while students write research papers about the "
                       "history of typography and the arrangement of words on a page. ");
    QString body;
    for (int i = 0; i < 60; ++i) {
        const QString pPr =
            i % 5 == 0 ? QStringLiteral("<w:spacing w:before=\"240\" w:after=\"120\"/><w:jc w:val=\"both\"/>")
            : i % 5 == 1
                ? QStringLiteral(
                      "<w:ind w:left=\"720\" w:hanging=\"360\"/><w:spacing w:line=\"360\" w:lineRule=\"auto\"/>")
            : i % 5 == 2 ? QStringLiteral("<w:pStyle w:val=\"Heading2\"/>")
                         : QStringLiteral("<w:spacing w:after=\"200\"/><w:ind w:firstLine=\"720\"/>");
        const QString rPr = i % 7 == 3
                                ? QStringLiteral("<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/><w:sz w:val=\"20\"/>")
                            : i % 7 == 4 ? QStringLiteral("<w:i/><w:sz w:val=\"26\"/>")
                                         : QString();
        body +=
            para(QStringLiteral("P%1 ").arg(i) + (i % 5 == 2 ? QStringLiteral("Heading") : text.repeated(1 + i % 4)),
                 pPr, rPr);
    }
    auto doc = makeDocument({body});
    DocumentLayout layout(*doc);
    const char* starts[] = {"P0 The quick", "page. The quick",       "jumps over the lazy", "P27 Heading",
                            "P37 Heading",  "quick brown fox jumps", "the lazy dog while"};
    ASSERT_EQ(layout.pageCount(), 7);
    for (int page = 1; page <= 7; ++page) {
        const int from = layout.mainSpan(page).first;
        EXPECT_TRUE(doc->main().text().mid(from).startsWith(QString::fromLatin1(starts[page - 1])))
            << "page " << page << " begins with " << doc->main().text().mid(from, 20).toStdString();
    }
}
