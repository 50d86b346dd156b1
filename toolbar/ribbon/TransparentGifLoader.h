#pragma once
// TransparentGifLoader: turns the bytes of a GIF file into a picture whose
// transparent pixels stay transparent on the ribbon. Every pixel of the GIF's
// transparent colour becomes 0x000000FF (alpha 0 over the blue background the
// ribbon's pictures are drawn on); every other pixel keeps the GIF's colour,
// opaque.
//
//     TransparentGifLoader loader;
//     std::shared_ptr<Picture> face = loader.LoadTransparentGif(bytes);  // nullptr: no picture
//
// The ribbon handler makes one in its Initialize and keeps it for its life.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/graphics/Picture.h"

#include <QRgb>

#include <memory>

namespace quillo::ribbon {

// The colour a transparent pixel gets: alpha 0, red 0, green 0, blue 255.
inline constexpr QRgb kTransparentPixel = 0x000000FFu;

class TransparentGifLoader : public Object, public ModuleVariables {
public:
    // A new picture of the whole file in `bArr` (from index 0), ARGB32. Nothing
    // for an array never dimensioned, an empty one, or bytes that are no
    // picture Qt can read. An array that does not start at index 0 is error 9
    // for the error-trapping layer. Each call gives a new picture.
    std::shared_ptr<Picture> LoadTransparentGif(const Array<quint8>& bArr);

    void dumpModuleVariables(DumpVariables&) const override {}
};

}  // namespace quillo::ribbon
