#pragma once
// A fixture window for tests of drawing on windows: a widget of a known size
// that paints itself one plain colour (optionally with a child widget of
// another colour), as a top-level or a child window, and a subclass procedure on it that counts the WM_PAINT
// and WM_PRINT messages reaching its chain.
//
//     test::PlainWindow window(40, 20, Qt::red);
//     EXPECT_EQ(window.paints, 0);
#include "platform/forms/WindowMessages.h"
#include "platform/forms/WindowSurfaces.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>

namespace quillo::test {

class PlainWidget : public QWidget {
public:
    explicit PlainWidget(QColor colour, QWidget* parent = nullptr) : QWidget(parent), colour_(colour) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

private:
    QColor colour_;
};

class PlainWindow {
public:
    // A top-level window, or with `parent` a child window at (0, 0) of it
    // (the parent must outlive it).
    PlainWindow(int width, int height, QColor colour, QWidget* parent = nullptr)
        : widget(std::make_unique<PlainWidget>(colour, parent))
    {
        widget->resize(width, height);
        widget->show();
        QApplication::processEvents();
        hwnd = forms::handleOf(widget.get());
        forms::setWindowSubclass(hwnd, 0x7e57, [this](forms::Hwnd, const forms::WindowMessage& m, const auto& next) {
            if (m.uMsg == forms::wm::Paint)
                ++paints;
            if (m.uMsg == forms::wm::Print)
                ++prints;
            return next();
        });
    }
    // A child widget of another colour at (x, y).
    QWidget* addChild(int x, int y, int width, int height, QColor colour)
    {
        auto* child = new PlainWidget(colour, widget.get());
        child->setGeometry(x, y, width, height);
        child->show();
        QApplication::processEvents();
        return child;
    }
    // What the window shows on screen.
    QImage grab() const { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<PlainWidget> widget;
    forms::Hwnd hwnd = 0;
    int paints = 0;
    int prints = 0;
};

}  // namespace quillo::test
