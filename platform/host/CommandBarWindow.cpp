#include "platform/host/CommandBarWindow.h"

#include "platform/automation/Error.h"
#include "platform/dialogs/Dialogs.h"

#include <QBitmap>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>
#include <limits>

namespace quillo::host {

namespace {

// A control's action, reported here when it fails: nothing may escape into
// the event loop.
void executeReported(const CommandBarControlPtr& control)
{
    try {
        control->Execute();
    } catch (const Error& e) {
        msgBox(e.description(), vbExclamation);
    }
}

}  // namespace

QIcon controlFace(const CommandBarControl& c)
{
    if (c.Picture().isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(c.Picture());
    if (!c.Mask().isNull()) {
        const QImage mask = c.Mask().convertToFormat(QImage::Format_Mono);
        pixmap.setMask(QBitmap::fromImage(mask.scaled(pixmap.size())));
    }
    return QIcon(pixmap);
}

CommandBarWindow::CommandBarWindow(CommandBars& bars, const CommandBarPtr& bar, QWidget* parent)
    : QWidget(parent), bar_(bar)
{
    connect(&bars, &CommandBars::changed, this, [this] { stale_ = true; });
    setWindowTitle(bar->Name());
    setObjectName(bar->Name());
    // Word's bar hears every move over it, not only while a button is held.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    refresh();
}

void CommandBarWindow::setOrientation(Qt::Orientation orientation)
{
    if (orientation_ == orientation)
        return;
    orientation_ = orientation;
    setSizePolicy(orientation == Qt::Horizontal ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                  orientation == Qt::Horizontal ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    refresh();
}

QSize CommandBarWindow::naturalSize(const CommandBarControl& c) const
{
    int width = kButtonWidth;
    if (controlFace(c).isNull() && !c.Caption().isEmpty())
        width = std::max(width, fontMetrics().horizontalAdvance(QString(c.Caption()).remove(QLatin1Char('&'))) + 12);
    if (c.Type() == msoControlPopup)
        width += kArrowWidth;
    return {c.hasOwnWidth() ? c.Width() : width, c.hasOwnHeight() ? c.Height() : kButtonHeight};
}

void CommandBarWindow::refresh()
{
    stale_ = true;
    readBar();
    if (const CommandBarControlPtr h = hovered_.lock(); h && !slotOf(h.get()))
        hovered_.reset();
    updateGeometry();
    update();
}

void CommandBarWindow::readBar() const
{
    if (!stale_)
        return;
    stale_ = false;
    slots_.clear();
    if (const CommandBarPtr b = bar_.lock()) {
        for (const CommandBarControlPtr& c : b->Controls()->all()) {
            if (!c->Visible())
                continue;
            Slot slot;
            slot.control = c;
            slot.separator = c->BeginGroup() && !slots_.empty();
            slot.place = QRect(QPoint(0, 0), naturalSize(*c));
            slots_.push_back(slot);
        }
    }
    placeSlots();
}

void CommandBarWindow::placeSlots() const
{
    const bool horizontal = orientation_ == Qt::Horizontal;
    // The row's thickness is that of its thickest control; each control is
    // centred across it.
    int thickness = horizontal ? kButtonHeight : kButtonWidth;
    for (const Slot& s : slots_)
        thickness = std::max(thickness, horizontal ? s.place.height() : s.place.width());
    int along = kMargin;
    for (Slot& s : slots_) {
        if (s.separator)
            along += kSeparatorWidth;
        const QSize size = s.place.size();
        if (horizontal)
            s.place = QRect(QPoint(along, kMargin + (thickness - size.height()) / 2), size);
        else
            s.place = QRect(QPoint(kMargin + (thickness - size.width()) / 2, along), size);
        along += horizontal ? size.width() : size.height();
    }
    along += kMargin;
    natural_ = horizontal ? QSize(along, thickness + 2 * kMargin) : QSize(thickness + 2 * kMargin, along);
    markDropped();
}

void CommandBarWindow::markDropped() const
{
    // From the first control that does not fit on, every control is dropped.
    const bool horizontal = orientation_ == Qt::Horizontal;
    const int room = squeezed_ ? (horizontal ? width() : height()) : std::numeric_limits<int>::max();
    bool out = false;
    for (Slot& s : slots_) {
        out = out || (horizontal ? s.place.right() : s.place.bottom()) >= room;
        s.dropped = out;
    }
}

QSize CommandBarWindow::sizeHint() const
{
    readBar();
    return natural_;
}

QSize CommandBarWindow::minimumSizeHint() const
{
    // The dock may give less room than every control needs: what does not
    // fit is dropped. At least the first control stays.
    readBar();
    if (slots_.empty())
        return natural_;
    const QRect first = slots_.front().place;
    return orientation_ == Qt::Horizontal ? QSize(first.right() + 1 + kMargin, natural_.height())
                                          : QSize(natural_.width(), first.bottom() + 1 + kMargin);
}

const CommandBarWindow::Slot* CommandBarWindow::slotOf(const CommandBarControl* control) const
{
    readBar();
    for (const Slot& s : slots_)
        if (s.control.lock().get() == control)
            return &s;
    return nullptr;
}

QRect CommandBarWindow::placeOf(const CommandBarControl* control) const
{
    const Slot* s = slotOf(control);
    return s && !s->dropped ? s->place : QRect();
}

bool CommandBarWindow::isDropped(const CommandBarControl* control) const
{
    const Slot* s = slotOf(control);
    return s && s->dropped;
}

CommandBarControlPtr CommandBarWindow::controlAt(const QPoint& point) const
{
    readBar();
    for (const Slot& s : slots_)
        if (!s.dropped && s.place.contains(point))
            return s.control.lock();
    return nullptr;
}

std::vector<CommandBarControlPtr> CommandBarWindow::shownControls() const
{
    readBar();
    std::vector<CommandBarControlPtr> result;
    for (const Slot& s : slots_)
        if (!s.dropped)
            if (CommandBarControlPtr c = s.control.lock())
                result.push_back(c);
    return result;
}

void CommandBarWindow::setHovered(const CommandBarControlPtr& control)
{
    if (hovered_.lock() == control)
        return;
    hovered_ = control;
    update();
}

bool CommandBarWindow::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        // The tip of the control under the mouse, as this window's own
        // handling last saw the mouse: a window whose moves are taken by
        // code watching it shows none.
        auto* help = static_cast<QHelpEvent*>(e);
        const CommandBarControlPtr c = hoveredControl();
        if (c && c == controlAt(help->pos()) && !c->TooltipText().isEmpty())
            QToolTip::showText(help->globalPos(), c->TooltipText(), this, placeOf(c.get()));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void CommandBarWindow::mouseMoveEvent(QMouseEvent* e) { setHovered(controlAt(e->position().toPoint())); }

void CommandBarWindow::leaveEvent(QEvent*)
{
    setHovered(nullptr);
    QToolTip::hideText();
}

void CommandBarWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const CommandBarControlPtr c = controlAt(e->position().toPoint());
    if (!c || !c->Enabled() || !isEnabled())
        return;
    QToolTip::hideText();
    if (c->Type() == msoControlPopup && c->OnAction().isEmpty()) {
        // A pop-up drops its menu as the button goes down.
        pressed_ = c;
        update();
        executeReported(c);
        pressed_.reset();
        update();
        return;
    }
    pressed_ = c;
    update();
}

void CommandBarWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const CommandBarControlPtr pressed = pressed_.lock();
    pressed_.reset();
    update();
    // A click: released over the control it went down on.
    if (pressed && pressed == controlAt(e->position().toPoint()))
        executeReported(pressed);
}

void CommandBarWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    readBar();
    squeezed_ = orientation_ == Qt::Horizontal ? width() < natural_.width() : height() < natural_.height();
    markDropped();
}

void CommandBarWindow::paintEvent(QPaintEvent*)
{
    readBar();
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (const Slot& s : slots_)
        if (!s.dropped)
            drawControl(painter, s);
}

void CommandBarWindow::drawControl(QPainter& painter, const Slot& slot) const
{
    const CommandBarControlPtr c = slot.control.lock();
    if (!c)
        return;
    const QRect r = slot.place;
    if (slot.separator) {
        // The group line stands in the middle of the gap before the control.
        if (orientation_ == Qt::Horizontal) {
            const int x = r.left() - kSeparatorWidth / 2 - 1;
            qDrawShadeLine(&painter, QPoint(x, r.top() + 2), QPoint(x, r.bottom() - 2), palette(), true, 1, 0);
        } else {
            const int y = r.top() - kSeparatorWidth / 2 - 1;
            qDrawShadeLine(&painter, QPoint(r.left() + 2, y), QPoint(r.right() - 2, y), palette(), true, 1, 0);
        }
    }
    const bool enabled = c->Enabled() && isEnabled();
    const CommandBarControlPtr hovered = hovered_.lock();
    const CommandBarControlPtr pressed = pressed_.lock();
    const bool down = c->State() == msoButtonDown || (pressed == c && hovered == c);
    if (down)
        qDrawShadePanel(&painter, r, palette(), true, 1);
    else if (enabled && (hovered == c || pressed == c))
        qDrawShadePanel(&painter, r, palette(), false, 1);

    QRect content = r.adjusted(1, 1, -1, -1);
    if (c->Type() == msoControlPopup) {
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = QRect(content.right() - kArrowWidth + 2, content.top(), kArrowWidth - 2, content.height());
        if (!enabled)
            arrow.state &= ~QStyle::State_Enabled;
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
        content.setRight(content.right() - kArrowWidth);
    }
    if (down)
        content.translate(1, 1);
    const QIcon face = controlFace(*c);
    if (!face.isNull()) {
        face.paint(&painter, content, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
        return;
    }
    painter.setPen(palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(content, Qt::AlignCenter | Qt::TextShowMnemonic, c->Caption());
}

}  // namespace quillo::host
