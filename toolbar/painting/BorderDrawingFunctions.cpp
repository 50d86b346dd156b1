#include "toolbar/painting/BorderDrawingFunctions.h"

#include "common/errortrap/rirProtector.h"
#include "toolbar/Library.h"

namespace quillo::toolbar::BorderDrawingFunctions {

namespace {

const Module kModule("BorderDrawingFunctions");

}  // namespace

void DrawBorder(gdi::Handle hdc, qint32 left, qint32 top, qint32 right, qint32 bottom, qint32 theEdgeType)
{
    trap(context(), kModule, "DrawBorder",
         {{"hdc", hdc},
          {"left", left},
          {"top", top},
          {"right", right},
          {"bottom", bottom},
          {"theEdgeType", theEdgeType}},
         [&] {
             const gdi::Rect rc{left, top, right, bottom};
             gdi::drawEdge(hdc, rc, quint32(theEdgeType), gdi::BF_RECT);
         });
}

}  // namespace quillo::toolbar::BorderDrawingFunctions
