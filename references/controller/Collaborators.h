#pragma once
// The factories of the reference library's parts that are built on their
// own: the reference form, the local-database adapter, the reader of a
// range's HTML that answers the hover display, and the import of dropped
// and pasted references. The library's start installs them (tests install
// stand-ins; the entry, Main2.h, keeps the library's one form); the parts themselves are
// handed what they use at construction (a FootnoteFormSource, a
// controller), never this table.
//
//     reference::collaborators().footnoteForm = [] { return std::make_shared<FootnoteFormImpl>(); };
//     auto controller = std::make_shared<KwRefController>([] { return reference::footnoteForm(); });  // Main2.h
//
// While a collaborator is missing: the library's form (Main2.h) raises 429
// "The reference form is not available yet"; the controller makes the library's
// own database adapter (SerializerRevizeRodeziro); a range question is
// answered with the range's plain text; a reference frame proxy made
// without an import imports nothing from a drop or a paste.
#include "platform/word/om/Word.h"
#include "references/controller/IFootnoteForm.h"
#include "references/paste/IDragDropHandler.h"
#include "references/shareddb/IRevizeRodeziroAdapter.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo::reference {

class KwRefModel;
class KwRefController;
class ISharedDbController;

struct ControllerCollaborators {
    // A new reference form, loaded and hidden.
    std::function<IFootnoteFormPtr()> footnoteForm;
    // A new adapter to the local reference database, answering to the
    // controller that asks for it.
    std::function<IRevizeRodeziroAdapterPtr(std::weak_ptr<ISharedDbController>)> revizeRodeziroSerializer;
    // A new reader of a range's HTML (the drop and paste handler), made on
    // the hover display's first range question and kept by the controller.
    std::function<std::shared_ptr<IRangeHtmlSource>()> rangeHandler;
    // A new drop and paste import, made by each reference frame proxy and
    // kept by it.
    std::function<std::shared_ptr<IDragDropHandler>()> dragDropHandler;
};

// The reference library's collaborators (kept in its context).
ControllerCollaborators& collaborators();

// The form a source answers; error 91 (naming `who`) without a source or
// while the source answers none. Parts handed a form source reach the form
// through it.
IFootnoteFormPtr requiredForm(const FootnoteFormSource& source, const QString& who);

}  // namespace quillo::reference
