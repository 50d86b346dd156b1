// Documents that ask more than a page can give: thousands of tab stops, a
// word longer than many lines, pages of no size and margins wider than the
// page. Each is laid out in bounds, with the result Word shows. The sizes are
// those where the layout used to take many seconds or thousands of pages.
#include "platform/word/layout/DocumentLayout.h"

#include "LayoutFixture.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using word::layout::DocumentLayout;

namespace {

// Tab stops of one type every `step` twips, `count` of them.
QString tabStops(int count, int step, const QString& type, const QString& leader)
{
    QString s = QStringLiteral("<w:tabs>");
    for (int i = 1; i <= count; ++i)
        s += QStringLiteral("<w:tab w:val=\"%1\" w:leader=\"%2\" w:pos=\"%3\"/>").arg(type, leader).arg(i * step);
    return s + QStringLiteral("</w:tabs>");
}

QRectF firstRect(DocumentLayout& layout, const word::model::DocumentModel& doc, const QString& text)
{
    const int p = positionOf(doc, text);
    const auto r = layout.rectsOf(doc.main(), p, p + int(text.size()));
    return r.isEmpty() ? QRectF() : r.first().rect;
}

const QString kMono = QStringLiteral("<w:rFonts w:ascii=\"Courier New\" w:hAnsi=\"Courier New\"/>");

}  // namespace

// 5,000 stops every 5 pt with dot leaders: a paragraph keeps Word's 64
// stops, the leftmost, and later tabs go to the default stops every half
// inch. A paragraph of 20,000 tabs sets them all at the default stops.
TEST(LayoutLimits, ThousandsOfTabStopsAndTabsStayInBounds)
{
    const QString stops = tabStops(5000, 100, QStringLiteral("left"), QStringLiteral("dot"));
    const QString text = QString(64, QChar(u'\t')) + QStringLiteral("A\tB");
    const QString many = QStringLiteral("\t\t\tC") + QString(20000, QChar(u'\t')) + QStringLiteral("end");
    auto doc = makeDocument({para(text, stops) + para(many, stops)});
    DocumentLayout layout(*doc);
    // The 64th stop stands 320 pt from the margin; the 65th (325 pt) is gone,
    // so the tab after "A" runs to the default stop at 360 pt.
    EXPECT_NEAR(firstRect(layout, *doc, QStringLiteral("A")).left(), 72.0 + 320.0, 0.5);
    EXPECT_NEAR(firstRect(layout, *doc, QStringLiteral("B")).left(), 72.0 + 360.0, 0.5);
    EXPECT_NEAR(firstRect(layout, *doc, QStringLiteral("C")).left(), 72.0 + 3 * 36.0, 0.5);
    // 20,000 tabs at 13 a line fill some 1,500 lines: some 34 pages.
    EXPECT_GE(layout.pageCount(), 30);
    EXPECT_LE(layout.pageCount(), 40);
    EXPECT_EQ(layout.pageOf(doc->main(), positionOf(*doc, QStringLiteral("end"))), layout.pageCount());
}

// A word wider than the line starts on a line of its own and breaks where the
// next character no longer fits; the words after it wrap at word boundaries.
TEST(LayoutLimits, ALongWordBreaksWhereItNoLongerFits)
{
    const int length = 400000;
    const QString word(length, QChar(u'x'));
    auto doc = makeDocument({para(QStringLiteral("Before ") + word + QStringLiteral(" after it"), {}, kMono)});
    DocumentLayout layout(*doc);
    // Courier New 12 pt: some 7.19 pt a character, 65 on a 468 pt line.
    const int perLine = 65;
    const int start = positionOf(*doc, QStringLiteral("xxx"));
    const auto rects = layout.rectsOf(doc->main(), start, start + length);
    ASSERT_EQ(rects.size(), (length + perLine - 1) / perLine);
    const double advance = rects[1].rect.width() / perLine;
    EXPECT_NEAR(advance, 7.2, 0.05);
    EXPECT_GT((perLine + 1) * advance, 468.0);  // a 66th would not fit
    const QRectF before = firstRect(layout, *doc, QStringLiteral("Before"));
    EXPECT_GT(rects.first().rect.top(), before.top());  // the word begins a line
    EXPECT_NEAR(rects.first().rect.left(), 72.0, 0.01);
    // The word's last line holds its rest and then " after it".
    const QRectF after = firstRect(layout, *doc, QStringLiteral("after"));
    EXPECT_NEAR(after.top(), rects.last().rect.top(), 0.01);
    EXPECT_NEAR(after.left(), 72.0 + ((length % perLine) + 1) * advance, 0.5);
    // The pages hold the lines: "Before", the word's and nothing else.
    const int perPage = int(648.0 / rects[1].rect.height());
    EXPECT_EQ(layout.pageCount(), (1 + int(rects.size()) + perPage - 1) / perPage);
}

// Pages of no size take Letter; margins or header distances that leave no
// room keep half an inch of text each way; three short paragraphs stay a few
// pages.
TEST(LayoutLimits, PagesWithoutRoomForTextKeepHalfAnInch)
{
    const struct {
        const char* name;
        const char* sectPr;
        QSizeF page;
        QSizeF text;  // the body's size; empty: only at least half an inch each way
    } cases[] = {
        {"no size",
         "<w:pgSz w:w=\"0\" w:h=\"0\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\" "
         "w:header=\"720\" w:footer=\"720\"/>",
         {612, 792},
         {468, 648}},
        {"negative size", "<w:pgSz w:w=\"-12240\" w:h=\"-15840\"/>", {612, 792}, {468, 648}},
        {"margins wider than the page",
         "<w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"20000\" w:right=\"20000\" w:bottom=\"20000\" "
         "w:left=\"20000\" w:header=\"720\" w:footer=\"720\"/>",
         {612, 792},
         {36, 36}},
        {"a header below the page",
         "<w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" "
         "w:left=\"1440\" w:header=\"99999\" w:footer=\"99999\"/>",
         {612, 792},
         {}},
        {"a page of a twip",
         "<w:pgSz w:w=\"1\" w:h=\"1\"/><w:pgMar w:top=\"0\" w:right=\"0\" w:bottom=\"0\" w:left=\"0\" w:header=\"0\" "
         "w:footer=\"0\"/>",
         {72, 72},
         {72, 72}},
    };
    const QString sentence = QStringLiteral("The committee examined the records with care.");
    for (const auto& c : cases) {
        const QString body = para(sentence) + para(sentence) + para(sentence) +
                             QStringLiteral("<w:sectPr>%1</w:sectPr>").arg(QString::fromLatin1(c.sectPr));
        auto doc = makeDocument({body});
        DocumentLayout layout(*doc);
        EXPECT_EQ(layout.pageSize(1), c.page) << c.name;
        const QRectF text = layout.bodyRect(1);
        if (!c.text.isEmpty()) {
            EXPECT_NEAR(text.width(), c.text.width(), 0.01) << c.name;
            EXPECT_NEAR(text.height(), c.text.height(), 0.01) << c.name;
        }
        EXPECT_GE(text.width(), 36.0 - 0.01) << c.name;
        EXPECT_GE(text.height(), 36.0 - 0.01) << c.name;
        EXPECT_GE(text.left(), 0.0) << c.name;
        EXPECT_LE(text.right(), c.page.width() + 0.01) << c.name;
        EXPECT_LE(text.bottom(), c.page.height() + 0.01) << c.name;
        // About eight lines of half an inch, two lines a page at the least.
        EXPECT_LE(layout.pageCount(), 30) << c.name;
    }
}
