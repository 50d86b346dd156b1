#pragma once
// Tables of contents and of figures: TOC fields. A TOC field whose code has
// \c "Label" lists the captions numbered with that label (a table of
// figures); any other lists the headings of the outline levels its \o or \u
// switches name. The result is one paragraph per entry, in the styles TOC 1
// to TOC 9 (or Table of Figures), with the entry's text, a right tab at the
// margin with the table's leader, and the page number; with \h each entry
// links to a hidden "_Toc" bookmark on its heading or caption.
//
// Page numbers come from the document's pagination. Without one (no layout
// installed) a page is counted from the page and next-page section breaks
// in front of the heading, the least page it can be on; the file then asks
// Word to refresh its fields when it is opened.
#include "platform/word/om/Constants.h"
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>

#include <memory>

namespace quillo::word {

class TableOfContents;
class TableOfFigures;
using TableOfContentsPtr = std::shared_ptr<TableOfContents>;
using TableOfFiguresPtr = std::shared_ptr<TableOfFigures>;
using TablesOfContentsPtr = std::shared_ptr<TablesOfContents>;
using TablesOfFiguresPtr = std::shared_ptr<TablesOfFigures>;

// What TableOfContents and TableOfFigures share: a TOC field of the main text.
class TocBase : public Object {
public:
    TocBase(DocumentPtr doc, int begin);
    // From the field's begin mark to behind its end mark.
    RangePtr Range() const;
    // Builds the entries again from the document.
    void Update();
    void UpdatePageNumbers();
    void Delete();
    // The leader of the page numbers' tab (WdTabLeader).
    int TabLeader() const;
    void setTabLeader(int leader);
    bool IncludePageNumbers() const;
    bool UseHyperlinks() const;
    FieldPtr field() const;

protected:
    QString code() const;
    DocumentPtr doc_;
    std::shared_ptr<model::LiveSpan> span_;
};

class TableOfContents : public TocBase {
public:
    using TocBase::TocBase;
    int UpperHeadingLevel() const;
    int LowerHeadingLevel() const;
    bool UseHeadingStyles() const;
};

class TableOfFigures : public TocBase {
public:
    using TocBase::TocBase;
    // The caption label the table lists ("Figure").
    QString Caption() const;
    bool IncludeLabel() const;
};

class TablesOfContents : public Object {
public:
    explicit TablesOfContents(DocumentPtr doc) : doc_(std::move(doc)) {}
    int Count() const;
    TableOfContentsPtr Item(int index) const;
    // A table of the headings of levels upper to lower at range (its text replaced).
    TableOfContentsPtr Add(const RangePtr& range, bool useHeadingStyles = true, int upperHeadingLevel = 1,
                           int lowerHeadingLevel = 9, bool useFields = false, const QString& tableId = {},
                           bool rightAlignPageNumbers = true, bool includePageNumbers = true,
                           const QString& addedStyles = {}, bool useHyperlinks = true, bool hidePageNumbersInWeb = true,
                           bool useOutlineLevels = true);
    // WdTocFormat of new tables: 0 from the template.
    int Format() const;
    void setFormat(int format);

private:
    DocumentPtr doc_;
};

class TablesOfFigures : public Object {
public:
    explicit TablesOfFigures(DocumentPtr doc) : doc_(std::move(doc)) {}
    int Count() const;
    TableOfFiguresPtr Item(int index) const;
    TableOfFiguresPtr Add(const RangePtr& range, const QString& caption = QStringLiteral("Figure"),
                          bool includeLabel = true, bool useHyperlinks = true, bool includePageNumbers = true);
    int Format() const;
    void setFormat(int format);

private:
    DocumentPtr doc_;
};

namespace toc {
// Computes the result of the TOC field beginning at begin; false when it is no TOC field.
bool updateField(Document& doc, model::Story& story, int begin);
// The outline level (1 to 9) of the paragraph ending at mark; 10 for body text.
int outlineLevel(Document& doc, const model::Story& story, int mark);
}  // namespace toc

}  // namespace quillo::word
