#pragma once
// Office command bars as the program shows them: named bars of controls
// (buttons and pop-ups with their own controls), shown as tool bars in every
// document window. A control's action is a template macro (OnAction); while
// it runs, CommandBars.ActionControl is that control.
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

class CommandBars;
class CommandBar;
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
    // A new control before position `before` (from 1; 0 appends).
    CommandBarControlPtr Add(int type = msoControlButton, const QString& parameter = {}, int before = 0);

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
    // Place and size in screen pixels, from its button in the active window
    // (a standard 23 x 22 button at 0, 0 while it is not shown).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setWidth(int pixels);
    void setHeight(int pixels);
    // Whether the bar had no room to show it.
    bool isPriorityDropped() const;
    // A pop-up's items; error 438 for a button, which has none.
    CommandBarControlsPtr Controls() const;
    // Runs the OnAction macro with this control as ActionControl.
    void Execute();
    void Delete();

    CommandBar* bar() const { return bar_; }
    CommandBarControl* parentControl() const { return parent_; }
    // The widget that shows it in the active window, if any.
    QWidget* shownWidget() const;

private:
    void changed();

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
    int RowIndex() const { return rowIndex_; }
    void setRowIndex(int v);
    CommandBarControlsPtr Controls() const { return controls_; }
    void Delete();
    // Shows a pop-up bar (Position msoBarPopup) as a menu at a screen point
    // (the mouse's place when not given) and returns when it closed, after
    // the chosen control's action ran. Its window is a top-level menu whose
    // caption is the bar's name; messages posted before run inside its loop.
    // Office's error 5 for a bar that is no pop-up. With dialogs answered
    // automatically it closes at once, nothing chosen.
    void ShowPopup(std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt);
    // The bar as an accessible element (Word's "Ribbon" bar answers the
    // active window's ribbon; see Ribbon.h); nothing for other bars.
    ObjectPtr accessible() const { return accessibleSource_ ? accessibleSource_() : nullptr; }
    void setAccessibleSource(std::function<ObjectPtr()> source) { accessibleSource_ = std::move(source); }

    CommandBars* bars() const { return bars_; }

private:
    CommandBars* bars_;
    QString name_;
    bool visible_ = false, enabled_ = true;
    int protection_ = msoBarNoProtection;
    int position_;
    int rowIndex_ = 1;
    CommandBarControlsPtr controls_;
    std::function<ObjectPtr()> accessibleSource_;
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
    // A new bar; Office's error 5 when one of that name exists.
    CommandBarPtr Add(const QString& name, int position = msoBarTop);
    // The control whose action is running; nothing outside an action.
    CommandBarControlPtr ActionControl() const { return actionControl_; }

    const std::vector<CommandBarPtr>& all() const { return bars_; }
    void remove(const CommandBar* bar);
    void execute(const CommandBarControlPtr& control);
    // Shown widgets of controls, registered by the windows that show them.
    void setShownWidget(const CommandBarControl* control, QWidget* widget);
    QWidget* shownWidget(const CommandBarControl* control) const;
    // Drops the shown widgets that live in this window.
    void forgetWindow(const QWidget* window);
    // Something shown changed: the windows rebuild their tool bars.
    void notifyChanged() { emit changed(); }

signals:
    void changed();

private:
    std::function<void(const QString&)> runMacro_;
    std::vector<CommandBarPtr> bars_;
    CommandBarControlPtr actionControl_;
    std::vector<std::pair<const CommandBarControl*, QPointer<QWidget>>> shown_;
};

// Fills a window's tool bars from the visible command bars.
void showCommandBars(CommandBars& bars, QMainWindow& window);

}  // namespace quillo::host
