// The MLA e-mail entry parser against a record that keeps what it is given
// and logs every write: each step's cases as one table, then whole messages,
// postings and notes through parseEntry. Senders are read by a real author
// template with MLA's options.
#include "styles/mla/Email.h"
#include "references/FormattedString.h"
#include "references/template/OutputTemplateAuthor.h"
#include "tests/support/AuthorOptions.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/SlotRecord.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace quillo;

namespace {

const QString kMailLQ = QString(QChar(0x201C));
const QString kMailRQ = QString(QChar(0x201D));

using MailFields = QMap<QString, QString>;

// An e-mail record that stores the parser's fields as written and reads
// senders with MLA's author template.
class MlaMailRecord : public test::SlotRecord {
public:
    MlaMailRecord()
    {
        auto scratch = std::make_shared<reference::FormattedString>();
        scratch->Reset();
        authorParser = std::make_shared<template_::OutputTemplateAuthor>();
        authorParser->Initialize(scratch);
        authorParser->Reset(test::mlaAuthorOptions());
    }

    QString field(const QString& name) const { return fields.value(name); }
    bool written(const QString& name) const
    {
        for (const QString& w : writes)
            if (w.startsWith(name + QLatin1Char('=')))
                return true;
        return false;
    }

    MailFields fields;
    QStringList writes;
    std::shared_ptr<template_::OutputTemplateAuthor> authorParser;

    QString parseCommon(qint16 whichType, QString& str, QString*) override
    {
        if (whichType != 0)
            throw Error::notSupported(QStringLiteral("parseCommon"), QStringLiteral("MlaMailRecord"));
        return parseAuthorCommon(str, true);
    }
    QString parseAuthorCommon(QString& str, bool setAuthor) override
    {
        authorParser->Parse(str, fields.value(QStringLiteral("author")));
        const QString names = authorParser->toString(false, false);
        if (setAuthor)
            write(QStringLiteral("author"), names);
        return names;
    }

    void setAuthor(const QString& v) override { write(QStringLiteral("author"), v); }
    QString author() const override { return field(QStringLiteral("author")); }
    void setSubject(const QString& v) override { write(QStringLiteral("Subject"), v); }
    QString Subject() const override { return field(QStringLiteral("Subject")); }
    void setRecipientType(qint16 v) override { write(QStringLiteral("RecipientType"), QString::number(v)); }
    qint16 RecipientType() const override { return field(QStringLiteral("RecipientType")).toShort(); }
    void setTitle(const QString& v) override { write(QStringLiteral("title"), v); }
    QString title() const override { return field(QStringLiteral("title")); }
    void setPublishDate(const QString& v) override { write(QStringLiteral("PublishDate"), v); }
    QString PublishDate() override { return field(QStringLiteral("PublishDate")); }
    void setAccessDate(const QString& v) override { write(QStringLiteral("AccessDate"), v); }
    QString AccessDate() override { return field(QStringLiteral("AccessDate")); }
    void setWebSite(const QString& v) override { write(QStringLiteral("WebSite"), v); }
    QString WebSite() const override { return field(QStringLiteral("WebSite")); }
    void setProtocol(const QString& v) override { write(QStringLiteral("Protocol"), v); }
    QString Protocol() const override { return field(QStringLiteral("Protocol")); }
    void setNotes(const QString& v) override { write(QStringLiteral("Notes"), v); }
    QString Notes() const override { return field(QStringLiteral("Notes")); }

private:
    void write(const QString& name, const QString& value)
    {
        fields[name] = value;
        writes << name + QLatin1Char('=') + value;
    }
};

enum class MailStep { Subject, Recipient, Author, PublishDate, Title, AccessAndWeb, Entry };

struct MlaMailParser : ::testing::Test {
    test::FakeErrorReport::Installation errors;
    std::shared_ptr<MlaMailRecord> record = std::make_shared<MlaMailRecord>();
    std::shared_ptr<mla::Email> mail = std::make_shared<mla::Email>();
    bool errorsExpected = false;

    void SetUp() override { mail->setDataSource(record); }
    void TearDown() override
    {
        if (errorsExpected)
            return;
        for (const auto& q : errors->questions)
            ADD_FAILURE() << "error " << q.number << " " << q.description.toStdString() << " in "
                          << q.procedure.toStdString();
    }

    // The author template's rendering of a typed sender.
    QString names(const QString& typed)
    {
        MlaMailRecord scratch;
        QString text = typed;
        return scratch.parseAuthorCommon(text, false);
    }

    // Runs one step with "," (a note) or "." as its separator, or the whole
    // parse of a note or a works-cited entry.
    void run(MailStep step, QString& str, bool note)
    {
        const QString separator = note ? QStringLiteral(",") : QStringLiteral(".");
        QString title;
        switch (step) {
        case MailStep::Subject:
            mail->parseAndRemoveSubject(str);
            break;
        case MailStep::Recipient:
            mail->parseAndRemoveReceipientType(str, separator);
            break;
        case MailStep::Author:
            mail->parseAuthorIfExists(str);
            break;
        case MailStep::PublishDate:
            mail->parseAndRemovePublishDate(str, separator);
            break;
        case MailStep::Title:
            mail->parseAndRemoveTitle(str, separator);
            break;
        case MailStep::AccessAndWeb:
            mail->parseAndRemoveAccessDateAndWebsite(str);
            break;
        case MailStep::Entry:
            mail->parseEntry(str, title, note);
            break;
        }
    }
};

struct MailStepCase {
    const char* label;
    MailStep step;
    QString str;
    bool note;
    QString rest;             // what the step leaves of str
    MailFields fields;        // fields written, as last written
    QStringList unwritten{};  // fields the step must not write
    MailFields preset{};      // the record's fields before the step
};

void expectMailStep(MlaMailParser& t, const MailStepCase& c)
{
    SCOPED_TRACE(c.label);
    t.record = std::make_shared<MlaMailRecord>();
    t.record->fields = c.preset;
    t.mail->setDataSource(t.record);
    QString str = c.str;
    t.run(c.step, str, c.note);
    EXPECT_EQ(str.toStdString(), c.rest.toStdString());
    for (auto it = c.fields.begin(); it != c.fields.end(); ++it) {
        EXPECT_TRUE(t.record->written(it.key())) << it.key().toStdString();
        EXPECT_EQ(t.record->field(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    }
    for (const QString& name : c.unwritten)
        EXPECT_FALSE(t.record->written(name)) << name.toStdString() << " = " << t.record->field(name).toStdString();
}

}  // namespace

TEST_F(MlaMailParser, SubjectRecipientAndSenderSteps)
{
    const QString ann = names(QStringLiteral("Sender, Ann."));
    const QString annNote = names(QStringLiteral("Ann Sender,"));
    ASSERT_FALSE(ann.isEmpty());
    const MailStepCase cases[] = {
        {"sender and subject of an entry",
         MailStep::Subject,
         "Sender, Ann. " + kMailLQ + "Re: Meeting." + kMailRQ + " E-mail to Ann Reader. 12 May 2008.",
         false,
         "E-mail to Ann Reader. 12 May 2008.",
         {{"author", ann}, {"Subject", "Re: Meeting"}}},
        {"sender and subject of a note",
         MailStep::Subject,
         "Ann Sender, " + kMailLQ + "Re: Meeting," + kMailRQ + " e-mail to Ann Reader, 12 May 2008.",
         true,
         "e-mail to Ann Reader, 12 May 2008.",
         {{"author", annNote}, {"Subject", "Re: Meeting"}}},
        {"a subject ending in a question mark keeps it",
         MailStep::Subject,
         "Sender, Ann. " + kMailLQ + "Lunch?" + kMailRQ + " E-mail to the author.",
         false,
         "E-mail to the author.",
         {{"Subject", "Lunch?"}}},
        {"straight quotation marks hold no subject",
         MailStep::Subject,
         "Sender, Ann. \"Hi.\" E-mail to the author.",
         false,
         "Sender, Ann. \"Hi.\" E-mail to the author.",
         {{"author", ""}, {"Subject", ""}},
         {},
         {{"author", "Old, Sender"}, {"Subject", "Old"}}},
        {"an unclosed subject takes the rest",
         MailStep::Subject,
         "Sender, Ann. " + kMailLQ + "Hi. E-mail to Roe.",
         false,
         "",
         {{"author", ann}, {"Subject", "Hi. E-mail to Roe"}}},

        {"a message to a named recipient",
         MailStep::Recipient,
         "E-mail to Ann Reader. 12 May 2008.",
         false,
         " 12 May 2008",
         {{"RecipientType", "0"}, {"title", "Ann Reader"}},
         {"author"}},
        {"a recipient's initials are no separator",
         MailStep::Recipient,
         "E-mail to John R. Smith. 12 May 2008.",
         false,
         " 12 May 2008",
         {{"RecipientType", "0"}, {"title", "John R. Smith"}}},
        {"a message to the author",
         MailStep::Recipient,
         "E-mail to the author. 12 May 2008.",
         false,
         "12 May 2008.",
         {{"RecipientType", "2"}, {"title", "the author"}}},
        {"a note's recipient ends at its last comma",
         MailStep::Recipient,
         "e-mail to Ann Reader, 12 May 2008.",
         true,
         " 12 May 2008",
         {{"RecipientType", "0"}, {"title", "Ann Reader"}}},
        {"a sender before the marker",
         MailStep::Recipient,
         "Sender, Ann. E-mail to Ann Reader. 12 May 2008.",
         false,
         " 12 May 2008",
         {{"author", ann}, {"RecipientType", "0"}, {"title", "Ann Reader"}}},
        {"a posting",
         MailStep::Recipient,
         "Online posting. 12 May 2008. List Name.",
         false,
         "12 May 2008. List Name.",
         {{"RecipientType", "1"}},
         {"author", "title"}},
        {"a note's posting with its sender",
         MailStep::Recipient,
         "Ann Sender, online posting, 12 May 2008, List Name.",
         true,
         "12 May 2008, List Name.",
         {{"RecipientType", "1"}, {"author", annNote}}},
        {"other capitals are not recognised",
         MailStep::Recipient,
         "E-Mail to Ann Reader. 12 May 2008.",
         false,
         "E-Mail to Ann Reader. 12 May 2008.",
         {},
         {"RecipientType", "title", "author"}},
        {"a posting with other capitals neither",
         MailStep::Recipient,
         "Online Posting. 12 May 2008.",
         false,
         "Online Posting. 12 May 2008.",
         {},
         {"RecipientType", "title", "author"}},

        {"a sender", MailStep::Author, "Sender, Ann.", false, "", {{"author", ann}}},
        {"no sender", MailStep::Author, "", false, "", {}, {"author"}},
    };
    for (const auto& c : cases)
        expectMailStep(*this, c);
}

TEST_F(MlaMailParser, DateListAndAddressSteps)
{
    const MailFields posting{{"RecipientType", "1"}};
    const MailFields message{{"RecipientType", "0"}, {"title", "Ann Reader"}};
    const MailStepCase cases[] = {
        {"a date before the list",
         MailStep::PublishDate,
         "12 May 2008. List Name.",
         false,
         "List Name.",
         {{"PublishDate", "12 May 2008"}}},
        {"a date at the end", MailStep::PublishDate, " 12 May 2008", false, "", {{"PublishDate", "12 May 2008"}}},
        {"a note's date",
         MailStep::PublishDate,
         "5 June 2008, List Name,",
         true,
         "List Name,",
         {{"PublishDate", "5 June 2008"}}},
        {"no date first",
         MailStep::PublishDate,
         "List Name. 12 May 2008.",
         false,
         "List Name. 12 May 2008.",
         {{"PublishDate", ""}}},

        {"a posting's list",
         MailStep::Title,
         "List Name. 5 June 2008 <http://lists.example.org/m/1>.",
         false,
         "5 June 2008 <http://lists.example.org/m/1>.",
         {{"title", "List Name"}},
         {},
         posting},
        {"a posting without a list",
         MailStep::Title,
         "5 June 2008.",
         false,
         "5 June 2008.",
         {{"title", ""}},
         {},
         posting},
        // The periods of the address are no separators.
        {"a posting without a list, with an address",
         MailStep::Title,
         "5 June 2008 <http://lists.example.org/m/1>.",
         false,
         "5 June 2008 <http://lists.example.org/m/1>.",
         {{"title", ""}},
         {},
         posting},
        {"a posting with nothing but its address",
         MailStep::Title,
         "<http://lists.example.org/m/1>.",
         false,
         "<http://lists.example.org/m/1>.",
         {{"title", ""}},
         {},
         posting},
        {"a message ending with its date keeps its recipient", MailStep::Title, "", false, "", {}, {"title"}, message},
        {"a message's remark stays for later",
         MailStep::Title,
         "Forwarded.",
         false,
         "Forwarded.",
         {},
         {"title"},
         message},

        {"an access date and an address",
         MailStep::AccessAndWeb,
         "5 June 2008 <http://lists.example.org/m/1>.",
         false,
         "",
         {{"AccessDate", "5 June 2008"}, {"Protocol", "http://"}, {"WebSite", "lists.example.org/m/1"}}},
        {"a newsgroup",
         MailStep::AccessAndWeb,
         "5 June 2008 <news:comp.lang.misc>.",
         false,
         "",
         {{"Protocol", "news://"}, {"WebSite", "comp.lang.misc"}}},
        {"an ftp address",
         MailStep::AccessAndWeb,
         "<ftp://files.example.org/a>.",
         false,
         "",
         {{"AccessDate", ""}, {"Protocol", "ftp://"}, {"WebSite", "files.example.org/a"}}},
        {"a secure address keeps its scheme",
         MailStep::AccessAndWeb,
         "5 June 2008 <https://lists.example.org/m/1>.",
         false,
         "",
         {{"WebSite", "https://lists.example.org/m/1"}},
         {"Protocol"}},
        {"an address without its closing bracket",
         MailStep::AccessAndWeb,
         "5 June 2008 <http://lists.example.org/m",
         false,
         "",
         {{"AccessDate", "5 June 2008"}, {"WebSite", "lists.example.org/m"}}},
        {"text after the address",
         MailStep::AccessAndWeb,
         "<http://x.example.org>. Seen twice.",
         false,
         "Seen twice.",
         {{"WebSite", "x.example.org"}}},
        {"an access date alone",
         MailStep::AccessAndWeb,
         "5 June 2008.",
         false,
         "",
         {{"AccessDate", "5 June 2008."}, {"WebSite", ""}},
         {"Protocol"}},
        {"a remark is no access date",
         MailStep::AccessAndWeb,
         "Forwarded.",
         false,
         "Forwarded.",
         {{"AccessDate", ""}, {"WebSite", ""}}},
    };
    for (const auto& c : cases)
        expectMailStep(*this, c);
}

TEST_F(MlaMailParser, WholeEntriesAndNotes)
{
    const QString ann = names(QStringLiteral("Sender, Ann."));
    const QString annNote = names(QStringLiteral("Ann Sender,"));
    const MailStepCase cases[] = {
        {"a posting with every field",
         MailStep::Entry,
         "Sender, Ann. " + kMailLQ + "Re: Meeting." + kMailRQ +
             " Online posting. 12 May 2008. List Name. 5 June 2008 <http://lists.example.org/m/1>.",
         false,
         "",
         {{"author", ann},
          {"Subject", "Re: Meeting"},
          {"RecipientType", "1"},
          {"PublishDate", "12 May 2008"},
          {"title", "List Name"},
          {"AccessDate", "5 June 2008"},
          {"Protocol", "http://"},
          {"WebSite", "lists.example.org/m/1"}},
         {"Notes"}},
        {"a message to the author",
         MailStep::Entry,
         "Sender, Ann. " + kMailLQ + "Re: Meeting." + kMailRQ + " E-mail to the author. 12 May 2008.",
         false,
         "",
         {{"RecipientType", "2"}, {"title", "the author"}, {"PublishDate", "12 May 2008"}},
         {"Notes"}},
        {"a message to a named recipient",
         MailStep::Entry,
         "Sender, Ann. " + kMailLQ + "Re: Meeting." + kMailRQ + " E-mail to Ann Reader. 12 May 2008.",
         false,
         "",
         {{"author", ann},
          {"RecipientType", "0"},
          {"title", "Ann Reader"},
          {"PublishDate", "12 May 2008"},
          {"AccessDate", ""},
          {"WebSite", ""}},
         {"Notes", "Protocol"}},
        {"a note",
         MailStep::Entry,
         "Ann Sender, " + kMailLQ + "Re: Meeting," + kMailRQ + " e-mail to Ann Reader, 12 May 2008.",
         true,
         "",
         {{"author", annNote},
          {"Subject", "Re: Meeting"},
          {"RecipientType", "0"},
          {"title", "Ann Reader"},
          {"PublishDate", "12 May 2008"},
          {"Notes", ""}}},
        {"a note's remark is its Notes",
         MailStep::Entry,
         "Ann Sender, " + kMailLQ + "Re: Meeting," + kMailRQ + " e-mail to the author, 12 May 2008, forwarded.",
         true,
         "forwarded",
         {{"title", "the author"}, {"PublishDate", "12 May 2008"}, {"Notes", "forwarded"}}},
        // Without a subject the sender is still read before the marker.
        {"no subject",
         MailStep::Entry,
         "Sender, Ann. E-mail to Ann Reader. 12 May 2008.",
         false,
         "",
         {{"author", ann}, {"Subject", ""}, {"title", "Ann Reader"}, {"PublishDate", "12 May 2008"}}},
        {"a posting with sender and address only",
         MailStep::Entry,
         "Sender, Ann. Online posting.  <http://lists.example.org/m/1>.",
         false,
         "",
         {{"author", ann}, {"RecipientType", "1"}, {"title", ""}, {"WebSite", "lists.example.org/m/1"}}},
        {"a posting to a newsgroup, as a note",
         MailStep::Entry,
         "Ann Sender, " + kMailLQ + "Re: Meeting," + kMailRQ +
             " online posting, 12 May 2008, comp.lang.misc, 5 June 2008 <news:comp.lang.misc>.",
         true,
         "",
         {{"title", "comp.lang.misc"},
          {"AccessDate", "5 June 2008"},
          {"Protocol", "news://"},
          {"WebSite", "comp.lang.misc"},
          {"Notes", ""}}},
    };
    for (const auto& c : cases)
        expectMailStep(*this, c);

    // A works-cited entry leaves what it does not read out of Notes.
    record = std::make_shared<MlaMailRecord>();
    record->fields = {{"Notes", "kept"}};
    mail->setDataSource(record);
    QString entry = "Sender, Ann. " + kMailLQ + "Hi." + kMailRQ + " E-mail to the author. 12 May 2008. Forwarded.";
    QString none;
    mail->parseEntry(entry, none, false);
    EXPECT_EQ(record->field("Notes").toStdString(), "kept");
    EXPECT_FALSE(record->written("Notes"));
}

// A record that cannot store a subject: the failure reaches the layer from
// the subject step, and on "go on" the step and the parse carry on.
TEST_F(MlaMailParser, AFieldThatFailsLeavesTheRestOfTheEntryRead)
{
    struct NoSubjectRecord : MlaMailRecord {
        void setSubject(const QString&) override
        {
            throw Error::notSupported(QStringLiteral("Subject"), QStringLiteral("NoSubjectRecord"));
        }
    };
    errorsExpected = true;
    errors->answers = {rirIgnoreLine};
    auto failing = std::make_shared<NoSubjectRecord>();
    mail->setDataSource(failing);
    QString entry = "Sender, Ann. " + kMailLQ + "Re: Meeting." + kMailRQ + " E-mail to Ann Reader. 12 May 2008.";
    QString none;
    mail->parseEntry(entry, none, false);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].procedure.toStdString(), "parseAndRemoveSubject");
    EXPECT_EQ(errors->questions[0].source.toStdString(), "Email");
    EXPECT_EQ(failing->field("author").toStdString(), names(QStringLiteral("Sender, Ann.")).toStdString());
    EXPECT_EQ(failing->field("title").toStdString(), "Ann Reader");
    EXPECT_EQ(failing->field("PublishDate").toStdString(), "12 May 2008");
    EXPECT_EQ(entry.toStdString(), "");
}
