// Documents made by another Word-compatible writer (LibreOffice, from
// data/lo-sample.fodt with soffice --convert-to docx): they open, show the
// expected text, and survive a save with what the engine does not model.
#include "tests/platform/word/WordTestSupport.h"
#include "platform/word/package/Package.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::word;
using quillo::test::visible;

namespace {
const QString kSample = QStringLiteral(QUILLO_WORD_TESTDATA "/lo-sample.docx");
}

TEST(Compatibility, OpensAnotherWritersDocument)
{
    auto app = Application::create();
    DocumentPtr doc = app->Documents()->Open(kSample);
    const QString text = visible(doc->Content()->Text());
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Introduction<13>Centred line with italic and bold.<13>A claim<2> and marked text.<13>")))
        << text.toStdString();
    // A table's cells end in Chr(13) Chr(7), its rows too.
    EXPECT_TRUE(text.contains(
        QStringLiteral("a1<13><7>b1<13><7><13><7>a2<13><7>b2<13>b2 second<13><7><13><7>After the table<2>.<13>")))
        << text.toStdString();
    EXPECT_EQ(doc->Paragraphs()->Item(1)->Style()->NameLocal(), QStringLiteral("Heading 1"));
    EXPECT_EQ(doc->Paragraphs()->Item(2)->Alignment(), wdAlignParagraphCenter);
    RangePtr italic = doc->Content();
    ASSERT_TRUE(italic->Find()->Execute(QStringLiteral("italic")));
    EXPECT_EQ(italic->Font()->Italic(), -1);
    EXPECT_EQ(doc->Bookmarks()->Item(QStringLiteral("mark"))->Range()->Text(), QStringLiteral("marked text"));
    ASSERT_EQ(doc->Footnotes()->Count(), 2);
    EXPECT_EQ(doc->Footnotes()->Item(1)->Range()->Text().trimmed(), QStringLiteral("First note."));
    EXPECT_EQ(doc->Footnotes()->Item(2)->Range()->Text().trimmed(), QStringLiteral("Second note."));
    EXPECT_DOUBLE_EQ(doc->PageSetup()->LeftMargin(), 90.0);
    EXPECT_EQ(doc->Sections()->Item(1)->Headers()->Item(1)->Range()->Text(), QStringLiteral("Header text\r"));
    EXPECT_EQ(doc->BuiltInDocumentProperties(QStringLiteral("Title"))->Value(), QStringLiteral("Sample Paper"));
    RangePtr footer = doc->Sections()->Item(1)->Footers()->Item(1)->Range();
    EXPECT_EQ(footer->Fields()->Count(), 1);
    EXPECT_EQ(footer->Fields()->Item(1)->Type(), wdFieldPage);
}

TEST(Compatibility, SurvivesASaveWithEverythingItDoesNotModel)
{
    test::TempDir dir;
    auto app = Application::create();
    DocumentPtr doc = app->Documents()->Open(kSample);
    const QString before = doc->Content()->textWithFieldCodes();
    doc->Content()->InsertBefore(QStringLiteral("New first line\r"));
    const QString path = dir.file(QStringLiteral("resaved.docx"));
    doc->SaveAs(path);

    Package original = Package::open(kSample);
    Package saved = Package::open(path);
    for (const QString& part : original.partNames()) {
        EXPECT_TRUE(saved.hasPart(part)) << part.toStdString();
        // Parts the engine does not model keep their bytes.
        if (part.endsWith(QLatin1String("numbering.xml")) || part.endsWith(QLatin1String("fontTable.xml"))) {
            EXPECT_EQ(saved.part(part), original.part(part)) << part.toStdString();
        }
    }
    DocumentPtr back = Application::create()->Documents()->Open(path);
    EXPECT_EQ(back->Content()->textWithFieldCodes(), QStringLiteral("New first line\r") + before);
    EXPECT_EQ(back->Footnotes()->Count(), 2);
    EXPECT_EQ(back->Bookmarks()->Item(QStringLiteral("mark"))->Range()->Text(), QStringLiteral("marked text"));
    const QByteArray xml = saved.part(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(xml.contains("<w:tbl>"));
    EXPECT_TRUE(xml.contains("<w:tblGrid>"));
    EXPECT_TRUE(xml.contains("w:headerReference"));
}

TEST(Compatibility, DeletingAcrossCellsKeepsTheTable)
{
    auto app = Application::create();
    DocumentPtr doc = app->Documents()->Open(kSample);
    RangePtr r = doc->Content();
    ASSERT_TRUE(r->Find()->Execute(QStringLiteral("1")));  // "a1"'s digit
    const int start = r->Start();
    RangePtr across = doc->Range(start, start + 4);  // "1", cell end, "b1" and more
    across->Delete();
    const QString text = visible(doc->Content()->Text());
    EXPECT_TRUE(text.contains(QStringLiteral("a<13><7><13><7><13><7>a2"))) << text.toStdString();
}
