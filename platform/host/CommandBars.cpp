#include "platform/host/CommandBars.h"

#include "platform/host/CommandBarWindow.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/automation/Error.h"
#include "platform/forms/WindowMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QCursor>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QToolBar>

#include "platform/dialogs/Dialogs.h"

#include <algorithm>

namespace quillo::host {

namespace {

Error invalidIndex(const QString& source) { return Error::invalidProcedureCall(source); }

QString plainCaption(QString caption) { return caption.remove(QLatin1Char('&')); }

}  // namespace

// --- CommandBarControls -------------------------------------------------------

CommandBarControlPtr CommandBarControls::Item(int index) const
{
    if (index < 1 || index > Count())
        throw invalidIndex(QStringLiteral("CommandBarControls"));
    return items_[size_t(index - 1)];
}

CommandBarControlPtr CommandBarControls::Item(const QString& caption) const
{
    for (const CommandBarControlPtr& c : items_)
        if (plainCaption(c->Caption()).compare(plainCaption(caption), Qt::CaseInsensitive) == 0)
            return c;
    throw invalidIndex(QStringLiteral("CommandBarControls"));
}

CommandBarControlPtr CommandBarControls::Add(int type, std::optional<int> id, const QString& parameter, int before,
                                             bool temporary)
{
    Q_UNUSED(id);
    Q_UNUSED(temporary);
    if (type != msoControlButton && type != msoControlPopup)
        throw invalidIndex(QStringLiteral("CommandBarControls.Add"));
    if (before < 0 || before > Count() + 1)
        throw invalidIndex(QStringLiteral("CommandBarControls.Add"));
    auto control = std::make_shared<CommandBarControl>(bars_, bar_, parent_, type);
    control->setParameter(parameter);
    if (before == 0 || before == Count() + 1)
        items_.push_back(control);
    else
        items_.insert(items_.begin() + (before - 1), control);
    bars_->notifyChanged();
    return control;
}

void CommandBarControls::remove(const CommandBarControl* control)
{
    std::erase_if(items_, [&](const CommandBarControlPtr& c) { return c.get() == control; });
}

// --- CommandBarControl --------------------------------------------------------

CommandBarControl::CommandBarControl(CommandBars* bars, CommandBar* bar, CommandBarControl* parent, int type)
    : bars_(bars), bar_(bar), parent_(parent), type_(type)
{
    if (type_ == msoControlPopup)
        controls_ = std::make_shared<CommandBarControls>(bars, bar, this);
}

void CommandBarControl::changed() { bars_->notifyChanged(); }

void CommandBarControl::setCaption(const QString& v)
{
    caption_ = v;
    changed();
}

void CommandBarControl::setTooltipText(const QString& v)
{
    tooltip_ = v;
    changed();
}

void CommandBarControl::setEnabled(bool v)
{
    enabled_ = v;
    changed();
}

void CommandBarControl::setVisible(bool v)
{
    visible_ = v;
    changed();
}

void CommandBarControl::setBeginGroup(bool v)
{
    beginGroup_ = v;
    changed();
}

void CommandBarControl::setState(int v)
{
    if (v != msoButtonUp && v != msoButtonDown && v != 2)  // 2: msoButtonMixed
        throw invalidIndex(QStringLiteral("CommandBarControl.State"));
    state_ = v;
    changed();
}

void CommandBarControl::setPicture(const QImage& v)
{
    picture_ = v;
    changed();
}

void CommandBarControl::setMask(const QImage& v)
{
    mask_ = v;
    changed();
}

void CommandBarControl::PasteFace()
{
    const QImage image = QApplication::clipboard()->image();
    if (image.isNull())
        throw Error(-2147467259, QStringLiteral("The clipboard holds no picture to paste as a button face."),
                    QStringLiteral("CommandBarControl.PasteFace"));
    PasteFace(image);
}

void CommandBarControl::PasteFace(const QImage& face)
{
    picture_ = face;
    mask_ = QImage();
    changed();
}

int CommandBarControl::Index() const
{
    const CommandBarControls& siblings = parent_ ? *parent_->controls_ : *bar_->Controls();
    for (size_t i = 0; i < siblings.all().size(); ++i)
        if (siblings.all()[i].get() == this)
            return int(i + 1);
    return 0;
}

CommandBarWindow* CommandBarControl::shownWindow() const { return parent_ ? nullptr : bars_->shownWindow(bar_); }

namespace {

// Where a control is drawn on screen: nothing while its bar's window is not
// shown or has no room for it.
std::optional<QRect> screenPlace(const CommandBarControl& c)
{
    CommandBarWindow* w = c.shownWindow();
    if (!w || !w->isVisible())
        return std::nullopt;
    const QRect place = w->placeOf(&c);
    if (place.isNull())
        return std::nullopt;
    return QRect(w->mapToGlobal(place.topLeft()), place.size());
}

}  // namespace

int CommandBarControl::Left() const
{
    const std::optional<QRect> place = screenPlace(*this);
    return place ? place->left() : 0;
}

int CommandBarControl::Top() const
{
    const std::optional<QRect> place = screenPlace(*this);
    return place ? place->top() : 0;
}

int CommandBarControl::Width() const
{
    // A size that was set is the control's own: it is shown exactly so.
    if (width_ > 0)
        return width_;
    const std::optional<QRect> place = screenPlace(*this);
    return place ? place->width() : CommandBarWindow::kButtonWidth;
}

int CommandBarControl::Height() const
{
    if (height_ > 0)
        return height_;
    const std::optional<QRect> place = screenPlace(*this);
    return place ? place->height() : CommandBarWindow::kButtonHeight;
}

void CommandBarControl::setWidth(int pixels)
{
    width_ = std::max(1, pixels);
    changed();
}

void CommandBarControl::setHeight(int pixels)
{
    height_ = std::max(1, pixels);
    changed();
}

bool CommandBarControl::isPriorityDropped() const
{
    CommandBarWindow* w = shownWindow();
    return visible_ && bar_->Visible() && w && w->window()->isVisible() && w->isDropped(this);
}

CommandBarControlsPtr CommandBarControl::Controls() const
{
    if (!controls_)
        throw Error::notSupported(QStringLiteral("Controls"), QStringLiteral("CommandBarControl"));
    return controls_;
}

void CommandBarControl::Execute()
{
    if (type_ == msoControlPopup && onAction_.isEmpty()) {
        dropMenu();
        return;
    }
    bars_->execute(shared_from_this());
}

void CommandBarControl::Delete()
{
    auto keep = shared_from_this();
    if (parent_)
        parent_->controls_->remove(this);
    else
        bar_->Controls()->remove(this);
    changed();
}

// --- CommandBar ---------------------------------------------------------------

CommandBar::CommandBar(CommandBars* bars, QString name, int position)
    : bars_(bars), name_(std::move(name)), position_(position),
      controls_(std::make_shared<CommandBarControls>(bars, this, nullptr))
{
}

void CommandBar::setVisible(bool v)
{
    visible_ = v;
    bars_->notifyChanged();
}

void CommandBar::setEnabled(bool v)
{
    enabled_ = v;
    bars_->notifyChanged();
}

void CommandBar::setPosition(int v)
{
    if (v < msoBarLeft || v > msoBarPopup)
        throw invalidIndex(QStringLiteral("CommandBar.Position"));
    position_ = v;
    bars_->notifyChanged();
}

void CommandBar::setRowIndex(int v)
{
    rowIndex_ = v == kLastRowIndex ? v : std::max(1, v);
    bars_->notifyChanged();
}

void CommandBar::setLeft(int v)
{
    left_ = std::max(0, v);
    bars_->notifyChanged();
}

QMenu* CommandBar::shownPopup() const { return qobject_cast<QMenu*>(shownPopup_.data()); }

void CommandBar::Delete()
{
    auto keep = shared_from_this();
    bars_->remove(this);
    if (!shownPopup_)
        return;
    // The open submenus close first, the innermost first, then the popup,
    // which ends ShowPopup's loop; ShowPopup deletes the menu once its loop
    // is over, never from inside the message that runs here.
    QList<QMenu*> open;
    for (QMenu* sub : shownPopup_->findChildren<QMenu*>())
        if (sub->isVisible())
            open.append(sub);
    auto depth = [](const QWidget* w) {
        int d = 0;
        for (; w; w = w->parentWidget())
            ++d;
        return d;
    };
    std::ranges::sort(open, [&](const QMenu* a, const QMenu* b) { return depth(a) > depth(b); });
    for (QMenu* sub : open)
        sub->close();
    visible_ = false;
    shownPopup_->close();
}

// --- CommandBars --------------------------------------------------------------

CommandBars::CommandBars(std::function<void(const QString&)> runMacro) : runMacro_(std::move(runMacro)) {}

int CommandBars::popupRowHeight() const
{
    const QString version = version_ ? version_() : QStringLiteral("12.0");
    return version.section(QLatin1Char('.'), 0, 0).trimmed() == QLatin1String("9") ? kPopupRowHeightWord2000
                                                                                   : kPopupRowHeight;
}

CommandBarPtr CommandBars::Item(int index) const
{
    if (index < 1 || index > Count())
        throw invalidIndex(QStringLiteral("CommandBars"));
    return bars_[size_t(index - 1)];
}

CommandBarPtr CommandBars::find(const QString& name) const
{
    for (const CommandBarPtr& b : bars_)
        if (b->Name().compare(name, Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

CommandBarPtr CommandBars::Item(const QString& name) const
{
    if (CommandBarPtr b = find(name))
        return b;
    throw invalidIndex(QStringLiteral("CommandBars"));
}

CommandBarPtr CommandBars::Add(const QString& name, int position, std::optional<bool> menuBar, bool temporary)
{
    Q_UNUSED(menuBar);
    if (name.isEmpty())
        throw invalidIndex(QStringLiteral("CommandBars.Add"));
    const bool popupBesidePopups =
        temporary && position == msoBarPopup && std::ranges::all_of(bars_, [&](const CommandBarPtr& b) {
            return b->Name().compare(name, Qt::CaseInsensitive) != 0 || b->Position() == msoBarPopup;
        });
    if (find(name) && !popupBesidePopups)
        throw invalidIndex(QStringLiteral("CommandBars.Add"));
    auto bar = std::make_shared<CommandBar>(this, name, position);
    bars_.push_back(bar);
    emit changed();
    return bar;
}

void CommandBars::remove(const CommandBar* bar)
{
    std::erase_if(bars_, [&](const CommandBarPtr& b) { return b.get() == bar; });
    emit changed();
}

void CommandBars::execute(const CommandBarControlPtr& control)
{
    if (!control->Enabled() || control->OnAction().isEmpty())
        return;
    // ActionControl names the control for as long as its macro runs, and no
    // longer, also when the macro fails.
    CommandBarControlPtr previous = std::exchange(actionControl_, control);
    struct Restore {
        CommandBarControlPtr& slot;
        CommandBarControlPtr previous;
        ~Restore() { slot = previous; }
    } restore{actionControl_, previous};
    runMacro_(control->OnAction());
}

void CommandBars::setShownWindow(const CommandBar* bar, CommandBarWindow* window)
{
    std::erase_if(shown_, [&](const auto& p) { return !p.second || p.second == window; });
    if (window)
        shown_.emplace_back(bar, window);
}

CommandBarWindow* CommandBars::shownWindow(const CommandBar* bar) const
{
    QWidget* active = activeWindow_ ? activeWindow_() : nullptr;
    CommandBarWindow* focused = nullptr;
    CommandBarWindow* first = nullptr;
    for (const auto& [b, w] : shown_) {
        if (b != bar || !w)
            continue;
        auto* barWindow = static_cast<CommandBarWindow*>(w.data());
        if (active && barWindow->window() == active)
            return barWindow;
        if (!focused && barWindow->window()->isActiveWindow())
            focused = barWindow;
        if (!first)
            first = barWindow;
    }
    return focused ? focused : first;
}

CommandBarWindow* CommandBar::shownWindow() const { return bars_->shownWindow(this); }

// --- showing ------------------------------------------------------------------

namespace {

// How a pop-up bar's menus look: every item row exactly `rowHeight` pixels
// high, no panel frame and one pixel above the first row, so that rows start
// at client y 1; one column however many rows (a menu that does not fit its
// screen scrolls instead of wrapping into columns); accelerators underlined.
class PopupBarStyle : public QProxyStyle {
public:
    explicit PopupBarStyle(int rowHeight) : rowHeight_(rowHeight) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_MenuPanelWidth:
            return 0;
        case PM_MenuVMargin:
            return 1;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator)
            size.setHeight(rowHeight_);
        return size;
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Menu_Scrollable || hint == SH_UnderlineShortcut)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int rowHeight_;
};

// Tells a menu that its submenu took the mouse, once the submenu has its
// place: WM_CAPTURECHANGED with the submenu's handle.
class CaptureNotifier : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* sub = static_cast<QMenu*>(watched);
            if (QWidget* holder = sub->parentWidget())
                forms::sendMessage(forms::handleOf(holder), {WM_CAPTURECHANGED, 0, qint32(forms::handleOf(sub))});
        }
        return false;
    }
};

// What a pop-up bar's menus get beyond a tool bar's: its style and the
// capture notice of its submenus.
struct PopupLook {
    QStyle* style = nullptr;
    QObject* captureNotifier = nullptr;
};

void fillMenu(CommandBars& bars, QMenu& menu, const CommandBarControls& controls, const PopupLook& look = {})
{
    for (const CommandBarControlPtr& c : controls.all()) {
        if (!c->Visible())
            continue;
        if (c->BeginGroup() && !menu.isEmpty())
            menu.addSeparator();
        if (c->Type() == msoControlPopup) {
            QMenu* sub = menu.addMenu(controlFace(*c), c->Caption());
            sub->setEnabled(c->Enabled());
            if (look.style) {
                sub->setStyle(look.style);
                sub->setWindowTitle(c->Caption());
            }
            if (look.captureNotifier)
                sub->installEventFilter(look.captureNotifier);
            fillMenu(bars, *sub, *c->Controls(), look);
            continue;
        }
        QAction* a = menu.addAction(controlFace(*c), c->Caption());
        a->setEnabled(c->Enabled());
        a->setCheckable(c->State() == msoButtonDown);
        a->setChecked(c->State() == msoButtonDown);
        a->setToolTip(c->TooltipText());
        std::weak_ptr<CommandBarControl> weak = c;
        QObject::connect(a, &QAction::triggered, &bars, [weak] {
            // A failing action is reported here: nothing may escape into the event loop.
            try {
                if (auto control = weak.lock())
                    control->Execute();
            } catch (const Error& e) {
                msgBox(e.description(), vbExclamation);
            }
        });
    }
}

}  // namespace

void CommandBarControl::dropMenu()
{
    // Word drops a pop-up control's menu at the control; modal, as
    // ShowPopup is, and closed at once with nothing chosen when dialogs are
    // answered automatically.
    if (!enabled_)
        return;
    if (answerDialogsWithDefaults()) {
        logAnswer(QStringLiteral("menu \"%1\": closed, nothing chosen").arg(caption_));
        return;
    }
    const auto keep = shared_from_this();
    QMenu menu;
    menu.setTitle(caption_);
    menu.setObjectName(QString(caption_).remove(QLatin1Char('&')));
    fillMenu(*bars_, menu, *Controls());
    const std::optional<QRect> place = screenPlace(*this);
    const QPoint at = place ? place->bottomLeft() + QPoint(0, 1) : QCursor::pos();
    menu.exec(at);
}

void CommandBar::ShowPopup(std::optional<int> x, std::optional<int> y)
{
    if (position_ != msoBarPopup)
        throw Error(5, QStringLiteral("Invalid procedure call or argument: %1 is no pop-up bar.").arg(name_),
                    QStringLiteral("Office"));
    if (answerDialogsWithDefaults()) {
        logAnswer(QStringLiteral("pop-up \"%1\": closed, nothing chosen").arg(name_));
        return;
    }
    // The bar lives until the popup is done, also when it is deleted from
    // inside the popup's messages.
    const CommandBarPtr keep = shared_from_this();
    QMenu menu;
    menu.setTitle(name_);
    menu.setWindowTitle(name_);
    menu.setObjectName(name_);
    auto* style = new PopupBarStyle(bars_->popupRowHeight());
    style->setParent(&menu);
    menu.setStyle(style);
    auto* captureNotifier = new CaptureNotifier(&menu);
    fillMenu(*bars_, menu, *controls_, {style, captureNotifier});
    // The open popup windows hear when the program loses activation and
    // when it has it back.
    bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &menu,
                     [&menu, &active](Qt::ApplicationState state) {
                         const bool nowActive = state == Qt::ApplicationActive;
                         if (nowActive == active)
                             return;
                         active = nowActive;
                         QList<QMenu*> open{&menu};
                         for (QMenu* sub : menu.findChildren<QMenu*>())
                             if (sub->isVisible())
                                 open.append(sub);
                         for (QMenu* m : open)
                             forms::sendMessage(forms::handleOf(m), {WM_ACTIVATEAPP, nowActive ? 1 : 0, 0});
                     });
    const QPoint cursor = QCursor::pos();
    visible_ = true;
    shownPopup_ = &menu;
    struct Hide {
        bool& visible;
        QPointer<QWidget>& shown;
        ~Hide()
        {
            visible = false;
            shown = nullptr;
        }
    } hide{visible_, shownPopup_};
    menu.exec(QPoint(x.value_or(cursor.x()), y.value_or(cursor.y())));
}

namespace {

Qt::ToolBarArea areaOf(int position)
{
    switch (position) {
    case msoBarLeft:
        return Qt::LeftToolBarArea;
    case msoBarRight:
        return Qt::RightToolBarArea;
    case msoBarBottom:
        return Qt::BottomToolBarArea;
    default:
        return Qt::TopToolBarArea;
    }
}

}  // namespace

void showCommandBars(CommandBars& bars, QMainWindow& window, bool documentWindow)
{
    // The bars of a dock in rows: by RowIndex (the last row after every
    // numbered one), within a row by their place from the left.
    std::vector<CommandBarPtr> shown;
    for (const CommandBarPtr& bar : bars.all())
        if (bar->Visible() && bar->Position() != msoBarPopup)
            shown.push_back(bar);
    // The tool bars this window has for bars: kept for the bars it shows
    // still; those of bars hidden or deleted go.
    QHash<const CommandBar*, QToolBar*> docks;
    for (QToolBar* dock : window.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!dock->property("quilloCommandBar").toBool())
            continue;
        auto* barWindow = dock->findChild<CommandBarWindow*>(QString(), Qt::FindDirectChildrenOnly);
        const CommandBarPtr bar = barWindow ? barWindow->bar() : nullptr;
        if (bar && std::ranges::find(shown, bar) != shown.end()) {
            docks.insert(bar.get(), dock);
            continue;
        }
        window.removeToolBar(dock);
        dock->deleteLater();
    }
    auto rowOf = [](const CommandBar& bar) {
        return bar.RowIndex() == kLastRowIndex ? std::numeric_limits<int>::max() : bar.RowIndex();
    };
    std::stable_sort(shown.begin(), shown.end(), [&](const CommandBarPtr& a, const CommandBarPtr& b) {
        return std::pair(rowOf(*a), a->left()) < std::pair(rowOf(*b), b->left());
    });
    // The docks are arranged again only when what they show, or where,
    // changed: a change of a control updates its bar's window in place.
    QStringList arrangement;
    for (const CommandBarPtr& bar : shown)
        arrangement
            << QStringLiteral("%1/%2/%3").arg(quintptr(bar.get())).arg(int(areaOf(bar->Position()))).arg(rowOf(*bar));
    const QString newArrangement = arrangement.join(QLatin1Char(';'));
    const bool rearrange = window.property("quilloCommandBars").toString() != newArrangement ||
                           std::ranges::any_of(shown, [&](const CommandBarPtr& b) { return !docks.contains(b.get()); });
    window.setProperty("quilloCommandBars", newArrangement);
    if (rearrange) {
        for (QToolBar* dock : std::as_const(docks))
            window.removeToolBar(dock);
    }
    // Other tool bars of the window (the ribbon) keep rows of their own:
    // the bars of an area start on a new row after them.
    QSet<int> areasWithOthers;
    for (QToolBar* other : window.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (!other->property("quilloCommandBar").toBool() && !other->isFloating() &&
            window.toolBarArea(other) != Qt::NoToolBarArea)
            areasWithOthers.insert(int(window.toolBarArea(other)));
    QHash<int, int> lastRowOfArea;
    for (const CommandBarPtr& bar : shown) {
        QToolBar* dock = docks.value(bar.get());
        CommandBarWindow* barWindow = nullptr;
        if (!dock) {
            dock = new QToolBar(bar->Name(), &window);
            dock->setObjectName(bar->Name());
            dock->setProperty("quilloCommandBar", true);
            // The tool bar is the bar's dock; inside it the bar has a window
            // of its own, titled with its name, that draws its controls: the
            // shape in which code finds a command bar's window by its title.
            barWindow = new CommandBarWindow(bars, bar, dock);
            QObject::connect(dock, &QToolBar::orientationChanged, barWindow,
                             [barWindow](Qt::Orientation o) { barWindow->setOrientation(o); });
            dock->addWidget(barWindow);
        } else {
            barWindow = dock->findChild<CommandBarWindow*>(QString(), Qt::FindDirectChildrenOnly);
            barWindow->refresh();
        }
        dock->setEnabled(bar->Enabled());
        dock->setMovable(bar->Protection() == msoBarNoProtection);
        if (rearrange) {
            const Qt::ToolBarArea area = areaOf(bar->Position());
            const auto previous = lastRowOfArea.constFind(int(area));
            if (previous == lastRowOfArea.constEnd() ? areasWithOthers.contains(int(area))
                                                     : previous.value() != rowOf(*bar))
                window.addToolBarBreak(area);
            lastRowOfArea.insert(int(area), rowOf(*bar));
            window.addToolBar(area, dock);
            // A bar arranged in a window already on screen shows at once,
            // so that its controls count as shown (none dropped for lack of
            // room).
            if (window.isVisible())
                dock->show();
        }
        if (documentWindow)
            bars.setShownWindow(bar.get(), barWindow);
    }
}

}  // namespace quillo::host
