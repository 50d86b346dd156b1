// Bookmarks: the named ranges a story keeps, listed by name or by position.
#include "platform/word/om/Bookmarks.h"

#include "platform/word/WordError.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace quillo::word {

const model::Bookmark& Bookmark::data() const
{
    doc_->ensureOpen();
    if (const int i = story_->findBookmark(name_); i >= 0)
        return story_->bookmarks()[size_t(i)];
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Bookmark"));
}

RangePtr Bookmark::Range() const
{
    const model::Bookmark& b = data();
    return std::make_shared<word::Range>(doc_, story_, b.start, b.end);
}

int Bookmark::Start() const { return data().start; }
int Bookmark::End() const { return data().end; }

void Bookmark::Delete()
{
    data();
    std::erase_if(story_->bookmarks(),
                  [&](const model::Bookmark& b) { return b.name.compare(name_, Qt::CaseInsensitive) == 0; });
    story_->touchBookmarks();
}

Bookmarks::Bookmarks(DocumentPtr doc, model::Story* story, int start, int end, bool wholeDocument)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end)), wholeDocument_(wholeDocument)
{
}

bool Bookmarks::ShowHidden() const { return doc_->showHiddenBookmarks; }
void Bookmarks::setShowHidden(bool show) { doc_->showHiddenBookmarks = show; }

std::vector<const model::Bookmark*> Bookmarks::list() const
{
    doc_->ensureOpen();
    std::vector<const model::Bookmark*> out;
    const auto& all = story_->bookmarks();
    if (wholeDocument_) {
        for (int i : story_->bookmarkOrder(doc_->showHiddenBookmarks))
            out.push_back(&all[size_t(i)]);
        return out;
    }
    for (const model::Bookmark& b : all) {
        if (b.name.startsWith(QLatin1Char('_')) && !doc_->showHiddenBookmarks)
            continue;
        const int s = span_->start, e = span_->end;
        const bool overlaps = s == e ? (b.start <= s && s <= b.end)
                                     : (b.start < e && b.end > s) || (b.start == b.end && b.start >= s && b.start < e);
        if (overlaps)
            out.push_back(&b);
    }
    std::stable_sort(out.begin(), out.end(), [](auto a, auto b) { return a->start < b->start; });
    return out;
}

int Bookmarks::Count() const
{
    if (wholeDocument_) {
        doc_->ensureOpen();
        return int(story_->bookmarkOrder(doc_->showHiddenBookmarks).size());
    }
    return int(list().size());
}

BookmarkPtr Bookmarks::Item(int index) const
{
    if (wholeDocument_) {
        // The story keeps the alphabetical order between edits: a walk by
        // index does not sort the bookmarks again for every item.
        doc_->ensureOpen();
        const auto& order = story_->bookmarkOrder(doc_->showHiddenBookmarks);
        if (index < 1 || size_t(index) > order.size())
            throw noSuchMember(QStringLiteral("Bookmarks"));
        return std::make_shared<Bookmark>(doc_, story_, story_->bookmarks()[size_t(order[size_t(index - 1)])].name);
    }
    const auto l = list();
    if (index < 1 || size_t(index) > l.size())
        throw noSuchMember(QStringLiteral("Bookmarks"));
    return std::make_shared<Bookmark>(doc_, story_, l[size_t(index - 1)]->name);
}

BookmarkPtr Bookmarks::Item(const QString& name) const
{
    doc_->ensureOpen();
    // By name even a hidden bookmark is found, as in Word.
    if (const int i = story_->findBookmark(name); i >= 0)
        return std::make_shared<Bookmark>(doc_, story_, story_->bookmarks()[size_t(i)].name);
    throw noSuchMember(QStringLiteral("Bookmarks"));
}

bool Bookmarks::Exists(const QString& name) const
{
    doc_->ensureOpen();
    return story_->findBookmark(name) >= 0;
}

bool Bookmarks::validName(const QString& name)
{
    // Word's rule: at most 40 characters, a letter first (an underscore for
    // the hidden ones Word itself makes), then letters, digits and underscores.
    static const QRegularExpression re(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}_]{0,39}$"));
    return re.match(name).hasMatch();
}

BookmarkPtr Bookmarks::Add(const QString& name, const RangePtr& range)
{
    doc_->ensureOpen();
    if (!validName(name))
        throw wordError(wdErrBadBookmarkName, QStringLiteral("Bad bookmark name."), QStringLiteral("Bookmarks"));
    model::Story* story = range ? &range->story() : story_;
    const int s = range ? range->Start() : span_->start;
    const int e = range ? range->End() : span_->end;
    // A name in use moves to the new place.
    for (model::Story* st : {story_, story})
        std::erase_if(st->bookmarks(),
                      [&](const model::Bookmark& b) { return b.name.compare(name, Qt::CaseInsensitive) == 0; });
    story->bookmarks().push_back(model::Bookmark{name, s, e});
    story->touchBookmarks();
    return std::make_shared<Bookmark>(doc_, story, name);
}

QString hiddenBookmark(model::Story& story, QLatin1StringView prefix, int start, int end, HiddenBookmarkChange change)
{
    for (const model::Bookmark& b : story.bookmarks())
        if (b.name.startsWith(prefix) && b.start == start && b.end == end)
            return b.name;
    auto taken = [&](const QString& n) {
        return std::any_of(story.bookmarks().begin(), story.bookmarks().end(),
                           [&](const model::Bookmark& b) { return b.name == n; });
    };
    QString name;
    do {
        name = prefix + QString::number(QRandomGenerator::global()->bounded(100000000, 999999999));
    } while (taken(name));
    story.bookmarks().push_back(model::Bookmark{name, start, end});
    if (change == HiddenBookmarkChange::TouchesFormatting)
        story.touchFormatting();
    return name;
}

}  // namespace quillo::word
