#pragma once
// A stored work's in-text citation in every form its citations in the text
// may stand in (with and without the given name that tells a namesake apart,
// without and with the work's short title), the form they take now, and the
// stem of the names of its citations' bookmarks ("B_VV1234MM"). A citation
// written after a sentence that names the author leaves the author out ("as
// Shelley writes (103)"): each form also comes so shortened ("(103)",
// "(Frankenstein 103)").
//
//     for (const SameAuthorCitation& c : model.citationsOf(model.paperKeys()))
//         c.target.withAuthor->toString();   // "(M. Shelley, Frankenstein)"
#include "references/interfaces/IFormattedString.h"

#include <QList>
#include <QString>

namespace quillo::reference {

struct SameAuthorCitation {
    struct Form {
        IFormattedStringPtr withAuthor;
        IFormattedStringPtr withoutAuthor;
        bool withTitle = false;
        QString given;
    };
    QString bookmarkStem;
    QList<Form> forms;  // every form, the target among them
    Form target;
};

}  // namespace quillo::reference
