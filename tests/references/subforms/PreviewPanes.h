#pragma once
// The two preview panes of the reference form over real controls (rich text
// boxes, check boxes, paste buttons and the output-type combo box), each
// driven by its own recording model unless a test sets another source; the
// Change runs of each box are counted.
#include "tests/references/subforms/PaneTestSupport.h"

#include "platform/forms/ControlEvents.h"
#include "platform/forms/RichTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>

namespace quillo::test {

// Two panes on one widget, as the reference form lays them out, driven by one
// recording model per pane.
struct PreviewPanes {
    PreviewPanes()
    {
        auto* rows = new QVBoxLayout(&form);
        combo = new QComboBox(&form);
        combo->addItems({QStringLiteral("Footnote"), QStringLiteral("Endnote")});
        rows->addWidget(combo);
        auto* panes = new QHBoxLayout;
        rows->addLayout(panes);
        for (int i = 0; i < 2; ++i) {
            auto* column = new QVBoxLayout;
            boxes[i] = new forms::RichTextBox(&form);
            boxes[i]->setMinimumSize(260, 90);
            checks[i] = new QCheckBox(
                i == 0 ? QStringLiteral("Generate this") : QStringLiteral("Generate this reference entry"), &form);
            checks[i]->setChecked(true);
            pastes[i] = new QPushButton(QStringLiteral("Paste"), &form);
            column->addWidget(boxes[i]);
            column->addWidget(checks[i]);
            column->addWidget(pastes[i]);
            panes->addLayout(column);
            models[i] = std::make_shared<RecordingPaneModel>();
            wrappers[i] = std::make_shared<reference::RTFBoxWrapper>();
            wrappers[i]->Initialize(i == 0, std::make_shared<reference::RichTextBoxControl>(boxes[i]),
                                    std::make_shared<reference::CheckBoxControl>(checks[i]),
                                    std::make_shared<reference::CommandButtonControl>(pastes[i]),
                                    std::make_shared<reference::ComboBoxControl>(combo));
            wrappers[i]->setModelSource([m = models[i]] { return m; });
            forms::onChange(boxes[i], [this, i] { ++changes[i]; });
        }
    }
    void update(int i)
    {
        bool processUpdate = true;
        wrappers[i]->updatePreviewPane(processUpdate);
    }
    void keepGrab(const char* name)
    {
        if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty())
            form.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
    }

    QWidget form;
    QComboBox* combo = nullptr;
    forms::RichTextBox* boxes[2] = {};
    QCheckBox* checks[2] = {};
    QPushButton* pastes[2] = {};
    std::shared_ptr<RecordingPaneModel> models[2];
    reference::RTFBoxWrapperPtr wrappers[2];
    int changes[2] = {0, 0};
};

// The character format of the character after position pos of a box.
inline QTextCharFormat paneFormatAt(forms::RichTextBox* box, int pos)
{
    QTextCursor c(box->document());
    c.setPosition(pos + 1);
    return c.charFormat();
}

}  // namespace quillo::test
