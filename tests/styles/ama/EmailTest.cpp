// The AMA e-mail message: its parenthetical citation rendered from the real
// record, both previews, the parse steps on a small recording record, and a
// rendered citation read back into its four fields.
#include "AmaFixture.h"

#include "references/FormattedString.h"
#include "references/record/ModelWrapper.h"
#include "styles/ama/Email.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/SlotRecord.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

// The four e-mail fields as written; the sender as handed to the author
// template.
class MailRecord : public SlotRecord {
public:
    MailRecord() { values = QStringList(16); }
    QString sender, recipient, address, date;
    QString parseCommon(qint16 whichType, QString& str, QString*) override
    {
        if (whichType != 0)
            throw Error::notSupported(QStringLiteral("parseCommon"), QStringLiteral("MailRecord"));
        sender = str;
        return str;
    }
    QString title() const override { return recipient; }
    void setTitle(const QString& v) override { recipient = v; }
    QString Subject() const override { return address; }
    void setSubject(const QString& v) override { address = v; }
    QString PublishDate() override { return date; }
    void setPublishDate(const QString& v) override { date = v; }
};

struct AmaEmail : AmaFixture {
    InstalledController installed{kEmail};
    std::shared_ptr<ama::Email> mail;
    std::shared_ptr<reference::ModelWrapper> real = kindRecord(kEmail, installed.controller);

    void SetUp() override
    {
        mail = std::dynamic_pointer_cast<ama::Email>(style->ReferenceBuilder(4, settings()));
        ASSERT_TRUE(mail) << reports();
        mail->setDataSource(real);
    }
    void TearDown() override { EXPECT_TRUE(errors->questions.isEmpty()) << reports(); }
    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }
    void fill(const char* sender, const char* recipient, const char* address, const char* date)
    {
        real->setAuthor(QString::fromLatin1(sender));
        real->setTitle(QString::fromLatin1(recipient));
        real->setSubject(QString::fromLatin1(address));
        real->setPublishDate(QString::fromLatin1(date));
    }
};

}  // namespace

TEST_F(AmaEmail, TheParentheticalCitation)
{
    const struct {
        const char* sender;
        const char* recipient;
        const char* address;
        const char* date;
        const char* rendered;
    } cases[] = {
        {"Sender", "Recipient", "address", "May 6, 2005", "(Sender, Recipient [address], e-mail, May 6, 2005)."},
        // No blank before the comma when a name meets the date.
        {"Sender", "Recipient", "", "May 6, 2005", "(Sender, Recipient, e-mail, May 6, 2005)."},
        {"Sender", "", "", "May 6, 2005", "(Sender, e-mail, May 6, 2005)."},
        {"", "", "", "May 6, 2005", "(May 6, 2005)."},
        {"Sender", "", "", "", "(Sender)."},
        {"", "", "address", "May 6, 2005", "[address], e-mail, May 6, 2005)."},
        {"Sender", "Recipient", "address", "", "(Sender, Recipient [address]."},
        // Names with initials and periods; the date read and written as "mmmm d, yyyy".
        {"John Smith", "Kate Jones", "", "6 May 2005", "(J. Smith, K. Jones, e-mail, May 6, 2005)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rendered);
        fill(c.sender, c.recipient, c.address, c.date);
        EXPECT_EQ(renderBook(settings(), *mail, *real, true), QString::fromLatin1(c.rendered));
        EXPECT_EQ(renderBook(settings(), *mail, *real, false), QString::fromLatin1(c.rendered));
    }
}

TEST_F(AmaEmail, TheSettingsAndThePanes)
{
    auto s = settings();
    EXPECT_EQ(s->publishDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_EQ(s->OutputTypeOverride(), QStringLiteral("citation"));
    EXPECT_TRUE(s->UseDefaultTemplate());
    // No citation template: the minimal rendering adds nothing.
    reference::FormattedString minimal;
    minimal.Reset();
    EXPECT_FALSE(s->ToMinimalFormattedString(minimal, QStringLiteral("Sender"), real, false, false));
    EXPECT_TRUE(minimal.isEmpty());

    fill("Sender", "Recipient", "address", "May 6, 2005");
    const QString refused = QString::fromUtf8(
        "\u201CReferences to e-mail messages, as to other forms of personal communication should be listed "
        "parenthetically in the text\u201D (AMA 2.12.46)");
    const struct {
        bool isFootnote;
        const char* outputType;
        bool shown;  // the citation renders
    } panes[] = {
        {false, "citation", false},
        {false, "numbered reference", false},
        {true, "numbered reference", false},
        {true, "citation", true},
    };
    for (const auto& p : panes) {
        SCOPED_TRACE(std::string(p.outputType) + (p.isFootnote ? " note" : " list"));
        reference::FormattedString pane;
        pane.Reset();
        const qint32 answer = s->disablePane(pane, p.isFootnote, real.get(), QString::fromLatin1(p.outputType));
        EXPECT_EQ(answer == 1, p.shown);
        if (!p.shown) {
            EXPECT_EQ(pane.toString(), refused);
        }
    }
}

TEST_F(AmaEmail, TypedEntriesAndNoTitleOrPage)
{
    const struct {
        const char* typed;
        const char* sender;
        const char* recipient;
        const char* address;
        const char* date;
    } cases[] = {
        {"(Sender, Recipient [address], e-mail, May 6, 2005).", "Sender", "Recipient", "address", "May 6, 2005"},
        {"(Sender, Recipient, e-mail, May 6, 2005).", "Sender", "Recipient", "", "May 6, 2005"},
        {"(Sender, Recipient , e-mail, May 6, 2005).", "Sender", "Recipient", "", "May 6, 2005"},
        {"Sender, e-mail, May 6, 2005", "Sender", "", "", "May 6, 2005"},
        {"Sender, Recipient", "Sender", "Recipient", "", ""},
        {"Sender, Recipient, May 6, 2005", "Sender", "Recipient", "", "May 6, 2005"},
        {"Sender May 2005", "", "", "", "Sender May 2005"},
        {"(Sender, Recipient [address], E-MAIL, May 6, 2005).", "Sender", "Recipient", "address", "May 6, 2005"},
        {"(Sender, Recipient [address] more], e-mail, May 6, 2005).", "Sender", "Recipient", "address] more",
         "May 6, 2005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto record = std::make_shared<MailRecord>();
        mail->setDataSource(record);
        QString text = QString::fromLatin1(c.typed);
        QString title;
        mail->parseEntry(text, title, false);
        EXPECT_EQ(record->sender, QString::fromLatin1(c.sender));
        EXPECT_EQ(record->recipient, QString::fromLatin1(c.recipient));
        EXPECT_EQ(record->address, QString::fromLatin1(c.address));
        EXPECT_EQ(record->date, QString::fromLatin1(c.date));

        EXPECT_FALSE(mail->IsFootnoteEntry(QStringLiteral("Sender"), QString::fromLatin1(c.typed)));
        QString decorated = QStringLiteral("Recipient");
        QString subTitle = QStringLiteral("Sub");
        EXPECT_EQ(mail->FindTitleImpl(QString::fromLatin1(c.typed), false, decorated, subTitle), QString());
        EXPECT_EQ(decorated, QStringLiteral("Recipient"));
        EXPECT_EQ(subTitle, QStringLiteral("Sub"));
        QString note = QString::fromLatin1(c.typed);
        EXPECT_EQ(mail->extractPageNumberFromFootnote(note), QString());
        EXPECT_EQ(note, QString::fromLatin1(c.typed));
    }
}

TEST_F(AmaEmail, ARenderedCitationReadsBackIntoItsFields)
{
    fill("Sender", "Recipient", "address", "May 6, 2005");
    QString text = renderBook(settings(), *mail, *real, true);
    auto fresh = kindRecord(kEmail, installed.controller);
    mail->setDataSource(fresh);
    QString title;
    mail->parseEntry(text, title, false);
    EXPECT_EQ(fresh->authorStr(true, false), QStringLiteral("Sender"));
    EXPECT_EQ(fresh->title(), QStringLiteral("Recipient"));
    EXPECT_EQ(fresh->Subject(), QStringLiteral("address"));
    EXPECT_EQ(fresh->PublishDate(), QStringLiteral("May 6, 2005"));
    EXPECT_EQ(renderBook(settings(), *mail, *fresh, true),
              QStringLiteral("(Sender, Recipient [address], e-mail, May 6, 2005)."));
}
