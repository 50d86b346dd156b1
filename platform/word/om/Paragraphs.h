#pragma once
// Word's Paragraphs and Paragraph: the paragraphs of a range of one story,
// reached by 1-based index (a missing item raises Word's error 5941), each a
// view of its text up to and including its paragraph mark.
// Example: doc->Paragraphs()->Item(2)->Range()->Text()
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

namespace quillo::word {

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
    ParagraphPtr First() const { return Item(1); }
    ParagraphPtr Last() const { return Item(Count()); }

private:
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
};

}  // namespace quillo::word
