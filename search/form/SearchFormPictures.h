#pragma once
// The search dialog's two picture lists, drawn once per library with
// QPainter and never shown themselves:
//
// - the sort marks of the result list's headers, 12 x 12 pixels: "noArrow"
//   (fully transparent), "upArrow" (an outlined triangle pointing up) and
//   "downArrow" (the same pointing down);
// - the faces of the Hunt and stop/clear pictures, 60 x 21 pixels: a rounded
//   button labelled "hunt", "clear" or "stop" in lower case, released
//   ("hunt_up") and pressed ("hunt_down").
//
//     list->setIcons(sortMarkIcons());                     // header pictures by key
//     button->setPixmap(QPixmap::fromImage(buttonFace("hunt_up")));
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QString>

namespace quillo::search {

inline constexpr int kSortMarkSize = 12;
inline constexpr int kButtonFaceWidth = 60;
inline constexpr int kButtonFaceHeight = 21;

// The sort marks by key.
const QMap<QString, QImage>& sortMarks();
QMap<QString, QIcon> sortMarkIcons();
// The button faces by key; a key it does not hold is error 35601
// ("Element not found"), as the picture list answered.
const QMap<QString, QImage>& buttonFaces();
QImage buttonFace(const QString& key);

}  // namespace quillo::search
