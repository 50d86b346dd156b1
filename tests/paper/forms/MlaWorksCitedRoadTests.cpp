// All five MLA kinds on one MLA paper through the running program's
// reference form, each entered as a person enters it (typed into its frame
// or pasted from the toolbar) and inserted as an in-text citation: the five
// entries stand under "Works Cited" in alphabetical order, and they are
// still there, in that order, when the saved paper is opened again. With
// QUILLO_GRAB_DIR set the paper is kept there as mla-works-cited.docx.
#include "platform/forms/Appearance.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Variables.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QFile>
#include <QTest>

#include <algorithm>

namespace quillo::test {
namespace {

const QString kLq = QString(QChar(0x201C));
const QString kRq = QString(QChar(0x201D));

// The works-cited entries, between the heading and the end mark, one a line.
QStringList worksCited(const word::DocumentPtr& d)
{
    if (!d->Bookmarks()->Exists(QStringLiteral("References")) ||
        !d->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")))
        return {};
    const int from = d->Bookmarks()->Item(QStringLiteral("References"))->Range()->Paragraphs()->Item(1)->Range()->End();
    const int to = d->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End();
    QStringList entries = d->Range(from, to)->Text().split(QChar(13), Qt::SkipEmptyParts);
    entries.removeIf([](const QString& e) { return e.trimmed().isEmpty(); });
    for (QString& e : entries)
        e = e.trimmed();
    return entries;
}

class MlaWorksCitedRoad : public MlaProgram {
protected:
    // Inserts what the open form shows as an in-text citation with its
    // entry and closes the form.
    QString cite(ReferencePaper& paper)
    {
        if (QString fault = paper.chooseOutput(ReferencePaper::Citation); !fault.isEmpty())
            return fault;
        if (QString fault = paper.clickInsert(); !fault.isEmpty())
            return fault;
        host::drainEvents(2000);
        return paper.closeOpenForm();
    }
    // A new entry of `kind` with `fields` (tag, text) typed into its frame.
    QString typeNew(ReferencePaper& paper, int kind, const QList<std::pair<QString, QString>>& fields)
    {
        if (QString fault = paper.openFormOnNewEntry(); !fault.isEmpty())
            return fault;
        QDialog* form = ReferencePaper::referenceForm();
        chooseKind(form, kind);
        for (const auto& [tag, text] : fields) {
            QLineEdit* box = entryField(form, tag);
            if (!box)
                return QStringLiteral("no field ") + tag;
            typeField(box, text);
        }
        return {};
    }
};

TEST_F(MlaWorksCitedRoad, FiveKindsAreCitedAndListedInOrderAndKeptWhenThePaperIsOpenedAgain)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    ASSERT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("MLA"));

    // A book typed, a journal article and a dictionary entry pasted, a web
    // page and an e-mail message typed.
    ASSERT_EQ(paper.openFormWithNewBook(0, ReferencePaper::Citation), QString());
    ASSERT_EQ(cite(paper), QString());
    paper.pasteFromToolbar("Smith, John. " + kLq + "Hearts." + kRq + " Review 12.3 (2005): 45-67. Print.",
                           "<p>Smith, John. " + kLq + "Hearts." + kRq +
                               " <i>Review</i> 12.3 (2005): 45-67. Print.</p>");
    ASSERT_EQ(cite(paper), QString());
    paper.pasteFromToolbar("Grant, Mary. " + kLq + "Glacier." + kRq +
                               " Concise Encyclopedia of Earth. 15th ed. 2008. Print.",
                           "<p>Grant, Mary. " + kLq + "Glacier." + kRq +
                               " <i>Concise Encyclopedia of Earth</i>. 15th ed. 2008. Print.</p>");
    ASSERT_EQ(cite(paper), QString());
    ASSERT_EQ(typeNew(paper, 3,
                      {{QStringLiteral("WebTitle,headingTitleKey"), QStringLiteral("Garden Birds")},
                       {QStringLiteral("WebOwner,headingTitle"), QStringLiteral("Bird Society")},
                       {QStringLiteral("WebOnline,onlineKey"), QStringLiteral("www.birds.org")}}),
              QString());
    ASSERT_EQ(cite(paper), QString());
    ASSERT_EQ(typeNew(paper, 4,
                      {{QStringLiteral("EmailAuthor,emailAuthor"), QStringLiteral("Sender, Ann")},
                       {QStringLiteral("EmailSubject"), QStringLiteral("Re: Meeting")},
                       {QStringLiteral("EmailDate,date"), QStringLiteral("12 May 2008")},
                       {QStringLiteral("EmailRecipient,key"), QStringLiteral("Carl Reader")}}),
              QString());
    for (QCheckBox* box : ReferencePaper::referenceForm()->findChildren<QCheckBox*>())
        if (forms::tag(box) == QLatin1String("EmailListArchived") && box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    ASSERT_EQ(cite(paper), QString());
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    const QStringList expected = {
        QStringLiteral("\u201CGarden Birds.\u201D Bird Society. Bird Society, n.d. Web. <http://www.birds.org>."),
        "Grant, Mary. " + kLq + "Glacier." + kRq + " Concise Encyclopedia of Earth. 15th ed. 2008. Print.",
        "Sender, Ann. " + kLq + "Re: Meeting." + kRq + " E-mail to Carl Reader. 12 May 2008.",
        "Smith, John. " + kLq + "Hearts." + kRq + " Review 12.3 (2005): 45-67. Print.",
        ReferencePaper::newSurname(0) + QStringLiteral(", Zed. ") + ReferencePaper::newTitle(0) +
            QStringLiteral(". Chicago: Lakeside P, 2001. Print."),
    };
    EXPECT_TRUE(paper.bibliography().startsWith(QStringLiteral("Works Cited"))) << paper.bibliography().toStdString();
    EXPECT_EQ(worksCited(doc), expected);
    // The message is cited by its sender: its subject is no cited page; the
    // web page by the quoted title its entry leads with.
    const QString body = doc->Paragraphs()->Item(1)->Range()->Text();
    EXPECT_TRUE(body.contains(QStringLiteral("(\u201CGarden Birds\u201D)"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("(Sender)"))) << body.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("Re: Meeting"))) << body.toStdString();

    TempDir dir;
    QString path = dir.file(QStringLiteral("mla-works-cited.docx"));
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        path = qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/mla-works-cited.docx");
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    EXPECT_EQ(worksCited(doc), expected);
    EXPECT_EQ(errorsReached(), QStringList());

    // The list's title centred and plain; the entries with no blank line or
    // extra space between them.
    auto heading = doc->Bookmarks()->Item(QStringLiteral("References"))->Range()->Paragraphs()->Item(1)->Range();
    ASSERT_TRUE(heading->Text().startsWith(QStringLiteral("Works Cited"))) << heading->Text().toStdString();
    EXPECT_EQ(heading->Font()->Bold(), 0);
    EXPECT_EQ(heading->ParagraphFormat()->Alignment(), word::wdAlignParagraphCenter);
    const int from = heading->End();
    const int to = doc->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->Start();
    auto entries = doc->Range(from, to)->Paragraphs();
    // The end mark's own paragraph may follow the last entry.
    ASSERT_GE(entries->Count(), expected.size());
    for (int i = 1; i <= int(expected.size()); ++i) {
        EXPECT_EQ(entries->Item(i)->Range()->Text().trimmed(), expected.at(i - 1)) << i;
        auto format = entries->Item(i)->Range()->ParagraphFormat();
        EXPECT_EQ(format->SpaceBefore(), 0) << i;
        EXPECT_EQ(format->SpaceAfter(), 0) << i;
    }
}

// Typed books, pasted articles, a typed web page and a book without an
// author, inserted in a mixed order: the list stands in the order of what
// each entry shows first (the author, else the title, without its article);
// the web page leads with its author.
TEST_F(MlaWorksCitedRoad, EntriesOfEveryKindStandInTheOrderOfWhatTheyShowWhateverOrderTheyCameIn)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    const auto typedBook = [&](const QString& author, const QString& title) {
        QList<std::pair<QString, QString>> fields;
        if (!author.isEmpty())
            fields << std::pair{QStringLiteral("Author,author"), author};
        fields << std::pair{QStringLiteral("Title,title"), title}
               << std::pair{QStringLiteral("Place"), QStringLiteral("New York")}
               << std::pair{QStringLiteral("Publisher,publisher"), QStringLiteral("Scribner")}
               << std::pair{QStringLiteral("Year,year"), QStringLiteral("2017")};
        return typeNew(paper, 0, fields);
    };
    const auto pasted = [&](const QString& before, const QString& journal, const QString& after) {
        paper.pasteFromToolbar(before + journal + after, "<p>" + before + "<i>" + journal + "</i>" + after + "</p>");
    };

    ASSERT_EQ(typeNew(paper, 3,
                      {{QStringLiteral("WebAuthor,author"), QStringLiteral("Ellis, Mary")},
                       {QStringLiteral("WebTitle,headingTitleKey"), QStringLiteral("Mississippi River Stories")},
                       {QStringLiteral("WebOnline,onlineKey"), QStringLiteral("www.river.org")}}),
              QString());
    ASSERT_EQ(cite(paper), QString());
    pasted("Jones, Barbara E. " + kLq + "From Waking to Sleeping." + kRq + " ",
           QStringLiteral("Trends in Neurosciences"), QStringLiteral(" 28.11 (2005): 578-86. Print."));
    ASSERT_EQ(cite(paper), QString());
    ASSERT_EQ(typedBook(QString(), QStringLiteral("The Atlas of Rivers")), QString());
    ASSERT_EQ(cite(paper), QString());
    ASSERT_EQ(typedBook(QStringLiteral("Walker, Matthew"), QStringLiteral("Why We Sleep")), QString());
    ASSERT_EQ(cite(paper), QString());
    pasted("Hobson, J. Allan. " + kLq + "Sleep Is of the Brain." + kRq + " ", QStringLiteral("Nature"),
           QStringLiteral(" 437.7063 (2005): 1254-56. Web. doi:10.1038/nature04283."));
    ASSERT_EQ(cite(paper), QString());
    ASSERT_EQ(typedBook(QStringLiteral("Adams, Ann"), QStringLiteral("Tides")), QString());
    ASSERT_EQ(cite(paper), QString());
    EXPECT_EQ(errorsReached(), QStringList());

    QStringList firstWords;
    for (const QString& e : worksCited(doc))
        firstWords << e.section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(firstWords, (QStringList{"Adams,", "The", "Ellis,", "Hobson,", "Jones,", "Walker,"}))
        << worksCited(doc).join(u'\n').toStdString();
}

}  // namespace
}  // namespace quillo::test
