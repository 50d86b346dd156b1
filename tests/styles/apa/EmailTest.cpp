// The APA e-mail: its template on the real part templates with APA's
// settings, rendered from the real record; the list's name of a typed
// entry; the parsing steps; the reference-list pane and the in-text
// citation of messages that are cited in the text only.
#include "ApaFixture.h"

#include "references/FormattedString.h"
#include "references/interfaces/IOutputTemplateCitation.h"
#include "references/record/ModelWrapper.h"
#include "styles/apa/Email.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

struct ApaEmail : ApaKindFixture<apa::Email, kEmail> {
    std::shared_ptr<apa::Email>& mail = built;
    // The archived message: Smith, J.; 2005, May 3; Re: Sleep; 12;
    // SleepList at http://lists.example.org/sleep.
    void archived()
    {
        record->setAuthor(QStringLiteral("Smith, J."));
        record->setPublishDate(QStringLiteral("2005, May 3"));
        record->setSubject(QStringLiteral("Re: Sleep"));
        record->setMessageNumber(QStringLiteral("12"));
        record->setTitle(QStringLiteral("SleepList"));
        record->setProtocol(QStringLiteral("http://"));
        record->setWebSite(QStringLiteral("lists.example.org/sleep"));
        record->setRecipientType(1);
    }
    QString entry() { return renderBook(settings(), *mail, *record, false); }
    // What the reference-list (or note) pane shows in place of the
    // rendering, and whether it renders at all.
    std::pair<qint32, QString> pane(bool isFootnote)
    {
        reference::FormattedString out;
        out.Reset();
        const qint32 answer = settings()->disablePane(out, isFootnote, record.get(), QStringLiteral("citation"));
        return {answer, out.toString()};
    }
    void parse(const QString& text)
    {
        QString str = text, title;
        mail->parseEntry(str, title, false);
        parsedRest = str;
    }
    QString parsedRest;
};

const QString kInTextOnly = QString::fromUtf8("\u201CCite personal communications in text only.\u201D (APA, 6.20)");

}  // namespace

TEST_F(ApaEmail, TheFullRenderingAndItsForms)
{
    struct Case {
        const char* name;
        std::function<void(ApaEmail&)> change;
        const char* entry;
    };
    const Case cases[] = {
        {"archived message", [](ApaEmail&) {},
         "Smith, J. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to SleepList electronic mailing list, "
         "archived at http://lists.example.org/sleep"},
        {"address without protocol", [](ApaEmail& t) { t.record->setProtocol(QString()); },
         "Smith, J. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to SleepList electronic mailing list, "
         "archived at lists.example.org/sleep"},
        {"protocol without address: the list's name closes with a period",
         [](ApaEmail& t) { t.record->setWebSite(QString()); },
         "Smith, J. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to SleepList."},
        {"a secure archive keeps its one scheme",
         [](ApaEmail& t) { t.record->setWebSite(QStringLiteral("https://lists.example.org/sleep")); },
         "Smith, J. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to SleepList electronic mailing list, "
         "archived at https://lists.example.org/sleep"},
        {"news protocol", [](ApaEmail& t) { t.record->setProtocol(QStringLiteral("news://")); },
         "Smith, J. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to SleepList electronic mailing list, "
         "archived at news://lists.example.org/sleep"},
        {"author without a final period",
         [](ApaEmail& t) {
             t.record->setAuthor(QStringLiteral("Sleep Society"));
             t.record->setWebSite(QString());
         },
         "Sleep Society. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to SleepList."},
        {"date then message number",
         [](ApaEmail& t) {
             t.record->setSubject(QString());
             t.record->setWebSite(QString());
             t.record->setTitle(QString());
         },
         "Smith, J. (2005, May 3). [Msg 12]."},
        {"address last after the date",
         [](ApaEmail& t) {
             t.record->setSubject(QString());
             t.record->setMessageNumber(QString());
             t.record->setTitle(QString());
         },
         "Smith, J. (2005, May 3). Message posted to http://lists.example.org/sleep"},
        {"author and date only",
         [](ApaEmail& t) {
             t.record->setSubject(QString());
             t.record->setMessageNumber(QString());
             t.record->setTitle(QString());
             t.record->setWebSite(QString());
         },
         "Smith, J. (2005, May 3)."},
        {"the list's name begins it",
         [](ApaEmail& t) {
             t.fresh();
             t.record->setTitle(QStringLiteral("SleepList"));
         },
         "Message posted to SleepList."},
        {"a message number begins it",
         [](ApaEmail& t) {
             t.fresh();
             t.record->setMessageNumber(QStringLiteral("7"));
         },
         "[Msg 7]."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        archived();
        c.change(*this);
        EXPECT_EQ(entry(), QString::fromUtf8(c.entry));
        // Notes render alike.
        EXPECT_EQ(renderBook(settings(), *mail, *record, true), QString::fromUtf8(c.entry));
    }
}

TEST_F(ApaEmail, SettingsAndPanes)
{
    EXPECT_EQ(settings()->publishDateFormat(), QStringLiteral("yyyy, mmmm d"));
    EXPECT_EQ(settings()->accessDateFormat(), QStringLiteral("yyyy, mmmm d"));
    EXPECT_TRUE(settings()->enableSubject());
    EXPECT_FALSE(settings()->enablePersonalCommunication());
    EXPECT_TRUE(settings()->enableMessageNumber());
    EXPECT_FALSE(settings()->enableAccessDate());
    EXPECT_TRUE(settings()->disableKeys()[0].isEmpty());

    archived();
    // Archived: both panes render.
    EXPECT_EQ(pane(false).first, 1);
    EXPECT_EQ(pane(true).first, 1);
    // Not archived, or a personal communication: the reference list shows
    // the instruction; notes are never replaced.
    for (qint16 type : {0, 2}) {
        SCOPED_TRACE(type);
        record->setRecipientType(type);
        EXPECT_EQ(pane(false), (std::pair<qint32, QString>{0, kInTextOnly}));
        EXPECT_EQ(pane(true).first, 1);
    }
}

TEST_F(ApaEmail, TheInTextCitation)
{
    auto citation = settings()->CitationOutputTemplate();
    ASSERT_TRUE(citation);
    archived();
    // The subject shares the slot of a page: it is never cited as one.
    EXPECT_EQ(citation->toString(record.get(), false, false), QStringLiteral("(Smith, 2005)"));
    record->setRecipientType(0);
    EXPECT_EQ(citation->toString(record.get(), false, false),
              QStringLiteral("J. Smith (personal communication, May 3, 2005)"))
        << citation->toString(record.get(), false, false).toStdString();
}

TEST_F(ApaEmail, TheListsNameOfATypedEntry)
{
    const struct {
        const char* text;
        const char* title;
    } cases[] = {
        {"Smith, J. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to SleepList electronic mailing list, "
         "archived at http://lists.example.org/sleep",
         "SleepList"},
        {"Smith, J. (2005, May 3). Message posted to  Sleep electronic List electronic mailing list.",
         "Sleep electronic List"},
        {"Message posted to SleepList (Personal communication, 2005)", "Personal communication"},
        {"Smith, J. (2005). Re: Sleep. message posted to SleepList electronic mailing list.", ""},
        {"Smith, J. (2005). Message posted to SleepList.", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString decorated = QStringLiteral("d"), subTitle = QStringLiteral("s");
        EXPECT_EQ(mail->FindTitleImpl(QString::fromUtf8(c.text), false, decorated, subTitle),
                  QString::fromUtf8(c.title));
        EXPECT_EQ(decorated, QStringLiteral("d"));
        EXPECT_EQ(subTitle, QStringLiteral("s"));
        EXPECT_FALSE(mail->IsFootnoteEntry(QString(), QString::fromUtf8(c.text)));
        QString prev = QString::fromUtf8(c.text);
        EXPECT_EQ(mail->extractPageNumberFromFootnote(prev), QString());
    }
}

TEST_F(ApaEmail, TypedEntriesIntoTheRecord)
{
    struct Case {
        const char* text;
        const char* author;
        const char* date;
        const char* subject;
        const char* number;
        const char* list;
        const char* protocol;
        const char* site;
        qint16 recipientType;
    };
    // Every case starts with the protocol "ftp://" in the record: a part
    // that does not name one keeps it.
    const Case cases[] = {
        {"Smith, J. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to SleepList electronic mailing list, "
         "archived at http://lists.example.org/sleep",
         "Smith, J.", "2005, May 3", "Re: Sleep", "12", "SleepList", "http://", "lists.example.org/sleep", 1},
        {"Smith, J. (2005).", "Smith, J.", "2005", "", "", "", "ftp://", "", 0},
        {"Smith, J. (2005, May 3). Re: Sleep. [Msg 12].", "Smith, J.", "2005, May 3", "Re: Sleep", "12", "", "ftp://",
         "", 1},
        {"Smith, J. (2005, May 3). Re: Sleep. message posted to SleepList electronic mailing list. [Msg 4].",
         "Smith, J.", "2005, May 3", "Re: Sleep. message posted to SleepList electronic mailing list", "4", "",
         "ftp://", "", 1},
        {"Smith, J. (2005, May 3). Re: Sleep. Message posted to SleepList electronic mailing list, archived at "
         "gopher://lists.example.org",
         "Smith, J.", "2005, May 3", "Re: Sleep", "", "SleepList", "ftp://", "gopher://lists.example.org", 1},
        {"Smith, J. (2005, May 3). Re: Sleep. Message posted to SleepList electronic mailing list, archived at",
         "Smith, J.", "2005, May 3", "Re: Sleep", "", "SleepList", "ftp://", "", 1},
        {"Smith, J. (2005, May 3). Re: Sleep. Message posted to SleepList electronic mailing list, archived at "
         "news://news.example.org/sleep",
         "Smith, J.", "2005, May 3", "Re: Sleep", "", "SleepList", "news://", "news.example.org/sleep", 1},
        {"(2005, May 3). Re: Sleep.", "", "2005, May 3", "Re: Sleep", "", "", "ftp://", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fresh();
        record->setProtocol(QStringLiteral("ftp://"));
        record->setTitle(QStringLiteral("old list"));
        record->setMessageNumber(QStringLiteral("99"));
        record->setWebSite(QStringLiteral("old.example.org"));
        parse(QString::fromUtf8(c.text));
        EXPECT_EQ(record->author(), QString::fromUtf8(c.author));
        EXPECT_EQ(record->PublishDate(), QString::fromUtf8(c.date));
        EXPECT_EQ(record->Subject(), QString::fromUtf8(c.subject));
        EXPECT_EQ(parsedRest, QString::fromUtf8(c.subject));
        EXPECT_EQ(record->MessageNumber(), QString::fromUtf8(c.number));
        EXPECT_EQ(record->title(), QString::fromUtf8(c.list));
        EXPECT_EQ(record->Protocol(), QString::fromUtf8(c.protocol));
        EXPECT_EQ(record->WebSite(), QString::fromUtf8(c.site));
        EXPECT_EQ(record->RecipientType(), c.recipientType);
    }
    // Author and date only: not archived, so the reference list shows the
    // instruction; a subject with a number is a list's message, but one that
    // names no archive address cannot be found again: in the text only too.
    fresh();
    parse(QStringLiteral("Smith, J. (2005)."));
    EXPECT_EQ(pane(false), (std::pair<qint32, QString>{0, kInTextOnly}));
    fresh();
    parse(QStringLiteral("Smith, J. (2005, May 3). Re: Sleep. [Msg 12]."));
    EXPECT_EQ(record->RecipientType(), 1);
    EXPECT_EQ(pane(false), (std::pair<qint32, QString>{0, kInTextOnly}));
    fresh();
    parse(QStringLiteral("Smith, J. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to SleepList electronic "
                         "mailing list, archived at http://lists.example.org"));
    EXPECT_EQ(pane(false).first, 1);
}

TEST_F(ApaEmail, RenderingsReadBackIntoTheSameFields)
{
    const QString forms[] = {
        QStringLiteral("Smith, J. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to SleepList electronic mailing "
                       "list, archived at http://lists.example.org/sleep"),
        QStringLiteral("Smith, J. (2005, May 3). Re: Sleep. [Msg 12]. Message posted to SleepList electronic mailing "
                       "list, archived at https://lists.example.org/sleep"),
    };
    for (const QString& form : forms) {
        SCOPED_TRACE(form.toStdString());
        fresh();
        QString decorated, subTitle;
        EXPECT_EQ(mail->FindTitleImpl(form, false, decorated, subTitle), QStringLiteral("SleepList"));
        parse(form);
        EXPECT_EQ(entry(), form);
    }
}
