#pragma once
// Twips geometry for forms laid out the VB way. A form's design gives every
// control's left, top, width and height in twips; on screen one pixel is 15
// twips (the 96-dpi ratio every form was designed at), so all conversion goes
// through here and no form does its own arithmetic.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quillo::forms {

inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel (halves away from zero), as
// VB placed a control whose twips are not a whole number of pixels.
constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QPoint twipsPoint(int x, int y) { return {twipsToPixels(x), twipsToPixels(y)}; }
inline QSize twipsSize(int width, int height) { return {twipsToPixels(width), twipsToPixels(height)}; }
inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsPoint(left, top), twipsSize(width, height)};
}

// Places a control at its design position inside its parent.
void setGeometryTwips(QWidget* widget, int left, int top, int width, int height);
void moveTwips(QWidget* widget, int left, int top);
void resizeTwips(QWidget* widget, int width, int height);

// A control's (or a top-level window's) position and size in twips, as VB's
// Left, Top, Width and Height read them.
int leftTwips(const QWidget* widget);
int topTwips(const QWidget* widget);
int widthTwips(const QWidget* widget);
int heightTwips(const QWidget* widget);

// A form (top-level window) measured the VB way: Width and Height are its
// outer size, frame and title bar included; ScaleWidth and ScaleHeight its
// inner size, where its controls lie. The frame is the window system's once
// the window is shown with one, before that (and on a window system without
// frames) the style's title bar and border.
QMargins windowFrame(const QWidget* window);
int windowWidthTwips(const QWidget* window);
int windowHeightTwips(const QWidget* window);
int scaleWidthTwips(const QWidget* window);
int scaleHeightTwips(const QWidget* window);
// Gives a form this outer size: the inner size is what the frame leaves.
void setWindowSizeTwips(QWidget* window, int width, int height);

}  // namespace quillo::forms
