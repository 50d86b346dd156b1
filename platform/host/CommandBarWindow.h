#pragma once
// The window of one shown command bar: a single widget, titled with the
// bar's name, that draws every control of the bar itself (faces or
// captions, enabled and pressed states, group separators, a pop-up's arrow),
// shows their tips, runs a button's macro on a click and drops a pop-up's
// menu, and knows where each control stands. It is made once for a bar in a
// window and updated in place when the bar changes, so that its handle
// stays the same for the bar's whole life, as Word's bar window does.
//
//     auto* w = new CommandBarWindow(bars, bar, dock);   // inside the bar's QToolBar
//     w->refresh();                                      // after the bar changed
//     const QRect place = w->placeOf(bar->Controls()->Item(2).get());
//
// Every mouse message over the controls reaches this one window, so code
// that watches it (a subclass procedure) sees them all; a message it stops
// never reaches the bar's own handling (no highlight, tip or click then).
// Controls that do not fit into the room the dock gives the window are
// dropped from the end, as Word drops them: they are not drawn, not hit and
// report isPriorityDropped.
#include "platform/host/CommandBars.h"

#include <QIcon>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

namespace quillo::host {

// A control's face with its mask applied (white in the mask is
// transparent); a null icon for a control without a picture.
QIcon controlFace(const CommandBarControl& control);

class CommandBarWindow : public QWidget {
    Q_OBJECT
public:
    // Standard control size and the bar's spacing, in pixels.
    static constexpr int kButtonWidth = 23;
    static constexpr int kButtonHeight = 22;
    static constexpr int kSeparatorWidth = 6;  // the gap a BeginGroup leaves, its line in the middle
    static constexpr int kArrowWidth = 11;     // a pop-up's drop-down arrow beside its face or caption
    static constexpr int kMargin = 1;          // around the row of controls

    CommandBarWindow(CommandBars& bars, const CommandBarPtr& bar, QWidget* parent);

    // The bar shown; nullptr once the bar is gone.
    CommandBarPtr bar() const { return bar_.lock(); }
    // Reads the bar's visible controls again (captions, faces, sizes,
    // states, groups), places them and repaints. The handle stays. Between a
    // change of the bar and this update, the places answered below are
    // already the changed bar's (as Word answers them at once); the room the
    // dock gives the window follows with the dock's next layout.
    void refresh();
    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const { return orientation_; }

    // A control's place in the window's client pixels; a null rectangle for
    // a control the window does not show (hidden, of another bar, dropped).
    QRect placeOf(const CommandBarControl* control) const;
    // Whether the window shows the control's place but has no room for it.
    bool isDropped(const CommandBarControl* control) const;
    // The control drawn at a client point; nothing between controls.
    CommandBarControlPtr controlAt(const QPoint& point) const;
    // The controls drawn, in the bar's order (dropped ones left out).
    std::vector<CommandBarControlPtr> shownControls() const;
    // The control the mouse is over as this window's own handling saw it.
    CommandBarControlPtr hoveredControl() const { return hovered_.lock(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Slot {
        std::weak_ptr<CommandBarControl> control;
        QRect place;             // where it stands when there is room
        bool separator = false;  // a group line before it
        bool dropped = false;
    };
    QSize naturalSize(const CommandBarControl& control) const;
    // Reads and places the controls when the bar changed since.
    void readBar() const;
    void placeSlots() const;
    void markDropped() const;
    const Slot* slotOf(const CommandBarControl* control) const;
    void setHovered(const CommandBarControlPtr& control);
    void drawControl(class QPainter& painter, const Slot& slot) const;

    std::weak_ptr<CommandBar> bar_;
    Qt::Orientation orientation_ = Qt::Horizontal;
    mutable std::vector<Slot> slots_;
    mutable QSize natural_;      // the size that shows every control
    mutable bool stale_ = true;  // the bar changed since its controls were read
    // Whether the dock, when it last sized the window, gave it less room
    // than every control needed: only then are controls dropped (a bar that
    // just grew is not short of room before the dock has sized it again).
    bool squeezed_ = false;
    std::weak_ptr<CommandBarControl> hovered_, pressed_;
};

}  // namespace quillo::host
