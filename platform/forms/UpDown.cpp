#include "platform/forms/UpDown.h"

#include <QToolButton>

namespace quillo::forms {

namespace {

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(80);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(arrowButton(this, Qt::UpArrow)), down_(arrowButton(this, Qt::DownArrow))
{
    // A tab stop that a click on either arrow also moves the focus to.
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton* arrow : {up_, down_})
        connect(arrow, &QToolButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(up_, &QToolButton::clicked, this, &UpDown::upClick);
    connect(down_, &QToolButton::clicked, this, &UpDown::downClick);
    resize(sizeHint());
}

QSize UpDown::sizeHint() const { return {17, 21}; }

void UpDown::clickUp()
{
    if (isEnabled())
        up_->click();
}

void UpDown::clickDown()
{
    if (isEnabled())
        down_->click();
}

void UpDown::resizeEvent(QResizeEvent*)
{
    // The upper arrow takes the upper half, the lower one the rest.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

}  // namespace quillo::forms
