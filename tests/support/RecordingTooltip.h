#pragma once
// A stand-in for the shared tooltip ("Tooltip.Main2") that records what a
// form asks it to show and hide, for tests of forms that share it through
// the settings store; its clones record alike, and the test reads them.
//
//     auto tip = std::make_shared<RecordingTooltip>();
//     store->Initialize(QStringLiteral("QuilloPaper"), tip, nullptr, nullptr);
//     ... move the mouse over a control ...
//     EXPECT_EQ(tip->shown.last().text, expectedText);
//     EXPECT_FALSE(tip->clones.at(0)->hasTail.value());   // what a clone was told
#include "services/tooltip/Tooltip.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quillo::test {

class RecordingTooltip : public tooltip::IMain2 {
public:
    struct Shown {
        qint32 parent;
        QString text;
        bool addBackground = true;
        bool forceRedraw = false;
        bool HideWhenMouseMoves = false;
        qint16 x = -1;
        qint16 y = -1;
    };
    void Initialize(const QString&, const QString&, const QString&) override {}
    // A new recording tooltip, kept in `clones` for the test.
    std::shared_ptr<tooltip::IMain2> Clone() override
    {
        auto clone = std::make_shared<RecordingTooltip>();
        clone->markBackground = markBackground;
        clones.append(clone);
        return clone;
    }
    void setHasTail(bool value) override { hasTail = value; }
    void setTooltipIconIndex(qint16 index) override { iconIndex = index; }
    void Show(qint32 parentHwnd, const QString& text, bool addBackground, bool forceRedraw, bool HideWhenMouseMoves,
              qint16 x, qint16 y) override
    {
        shown.append({parentHwnd, text, addBackground, forceRedraw, HideWhenMouseMoves, x, y});
        showing = true;
    }
    void setHoverListener(const ObjectPtr& listener, qint32& hwnd) override
    {
        hoverListener = listener;
        hoverWindow = hwnd;
    }
    void Hide(bool forceHide) override
    {
        ++hides;
        forcedHides.append(forceHide);
        showing = false;
        if (onHide)
            onHide();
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
    QList<bool> forcedHides;  // forceHide of each Hide
    qint16 iconIndex = 0;     // the last icon number set
    int forcedHideCount() const { return int(forcedHides.count(true)); }
    std::optional<bool> hasTail;
    QList<std::shared_ptr<RecordingTooltip>> clones;
    ObjectPtr hoverListener;
    qint32 hoverWindow = 0;
    // Runs inside every Hide, for a test that looks at the screen then.
    std::function<void()> onHide;
};

}  // namespace quillo::test
