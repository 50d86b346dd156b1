#pragma once
// NamesakeNaming: what a style's in-text citation adds to tell apart the
// works of people who share a family name; a citation template's Reset
// takes it, and NamesakeRule applies it.
//
//     citation->Reset({.SEPAR = ", ", .useAuthorOrPeriodicalTitle = true,
//                      .namesakes = NamesakeNaming::AllInitials});
//     // "(M. W. Shelley, 1818/2003)" beside "(P. B. Shelley, 1820)"

namespace quillo::reference {

// How a style's citation tells apart the works of people who share a family
// name (NamesakeRule).
enum class NamesakeNaming {
    // The author as ever.
    None,
    // The first initial, else the first given name; works that names cannot
    // tell apart take their short titles: "(P. Shelley 12)", "(Mary Shelley
    // 4)".
    InitialOrFirstName,
    // All the first author's initials, whenever another first author of the
    // list has the family name and other initials: "(M. W. Shelley,
    // 1818/2003)", "(M. A. Light & Light, 2008)".
    AllInitials,
    // The first author's first initial, else the whole given name: "(C.
    // Doniger 1999)", "(Mary Wollstonecraft Shelley 1818)".
    InitialOrGivenNames,
};

}  // namespace quillo::reference
