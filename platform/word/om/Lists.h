#pragma once
// Word's list numbering objects: list templates with their nine levels, the
// application's list galleries, a document's lists and list paragraphs, and
// the list format of a range.
//
// A list template is a list definition (w:abstractNum). A document's
// templates live in its numbering part; the galleries' templates belong to
// the application and are copied into a document when a style or range is
// linked to them, as Word does. Changing a gallery template changes only the
// gallery (and what later links copy).
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <vector>

namespace quillo::word {

class ListLevel;
class ListLevels;
class ListTemplate;
class ListTemplates;
class ListGallery;
class ListGalleries;
class List;
class Lists;
class ListParagraphs;
class ListFormat;
using ListLevelPtr = std::shared_ptr<ListLevel>;
using ListLevelsPtr = std::shared_ptr<ListLevels>;
using ListTemplatePtr = std::shared_ptr<ListTemplate>;
using ListTemplatesPtr = std::shared_ptr<ListTemplates>;
using ListGalleryPtr = std::shared_ptr<ListGallery>;
using ListGalleriesPtr = std::shared_ptr<ListGalleries>;
using ListPtr = std::shared_ptr<List>;
using ListsPtr = std::shared_ptr<Lists>;
using ListParagraphsPtr = std::shared_ptr<ListParagraphs>;
using ListFormatPtr = std::shared_ptr<ListFormat>;

enum WdListGalleryType { wdBulletGallery = 1, wdNumberGallery = 2, wdOutlineNumberGallery = 3 };
enum WdListNumberStyle {
    wdListNumberStyleArabic = 0,
    wdListNumberStyleUppercaseRoman = 1,
    wdListNumberStyleLowercaseRoman = 2,
    wdListNumberStyleUppercaseLetter = 3,
    wdListNumberStyleLowercaseLetter = 4,
    wdListNumberStyleOrdinal = 5,
    wdListNumberStyleCardinalText = 6,
    wdListNumberStyleOrdinalText = 7,
    wdListNumberStyleArabicLZ = 22,
    wdListNumberStyleBullet = 23,
    wdListNumberStyleNone = 255,
};
enum WdTrailingCharacter { wdTrailingTab = 0, wdTrailingSpace = 1, wdTrailingNone = 2 };
enum WdListLevelAlignment { wdListLevelAlignLeft = 0, wdListLevelAlignCenter = 1, wdListLevelAlignRight = 2 };
enum WdListType {
    wdListNoNumbering = 0,
    wdListListNumOnly = 1,
    wdListBullet = 2,
    wdListSimpleNumbering = 3,
    wdListOutlineNumbering = 4,
    wdListMixedNumbering = 5,
};

// Where a list template's definition is: in a document's numbering part (by
// its id) or in a gallery's own XML.
struct ListTemplateRef {
    DocumentPtr doc;  // a document's template
    int abstractId = -1;
    std::shared_ptr<pugi::xml_document> gallery;  // a gallery's template
    pugi::xml_node node;
    pugi::xml_node definition() const;
    // A level of the definition (0 to 8); created from the blank definition when missing.
    pugi::xml_node level(int index) const;
    void changed() const;
};

class ListLevel : public Object {
public:
    ListLevel(ListTemplateRef ref, int index) : ref_(std::move(ref)), index_(index) {}
    int Index() const { return index_ + 1; }
    // "%1." and the like: %n stands for the number of level n.
    QString NumberFormat() const;
    void setNumberFormat(const QString& format);
    int TrailingCharacter() const;
    void setTrailingCharacter(int v);
    int NumberStyle() const;
    void setNumberStyle(int v);
    // Points from the margin: where the number stands and where the text starts.
    double NumberPosition() const;
    void setNumberPosition(double pt);
    double TextPosition() const;
    void setTextPosition(double pt);
    // The tab after the number; wdUndefined when the level sets none.
    double TabPosition() const;
    void setTabPosition(double pt);
    int Alignment() const;
    void setAlignment(int v);
    // The level after which the numbering starts again (0 never).
    int ResetOnHigher() const;
    void setResetOnHigher(int level);
    int StartAt() const;
    void setStartAt(int v);
    // The local name of the paragraph style linked to the level; empty for none.
    QString LinkedStyle() const;
    void setLinkedStyle(const QString& name);
    FontPtr Font() const;

    // Engine side: the style id or name the level's w:pStyle holds.
    QString linkedStyleValue() const;

private:
    pugi::xml_node node() const { return ref_.level(index_); }
    ListTemplateRef ref_;
    int index_;
};

class ListLevels : public Object {
public:
    explicit ListLevels(ListTemplateRef ref) : ref_(std::move(ref)) {}
    int Count() const { return 9; }
    ListLevelPtr Item(int index) const;

private:
    ListTemplateRef ref_;
};

class ListTemplate : public Object {
public:
    explicit ListTemplate(ListTemplateRef ref) : ref_(std::move(ref)) {}
    ListLevelsPtr ListLevels() const;
    bool OutlineNumbered() const;
    void setOutlineNumbered(bool v);
    QString Name() const;
    void setName(const QString& name);

    const ListTemplateRef& ref() const { return ref_; }
    // The definition as a document holds it: a document's own id, or the
    // gallery's definition copied into doc (an identical copy is reused).
    int abstractIdIn(Document& doc) const;

private:
    ListTemplateRef ref_;
};

// A document's list templates, or a gallery's seven.
class ListTemplates : public Object {
public:
    explicit ListTemplates(DocumentPtr doc) : doc_(std::move(doc)) {}
    ListTemplates(std::shared_ptr<pugi::xml_document> gallery) : gallery_(std::move(gallery)) {}
    int Count() const;
    ListTemplatePtr Item(int index) const;
    // A new document template of nine levels (numbers "%1." or "%1.%2." ...).
    ListTemplatePtr Add(bool outlineNumbered = false, const QString& name = {});

private:
    DocumentPtr doc_;
    std::shared_ptr<pugi::xml_document> gallery_;
};

class ListGallery : public Object {
public:
    ListGallery(int type, std::shared_ptr<pugi::xml_document> xml) : type_(type), xml_(std::move(xml)) {}
    ListTemplatesPtr ListTemplates() const { return std::make_shared<word::ListTemplates>(xml_); }
    // Whether template index differs from the gallery's built-in one.
    bool Modified(int index) const;
    void Reset(int index);

private:
    int type_;
    std::shared_ptr<pugi::xml_document> xml_;
};

// The application's galleries: 1 bullets, 2 numbers, 3 outline numbers.
class ListGalleries : public Object {
public:
    ListGalleries();
    int Count() const { return 3; }
    ListGalleryPtr Item(int index) const;
    // The galleries as text and back, for keeping them between runs.
    QByteArray saveState() const;
    void restoreState(const QByteArray& state);

private:
    std::shared_ptr<pugi::xml_document> xml_[3];
};

// One list of a document: the paragraphs numbered by one list instance.
class List : public Object {
public:
    List(DocumentPtr doc, int numId) : doc_(std::move(doc)), numId_(numId) {}
    ListParagraphsPtr ListParagraphs() const;
    RangePtr Range() const;
    int CountNumberedItems() const;
    ListTemplatePtr ListTemplate() const;
    int numId() const { return numId_; }

private:
    DocumentPtr doc_;
    int numId_;
};

// A document's lists, in the order of their first paragraphs.
class Lists : public Object {
public:
    explicit Lists(DocumentPtr doc) : doc_(std::move(doc)) {}
    int Count() const;
    ListPtr Item(int index) const;

private:
    std::vector<int> numIds() const;
    DocumentPtr doc_;
};

class ListParagraphs : public Object {
public:
    // The list paragraphs of one list (numId), or of all lists (numId 0), within [start, end).
    ListParagraphs(DocumentPtr doc, int numId, int start, int end);
    int Count() const;
    ParagraphPtr Item(int index) const;
    ParagraphPtr First() const { return Item(1); }
    ParagraphPtr Last() const { return Item(Count()); }

private:
    // The paragraphs' [start, end) spans, listed again only after an edit
    // of the text or the formatting, so that a walk by index stays linear.
    const std::vector<std::pair<int, int>>& spans() const;
    DocumentPtr doc_;
    int numId_;
    std::shared_ptr<model::LiveSpan> span_;
    struct Cache {
        quint64 storyEdits = ~quint64(0), formatEdits = ~quint64(0);
        int start = 0, end = 0;
        std::vector<std::pair<int, int>> spans;
    };
    mutable Cache cache_;
};

// The list formatting of a range (of its first paragraph where they differ).
class ListFormat : public Object {
public:
    ListFormat(DocumentPtr doc, model::Story* story, int start, int end);
    // The number Word shows in front of the paragraph ("3."); empty when none.
    QString ListString() const;
    int ListValue() const;
    int ListLevelNumber() const;
    void setListLevelNumber(int level);
    int ListType() const;
    ListTemplatePtr ListTemplate() const;
    ListPtr List() const;
    // Numbers the range's paragraphs with a template: continuing the list
    // before them when there is one of that template, else a new list.
    void ApplyListTemplate(const ListTemplatePtr& tmpl, bool continuePreviousList = true);
    void RemoveNumbers();

private:
    std::vector<int> marks() const;
    DocumentPtr doc_;
    model::Story* story_;
    std::shared_ptr<model::LiveSpan> span_;
};

// Engine side, for fields and cross-references.
namespace lists {
// The number of the list paragraph ending at mark of story; empty when it has none.
QString listString(Document& doc, const model::Story& story, int mark);
// A REF field's paragraph number (\r, \n or \w): the number without its trailing periods.
QString paragraphNumber(Document& doc, const model::Story& story, int pos, const QString& switchName);
// Word's numbered items as the Cross-reference dialog lists them: the
// number, a blank and the paragraph's text; with the paragraph marks they
// stand for, in order.
std::vector<std::pair<QString, int>> numberedItems(Document& doc);
}  // namespace lists

}  // namespace quillo::word
