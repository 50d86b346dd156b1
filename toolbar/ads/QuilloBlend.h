#pragma once
// QuilloBlend: the cross-fade frame cache of the advertisement slot. Each
// frame of a fade from one advertisement to another at one share is blended
// once, through the picture library's engine "QuilloBlend.Main2", from the
// two advertisements' back buffers, and kept; every later request for the
// same frame, from any toolbar window, is one copy.
//
//     auto frames = std::make_shared<QuilloBlend>();
//     frames->Initialize(width, height);               // the list's largest picture
//     frames->AlphaBlend(backBuffer, 0, 1, 0.5f);      // half of 0, half of 1
//
// The advertisements are the library factory's (ToolbarUtilities::adFactory).
// Frames are keyed by text (see hash): shares that print alike share one.
// A frame enters the cache only once it is drawn. When the engine, a frame's
// context or its bitmap cannot be made, what was made is freed, the request
// draws nothing, and a later request for the same frame tries again; an
// engine whose bitmap could not be made draws nothing. The object owns its
// frames and frees them, in the order they were made, when it is released.
// Module "QuilloBlend"; a dump lists mWidth, mHeight, mQuilloBlend, mCache
// and mOldHandles.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/graphics/Gdi.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace quillo::blend {
class IMain2;
}

namespace quillo::toolbar {

class QuilloBlend : public Object, public ModuleVariables {
public:
    QuilloBlend() = default;
    ~QuilloBlend() override;
    QuilloBlend(const QuilloBlend&) = delete;
    QuilloBlend& operator=(const QuilloBlend&) = delete;

    // Frames of width × height; a new engine with a bitmap of that size.
    void Initialize(qint16 width, qint16 height);
    // Draws into `targetHdc` at (0, 0) the frame of the fade from
    // advertisement `previousIndex` to `currentIndex` at `percentage` (the
    // current one's share, 1 for it alone).
    void AlphaBlend(gdi::Handle targetHdc, qint16 previousIndex, qint16 currentIndex, float percentage);
    // The frame key: previous index, character 8, current index, character 8,
    // the share as the general text of a single-precision number ("0.5",
    // "1").
    static QString hash(qint16 previousIndex, qint16 currentIndex, float percentage);
    // How many frames are kept.
    int frameCount() const { return mCache ? mCache->Count() : 0; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    gdi::Handle cache(qint16 previousIndex, qint16 currentIndex, float percentage) const;
    void setCache(qint16 previousIndex, qint16 currentIndex, float percentage, gdi::Handle hdc);
    // The engine, when it holds its bitmap.
    bool engineReady() const;

    qint16 mWidth = 0;
    qint16 mHeight = 0;
    std::shared_ptr<blend::IMain2> mQuilloBlend;
    std::shared_ptr<Dictionary> mCache;
    std::shared_ptr<Dictionary> mOldHandles;
};

}  // namespace quillo::toolbar
