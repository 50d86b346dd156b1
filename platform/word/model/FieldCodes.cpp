#include "platform/word/model/DocumentModel.h"

#include "platform/word/model/Edit.h"

namespace quillo::word::model {

namespace {

// The fields whose results the engine computes (PAGE and its kin Word
// itself refreshes whenever it lays the document out).
bool computedHere(const QString& code)
{
    static const char* const kinds[] = {"SEQ",    "REF",   "DATE",     "MACROBUTTON", "AUTHOR",       "TITLE",
                                        "PAGE",   "NUMPAGES", "SECTIONPAGES", "TOC",  "HYPERLINK"};
    const QString keyword = code.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    if (keyword.isEmpty())
        return true;  // an empty field has nothing to compute
    for (const char* k : kinds)
        if (keyword == QLatin1String(k))
            return true;
    return false;
}

bool storyNeedsRefresh(const Story& story)
{
    for (const FieldSpan& f : story.fields())
        if (!computedHere(visibleText(story, f.begin + 1, f.separator >= 0 ? f.separator : f.end, true)))
            return true;
    return false;
}

}  // namespace

bool DocumentModel::fieldsNeedRefresh() const
{
    if (estimatedFieldResults && !main_.fields().empty())
        return true;
    if (storyNeedsRefresh(main_))
        return true;
    if ((footnotes_ && storyNeedsRefresh(footnotes_->story)) || (endnotes_ && storyNeedsRefresh(endnotes_->story)))
        return true;
    for (const auto& [part, hf] : headerFooters_)
        if (storyNeedsRefresh(hf->story))
            return true;
    return false;
}

}  // namespace quillo::word::model
