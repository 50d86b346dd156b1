#pragma once
// Word's Range: a live span of one story. Its ends move with edits made
// anywhere (see model::Story for the rule); the range's own edits follow
// Word: InsertBefore and InsertAfter extend the range over the new text,
// setting Text makes the range cover the new text, Delete collapses it.
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

#include <optional>

namespace quillo::word {

// The document a range belongs to. A range holds its document alive, except
// the selection's own range: the document holds its selection, so that range
// only refers to the document, which outlives it.
class DocumentRef {
public:
    DocumentRef(DocumentPtr doc) : held_(std::move(doc)), raw_(held_.get()) {}
    // Stops holding the document; it must outlive this reference.
    void release()
    {
        weak_ = held_;
        held_.reset();
    }
    word::Document* get() const { return raw_; }
    word::Document* operator->() const { return raw_; }
    word::Document& operator*() const { return *raw_; }
    operator DocumentPtr() const { return held_ ? held_ : weak_.lock(); }

private:
    DocumentPtr held_;
    std::weak_ptr<word::Document> weak_;
    word::Document* raw_;
};

class Range : public Object, public std::enable_shared_from_this<Range> {
public:
    Range(DocumentPtr doc, model::Story* story, int start, int end);

    DocumentPtr Document() const { return doc_; }
    int StoryType() const { return int(story_->type()); }
    int StoryLength() const { return story_->length(); }

    int Start() const { return span_->start; }
    int End() const { return span_->end; }
    // Setting Start past End moves End with it, and the other way round, as in Word.
    void setStart(int pos);
    void setEnd(int pos);
    void SetRange(int start, int end);
    RangePtr Duplicate() const;
    bool isEqual(const RangePtr& other) const;
    bool InRange(const RangePtr& other) const;
    bool InStory(const RangePtr& other) const;

    // The text with field codes hidden (fields show their results) and cell
    // ends as Chr(13) Chr(7).
    QString Text() const;
    // Replaces the range's text; the range then covers the new text. CR LF or
    // a lone CR makes a paragraph mark; the final paragraph mark is never deleted.
    void setText(const QString& text);
    // The text with field codes (TextRetrievalMode.IncludeFieldCodes).
    QString textWithFieldCodes() const;

    void InsertBefore(const QString& text);
    void InsertAfter(const QString& text);
    void InsertParagraph();  // replaces the range with a paragraph mark
    void InsertParagraphBefore();
    void InsertParagraphAfter();
    // Deletes the range's text (Delete with no unit); answers 1 when something went.
    int Delete();
    void Collapse(int direction = 1);

    // Units: 1 character, 2 word, 3 sentence, 4 paragraph, 6 story, 8 section.
    // Each answers the number of characters (Expand) or units (the moves) it moved.
    int Expand(int unit = 2);
    int Move(int unit = 1, int count = 1);
    int MoveStart(int unit = 1, int count = 1);
    int MoveEnd(int unit = 1, int count = 1);
    // The unit after (Next) or before (Previous) the range; nullptr at the story's end.
    RangePtr Next(int unit = 1, int count = 1) const;
    RangePtr Previous(int unit = 1, int count = 1) const;
    // The previous heading (What = 11, wdGoToHeading) or bookmark (What = -1, with Name).
    RangePtr GoTo(int what, int which = 1, int count = 1, const QString& name = {});
    RangePtr GoToPrevious(int what);
    RangePtr GoToNext(int what);

    FontPtr Font();
    ParagraphFormatPtr ParagraphFormat();
    // The paragraph style of the range; nullptr when its paragraphs differ.
    StylePtr Style();
    // The id of the style Style() answers, without making its object;
    // nothing where Style() is nullptr. A walk that asks one question of
    // each paragraph's style uses it to ask once per style.
    std::optional<QString> styleId();
    // A text two ranges share only when their characters carry the same
    // formatting as Word works it out (the same document, the same run and
    // paragraph formats over the same lengths, the styles part unchanged),
    // so that what is read from a range's formatting can be kept under it
    // with the range's text. Empty, so nothing is kept, when the range holds
    // fields, note marks or other objects, or table text (whose formatting
    // also comes from the table). Example: two entries "Smith, Ann. *Owls*."
    // written alike give the same key.
    QString formattingKey() const;
    void setStyle(const StylePtr& style);
    void setStyle(const QString& nameOrBuiltin);
    void setStyle(int builtinNumber);

    ParagraphsPtr Paragraphs();
    FieldsPtr Fields();
    std::shared_ptr<word::Tables> Tables();
    BookmarksPtr Bookmarks();
    SectionsPtr Sections();
    // The notes whose references lie in the range; in a note story, the
    // notes of that kind whose text the range touches.
    FootnotesPtr Footnotes();
    FootnotesPtr Endnotes();
    FindPtr Find();
    // Lists (Lists.cpp).
    std::shared_ptr<word::ListFormat> ListFormat();
    std::shared_ptr<word::ListParagraphs> ListParagraphs();
    // Captions, cross-references and hyperlinks (References.cpp).
    // A caption paragraph: the label, its SEQ number and title; above a
    // table the range is in when position is 0 (wdCaptionPositionAbove),
    // else after the range's paragraph; -1 takes the label's own position.
    // The range then covers the caption's text, without its paragraph mark.
    void InsertCaption(const QString& label, const QString& title = {}, int position = -1, bool excludeLabel = false);
    // Replaces the range with a cross-reference field to item referenceItem
    // (from 1) of GetCrossReferenceItems(referenceType); the range then
    // covers the field. Kinds: -1 text, -2 relative, -3 no-context, -4 full
    // paragraph number, 7 page number; types 0 numbered item, 1 heading,
    // 2 bookmark.
    void InsertCrossReference(int referenceType, int referenceKind, int referenceItem, bool insertAsHyperlink = true);
    // To the caption item referenceItem of a caption label: kinds 2 the
    // entire caption, 3 label and number, 4 the caption's text, 7 its page.
    void InsertCrossReference(const QString& captionLabel, int referenceKind, int referenceItem,
                              bool insertAsHyperlink = true);
    std::shared_ptr<word::Hyperlinks> Hyperlinks();
    std::shared_ptr<word::InlineShapes> InlineShapes();
    // TextInfo.h: Characters, Words, Information, frames, equations,
    // content controls and the language of the text.
    std::shared_ptr<word::Characters> Characters();
    std::shared_ptr<word::Words> Words();
    Variant Information(int type);
    std::shared_ptr<KeptObjects> Frames();
    std::shared_ptr<KeptObjects> OMaths();
    std::shared_ptr<KeptObjects> ContentControls();
    // An LCID (1033, 2057, ...); 9999999 when the text's languages differ.
    int LanguageID();
    void setLanguageID(int lcid);

    // Makes this range the document's selection.
    void Select();
    // The application's clipboard (RichText.h): Copy puts text, HTML, RTF
    // and the internal fragment there; Paste inserts the best format and
    // the range then covers what was pasted.
    void Copy();
    void Cut();
    void Paste();
    int ComputeStatistics(int statistic) const;
    int charactersCount() const { return End() - Start(); }
    int wordsCount() const;

    // Engine side.
    model::Story& story() const { return *story_; }
    void ensureOpen() const;
    // Makes this range refer to its document without holding it (the selection's range).
    void releaseDocument() { doc_.release(); }

private:
    int clampPos(int pos) const;
    int unitStart(int unit, int pos) const;
    int unitEnd(int unit, int pos) const;

    DocumentRef doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
    FindPtr find_;
};

}  // namespace quillo::word
