// An APA paper set up as a person sets it up: the APA library installed in
// the running program and named as the user's style, the template's
// ApplyQuilloPaper, the start-up dialog worked and confirmed; then the
// document, saved and opened again, is looked at.
#include "platform/automation/ObjectFactory.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/PagePainter.h"
#include "platform/host/Program.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Variables.h"
#include "platform/word/package/Package.h"
#include "styles/apa/Library.h"
#include "tests/paper/forms/DialogDriving.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QRegularExpression>

#include <pugixml.hpp>

namespace quillo::test {
namespace {

class ApaRoad : public RunningProgram {
protected:
    void SetUp() override
    {
        RunningProgram::SetUp();
        nameStyle(QStringLiteral("APA"));
    }
    QDialog* openStartupDialog()
    {
        host_->Run(QStringLiteral("ApplyQuilloPaper"));
        QCoreApplication::processEvents();
        return visibleDialog(QStringLiteral("Start your QuilloPaper"));
    }
    // Confirms the dialog and waits for the paper to be written.
    void confirm(QDialog* startup)
    {
        click(control<QPushButton>(startup, QStringLiteral("OK")));
        host::drainEvents(10000);
        EXPECT_FALSE(startup->isVisible());
        EXPECT_EQ(errorsReached(), QStringList());
        EXPECT_EQ(boxes, QStringList());
    }
    // The paper saved and opened again (and, with QUILLO_GRAB_DIR set, kept
    // there as .docx and PDF to be looked at).
    word::DocumentPtr savedAndReopened(const QString& name)
    {
        const QString saved = dir.file(name + QStringLiteral(".docx"));
        doc->SaveAs(saved);
        auto reopened = host_->Documents()->Open(saved);
        if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR")) {
            const QString grab = qEnvironmentVariable("QUILLO_GRAB_DIR") + QLatin1Char('/') + name;
            reopened->SaveAs(grab + QStringLiteral(".docx"));
            host::printToPdf(reopened, grab + QStringLiteral(".pdf"));
        }
        return reopened;
    }
    static QStringList paragraphs(const word::DocumentPtr& d)
    {
        QStringList out;
        for (int i = 1; i <= d->Paragraphs()->Count(); ++i)
            out << d->Paragraphs()->Item(i)->Range()->Text();
        return out;
    }

    TempDir dir;
};

TEST_F(ApaRoad, OkOnTheDefaultsGivesAnApaTermPaper)
{
    QDialog* startup = openStartupDialog();
    ASSERT_NE(startup, nullptr) << boxes.join('|').toStdString() << errorsReached().join('|').toStdString();
    auto* format = startup->findChild<QComboBox*>();
    ASSERT_TRUE(format);
    EXPECT_EQ(format->currentText(), QStringLiteral("APA"));
    confirm(startup);
    EXPECT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("APA"));
    EXPECT_EQ(doc->Variables()->Item(QStringLiteral("OutputType"))->Value(), QStringLiteral("citation"));

    auto paper = savedAndReopened(QStringLiteral("apa-term-paper"));
    const QString all = paper->Content()->Text();
    EXPECT_TRUE(all.contains(QStringLiteral("[The title of your paper]"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("[The College which grants your degree]")));
    EXPECT_FALSE(all.contains(QStringLiteral("Author Note")));
    EXPECT_TRUE(all.contains(QStringLiteral("1) Introduce the problem (APA 2.05)")));
    ASSERT_EQ(paper->Sections()->Count(), 2);  // no back matter ticked
    // The label on the title page's header only, before the prompt.
    const auto titlePageHead = paper->Sections()->Item(1)->Headers()->Item(2)->Range();
    EXPECT_TRUE(titlePageHead->Text().startsWith(QStringLiteral("Running head: DOUBLE CLICK")))
        << titlePageHead->Text().toStdString();
    const auto head = paper->Sections()->Item(1)->Headers()->Item(1)->Range();
    EXPECT_TRUE(head->Text().startsWith(QStringLiteral("DOUBLE CLICK"))) << head->Text().toStdString();
    ASSERT_TRUE(paper->Bookmarks()->Exists(QStringLiteral("References")));
    ASSERT_TRUE(paper->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")));
}

TEST_F(ApaRoad, AJournalArticleWithALongTitleAndASecondAuthor)
{
    QDialog* startup = openStartupDialog();
    ASSERT_NE(startup, nullptr) << boxes.join('|').toStdString() << errorsReached().join('|').toStdString();
    click(control<QRadioButton>(startup, QStringLiteral("Journal Article")));
    const QString title = QStringLiteral("Effects of Sleep Deprivation on Working Memory in Teenagers");
    ASSERT_EQ(title.size(), 59);
    typeInto(fieldBeside(startup, QStringLiteral("Title")), title + QLatin1Char('.'));
    typeInto(fieldBeside(startup, QStringLiteral("Author")), QStringLiteral("Ann Lee"));
    typeInto(fieldBeside(startup, QStringLiteral("Affiliation")), QStringLiteral("State University"));
    typeInto(fieldBeside(startup, QStringLiteral("2nd Author")), QStringLiteral("Bo Kim"));
    keepForLooking(startup->grab().toImage(), QStringLiteral("apa-article-startup.png"));
    confirm(startup);

    auto paper = savedAndReopened(QStringLiteral("apa-journal-article"));
    const QStringList lines = paragraphs(paper);
    const qsizetype at = lines.indexOf(title + QStringLiteral(".\r"));
    ASSERT_GE(at, 0) << lines.join('|').toStdString();
    ASSERT_LT(at + 1, lines.size());
    EXPECT_EQ(lines[at + 1],
              QStringLiteral("Warning: Do not exceed 50 characters, including punctuation and spaces. (APA 5.15) Your "
                             "running head is 60 characters long; you need to provide a shortened form of your title "
                             "for the running head.\r"));
    // The head is cut back to the last whole word within 50 characters; the
    // title page has it after its label, the other pages alone.
    const QString expectedHead = QStringLiteral("EFFECTS OF SLEEP DEPRIVATION ON");
    const QString titlePageHead = paper->Sections()->Item(1)->Headers()->Item(2)->Range()->Text();
    EXPECT_TRUE(titlePageHead.startsWith("Running head: " + expectedHead + '\t')) << titlePageHead.toStdString();
    const QString head = paper->Sections()->Item(1)->Headers()->Item(1)->Range()->Text();
    EXPECT_TRUE(head.startsWith(expectedHead + '\t')) << head.toStdString();
    const QString all = paper->Content()->Text();
    EXPECT_TRUE(all.contains(QStringLiteral("It is currently 45 characters.")));
    EXPECT_TRUE(all.contains(QStringLiteral("Author Note")));
    EXPECT_TRUE(all.contains(QStringLiteral("Ann Lee, State University; Bo Kim, [Institution where research")))
        << all.toStdString();
    EXPECT_EQ(paper->Sections()->Count(), 3);  // tables and figures ticked
}

// What a saved paper's sections ask of their headers: per section, in
// order, whether its first page has a header of its own (w:titlePg) and the
// text of each header it names (by w:type: "default", "first"), the page
// number's field result included.
struct SavedSectionHeads {
    bool titlePg = false;
    QMap<QString, QString> heads;
};
QList<SavedSectionHeads> savedSectionHeads(const QString& path)
{
    const word::Package package = word::Package::open(path);
    auto load = [&](pugi::xml_document& xml, const QString& part) {
        const QByteArray bytes = package.part(part);
        EXPECT_TRUE(xml.load_buffer(bytes.constData(), size_t(bytes.size()))) << part.toStdString();
    };
    pugi::xml_document document, rels;
    load(document, QStringLiteral("word/document.xml"));
    load(rels, QStringLiteral("word/_rels/document.xml.rels"));
    QList<SavedSectionHeads> sections;
    for (const pugi::xpath_node& sectPr : document.select_nodes("//w:sectPr")) {
        SavedSectionHeads section;
        section.titlePg = bool(sectPr.node().child("w:titlePg"));
        for (const pugi::xml_node& ref : sectPr.node().children("w:headerReference")) {
            const std::string id = ref.attribute("r:id").value();
            const pugi::xml_node rel =
                rels.find_node([&](const pugi::xml_node& n) { return std::string(n.attribute("Id").value()) == id; });
            pugi::xml_document header;
            load(header, QStringLiteral("word/") + QString::fromUtf8(rel.attribute("Target").value()));
            QString text;
            for (const pugi::xpath_node& t : header.select_nodes("//w:t"))
                text += QString::fromUtf8(t.node().text().get());
            section.heads.insert(QString::fromUtf8(ref.attribute("w:type").value()), text);
        }
        sections << section;
    }
    return sections;
}

// APA 6 writes "Running head:" on the title page only: the title page's
// header holds the label, the running head and the page number, every other
// page's the running head and the number alone. Read in the saved .docx:
// the first section (title page to abstract) has a first-page header of its
// own, the sections after it follow its other pages' header.
//
// Measured once on this paper saved with QUILLO_GRAB_DIR, converted by
// LibreOffice (soffice --headless --convert-to pdf) and read with pdftotext
// -bbox: 8 pages; page 1's header line (y 48 pt) reads "Running head: MEMORY
// AND SLEEP" from x 72.1 pt and its number "1" at x 534.1-540.1 pt, against
// the right margin at 540 pt; pages 2 to 8 read "MEMORY AND SLEEP" from x
// 72.1 pt, no label, and their numbers 2 to 8 at the same place.
TEST_F(ApaRoad, TheLabelOfTheRunningHeadStandsOnTheTitlePageOnly)
{
    QDialog* startup = openStartupDialog();
    ASSERT_NE(startup, nullptr) << boxes.join('|').toStdString() << errorsReached().join('|').toStdString();
    typeInto(fieldBeside(startup, QStringLiteral("Title")), QStringLiteral("Memory and Sleep"));
    confirm(startup);
    const QString saved = dir.file(QStringLiteral("apa-running-head.docx"));
    doc->SaveAs(saved);
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        doc->SaveAs(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/apa-running-head.docx"));

    static const QRegularExpression labelled(QStringLiteral("^Running head: MEMORY AND SLEEP\\d+$"));
    static const QRegularExpression unlabelled(QStringLiteral("^MEMORY AND SLEEP\\d+$"));
    const QList<SavedSectionHeads> sections = savedSectionHeads(saved);
    ASSERT_EQ(sections.size(), 2);  // front matter, main text; no back matter ticked
    EXPECT_TRUE(sections[0].titlePg);
    EXPECT_TRUE(labelled.match(sections[0].heads.value(QStringLiteral("first"))).hasMatch())
        << sections[0].heads.value(QStringLiteral("first")).toStdString();
    EXPECT_TRUE(unlabelled.match(sections[0].heads.value(QStringLiteral("default"))).hasMatch())
        << sections[0].heads.value(QStringLiteral("default")).toStdString();
    // The main text has no first page of its own and follows the head of
    // the front matter's other pages.
    EXPECT_FALSE(sections[1].titlePg);
    EXPECT_FALSE(sections[1].heads.contains(QStringLiteral("first")));

    // Opened again, the document shows the same two headers.
    auto again = host_->Documents()->Open(saved);
    EXPECT_EQ(again->Sections()->Item(1)->PageSetup()->DifferentFirstPageHeaderFooter(), -1);
    EXPECT_TRUE(again->Sections()->Item(1)->Headers()->Item(2)->Range()->Text().startsWith(
        QStringLiteral("Running head: MEMORY AND SLEEP\t")));
    EXPECT_TRUE(again->Sections()->Item(2)->Headers()->Item(1)->Range()->Text().startsWith(
        QStringLiteral("MEMORY AND SLEEP\t")));
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
