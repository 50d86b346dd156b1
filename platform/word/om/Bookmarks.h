#pragma once
// Word's Bookmarks and Bookmark: named ranges of a story (w:bookmarkStart and
// w:bookmarkEnd in the XML), by name or by 1-based index.
// Example: doc->Bookmarks()->Add("Title", range); doc->Bookmarks()->Item("Title")->Range()
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

#include <vector>

namespace quillo::word {

class Bookmark : public Object {
public:
    Bookmark(DocumentPtr doc, model::Story* story, QString name)
        : doc_(std::move(doc)), story_(story), name_(std::move(name))
    {
    }
    QString Name() const { return name_; }
    RangePtr Range() const;
    int Start() const;
    int End() const;
    bool Empty() const { return Start() == End(); }
    int StoryType() const { return int(story_->type()); }
    void Delete();

private:
    const model::Bookmark& data() const;
    DocumentPtr doc_;
    model::Story* story_;
    QString name_;
};

// A document's bookmarks in alphabetical order, or a range's in order of
// position. Hidden bookmarks ("_Ref...") show only while ShowHidden is set.
class Bookmarks : public Object {
public:
    Bookmarks(DocumentPtr doc, model::Story* story, int start, int end, bool wholeDocument);
    int Count() const;
    BookmarkPtr Item(int index) const;
    BookmarkPtr Item(const QString& name) const;
    bool Exists(const QString& name) const;
    // Word's error 5828 for a name Word does not allow.
    BookmarkPtr Add(const QString& name, const RangePtr& range = nullptr);
    bool ShowHidden() const;
    void setShowHidden(bool show);

    static bool validName(const QString& name);

private:
    std::vector<const model::Bookmark*> list() const;
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
    bool wholeDocument_;
};

// Whether making a hidden bookmark also counts as a change of the story's
// formatting: a cross-reference's target does, so that what was read of the
// story is read again; a table of contents' heading target does not, as
// the table's update goes on to rewrite its result in the same story.
enum class HiddenBookmarkChange { BookmarksOnly, TouchesFormatting };

// The hidden bookmark over exactly [start, end) of `story` whose name starts
// with `prefix` ("_Ref", "_Toc"), made when there is none: the prefix and
// nine random digits not yet taken in the story ("_Ref482915337").
QString hiddenBookmark(model::Story& story, QLatin1StringView prefix, int start, int end, HiddenBookmarkChange change);

}  // namespace quillo::word
