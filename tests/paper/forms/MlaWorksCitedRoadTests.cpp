// All five MLA kinds on one MLA paper through the running program's
// reference form, each entered as a person enters it (typed into its frame,
// every key to the widget that has the focus, or pasted from the toolbar)
// and inserted with "Insert and Close" as an in-text citation: the five
// entries stand under "Works Cited" in alphabetical order, and they are
// still there, in that order, when the saved paper is opened again. With
// QUILLO_GRAB_DIR set the paper is kept there as mla-works-cited.docx.
#include "platform/forms/Appearance.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Variables.h"
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QCheckBox>

namespace quillo::test {
namespace {

const QString kLq = QString(QChar(0x201C));
const QString kRq = QString(QChar(0x201D));

class MlaWorksCitedRoad : public PaperWalkRoad {};

TEST_F(MlaWorksCitedRoad, FiveKindsAreCitedAndListedInOrderAndKeptWhenThePaperIsOpenedAgain)
{
    setUpPaper(QStringLiteral("MLA"));
    ASSERT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("MLA"));

    // A book typed, a journal article and a dictionary entry pasted, a web
    // page and an e-mail message typed; each inserted with its citation.
    typeWork(0, {{"Author,author", "Kolbert, Elizabeth"},
                 {"Title,title", "The Sixth Extinction"},
                 {"Place", "New York"},
                 {"Publisher,publisher", "Holt"},
                 {"Year,year", "2014"}});
    pasteWork("Smith, John. " + kLq + "Hearts." + kRq + " Review 12.3 (2005): 45-67. Print.",
              "<p>Smith, John. " + kLq + "Hearts." + kRq + " <i>Review</i> 12.3 (2005): 45-67. Print.</p>");
    pasteWork("Grant, Mary. " + kLq + "Glacier." + kRq + " Concise Encyclopedia of Earth. 15th ed. 2008. Print.",
              "<p>Grant, Mary. " + kLq + "Glacier." + kRq +
                  " <i>Concise Encyclopedia of Earth</i>. 15th ed. 2008. Print.</p>");
    typeWork(3, {{"WebTitle,headingTitleKey", "Garden Birds"},
                 {"WebOwner,headingTitle", "Bird Society"},
                 {"WebOnline,onlineKey", "www.birds.org"}});
    QDialog* form = openNewEntry(4);
    ASSERT_NE(form, nullptr);
    for (const auto& [tag, text] : Fields{{"EmailAuthor,emailAuthor", "Sender, Ann"},
                                          {"EmailSubject", "Re: Meeting"},
                                          {"EmailDate,date", "12 May 2008"},
                                          {"EmailRecipient,key", "Carl Reader"}})
        typeField(entryField(form, tag), text);
    // The message went to one person, not to a list: its tick is cleared.
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (forms::tag(box) == QLatin1String("EmailListArchived") && box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    insertShown();
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    const QStringList expected = {
        QStringLiteral("\u201CGarden Birds.\u201D Bird Society. Bird Society, n.d. Web. <http://www.birds.org>."),
        "Grant, Mary. " + kLq + "Glacier." + kRq + " Concise Encyclopedia of Earth. 15th ed. 2008. Print.",
        QStringLiteral("Kolbert, Elizabeth. The Sixth Extinction. New York: Holt, 2014. Print."),
        "Sender, Ann. " + kLq + "Re: Meeting." + kRq + " E-mail to Carl Reader. 12 May 2008.",
        "Smith, John. " + kLq + "Hearts." + kRq + " Review 12.3 (2005): 45-67. Print.",
    };
    EXPECT_EQ(listEntries(), expected);
    // The message is cited by its sender: its subject is no cited page; the
    // web page by the quoted title its entry leads with.
    const QString body = doc->Paragraphs()->Item(1)->Range()->Text();
    EXPECT_TRUE(body.contains(QStringLiteral("(\u201CGarden Birds\u201D)"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("(Sender)"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("(Kolbert)"))) << body.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("Re: Meeting"))) << body.toStdString();

    // The saved file holds the heading and the entries in that order.
    const QString path = saved(QStringLiteral("mla-works-cited.docx"));
    const QStringList paragraphs = partParagraphs(path, "word/document.xml");
    const qsizetype listed = paragraphs.indexOf(QStringLiteral("Works Cited"));
    ASSERT_GE(listed, 0) << paragraphs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(paragraphs.mid(listed + 1, expected.size()), expected);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    EXPECT_EQ(listEntries(), expected);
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
    setUpPaper(QStringLiteral("MLA"));
    const auto typedBook = [&](const QString& author, const QString& title) {
        Fields fields;
        if (!author.isEmpty())
            fields << std::pair{QStringLiteral("Author,author"), author};
        fields << std::pair{QStringLiteral("Title,title"), title}
               << std::pair{QStringLiteral("Place"), QStringLiteral("New York")}
               << std::pair{QStringLiteral("Publisher,publisher"), QStringLiteral("Scribner")}
               << std::pair{QStringLiteral("Year,year"), QStringLiteral("2017")};
        typeWork(0, fields);
    };
    const auto pasted = [&](const QString& before, const QString& journal, const QString& after) {
        pasteWork(before + journal + after, "<p>" + before + "<i>" + journal + "</i>" + after + "</p>");
    };

    typeWork(3, {{"WebAuthor,author", "Ellis, Mary"},
                 {"WebTitle,headingTitleKey", "Mississippi River Stories"},
                 {"WebOnline,onlineKey", "www.river.org"}});
    pasted("Jones, Barbara E. " + kLq + "From Waking to Sleeping." + kRq + " ",
           QStringLiteral("Trends in Neurosciences"), QStringLiteral(" 28.11 (2005): 578-86. Print."));
    typedBook(QString(), QStringLiteral("The Atlas of Rivers"));
    typedBook(QStringLiteral("Walker, Matthew"), QStringLiteral("Why We Sleep"));
    pasted("Hobson, J. Allan. " + kLq + "Sleep Is of the Brain." + kRq + " ", QStringLiteral("Nature"),
           QStringLiteral(" 437.7063 (2005): 1254-56. Web. doi:10.1038/nature04283."));
    typedBook(QStringLiteral("Adams, Ann"), QStringLiteral("Tides"));
    EXPECT_EQ(errorsReached(), QStringList());

    QStringList firstWords;
    for (const QString& e : listEntries())
        firstWords << e.section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(firstWords, (QStringList{"Adams,", "The", "Ellis,", "Hobson,", "Jones,", "Walker,"}))
        << listEntries().join(u'\n').toStdString();
}

}  // namespace
}  // namespace quillo::test
