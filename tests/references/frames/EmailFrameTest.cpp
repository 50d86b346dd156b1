// The e-mail frame in the container: layout, the protocol list and the
// recipient controls, the automatic choice of "Email recipient", the
// message-number spin and check, drops on the recipient group, and
// numbers loaded from records.
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/UpDown.h"
#include "references/frames/Email.h"
#include "tests/support/EntryFrameHarness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;

namespace {

struct EmailFrame : ::testing::Test {
    test::EntryFrameHarness h;
    Email* email = h.frame<Email>(4);

    QLineEdit* number() const { return email->TextBox(6); }
    void choosePersonal() { forms::setValue(email->OptionButton(1), true); }
    QStringList numbersForwarded() const
    {
        QStringList out;
        for (const auto& c : h.host->changes)
            if (c.control == email->TextBox(6))
                out << c.value;
        return out;
    }
};

}  // namespace

TEST_F(EmailFrame, NewFrameShowsTheDesign)
{
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->size(), QSize(618, 236));  // 9270 x 3540 twips
    // 9 text boxes, 2 check boxes, 2 options, a list, a spin, the group, 7 labels.
    EXPECT_EQ(email->getControls().Count(), 23);
    for (int missing : {8, 13, 15})
        EXPECT_THROW(email->TextBox(missing), Error) << missing;
    QWidget* group = email->control("RecipientFrame");
    EXPECT_EQ(group->geometry(), QRect(0, 60, 615, 125));
    EXPECT_EQ(forms::controlContainer(number()), group);
    EXPECT_EQ(forms::controlParent(number()), email);
    EXPECT_TRUE(email->OptionButton(0)->isChecked());
    EXPECT_FALSE(email->OptionButton(1)->isChecked());
    EXPECT_FALSE(email->ComboBox(0)->isEnabled());
    EXPECT_FALSE(email->control("EmailMessageNumberLabel")->isEnabled());
    EXPECT_FALSE(email->control("EmailAccessDateLabel")->isEnabled());
    EXPECT_TRUE(email->TextBox(14)->isHidden());
    EXPECT_EQ(email->TextBox(14)->geometry(), QRect(592, 192, 17, 21));  // 255 twips wide at 8880,2880
    EXPECT_EQ(email->TextBox(14)->toolTip(), QStringLiteral("Not searchable by design"));
    EXPECT_EQ(email->control("Label67")->toolTip(),
              QStringLiteral("The author of the message, usually the \"From\" field"));
    EXPECT_EQ(forms::caption(email->control("Label3")),
              QStringLiteral("Emails are not stored in My RevizeRodeziro or RevizeRodeziro by design.  They remain "
                             "private to this document."));
    EXPECT_EQ(forms::caption(email->control("EmailSubjectLabel")), QStringLiteral("Title"));
    EXPECT_EQ(email->TextBox(5)->toolTip(),
              QStringLiteral("Date that you accessed the archive (e.g. January 3, 2004)"));

    // The tab order of the controls that take the focus.
    const QList<QWidget*> tabs{email->TextBox(0), email->TextBox(2),  email->TextBox(1),  email->OptionButton(0),
                               email->TextBox(3), email->CheckBox(0), email->ComboBox(0), email->TextBox(4),
                               email->TextBox(6), email->UpDown(0),   email->TextBox(5),  email->OptionButton(1),
                               email->TextBox(7), email->CheckBox(1), email->TextBox(14)};
    const auto nextTabStop = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    for (int i = 1; i < tabs.size(); ++i)
        EXPECT_EQ(nextTabStop(tabs.at(i - 1)), tabs.at(i)) << i;
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// The protocol list is filled once; the recipient controls are rebuilt on
// every call: the ten controls of the group but the personal-communication
// option, labels and spin included.
TEST_F(EmailFrame, InitializeFillsTheListOnceAndFindsTheTenRecipientControls)
{
    QStringList settings;
    QList<qint16> display;
    qint16 keyIndex = 0;
    email->Initialize(settings, display, keyIndex);
    ASSERT_EQ(email->ComboBox(0)->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(email->ComboBox(0)->itemText(i), (QStringList{"ftp://", "http://", "news://"}).at(i));
    EXPECT_EQ(settings.value(0), QStringLiteral("Email"));

    QList<qint32> expected;
    for (QWidget* c : email->getControls().items())
        if (forms::controlContainer(c) == email->control("RecipientFrame") && c != email->OptionButton(1))
            expected << forms::identityOf(c);
    EXPECT_EQ(expected.size(), 10);
    EXPECT_EQ(email->emailRecipientControls(), expected);
    EXPECT_TRUE(email->emailRecipientControls().contains(forms::identityOf(email->UpDown(0))));
    EXPECT_TRUE(email->emailRecipientControls().contains(forms::identityOf(email->control("EmailAccessDateLabel"))));
    EXPECT_FALSE(email->emailRecipientControls().contains(forms::identityOf(email->OptionButton(1))));
}

// Entering any control of the group but the personal option selects
// "Email recipient", and both options are reported, that one first;
// entering a field outside the group leaves the choice alone.
TEST_F(EmailFrame, FocusInTheGroupSelectsTheEmailRecipient)
{
    ASSERT_TRUE(h.showWindow());
    email->ComboBox(0)->setEnabled(true);
    number()->setEnabled(true);
    email->UpDown(0)->setEnabled(true);
    email->TextBox(5)->setEnabled(true);
    const QList<QWidget*> inside{email->TextBox(3), email->TextBox(4),  email->TextBox(5), number(),
                                 email->UpDown(0),  email->CheckBox(0), email->ComboBox(0)};
    for (QWidget* control : inside) {
        SCOPED_TRACE(control->objectName().toStdString() + forms::tag(control).toStdString());
        email->TextBox(0)->setFocus();
        choosePersonal();
        h.host->changes.clear();
        control->setFocus();
        EXPECT_TRUE(email->OptionButton(0)->isChecked());
        ASSERT_EQ(h.host->changes.size(), 2);
        EXPECT_EQ(h.host->changes.at(0).control, email->OptionButton(0));
        EXPECT_EQ(h.host->changes.at(0).value, QStringLiteral("True"));
        EXPECT_EQ(h.host->changes.at(1).control, email->OptionButton(1));
        EXPECT_EQ(h.host->changes.at(1).value, QStringLiteral("False"));
    }
    const QList<QWidget*> outside{email->TextBox(0), email->TextBox(2), email->TextBox(1), email->TextBox(7),
                                  email->CheckBox(1)};
    for (QWidget* control : outside) {
        SCOPED_TRACE(forms::tag(control).toStdString());
        email->TextBox(3)->setFocus();
        choosePersonal();
        control->setFocus();
        EXPECT_TRUE(email->OptionButton(1)->isChecked());
    }
    // "Include notes in footnotes" reports only itself.
    h.host->changes.clear();
    forms::setValue(email->CheckBox(1), true);
    ASSERT_EQ(h.host->changes.size(), 1);
    EXPECT_EQ(h.host->changes.at(0).control, email->CheckBox(1));
    EXPECT_TRUE(email->OptionButton(1)->isChecked());

    // Ticking and clearing "Archived at" select the recipient first.
    for (bool ticked : {true, false}) {
        choosePersonal();
        h.host->changes.clear();
        forms::setValue(email->CheckBox(0), ticked);
        EXPECT_TRUE(email->OptionButton(0)->isChecked());
        ASSERT_EQ(h.host->changes.size(), 3);
        EXPECT_EQ(h.host->changes.at(2).control, email->CheckBox(0));
    }
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

TEST_F(EmailFrame, SpinStepsTheMessageNumber)
{
    number()->setEnabled(true);
    email->UpDown(0)->setEnabled(true);
    struct Case {
        bool up;
        const char *before, *after;
    };
    const Case cases[] = {
        {true, "", "1"}, {true, "1", "2"}, {false, "1", ""}, {false, "", ""}, {false, "0", "0"}, {true, "2.5", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.up ? "up on '" : "down on '") + c.before + "'");
        h.errors->questions.clear();
        forms::setText(number(), QString::fromLatin1(c.before));
        if (c.up)
            email->UpDown(0)->clickUp();
        else
            email->UpDown(0)->clickDown();
        EXPECT_EQ(number()->text(), QString::fromLatin1(c.after));
    }
    // Down from "0" writes "-1", which is refused: "0" comes back and only
    // that is forwarded.
    forms::setText(number(), QStringLiteral("0"));
    choosePersonal();
    h.host->changes.clear();
    email->UpDown(0)->clickDown();
    EXPECT_EQ(number()->text(), QStringLiteral("0"));
    EXPECT_EQ(numbersForwarded(), QStringList{"0"});
    EXPECT_TRUE(email->OptionButton(0)->isChecked());
}

// Each change of the number is checked at once; only accepted text is
// forwarded, the restored text through its own change.
TEST_F(EmailFrame, MessageNumberCheckRestoresTheLastAcceptedNumber)
{
    struct Step {
        const char* typed;
        const char* shown;
        QStringList forwarded;
        const char* remembered;
    };
    const Step steps[] = {
        {"x", "", {""}, ""},  // a new frame: the empty text comes back
        {" 12 ", " 12 ", {" 12 "}, "12"},
        {"", "", {""}, "12"},
        {"q", "12", {"12"}, "12"},
        {"-3", "12", {"12"}, "12"},
        {"2.5", "2.5", {"2.5"}, "2.5"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        choosePersonal();
        h.host->changes.clear();
        forms::setText(number(), QString::fromLatin1(s.typed));
        EXPECT_EQ(number()->text(), QString::fromLatin1(s.shown));
        EXPECT_EQ(numbersForwarded(), s.forwarded);
        EXPECT_EQ(email->rememberedMessageNumber(), QString::fromLatin1(s.remembered));
        EXPECT_TRUE(email->OptionButton(0)->isChecked());
    }
    number()->setEnabled(true);
    email->UpDown(0)->setEnabled(true);
    email->UpDown(0)->clickUp();
    EXPECT_EQ(number()->text(), QStringLiteral("3"));  // 2.5 rounds to 2
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// Records loaded into the frame: a loaded number stands as loaded, is
// remembered when the check would take it and forgotten otherwise; a
// refused entry never brings back another reference's number.
TEST_F(EmailFrame, LoadedRecordsKeepTheirMessageNumbers)
{
    forms::setText(number(), QStringLiteral(" 12 "));
    ASSERT_EQ(email->rememberedMessageNumber(), QStringLiteral("12"));

    QStringList values(16);
    values[11] = QStringLiteral("-3");
    values[13] = QStringLiteral("False");
    values[15] = QStringLiteral("True");
    h.container->SynchronizeFieldsWithModel(4, values);
    EXPECT_EQ(number()->text(), QStringLiteral("-3"));
    EXPECT_EQ(email->rememberedMessageNumber(), QString());
    forms::setText(number(), QStringLiteral("x"));
    EXPECT_EQ(number()->text(), QString());

    values[11] = QStringLiteral("7");
    h.container->SynchronizeFieldsWithModel(4, values);
    EXPECT_EQ(number()->text(), QStringLiteral("7"));
    forms::setText(number(), QStringLiteral("x"));
    EXPECT_EQ(number()->text(), QStringLiteral("7"));

    // A personal communication loads as one.
    values[11] = QString();
    values[13] = QStringLiteral("True");
    values[15] = QStringLiteral("False");
    h.container->SynchronizeFieldsWithModel(4, values);
    EXPECT_TRUE(email->OptionButton(1)->isChecked());
    EXPECT_TRUE(h.errors->questions.isEmpty());
}

// The recipient group takes drops itself, for the fields inside it too;
// either surface hands the data to the container once.
TEST_F(EmailFrame, RecipientGroupIsASecondDropSurface)
{
    QWidget* group = email->control("RecipientFrame");
    EXPECT_TRUE(group->acceptDrops());
    EXPECT_FALSE(number()->acceptDrops());
    QMimeData data;
    data.setText(QStringLiteral("Doe, Jane. \"Re: citations.\" E-mail to the author. 3 Jan. 2004."));
    for (QWidget* surface : {group, static_cast<QWidget*>(email)}) {
        h.host->drops.clear();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &drop);
        ASSERT_EQ(h.host->drops.size(), 1);
        EXPECT_EQ(h.host->drops.at(0), &data);
    }
}
