#pragma once
// The things Font and ParagraphFormat work on: the characters or paragraphs
// of a range, or a style.
#include "platform/word/om/Formatting.h"
#include "platform/word/om/KeptReadings.h"
#include "platform/word/model/DocumentModel.h"

namespace quillo::word {

// Range::formattingKey of the characters [start, end) of story, for readers
// that walk a story's paragraphs without making a Range for each.
QString formattingKeyOf(const model::DocumentModel& m, const model::Story& st, int start, int end);
// Range::Text and Range::formattingKey of the same characters, read
// together: a stretch with a formatting key holds no field, object or table
// character, so its characters as they stand are its text, copied without
// a second look; only a stretch without a key is read for the text it shows.
KeptReadings::Reading readingOf(const model::DocumentModel& m, const model::Story& st, int start, int end);
// The same for a reader that knows the paragraph mark at or after start
// (st.paragraphEnd(start)): a walk by paragraph, whose ends it found.
KeptReadings::Reading readingOf(const model::DocumentModel& m, const model::Story& st, int start, int end,
                                int firstMark);

class RangeRunTarget : public FormatTarget {
public:
    RangeRunTarget(DocumentPtr doc, model::Story* story, std::shared_ptr<model::LiveSpan> span)
        : doc_(std::move(doc)), story_(story), span_(std::move(span))
    {
    }
    void forEachEffective(const std::function<void(const model::PropertyBag&)>& f) override;
    void update(const std::function<void(model::PropertyBag&)>& f) override;

private:
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
};

class RangeParaTarget : public FormatTarget {
public:
    RangeParaTarget(DocumentPtr doc, model::Story* story, std::shared_ptr<model::LiveSpan> span)
        : doc_(std::move(doc)), story_(story), span_(std::move(span))
    {
    }
    void forEachEffective(const std::function<void(const model::PropertyBag&)>& f) override;
    void update(const std::function<void(model::PropertyBag&)>& f) override;
    model::PropertyBag firstDirect() override;

private:
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
};

class StyleTarget : public FormatTarget {
public:
    StyleTarget(DocumentPtr doc, QString styleId, bool paragraph)
        : doc_(std::move(doc)), id_(std::move(styleId)), paragraph_(paragraph)
    {
    }
    void forEachEffective(const std::function<void(const model::PropertyBag&)>& f) override;
    void update(const std::function<void(model::PropertyBag&)>& f) override;

private:
    DocumentPtr doc_;
    QString id_;
    bool paragraph_;
};

// The paragraph marks of [start, end) of a story (at least the one holding start).
std::vector<int> paragraphMarks(const model::Story& story, int start, int end);
// The same paragraphs as places in story.paragraphEnds(): the first one and
// how many. A place one past the list stands for the story's last character
// (a story that does not end in a paragraph mark still ends a paragraph).
struct ParagraphSpan {
    int first = 0;
    int count = 0;
};
ParagraphSpan paragraphSpan(const model::Story& story, int start, int end);
// The mark of the paragraph at place k of story.paragraphEnds() (one past
// the list: the story's last character).
inline int paragraphMarkAt(const model::Story& story, int k)
{
    const model::PositionList& ends = story.paragraphEnds();
    return k < int(ends.size()) ? ends[size_t(k)] : story.length() - 1;
}
// Records a change of the paragraph formatting of these marks in story.
void touchMarks(model::Story& story, const std::vector<int>& marks);
// The paragraph style id of the paragraph ending at mark.
QString paragraphStyleId(Document& doc, const model::Story& story, int mark);

}  // namespace quillo::word

namespace quillo::word {
// The effective run properties of one character (defaults, paragraph style,
// character style and direct formatting merged), as the document keeps them
// for its run format and paragraph style: valid until the styles change.
const model::PropertyBag& effectiveRun(Document& doc, const model::Story& story, int pos);
}  // namespace quillo::word
