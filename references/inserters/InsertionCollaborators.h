#pragma once
// InsertionCollaborators: what an insertion is handed besides its controller:
// the class of each output-type slot and the sources the inserters ask. Each
// member left empty is the library's own (the controller's answers, the
// inserter classes of the library); the library's entry makes the real set
// once, and a test makes its own with its recorders.
//
//     InsertionCollaborators inserters;
//     inserters.bibliography = recorder;                       // the rest: the library's own
//     ReferenceInserter::InsertReference(controller, inserters, style, 2, true);
#include "references/inserters/IReferenceImplementor.h"

#include <array>
#include <functional>
#include <memory>

namespace quillo::reference {

class IBibliographySource;
class ICitationSource;
class INoteModel;
class INoteReferenceReader;

struct InsertionCollaborators {
    using ImplementorFactory = std::function<IReferenceImplementorPtr()>;
    // The class made for an output-type slot (1 citation, 2 footnote,
    // 3 endnote, 4 numbered reference) on its first request; empty: the
    // library's own class of the slot, made with the sources below. Slots 0
    // and 5 have none.
    std::array<ImplementorFactory, 6> implementors{};
    // What the frame asks of the current reference; null: the controller.
    std::shared_ptr<IBibliographySource> bibliography;
    // What the library's citation inserter asks; null: the controller.
    std::shared_ptr<ICitationSource> citations;
    // What the library's note inserter asks of the reference model; null:
    // the controller's current model.
    std::shared_ptr<INoteModel> noteModel;
    // What reads an earlier note back into the model; null: none (an ibid
    // note's work is then not recovered).
    std::shared_ptr<INoteReferenceReader> noteReader;

    // The set with every member the library's own.
    static const InsertionCollaborators& libraryOwn();
};

}  // namespace quillo::reference
