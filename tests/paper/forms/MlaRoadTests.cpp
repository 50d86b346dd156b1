// An MLA paper set up as a person sets it up: the MLA library installed in
// the running program, the template's ApplyQuilloPaper, the start-up dialog
// worked and confirmed; then the document, saved and opened again, is looked
// at.
#include "platform/automation/ObjectFactory.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/PagePainter.h"
#include "platform/host/Program.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/DocumentProperty.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/TablesOfContents.h"
#include "platform/host/WordDialogs.h"
#include "platform/automation/VbConvert.h"
#include "platform/automation/VbDate.h"
#include "platform/word/om/Variables.h"
#include "styles/mla/Library.h"
#include "tests/paper/forms/DialogDriving.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QTimer>

#include <functional>
#include <QDate>

namespace quillo::test {
namespace {

class MlaRoad : public MlaProgram {
protected:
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

    static QStringList paragraphsInStyle(const word::DocumentPtr& d, const QString& style)
    {
        QStringList out;
        for (int i = 1; i <= d->Paragraphs()->Count(); ++i) {
            auto p = d->Paragraphs()->Item(i);
            const auto paragraphStyle = p->Style();
            if (paragraphStyle && paragraphStyle->NameLocal() == style)
                out << p->Range()->Text();
        }
        return out;
    }
    static QStringList fieldCodes(const word::DocumentPtr& d)
    {
        QStringList out;
        for (int i = 1; i <= d->Fields()->Count(); ++i)
            out << d->Fields()->Item(i)->Code()->Text().trimmed();
        return out;
    }

    TempDir dir;
};

// The default MLA paper: a term paper with its introduction and works cited.
TEST_F(MlaRoad, TheDefaultPaperIsATermPaperWithItsHeadingBlockAndWorksCited)
{
    QDialog* startup = openStartupDialog();
    ASSERT_NE(startup, nullptr);
    auto* format = startup->findChild<QComboBox*>();
    if (format) {
        EXPECT_EQ(format->currentText(), QStringLiteral("MLA"));
    }
    keepForLooking(startup->grab().toImage(), QStringLiteral("mla-startup.png"));
    confirm(startup);
    EXPECT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("MLA"));
    EXPECT_EQ(doc->Variables()->Item(QStringLiteral("OutputType"))->Value(), QStringLiteral("citation"));

    auto paper = savedAndReopened(QStringLiteral("mla-term-paper"));
    const QString today = vb::Format(Variant(vb::Date()), QStringLiteral("d mmmm yyyy"));
    const QStringList front = paragraphsInStyle(paper, QStringLiteral("Front Matter"));
    ASSERT_GE(front.size(), 5) << front.join('|').toStdString();
    EXPECT_TRUE(front[0].contains(QStringLiteral("[The primary author(s) of this paper]"))) << front[0].toStdString();
    EXPECT_TRUE(front[1].contains(QStringLiteral("[Your instructor]")));
    EXPECT_TRUE(front[2].contains(QStringLiteral("[Course code number]")));
    EXPECT_EQ(front[3], today + QStringLiteral("\r"));
    EXPECT_TRUE(front[4].contains(QStringLiteral("[The Title of Your Paper]")));
    // The title is centred, the heading block flush left.
    for (int i = 1; i <= paper->Paragraphs()->Count(); ++i) {
        auto p = paper->Paragraphs()->Item(i);
        const QString t = p->Range()->Text();
        if (t.contains(QStringLiteral("[The Title of Your Paper]"))) {
            EXPECT_EQ(p->Range()->ParagraphFormat()->Alignment(), 1);
        }
        if (t.contains(QStringLiteral("[Your instructor]"))) {
            EXPECT_EQ(p->Range()->ParagraphFormat()->Alignment(), 0);
        }
    }
    const QStringList body = paragraphsInStyle(paper, QStringLiteral("Paragraph"));
    EXPECT_TRUE(body.join(QString()).contains(QStringLiteral("Click here and type your paper.")))
        << body.join('|').toStdString();

    // One numbered section of the main text under the last-name prompt, the
    // page number at the right.
    const int mainText = paper->Sections()->Count() >= 3 ? 3 : 1;
    auto header = paper->Sections()->Item(mainText)->Headers()->Item(1);
    EXPECT_TRUE(header->Range()->Text().contains(QStringLiteral("Double click and select me to enter your last name")))
        << header->Range()->Text().toStdString();
    EXPECT_EQ(header->PageNumbers()->NumberStyle(), 0);
    EXPECT_TRUE(header->PageNumbers()->RestartNumberingAtSection());
    EXPECT_EQ(header->PageNumbers()->StartingNumber(), 1);
    EXPECT_EQ(header->Range()->ParagraphFormat()->Alignment(), 2);

    // "Works Cited" between the bookmarks the inserters look for.
    ASSERT_TRUE(paper->Bookmarks()->Exists(QStringLiteral("References")));
    ASSERT_TRUE(paper->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")));
    const int from = paper->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start();
    const int to = paper->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End();
    EXPECT_TRUE(paper->Range(from, to)->Text().startsWith(QStringLiteral("Works Cited")))
        << paper->Range(from, to)->Text().toStdString();
    EXPECT_FALSE(paper->Content()->Text().contains(QStringLiteral("Bibliography")));
}

namespace {

// A small picture for "InsertFigure".
QString writePicture(const TempDir& dir)
{
    const QString file = dir.file(QStringLiteral("map.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(file);
    return file;
}

}  // namespace

// Each paper type chosen in the dialog builds, saves and opens again; the
// thesis, with every section and an author with a suffix, shows the four
// numbering zones, the contents and lists, the copyright year and the wider
// left margin.
TEST_F(MlaRoad, EveryPaperTypeBuildsAndTheThesisHasItsFourNumberingZones)
{
    const struct {
        const char* option;
        const char* expected;  // a text only that paper type's first pages have
    } types[] = {
        {"Term Paper", "[Your instructor]"},
        {"Journal Article", "Department of "},
        {"PhD Dissertation", "A Dissertation Submitted to the Faculty of"},
        {"Masters Thesis", "A Thesis Submitted to the Faculty of"},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(t.option);
        const bool thesis = QLatin1String(t.option) == QLatin1String("Masters Thesis");
        if (doc->Content()->Text().size() > 1) {
            // A paper is set up in a new, empty document.
            doc->Close(word::wdDoNotSaveChanges);
            doc = host_->Documents()->Add();
            host::drainEvents(1000);
        }
        QDialog* startup = openStartupDialog();
        ASSERT_NE(startup, nullptr) << boxes.join('|').toStdString() << errorsReached().join('|').toStdString();
        click(control<QRadioButton>(startup, QString::fromLatin1(t.option)));
        if (thesis) {
            for (QCheckBox* box : startup->findChildren<QCheckBox*>())
                if (box->isVisibleTo(startup) && box->isEnabled() && !box->isChecked() &&
                    !box->text().contains(QStringLiteral("Professor Marlow")))
                    click(box);
            typeInto(fieldBeside(startup, QStringLiteral("Author")), QStringLiteral("Jane Q. Smith Jr."));
            keepForLooking(startup->grab().toImage(), QStringLiteral("mla-thesis-startup.png"));
        }
        confirm(startup);
        EXPECT_TRUE(doc->Content()->Text().contains(QString::fromLatin1(t.expected))) << t.expected;
        if (!thesis) {
            auto again = savedAndReopened(QStringLiteral("mla-") + QString::fromLatin1(t.option).replace(' ', '-'));
            EXPECT_EQ(again->Content()->Text(), doc->Content()->Text());
            continue;
        }

        // A figure inserted later is captioned "Fig." and joins the list.
        const QString picture = writePicture(dir);
        host::setWordDialogAnswerer([&](host::WordDialog& d) {
            d.setValue(QStringLiteral("Name"), Variant(picture));
            return -1;
        });
        host_->Run(QStringLiteral("InsertFigure"));
        host::setWordDialogAnswerer({});
        EXPECT_EQ(errorsReached(), QStringList());

        auto paper = savedAndReopened(QStringLiteral("mla-thesis"));
        ASSERT_EQ(paper->Sections()->Count(), 4);
        auto numbers = [&](int s) { return paper->Sections()->Item(s)->Headers()->Item(1)->PageNumbers(); };
        auto headerText = [&](int s) { return paper->Sections()->Item(s)->Headers()->Item(1)->Range()->Text(); };
        EXPECT_EQ(numbers(1)->Count(), 0);        // front matter: no numbers
        EXPECT_EQ(numbers(2)->NumberStyle(), 2);  // lower roman
        EXPECT_FALSE(numbers(2)->RestartNumberingAtSection());
        EXPECT_EQ(numbers(3)->NumberStyle(), 0);  // arabic from 1
        EXPECT_TRUE(numbers(3)->RestartNumberingAtSection());
        EXPECT_EQ(numbers(3)->StartingNumber(), 1);
        EXPECT_TRUE(headerText(3).contains(QStringLiteral("Smith"))) << headerText(3).toStdString();
        EXPECT_FALSE(headerText(3).contains(QStringLiteral("Jr."))) << headerText(3).toStdString();
        EXPECT_GE(numbers(3)->Count(), 1);
        EXPECT_TRUE(paper->Sections()->Item(4)->Headers()->Item(1)->LinkToPrevious());

        const QStringList codes = fieldCodes(paper);
        EXPECT_TRUE(codes.filter(QStringLiteral("TOC \\h \\z")).filter(QStringLiteral("\"1-4\"")).size() == 1)
            << codes.join('|').toStdString();
        EXPECT_EQ(codes.filter(QStringLiteral("\\c \"Fig.\"")).size(), 1) << codes.join('|').toStdString();
        EXPECT_EQ(codes.filter(QStringLiteral("\\c \"Table\"")).size(), 1) << codes.join('|').toStdString();
        EXPECT_GE(codes.filter(QStringLiteral("SEQ Fig.")).size(), 2) << codes.join('|').toStdString();
        ASSERT_GE(paper->TablesOfFigures()->Count(), 2);
        for (int i = 1; i <= paper->TablesOfFigures()->Count(); ++i)
            paper->TablesOfFigures()->Item(i)->Update();
        QString lists;
        for (int i = 1; i <= paper->TablesOfFigures()->Count(); ++i)
            lists += paper->TablesOfFigures()->Item(i)->Range()->Text();
        EXPECT_EQ(lists.count(QStringLiteral("Fig. ")), 2) << lists.toStdString();
        EXPECT_GE(lists.count(QStringLiteral("Table ")), 1) << lists.toStdString();

        const QString all = paper->Content()->Text();
        EXPECT_TRUE(all.contains(QStringLiteral("Copyright \u00A9 ") + QString::number(QDate::currentDate().year()) +
                                 QStringLiteral(" by Jane Q. Smith Jr.")))
            << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("Advisor: [Your Academic Advisor]")));
        EXPECT_TRUE(all.contains(QStringLiteral("Committee Members: [The Academic Committee")));

        // The builder lays the paper out with the ordinary left margin; the
        // paper's settings, confirmed in the configuration dialog, give a
        // thesis MLA's post-graduate margin of 108 points.
        bool answered = false;
        QString leftShown;
        std::function<void(int)> answer = [&](int tries) {
            QDialog* configure = visibleDialog(QStringLiteral("Configure QuilloPaper"));
            if (!configure || QApplication::activeModalWidget() != configure) {
                if (tries > 0)
                    QTimer::singleShot(20, [&, tries] { answer(tries - 1); });
                return;
            }
            if (QLineEdit* left = fieldBeside(configure, QStringLiteral("Left")))
                leftShown = left->text();
            click(control<QPushButton>(configure, QStringLiteral("OK")));
            answered = !configure->isVisible();
        };
        QTimer::singleShot(0, [&] { answer(100); });
        host_->Run(QStringLiteral("ConfigureQuilloPaper"));
        EXPECT_TRUE(answered);
        EXPECT_EQ(leftShown, QStringLiteral("1.5\""));
        EXPECT_EQ(errorsReached(), QStringList());
        for (int i = 1; i <= doc->Sections()->Count(); ++i)
            EXPECT_DOUBLE_EQ(doc->Sections()->Item(i)->PageSetup()->LeftMargin(), 108.0) << "section " << i;
    }
}

}  // namespace
}  // namespace quillo::test
