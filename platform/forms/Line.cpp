#include "platform/forms/Line.h"

#include "platform/forms/Appearance.h"
#include "platform/forms/Twips.h"

#include <QPainter>

#include <algorithm>

namespace quillo::forms {

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2, qint32 borderColor)
    : QWidget(parent), x1_(x1), y1_(y1), x2_(x2), y2_(y2), color_(borderColor)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    place();
}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
    update();
}

void Line::setBorderColor(qint32 color)
{
    color_ = color;
    update();
}

// The widget covers the pixels between the two end points, both included.
void Line::place()
{
    const int left = twipsToPixels(std::min(x1_, x2_)), right = twipsToPixels(std::max(x1_, x2_));
    const int top = twipsToPixels(std::min(y1_, y2_)), bottom = twipsToPixels(std::max(y1_, y2_));
    setGeometry(left, top, right - left + 1, bottom - top + 1);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(vbColor(color_), 1));
    const QPoint origin = geometry().topLeft();
    painter.drawLine(twipsPoint(x1_, y1_) - origin, twipsPoint(x2_, y2_) - origin);
}

}  // namespace quillo::forms
