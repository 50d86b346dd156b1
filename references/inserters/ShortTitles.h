#pragma once
// ShortTitles: the author-and-title form of in-text citations. Where two or
// more works the paper stores share one author text, whatever their kinds (a
// book and an article of Mary Shelley's), each of their citations names the
// work's title after the author, "(Shelley, Frankenstein 103)"; a work whose
// author stands alone is cited "(Shelley 103)". The title piece is added to or
// taken from every citation of a work (its bookmarks "B_VV1234MM...") in
// place, the rest of the citation (the cited page) kept as it stands.
//
//     ShortTitles::refresh(controller, doc);   // Update Document: every citation follows the stored works
#include "platform/word/om/Word.h"
#include "references/model/SameAuthorCitation.h"

#include <QList>
#include <QString>

namespace quillo::reference {

class IInserterController;
class KwRefModel;
class ModelWrapper;

namespace ShortTitles {

// The citations of the works of every loaded kind, other than `entry`, whose
// author text is exactly entry's: those whose citations take their titles
// once `entry` stands in the paper. `current` is entry's own model.
QList<SameAuthorCitation> sameAuthorCitations(IInserterController& controller, KwRefModel& current,
                                              const ModelWrapper& entry);

// Gives every citation of `citation`'s work in the document its title piece,
// or takes it away (withTitle false).
void bringInLine(const word::DocumentPtr& doc, const SameAuthorCitation& citation, bool withTitle);

// Brings every citation of the paper's stored works in line with the rule
// above.
void refresh(IInserterController& controller, const word::DocumentPtr& doc);

// Whether the active paper cites by author in the text (not by number, not
// in notes): only such a paper names titles in its citations.
bool citesByAuthor();

}  // namespace ShortTitles

}  // namespace quillo::reference
