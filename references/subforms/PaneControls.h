#pragma once
// The controls of a preview pane as its wrapper (RTFBoxWrapper.h) uses them:
// the rich text box, the check box that switches the pane on, the paste
// button and the output-type combo box, each through the few properties the
// wrapper reads and writes. The form hands the wrapper the real controls
// through the adapters below; tests hand it recording ones.
//
//     auto box = std::make_shared<RichTextBoxControl>(form->richTextBox(0));
//     box->setTextRTF(rtf);                 // Change runs in the form
//     box->setBackColor(forms::rgb(255, 255, 255));
#include "platform/automation/Object.h"

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QWidget;

namespace quillo::forms {
class RichTextBox;
}

namespace quillo::reference {

// What the pane's controls share: enabled and visible, written.
class IPaneControl : public Object {
public:
    virtual void setEnabled(bool enabled) = 0;
    virtual void setVisible(bool visible) = 0;
};

class IRichTextBoxControl : public IPaneControl {
public:
    // Plain text, line breaks as CR LF.
    virtual QString text() const = 0;
    // The whole RTF text, written.
    virtual void setTextRTF(const QString& rtf) = 0;
    // A VB colour number.
    virtual void setBackColor(qint32 color) = 0;
    virtual bool enabled() const = 0;
    virtual bool visible() const = 0;
};

class ICheckBoxControl : public IPaneControl {
public:
    // 0 unchecked, 1 checked, 2 greyed.
    virtual qint32 value() const = 0;
};

class ICommandButtonControl : public IPaneControl {};

class IComboBoxControl : public IPaneControl {
public:
    virtual QString text() const = 0;
};

using IRichTextBoxControlPtr = std::shared_ptr<IRichTextBoxControl>;
using ICheckBoxControlPtr = std::shared_ptr<ICheckBoxControl>;
using ICommandButtonControlPtr = std::shared_ptr<ICommandButtonControl>;
using IComboBoxControlPtr = std::shared_ptr<IComboBoxControl>;

// ---- The real controls ---------------------------------------------------
// Each adapter holds its control without owning it (the form owns it); once
// the control is gone, reads give empty values and writes do nothing.

class RichTextBoxControl : public IRichTextBoxControl {
public:
    explicit RichTextBoxControl(forms::RichTextBox* box);
    QString text() const override;
    void setTextRTF(const QString& rtf) override;
    void setBackColor(qint32 color) override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    bool visible() const override;
    void setVisible(bool visible) override;

private:
    QPointer<forms::RichTextBox> box_;
};

class CheckBoxControl : public ICheckBoxControl {
public:
    explicit CheckBoxControl(QCheckBox* box);
    qint32 value() const override;
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;

private:
    QPointer<QCheckBox> box_;
};

class CommandButtonControl : public ICommandButtonControl {
public:
    explicit CommandButtonControl(QAbstractButton* button);
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;

private:
    QPointer<QAbstractButton> button_;
};

class ComboBoxControl : public IComboBoxControl {
public:
    explicit ComboBoxControl(QComboBox* combo);
    QString text() const override;
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;

private:
    QPointer<QComboBox> combo_;
};

}  // namespace quillo::reference
