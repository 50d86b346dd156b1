// Table rows across page breaks: a row that does not fit breaks where the
// page ends, each cell keeping the lines that fit and continuing at the top
// of the next page under the table's heading rows; a row marked not to break
// moves whole, and heading rows never break. Positions are those LibreOffice
// gives the same files.
#include "platform/word/layout/DocumentLayout.h"
#include "tests/platform/word/layout/LayoutFixture.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using namespace quillo::word::layout;

namespace rowbreak {

// Words W1, W2, ... for a cell whose lines can be told apart.
QString words(int from, int to)
{
    QStringList w;
    for (int i = from; i <= to; ++i)
        w << QStringLiteral("W%1").arg(i);
    return w.join(QLatin1Char(' '));
}

QString cell(const QString& paras, int twips)
{
    return QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr>%2</w:tc>").arg(twips).arg(paras);
}

// A two-column grid table with single rules all round and a heading row.
QString table(const QString& rows)
{
    return QStringLiteral(
               "<w:tbl><w:tblPr><w:tblW w:w=\"9360\" w:type=\"dxa\"/><w:tblBorders>"
               "<w:top w:val=\"single\" w:sz=\"4\"/><w:left w:val=\"single\" w:sz=\"4\"/>"
               "<w:bottom w:val=\"single\" w:sz=\"4\"/><w:right w:val=\"single\" w:sz=\"4\"/>"
               "<w:insideH w:val=\"single\" w:sz=\"4\"/><w:insideV w:val=\"single\" w:sz=\"4\"/></w:tblBorders>"
               "</w:tblPr><w:tblGrid><w:gridCol w:w=\"2880\"/><w:gridCol w:w=\"6480\"/></w:tblGrid>"
               "<w:tr><w:trPr><w:tblHeader/></w:trPr>%1%2</w:tr>%3</w:tbl>")
        .arg(cell(para(QStringLiteral("Head A")), 2880), cell(para(QStringLiteral("Head B")), 6480), rows);
}

// Writes the file for a side-by-side look at it elsewhere.
void keep(word::model::DocumentModel& doc, const char* name)
{
    if (!qEnvironmentVariableIsSet("QUILLO_LAYOUT_DOCX"))
        return;
    QFile f(qEnvironmentVariable("QUILLO_LAYOUT_DOCX") + QLatin1Char('.') + QLatin1String(name) +
            QStringLiteral(".docx"));
    if (f.open(QIODevice::WriteOnly))
        f.write(doc.toBytes());
}

struct At {
    int page = 0;
    double top = 0;
};

At where(DocumentLayout& layout, const word::model::DocumentModel& doc, const QString& text)
{
    const int at = int(doc.main().text().indexOf(text));
    const auto r = layout.rectsOf(doc.main(), at, at + int(text.size()));
    if (at < 0 || r.isEmpty())
        return {};
    return {r[0].page, r[0].rect.top()};
}

}  // namespace rowbreak

using namespace rowbreak;

TEST(TableRowBreak, RowBreaksAtThePageEndAndGoesOnUnderTheHeadingRow)
{
    const QString rows = QStringLiteral("<w:tr>%1%2</w:tr>")
                             .arg(cell(para(QStringLiteral("Short")), 2880),
                                  cell(para(words(1, 120)), 6480)) +
                         QStringLiteral("<w:tr>%1%2</w:tr>")
                             .arg(cell(para(QStringLiteral("Next A")), 2880), cell(para(QStringLiteral("Next B")), 6480));
    auto doc = makeDocument({lines(40) + table(rows) + para(QStringLiteral("After"))});
    keep(*doc, "split");
    DocumentLayout layout(*doc);
    EXPECT_EQ(layout.pageCount(), 2);
    const At first = where(layout, *doc, QStringLiteral("W1 ")), last = where(layout, *doc, QStringLiteral("W120"));
    EXPECT_EQ(first.page, 1);
    EXPECT_EQ(where(layout, *doc, QStringLiteral("Short")).page, 1);
    EXPECT_EQ(last.page, 2);
    for (const char* w : {"Head A", "Short", "W1 ", "W62", "W63", "W120", "Next A", "After"})
        for (const auto& r : layout.rectsOf(doc->main(), positionOf(*doc, QLatin1String(w)), positionOf(*doc, QLatin1String(w)) + 2))
            printf("%s %d %.2f\n", w, r.page, r.rect.top());
    if (qEnvironmentVariableIsSet("QUILLO_LAYOUT_PNG")) {
        layout.renderPage(1, 100.0).save(qEnvironmentVariable("QUILLO_LAYOUT_PNG") + QStringLiteral(".split1.png"));
        layout.renderPage(2, 100.0).save(qEnvironmentVariable("QUILLO_LAYOUT_PNG") + QStringLiteral(".split2.png"));
    }
}

TEST(TableRowBreak, Scratch)
{
    const QString widow = QStringLiteral("<w:widowControl/>");
    struct Case {
        const char* name;
        QString body;
    } cases[] = {
        {"cantsplit", lines(40) + table(QStringLiteral("<w:tr><w:trPr><w:cantSplit/></w:trPr>%1%2</w:tr>")
                                            .arg(cell(para(QStringLiteral("Short")), 2880),
                                                 cell(para(words(1, 120)), 6480))) + para(QStringLiteral("After"))},
        {"orphan", lines(44) + table(QStringLiteral("<w:tr>%1%2</w:tr>")
                                         .arg(cell(para(QStringLiteral("Short")), 2880),
                                              cell(para(words(1, 60), widow), 6480))) + para(QStringLiteral("After"))},
        {"widow", lines(40) + table(QStringLiteral("<w:tr>%1%2</w:tr>")
                                        .arg(cell(para(QStringLiteral("Short")), 2880),
                                             cell(para(words(1, 74), widow), 6480))) + para(QStringLiteral("After"))},
        {"tall", lines(10) + table(QStringLiteral("<w:tr>%1%2</w:tr>")
                                       .arg(cell(para(words(1000, 1400)), 2880),
                                            cell(para(words(1, 700)), 6480))) + para(QStringLiteral("After"))},
        {"paras", lines(38) + table(QStringLiteral("<w:tr>%1%2</w:tr>")
                                        .arg(cell(para(words(1000, 1030)) + para(words(1031, 1040)), 2880),
                                             cell(para(words(1, 30), QStringLiteral("<w:spacing w:after=\"240\"/>")) +
                                                      para(words(31, 80)), 6480))) + para(QStringLiteral("After"))},
        {"note", QString()},
    };
    auto run = [](const QString& t) { return QStringLiteral("<w:r><w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(t); };
    const QString noted = QStringLiteral("<w:p>%1%2%3%4%5</w:p>").arg(run(words(1, 20)), noteRef(1), run(QStringLiteral(" ") + words(21, 100)), noteRef(2), run(QStringLiteral(" ") + words(101, 120)));
    auto noteText = [](const char* t) { return QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"FootnoteText\"/></w:pPr><w:r><w:rPr><w:rStyle "
                                        "w:val=\"FootnoteReference\"/></w:rPr><w:footnoteRef/></w:r>"
                                        "<w:r><w:t xml:space=\"preserve\"> %1</w:t></w:r></w:p>").arg(QLatin1String(t)); };
    for (const Case& c : cases) {
        auto doc = QLatin1String(c.name) == QLatin1String("note")
            ? makeDocument({lines(38) + table(QStringLiteral("<w:tr>%1%2</w:tr>").arg(cell(para(QStringLiteral("Short")), 2880), cell(noted, 6480))) + para(QStringLiteral("After")),
                            {noteText("Early note."), noteText("Late note.")}})
            : makeDocument({c.body});
        keep(*doc, c.name);
        DocumentLayout layout(*doc);
        printf("== %s pages %d\n", c.name, layout.pageCount());
        const QString text = doc->main().text();
        static const QRegularExpression word(QStringLiteral("W\\d+|Short|After|Head|Early|Late"));
        auto it = word.globalMatch(text);
        while (it.hasNext()) {
            auto m = it.next();
            for (const auto& r : layout.rectsOf(doc->main(), int(m.capturedStart()), int(m.capturedEnd())))
                printf("%s %d %.2f %.2f\n", qPrintable(m.captured()), r.page, r.rect.left(), r.rect.top());
        }
        if (doc->hasNotes(false))
            for (const char* w : {"Early", "Late"}) {
                const int at = int(doc->footnotes().story.text().indexOf(QLatin1String(w)));
                for (const auto& r : layout.rectsOf(doc->footnotes().story, at, at + 4))
                    printf("%s %d %.2f %.2f\n", w, r.page, r.rect.left(), r.rect.top());
            }
    }
}
