#pragma once
// Word's Fields and Field: the fields of a range of one story, each a code
// between a begin mark and a separator followed by its result up to the end
// mark, with Word's field types, Add, Update and Unlink.
// Example: doc->Fields()->Add(range, wdFieldPage); doc->Fields()->Update()
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

#include <optional>
#include <vector>

namespace quillo::word {

// The result Word gives a REF field whose bookmark the document no longer has.
inline constexpr char kReferenceSourceNotFound[] = "Error! Reference source not found.";

class Field : public Object {
public:
    Field(DocumentPtr doc, model::Story* story, int begin);
    // WdFieldType from the code's first word (3 REF, 12 SEQ, 33 PAGE, ...), -1 when empty.
    int Type() const;
    // The code between the begin mark and the separator (it starts with a blank when Word made it).
    RangePtr Code() const;
    RangePtr Result() const;
    int Index() const;
    // Computes the result again; answers true when the field could be updated.
    bool Update();
    // Replaces the field by its result text.
    void Unlink();
    void Delete();
    void Select();

    int begin() const;
    int separator() const;
    int end() const;
    static int typeOfCode(const QString& code);

private:
    friend class Fields;
    // Update with the SEQ number already counted (Fields.Update counts all at once).
    bool update(std::optional<int> sequenceNumber);
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;  // begin mark .. one past the end mark
};

class Fields : public Object {
public:
    Fields(DocumentPtr doc, model::Story* story, int start, int end);
    int Count() const;
    FieldPtr Item(int index) const;
    // Adds a field at range (replacing its text), with Word's composition of
    // the code: " " + keyword + " " + text + " " (type -1 takes text as it is).
    FieldPtr Add(const RangePtr& range, int type = -1, const QString& text = {}, bool preserveFormatting = true);
    // Updates every field; answers 0 when all could be updated, else the index of the first that could not.
    int Update();
    void Unlink();

private:
    // The range is the whole story: every field of the story is in it.
    bool wholeStory() const;
    const std::vector<int>& begins() const;
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
    // The begin marks of the fields in the range, as of the story's
    // structure edit count and the range's ends they were listed at.
    struct Cache {
        quint64 at = ~quint64(0);
        int start = 0, end = 0;
        std::vector<int> begins;
    };
    mutable Cache cache_;
};

}  // namespace quillo::word
