// The MLA e-mail: its template on the real part templates with MLA's
// settings, rendered from the real record as messages and postings, and its
// answers about typed entries.
#include "MlaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/mla/Email.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kLeft = QString(QChar(0x201C));
const QString kRight = QString(QChar(0x201D));

struct MlaEmail : MlaFixture {
    InstalledController installed{kEmail};
    std::shared_ptr<mla::Email> message;
    std::shared_ptr<reference::ModelWrapper> record = kindRecord(kEmail, installed.controller);

    void SetUp() override
    {
        MlaFixture::SetUp();
        message = std::dynamic_pointer_cast<mla::Email>(style->ReferenceBuilder(4, settings()));
        ASSERT_TRUE(message);
        record->setAuthor(QStringLiteral("Sender, Ann"));
        record->setSubject(QStringLiteral("Re: Meeting"));
        record->setRecipientType(0);
        record->setTitle(QStringLiteral("Ann Reader"));
        record->setPublishDate(QStringLiteral("12 May 2008"));
        message->setDataSource(record);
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
    QString entry() { return renderBook(settings(), *message, *record, false); }
    QString note() { return renderBook(settings(), *message, *record, true); }
};

}  // namespace

TEST_F(MlaEmail, MessagesToAPersonToTheAuthorAndToNoOne)
{
    EXPECT_EQ(entry(), "Sender, Ann. " + kLeft + "Re: Meeting." + kRight + " E-mail to Ann Reader. 12 May 2008.");
    EXPECT_EQ(note(), "Sender, Ann, " + kLeft + "Re: Meeting," + kRight + " e-mail to Ann Reader, 12 May 2008.");
    // A message's access date and address are never written.
    record->setAccessDate(QStringLiteral("5 June 2008"));
    record->setWebSite(QStringLiteral("lists.example.org/m/1"));
    EXPECT_EQ(entry(), "Sender, Ann. " + kLeft + "Re: Meeting." + kRight + " E-mail to Ann Reader. 12 May 2008.");
    record->setRecipientType(2);
    EXPECT_EQ(entry(), "Sender, Ann. " + kLeft + "Re: Meeting." + kRight + " E-mail to the author. 12 May 2008.");
    record->setRecipientType(0);
    record->setTitle(QString());
    EXPECT_EQ(entry(), "Sender, Ann. " + kLeft + "Re: Meeting." + kRight + " 12 May 2008.");
    // A subject ending in "?" drops the period of what follows it.
    record->setTitle(QStringLiteral("Ann Reader"));
    record->setSubject(QStringLiteral("Lunch?"));
    EXPECT_EQ(entry(), "Sender, Ann. " + kLeft + "Lunch?" + kRight + " E-mail to Ann Reader. 12 May 2008.");
    // The shortened version and the note form change none of the texts.
    auto itemsOf = [&](bool isFootnote, bool shortened) {
        QStringList items(7);
        QList<reference::IFormattedStringPtr> formatted;
        for (int i = 0; i < 7; ++i)
            formatted << std::make_shared<reference::FormattedString>();
        EXPECT_FALSE(message->ToFormattedStringImpl(isFootnote, items, formatted, shortened));
        return items;
    };
    EXPECT_EQ(itemsOf(false, true), itemsOf(false, false));
    EXPECT_EQ(itemsOf(true, true), itemsOf(false, false));

    auto recipientOnly = kindRecord(kEmail, installed.controller);
    recipientOnly->setRecipientType(0);
    recipientOnly->setTitle(QStringLiteral("Ann Reader"));
    message->setDataSource(recipientOnly);
    EXPECT_EQ(renderBook(settings(), *message, *recipientOnly, false), QStringLiteral("E-mail to Ann Reader."));
    EXPECT_EQ(renderBook(settings(), *message, *recipientOnly, true), QStringLiteral("E-mail to Ann Reader."));
}

TEST_F(MlaEmail, Postings)
{
    record->setRecipientType(1);
    record->setTitle(QStringLiteral("List Name"));
    record->setAccessDate(QStringLiteral("5 June 2008"));
    record->setWebSite(QStringLiteral("https://lists.example.org/m/1"));
    EXPECT_EQ(entry(), "Sender, Ann. " + kLeft + "Re: Meeting." + kRight +
                           " Online posting. 12 May 2008. List Name. 5 June 2008 <https://lists.example.org/m/1>.");
    EXPECT_EQ(note(), "Sender, Ann, " + kLeft + "Re: Meeting," + kRight +
                          " online posting, 12 May 2008, List Name, 5 June 2008 <https://lists.example.org/m/1>.");
    // A site without a scheme takes the record's protocol; "news://" is "news:".
    record->setWebSite(QStringLiteral("lists.example.org/m/1"));
    EXPECT_TRUE(entry().endsWith(QStringLiteral("5 June 2008 <http://lists.example.org/m/1>.")))
        << entry().toStdString();
    record->setProtocol(QStringLiteral("news://"));
    EXPECT_TRUE(entry().endsWith(QStringLiteral("5 June 2008 <news:lists.example.org/m/1>."))) << entry().toStdString();
    // Without a site the entry ends with the access date.
    record->setWebSite(QString());
    EXPECT_TRUE(entry().endsWith(QStringLiteral("List Name. 5 June 2008."))) << entry().toStdString();
    // Without a subject "Online posting." follows the sender.
    record->setSubject(QString());
    EXPECT_EQ(entry(), QStringLiteral("Sender, Ann. Online posting. 12 May 2008. List Name. 5 June 2008."));

    auto senderAndAddress = kindRecord(kEmail, installed.controller);
    senderAndAddress->setRecipientType(1);
    senderAndAddress->setAuthor(QStringLiteral("Sender, Ann"));
    senderAndAddress->setWebSite(QStringLiteral("lists.example.org/m/1"));
    message->setDataSource(senderAndAddress);
    EXPECT_EQ(renderBook(settings(), *message, *senderAndAddress, false),
              QStringLiteral("Sender, Ann. Online posting.  <http://lists.example.org/m/1>."));
    EXPECT_EQ(renderBook(settings(), *message, *senderAndAddress, true),
              QStringLiteral("Sender, Ann, <http://lists.example.org/m/1>."));
}

TEST_F(MlaEmail, TypedEntries)
{
    const struct {
        QString entry;
        bool note;
    } notes[] = {
        {"", false},
        // The markers as the style writes them decide: a works-cited entry
        // and a note of each kind.
        {"Sender, Ann. " + kLeft + "Re: Meeting." + kRight + " E-mail to Ann Reader. 12 May 2008.", false},
        {"Ann Sender, " + kLeft + "Re: Meeting," + kRight + " e-mail to Ann Reader, 12 May 2008.", true},
        {"Sender, Ann. Online posting. 12 May 2008. List Name. 5 June 2008 <http://l.org/m>.", false},
        {"Ann Sender, " + kLeft + "Re," + kRight + " online posting, 12 May 2008, List Name, 5 June 2008.", true},
        // Other capitals: a posting is an entry, a message a note.
        {"Sender, Ann. Online Posting. 12 May 2008. List Name.", false},
        {"Ann Sender, ONLINE POSTING, 12 May 2008, List Name.", false},
        {"Ann Sender, \"Re: Meeting,\" E-Mail To Ann Reader, 12 May 2008.", true},
        {"Sender, Ann, Re, Meeting.", true},
        {"Sender, Ann. Re. Meeting.", false},
    };
    for (const auto& n : notes)
        EXPECT_EQ(message->IsFootnoteEntry(QString(), n.entry), n.note) << n.entry.toStdString();

    QString none, noSub;
    // The recipient, read without touching the record's sender.
    const QString note = "Ann Sender, " + kLeft + "Re: Meeting," + kRight + " e-mail to Ann Reader, 12 May 2008.";
    const QString recipient = message->FindTitleImpl(note, true, none, noSub);
    EXPECT_TRUE(recipient.contains(QStringLiteral("Reader"))) << recipient.toStdString();
    EXPECT_EQ(record->author(), QStringLiteral("Sender, Ann"));
    EXPECT_EQ(message->FindTitleImpl(QStringLiteral("Sender, Ann. \"Hi.\" E-mail to the author. 12 May 2008."), false,
                                     none, noSub),
              QStringLiteral("the author"));
    EXPECT_EQ(message->FindTitleImpl(QStringLiteral("Sender, Ann. Online posting. 12 May 2008. List Name."), false,
                                     none, noSub),
              QString());
    EXPECT_EQ(message->FindTitleImpl(
                  QStringLiteral("Sender, Ann. Message posted to the Birds electronic mailing list. 12 May 2008."),
                  false, none, noSub),
              QStringLiteral("the Birds"));
    QString anyNote = QStringLiteral("Ann Sender, e-mail to Ann Reader, 45.");
    EXPECT_EQ(message->extractPageNumberFromFootnote(anyNote), QString());
}
