#pragma once
// The libraries that carry out the product's commands, as the template glue
// (QuilloPaperDot) calls them. Each library registers its entry class
// "<Library>.Main2" with the object factory; the glue creates it on first use
// by that ProgID, casts it to the interface below and calls Initialize once.
//
//     paper library      "QuilloPaper.Main2"      IPaperImplementor
//     reference library  "QuilloReference.Main2"  IReferenceImplementor
//     toolbar library    "QuilloToolbar.Main2"    IToolbarImplementor
//     test library       "QuilloPaperTest.Main2"  ITestImplementor (optional)
//
// A library that cannot be created, or that fails to start twice, is absent
// for the rest of the run: its commands answer with a message and the
// document events meant for it are dropped.
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"

#include <QString>

#include <memory>

namespace quillo::host {
class HostApplication;
}
namespace quillo::properties {
class IMain2;
}

namespace quillo::addin {

class IProductInfo;

inline constexpr const char* kPaperProgId = "QuilloPaper.Main2";
inline constexpr const char* kReferenceProgId = "QuilloReference.Main2";
inline constexpr const char* kToolbarProgId = "QuilloToolbar.Main2";
inline constexpr const char* kTestProgId = "QuilloPaperTest.Main2";

// What every implementor is handed at start-up: Word's application, the
// settings store every library shares ("Properties.Main2") and the
// product-information object.
using WordApplication = host::HostApplication*;
using PropertiesPtr = std::shared_ptr<properties::IMain2>;
using ProductInfoPtr = std::shared_ptr<IProductInfo>;

// The paper library: the paper commands, the two value commands and the
// document events.
class IPaperImplementor {
public:
    virtual ~IPaperImplementor() = default;
    virtual void Initialize(WordApplication word, const PropertiesPtr& properties,
                            const ProductInfoPtr& productInfo) = 0;
    // Runs the paper command of that name; its text answer (empty for
    // commands without one).
    virtual QString Execute(const QString& command) = 0;
    // The active document's Word style of that name, added to the document
    // with the product's styles when it is missing.
    virtual word::StylePtr Style(const QString& styleName) = 0;
    // Brings the document's styles in line with the style guide whose
    // display name is `format`.
    virtual void ResetToFormatDefaults(const QString& format) = 0;
    virtual void HandleDocumentChange() = 0;
    virtual void Document_Close(const word::DocumentPtr& doc) = 0;
    virtual void Quit() = 0;
};

// The reference library.
class IReferenceImplementor {
public:
    virtual ~IReferenceImplementor() = default;
    virtual void Initialize(WordApplication word, const PropertiesPtr& properties,
                            const ProductInfoPtr& productInfo) = 0;
    // Runs the command of that name; "GetFormsReference" instead puts the
    // library's loaded forms into `retValue`. The answer is always empty.
    virtual QString Execute(const QString& command, Variant& retValue) = 0;
    // A document was created or opened.
    virtual void HandleCreateDocument() = 0;
    virtual void HandleDocumentChange() = 0;
    virtual void Document_Close(const word::DocumentPtr& doc) = 0;
    virtual void Quit() = 0;
};

// The toolbar library.
class IToolbarImplementor {
public:
    virtual ~IToolbarImplementor() = default;
    // The glue passes the product name "QuilloPaper" as `productName`.
    virtual void Initialize(WordApplication word, const PropertiesPtr& properties, const ProductInfoPtr& productInfo,
                            const QString& productName) = 0;
    virtual QString Execute(const QString& command) = 0;
    // Enables or disables the "Go to quick bookmark" command.
    virtual void EnableGotoQuickBookmark(bool value) = 0;
    // The ribbon handler with Word 2007 and later; nothing before.
    virtual ObjectPtr QuilloRibbon() = 0;
    // A document was created or opened; `startedFromIcon` tells whether the
    // program was started from the product's own icon.
    virtual void HandleCreateDocument(bool startedFromIcon) = 0;
    virtual void HandleDocumentChange() = 0;
    // Before a document closes: asks about unsaved changes; true lets the
    // close go ahead.
    virtual bool HandleCloseDocument(const word::DocumentPtr& doc) = 0;
    virtual void Quit() = 0;
};

// The optional test library.
class ITestImplementor {
public:
    virtual ~ITestImplementor() = default;
    virtual void Initialize(WordApplication word, const PropertiesPtr& properties,
                            const ProductInfoPtr& productInfo) = 0;
    virtual QString Execute(const QString& command) = 0;
    virtual void Quit() = 0;
};

}  // namespace quillo::addin
