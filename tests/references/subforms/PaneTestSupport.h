#pragma once
// Recording stand-ins for a preview pane's controls and the reference model,
// for the tests of RTFBoxWrapper: every write to a control goes into one
// shared log, in order ("box.rtf=...", "check.enabled=1", ...), and the
// controls keep what was last written.
#include "references/FormattedString.h"
#include "references/subforms/RTFBoxWrapper.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillo::test {

struct PaneLog {
    QStringList entries;
    // The entries that start with prefix.
    QStringList with(const QString& prefix) const
    {
        QStringList out;
        for (const QString& e : entries)
            if (e.startsWith(prefix))
                out << e;
        return out;
    }
};
using PaneLogPtr = std::shared_ptr<PaneLog>;

// Enabled and visible as last written; empty until written.
struct RecordedState {
    std::optional<bool> enabled, visible;
};

inline QString boolText(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

class RecordingRichTextBox : public reference::IRichTextBoxControl {
public:
    RecordingRichTextBox(PaneLogPtr log) : log_(std::move(log)) {}
    QString text() const override { return plainText; }
    void setTextRTF(const QString& value) override
    {
        rtf = value;
        log_->entries << QStringLiteral("box.rtf=") + value;
    }
    void setBackColor(qint32 color) override
    {
        backColor = color;
        log_->entries << QStringLiteral("box.back=") + QString::number(color);
    }
    bool enabled() const override { return state.enabled.value_or(true); }
    void setEnabled(bool value) override
    {
        state.enabled = value;
        log_->entries << QStringLiteral("box.enabled=") + boolText(value);
    }
    bool visible() const override { return state.visible.value_or(true); }
    void setVisible(bool value) override
    {
        state.visible = value;
        log_->entries << QStringLiteral("box.visible=") + boolText(value);
    }

    QString plainText;  // what the user typed
    std::optional<QString> rtf;
    std::optional<qint32> backColor;
    RecordedState state;

private:
    PaneLogPtr log_;
};

// Enabled and visible of a check box, button or combo box, logged under name.
template <class Interface>
class RecordingPaneControl : public Interface {
public:
    RecordingPaneControl(PaneLogPtr log, QString name) : log_(std::move(log)), name_(std::move(name)) {}
    void setEnabled(bool value) override
    {
        state.enabled = value;
        log_->entries << name_ + QStringLiteral(".enabled=") + boolText(value);
    }
    void setVisible(bool value) override
    {
        state.visible = value;
        log_->entries << name_ + QStringLiteral(".visible=") + boolText(value);
    }
    RecordedState state;

private:
    PaneLogPtr log_;
    QString name_;
};

class RecordingCheckBox : public RecordingPaneControl<reference::ICheckBoxControl> {
public:
    explicit RecordingCheckBox(PaneLogPtr log) : RecordingPaneControl(std::move(log), QStringLiteral("check")) {}
    qint32 value() const override { return checkValue; }
    qint32 checkValue = 1;
};

class RecordingButton : public RecordingPaneControl<reference::ICommandButtonControl> {
public:
    explicit RecordingButton(PaneLogPtr log) : RecordingPaneControl(std::move(log), QStringLiteral("paste")) {}
};

class RecordingCombo : public RecordingPaneControl<reference::IComboBoxControl> {
public:
    explicit RecordingCombo(PaneLogPtr log) : RecordingPaneControl(std::move(log), QStringLiteral("combo")) {}
    QString text() const override { return outputType; }
    QString outputType = QStringLiteral("Footnote");
};

// A model that hands back a set pane state and phrases and records what it
// is asked.
class RecordingPaneModel : public reference::IPaneModel {
public:
    struct Phrase {
        QString text;
        qint16 format = 0;
    };
    struct RtfChange {
        QString text, title;
        bool isFootnote;
    };

    qint32 ToFormattedString(reference::IFormattedStringPtr& formattedStr, bool isFootnote,
                             const QString& outputType) override
    {
        renderCalls << QStringLiteral("%1:%2").arg(boolText(isFootnote), outputType);
        for (const Phrase& p : phrases)
            formattedStr->add(p.text, p.format);
        return paneState;
    }
    void rtfChange(QString& Text, QString& titleStr, bool isFootnote) override
    {
        changes.push_back({Text, titleStr, isFootnote});
    }

    qint32 paneState = 1;
    QList<Phrase> phrases;
    QStringList renderCalls;
    QList<RtfChange> changes;
};

// One pane over recording controls and model.
struct RecordedPane {
    explicit RecordedPane(bool isFootnote)
        : log(std::make_shared<PaneLog>()), box(std::make_shared<RecordingRichTextBox>(log)),
          check(std::make_shared<RecordingCheckBox>(log)), paste(std::make_shared<RecordingButton>(log)),
          combo(std::make_shared<RecordingCombo>(log)), model(std::make_shared<RecordingPaneModel>()),
          wrapper(std::make_shared<reference::RTFBoxWrapper>())
    {
        wrapper->Initialize(isFootnote, box, check, paste, combo);
        wrapper->setModelSource([m = model] { return m; });
    }
    PaneLogPtr log;
    std::shared_ptr<RecordingRichTextBox> box;
    std::shared_ptr<RecordingCheckBox> check;
    std::shared_ptr<RecordingButton> paste;
    std::shared_ptr<RecordingCombo> combo;
    std::shared_ptr<RecordingPaneModel> model;
    reference::RTFBoxWrapperPtr wrapper;
};

}  // namespace quillo::test
