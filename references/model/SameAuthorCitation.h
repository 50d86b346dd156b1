#pragma once
// A stored work's in-text citation as it reads without its title and with
// it, and the stem of the names of its citations' bookmarks ("B_VV1234MM"):
// what a citation of the work already in the text takes once another work
// of its author stands in the paper. A citation written after a sentence
// that names the author leaves the author out ("as Shelley writes (103)"):
// the second pair is the citation so shortened, without and with its title
// ("(103)", "(Frankenstein 103)").
//
//     for (const SameAuthorCitation& c : model.sameAuthorCitations(*model.currentItem()))
//         c.untitled->toString();   // "(Shelley)"; c.titled: "(Shelley, Frankenstein)"
#include "references/interfaces/IFormattedString.h"

#include <QString>

namespace quillo::reference {

struct SameAuthorCitation {
    QString bookmarkStem;
    IFormattedStringPtr untitled;
    IFormattedStringPtr titled;
    IFormattedStringPtr untitledWithoutAuthor;
    IFormattedStringPtr titledWithoutAuthor;
};

}  // namespace quillo::reference
