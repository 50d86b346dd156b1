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
#include <QHash>
#include <QList>
#include <QString>

namespace quillo::reference {

// One work of the paper as its citation names its author.
struct CitedWork {
    QString key;
    QString printed;  // the author as the citation prints it: "Shelley"
    QString names;    // the whole name list, the same text for the same people
    QString given;    // a single person's given names ("Mary Wollstonecraft"); empty for a group or several
};

// What a work's citation adds to the author it prints.
struct CitationNaming {
    QString given;           // printed before the family name: "M." or "Mary"; empty for none
    bool withTitle = false;  // the work's short title follows the author
    QString firstName;       // the person's first given name ("Mary"), with which a sentence names them
    bool operator==(const CitationNaming&) const = default;
};

// Each work's naming, by key.
QHash<QString, CitationNaming> namesakeNamings(const QList<CitedWork>& works);

// The first given name of `given` ("Mary" of "Mary Wollstonecraft").
QString firstGivenName(const QString& given);

}  // namespace quillo::reference
