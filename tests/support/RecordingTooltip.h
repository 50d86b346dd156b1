#pragma once
// A stand-in for the shared tooltip ("Tooltip.Main2") that records what a
// form asks it to show and hide, for tests of forms that share it through
// the settings store.
//
//     auto tip = std::make_shared<RecordingTooltip>();
//     store->Initialize(QStringLiteral("QuilloPaper"), tip, nullptr, nullptr);
//     ... move the mouse over a control ...
//     EXPECT_EQ(tip->shown.last().text, expectedText);
#include "services/tooltip/Tooltip.h"

#include <QList>
#include <QString>

#include <memory>

namespace quillo::test {

class RecordingTooltip : public tooltip::IMain2 {
public:
    struct Shown {
        qint32 parent;
        QString text;
        bool addBackground = true;
    };
    void Initialize(const QString&, const QString&, const QString&) override {}
    std::shared_ptr<tooltip::IMain2> Clone() override { return nullptr; }
    void setHasTail(bool) override {}
    void setTooltipIconIndex(qint16 index) override { iconIndex = index; }
    void Show(qint32 parentHwnd, const QString& text, bool addBackground, bool, bool, qint16, qint16) override
    {
        shown.append({parentHwnd, text, addBackground});
        showing = true;
    }
    void setHoverListener(const ObjectPtr&, qint32&) override {}
    qint16 iconIndex = 0;  // the last icon number set
    void Hide(bool) override
    {
        ++hides;
        showing = false;
    }
    // The text unchanged; with `markBackground` wrapped in "[background]"
    // and "[/background]", so that a test sees it passed through here. An
    // empty text stays empty, as the real tooltip keeps it.
    QString TooltipBackground(const QString& str) override
    {
        if (!markBackground || str.isEmpty())
            return str;
        return QStringLiteral("[background]") + str + QStringLiteral("[/background]");
    }

    bool markBackground = false;
    QList<Shown> shown;
    bool showing = false;
    int hides = 0;
};

}  // namespace quillo::test
