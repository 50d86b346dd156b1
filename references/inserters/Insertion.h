#pragma once
// Insertion: one insertion of the current reference into the active
// document. ReferenceInserter::InsertReference makes one for its call;
// Initialize fills it, and the bibliography step and the inserter of the
// output type read and move it. Nothing of it outlives the call.
//
//     Insertion insertion;
//     IFormattedStringPtr entry = ReferenceInserter::Initialize(insertion);
//     insertion.target.author;  // "Baker, Bob": where the entry sorts
//     ReferenceInserter::InsertBibliographicEntry(insertion, entry);
#include "common/errortrap/rirProtector.h"
#include "platform/word/om/Word.h"
#include "references/inserters/IReferenceImplementor.h"

#include <QString>

namespace quillo::reference {

struct Insertion : public ModuleVariables {
    // The new reference's author, year and title as the entries sort by
    // them (the title without its article; a reference without an author
    // sorts by its title).
    TargetPhrases target;
    // What the style writes in place of an author that repeats the entry
    // before it ("________"); "__UNINITIALIZED__": the style has no such rule.
    QString sameAuthorStr;
    // The keys of the bibliography entry compared last (ComparisonWord).
    TargetPhrases compared;
    // The inserter whose kind orders the bibliography: numbered, in-text
    // citation or note.
    IReferenceImplementorPtr implementor;
    // The bibliography as found, then the place of the new entry.
    word::RangePtr workingRange;
    // Numbered-reference style: the entry the bibliography step found, moved
    // or wrote, handed to the numbered inserter in place of the range as found.
    word::RangePtr entryRange;
    // The current reference's cited page that its entry leaves out
    // (IBibliographySource::citedPage), for the numbered citation.
    QString citedPage;

    void dumpModuleVariables(DumpVariables& d) const override;
};

}  // namespace quillo::reference
