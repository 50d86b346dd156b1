// The reference form's store, update and insert actions, apart from the
// widgets.
#include "references/form/FootnoteActions.h"

namespace quillo::reference {

FootnoteActions::FootnoteActions(IFootnoteSteps& steps, IEntryStore& store, IDocumentInsertion& document)
    : steps_(steps), store_(store), document_(document)
{
}

bool FootnoteActions::storeEntry()
{
    bool isExistingEntry = false;
    const QString key = store_.storeCurrentEntry(isExistingEntry);
    if (key.isEmpty())
        return false;
    bool needsRefresh = false;
    if (isExistingEntry) {
        if (steps_.isUnsavedEntrySelected()) {
            steps_.selectCurrentEntryRow();
            store_.clearUnsavedEntry();
        }
        needsRefresh = steps_.rewriteSelectedRow(key);
    } else {
        steps_.addStoredRow(key);
        store_.clearUnsavedEntry();
        needsRefresh = true;
    }
    if (needsRefresh)
        steps_.refreshList();
    return true;
}

bool FootnoteActions::update()
{
    if (!steps_.storeEntry())
        return false;
    steps_.clearInsertedCaption();
    store_.markDocumentChanged();
    steps_.showEntryStored();
    return true;
}

bool FootnoteActions::insert()
{
    bool inserted = false;
    // Storing and inserting the reference is one undo step of its own,
    // together with what opening the form changed when nothing came between.
    document_.asOneUndoStep([&] {
        if (!steps_.update())
            return;
        const QString outputType = document_.outputType();
        if (steps_.wantsOutput(false) && !document_.caretTakes(outputType))
            return;
        const QString style = steps_.chosenStyle();
        document_.setStyle(style);
        // The numbered style is asked about only when no note is wanted.
        const bool wantsNote = steps_.wantsOutput(false);
        const bool numbered = !wantsNote && document_.usesNumberedReferences();
        document_.insert(style, citationOutput(wantsNote, outputType, numbered), steps_.wantsOutput(true));
        inserted = true;
    });
    return inserted;
}

CitationOutput FootnoteActions::citationOutput(bool wantsNote, const QString& outputType, bool numberedStyle)
{
    // A note or citation wanted: the inserter of its output type (a
    // numbered reference is inserted as one, not as an endnote).
    if (wantsNote)
        return outputType == QLatin1String("citation")             ? CitationOutput::Citation
               : outputType == QLatin1String("footnote")           ? CitationOutput::Footnote
               : outputType == QLatin1String("numbered reference") ? CitationOutput::NumberedReference
                                                                   : CitationOutput::Endnote;
    return numberedStyle ? CitationOutput::NumberedReference : CitationOutput::None;
}

}  // namespace quillo::reference
