#pragma once
// The tooltip object behind "Tooltip.Main2".
#include "common/errortrap/rirProtector.h"
#include "services/subclasser/Subclasser.h"
#include "services/tooltip/Tooltip.h"
#include "services/tooltip/TooltipPopup.h"

#include <QPoint>
#include <QStringList>

#include <array>

namespace quillo {
class LibraryContext;
}

namespace quillo::tooltip {

// This library's own state for the modules it shares with others.
LibraryContext& context();

class Main2 final : public IMain2, public ModuleVariables {
public:
    Main2() = default;
    ~Main2() override;
    Main2(const Main2&) = delete;
    Main2& operator=(const Main2&) = delete;

    void Initialize(const QString& name, const QString& installPath, const QString& iconContainer) override;
    std::shared_ptr<IMain2> Clone() override;
    void setHasTail(bool value) override;
    void setTooltipIconIndex(qint16 index) override;
    void Show(qint32 parentHwnd, const QString& text, bool addBackground = true, bool forceRedraw = false,
              bool HideWhenMouseMoves = false, qint16 x = -1, qint16 y = -1) override;
    void setHoverListener(const ObjectPtr& listener, qint32& hwnd) override;
    void Hide(bool forceHide = false) override;
    QString TooltipBackground(const QString& str) override;

    // Copies the markup pieces and makes a new popup and subclasser.
    void InitializeImpl(const QStringList& tooltipArray);

    void dumpModuleVariables(DumpVariables& d) const override;

    // For inspection: the popup, the window under watch and the pieces.
    TooltipPopup* popup() const { return mTooltip.get(); }
    qint32 watchedWindow() const { return mHwnd; }
    const std::array<QString, 5>& pieces() const { return mTooltipArray; }
    const std::shared_ptr<subclasser::ISubclasser>& subclasser() const { return mHook; }
    QPoint lastCursorPoint() const { return mLastPt; }

private:
    bool UserMovedCursor() const;
    void mHook_AfterMessage(qint32 uMsg, qint32 wparam, qint32 lParam, qint32& retValue);
    void mTooltip_OnStateChanged(qint32 NewState);
    void requireControl() const;

    std::array<QString, 5> mTooltipArray;
    qint32 mHwnd = 0;
    bool mHideWhenMouseMoves = false;
    QPoint mLastPt;
    std::unique_ptr<TooltipPopup> mTooltip;
    ObjectPtr mHoverListener;
    std::shared_ptr<subclasser::ISubclasser> mHook;
    bool isHiding = false;
};

}  // namespace quillo::tooltip
