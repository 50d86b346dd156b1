// The MLA reference-work entry parser against a record that keeps what it is
// given and logs every write: the worked works-cited entry step by step, the
// same reference as a note, and the edge cases through parseEntry. Names and
// years are read by real part templates with MLA's options.
#include "styles/mla/ReferenceWork.h"
#include "tests/support/RecordingBookRecord.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace quillo;

namespace {

const QString kWorkLQ = QString(QChar(0x201C));
const QString kWorkRQ = QString(QChar(0x201D));

// The recording record with the reference work's own fields.
class RecordingWorkRecord : public test::RecordingBookRecord {
public:
    RecordingWorkRecord() : RecordingBookRecord(test::mlaRecordingOptions()) {}

    void setReferenceWork(const QString& v) override { keep(QStringLiteral("ReferenceWork"), v); }
    QString ReferenceWork() const override { return field(QStringLiteral("ReferenceWork")); }
    void setEditionReference(const QString& v) override { keep(QStringLiteral("EditionReference"), v); }
    QString EditionReference() override { return field(QStringLiteral("EditionReference")); }
    void setIsEditionType(bool v) override { keep(QStringLiteral("isEditionType"), v ? "True" : "False"); }
    bool isEditionType() const override { return field(QStringLiteral("isEditionType")) == QStringLiteral("True"); }
    void setReferenceOwner(const QString& v) override { keep(QStringLiteral("ReferenceOwner"), v); }
    QString ReferenceOwner() const override { return field(QStringLiteral("ReferenceOwner")); }

private:
    void keep(const QString& name, const QString& value)
    {
        fields[name] = value;
        writes << name + QLatin1Char('=') + value;
    }
};

enum class WorkStep { Title, WebAndNotes, Medium, AccessDate, YearAndOwner, Edition, Entry };

struct MlaReferenceWorkParser : ::testing::Test {
    std::shared_ptr<RecordingWorkRecord> record = std::make_shared<RecordingWorkRecord>();
    std::shared_ptr<mla::Reference> work = std::make_shared<mla::Reference>();

    void SetUp() override { work->setDataSource(record); }

    QString names(const QString& typed)
    {
        QString text = typed;
        record->modelAuthor->Parse(text, QString());
        return record->modelAuthor->toString(false, false);
    }

    void run(WorkStep step, QString& str, bool note)
    {
        const QString separator = note ? QStringLiteral(",") : QStringLiteral(".");
        QString title;
        switch (step) {
        case WorkStep::Title:
            work->parseAndRemoveTitle(str);
            break;
        case WorkStep::WebAndNotes:
            work->parseAndRemoveWebsiteAndNotes(str, note);
            break;
        case WorkStep::Medium:
            work->parseAndRemovePrintMedium(str);
            break;
        case WorkStep::AccessDate:
            work->parseAndRemoveAccessDate(str, separator);
            break;
        case WorkStep::YearAndOwner:
            work->parseAndRemoveYearAndOwner(str, separator);
            break;
        case WorkStep::Edition:
            work->parseAndRemoveEdition(str, separator);
            break;
        case WorkStep::Entry:
            work->parseEntry(str, title, note);
            break;
        }
    }

    void expectFields(const QMap<QString, QString>& fields, const QStringList& unwritten = {})
    {
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            EXPECT_TRUE(record->written(it.key())) << it.key().toStdString();
            EXPECT_EQ(record->field(it.key()), it.value()) << it.key().toStdString();
        }
        for (const QString& name : unwritten)
            EXPECT_FALSE(record->written(name)) << name.toStdString() << " = " << record->field(name).toStdString();
    }
};

}  // namespace

TEST_F(MlaReferenceWorkParser, WorkedEntryStepByStep)
{
    QString str = "Grant, Mary. " + kWorkLQ + "Glacier." + kWorkRQ +
                  " Concise Encyclopedia of Earth. 15th ed. 2008. Owner Press. 12 Mar 2009 <http://address>.";
    const struct {
        WorkStep step;
        QString rest;
        QMap<QString, QString> fields;
        QStringList unwritten;
    } steps[] = {
        {WorkStep::Title,
         "Concise Encyclopedia of Earth. 15th ed. 2008. Owner Press. 12 Mar 2009 <http://address>.",
         {{"author", names("Grant, Mary.")}, {"title", "Glacier"}},
         {}},
        {WorkStep::WebAndNotes,
         "Concise Encyclopedia of Earth. 15th ed. 2008. Owner Press. 12 Mar 2009",
         {{"WebSite", "address"}},
         {"Notes"}},
        {WorkStep::Medium, "Concise Encyclopedia of Earth. 15th ed. 2008. Owner Press. 12 Mar 2009", {}, {}},
        {WorkStep::AccessDate,
         "Concise Encyclopedia of Earth. 15th ed. 2008. Owner Press.",
         {{"AccessDate", "12 Mar 2009"}},
         {}},
        {WorkStep::YearAndOwner,
         "Concise Encyclopedia of Earth. 15th ed.",
         {{"PublishDate", "2008"}, {"ReferenceOwner", "Owner Press"}},
         {}},
        {WorkStep::Edition,
         "Concise Encyclopedia of Earth",
         {{"EditionReference", "15th"}, {"isEditionType", "True"}},
         {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.rest.toStdString());
        run(s.step, str, false);
        EXPECT_EQ(str, s.rest);
        expectFields(s.fields, s.unwritten);
    }
    // The edition is written in the record's mode, the switch after it.
    EXPECT_LT(record->writes.indexOf("EditionReference=15th"), record->writes.indexOf("isEditionType=True"));
}

TEST_F(MlaReferenceWorkParser, NoteAndWorksCitedGiveTheSameFields)
{
    const QMap<QString, QString> common{{"title", "Glacier"},
                                        {"WebSite", "address"},
                                        {"AccessDate", "12 Mar 2009"},
                                        {"PublishDate", "2008"},
                                        {"ReferenceOwner", "Owner Press"},
                                        {"EditionReference", "15th"},
                                        {"isEditionType", "True"},
                                        {"ReferenceWork", "Concise Encyclopedia of Earth"}};
    QString note = "Mary Grant, " + kWorkLQ + "Glacier," + kWorkRQ +
                   " Concise Encyclopedia of Earth, 15th ed., 2008, Owner Press, 12 Mar 2009 <http://address>. "
                   "Seen online.";
    run(WorkStep::Entry, note, true);
    expectFields(common);
    expectFields({{"author", names("Mary Grant")}, {"Notes", "Seen online."}});
    EXPECT_EQ(note, "Concise Encyclopedia of Earth");

    record = std::make_shared<RecordingWorkRecord>();
    work->setDataSource(record);
    record->setNotes("kept");
    QString entry = "Grant, Mary. " + kWorkLQ + "Glacier." + kWorkRQ +
                    " Concise Encyclopedia of Earth. 15th ed. 2008. Owner Press. 12 Mar 2009 <https://address>.";
    run(WorkStep::Entry, entry, false);
    QMap<QString, QString> cited = common;
    cited["WebSite"] = "https://address";  // only "http://" is taken off
    expectFields(cited);
    expectFields({{"author", names("Grant, Mary.")}, {"Notes", "kept"}});
}

TEST_F(MlaReferenceWorkParser, EdgeCasesThroughParseEntry)
{
    const QString title = kWorkLQ + "Glacier." + kWorkRQ;
    const struct {
        const char* label;
        QString str;
        bool note;
        QMap<QString, QString> fields;
    } cases[] = {
        {"print: the medium word reaches no field",
         "Grant, Mary. " + title + " Concise Encyclopedia of Earth. 15th ed. 2008. Print.",
         false,
         {{"title", "Glacier"},
          {"ReferenceWork", "Concise Encyclopedia of Earth"},
          {"EditionReference", "15th"},
          {"PublishDate", "2008"},
          {"ReferenceOwner", ""},
          {"AccessDate", ""},
          {"WebSite", ""}}},
        {"a printed note",
         "Mary Grant, " + kWorkLQ + "Glacier," + kWorkRQ + " Concise Encyclopedia, 2008 , Print.",
         true,
         {{"PublishDate", "2008"}, {"ReferenceOwner", ""}, {"ReferenceWork", "Concise Encyclopedia"}}},
        {"a name merely ending in Print. stays",
         title + " Fine Print.",
         false,
         {{"ReferenceWork", "Fine Print"}, {"PublishDate", ""}, {"EditionReference", ""}}},
        {"no left quotation mark",
         "Grant, Mary. Glacier. Concise Encyclopedia. 2008.",
         false,
         {{"author", ""},
          {"title", ""},
          {"PublishDate", "2008"},
          {"ReferenceWork", "Grant, Mary. Glacier. Concise Encyclopedia"}}},
        {"the title first: no author",
         title + " Concise Encyclopedia. 2008.",
         false,
         {{"author", ""}, {"title", "Glacier"}, {"ReferenceWork", "Concise Encyclopedia"}}},
        {"no closing quotation mark",
         "Grant, Mary. " + kWorkLQ + "Glacier. Concise Encyclopedia. 2008.",
         false,
         {{"title", "Glacier. Concise Encyclopedia. 2008"},
          {"PublishDate", ""},
          {"ReferenceWork", ""},
          {"EditionReference", ""}}},
        {"no edition: the name keeps no closing period",
         title + " Concise Encyclopedia. 2008. Owner Press.",
         false,
         {{"ReferenceWork", "Concise Encyclopedia"}, {"ReferenceOwner", "Owner Press"}}},
        {"the year first: no period as the work's name",
         title + " 2008. Owner Press. More Owner.",
         false,
         {{"PublishDate", "2008"}, {"ReferenceOwner", "Owner Press. More Owner"}, {"ReferenceWork", ""}}},
        {"an edition without a separator before it",
         title + " 15th ed. 2008.",
         false,
         {{"EditionReference", "15th"}, {"ReferenceWork", ""}, {"isEditionType", "True"}}},
        {"a note's edition without a separator before it",
         kWorkLQ + "Glacier," + kWorkRQ + " 15th ed.,",
         true,
         {{"EditionReference", "15th"}, {"ReferenceWork", ""}}},
        {"a note without an address",
         "Mary Grant, " + kWorkLQ + "Glacier," + kWorkRQ + " Concise Encyclopedia, 2008",
         true,
         {{"WebSite", ""}, {"Notes", ""}, {"PublishDate", "2008"}, {"ReferenceWork", "Concise Encyclopedia"}}},
        {"an entry's access date with an abbreviated month",
         title + " Concise Encyclopedia. 2008. Owner Press. 4 Apr. 2011 <http://a>.",
         false,
         {{"AccessDate", "4 Apr. 2011"}, {"ReferenceOwner", "Owner Press"}, {"ReferenceWork", "Concise Encyclopedia"}}},
        {"a note's date with a comma inside is no access date",
         "Mary Grant, " + kWorkLQ + "Glacier," + kWorkRQ + " Concise Encyclopedia, 2008, Mar 12, 2009 <http://a>.",
         true,
         {{"AccessDate", ""}, {"PublishDate", "2008"}, {"ReferenceOwner", "Mar 12, 2009"}, {"WebSite", "a"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        record = std::make_shared<RecordingWorkRecord>();
        work->setDataSource(record);
        QString str = c.str;
        run(WorkStep::Entry, str, c.note);
        expectFields(c.fields);
        EXPECT_EQ(record->field("isEditionType"), "True");
    }
}
