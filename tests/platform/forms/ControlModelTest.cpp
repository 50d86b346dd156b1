// The control model: kind names, default values, Parent and Container,
// BackColor, identity and the text boxes' length.
#include "platform/forms/ControlModel.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/UpDown.h"
#include "tests/support/ErrorOf.h"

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

namespace {

// A stand-in for a control's value, as a frame hands one over.
class ValueStandIn : public IDefaultMember {
public:
    QVariant defaultValue() const override { return QStringLiteral("Translator"); }
    std::shared_ptr<IDefaultMember> keep() const override { return std::make_shared<ValueStandIn>(); }
};

}  // namespace

TEST(ControlModel, DefaultValueWritesRunTheHandlersAndStandInsRefuse)
{
    QWidget frame;
    auto* box = new QLineEdit(&frame);
    auto* list = new QComboBox(&frame);
    list->addItems({QStringLiteral("Compiler"), QStringLiteral("Editor")});
    list->setCurrentIndex(-1);
    auto* option = new QRadioButton(&frame);
    auto* check = new QCheckBox(&frame);
    auto* label = new QLabel(QStringLiteral("Author"), &frame);
    QStringList events;
    onChange(box, [&] { events << QStringLiteral("box ") + box->text(); });
    onClick(list, [&] { events << QStringLiteral("list ") + list->currentText(); });
    onClick(option, [&] { events << QStringLiteral("option"); });
    onClick(check, [&] { events << QStringLiteral("check"); });

    setDefaultValue(box, QStringLiteral("Smith"));
    setDefaultValue(box, QStringLiteral("Smith"));  // the same text runs nothing
    setDefaultValue(list, QStringLiteral("Editor"));
    setDefaultValue(option, QStringLiteral("True"));
    setDefaultValue(check, true);
    EXPECT_EQ(events, (QStringList{QStringLiteral("box Smith"), QStringLiteral("list Editor"), QStringLiteral("option"),
                                   QStringLiteral("check")}));
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(test::errorOf([&] { setDefaultValue(list, QStringLiteral("editor")); }), 383);
    EXPECT_EQ(list->currentText(), QStringLiteral("Editor"));
    EXPECT_EQ(test::errorOf([&] { setDefaultValue(label, QStringLiteral("x")); }), 438);
    EXPECT_EQ(test::errorOf([&] { setDefaultValue(option, QStringLiteral("maybe")); }), 13);

    // Through IDefaultMember: a kept control writes until it is gone; a
    // stand-in refuses.
    std::shared_ptr<IDefaultMember> kept;
    {
        const ControlDefaultMember handed(box);
        kept = handed.keep();
    }
    kept->setDefaultValue(QStringLiteral("Doe"));
    EXPECT_EQ(box->text(), QStringLiteral("Doe"));
    delete box;
    EXPECT_FALSE(kept->defaultValue().isValid());
    EXPECT_EQ(test::errorOf([&] { kept->setDefaultValue(QStringLiteral("x")); }), 91);
    const ValueStandIn standIn;
    EXPECT_EQ(test::errorOf([&] { standIn.keep()->setDefaultValue(QStringLiteral("Editor")); }), 438);
}
