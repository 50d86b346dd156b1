// The AMA reference work: the kind is unsupported and both previews name
// the book kind instead; every other member leaves everything as it was.
#include "AmaFixture.h"

#include "references/FormattedString.h"
#include "references/record/ModelWrapper.h"
#include "styles/ama/Reference.h"
#include "tests/support/KindRecords.h"
#include "tests/support/TestController.h"

using namespace quillo;
using namespace quillo::test;

namespace {

// The record's slots as they stand (kind 2 has slots 0 to 18).
QStringList workSlots(const reference::ModelWrapper& record)
{
    QStringList held;
    for (qint16 i = 0; i <= 18; ++i)
        held << record.value(i);
    return held;
}

const char* const kBookInstead = "Reference Works are treated like books.  Use the \"Book\" template instead.";

struct AmaReferenceWork : AmaFixture {
    InstalledController installed{kReferenceWork};
    std::shared_ptr<ama::Reference> work;

    std::shared_ptr<reference::KwRefFormatterSettings> settings() const
    {
        return installed.controller->currentModel->settings;
    }
    void TearDown() override { EXPECT_TRUE(errors->questions.isEmpty()) << reports(); }
};

}  // namespace

TEST_F(AmaReferenceWork, BothPanesNameTheBookKindWithNoSection)
{
    // A reason left by an earlier configuration is overwritten.
    settings()->DisableReason(0, QStringLiteral("Earlier reason"));
    settings()->DisableReference(0, QStringLiteral("Earlier 1.1"));
    work = std::dynamic_pointer_cast<ama::Reference>(style->ReferenceBuilder(2, settings()));
    ASSERT_TRUE(work) << reports();
    EXPECT_FALSE(settings()->supported());
    EXPECT_EQ(settings()->OutputTypeOverride(), QStringLiteral("numbered reference"));
    EXPECT_EQ(settings()->accessDateFormat(), QStringLiteral("mmmm d, yyyy"));
    EXPECT_TRUE(settings()->UseDefaultTemplate());

    auto real = kindRecord(kReferenceWork, installed.controller);
    real->setTitle(QStringLiteral("Encyclopedia"));
    for (bool isFootnote : {true, false}) {
        for (const char* outputType : {"numbered reference", "citation"}) {
            SCOPED_TRACE(std::string(outputType) + (isFootnote ? " note" : " list"));
            reference::FormattedString pane;
            pane.Reset();
            EXPECT_NE(settings()->disablePane(pane, isFootnote, real.get(), QString::fromLatin1(outputType)), 1);
            EXPECT_EQ(pane.toString(),
                      QString::fromUtf8("\u201C") + QString::fromLatin1(kBookInstead) + QString::fromUtf8("\u201D"));
        }
    }
}

TEST_F(AmaReferenceWork, NothingIsRenderedReadOrFound)
{
    work = std::dynamic_pointer_cast<ama::Reference>(style->ReferenceBuilder(2, settings()));
    ASSERT_TRUE(work) << reports();
    auto real = kindRecord(kReferenceWork, installed.controller);
    real->setTitle(QStringLiteral("Encyclopedia"));
    work->setDataSource(real);
    const QStringList before = workSlots(*real);

    for (const char* typed : {"Smith J. Encyclopedia. 2005.", ""}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(work->IsFootnoteEntry(QString::fromLatin1(typed), QString::fromLatin1(typed)));
        QString note = QString::fromLatin1(typed);
        EXPECT_EQ(work->extractPageNumberFromFootnote(note), QString());
        EXPECT_EQ(note, QString::fromLatin1(typed));
        QString decorated = QStringLiteral("Encyclopedia");
        QString subTitle = QStringLiteral("Sub");
        EXPECT_EQ(work->FindTitleImpl(QString::fromLatin1(typed), false, decorated, subTitle), QString());
        EXPECT_EQ(decorated, QStringLiteral("Encyclopedia"));
        EXPECT_EQ(subTitle, QStringLiteral("Sub"));
        QString text = QString::fromLatin1(typed);
        QString title = QStringLiteral("Encyclopedia");
        work->parseEntry(text, title, false);
        EXPECT_EQ(text, QString::fromLatin1(typed));
        EXPECT_EQ(workSlots(*real), before);
    }

    QStringList items{QStringLiteral("kept"), QString()};
    auto formatted = std::make_shared<reference::FormattedString>();
    formatted->Reset();
    formatted->add(QStringLiteral("kept too"), 1);
    QList<reference::IFormattedStringPtr> formattedItems{formatted, nullptr};
    EXPECT_FALSE(work->ToFormattedStringImpl(false, items, formattedItems, false));
    EXPECT_EQ(items, (QStringList{QStringLiteral("kept"), QString()}));
    EXPECT_EQ(formatted->toString(), QStringLiteral("kept too"));
    EXPECT_EQ(formattedItems.at(1), nullptr);
}
