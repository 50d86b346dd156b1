// Keeping the current and unsaved entries around a step that may replace
// them (the note inserter reads an earlier note back as a reference).
#include "references/Library.h"
#include "references/model/KwRefModel.h"
#include "references/model/KwRefModelInternal.h"
#include "references/record/ModelWrapper.h"

namespace quillo::reference {

KwRefModel::EntrySnapshot KwRefModel::snapshotEntries() const
{
    return trap(context(), kKwRefModelModule, "snapshotEntries", {}, this, [&] {
        EntrySnapshot kept;
        kept.current = mCurrentItem;
        kept.unsaved = mUnsavedEntry;
        if (kept.current)
            kept.current->getValues(kept.currentValues);
        if (kept.unsaved)
            kept.unsaved->getValues(kept.unsavedValues);
        return kept;
    });
}

void KwRefModel::restoreEntries(const EntrySnapshot& kept)
{
    Frame f(context(), kKwRefModelModule, "restoreEntries", {}, this);
    // Each entry comes back on its own, whatever happens to the other.
    f.run([&] {
        mCurrentItem = kept.current;
        if (mCurrentItem) {
            mCurrentItem->Initialize(kept.currentValues);
            mCurrentItem->ClearCachedStrings();
        }
    });
    f.run([&] {
        mUnsavedEntry = kept.unsaved;
        if (mUnsavedEntry && mUnsavedEntry != mCurrentItem) {
            mUnsavedEntry->Initialize(kept.unsavedValues);
            mUnsavedEntry->ClearCachedStrings();
        }
    });
    f.run([&] {
        if (mImplementor && mCurrentItem)
            mImplementor->setDataSource(mCurrentItem);
    });
}

}  // namespace quillo::reference
