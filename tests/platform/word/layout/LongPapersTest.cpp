// Two long generated papers paginated as LibreOffice paginates the same
// files: a paper ending in a sixty-entry bibliography, and a paper of
// six-column tables with cells merged across columns and down rows.
//
// The expected pages come from LibreOffice 7.4's PDF of each paper: the
// files written with QUILLO_LAYOUT_DOCX=prefix, converted with
// `soffice --headless --convert-to pdf`, and each page read with
// `pdftotext -f N -l N` (QUILLO_PRINT_PAGES=1 prints the engine's pages in
// the same form).
#include "platform/word/layout/DocumentLayout.h"
#include "tests/platform/word/layout/LongPapers.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace quillo;
using namespace quillo::test;
using namespace quillo::word::layout;

// Each page's first and last three words (runs of letters and digits) as
// LibreOffice's PDF shows them; the program's own PDF of the same file
// (quillo --print-pdf) gives the same text on every page.
TEST(LongPapers, ABibliographyBreaksWhereLibreOfficeBreaksIt)
{
    const std::pair<const char*, const char*> pages[] = {
        {"w1 w2 w3", "w310 w311 w312"},
        {"w313 w314 w315", "w500 w501 w502"},
        {"Bibliography Aldous1 Thomas", "Fenwick Press 1976"},
        {"Dunmore16 Thomas J", "2010 33 259"},
        {"Garland31 Margaret Orchard", "1953 164 346"},
        {"Jessop48 Thomas J", "2014 95 250"},
    };
    auto doc = makeDocument(bibliographyPaper());
    keepDocx(*doc, "bibliography");
    DocumentLayout layout(*doc);
    EXPECT_EQ(layout.pageCount(), int(std::size(pages)));
    for (int p = 1; p <= layout.pageCount(); ++p) {
        const QString first = pageWords(layout, *doc, p), last = pageWords(layout, *doc, p, true);
        if (qEnvironmentVariableIsSet("QUILLO_PRINT_PAGES"))
            std::printf("bibliography page %d: %s ... %s\n", p, qPrintable(first), qPrintable(last));
        if (size_t(p) > std::size(pages))
            continue;
        EXPECT_EQ(first.toStdString(), pages[p - 1].first) << "page " << p;
        EXPECT_EQ(last.toStdString(), pages[p - 1].second) << "page " << p;
    }
}

namespace longpapers {

// Each page's earliest numbered word (w12 of the body, t2r5c3 of a cell),
// beside the words LibreOffice's PDF gives.
void expectEarliest(const DocSpec& spec, const char* name, const std::vector<const char*>& pages)
{
    auto doc = makeDocument(spec);
    keepDocx(*doc, name);
    DocumentLayout layout(*doc);
    EXPECT_EQ(layout.pageCount(), int(pages.size())) << name;
    const QStringList earliest =
        earliestTokens(layout, *doc, QRegularExpression(QStringLiteral("\\b(w\\d+|t\\d+r\\d+c\\d+)\\b")));
    for (int p = 1; p <= layout.pageCount(); ++p) {
        if (qEnvironmentVariableIsSet("QUILLO_PRINT_PAGES"))
            std::printf("%s page %d: %s\n", name, p, qPrintable(earliest[p - 1]));
        if (size_t(p) <= pages.size()) {
            EXPECT_EQ(earliest[p - 1].toStdString(), pages[size_t(p - 1)]) << name << " page " << p;
        }
    }
}

}  // namespace longpapers

using namespace longpapers;

// The table paper with every body row kept whole: each page's earliest
// numbered word in LibreOffice's PDF, nineteen pages; the program's own PDF
// gives the same text on every page (and so for seeds 1, 2 and 3: 19, 26
// and 24 pages).
TEST(LongPapers, TablesOfRowsKeptWholeBreakWhereLibreOfficeBreaksThem)
{
    expectEarliest(mergedTablesPaper(170, true), "tables-rows-whole",
                   {"w1", "t1r3c1", "t1r11c1", "w282", "t2r2c1", "t2r10c1", "t2r17c1", "w705", "t3r4c1", "t3r10c1",
                    "w865", "w1155", "t4r7c1", "t4r14c1", "w1216", "t5r4c1", "t5r11c1", "t5r18c1", "w1416"});
}

// The same paper with rows that break across pages, where LibreOffice
// begins its eighteen pages: the rows of a vertical merge break as other
// rows do (row 18 of the second table: three of its lines at the foot of
// page 6).
TEST(LongPapers, TablesWithMergedCellsBreakWhereLibreOfficeBreaksThem)
{
    expectEarliest(mergedTablesPaper(), "merged-tables",
                   {"w1", "t1r3c1", "t1r11c1", "w282", "t2r3c1", "t2r11c1", "t2r19c1", "w760", "t3r6c1", "t3r13c1",
                    "w984", "t4r3c1", "t4r11c1", "t4r19c1", "t5r1c1", "t5r9c1", "t5r16c1", "w1352"});
}
