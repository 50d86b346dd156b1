// The container with fixture frames and a recording bridge: lazy creation,
// forwarding to the current kind, field events to the form, termination.
#include "platform/forms/ControlEvents.h"
#include "references/frames/Main2.h"
#include "references/frames/TranslatorWrapper.h"
#include "references/record/KwRefFormatterSettings.h"
#include "tests/support/FixtureFrames.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;
using quillo::test::AllKindsFrame;
using quillo::test::RecordingFrameHost;

namespace {

struct ContainerFixture : ::testing::Test {
    quillo::test::FrameLibraryErrors errors;
    quillo::test::FixtureFrames fixtures;
    std::shared_ptr<RecordingFrameHost> host = std::make_shared<RecordingFrameHost>();
    std::shared_ptr<Main2> container = makeControlObject<Main2>();
    QStringList names{QStringLiteral("left over")};

    ContainerFixture() { container->Initialize(host, names); }

    AllKindsFrame* book() const
    {
        return dynamic_cast<AllKindsFrame*>(container->findChild<QWidget*>(QStringLiteral("BookFrame")));
    }
    void settle(qint16 kind)
    {
        QStringList settings;
        QList<qint16> display;
        qint16 key = 0;
        QList<qint16> storedSlots;
        std::shared_ptr<Dictionary> map;
        container->FrameSettings(kind, settings, display, key, storedSlots, map);
        container->initializeFormatDependentWidgetToggler(kind, nullptr);
    }
};

}  // namespace

TEST_F(ContainerFixture, InitializeNamesTheKindsAndCreatesNoFrame)
{
    EXPECT_EQ(names, (QStringList{"Book", "Periodical", "Encyclopedia, Dictionary, or Atlas", "Website",
                                  "E-mail, or Electronic message"}));
    EXPECT_EQ(container->findChildren<QWidget*>().size(), 0);
    EXPECT_EQ(container->size(), QSize(619, 247));  // 9285 x 3705 twips
}

TEST_F(ContainerFixture, FramesAreCreatedLazilyAndOneIsVisible)
{
    container->show();
    container->SetVisibleFrame(3);
    ASSERT_NE(book(), nullptr);
    auto* web = container->findChild<QWidget*>(QStringLiteral("WebsiteFrame"));
    ASSERT_NE(web, nullptr);
    EXPECT_FALSE(book()->isVisible());
    EXPECT_TRUE(web->isVisible());
    EXPECT_EQ(web->pos(), QPoint(0, 0));
    EXPECT_EQ(container->existingProxy(1), nullptr);
    container->SetVisibleFrame(3);
    EXPECT_TRUE(web->isVisible());
    container->SetVisibleFrame(0);
    EXPECT_TRUE(book()->isVisible());
    EXPECT_FALSE(web->isVisible());

    // getControls answers the current frame's collection, not the last made.
    container->Reset(4);
    EXPECT_EQ(container->getControls(), &book()->getControls());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ContainerFixture, KindOutsideTheFiveFailsBeforeCreatingAnything)
{
    errors->answers = {5, 5};
    container->Reset(5);
    container->SetVisibleFrame(-1);
    ASSERT_GE(errors->questions.size(), 2);
    EXPECT_EQ(errors->questions.at(0).number, 9);
    EXPECT_EQ(container->findChildren<QWidget*>(QStringLiteral("BookFrame")).size(), 1);  // the current kind only
    EXPECT_EQ(container->existingProxy(4), nullptr);
}

TEST_F(ContainerFixture, GetControlsBeforeTheFrameExistsFails)
{
    errors->answers = {5};
    EXPECT_EQ(container->getControls(), nullptr);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions.at(0).number, 730);
    EXPECT_EQ(book(), nullptr);
}

TEST_F(ContainerFixture, TerminationRemovesTheCreatedFrames)
{
    container->SetVisibleFrame(2);
    QPointer<QWidget> first = book();
    QPointer<QWidget> second = container->findChild<QWidget*>(QStringLiteral("ReferenceFrame"));
    ASSERT_TRUE(first && second);
    container.reset();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());

    // None created: only the log closes, nothing is asked for.
    auto empty = makeControlObject<Main2>();
    empty.reset();
    EXPECT_TRUE(errors->questions.isEmpty());
}

// The formatter settings reach the frame unread, the same object.
TEST_F(ContainerFixture, FormatterSettingsReachTheFrameUnread)
{
    settle(0);
    auto settings = std::make_shared<reference::KwRefFormatterSettings>();
    container->initializeFormatDependentWidgetToggler(0, settings);
    EXPECT_EQ(book()->log.formatterSettings, settings);
    QStringList columns{"Title", "Author", "Year", "Location"};
    container->setReferenceListColumnNames(0, columns);
    EXPECT_EQ(book()->log.columnNames, columns);
}

// The field-class table of ProcessTextField, one row per class.
TEST_F(ContainerFixture, ProcessTextFieldMapsTheFieldClass)
{
    settle(0);
    QLineEdit* box = book()->title;
    struct Row {
        const char* tag;
        const char* secondary;
        QStringList calls;
    };
    const QList<Row> rows{
        {"A,author", "", {"ProcessTextField(0,False,%1,)"}},
        {"A,emailAuthor", "", {"ProcessTextField(0,False,%1,)"}},
        {"A,title", "", {"ProcessTextField(1,False,%1,)"}},
        {"A,articletitle", "", {"ProcessTextField(2,False,%1,)"}},
        {"A,headingTitle", "", {"ProcessTextField(3,False,%1,)"}},
        {"A,publisher", "", {"ProcessTextField(4,False,%1,)"}},
        {"A,year", "", {"ProcessTextField(5,False,%1,)"}},
        {"A,page", "", {"ProcessTextField(6,False,%1,)"}},
        {"A,edition", "", {"ProcessTextField(7,False,%1,)"}},
        {"A,multivol", "", {"ProcessTextField(9,True,%1,)"}},
        {"A,series", "True", {"ProcessTextField(10,False,%1,True)"}},
        {"A,series", "", {"ProcessTextField(-1,False,%1,)"}},
        {"A,series", "true", {"ProcessTextField(-1,False,%1,true)"}},
        {"v4_keywords", "", {"ProcessTextField(11,False,%1,)"}},
        {"A,online", "", {"ProcessTextField(13,False,%1,)"}},
        {"A,onlineKey", "", {"ProcessTextField(13,False,%1,)"}},
        {"A,notes", "", {"ProcessTextField(-1,True,%1,)"}},
        {"A,Title", "", {"ProcessTextField(-1,False,%1,)"}},
        {"A,accessDate", "", {"ProcessTextField(-1,False,%1,)", "HandleDateExit(True)"}},
        {"A,date", "", {"ProcessTextField(-1,False,%1,)", "HandleDateExit(False)"}},
    };
    for (const Row& row : rows) {
        forms::setTag(box, QString::fromLatin1(row.tag));
        host->calls.clear();
        container->ProcessTextField(box, QString::fromLatin1(row.secondary));
        QStringList expected;
        for (const QString& c : row.calls)
            expected << (c.contains(QLatin1String("%1")) ? c.arg(QStringLiteral("True")) : c);
        EXPECT_EQ(host->calls, expected) << row.tag << " " << row.secondary;
    }
}

// A change goes to the form through the current kind's proxy: slot, value,
// key-field flag, the second control's default value, disabled = suppressed.
TEST_F(ContainerFixture, ChangesReachTheFormWithSlotAndValue)
{
    settle(0);
    container->SetVisibleFrame(0);
    AllKindsFrame* f = book();
    forms::setText(f->title, QStringLiteral("Emma"));
    const TranslatorWrapper translator;
    container->widgetChangeHandler(f->title, &translator);
    ASSERT_EQ(host->changes.size(), 1);
    EXPECT_TRUE(host->changes.at(0).isKeyField);
    EXPECT_EQ(host->changes.at(0).index, 0);
    EXPECT_EQ(host->changes.at(0).value, QStringLiteral("Emma"));
    EXPECT_EQ(host->changes.at(0).second.toString(), QStringLiteral("Translator"));
    EXPECT_FALSE(host->changes.at(0).suppress);

    f->notes->setEnabled(false);
    const forms::ControlDefaultMember list(f->kindList);
    container->widgetChangeHandler(f->notes, &list, false);
    EXPECT_TRUE(host->changes.at(1).suppress);
    EXPECT_EQ(host->changes.at(1).second.toString(), QStringLiteral("Multi-vol."));

    // The mend: a control the proxy cannot read never reaches the form.
    errors->answers = {5};
    container->widgetChangeHandler(f->spin);
    EXPECT_EQ(host->changes.size(), 2);
    EXPECT_EQ(errors->questions.size(), 1);
}

// The form re-runs the field's rules from inside its change handler.
TEST_F(ContainerFixture, FormMayRunTheRulesFromItsChangeHandler)
{
    settle(0);
    AllKindsFrame* f = book();
    host->onChange = [&](const RecordingFrameHost::Change& c) { container->ExecuteDependentWidgetToggler(0, c.index); };
    f->accessDate->setEnabled(true);
    forms::setText(f->online, QString());
    container->widgetChangeHandler(f->online);
    EXPECT_FALSE(f->accessDate->isEnabled());
    forms::setText(f->online, QStringLiteral("example.org"));
    container->widgetChangeHandler(f->online);
    EXPECT_TRUE(f->accessDate->isEnabled());
}
