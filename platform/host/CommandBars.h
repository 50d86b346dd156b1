#pragma once
// Office command bars as the program shows them: named bars of controls
// (buttons and pop-ups with their own controls), shown in every document
// window as one bar window each (CommandBarWindow.h) inside a tool bar. A
// control's action is a template macro (OnAction); while it runs,
// CommandBars.ActionControl is that control.
#include "platform/automation/Object.h"
#include "platform/host/ButtonFace.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <memory>
#include <vector>

class QMainWindow;
class QMenu;
class QWidget;

namespace quillo::host {

// Office's MsoControlType, MsoButtonState, MsoBarPosition, MsoBarProtection.
enum MsoControlType : int { msoControlButton = 1, msoControlPopup = 10 };
enum MsoButtonState : int { msoButtonUp = 0, msoButtonDown = -1 };
enum MsoBarPosition : int {
    msoBarLeft = 0,
    msoBarTop = 1,
    msoBarRight = 2,
    msoBarBottom = 3,
    msoBarFloating = 4,
    msoBarPopup = 5
};
enum MsoBarProtection : int { msoBarNoProtection = 0, msoBarNoCustomize = 1 };
// Word's RowIndex of a docked bar's last row.
inline constexpr int kLastRowIndex = -1;

// The height of a pop-up bar's rows in pixels: every row, in the bar and in
// its submenus, is exactly this high, the first starting at client y 1, in
// one column, so that the row under a client y is (y - 1) \ height.
inline constexpr int kPopupRowHeight = 23;
inline constexpr int kPopupRowHeightWord2000 = 19;  // while Word's Version is 9

// Messages a pop-up bar's windows receive beyond those of every window.
inline constexpr qint32 WM_ACTIVATEAPP = 0x001C;     // wParam 0: the program lost activation; 1: it has it back
inline constexpr qint32 WM_CAPTURECHANGED = 0x0215;  // lParam: the window that takes the mouse (an opened submenu)

class CommandBars;
class CommandBar;
class CommandBarWindow;
class CommandBarControl;
class CommandBarControls;
using CommandBarsPtr = std::shared_ptr<CommandBars>;
using CommandBarPtr = std::shared_ptr<CommandBar>;
using CommandBarControlPtr = std::shared_ptr<CommandBarControl>;
using CommandBarControlsPtr = std::shared_ptr<CommandBarControls>;

class CommandBarControls : public Object {
public:
    CommandBarControls(CommandBars* bars, CommandBar* bar, CommandBarControl* parent)
        : bars_(bars), bar_(bar), parent_(parent)
    {
    }
    int Count() const { return int(items_.size()); }
    // From 1, or by caption (compared without "&" and case); Office's
    // "invalid index" error 5 otherwise.
    CommandBarControlPtr Item(int index) const;
    CommandBarControlPtr Item(const QString& caption) const;
    // A new control before position `before` (from 1; 0 appends), with
    // Word's optional arguments in Word's order. `id` names a built-in
    // command, of which this Word has none: every control is a custom one.
    // A temporary control is not kept between runs, and no control here is.
    CommandBarControlPtr Add(int type = msoControlButton, std::optional<int> id = std::nullopt,
                             const QString& parameter = {}, int before = 0, bool temporary = false);

    const std::vector<CommandBarControlPtr>& all() const { return items_; }
    void remove(const CommandBarControl* control);

private:
    CommandBars* bars_;
    CommandBar* bar_;
    CommandBarControl* parent_;
    std::vector<CommandBarControlPtr> items_;
};

class CommandBarControl : public Object, public IButtonFace, public std::enable_shared_from_this<CommandBarControl> {
public:
    CommandBarControl(CommandBars* bars, CommandBar* bar, CommandBarControl* parent, int type);

    int Type() const { return type_; }
    QString Caption() const { return caption_; }
    void setCaption(const QString& v);
    QString TooltipText() const { return tooltip_.isEmpty() ? QString(caption_).remove(QLatin1Char('&')) : tooltip_; }
    void setTooltipText(const QString& v);
    QString OnAction() const { return onAction_; }
    void setOnAction(const QString& v) { onAction_ = v; }
    QString Parameter() const { return parameter_; }
    void setParameter(const QString& v) { parameter_ = v; }
    QString Tag() const { return tag_; }
    void setTag(const QString& v) { tag_ = v; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool BeginGroup() const { return beginGroup_; }
    void setBeginGroup(bool v);
    int State() const { return state_; }
    void setState(int v);
    QImage Picture() const { return picture_; }
    void setPicture(const QImage& v) override;
    QImage Mask() const { return mask_; }
    void setMask(const QImage& v) override;
    // Takes the button face from the clipboard's image.
    void PasteFace();
    // The same with the face given; the clipboard is not touched.
    void PasteFace(const QImage& face) override;
    // Position in its bar or pop-up, from 1.
    int Index() const;
    // Place and size in screen pixels, from where the bar's window in the
    // active window draws it (a standard 23 x 22 button at 0, 0 while it is
    // not shown; a dropped control stands at 0, 0); a width or height that
    // was set reads back as set.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setWidth(int pixels);
    void setHeight(int pixels);
    // Whether the size was set (the control is shown at exactly that size).
    bool hasOwnWidth() const { return width_ > 0; }
    bool hasOwnHeight() const { return height_ > 0; }
    // Whether the bar's window had no room to show it.
    bool isPriorityDropped() const;
    // A pop-up's items; error 438 for a button, which has none.
    CommandBarControlsPtr Controls() const;
    // Runs the OnAction macro with this control as ActionControl; a pop-up
    // without one drops its menu at the control, as Word does (modal; with
    // dialogs answered automatically it closes at once, nothing chosen).
    void Execute();
    void Delete();

    CommandBar* bar() const { return bar_; }
    CommandBarControl* parentControl() const { return parent_; }
    // The bar window that shows it in the active window, if any (nothing
    // for a pop-up's items).
    CommandBarWindow* shownWindow() const;

private:
    void changed();
    void dropMenu();

    CommandBars* bars_;
    CommandBar* bar_;
    CommandBarControl* parent_;
    int type_;
    QString caption_, tooltip_, onAction_, parameter_, tag_;
    bool enabled_ = true, visible_ = true, beginGroup_ = false;
    int state_ = msoButtonUp;
    int width_ = 0, height_ = 0;  // 0: the standard size
    QImage picture_, mask_;
    CommandBarControlsPtr controls_;
};

class CommandBar : public Object, public std::enable_shared_from_this<CommandBar> {
public:
    CommandBar(CommandBars* bars, QString name, int position);

    QString Name() const { return name_; }
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    int Protection() const { return protection_; }
    void setProtection(int v) { protection_ = v; }
    int Position() const { return position_; }
    void setPosition(int v);
    // The docked bar's row, from 1 (kLastRowIndex: the last row), and its
    // place from the left within the row, in pixels; the window shows the
    // bars of a dock in the order of their rows, then of their places.
    int RowIndex() const { return rowIndex_; }
    void setRowIndex(int v);
    int left() const { return left_; }
    void setLeft(int v);
    CommandBarControlsPtr Controls() const { return controls_; }
    // Removes the bar. A bar whose popup shows closes the popup with its
    // open submenus, so that ShowPopup returns; the menu itself goes only
    // when ShowPopup is done with it (Delete may run inside its messages).
    void Delete();
    // Shows a pop-up bar (Position msoBarPopup) as a menu at a screen point
    // (the mouse's place when not given) and returns when it closed, after
    // the chosen control's action ran. Its window is a top-level menu whose
    // caption is the bar's name; messages posted before run inside its loop.
    // Its rows are kPopupRowHeight high (see there); Visible is True exactly
    // while it shows, and the bar stays alive until it returns. The windows
    // of the popup and its submenus get their messages as every window
    // does, mouse moves outside them included while they hold the mouse,
    // and also WM_CAPTURECHANGED and WM_ACTIVATEAPP. Office's error 5 for a
    // bar that is no pop-up. With dialogs answered automatically it closes
    // at once, nothing chosen.
    void ShowPopup(std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt);
    // The menu of the popup while it shows; nullptr otherwise.
    QMenu* shownPopup() const;
    // The bar as an accessible element (Word's "Ribbon" bar answers the
    // active window's ribbon; see Ribbon.h); nothing for other bars.
    ObjectPtr accessible() const { return accessibleSource_ ? accessibleSource_() : nullptr; }
    void setAccessibleSource(std::function<ObjectPtr()> source) { accessibleSource_ = std::move(source); }

    CommandBars* bars() const { return bars_; }
    // The bar's window in the active window, if it is shown.
    CommandBarWindow* shownWindow() const;

private:
    CommandBars* bars_;
    QString name_;
    bool visible_ = false, enabled_ = true;
    int protection_ = msoBarNoProtection;
    int position_;
    int rowIndex_ = 1;
    int left_ = 0;
    CommandBarControlsPtr controls_;
    std::function<ObjectPtr()> accessibleSource_;
    QPointer<QWidget> shownPopup_;  // the QMenu of ShowPopup
};

class CommandBars : public QObject, public Object {
    Q_OBJECT
public:
    // `runMacro` runs a control's OnAction.
    explicit CommandBars(std::function<void(const QString&)> runMacro);

    int Count() const { return int(bars_.size()); }
    // From 1 or by name (case-insensitive); Office's error 5 otherwise.
    CommandBarPtr Item(int index) const;
    CommandBarPtr Item(const QString& name) const;
    CommandBarPtr find(const QString& name) const;
    // A new bar, with Word's optional arguments in Word's order; a
    // temporary bar is not kept between runs (no bar here is). Office's
    // error 5 when one of that name exists, except for a temporary pop-up
    // bar beside pop-up bars only: as Word does, a second one of the same
    // name is added after the first, which `Item(name)` still answers.
    // `menuBar` makes no difference to a pop-up bar and is not kept.
    CommandBarPtr Add(const QString& name, int position = msoBarTop, std::optional<bool> menuBar = std::nullopt,
                      bool temporary = false);
    // The control whose action is running; nothing outside an action.
    CommandBarControlPtr ActionControl() const { return actionControl_; }
    // Where Word's Version is read (the row height of pop-up bars follows
    // it); "12.0" when none is given.
    void setVersionSource(std::function<QString()> version) { version_ = std::move(version); }
    // kPopupRowHeightWord2000 while the major version is 9, else kPopupRowHeight.
    int popupRowHeight() const;

    const std::vector<CommandBarPtr>& all() const { return bars_; }
    void remove(const CommandBar* bar);
    void execute(const CommandBarControlPtr& control);
    // Where Word's active document window is read (nothing without one).
    void setActiveWindowSource(std::function<QWidget*()> activeWindow) { activeWindow_ = std::move(activeWindow); }
    // The bar windows that controls' places are read from, registered by the
    // document windows that show them; a bar's place is that of its window
    // in the active document window (else in the window that has the focus,
    // else in the first registered).
    void setShownWindow(const CommandBar* bar, CommandBarWindow* window);
    CommandBarWindow* shownWindow(const CommandBar* bar) const;
    // Something shown changed: the windows update their bars.
    void notifyChanged() { emit changed(); }

signals:
    void changed();

private:
    std::function<void(const QString&)> runMacro_;
    std::function<QString()> version_;
    std::function<QWidget*()> activeWindow_;
    std::vector<CommandBarPtr> bars_;
    CommandBarControlPtr actionControl_;
    std::vector<std::pair<const CommandBar*, QPointer<QWidget>>> shown_;  // CommandBarWindows
};

// Shows the visible command bars in a window's docks, each as one tool bar
// holding the bar's window (CommandBarWindow.h). A bar already shown there
// keeps its tool bar and window, updated in place; the docks are arranged
// again only when the bars shown or their places changed; a bar hidden or
// deleted takes its tool bar and window away. A document
// window's bar windows are the ones a control's place and size are read
// from; the window without a document (`documentWindow` false) only shows
// them.
void showCommandBars(CommandBars& bars, QMainWindow& window, bool documentWindow = true);

}  // namespace quillo::host
