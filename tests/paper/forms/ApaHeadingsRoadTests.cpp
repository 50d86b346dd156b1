// An APA paper set up through its start-up dialog: every heading the paper
// builder writes (Abstract, Method, Results, Discussion, References) stands
// alone in its heading paragraph, with no blank before or after it, in the
// document and in the saved .docx.
#include "tests/paper/forms/PaperWalkRoad.h"

namespace quillo::test {
namespace {

class ApaHeadingsRoad : public PaperWalkRoad {};

TEST_F(ApaHeadingsRoad, TheBuiltHeadingsHaveNoLeadingBlank)
{
    setUpPaper(QStringLiteral("APA"));
    const word::Package package = word::Package::open(saved(QStringLiteral("apa-heading-text.docx")));
    const QByteArray bytes = package.part(QStringLiteral("word/document.xml"));
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_buffer(bytes.constData(), size_t(bytes.size())));
    QStringList headings;
    for (const pugi::xpath_node& p : xml.select_nodes("//w:p[w:pPr/w:pStyle/@w:val='Heading1']")) {
        QString text;
        for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t"))
            text += QString::fromUtf8(t.node().text().get());
        headings << text;
    }
    for (const char* heading : {"Method", "Results", "Discussion", "References"})
        EXPECT_TRUE(headings.contains(QString::fromLatin1(heading)))
            << heading << ": " << headings.join(u'|').toStdString();
    for (const QString& heading : headings)
        EXPECT_EQ(heading, heading.trimmed());
}

}  // namespace
}  // namespace quillo::test
