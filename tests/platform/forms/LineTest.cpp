// The line control: placed and moved by its end points in twips, drawn in
// its VB colour, cut by its form's edge.
#include "platform/forms/Appearance.h"
#include "platform/forms/Line.h"
#include "platform/forms/Twips.h"

#include <QImage>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::forms;

TEST(LineControl, DrawsBetweenItsEndsInItsColourAndMovesByThem)
{
    QWidget form;
    form.resize(twipsSize(3000, 1500));
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, Qt::black);
    form.setPalette(palette);
    form.setAutoFillBackground(true);
    auto* grey = new Line(&form, 1500, 300, 6000, 300, rgb(128, 128, 128));
    auto* white = new Line(&form, -20, 600, 70, 600, rgb(255, 255, 255));
    auto* red = new Line(&form, 150, 900, 150, 1200, rgb(255, 0, 0));

    QImage image = form.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(twipsToPixels(1500), 20)), QColor(128, 128, 128));
    EXPECT_EQ(QColor(image.pixel(image.width() - 1, 20)), QColor(128, 128, 128));  // cut by the edge
    EXPECT_EQ(QColor(image.pixel(twipsToPixels(1500) - 2, 20)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(0, 40)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(4, 40)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(6, 40)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(10, 70)), QColor(Qt::red));  // a vertical line
    EXPECT_EQ(QColor(image.pixel(11, 70)), QColor(Qt::black));

    grey->setEnds(0, 450, 300, 450);
    EXPECT_EQ(QList<int>({grey->X1(), grey->Y1(), grey->X2(), grey->Y2()}), QList<int>({0, 450, 300, 450}));
    white->setBorderColor(rgb(0, 0, 255));
    image = form.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(10, 30)), QColor(128, 128, 128));
    EXPECT_EQ(QColor(image.pixel(twipsToPixels(1500), 20)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(2, 40)), QColor(Qt::blue));
    EXPECT_TRUE(red->testAttribute(Qt::WA_TransparentForMouseEvents));
}
