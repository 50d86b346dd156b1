// The Turabian e-mail class: its settings (notes only), the notes that the
// real templates make of its four items for each kind of recipient, and
// reading typed notes back into the record.
#include "styles/turabian/Email.h"
#include "tests/styles/turabian/BookFixture.h"
#include "tests/support/SlotRecord.h"

using namespace quillo;

namespace {

QString u8mail(const char* text) { return QString::fromUtf8(text); }

// An e-mail record that keeps the fields the class reads; the sender comes
// back as stored.
struct MailSlots : test::SlotRecord {
    qint16 recipientType = 0;
    MailSlots() { values = QStringList(16); }
    QString authorStr(bool, bool) override { return values[1]; }
    QString title() const override { return values[0]; }
    qint16 RecipientType() const override { return recipientType; }
    QString PublishDate() override { return values[8]; }
    QString Protocol() const override { return values[12]; }
    QString WebSite() const override { return values[5]; }
};

struct EmailKind : ::testing::Test {
    test::InstalledController installed{test::kEmail};
    test::FakeErrorReport::Installation errors;
    std::shared_ptr<reference::KwRefFormatterSettings> settings = installed.controller->currentModel->settings;
    std::shared_ptr<turabian::Email> mail;
    std::shared_ptr<MailSlots> fake = std::make_shared<MailSlots>();

    EmailKind()
    {
        mail = std::dynamic_pointer_cast<turabian::Email>(turabian::Main2().ReferenceBuilder(4, settings));
        mail->setDataSource(fake);
    }
    void TearDown() override
    {
        for (const auto& q : errors->questions)
            ADD_FAILURE() << "error " << q.number << " in " << q.procedure.toStdString();
    }
    void fill(qint16 type, const char* title, const char* site, const char* protocol = "http://")
    {
        fake->values = QStringList(16);
        fake->recipientType = type;
        fake->values[1] = QStringLiteral("Sender");
        fake->values[0] = QString::fromLatin1(title);
        fake->values[8] = QStringLiteral("March 3, 2004");
        fake->values[5] = QString::fromLatin1(site);
        fake->values[12] = QString::fromLatin1(protocol);
    }
    QString render(reference::IReferenceRecord& record, bool isFootnote, bool shortenedVersion = false)
    {
        return test::renderBook(settings, *mail, record, isFootnote, shortenedVersion);
    }
    // The typed note read into a fresh real record.
    std::shared_ptr<reference::ModelWrapper> parse(const QString& typed)
    {
        auto record = test::kindRecord(test::kEmail, installed.controller);
        mail->setDataSource(record);
        QString entry = typed;
        QString decorated, subTitle;
        EXPECT_TRUE(mail->IsFootnoteEntry(QString(), entry));
        QString title = mail->FindTitleImpl(entry, true, decorated, subTitle);
        mail->parseEntry(entry, title, true);
        EXPECT_EQ(entry, QString());
        return record;
    }
};

TEST_F(EmailKind, MetaDataKeepsTheMessagesOutOfTheBibliography)
{
    ASSERT_TRUE(mail);
    EXPECT_EQ(settings->accessDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(settings->publishDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_FALSE(settings->enableSubject());
    EXPECT_TRUE(settings->enablePersonalCommunication());
    EXPECT_FALSE(settings->enableMessageNumber());
    EXPECT_FALSE(settings->enableAccessDate());
    fill(2, "", "");
    reference::FormattedString pane;
    pane.Reset();
    EXPECT_EQ(settings->disablePane(pane, false, fake.get(), QStringLiteral("footnote")), 0);
    EXPECT_EQ(pane.toString(), u8mail("“Cite conversations, letters, e-mail messages, and the like only in notes.  You "
                                      "generally need not include them in your bibliography...” (Turabian 17.6.3)"));
    reference::FormattedString note;
    note.Reset();
    EXPECT_EQ(settings->disablePane(note, true, fake.get(), QStringLiteral("footnote")), 1);
}

TEST_F(EmailKind, NotesForEachKindOfRecipient)
{
    const struct {
        qint16 type;
        const char *title, *site, *protocol;
        const char *note, *bibliography;
    } rows[] = {
        {2, "ignored", "", "http://", "Sender, e-mail message to author, March 3, 2004.",
         "Sender. e-mail message to author. March 3, 2004."},
        {0, "Jane Roe", "", "http://", "Sender, e-mail message to Jane Roe, March 3, 2004.",
         "Sender. e-mail message to Jane Roe. March 3, 2004."},
        {1, "Listname", "lists.example.org/archive", "http://",
         "Sender, e-mail to Listname mailing list, March 3, 2004, http://lists.example.org/archive.",
         "Sender. e-mail to Listname mailing list. March 3, 2004. http://lists.example.org/archive."},
        {1, "Listname", "lists.example.org", "news://",
         "Sender, e-mail to Listname mailing list, March 3, 2004, news://lists.example.org.",
         "Sender. e-mail to Listname mailing list. March 3, 2004. news://lists.example.org."},
        // An address stored with its scheme is written once.
        {1, "Listname", "https://lists.example.org/archive", "http://",
         "Sender, e-mail to Listname mailing list, March 3, 2004, https://lists.example.org/archive.",
         "Sender. e-mail to Listname mailing list. March 3, 2004. https://lists.example.org/archive."},
        // A message to a person never shows an address.
        {0, "Jane Roe", "lists.example.org", "http://", "Sender, e-mail message to Jane Roe, March 3, 2004.",
         "Sender. e-mail message to Jane Roe. March 3, 2004."},
        {0, "", "", "http://", "Sender, March 3, 2004.", "Sender. March 3, 2004."},
        {1, "", "lists.example.org", "http://", "Sender, March 3, 2004, http://lists.example.org.",
         "Sender. March 3, 2004. http://lists.example.org."},
    };
    for (const auto& r : rows) {
        fill(r.type, r.title, r.site, r.protocol);
        EXPECT_EQ(render(*fake, true), u8mail(r.note)) << r.note;
        EXPECT_EQ(render(*fake, false), u8mail(r.bibliography)) << r.note;
        EXPECT_EQ(render(*fake, true, true), u8mail(r.note)) << r.note;
    }
}

TEST_F(EmailKind, FindTitleTakesTheRecipient)
{
    const struct {
        const char *entry, *title;
    } cases[] = {
        {"Sender, e-mail message to author, March 3, 2004.", "author"},
        {"Sender, e-mail message to Recipient Name, March 3, 2004.", "Recipient Name"},
        {"Sender, e-mail to Listname mailing list, March 3, 2004, http://lists.example.org.", "Listname"},
        {"Sender, e-mail message to Recipient Jr., March 3, 2004.", "Recipient Jr."},
        {"Sender, E-mail message to Recipient Name, March 3, 2004.", ""},
        {"Sender, email message to Recipient Name, March 3, 2004.", ""},
    };
    for (const auto& c : cases) {
        QString decorated, subTitle;
        EXPECT_EQ(mail->FindTitleImpl(u8mail(c.entry), true, decorated, subTitle), u8mail(c.title)) << c.entry;
    }
    EXPECT_TRUE(mail->IsFootnoteEntry(QStringLiteral("Doe, Jane"), QStringLiteral("Doe, Jane. A History.")));
    QString previous = QStringLiteral("Sender, e-mail message to author, March 3, 2004, 45.");
    EXPECT_EQ(mail->extractPageNumberFromFootnote(previous), QString());
}

TEST_F(EmailKind, ParseEntryFillsTheRecord)
{
    struct Row {
        const char* entry;
        const char* author;
        qint16 type;
        const char *title, *date, *protocol, *site, *notes;
    };
    const Row rows[] = {
        {"Sender, e-mail message to author, March 3, 2004.", "Sender", 2, "kept", "March 3, 2004", "kept://", "", ""},
        {"Sender, e-mail message to Recipient Name, March 3, 2004. Sent from home.", "Sender", 0, "Recipient Name",
         "March 3, 2004", "kept://", "", "Sent from home"},
        {"Sender, e-mail to Listname mailing list, March 3, 2004, http://lists.example.org/archive.", "Sender", 1,
         "Listname", "March 3, 2004", "http://", "lists.example.org/archive", ""},
        {"Sender, e-mail to Listname mailing list, March 3, 2004, http://lists.example.org/archive archived copy.",
         "Sender", 1, "Listname", "March 3, 2004", "http://", "lists.example.org/archive", "archived copy"},
        {"Sender, e-mail to Listname mailing list, March 3, 2004, ftp://files.example.org.", "Sender", 1, "Listname",
         "March 3, 2004", "ftp://", "files.example.org", ""},
        // The secure archive keeps its scheme in the site.
        {"Sender, e-mail to Listname mailing list, March 3, 2004, https://lists.example.org/archive.", "Sender", 1,
         "Listname", "March 3, 2004", "kept://", "https://lists.example.org/archive", ""},
        // A period after the title goes like a comma; the sender is what
        // stands before the last comma, if not first.
        {"Smith, John, e-mail message to Roe. March 3, 2004.", "Smith, John", 0, "Roe", "March 3, 2004", "kept://", "",
         ""},
        {", e-mail message to Roe, March 3, 2004.", "", 0, "Roe", "March 3, 2004", "kept://", "", ""},
        {"Sender e-mail message to Roe, March 3, 2004.", "", 0, "Roe", "March 3, 2004", "kept://", "", ""},
        // Without a known scheme the date runs to the first period.
        {"Sender, e-mail message to Roe, March 3, 2004. www.example.org archive.", "Sender", 0, "Roe", "March 3, 2004",
         "kept://", "", "www.example.org archive"},
    };
    for (const Row& r : rows) {
        auto record = test::kindRecord(test::kEmail, installed.controller);
        record->setTitle(QStringLiteral("kept"));
        record->setProtocol(QStringLiteral("kept://"));
        mail->setDataSource(record);
        QString entry = u8mail(r.entry);
        QString decorated, subTitle;
        QString title = mail->FindTitleImpl(entry, true, decorated, subTitle);
        mail->parseEntry(entry, title, true);
        EXPECT_EQ(record->author(), u8mail(r.author)) << r.entry;
        EXPECT_EQ(record->RecipientType(), r.type) << r.entry;
        EXPECT_EQ(record->title(), u8mail(r.title)) << r.entry;
        EXPECT_EQ(record->PublishDate(), u8mail(r.date)) << r.entry;
        EXPECT_EQ(record->Protocol(), u8mail(r.protocol)) << r.entry;
        EXPECT_EQ(record->WebSite(), u8mail(r.site)) << r.entry;
        EXPECT_EQ(record->Notes(), u8mail(r.notes)) << r.entry;
        EXPECT_EQ(entry, QString()) << r.entry;
    }

    // A capital "E-mail" finds no title: nothing is taken for the sender or
    // the recipient, and the text goes to the date and the notes.
    auto record = parse(u8mail("Sender, E-mail message to Roe, March 3, 2004. Seen."));
    EXPECT_EQ(record->author(), QString());
    EXPECT_EQ(record->title(), QString());
    EXPECT_EQ(record->RecipientType(), 0);
    EXPECT_EQ(record->Notes(), QStringLiteral("Seen"));
}

// A note of each kind of recipient, rendered by the real record and read
// back, gives the same fields and renders the same again.
TEST_F(EmailKind, NotesReadBackIntoTheSameFields)
{
    const struct {
        qint16 type;
        const char *title, *site;
    } rows[] = {
        {0, "Jane Roe", ""},
        {1, "Birders", "lists.example.org/archive"},
        {1, "Birders", "https://lists.example.org/archive"},
        {2, "", ""},
    };
    for (const auto& r : rows) {
        auto record = test::kindRecord(test::kEmail, installed.controller);
        record->setAuthor(QStringLiteral("Sender"));
        record->setRecipientType(r.type);
        record->setTitle(QString::fromLatin1(r.title));
        record->setPublishDate(QStringLiteral("March 3, 2004"));
        record->setWebSite(QString::fromLatin1(r.site));
        mail->setDataSource(record);
        const QString note = render(*record, true);

        auto fresh = parse(note);
        EXPECT_EQ(fresh->RecipientType(), r.type) << note.toStdString();
        EXPECT_EQ(fresh->author(), QStringLiteral("Sender")) << note.toStdString();
        if (r.type != 2) {
            EXPECT_EQ(fresh->title(), QString::fromLatin1(r.title)) << note.toStdString();
        }
        EXPECT_EQ(fresh->PublishDate(), QStringLiteral("March 3, 2004")) << note.toStdString();
        EXPECT_EQ(fresh->WebSite(), QString::fromLatin1(r.site)) << note.toStdString();
        EXPECT_EQ(render(*fresh, true), note);
    }
}

}  // namespace
