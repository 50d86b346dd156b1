#pragma once
// Line: a form's line control. It runs from (X1, Y1) to (X2, Y2), in twips
// of its form's client area, one pixel wide, in a VB colour number
// (BorderColor, Appearance.h); it is moved by setting its end points and
// takes no mouse input. A line that runs past the form's edge is cut there.
//
//     auto* grey = new forms::Line(this, 1465, 1185, 6000, 1185, forms::rgb(128, 128, 128));
//     grey->setEnds(0, 1185, 4000, 1185);
#include <QWidget>

namespace quillo::forms {

class Line : public QWidget {
public:
    Line(QWidget* parent, int x1, int y1, int x2, int y2, qint32 borderColor);

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setEnds(int x1, int y1, int x2, int y2);

    qint32 BorderColor() const { return color_; }
    void setBorderColor(qint32 color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    int x1_, y1_, x2_, y2_;
    qint32 color_;
};

}  // namespace quillo::forms
