#pragma once
// What the reference controller needs of parts of the library that are
// built on their own: the reference form, the local-database adapter and
// the reader of a range's HTML that answers the hover display. Each part
// installs its factory here when the library starts (tests install
// stand-ins).
//
//     reference::collaborators().footnoteForm = [] { return std::make_shared<FootnoteFormImpl>(); };
//
// While a collaborator is missing: the form accessor raises 429 "The
// reference form is not available yet"; the controller makes the library's
// own database adapter (SerializerRevizeRodeziro); a range question is
// answered with the range's plain text.
#include "platform/word/om/Word.h"
#include "references/controller/IFootnoteForm.h"
#include "references/controller/IRevizeRodeziroAdapter.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo::reference {

class KwRefModel;
class KwRefController;

// What reads a document range as HTML for the hover display: the range's
// content as an HTML fragment, or its plain text when no HTML can be had.
class IRangeHtmlSource {
public:
    virtual ~IRangeHtmlSource() = default;
    virtual QString RangeToHTML(const word::RangePtr& Range) = 0;
};

struct ControllerCollaborators {
    // A new reference form, loaded and hidden.
    std::function<IFootnoteFormPtr()> footnoteForm;
    // A new adapter to the local reference database.
    std::function<IRevizeRodeziroAdapterPtr()> revizeRodeziroSerializer;
    // A new reader of a range's HTML (the drop and paste handler), made on
    // the hover display's first range question and kept by the controller.
    std::function<std::shared_ptr<IRangeHtmlSource>()> rangeHandler;
};

// The reference library's collaborators (kept in its context).
ControllerCollaborators& collaborators();

}  // namespace quillo::reference
