#include "platform/forms/ControlModel.h"

#include "platform/automation/Error.h"
#include "platform/automation/Variant.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/UpDown.h"
#include "platform/forms/WindowHandles.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

namespace quillo::forms {

namespace {

const char* const kIsParent = "quilloIsParent";
const char* const kBackColor = "quilloBackColor";

}  // namespace

QString controlKind(const QWidget* control)
{
    if (!control)
        return QString();
    if (qobject_cast<const QLineEdit*>(control))
        return QStringLiteral("TextBox");
    if (qobject_cast<const QComboBox*>(control))
        return QStringLiteral("ComboBox");
    if (qobject_cast<const QRadioButton*>(control))
        return QStringLiteral("OptionButton");
    if (qobject_cast<const QCheckBox*>(control))
        return QStringLiteral("CheckBox");
    if (qobject_cast<const UpDown*>(control))
        return QStringLiteral("UpDown");
    if (qobject_cast<const QLabel*>(control))
        return QStringLiteral("Label");
    if (qobject_cast<const QGroupBox*>(control))
        return QStringLiteral("Frame");
    return QString::fromLatin1(control->metaObject()->className());
}

void markAsParent(QWidget* userControl) { userControl->setProperty(kIsParent, true); }

QWidget* controlParent(const QWidget* control)
{
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w->property(kIsParent).toBool())
            return w;
    return nullptr;
}

QWidget* controlContainer(const QWidget* control) { return control ? control->parentWidget() : nullptr; }

QVariant defaultValue(const QWidget* control)
{
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* option = qobject_cast<const QRadioButton*>(control))
        return option->isChecked();
    if (auto* check = qobject_cast<const QCheckBox*>(control))
        return int(check->checkState() == Qt::Checked ? 1 : check->checkState() == Qt::PartiallyChecked ? 2 : 0);
    if (qobject_cast<const QLabel*>(control) || qobject_cast<const QGroupBox*>(control))
        return caption(control);
    return QVariant();
}

QString valueText(const QWidget* control)
{
    if (auto* option = qobject_cast<const QRadioButton*>(control))
        return option->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
        qobject_cast<const QCheckBox*>(control))
        return defaultValue(control).toString();
    return QString();
}

void setDefaultValue(QWidget* control, const QVariant& value)
{
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        setText(box, value.toString());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->isEditable()) {
            setText(combo, value.toString());
        } else {
            const int index = combo->findText(value.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index < 0)
                throw Error(383, QStringLiteral("'Text' property is read-only"));
            setListIndex(combo, index);
        }
    } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
        setValue(option, vb::CBool(Variant::fromQVariant(value)));
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        setValue(check, vb::CBool(Variant::fromQVariant(value)));
    } else {
        throw Error::notSupported(QStringLiteral("Value"));
    }
}

void IDefaultMember::setDefaultValue(const QVariant&) { throw Error::notSupported(QStringLiteral("Value")); }

ControlDefaultMember::ControlDefaultMember(const QWidget* control) : control_(const_cast<QWidget*>(control)) {}

QVariant ControlDefaultMember::defaultValue() const { return control_ ? forms::defaultValue(control_) : QVariant(); }

void ControlDefaultMember::setDefaultValue(const QVariant& value)
{
    if (!control_)
        throw Error::objectNotSet();
    forms::setDefaultValue(control_, value);
}

std::shared_ptr<IDefaultMember> ControlDefaultMember::keep() const
{
    return std::make_shared<ControlDefaultMember>(control_.data());
}

QString caption(const QWidget* control)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return QString();
}

void setCaption(QWidget* control, const QString& caption)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        forms::setCaption(button, caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        forms::setCaption(label, caption);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(caption);
}

void setBackColor(QWidget* control, qint32 color)
{
    control->setProperty(kBackColor, color);
    const QColor colour = vbColor(color);
    QPalette p = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            p.setColor(group, role, colour);
    control->setPalette(p);
    control->setAutoFillBackground(!qobject_cast<QLineEdit*>(control));
}

qint32 backColor(const QWidget* control)
{
    const QVariant stored = control->property(kBackColor);
    return stored.isValid() ? stored.toInt() : syscolor::WindowBackground;
}

qint32 identityOf(QWidget* control) { return handleOf(control); }

QLineEdit* textBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    keepWholeText(box);
    return box;
}

void keepWholeText(QLineEdit* box) { box->setMaxLength(kTextBoxMaxLength); }

void stopMouseMoves(QWidget* userControl)
{
    for (QWidget* child : userControl->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_NoMousePropagation);
}

}  // namespace quillo::forms
