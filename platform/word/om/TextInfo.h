#pragma once
// Word's Characters and Words of a range, the objects the engine keeps
// without modelling them (frames, equations, content controls) as far as a
// caller asks whether a selection is inside one, the language of text, and
// templates.
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

#include <vector>

namespace quillo::word {

// Characters (unit 1) or Words (unit 2) of a range; each item is a Range.
// A word includes the blanks that follow it, as in Word.
class TextUnits : public Object {
public:
    TextUnits(DocumentPtr doc, model::Story* story, int start, int end, int unit);
    int Count() const;
    RangePtr Item(int index) const;
    RangePtr First() const { return Item(1); }
    RangePtr Last() const { return Item(Count()); }

private:
    std::vector<std::pair<int, int>> spans() const;
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
    int unit_;
};

class Characters : public TextUnits {
public:
    Characters(DocumentPtr doc, model::Story* story, int start, int end)
        : TextUnits(std::move(doc), story, start, end, 1)
    {
    }
};

class Words : public TextUnits {
public:
    Words(DocumentPtr doc, model::Story* story, int start, int end) : TextUnits(std::move(doc), story, start, end, 2) {}
};

// Something kept in a story (an equation, a content control, a framed
// paragraph) with the range it stands at.
class KeptObject : public Object {
public:
    explicit KeptObject(RangePtr range) : range_(std::move(range)) {}
    RangePtr Range() const { return range_; }

private:
    RangePtr range_;
};

// Frames (paragraphs positioned with w:framePr), OMaths (m:oMath and
// m:oMathPara) and ContentControls (w:sdt) of a range.
class KeptObjects : public Object {
public:
    enum Kind { Frames, OMaths, ContentControls };
    KeptObjects(DocumentPtr doc, model::Story* story, int start, int end, Kind kind);
    int Count() const { return int(spans().size()); }
    std::shared_ptr<KeptObject> Item(int index) const;

private:
    std::vector<std::pair<int, int>> spans() const;
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
    Kind kind_;
};

// A template: the Normal template of the application or a document's attached template.
class Template : public Object {
public:
    explicit Template(QString fullName) : fullName_(std::move(fullName)) {}
    QString Name() const;
    QString FullName() const { return fullName_; }
    QString Path() const;
    // The engine never writes templates: Saved only records what callers say.
    bool Saved() const { return saved_; }
    void setSaved(bool saved) { saved_ = saved; }
    // The default language of new documents (an LCID, 1033 English (US), ...).
    int LanguageID() const { return languageId_; }
    void setLanguageID(int lcid);

private:
    QString fullName_;
    bool saved_ = true;
    int languageId_ = 1033;
};

// Word's language ids and the file's language tags ("en-GB" <-> 2057);
// 0 and an empty text where the table has no entry.
int languageIdOfTag(const QString& tag);
QString tagOfLanguageId(int lcid);

enum WdInformation {
    wdActiveEndAdjustedPageNumber = 1,
    wdActiveEndSectionNumber = 2,
    wdActiveEndPageNumber = 3,
    wdNumberOfPagesInDocument = 4,
    wdHorizontalPositionRelativeToPage = 5,
    wdVerticalPositionRelativeToPage = 6,
    wdFirstCharacterLineNumber = 10,
    wdFrameIsSelected = 11,
    wdWithInTable = 12,
    wdStartOfRangeRowNumber = 13,
    wdEndOfRangeRowNumber = 14,
    wdMaximumNumberOfRows = 15,
    wdStartOfRangeColumnNumber = 16,
    wdEndOfRangeColumnNumber = 17,
    wdMaximumNumberOfColumns = 18,
    wdInHeaderFooter = 28,
    wdAtEndOfRowMarker = 31,
    wdHeaderFooterType = 33,
    wdInFootnote = 35,
    wdInEndnote = 36,
    wdInFieldCode = 44,
    wdInFieldResult = 45,
    wdInContentControl = 46,
};

}  // namespace quillo::word
