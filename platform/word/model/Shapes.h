#pragma once
// Inline shapes as the file holds them: a DrawingML picture (w:drawing with
// wp:inline) or a VML shape (w:pict), among them Word's horizontal line (a
// v:rect with o:hr). These helpers read and change the XML of one shape, so
// the object model and the layout agree on its size and kind.
#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <optional>

namespace quillo::word::model::shapes {

enum class Kind { None, Picture, LinkedPicture, HorizontalLine, Other };

Kind kindOf(const QByteArray& xml);
// The shape's size in points; a dimension the file leaves open (a horizontal
// line's width 0 means "as wide as the column") reads 0.
QSizeF sizeOf(const QByteArray& xml);
// Sets one dimension in points; answers the changed XML.
QByteArray withSize(const QByteArray& xml, std::optional<double> width, std::optional<double> height);

// VML attributes of the shape element (o:hrnoshade, o:hrpct, o:hralign, ...);
// empty text when absent.
QString vmlAttr(const QByteArray& xml, const char* name);
QByteArray withVmlAttr(const QByteArray& xml, const char* name, const QString& value);
// The fill's transparency from 0 (opaque) to 1 (invisible).
double transparency(const QByteArray& xml);
QByteArray withTransparency(const QByteArray& xml, double transparency);

// Word's standard horizontal line: centred, full width, 1.5 points high, shaded grey.
QByteArray horizontalLine(int shapeId);
// A DrawingML inline picture of size (points) showing the image of relationship id.
QByteArray picture(const QString& relationshipId, QSizeF size, int drawingId, const QString& name, bool linked);

}  // namespace quillo::word::model::shapes
