#pragma once
// NamesakeRule: how an in-text citation that names its author by family
// name alone tells the paper's works apart. The works are grouped by the
// author the citation prints ("Shelley"). Where a group holds more than one
// person, each person's citation adds the shortest form of the given name
// that no other person of the group shares: the first initial ("P. Shelley",
// "M. Shelley"), else the first given name ("Mary Shelley", "Michael
// Shelley"). Persons that even the first given name cannot tell apart
// ("Shelley, Mary" and "Shelley, Mary Wollstonecraft"; "James, Henry" and
// "James, Henry, Sr."), and every person with more than one work, are told
// apart by the work's short title, as the works of one author are.
//
//     namesakeNamings({{"k1", "Shelley", "Shelley, Percy Bysshe", "Percy Bysshe"},
//                      {"k2", "Shelley", "Shelley, Mary", "Mary"}});
//     // k1: {"P.", false}, k2: {"M.", false}
//
// A style that cites by author and year looks at first authors instead:
// works whose first authors share a family name but are other people add
// that first author's given name, whatever the rest of the citation prints
// ("(M. A. Light & Light, 2008)" beside "(I. Light, 2006)"). APA adds all
// the first author's initials as the entry gives them ("M. W."), where the
// initials differ; Turabian the first initial, else the whole given name
// where the initials are alike ("Mary Wollstonecraft"), where the given
// names cannot be one person's ("M." may be "Mary").
#include "references/interfaces/NamesakeNaming.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::reference {

// One work of the paper as its citation names its author.
struct CitedWork {
    QString key;
    QString printed;     // the author as the citation prints it: "Shelley"
    QString names;       // the whole name list, the same text for the same people
    QString given;       // a single person's given names ("Mary Wollstonecraft"); empty for a group or several
    QString family;      // the first author's family name ("Light" of "Light, M. A., & Light, I.")
    QString firstGiven;  // the first author's given names ("M. A."); empty for a group
};

// What a work's citation adds to the author it prints.
struct CitationNaming {
    QString given;           // printed before the family name: "M." or "Mary"; empty for none
    bool withTitle = false;  // the work's short title follows the author
    QString firstName;       // the person's first given name ("Mary"), with which a sentence names them
    bool operator==(const CitationNaming&) const = default;
};

// Each work's naming, by key, as `naming` asks (None: nothing added).
QHash<QString, CitationNaming> namesakeNamings(const QList<CitedWork>& works,
                                               NamesakeNaming naming = NamesakeNaming::InitialOrFirstName);

// Every given name a citation of a person of `given` names may print, the
// empty one first: "", "M.", "M. W.", "Mary", "Mary Wollstonecraft".
QStringList givenNameForms(const QString& given);

// All the initials of `given` as a list entry with periods writes them:
// "M. W." of "Mary Wollstonecraft", "H.-J." of "Henri-Jean"; typed
// initials ("M.W.") stay as typed.
QString allInitials(const QString& given);

// The first given name of `given` ("Mary" of "Mary Wollstonecraft").
QString firstGivenName(const QString& given);

}  // namespace quillo::reference
