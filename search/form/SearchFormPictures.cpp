#include "search/form/SearchFormPictures.h"

#include "platform/automation/Error.h"
#include "platform/forms/Appearance.h"
#include "search/Library.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace quillo::search {

namespace {

// The colours of the pictures: the outline of the marks and of the buttons,
// the faces released and pressed, and the labels.
const QColor kOutline(64, 64, 64);
const QColor kFaceUp(236, 233, 216);
const QColor kFaceDown(200, 196, 176);
const QColor kLabel(0, 0, 0);
constexpr double kCornerRadius = 6;
constexpr int kPictureNotFound = 35601;

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// An outlined triangle with its tip up, inside the 12-pixel square.
QImage upTriangle()
{
    QImage image = transparentImage(kSortMarkSize, kSortMarkSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF({QPointF(2, 9), QPointF(6, 3), QPointF(10, 9)}));
    return image;
}

QImage face(const QString& label, bool pressed)
{
    QImage image = transparentImage(kButtonFaceWidth, kButtonFaceHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF body(0.5, 0.5, kButtonFaceWidth - 1, kButtonFaceHeight - 1);
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(pressed ? kFaceDown : kFaceUp);
    painter.drawRoundedRect(body, kCornerRadius, kCornerRadius);
    // A pressed face shows its label a pixel lower and to the right.
    painter.setPen(kLabel);
    painter.setFont(forms::tahoma());
    painter.drawText(body.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, label);
    return image;
}

struct Pictures {
    QMap<QString, QImage> marks;
    QMap<QString, QImage> faces;
    Pictures()
    {
        marks.insert(QStringLiteral("noArrow"), transparentImage(kSortMarkSize, kSortMarkSize));
        const QImage up = upTriangle();
        marks.insert(QStringLiteral("upArrow"), up);
        marks.insert(QStringLiteral("downArrow"), up.mirrored(false, true));  // the same, pointing down
        for (const char* label : {"hunt", "clear", "stop"}) {
            const QString name = QLatin1String(label);
            faces.insert(name + QStringLiteral("_up"), face(name, false));
            faces.insert(name + QStringLiteral("_down"), face(name, true));
        }
    }
};

const Pictures& pictures() { return context().state<Pictures>(); }

}  // namespace

const QMap<QString, QImage>& sortMarks() { return pictures().marks; }

QMap<QString, QIcon> sortMarkIcons()
{
    QMap<QString, QIcon> icons;
    for (auto it = sortMarks().cbegin(); it != sortMarks().cend(); ++it)
        icons.insert(it.key(), QIcon(QPixmap::fromImage(it.value())));
    return icons;
}

const QMap<QString, QImage>& buttonFaces() { return pictures().faces; }

QImage buttonFace(const QString& key)
{
    const auto found = buttonFaces().constFind(key);
    if (found == buttonFaces().cend())
        throw Error(kPictureNotFound, QStringLiteral("Element not found"), QString::fromLatin1(kLibraryName));
    return *found;
}

}  // namespace quillo::search
