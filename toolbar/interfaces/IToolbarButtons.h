#pragma once
// What the advertisement rotation calls on a toolbar window's button set:
// a repaint of the advertisement slot.
//
//     buttons->PaintAd(true);   // erase the slot's background, then draw the picture
namespace quillo::toolbar {

class IToolbarButtons {
public:
    virtual ~IToolbarButtons() = default;
    // Repaints slot 16 from the rotation's picture, erasing the slot's
    // background first when `forceEraseBackground` is true.
    virtual void PaintAd(bool forceEraseBackground) = 0;
};

}  // namespace quillo::toolbar
