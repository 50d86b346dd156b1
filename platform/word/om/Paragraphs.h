#pragma once
// Word's Paragraphs and Paragraph: the paragraphs of a range of one story,
// reached by 1-based index (a missing item raises Word's error 5941), each a
// view of its text up to and including its paragraph mark.
// Example: doc->Paragraphs()->Item(2)->Range()->Text()
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

namespace quillo::word {

class KeptReadings;

class Paragraph : public Object {
public:
    Paragraph(DocumentPtr doc, model::Story* story, int start, int end);
    RangePtr Range() const;
    StylePtr Style() const;
    void setStyle(const QString& nameOrBuiltin);
    ParagraphFormatPtr Format() const;
    int Alignment() const;
    void setAlignment(int v);
    int OutlineLevel() const;
    ParagraphPtr Next() const;
    ParagraphPtr Previous() const;

private:
    RangePtr range_;
};

class Paragraphs : public Object {
public:
    // The paragraphs that overlap [start, end) of story.
    Paragraphs(DocumentPtr doc, model::Story* story, int start, int end);
    int Count() const;
    ParagraphPtr Item(int index) const;
    // What a walk over many paragraphs reads of one, without making its
    // objects: where it is, its text (Item(index)->Range()->Text()) and,
    // when asked, its formatting key (Item(index)->Range()->formattingKey()).
    struct Reading {
        int start = 0;
        int end = 0;
        QString text;
        QString formattingKey;
    };
    Reading read(int index, bool withFormatting) const;
    // The same through what an earlier walk kept: a paragraph that no change
    // has touched since is not read again, and one read now is kept (only
    // when its formatting key is read, which is kept with it, and is not
    // empty).
    Reading read(int index, bool withFormatting, KeptReadings& kept) const;
    // The range of the paragraph a reading read (Item(index)->Range()),
    // made without the paragraph's own object while nothing has changed
    // the story since the reading.
    RangePtr rangeOf(const Reading& reading) const;
    ParagraphPtr First() const { return Item(1); }
    ParagraphPtr Last() const { return Item(Count()); }

private:
    // The ends of paragraph index (error 5941 outside 1 to Count()).
    std::pair<int, int> itemSpan(int index) const;
    // read() of the paragraph at [start, end), its ends found already.
    Reading readSpan(int start, int end, bool withFormatting) const;
    // The index of the first paragraph in the story's paragraph ends and
    // the count, worked out again only after an edit of the story or a move
    // of the range: a walk by index searches the ends once.
    std::pair<int, int> firstAndCount() const;

    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
    struct KeptSpan {
        quint64 edits = ~quint64(0);
        int start = 0, end = 0, first = 0, count = 0;
    };
    mutable KeptSpan kept_;
};

}  // namespace quillo::word
