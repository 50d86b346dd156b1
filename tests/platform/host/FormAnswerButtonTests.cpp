// The automatic answer presses the button a form names for it before its
// default button: a popup editor is answered with its Cancel, not its OK.
#include "platform/forms/AnswerButton.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/FormAnswers.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>

using namespace quillo;
using namespace quillo::host;

TEST(FormAnswerButton, TheNamedButtonIsPressedBeforeTheDefaultAndTheLogNamesIt)
{
    struct Case {
        const char* name;
        bool nameCancel;
        bool cancelEnabled;
        QString pressed;
    };
    const Case cases[] = {
        {"nothing named: the default", false, true, QStringLiteral("OK")},
        {"Cancel named", true, true, QStringLiteral("Cancel")},
        {"a named button that cannot be pressed: the default", true, false, QStringLiteral("OK")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog popup;
        popup.setWindowTitle(QStringLiteral("Notes"));
        auto* ok = new QPushButton(QStringLiteral("OK"), &popup);
        ok->setDefault(true);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), &popup);
        cancel->setEnabled(c.cancelEnabled);
        if (c.nameCancel)
            forms::setAnswerButton(&popup, cancel);
        QStringList pressed;
        QObject::connect(ok, &QPushButton::clicked, [&] { pressed << QStringLiteral("OK"); });
        QObject::connect(cancel, &QPushButton::clicked, [&] { pressed << QStringLiteral("Cancel"); });
        popup.show();

        clearAnswerLog();
        ASSERT_TRUE(answerFormFurther(&popup));
        EXPECT_EQ(pressed, QStringList{c.pressed});
        ASSERT_EQ(answerLog().size(), 1);
        EXPECT_TRUE(answerLog().first().contains(c.pressed)) << answerLog().first().toStdString();
    }
}

// Of several modeless forms, the one shown last is answered first: a popup
// beside its parent goes before the parent, whose Close would hide both.
TEST(FormAnswerButton, TheFormShownLastIsAnsweredFirst)
{
    installFormAnswerer();
    std::array<QDialog, 3> forms;
    for (QDialog& form : forms)
        form.show();
    EXPECT_EQ(openModelessForm(), &forms[2]);
    forms[2].hide();
    EXPECT_EQ(openModelessForm(), &forms[1]);
    // Shown again, the first is in front.
    forms[0].hide();
    forms[0].show();
    EXPECT_EQ(openModelessForm(), &forms[0]);
    for (QDialog& form : forms)
        form.hide();
    EXPECT_EQ(openModelessForm(), nullptr);
}
