// The MLA reference work: its template on the real part templates with
// MLA's settings, rendered from the real record, and its answers about
// typed entries.
#include "MlaFixture.h"

#include "references/record/ModelWrapper.h"
#include "styles/mla/ReferenceWork.h"
#include "tests/support/BookRendering.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kOpenQuote = QString(QChar(0x201C));
const QString kCloseQuote = QString(QChar(0x201D));

struct MlaReferenceWork : MlaFixture {
    InstalledController installed{kReferenceWork};
    std::shared_ptr<mla::Reference> work;
    std::shared_ptr<reference::ModelWrapper> record = kindRecord(kReferenceWork, installed.controller);

    void SetUp() override
    {
        MlaFixture::SetUp();
        work = std::dynamic_pointer_cast<mla::Reference>(style->ReferenceBuilder(2, settings()));
        ASSERT_TRUE(work);
        record->setAuthor(QStringLiteral("Grant, Mary"));
        record->setTitle(QStringLiteral("Glacier"));
        record->setReferenceWork(QStringLiteral("Concise Encyclopedia of Earth"));
        record->setEditionReference(QStringLiteral("15th"));
        record->setPublishDate(QStringLiteral("2008"));
        work->setDataSource(record);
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
    QString entry() { return renderBook(settings(), *work, *record, false); }
};

}  // namespace

TEST_F(MlaReferenceWork, PrintAndOnlineEntries)
{
    const QString glacier = "Grant, Mary. " + kOpenQuote + "Glacier." + kCloseQuote + " ";
    EXPECT_EQ(entry(), glacier + "*Concise Encyclopedia of Earth*. 15th ed. 2008. Print.");
    // Owner and access date need a web address.
    record->setReferenceOwner(QStringLiteral("Earth Society"));
    record->setAccessDate(QStringLiteral("12 May 2010"));
    EXPECT_EQ(entry(), glacier + "*Concise Encyclopedia of Earth*. 15th ed. 2008. Print.");
    record->setWebSite(QStringLiteral("earth.example.org/glacier"));
    EXPECT_EQ(entry(), glacier + "*Concise Encyclopedia of Earth*. 15th ed. 2008. Earth Society. 12 May 2010 "
                                 "<http://earth.example.org/glacier>.");
    record->setWebSite(QStringLiteral("https://earth.example.org/glacier"));
    EXPECT_EQ(entry(), glacier + "*Concise Encyclopedia of Earth*. 15th ed. 2008. Earth Society. 12 May 2010 "
                                 "<https://earth.example.org/glacier>.");
    // No owner: the date, then the access date; no access date: ". <".
    record->setReferenceOwner(QString());
    EXPECT_EQ(entry(), glacier + "*Concise Encyclopedia of Earth*. 15th ed. 2008. 12 May 2010 "
                                 "<https://earth.example.org/glacier>.");
    record->setAccessDate(QString());
    EXPECT_EQ(entry(),
              glacier + "*Concise Encyclopedia of Earth*. 15th ed. 2008. <https://earth.example.org/glacier>.");
}

TEST_F(MlaReferenceWork, EditionsTitlesAndShortEntries)
{
    // An edition that ends in "ed." keeps one.
    record->setEditionReference(QStringLiteral("15th ed."));
    EXPECT_EQ(entry(), "Grant, Mary. " + kOpenQuote + "Glacier." + kCloseQuote +
                           " *Concise Encyclopedia of Earth*. 15th ed. 2008. Print.");
    // An edition ends the entry with " ed."; a title alone with its quotation marks.
    record->setPublishDate(QString());
    EXPECT_EQ(entry(),
              "Grant, Mary. " + kOpenQuote + "Glacier." + kCloseQuote + " *Concise Encyclopedia of Earth*. 15th ed.");
    auto titleOnly = kindRecord(kReferenceWork, installed.controller);
    titleOnly->setTitle(QStringLiteral("Glacier"));
    work->setDataSource(titleOnly);
    EXPECT_EQ(renderBook(settings(), *work, *titleOnly, false), kOpenQuote + "Glacier." + kCloseQuote);
}

TEST_F(MlaReferenceWork, TypedEntries)
{
    EXPECT_FALSE(work->IsFootnoteEntry(QStringLiteral("Mary Grant"), QString()));
    EXPECT_TRUE(work->IsFootnoteEntry(QString(), QStringLiteral("Mary Grant, Glacier, Concise Encyclopedia.")));
    EXPECT_FALSE(work->IsFootnoteEntry(QString(), QStringLiteral("Grant, Mary. Glacier.")));  // equal counts
    QString none, noSub;
    EXPECT_EQ(work->FindTitleImpl("Grant, Mary. " + kOpenQuote + "Glacier." + kCloseQuote + " Concise Encyclopedia.",
                                  false, none, noSub),
              QStringLiteral("Glacier"));
    EXPECT_EQ(work->FindTitleImpl(QStringLiteral("Glacier, "), true, none, noSub), QStringLiteral("Glacier"));
    QString note = QStringLiteral("Mary Grant, Glacier, 45.");
    EXPECT_EQ(work->extractPageNumberFromFootnote(note), QString());
}
