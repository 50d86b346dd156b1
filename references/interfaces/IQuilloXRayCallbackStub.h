#pragma once
// IQuilloXRayCallbackStub: the two questions the hover display asks the
// reference library about the text under the mouse, through the callback
// stub the reference controller hands it at Initialize
// (reference::QuilloXRayCallbackStub implements it). Header only: the hover
// display includes it and never links the reference library.
//
//     auto stub = std::dynamic_pointer_cast<IQuilloXRayCallbackStub>(callback);
//     QString html = stub->RangeToHTML(noteRange);        // may move noteRange past ". "
//     QString entry = stub->ModelKeyToBibliographyStr(key);  // "" for a name that is no key
#include "platform/word/om/Word.h"

#include <QString>

namespace quillo::reference {

class IQuilloXRayCallbackStub {
public:
    virtual ~IQuilloXRayCallbackStub() = default;
    // The HTML saved for the range when its text was pasted, else its plain
    // text; a range whose text begins with ". " is first moved two
    // characters on (the caller's range object changes).
    virtual QString RangeToHTML(word::RangePtr& Range) = 0;
    // The bibliography entry (HTML, in the active document's style) of the
    // reference stored under `key`; empty for an empty key or one that does
    // not start with a kind letter ("B", "P", "R", "W", "E").
    virtual QString ModelKeyToBibliographyStr(QString& key) = 0;
};

}  // namespace quillo::reference
