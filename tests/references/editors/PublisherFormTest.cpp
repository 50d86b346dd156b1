// The publisher editor built by the field-editor host with the controller's
// publisher template and a style's: what a field text loads, the advanced
// statements by style, the imprint and focus rules, what OK writes and
// sends, trimming, and the ways of closing.
#include "platform/forms/Twips.h"
#include "references/editors/PublisherForm.h"
#include "tests/references/editors/EditorFormFixture.h"
#include "tests/support/BookPartTemplates.h"
#include "tests/support/EditorHost.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::PublisherForm;

namespace {

class PublisherFormTest : public EditorFormFixture<PublisherForm> {
protected:
    QStringList sent() const
    {
        QStringList s;
        for (const QString& c : h.stub->calls)
            if (c.startsWith(QLatin1String("SetParentWidgetsValue")))
                s << c;
        return s;
    }
    std::shared_ptr<reference::IPublisherTemplate> written()
    {
        return std::dynamic_pointer_cast<reference::IPublisherTemplate>(defaultTemplate());
    }
    static QString enabledOptions(PublisherForm* f)
    {
        QString s;
        for (int i = 0; i <= reference::MAX_PUBLISHER_TYPE; ++i)
            s += f->OptionButton(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // A click on an option's caption (its box is wider than the caption).
    static void clickOption(QRadioButton* option)
    {
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
    }
    PublisherForm* openActive(const QString& text, const ObjectPtr& model)
    {
        PublisherForm* f = open(text, model);
        if (f) {
            QApplication::setActiveWindow(f);
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        return f;
    }
};

TEST_F(PublisherFormTest, FieldTextsLoadAsTheTemplateParsesThem)
{
    struct Case {
        const char* parent;
        int type;
        QString publisher, imprint;
        bool imprintEnabled;
        QString sentOnOk;
    };
    const std::vector<Case> cases{
        {"", reference::NormalPublisher, "", "", false, ""},
        // The controller's template writes an unknown publisher "n.p.".
        {"n.p.", reference::PublisherUnknown, "", "", false, "n.p."},
        {"Anchor-Doubleday", reference::NormalPublisher, "Doubleday", "Anchor", true, "Anchor-Doubleday"},
        // A name with a hyphen is cut at it all the same.
        {"Addison-Wesley", reference::NormalPublisher, "Wesley", "Addison", true, "Addison-Wesley"},
        // Nothing after the hyphen: the whole text is the publisher.
        {"Penguin-", reference::NormalPublisher, "Penguin-", "", true, "Penguin-"},
        {"forthcoming", reference::ManuscriptSubmitted, "", "", false, "Manuscript submitted for publication"},
        {"by the author", reference::ByTheAuthor, "", "", false, "Author"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        h.stub->calls.clear();
        PublisherForm* f = open(QString::fromUtf8(c.parent), publisherTemplate(apaPublisherOptions()));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->PublisherType(), c.type);
        EXPECT_TRUE(f->OptionButton(c.type)->isChecked());
        EXPECT_EQ(f->Publisher()->text(), c.publisher);
        EXPECT_EQ(f->SecondaryPublisher()->text(), c.imprint);
        EXPECT_EQ(f->SecondaryPublisher()->isEnabled(), c.imprintEnabled);
        EXPECT_EQ(f->ImprintLabel()->isEnabled(), c.imprintEnabled);
        // The focus goes back to the reference form when the kind changed.
        EXPECT_EQ(h.countOf("ReturnFocus"), c.type == reference::NormalPublisher ? 0 : 1);
        f->CommandButton(0)->click();
        EXPECT_EQ(sent(), QStringList{QStringLiteral("SetParentWidgetsValue(%1,)").arg(c.sentOnOk)});
        EXPECT_EQ(written()->PublisherType(), c.type);
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(4)"), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PublisherFormTest, TheAdvancedStatementsFollowTheStyle)
{
    // APA offers them; Turabian does not. Options 0 and 1 stay enabled.
    PublisherForm* f = open(QStringLiteral("n.p."), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(enabledOptions(f), "1100");
    EXPECT_TRUE(f->OptionButton(reference::PublisherUnknown)->isChecked());
    EXPECT_EQ(f->Publisher()->text(), "");
    EXPECT_EQ(f->SecondaryPublisher()->text(), "");
    EXPECT_TRUE(
        h.show(4, QStringLiteral("n.p."), defaultTemplate(), publisherTemplate(apaPublisherOptions()), QString()));
    EXPECT_EQ(enabledOptions(f), "1111");
    EXPECT_TRUE(h.show(4, QStringLiteral("Doubleday"), defaultTemplate(), turabianTemplate(), QString()));
    EXPECT_EQ(enabledOptions(f), "1100");
    EXPECT_TRUE(f->OptionButton(reference::NormalPublisher)->isChecked());
    f->CommandButton(0)->click();
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(Doubleday,)"});
}

TEST_F(PublisherFormTest, AnAuthorStatementUnderAStyleWithoutItIsShownWithoutAnError)
{
    PublisherForm* f = openActive(QStringLiteral("Author"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->OptionButton(reference::ByTheAuthor)->isChecked());
    EXPECT_FALSE(f->OptionButton(reference::ByTheAuthor)->isEnabled());
    EXPECT_EQ(h.countOf("ReturnFocus"), 1);
    EXPECT_TRUE(h.fake->questions.isEmpty());
    f->CommandButton(0)->click();
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(Author,)"});
}

TEST_F(PublisherFormTest, ClickingIntoEitherBoxSelectsPublisherAndTheOtherStatementsKeepTheNames)
{
    for (int box : {0, 1}) {
        SCOPED_TRACE(box);
        h.stub->calls.clear();
        PublisherForm* f = openActive(QStringLiteral("Anchor-Doubleday"), publisherTemplate(apaPublisherOptions()));
        ASSERT_NE(f, nullptr);
        clickOption(f->OptionButton(reference::ByTheAuthor));
        ASSERT_TRUE(f->OptionButton(reference::ByTheAuthor)->isChecked());
        QTest::mouseClick(f->TextBox(box), Qt::LeftButton);
        EXPECT_TRUE(f->OptionButton(reference::NormalPublisher)->isChecked());
        // "Publisher unknown" after typed names: the names are written, not rendered.
        QTest::keyClicks(f->TextBox(box), QStringLiteral("s"));
        clickOption(f->OptionButton(reference::PublisherUnknown));
        EXPECT_EQ(f->Publisher()->text(), box == 0 ? "Doubledays" : "Doubleday");
        f->CommandButton(0)->click();
        EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(n.p.,)"});
        EXPECT_EQ(written()->Publisher(), box == 0 ? "Doubledays" : "Doubleday");
        EXPECT_EQ(written()->SecondaryPublisher(), box == 0 ? "Anchor" : "Anchors");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PublisherFormTest, AClickThatActivatesTheFormSelectsPublisher)
{
    // Never activated: the click that activates the form gives the box no
    // focus event of its own.
    PublisherForm* f = open(QStringLiteral("n.p."), turabianTemplate());
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(f->isActiveWindow());
    QTest::mouseClick(f->Publisher(), Qt::LeftButton);
    EXPECT_TRUE(f->OptionButton(reference::NormalPublisher)->isChecked());
}

TEST_F(PublisherFormTest, ClearingThePublisherDisablesTheImprintWhichIsStillWritten)
{
    PublisherForm* f = open(QStringLiteral("Anchor-Doubleday"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    // Blanks count as a name until they are trimmed.
    f->Publisher()->setText(QStringLiteral(" "));
    EXPECT_TRUE(f->SecondaryPublisher()->isEnabled());
    f->Publisher()->setText(QString());
    EXPECT_FALSE(f->SecondaryPublisher()->isEnabled());
    EXPECT_FALSE(f->ImprintLabel()->isEnabled());
    EXPECT_EQ(f->SecondaryPublisher()->text(), "Anchor");
    f->CommandButton(0)->click();
    EXPECT_EQ(written()->Publisher(), "");
    EXPECT_EQ(written()->SecondaryPublisher(), "Anchor");
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(PublisherFormTest, LeavingABoxTrimsItEnterSendsItAsTyped)
{
    PublisherForm* f = openActive(QString(), turabianTemplate());
    ASSERT_NE(f, nullptr);
    f->Publisher()->setFocus();
    QTest::keyClicks(f->Publisher(), QStringLiteral(" Doubleday "));
    f->SecondaryPublisher()->setFocus();
    EXPECT_EQ(f->Publisher()->text(), "Doubleday");
    QTest::keyClicks(f->SecondaryPublisher(), QStringLiteral(" Anchor "));
    QTest::keyClick(f->SecondaryPublisher(), Qt::Key_Return);
    EXPECT_EQ(written()->Publisher(), "Doubleday");
    EXPECT_EQ(written()->SecondaryPublisher(), " Anchor ");
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(PublisherFormTest, CancelEscAndTheCloseBoxSendNothing)
{
    const std::vector<std::pair<const char*, std::function<void(PublisherForm*)>>> ways{
        {"Cancel", [](PublisherForm* f) { f->CommandButton(1)->click(); }},
        {"Esc", [](PublisherForm* f) { QTest::keyClick(f->Publisher(), Qt::Key_Escape); }},
        {"close box", [](PublisherForm* f) { f->close(); }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        h.stub->calls.clear();
        PublisherForm* f = open(QStringLiteral("Doubleday"), turabianTemplate());
        ASSERT_NE(f, nullptr);
        f->Publisher()->setText(QStringLiteral("Anchor"));
        end(f);
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(4)"), 1);
        EXPECT_EQ(written()->Publisher(), "Doubleday");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PublisherFormTest, AKindOutsideTheOptionsReachesTheLayerAndTheDumpNamesBothVariables)
{
    PublisherForm* f = open(QStringLiteral("Doubleday"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    f->setPublisherType(4);
    ASSERT_FALSE(h.fake->questions.isEmpty());
    EXPECT_EQ(h.fake->questions.first().number, 340);
    EXPECT_EQ(h.fake->questions.first().procedure, "PublisherType[Let]");
    EXPECT_TRUE(f->OptionButton(reference::NormalPublisher)->isChecked());
    DumpVariables d;
    f->dumpModuleVariables(d);
    ASSERT_EQ(d.entries().size(), 2);
    EXPECT_EQ(d.entries()[0].name, "mCallback");
    EXPECT_EQ(d.entries()[1].name, "mDefaultOutputTemplate");
    EXPECT_EQ(d.entries()[1].value.toString(), "OutputTemplatePublisher");
}

TEST_F(PublisherFormTest, LayoutCaptionsAndTabOrder)
{
    PublisherForm* f = open(QString(), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Enter Publisher Information");
    EXPECT_EQ(f->Name(), "PublisherForm");
    EXPECT_EQ(f->size(), forms::twipsSize(5610, 3135));
    EXPECT_EQ(f->PublisherFrame()->title(), "Publisher options");
    const char* captions[] = {"Publisher", "Publisher unknown", "Submitted for publication, but not yet accepted",
                              "Printed by the author"};
    for (int i = 0; i <= reference::MAX_PUBLISHER_TYPE; ++i) {
        EXPECT_EQ(f->OptionButton(i)->text(), captions[i]);
        EXPECT_EQ(f->OptionButton(i)->parentWidget(), f->PublisherFrame());
        EXPECT_TRUE(f->OptionButton(i)->toolTip().isEmpty());
    }
    EXPECT_EQ(f->ImprintLabel()->text(), "Imprint or subsidiary");
    // The publisher box stands on the row of "Publisher".
    EXPECT_EQ(f->Publisher()->geometry(), forms::twipsRect(1185, 360, 3960, 315));
    EXPECT_EQ(f->SecondaryPublisher()->geometry(), forms::twipsRect(1920, 840, 3240, 315));
    EXPECT_EQ(nextTabStop(f->OptionButton(0)), f->Publisher());
    EXPECT_EQ(nextTabStop(f->Publisher()), f->SecondaryPublisher());
    EXPECT_EQ(f->focusWidget(), f->Publisher());
    EXPECT_EQ(f->cancelButton(), f->CommandButton(1));
}

}  // namespace
