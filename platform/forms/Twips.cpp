#include "platform/forms/Twips.h"

#include <QWidget>

namespace quillo::forms {

void setGeometryTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

void moveTwips(QWidget* widget, int left, int top)
{
    widget->move(twipsPoint(left, top));
}

void resizeTwips(QWidget* widget, int width, int height)
{
    widget->resize(twipsSize(width, height));
}

int leftTwips(const QWidget* widget) { return pixelsToTwips(widget->x()); }
int topTwips(const QWidget* widget) { return pixelsToTwips(widget->y()); }
int widthTwips(const QWidget* widget) { return pixelsToTwips(widget->width()); }
int heightTwips(const QWidget* widget) { return pixelsToTwips(widget->height()); }

}  // namespace quillo::forms
