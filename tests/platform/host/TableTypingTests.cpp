// Typing into a table through the document window and saving with Ctrl+S:
// the saved file keeps the table's widths as the file gave them, in its
// units. Key and mouse events go to the widget that has the focus; the
// saved .docx is read back as XML.
#include "platform/host/DocumentWindow.h"

#include "platform/host/HostApplication.h"
#include "platform/word/model/BlankDocument.h"
#include "platform/word/model/DocumentModel.h"
#include "platform/word/model/Xml.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Tables.h"
#include "platform/word/package/Package.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillo;

namespace {

// An auto-fit table of six columns at a sixth of the page each (833
// fiftieths of a percent) over a grid of the widths Word chose, as in a
// paper made elsewhere.
const char* const kGrid[] = {"1500", "1300", "1600", "1700", "1500", "1760"};

QByteArray autoFitPaper()
{
    QByteArray grid, row;
    for (const char* w : kGrid)
        grid += QByteArray("<w:gridCol w:w=\"") + w + "\"/>";
    for (const char* text : {"Group", "Age", "Mean", "SD", "Range", "Year"})
        row += QByteArray("<w:tc><w:tcPr><w:tcW w:w=\"833\" w:type=\"pct\"/></w:tcPr><w:p><w:r><w:t>") + text +
               "</w:t></w:r></w:p></w:tc>";
    const QByteArray body = "<w:p><w:r><w:t>Participants</w:t></w:r></w:p><w:tbl><w:tblPr><w:tblW w:w=\"5000\" "
                            "w:type=\"pct\"/><w:tblLayout w:type=\"autofit\"/></w:tblPr><w:tblGrid>" +
                            grid + "</w:tblGrid><w:tr>" + row + "</w:tr><w:tr>" + row + "</w:tr></w:tbl><w:p/>";
    word::Package pkg =
        word::Package::fromBytes(word::model::DocumentModel::blank()->toBytes(), QStringLiteral("t.docx"));
    QByteArray xml = pkg.part(QStringLiteral("word/document.xml"));
    xml.replace("<w:body><w:p/>", "<w:body>" + body);
    pkg.setPart(QStringLiteral("word/document.xml"), xml);
    return pkg.toBytes();
}

// The saved table's grid columns and each cell's width as "w type".
QStringList widthsIn(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const word::Package package = word::Package::fromBytes(f.readAll(), file);
    pugi::xml_document doc;
    EXPECT_TRUE(word::xml::parse(doc, package.part(QStringLiteral("word/document.xml"))));
    QStringList out;
    for (const pugi::xpath_node& g : doc.select_nodes("//w:tbl/w:tblGrid/w:gridCol"))
        out << QString::fromUtf8(g.node().attribute("w:w").value());
    for (const pugi::xpath_node& w : doc.select_nodes("//w:tbl/w:tr/w:tc/w:tcPr/w:tcW"))
        out << QString::fromUtf8(w.node().attribute("w:w").value()) + QLatin1Char(' ') +
                   QString::fromUtf8(w.node().attribute("w:type").value());
    return out;
}

}  // namespace

TEST(TableTyping, TypingInAnAutoFitTableKeepsTheWidthsTheFileGave)
{
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("paper.docx"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(autoFitPaper());
    }
    QStringList expected;
    for (const char* w : kGrid)
        expected << QString::fromLatin1(w);
    for (int i = 0; i < 12; ++i)
        expected << QStringLiteral("833 pct");

    host::HostApplication host;
    const word::DocumentPtr doc = host.Documents()->Open(file);
    ASSERT_EQ(test::focusedWidget(host, doc), host.windowOf(doc)->view());
    host::DocumentView* view = host.windowOf(doc)->view();
    // Into the first cell, at the end of its word: " Q".
    test::clickAt(view, int(doc->Content()->Text().indexOf(QStringLiteral("Group"))) + 4);
    test::pressKey(Qt::Key_Right);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" Q"));
    ASSERT_EQ(doc->Tables()->Item(1)->Cell(1, 1)->Range()->Text(), QStringLiteral("Group Q\r\a"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(doc->Saved());
    EXPECT_EQ(widthsIn(file).join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")));
}

namespace {

// The texts of the saved table's first row, one per cell.
QStringList firstRowIn(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const word::Package package = word::Package::fromBytes(f.readAll(), file);
    pugi::xml_document doc;
    EXPECT_TRUE(word::xml::parse(doc, package.part(QStringLiteral("word/document.xml"))));
    QStringList out;
    for (const pugi::xpath_node& tc : doc.select_nodes("//w:tbl/w:tr[1]/w:tc")) {
        QString text;
        for (const pugi::xpath_node& t : tc.node().select_nodes(".//w:t"))
            text += QString::fromUtf8(t.node().text().get());
        out << text;
    }
    return out;
}

}  // namespace

// Home and End in a cell go to its line's ends, not the row's: a letter
// typed after End ends the cell's text, one typed after Home starts it.
TEST(TableTyping, HomeAndEndStayInTheCell)
{
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("paper.docx"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(autoFitPaper());
    }
    host::HostApplication host;
    const word::DocumentPtr doc = host.Documents()->Open(file);
    ASSERT_EQ(test::focusedWidget(host, doc), host.windowOf(doc)->view());
    host::DocumentView* view = host.windowOf(doc)->view();
    // Into the middle of "Mean" in the first row.
    test::clickAt(view, int(doc->Content()->Text().indexOf(QStringLiteral("Mean"))) + 2);
    test::pressKey(Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
    test::pressKey(Qt::Key_Home);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Y"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(doc->Saved());
    EXPECT_EQ(firstRowIn(file).join(QStringLiteral(", ")), QStringLiteral("Group, Age, YMeanX, SD, Range, Year"));
}
