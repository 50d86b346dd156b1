// Paragraphs and Paragraph: views of a story's paragraphs, found by a binary search in its paragraph ends.
#include "platform/word/om/Paragraphs.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Edit.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/KeptReadings.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Targets.h"

namespace quillo::word {

Paragraph::Paragraph(DocumentPtr doc, model::Story* story, int start, int end)
    : range_(std::make_shared<word::Range>(std::move(doc), story, start, end))
{
}

RangePtr Paragraph::Range() const { return range_->Duplicate(); }
StylePtr Paragraph::Style() const { return range_->Style(); }
void Paragraph::setStyle(const QString& nameOrBuiltin) { range_->setStyle(nameOrBuiltin); }
ParagraphFormatPtr Paragraph::Format() const { return range_->ParagraphFormat(); }
int Paragraph::Alignment() const { return range_->ParagraphFormat()->Alignment(); }
void Paragraph::setAlignment(int v) { range_->ParagraphFormat()->setAlignment(v); }
int Paragraph::OutlineLevel() const { return range_->ParagraphFormat()->OutlineLevel(); }

ParagraphPtr Paragraph::Next() const
{
    model::Story& st = range_->story();
    if (range_->End() >= st.length())
        return nullptr;
    const int s = range_->End();
    return std::make_shared<Paragraph>(range_->Document(), &st, s, st.paragraphEnd(s) + 1);
}

ParagraphPtr Paragraph::Previous() const
{
    model::Story& st = range_->story();
    if (range_->Start() <= 0)
        return nullptr;
    const int e = range_->Start();
    return std::make_shared<Paragraph>(range_->Document(), &st, st.paragraphStart(e - 1), e);
}

Paragraphs::Paragraphs(DocumentPtr doc, model::Story* story, int start, int end)
    : doc_(std::move(doc)), story_(story), span_(story->track(start, end))
{
}

std::pair<int, int> Paragraphs::firstAndCount() const
{
    if (kept_.edits != story_->editCount() || kept_.start != span_->start || kept_.end != span_->end) {
        const ParagraphSpan span = paragraphSpan(*story_, span_->start, span_->end);
        kept_ = {story_->editCount(), span_->start, span_->end, span.first, span.count};
    }
    return {kept_.first, kept_.count};
}

int Paragraphs::Count() const
{
    doc_->ensureOpen();
    return firstAndCount().second;
}

std::pair<int, int> Paragraphs::itemSpan(int index) const
{
    doc_->ensureOpen();
    // A binary search in the story's paragraph ends: walking the paragraphs
    // by index stays linear however long the story.
    const auto [first, count] = firstAndCount();
    if (index < 1 || index > count)
        throw noSuchMember(QStringLiteral("Paragraphs"));
    const model::PositionList& ends = story_->paragraphEnds();
    const int k = first + index - 1;
    const int mark = size_t(k) < ends.size() ? ends[size_t(k)] : story_->length() - 1;
    const int start = k > 0 ? ends[size_t(k - 1)] + 1 : 0;
    return {start, mark + 1};
}

ParagraphPtr Paragraphs::Item(int index) const
{
    const auto [start, end] = itemSpan(index);
    return std::make_shared<Paragraph>(doc_, story_, start, end);
}

RangePtr Paragraphs::rangeOf(const Reading& reading) const
{
    doc_->ensureOpen();
    return std::make_shared<word::Range>(doc_, story_, reading.start, reading.end);
}

Paragraphs::Reading Paragraphs::read(int index, bool withFormatting) const
{
    const auto [start, end] = itemSpan(index);
    return readSpan(start, end, withFormatting);
}

Paragraphs::Reading Paragraphs::readSpan(int start, int end, bool withFormatting) const
{
    Reading r;
    r.start = start;
    r.end = end;
    if (!withFormatting) {
        r.text = model::visibleText(*story_, start, end);
        return r;
    }
    // A paragraph's mark is its last character.
    KeptReadings::Reading both = readingOf(doc_->model(), *story_, start, end, end - 1);
    r.text = std::move(both.text);
    r.formattingKey = std::move(both.formattingKey);
    return r;
}

Paragraphs::Reading Paragraphs::read(int index, bool withFormatting, KeptReadings& kept) const
{
    const auto [start, end] = itemSpan(index);
    if (const KeptReadings::Reading* k = kept.find(*doc_, *story_, start, end))
        return {start, end, k->text, withFormatting ? k->formattingKey : QString()};
    if (!withFormatting)
        return readSpan(start, end, false);
    Reading r = readSpan(start, end, true);
    // A paragraph holding special characters (fields, notes, objects) has
    // no formatting key, and what it shows may hang on more than its own
    // characters: it is read each time.
    if (!r.formattingKey.isEmpty())
        kept.keep(*doc_, *story_, start, end, {r.text, r.formattingKey});
    return r;
}

}  // namespace quillo::word
