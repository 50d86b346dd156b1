#pragma once
// What VB forms set on a control's look by property: the Tag, the text
// colour (ForeColor) with VB's colour numbers, hyperlink labels, labels
// that size themselves to their caption and drop-down lists that drop down.
#include <QColor>
#include <QFont>
#include <QString>
#include <QtGlobal>

class QComboBox;
class QFrame;
class QLabel;
class QObject;
class QWidget;

namespace quillo::forms {

// ---- Tag ----------------------------------------------------------------
// A control's Tag: free text the form stores on it ("" until set).
void setTag(QObject* control, const QString& tag);
QString tag(const QObject* control);

// ---- Colours ------------------------------------------------------------
// VB's colour numbers: a plain number is an RGB colour written as
// &HBBGGRR; a number with the high bit set (&H80000000 + index) names a
// system colour by its index (8 the window text, 17 the grey text, 15 the
// button face, ...), which comes from the application's palette.
namespace syscolor {
constexpr qint32 WindowBackground = qint32(0x80000005), WindowText = qint32(0x80000008), Highlight = qint32(0x8000000D),
                 HighlightText = qint32(0x8000000E), ButtonFace = qint32(0x8000000F), GrayText = qint32(0x80000011),
                 ButtonText = qint32(0x80000012);
}
constexpr qint32 rgb(int red, int green, int blue)
{
    return qint32((quint32(blue & 0xFF) << 16) | (quint32(green & 0xFF) << 8) | quint32(red & 0xFF));
}
QColor vbColor(qint32 color);

// ForeColor: the colour a control draws its text in, enabled or not; the
// control's enabled state is left alone. A control whose ForeColor was
// never set answers the window-text colour.
void setForeColor(QWidget* control, qint32 color);
qint32 foreColor(const QWidget* control);

// ---- Font ---------------------------------------------------------------
// The forms' font, Tahoma 8.25 point, or the nearest sans-serif face where
// Tahoma is not installed. It is sized in pixels (11, at the 15 twips a
// pixel the forms' layouts assume), so that captions fit the boxes laid out
// in twips whatever the screen's resolution and whichever face stands in.
QFont tahoma();
// Verdana at a point size, bold or not, with DejaVu Sans where Verdana is
// not installed, sized in pixels the same way: points x 20 twips / 15, so
// 12 pt is 16 pixels and 9.75 pt 13.
QFont verdana(double points, bool bold);

// ---- Lines --------------------------------------------------------------
// An etched rule as forms draw one with two line controls: a grey
// (128, 128, 128) line at y over a white one just below it, from x1 to x2,
// all in twips. The rule is one plain frame two pixels high, named for
// lookup like any control (objectName).
QFrame* etchedRule(QWidget* parent, int x1, int x2, int y);
// Moves a rule made above to run from x1 to x2 at y, in twips.
void placeEtchedRule(QFrame* rule, int x1, int x2, int y);

// ---- Labels -------------------------------------------------------------
// A label drawn as a hyperlink: blue (0, 0, 255) and underlined. Its Click
// and MouseMove handlers (ControlEvents.h) are the form's.
void makeHyperlink(QLabel* label);

// AutoSize: a label that sizes itself to its caption keeps its top-left
// corner and takes the width and height its caption needs whenever the
// caption is set through setCaption (Captions.h).
void setAutoSize(QLabel* label, bool autoSize);
bool autoSize(const QLabel* label);

// ---- Drop-down lists ----------------------------------------------------
// A drop-down list opens its list below its box, as a Windows drop-down
// does, never over the box with the chosen entry under the pointer (where
// the click that opened it could pick an entry).
void dropBelow(QComboBox* list);

}  // namespace quillo::forms
