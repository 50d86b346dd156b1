#include "platform/forms/Twips.h"

#include <QStyle>
#include <QWidget>

namespace quillo::forms {

void setGeometryTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

void moveTwips(QWidget* widget, int left, int top) { widget->move(twipsPoint(left, top)); }

void resizeTwips(QWidget* widget, int width, int height) { widget->resize(twipsSize(width, height)); }

int leftTwips(const QWidget* widget) { return pixelsToTwips(widget->x()); }
int topTwips(const QWidget* widget) { return pixelsToTwips(widget->y()); }
int widthTwips(const QWidget* widget) { return pixelsToTwips(widget->width()); }
int heightTwips(const QWidget* widget) { return pixelsToTwips(widget->height()); }

QMargins windowFrame(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (window->isVisible() && outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, border + title, border, border};
}

int windowWidthTwips(const QWidget* window)
{
    const QMargins frame = windowFrame(window);
    return pixelsToTwips(window->width() + frame.left() + frame.right());
}

int windowHeightTwips(const QWidget* window)
{
    const QMargins frame = windowFrame(window);
    return pixelsToTwips(window->height() + frame.top() + frame.bottom());
}

int scaleWidthTwips(const QWidget* window) { return pixelsToTwips(window->width()); }
int scaleHeightTwips(const QWidget* window) { return pixelsToTwips(window->height()); }

void setWindowSizeTwips(QWidget* window, int width, int height)
{
    const QMargins frame = windowFrame(window);
    window->resize(qMax(0, twipsToPixels(width) - frame.left() - frame.right()),
                   qMax(0, twipsToPixels(height) - frame.top() - frame.bottom()));
}

}  // namespace quillo::forms
