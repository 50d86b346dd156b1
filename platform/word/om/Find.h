#pragma once
// Word's Find and Replacement over a range: text found by case and whole
// word, forward or backward, with optional formatting to match, and replaced
// once or everywhere.
// Example: range->Find()->Execute("colour", false, false, QString("color"), wdReplaceAll)
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

#include <optional>

namespace quillo::word {

namespace model {
class PropertyBag;
}

// The formattings a formatting-only Find asks for, tested on a character's
// effective run properties: italic is w:i on, underlined any w:u but "none".
bool hasItalic(const model::PropertyBag& effective);
bool hasUnderline(const model::PropertyBag& effective);

// One stretch a formatting-only search finds: [start, end) of the story;
// start < 0 when none was found.
struct FormattedStretch {
    int start = -1;
    int end = -1;
    bool found() const { return start >= 0; }
};
// What formatting-only searches for italic and for underlined text over
// [start, end) of a story find, each one after the other: the first stretch,
// then the first one after it in the rest of the range. A stretch is the
// characters from one that has the formatting up to the first that has not
// or that ends a paragraph (a paragraph end is never found); field marks
// and codes count as any character. All four are worked out in one walk
// over the story's characters and run formats, with one look at the
// effective formatting per run and paragraph format met.
struct DecoratedStretches {
    FormattedStretch italic[2];
    FormattedStretch underlined[2];
};
// Nothing when the walk cannot stand for the searches: an empty range (a
// search from an insertion point runs on to the story's end) or one that
// reaches past the story.
std::optional<DecoratedStretches> decoratedStretches(Document& doc, const model::Story& story, int start, int end);

class Replacement : public Object {
public:
    QString Text() const { return text_; }
    void setText(const QString& t) { text_ = t; }
    void ClearFormatting() {}

private:
    QString text_;
};

// Find over a range: on success the range becomes the found text; a second
// Execute (after a miss too) continues after it, up to the end of the range
// the first search covered (the story's end when it began at an insertion
// point).
class Find : public Object {
public:
    explicit Find(std::weak_ptr<word::Range> range)
        : range_(std::move(range)), replacement_(std::make_shared<word::Replacement>())
    {
    }

    QString Text() const { return text_; }
    void setText(const QString& t) { text_ = t; }
    std::shared_ptr<word::Replacement> Replacement() const { return replacement_; }
    bool MatchCase() const { return matchCase_; }
    void setMatchCase(bool v) { matchCase_ = v; }
    bool MatchWholeWord() const { return wholeWord_; }
    void setMatchWholeWord(bool v) { wholeWord_ = v; }
    bool Forward() const { return forward_; }
    void setForward(bool v) { forward_ = v; }
    int Wrap() const { return wrap_; }
    void setWrap(int v) { wrap_ = v; }
    // Formatting the found text must have (Find.Font.Italic, Find.Font.Underline).
    bool Format() const { return format_; }
    void setFormat(bool v) { format_ = v; }
    void setItalic(int v) { italic_ = v; }
    void setUnderline(int v) { underline_ = v; }
    void ClearFormatting();
    bool Found() const { return found_; }

    // Replace: 0 none, 1 one, 2 all. Empty findText uses Text().
    bool Execute(const QString& findText = {}, std::optional<bool> matchCase = std::nullopt,
                 std::optional<bool> matchWholeWord = std::nullopt, std::optional<QString> replaceWith = std::nullopt,
                 int replace = 0);

private:
    bool matchAt(const model::Story& story, const QString& visible, int pos, const QString& what) const;
    std::weak_ptr<word::Range> range_;
    std::shared_ptr<word::Replacement> replacement_;
    QString text_;
    bool matchCase_ = false;
    bool wholeWord_ = false;
    bool forward_ = true;
    int wrap_ = 0;
    bool format_ = false;
    int italic_ = 9999999;
    int underline_ = 9999999;
    bool found_ = false;
    bool searched_ = false;
    // Whether a search of this object found text once.
    bool hit_ = false;
    // Where the searches of this object stop: set by the first search over
    // a range with text, following the edits made since.
    std::shared_ptr<model::LiveSpan> scope_;
};

}  // namespace quillo::word
