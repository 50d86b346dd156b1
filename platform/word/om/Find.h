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
