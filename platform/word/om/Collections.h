#pragma once
// The collections and small objects of Word's object model. Items are
// 1-based, as in Word; a missing item raises Word's error 5941.
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace quillo::word {

// ------------------------------------------------------------ paragraphs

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

// ------------------------------------------------------------ variables

class Variable : public Object {
public:
    Variable(DocumentPtr doc, QString name) : doc_(std::move(doc)), name_(std::move(name)) {}
    QString Name() const { return name_; }
    // Word's error 5825 when the variable does not exist.
    QString Value() const;
    // Creates the variable when it does not exist.
    void setValue(const QString& value);
    int Index() const;
    void Delete();

private:
    DocumentPtr doc_;
    QString name_;
};

// Document variables, kept in w:docVars of the settings part and listed in
// alphabetical order of their names (case ignored), as Word lists them.
class Variables : public Object {
public:
    explicit Variables(DocumentPtr doc) : doc_(std::move(doc)) {}
    int Count() const;
    VariablePtr Item(int index) const;
    // A variable by name (case ignored); its Value fails until it is set.
    VariablePtr Item(const QString& name) const;
    // Word's error 5903 when the name exists.
    VariablePtr Add(const QString& name, const QString& value = {});
    QStringList names() const;

    // Engine side: the settings part's variables.
    static std::vector<std::pair<QString, QString>> read(Document& doc);
    static void write(Document& doc, const QString& name, const std::optional<QString>& value);

private:
    DocumentPtr doc_;
};

// ------------------------------------------------------------ bookmarks

class Bookmark : public Object {
public:
    Bookmark(DocumentPtr doc, model::Story* story, QString name) : doc_(std::move(doc)), story_(story), name_(std::move(name)) {}
    QString Name() const { return name_; }
    RangePtr Range() const;
    int Start() const;
    int End() const;
    bool Empty() const { return Start() == End(); }
    int StoryType() const { return int(story_->type()); }
    void Delete();

private:
    const model::Bookmark& data() const;
    DocumentPtr doc_;
    model::Story* story_;
    QString name_;
};

// A document's bookmarks in alphabetical order, or a range's in order of
// position. Hidden bookmarks ("_Ref...") show only while ShowHidden is set.
class Bookmarks : public Object {
public:
    Bookmarks(DocumentPtr doc, model::Story* story, int start, int end, bool wholeDocument);
    int Count() const;
    BookmarkPtr Item(int index) const;
    BookmarkPtr Item(const QString& name) const;
    bool Exists(const QString& name) const;
    // Word's error 5828 for a name Word does not allow.
    BookmarkPtr Add(const QString& name, const RangePtr& range = nullptr);
    bool ShowHidden() const;
    void setShowHidden(bool show);

    static bool validName(const QString& name);

private:
    std::vector<const model::Bookmark*> list() const;
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
    bool wholeDocument_;
};

// ------------------------------------------------------------ sections

class PageSetup : public Object {
public:
    // The page setup of the given sections (by their marks' objects).
    PageSetup(DocumentPtr doc, std::vector<quint32> marks) : doc_(std::move(doc)), marks_(std::move(marks)) {}
    double TopMargin() const { return twips("w:pgMar", "w:top", 1440); }
    void setTopMargin(double pt) { setTwips("w:pgMar", "w:top", pt); }
    double BottomMargin() const { return twips("w:pgMar", "w:bottom", 1440); }
    void setBottomMargin(double pt) { setTwips("w:pgMar", "w:bottom", pt); }
    double LeftMargin() const { return twips("w:pgMar", "w:left", 1440); }
    void setLeftMargin(double pt) { setTwips("w:pgMar", "w:left", pt); }
    double RightMargin() const { return twips("w:pgMar", "w:right", 1440); }
    void setRightMargin(double pt) { setTwips("w:pgMar", "w:right", pt); }
    double HeaderDistance() const { return twips("w:pgMar", "w:header", 720); }
    void setHeaderDistance(double pt) { setTwips("w:pgMar", "w:header", pt); }
    double FooterDistance() const { return twips("w:pgMar", "w:footer", 720); }
    void setFooterDistance(double pt) { setTwips("w:pgMar", "w:footer", pt); }
    double PageWidth() const { return twips("w:pgSz", "w:w", 12240); }
    void setPageWidth(double pt) { setTwips("w:pgSz", "w:w", pt); }
    double PageHeight() const { return twips("w:pgSz", "w:h", 15840); }
    void setPageHeight(double pt) { setTwips("w:pgSz", "w:h", pt); }
    // WdVerticalAlignment: 0 top, 1 centre, 2 justify, 3 bottom.
    int VerticalAlignment() const;
    void setVerticalAlignment(int v);
    int DifferentFirstPageHeaderFooter() const;
    void setDifferentFirstPageHeaderFooter(int v);
    // Even pages have headers and footers of their own (a document-wide setting in the file).
    int OddAndEvenPagesHeaderFooter() const;
    void setOddAndEvenPagesHeaderFooter(int v);

private:
    double twips(const char* element, const char* attr, int fallback) const;
    void setTwips(const char* element, const char* attr, double points);
    DocumentPtr doc_;
    std::vector<quint32> marks_;
};

class HeaderFooter : public Object {
public:
    HeaderFooter(DocumentPtr doc, quint32 mark, bool footer, int index)
        : doc_(std::move(doc)), mark_(mark), footer_(footer), index_(index) {}
    // 1 primary, 2 first page, 3 even pages.
    int Index() const { return index_; }
    bool IsHeader() const { return !footer_; }
    bool Exists() const;
    // A section without a header of its own shows the previous section's.
    bool LinkToPrevious() const;
    void setLinkToPrevious(bool link);
    // The header's text; a linked header is given a part of its own first
    // when it is the first section's (Word does the same).
    RangePtr Range();
    // The page numbers this header or footer shows (see PageNumbers.h).
    std::shared_ptr<word::PageNumbers> PageNumbers();

    // Engine side: the story shown (this section's own or the one it
    // follows); nullptr when no section has one yet.
    model::Story* shownStory() const;
    quint32 mark() const { return mark_; }
    bool isFooter() const { return footer_; }
    DocumentPtr document() const { return doc_; }

private:
    QString partName(quint32 mark) const;
    quint32 previousMark() const;
    DocumentPtr doc_;
    quint32 mark_;
    bool footer_;
    int index_;
};

class HeadersFooters : public Object {
public:
    HeadersFooters(DocumentPtr doc, quint32 mark, bool footer) : doc_(std::move(doc)), mark_(mark), footer_(footer) {}
    int Count() const { return 3; }
    HeaderFooterPtr Item(int index) const;

private:
    DocumentPtr doc_;
    quint32 mark_;
    bool footer_;
};

class Section : public Object {
public:
    Section(DocumentPtr doc, quint32 mark) : doc_(std::move(doc)), mark_(mark) {}
    int Index() const;
    RangePtr Range() const;
    PageSetupPtr PageSetup() const;
    HeadersFootersPtr Headers() const;
    HeadersFootersPtr Footers() const;
    quint32 mark() const { return mark_; }

private:
    DocumentPtr doc_;
    quint32 mark_;
};

class Sections : public Object {
public:
    // The sections that overlap [start, end) of the main text.
    Sections(DocumentPtr doc, int start, int end);
    int Count() const;
    SectionPtr Item(int index) const;
    SectionPtr First() const { return Item(1); }
    SectionPtr Last() const { return Item(Count()); }

    // Engine side: the marks of all sections of the main text (positions and objects).
    static std::vector<std::pair<int, quint32>> marks(Document& doc);

private:
    DocumentPtr doc_;
    int start_;
    int end_;
};

// ------------------------------------------------------------ styles

class Style : public Object {
public:
    Style(DocumentPtr doc, QString styleId) : doc_(std::move(doc)), id_(std::move(styleId)) {}
    QString NameLocal() const;
    void setNameLocal(const QString& name);
    // WdStyleType: 1 paragraph, 2 character, 3 table, 4 list.
    int Type() const;
    bool BuiltIn() const;
    StylePtr BaseStyle() const;
    void setBaseStyle(const QString& name);
    StylePtr NextParagraphStyle() const;
    void setNextParagraphStyle(const QString& name);
    FontPtr Font() const;
    ParagraphFormatPtr ParagraphFormat() const;
    // The list template linked to the style; nullptr when none (Lists.cpp).
    std::shared_ptr<word::ListTemplate> ListTemplate() const;
    int ListLevelNumber() const;
    // Links the style to a level of a list template (a gallery's is copied
    // into the document first); nullptr takes the style out of any list.
    void LinkToListTemplate(const std::shared_ptr<word::ListTemplate>& listTemplate, int listLevelNumber = 1);
    bool NoSpaceBetweenParagraphsOfSameStyle() const;
    void setNoSpaceBetweenParagraphsOfSameStyle(bool v);
    void Delete();

    QString styleId() const { return id_; }
    bool isEqual(const StylePtr& o) const { return o && o->id_ == id_ && o->doc_ == doc_; }

private:
    DocumentPtr doc_;
    QString id_;
};

class Styles : public Object {
public:
    explicit Styles(DocumentPtr doc) : doc_(std::move(doc)) {}
    int Count() const;
    StylePtr Item(int index) const;
    // By local name (case ignored), or a built-in number given as text ("-2").
    StylePtr Item(const QString& name) const;
    // A built-in style by Word's number (-1 Normal, -2 Heading 1, -35 Caption, ...).
    StylePtr builtin(int number) const;
    // Type 1 paragraph, 2 character. Word's error 5173-like refusal when the name exists.
    StylePtr Add(const QString& name, int type = 1);

private:
    DocumentPtr doc_;
};

// ------------------------------------------------------------ fields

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

// ------------------------------------------------------------ find

class Replacement : public Object {
public:
    QString Text() const { return text_; }
    void setText(const QString& t) { text_ = t; }
    void ClearFormatting() {}

private:
    QString text_;
};

// Find over a range: on success the range becomes the found text; a second
// Execute continues after it.
class Find : public Object {
public:
    explicit Find(std::weak_ptr<word::Range> range) : range_(std::move(range)), replacement_(std::make_shared<word::Replacement>()) {}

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
};

// ------------------------------------------------------------ properties

// One built-in document property ("Title", "Author", ...), read and written
// in the core and app parts.
class DocumentProperty : public Object {
public:
    DocumentProperty(DocumentPtr doc, QString name) : doc_(std::move(doc)), name_(std::move(name)) {}
    QString Name() const { return name_; }
    QString Value() const;
    void setValue(const QString& value);

    static bool known(const QString& name);

private:
    DocumentPtr doc_;
    QString name_;
};

// ------------------------------------------------------------ notes

class Footnote : public Object {
public:
    Footnote(DocumentPtr doc, bool endnote, int referencePos);
    int Index() const;
    // The note's text, without its reference mark and final paragraph mark.
    RangePtr Range() const;
    // The reference mark in the main text.
    RangePtr Reference() const;
    void Delete();

private:
    int noteIndex() const;
    DocumentPtr doc_;
    bool endnote_;
    std::shared_ptr<model::LiveSpan> ref_;
};

class Footnotes : public Object {
public:
    Footnotes(DocumentPtr doc, bool endnote, int start, int end);
    int Count() const;
    FootnotePtr Item(int index) const;
    // A note whose reference replaces range; an empty reference gives an
    // automatically numbered note, another text a custom mark.
    FootnotePtr Add(const RangePtr& range, const QString& reference = {}, const QString& text = {});

    // Note options of the sections the collection covers (all of them for
    // the document's collection, which also sets the document's default):
    // WdNumberingRule 0 continuous, 1 restart each section, 2 each page;
    // WdNoteNumberStyle 0 arabic, 1/2 upper/lower roman, 3/4 upper/lower
    // letter, 9 symbols; Location 0 bottom of page / end of section, 1
    // beneath text / end of document. A value that differs reads 9999999.
    int NumberingRule() const;
    void setNumberingRule(int rule);
    int StartingNumber() const;
    void setStartingNumber(int number);
    int NumberStyle() const;
    void setNumberStyle(int style);
    int Location() const;
    void setLocation(int location);

    bool isEndnotes() const { return endnote_; }

private:
    // The positions of the collection's references (in the document's list).
    std::span<const int> references() const;
    int option(const char* name) const;
    void setOption(const char* name, const QString& value);
    DocumentPtr doc_;
    bool endnote_;
    std::shared_ptr<model::LiveSpan> span_;
    bool wholeDocument_ = false;

public:
    // Engine side: the document's own collection (its options are the default of every section).
    void setWholeDocument(bool v) { wholeDocument_ = v; }
};

}  // namespace quillo::word
