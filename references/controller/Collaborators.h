#pragma once
// What the reference controller needs of parts of the library that are
// built on their own: the reference form, the local-database adapter, the
// member of the reference model that finds a bibliography entry's title, and the hover display's
// link. Each part installs its
// factory or member here when the library starts (tests install stand-ins).
//
//     reference::collaborators().footnoteForm = [] { return std::make_shared<FootnoteFormImpl>(); };
//
// While a collaborator is missing: the form accessor raises 429 "The
// reference form is not available yet"; the controller makes the library's
// own database adapter (SerializerRevizeRodeziro); the model member raises
// 429 naming itself; the hover display is switched off and its
// questions get empty answers.
#include "platform/word/om/Word.h"
#include "references/controller/IFootnoteForm.h"
#include "references/controller/IRevizeRodeziroAdapter.h"

#include <QString>

#include <functional>

namespace quillo::reference {

class KwRefModel;
class KwRefController;

struct ControllerCollaborators {
    // A new reference form, loaded and hidden.
    std::function<IFootnoteFormPtr()> footnoteForm;
    // A new adapter to the local reference database.
    std::function<IRevizeRodeziroAdapterPtr()> revizeRodeziroSerializer;
    // KwRefModel::FindTitleInBibliographyRange: the title of the entry in the range.
    std::function<QString(KwRefModel&, const word::RangePtr& theRange)> FindTitleInBibliographyRange;
    // The hover display's switch, re-applied on every change of document.
    std::function<void(KwRefController&)> QuilloXRayToggled;
    // The controller's answers to the hover display's two questions.
    std::function<void(KwRefController&, word::RangePtr& Range, QString& output)> RangeToHTML;
    std::function<void(KwRefController&, QString& key, QString& bibliographyStr)> ModelKeyToBibliographyStr;
};

// The reference library's collaborators (kept in its context).
ControllerCollaborators& collaborators();

}  // namespace quillo::reference
