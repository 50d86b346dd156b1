#pragma once
// The face of a command-bar button as code that draws faces sets it: a
// picture with a mask beside it (white where the face is transparent, black
// where it is opaque), or a pasted face, which takes no mask.
//
//     button.setPicture(face);
//     button.setMask(mask);
//     // or, where a picture and a mask cannot be set:
//     button.PasteFace(faceWithBackground);
#include <QImage>

namespace quillo::host {

class IButtonFace {
public:
    virtual ~IButtonFace() = default;
    virtual void setPicture(const QImage& picture) = 0;
    virtual void setMask(const QImage& mask) = 0;
    // Replaces the picture with `face` and drops the mask, as a face pasted
    // from the clipboard does, without going through the clipboard.
    virtual void PasteFace(const QImage& face) = 0;
};

}  // namespace quillo::host
