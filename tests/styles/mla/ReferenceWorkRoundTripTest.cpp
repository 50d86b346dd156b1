// MLA reference-work entries rendered from the real record, read back into a
// fresh real record as the reference model reads a typed entry (periods out
// of dates, IsFootnoteEntry, FindTitleImpl, parseEntry) and rendered again:
// the fields and the text come back the same, online and in print.
#include "MlaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/mla/ReferenceWork.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

#include <QRegularExpression>

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kWorkTripLQ = QString(QChar(0x201C));
const QString kWorkTripRQ = QString(QChar(0x201D));

// The fields a reference-work entry renders, one "name=value" a line.
std::string referenceWorkFields(reference::ModelWrapper& r)
{
    const QMap<QString, QString> fields{{"author", r.author()},
                                        {"title", r.title()},
                                        {"ReferenceWork", r.ReferenceWork()},
                                        {"EditionReference", r.EditionReference()},
                                        {"isEditionType", r.isEditionType() ? "True" : "False"},
                                        {"PublishDate", r.PublishDate()},
                                        {"ReferenceOwner", r.ReferenceOwner()},
                                        {"AccessDate", r.AccessDate()},
                                        {"WebSite", r.WebSite()}};
    return fieldLines(fields);
}

struct MlaReferenceWorkRoundTrip : MlaFixture {
    InstalledController installed{kReferenceWork};
    std::shared_ptr<mla::Reference> work;

    void SetUp() override
    {
        MlaFixture::SetUp();
        work = std::dynamic_pointer_cast<mla::Reference>(style->ReferenceBuilder(2, settings()));
        ASSERT_TRUE(work);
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
    QString render(reference::ModelWrapper& record)
    {
        work->setDataSource(std::shared_ptr<reference::ModelWrapper>(&record, [](auto*) {}));
        return renderBook(settings(), *work, record, false);
    }
    // A typed works-cited entry read into a fresh record. The month's period
    // goes first, as the reference model takes it out of dates.
    std::shared_ptr<reference::ModelWrapper> readEntry(const QString& typed)
    {
        auto record = kindRecord(kReferenceWork, installed.controller);
        work->setDataSource(record);
        QString text = typed;
        text.replace(QRegularExpression(QStringLiteral("\\b(Jan|Feb|Mar|Apr|Aug|Sept|Oct|Nov|Dec)\\. ")),
                     QStringLiteral("\\1 "));
        const bool isFootnote = work->IsFootnoteEntry(QString(), text);
        EXPECT_FALSE(isFootnote);
        QString decorated, subTitle;
        QString title = work->FindTitleImpl(text, isFootnote, decorated, subTitle);
        work->parseEntry(text, title, isFootnote);
        return record;
    }
};

}  // namespace

TEST_F(MlaReferenceWorkRoundTrip, OnlineAndPrintEntriesReadBackIntoTheSameFields)
{
    const QString glacier = "Grant, Mary. " + kWorkTripLQ + "Glacier." + kWorkTripRQ + " ";
    const struct {
        const char* label;
        QString site;
        QString owner;
        QString accessDate;
        QString rendered;
    } cases[] = {
        {"online", "address", "Owner Press", "12 Mar 2009",
         glacier + "*Concise Encyclopedia of Earth*. 15th ed. 2008. Owner Press. 12 Mar. 2009 <http://address>."},
        {"online, a secure address", "https://earth.example.org", "Owner Press", "12 Mar 2009",
         glacier + "*Concise Encyclopedia of Earth*. 15th ed. 2008. Owner Press. 12 Mar. 2009 "
                   "<https://earth.example.org>."},
        {"print", "", "", "", glacier + "*Concise Encyclopedia of Earth*. 15th ed. 2008. Print."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto original = kindRecord(kReferenceWork, installed.controller);
        original->setAuthor(QStringLiteral("Grant, Mary"));
        original->setTitle(QStringLiteral("Glacier"));
        original->setReferenceWork(QStringLiteral("Concise Encyclopedia of Earth"));
        original->setEditionReference(QStringLiteral("15th"));
        original->setPublishDate(QStringLiteral("2008"));
        original->setReferenceOwner(c.owner);
        original->setAccessDate(c.accessDate);
        original->setWebSite(c.site);
        const QString rendered = render(*original);
        ASSERT_EQ(rendered, c.rendered);

        auto typed = readEntry(QString(rendered).remove(QLatin1Char('*')));
        EXPECT_EQ(referenceWorkFields(*typed), referenceWorkFields(*original));
        EXPECT_EQ(render(*typed), rendered);
    }
}
