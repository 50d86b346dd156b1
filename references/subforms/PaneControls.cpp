#include "references/subforms/PaneControls.h"

#include "platform/forms/ControlModel.h"
#include "platform/forms/RichTextBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

namespace quillo::reference {

RichTextBoxControl::RichTextBoxControl(forms::RichTextBox* box) : box_(box) {}

QString RichTextBoxControl::text() const { return box_ ? box_->Text() : QString(); }

void RichTextBoxControl::setTextRTF(const QString& rtf)
{
    if (box_)
        box_->setTextRTF(rtf);
}

void RichTextBoxControl::setBackColor(qint32 color)
{
    if (box_)
        forms::setBackColor(box_, color);
}

bool RichTextBoxControl::enabled() const { return box_ && box_->Enabled(); }

void RichTextBoxControl::setEnabled(bool enabled)
{
    if (box_)
        box_->setEnabled(enabled);
}

bool RichTextBoxControl::visible() const { return box_ && box_->Visible(); }

void RichTextBoxControl::setVisible(bool visible)
{
    if (box_)
        box_->setVisible(visible);
}

CheckBoxControl::CheckBoxControl(QCheckBox* box) : box_(box) {}

qint32 CheckBoxControl::value() const
{
    if (!box_)
        return 0;
    switch (box_->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBoxControl::setEnabled(bool enabled)
{
    if (box_)
        box_->setEnabled(enabled);
}

void CheckBoxControl::setVisible(bool visible)
{
    if (box_)
        box_->setVisible(visible);
}

CommandButtonControl::CommandButtonControl(QAbstractButton* button) : button_(button) {}

void CommandButtonControl::setEnabled(bool enabled)
{
    if (button_)
        button_->setEnabled(enabled);
}

void CommandButtonControl::setVisible(bool visible)
{
    if (button_)
        button_->setVisible(visible);
}

ComboBoxControl::ComboBoxControl(QComboBox* combo) : combo_(combo) {}

QString ComboBoxControl::text() const { return combo_ ? combo_->currentText() : QString(); }

void ComboBoxControl::setEnabled(bool enabled)
{
    if (combo_)
        combo_->setEnabled(enabled);
}

void ComboBoxControl::setVisible(bool visible)
{
    if (combo_)
        combo_->setVisible(visible);
}

}  // namespace quillo::reference
