#pragma once
// BorderDrawingFunctions: the edge drawn around a toolbar button, raised
// (EDGE_RAISED, 5) or sunken (EDGE_SUNKEN, 10), on all four sides of the
// rectangle; the painter passes 0, which draws nothing.
//
//     BorderDrawingFunctions::DrawBorder(hdc, rc.left, rc.top, rc.right, rc.bottom, gdi::EDGE_RAISED);
#include "platform/graphics/Gdi.h"

#include <QtGlobal>

namespace quillo::toolbar::BorderDrawingFunctions {

// Draws the edge `theEdgeType` (unchanged) along all four sides of left,
// top, right, bottom (right and bottom excluded); nothing is filled.
void DrawBorder(gdi::Handle hdc, qint32 left, qint32 top, qint32 right, qint32 bottom, qint32 theEdgeType);

}  // namespace quillo::toolbar::BorderDrawingFunctions
