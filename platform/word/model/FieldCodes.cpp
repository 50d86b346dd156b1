#include "platform/word/model/DocumentModel.h"

namespace quillo::word::model {

namespace {

bool storyHasStaleField(const DocumentModel& doc, const Story& story)
{
    for (const FieldSpan& f : story.fields())
        if (const Special* s = doc.object(story.attr(f.begin).obj); s && s->staleResult)
            return true;
    return false;
}

}  // namespace

bool DocumentModel::fieldsNeedRefresh() const
{
    if (estimatedFieldResults && !main_.fields().empty())
        return true;
    if (storyHasStaleField(*this, main_))
        return true;
    if ((footnotes_ && storyHasStaleField(*this, footnotes_->story)) ||
        (endnotes_ && storyHasStaleField(*this, endnotes_->story)))
        return true;
    for (const auto& [part, hf] : headerFooters_)
        if (storyHasStaleField(*this, hf->story))
            return true;
    return false;
}

}  // namespace quillo::word::model
