// The control model: kind names, default values, Parent and Container,
// BackColor, identity and the text boxes' length.
#include "platform/forms/ControlModel.h"
#include "platform/forms/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::forms;

TEST(ControlModel, KindNamesAndDefaultValues)
{
    QWidget frame;
    markAsParent(&frame);
    auto* group = new QGroupBox(QStringLiteral("Type"), &frame);
    auto* box = new QLineEdit(QStringLiteral("text"), group);
    auto* list = new QComboBox(&frame);
    list->addItems({QStringLiteral("Editor"), QStringLiteral("Compiler")});
    auto* option = new QRadioButton(group);
    auto* check = new QCheckBox(&frame);
    check->setTristate(true);
    check->setCheckState(Qt::PartiallyChecked);
    auto* spin = new UpDown(&frame);
    auto* label = new QLabel(QStringLiteral("Title"), &frame);
    auto* slider = new QSlider(&frame);

    struct Row {
        QWidget* control;
        const char* kind;
        QVariant value;
        const char* reads;
    };
    const Row rows[] = {
        {box, "TextBox", QStringLiteral("text"), "text"},
        {list, "ComboBox", QStringLiteral("Editor"), "Editor"},
        {option, "OptionButton", false, "False"},
        {check, "CheckBox", 2, "2"},
        {spin, "UpDown", QVariant(), ""},
        {label, "Label", QStringLiteral("Title"), ""},
        {group, "Frame", QStringLiteral("Type"), ""},
        {slider, "QSlider", QVariant(), ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(controlKind(row.control), QString::fromLatin1(row.kind));
        EXPECT_EQ(defaultValue(row.control), row.value) << row.kind;
        EXPECT_EQ(valueText(row.control), QString::fromLatin1(row.reads)) << row.kind;
        EXPECT_EQ(controlParent(row.control), &frame) << row.kind;  // also inside the group box
    }
    EXPECT_EQ(controlContainer(box), group);
    EXPECT_EQ(controlContainer(check), &frame);

    const ControlDefaultMember second(list);
    EXPECT_EQ(second.defaultValue(), QVariant(QStringLiteral("Editor")));
    auto* temporary = new QLineEdit(QStringLiteral("gone"));
    const ControlDefaultMember gone(temporary);
    delete temporary;
    EXPECT_FALSE(gone.defaultValue().isValid());
}

TEST(ControlModel, BackColorReportsTheValueGivenAndIdentityIsStable)
{
    QLineEdit box;
    EXPECT_EQ(backColor(&box), syscolor::WindowBackground);
    setBackColor(&box, syscolor::InactiveBorder);
    EXPECT_EQ(backColor(&box), syscolor::InactiveBorder);
    setBackColor(&box, rgb(255, 0, 0));
    EXPECT_EQ(backColor(&box), rgb(255, 0, 0));
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 0, 0));

    QLineEdit other;
    EXPECT_EQ(identityOf(nullptr), 0);
    EXPECT_NE(identityOf(&box), 0);
    EXPECT_EQ(identityOf(&box), identityOf(&box));
    EXPECT_NE(identityOf(&box), identityOf(&other));
}

// A plain line edit cuts at 32,767 characters; a text box of ours keeps
// 40,000 with their line breaks.
TEST(ControlModel, TextBoxesKeepLongTextAndLineBreaks)
{
    QString text;
    while (text.size() < 40000)
        text += QStringLiteral("a line\r\n");
    text.truncate(40000);
    QLineEdit plain;
    plain.setText(text);
    EXPECT_EQ(plain.text().size(), 32767);

    QWidget frame;
    QLineEdit* box = textBox(&frame);
    box->setText(text);
    EXPECT_EQ(box->text(), text);
}
