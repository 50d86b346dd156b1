#pragma once
// ShortTitles: the author-and-title form of in-text citations, and the given
// name that tells namesakes apart. Where two or more works the paper stores
// share one author, whatever their kinds (a book and an article of Mary
// Shelley's), each of their citations names the work's title after the
// author, "(Shelley, Frankenstein 103)"; where two people of one family name
// stand in the paper, each citation adds the given name that tells them
// apart, "(P. Shelley 12)", "(M. Shelley 103)" (NamesakeRule). A work whose
// author stands alone is cited "(Shelley 103)". The pieces are added to or
// taken from every citation of a work (its bookmarks "B_VV1234MM...") in
// place, the rest of the citation (the cited page) kept as it stands.
//
//     ShortTitles::refresh(controller, doc);   // Update Document: every citation follows the stored works
#include "platform/word/om/Word.h"
#include "references/model/SameAuthorCitation.h"

#include <QString>

#include <utility>

namespace quillo::reference {

class IInserterController;

namespace ShortTitles {

// Brings every citation of `citation`'s work in the document to its target
// form.
void bringInLine(const word::DocumentPtr& doc, const SameAuthorCitation& citation);

// Brings every citation of the paper's stored works in line with the rule
// above; `adding` (an entry's internal key and author text) counts as one
// of the paper's works.
void refresh(IInserterController& controller, const word::DocumentPtr& doc,
             const std::pair<QString, QString>& adding = {});

// Whether the active paper cites by author in the text (not by number, not
// in notes): only such a paper names titles in its citations.
bool citesByAuthor();

}  // namespace ShortTitles

}  // namespace quillo::reference
