// MLA e-mail messages and postings rendered from the real record as
// works-cited entries and notes, read back into a fresh real record as the
// reference model reads a typed entry (IsFootnoteEntry telling the form,
// FindTitleImpl, then parseEntry) and rendered again: the fields and the text come back
// the same. The part templates carry MLA's settings.
#include "MlaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/mla/Email.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <functional>

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kTripMailLQ = QString(QChar(0x201C));
const QString kTripMailRQ = QString(QChar(0x201D));

using MailSetUp = std::function<void(reference::ModelWrapper&)>;

// The fields an e-mail renders, one "name=value" a line: the recipient
// only for a named one, the list, access date and address only for a
// posting.
std::string mailFields(reference::ModelWrapper& r)
{
    const qint16 type = r.RecipientType();
    const bool posting = type == 1;
    QMap<QString, QString> fields{{"author", r.author()},
                                  {"Subject", r.Subject()},
                                  {"RecipientType", QString::number(type)},
                                  {"title", type == 2 ? QString() : r.title()},
                                  {"PublishDate", r.PublishDate()}};
    if (posting) {
        fields.insert("AccessDate", r.AccessDate());
        fields.insert("WebSite", r.WebSite());
        fields.insert("Protocol", r.WebSite().isEmpty() ? QString() : r.Protocol());
    }
    return fieldLines(fields);
}

struct MlaEmailRoundTrip : MlaFixture {
    InstalledController installed{kEmail};
    std::shared_ptr<mla::Email> mail;

    void SetUp() override
    {
        MlaFixture::SetUp();
        mail = std::dynamic_pointer_cast<mla::Email>(style->ReferenceBuilder(4, settings()));
        ASSERT_TRUE(mail);
    }
    void TearDown() override
    {
        failOnErrorsReached();
        MlaFixture::TearDown();
    }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }
    // A typed text read into a fresh record as a note or an entry.
    std::shared_ptr<reference::ModelWrapper> readBack(const QString& typed, bool isFootnote)
    {
        auto record = kindRecord(kEmail, installed.controller);
        mail->setDataSource(record);
        QString text = typed;
        QString decorated, subTitle;
        QString title = mail->FindTitleImpl(text, isFootnote, decorated, subTitle);
        mail->parseEntry(text, title, isFootnote);
        return record;
    }
};

}  // namespace

TEST_F(MlaEmailRoundTrip, MessagesAndPostingsReadBackIntoTheSameFields)
{
    const struct {
        const char* label;
        MailSetUp setUp;
        QString entry;  // the works-cited entry
        QString note;
    } cases[] = {
        {"a message to a named recipient", [](reference::ModelWrapper&) {},
         "Sender, Ann. " + kTripMailLQ + "Re: Meeting." + kTripMailRQ + " E-mail to Ann Reader. 12 May 2008.",
         "Sender, Ann, " + kTripMailLQ + "Re: Meeting," + kTripMailRQ + " e-mail to Ann Reader, 12 May 2008."},
        {"a recipient with initials", [](reference::ModelWrapper& r) { r.setTitle("John R. Smith"); },
         "Sender, Ann. " + kTripMailLQ + "Re: Meeting." + kTripMailRQ + " E-mail to John R. Smith. 12 May 2008.",
         "Sender, Ann, " + kTripMailLQ + "Re: Meeting," + kTripMailRQ + " e-mail to John R. Smith, 12 May 2008."},
        {"a message to the author",
         [](reference::ModelWrapper& r) {
             r.setRecipientType(2);
             r.setTitle(QString());
         },
         "Sender, Ann. " + kTripMailLQ + "Re: Meeting." + kTripMailRQ + " E-mail to the author. 12 May 2008.",
         "Sender, Ann, " + kTripMailLQ + "Re: Meeting," + kTripMailRQ + " e-mail to the author, 12 May 2008."},
        {"a message without a subject", [](reference::ModelWrapper& r) { r.setSubject(QString()); },
         "Sender, Ann. E-mail to Ann Reader. 12 May 2008.", "Sender, Ann, e-mail to Ann Reader, 12 May 2008."},
        {"a posting with every field",
         [](reference::ModelWrapper& r) {
             r.setRecipientType(1);
             r.setTitle("List Name");
             r.setAccessDate("5 June 2008");
             r.setWebSite("lists.example.org/m/1");
         },
         "Sender, Ann. " + kTripMailLQ + "Re: Meeting." + kTripMailRQ +
             " Online posting. 12 May 2008. List Name. 5 June 2008 <http://lists.example.org/m/1>.",
         "Sender, Ann, " + kTripMailLQ + "Re: Meeting," + kTripMailRQ +
             " online posting, 12 May 2008, List Name, 5 June 2008 <http://lists.example.org/m/1>."},
        {"a posting at a secure address",
         [](reference::ModelWrapper& r) {
             r.setRecipientType(1);
             r.setTitle("List Name");
             r.setAccessDate("5 June 2008");
             r.setWebSite("https://lists.example.org/m/1");
         },
         "Sender, Ann. " + kTripMailLQ + "Re: Meeting." + kTripMailRQ +
             " Online posting. 12 May 2008. List Name. 5 June 2008 <https://lists.example.org/m/1>.",
         "Sender, Ann, " + kTripMailLQ + "Re: Meeting," + kTripMailRQ +
             " online posting, 12 May 2008, List Name, 5 June 2008 <https://lists.example.org/m/1>."},
        {"a posting to a newsgroup without a list name",
         [](reference::ModelWrapper& r) {
             r.setRecipientType(1);
             r.setTitle(QString());
             r.setAccessDate("5 June 2008");
             r.setWebSite("comp.lang.misc");
             r.setProtocol("news://");
         },
         "Sender, Ann. " + kTripMailLQ + "Re: Meeting." + kTripMailRQ +
             " Online posting. 12 May 2008. 5 June 2008 <news:comp.lang.misc>.",
         "Sender, Ann, " + kTripMailLQ + "Re: Meeting," + kTripMailRQ +
             " online posting, 12 May 2008, 5 June 2008 <news:comp.lang.misc>."},
        {"a posting without an address",
         [](reference::ModelWrapper& r) {
             r.setRecipientType(1);
             r.setTitle("List Name");
             r.setAccessDate("5 June 2008");
         },
         "Sender, Ann. " + kTripMailLQ + "Re: Meeting." + kTripMailRQ +
             " Online posting. 12 May 2008. List Name. 5 June 2008.",
         "Sender, Ann, " + kTripMailLQ + "Re: Meeting," + kTripMailRQ +
             " online posting, 12 May 2008, List Name, 5 June 2008."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto original = kindRecord(kEmail, installed.controller);
        original->setAuthor("Sender, Ann");
        original->setSubject("Re: Meeting");
        original->setRecipientType(0);
        original->setTitle("Ann Reader");
        original->setPublishDate("12 May 2008");
        c.setUp(*original);
        mail->setDataSource(original);
        for (const bool isFootnote : {false, true}) {
            SCOPED_TRACE(isFootnote ? "note" : "works cited");
            mail->setDataSource(original);
            const QString rendered = renderBook(settings(), *mail, *original, isFootnote);
            ASSERT_EQ(rendered.toStdString(), (isFootnote ? c.note : c.entry).toStdString());
            // A pasted text is told apart as the style wrote it.
            EXPECT_EQ(mail->IsFootnoteEntry(QString(), rendered), isFootnote);
            auto read = readBack(rendered, isFootnote);
            EXPECT_EQ(mailFields(*read), mailFields(*original));
            if (isFootnote) {
                EXPECT_EQ(read->Notes().toStdString(), "");
            }
            EXPECT_EQ(renderBook(settings(), *mail, *read, isFootnote).toStdString(), rendered.toStdString());
        }
    }
}

TEST_F(MlaEmailRoundTrip, FindingTheTitleLeavesTheSenderAlone)
{
    auto record = kindRecord(kEmail, installed.controller);
    record->setAuthor("Sender, Ann");
    mail->setDataSource(record);
    QString note = "Ann Sender, " + kTripMailLQ + "Re: Meeting," + kTripMailRQ + " e-mail to Ann Reader, 12 May 2008.";
    QString decorated, subTitle;
    const QString title = mail->FindTitleImpl(note, true, decorated, subTitle);
    EXPECT_TRUE(title.contains(QStringLiteral("Reader"))) << title.toStdString();
    EXPECT_EQ(record->author().toStdString(), "Sender, Ann");
    // parseEntry then reads the sender of the note itself.
    mail->parseEntry(note, decorated, true);
    EXPECT_EQ(record->author().toStdString(), "Sender, Ann");
    EXPECT_EQ(record->title().toStdString(), "Ann Reader");
}
