#pragma once
// IPageTemplate: the page template as the other libraries reach it.
// It holds one locator of a reference (its kind, its first and last page and
// the note cited on that page), writes it with the style's prefixes and
// shortened ranges, and reads typed or stored text back. It also tells
// whether a text is a page locator (isPage) or a DOI (isDOI).
//
//     auto page = partTemplate<kPageTemplateCode>(*settings, errors);
//     page->Reset({.shortenedPage = true, ..., .chapterPrefix = QStringLiteral("chap."), ...});
//     QString typed = QStringLiteral("321-8");
//     page->Parse(typed);                      // pages 321 and 328; typed unchanged
//     page->toString();                        // "321-28"
//     typed = QStringLiteral("chaps. 3-4n2");
//     page->Parse(typed);
//     page->toString();                        // "chaps. 3-4nn2"
//
// A locator text reads as: an optional kind word ("chap", "para", "pars",
// "par", "lines", "line", "sec", "bk", "pt", "fig", "table", "map", "plate",
// "fol", case-sensitive, with the rest of its word, one "." and the blanks
// after it), the pages (split at the first "-"; an abbreviated last page is
// completed from the first: 1536-8 is 1536 and 1538), and an optional note
// after "nn" or "n" (45n3, 45nn3-4).
#include "references/interfaces/IPartTemplate.h"
#include "references/interfaces/PartTemplates.h"

#include <QString>

#include <memory>

namespace quillo::reference {

// The kinds of locator, in the order of the page editor's kind buttons.
// MAX_PAGE_TYPE is the highest kind, not their number.
enum PageTypeEnum : qint32 {
    PAGE_NORMAL = 0,     // p. / pp. when the style asks for page prefixes
    PAGE_CHAPTER = 1,    // the style's chapter prefixes
    PAGE_PARAGRAPH = 2,  // the style's paragraph prefixes
    PAGE_LINE = 3,       // line / lines
    PAGE_FOLIO = 4,      // fol. / fols.
    PAGE_SECTION = 5,    // sec. / secs.
    PAGE_BOOK = 6,       // bk. / bks.
    PAGE_PART = 7,       // pt. / pts.
    PAGE_FIGURE = 8,     // fig. / figs.
    PAGE_TABLE = 9,      // table / tables, never with a dot
    PAGE_MAP = 10,       // map / maps, never with a dot
    PAGE_PLATE = 11,     // plate / plates, never with a dot
    MAX_PAGE_TYPE = 11,
};

// Of the part template's members: Initialize sizes the page and prefix
// tables, all empty, and neither uses nor keeps the formatted text (every
// member but the two fields needs it first); Parse reads kind, pages and
// note from a copy of str (the caller's text is not changed), previousStr
// unused; toString is the locator with its prefix and note, "" without
// pages (neither flag changes it), and ToFormattedString adds it as one
// plain phrase.
//
// Reset (IOutputTemplatePage) stores the options and builds the prefix
// tables: the chapter and paragraph prefixes as given plus a blank, "line "
// and "lines ", the folio, section, book, part and figure prefixes with a dot
// when addDotToAdvancedPrefix says so, table, map and plate never with one;
// with usePagePrefix "p. " and "pp. ", without it the page prefixes stay as
// they were. Error 9 before Initialize.
class IPageTemplate : public IPartTemplate, public IOutputTemplatePage {
public:
    // The kind (any value is taken; toString of a kind outside 0 to 11
    // fails with error 9) and the note of the current locator.
    virtual PageTypeEnum pageType() const = 0;
    virtual void setPageType(PageTypeEnum value) = 0;
    virtual QString Note() const = 0;
    virtual void setNote(const QString& value) = 0;

    // An independent copy with the same locator, options and prefixes.
    virtual std::shared_ptr<IPageTemplate> Clone() = 0;
    // Reads a page or a range (kind and note stay); the full range back.
    virtual void setPage(const QString& str) = 0;
    virtual QString Page() = 0;
    virtual bool supportsDOI() = 0;
    virtual bool supportsNotes() = 0;
    // Parse on str itself, which keeps the pages without kind word and note.
    virtual void parseImpl(QString& str) = 0;
    // With the style's citation option: true gives pages the prefixes
    // "p. " / "pp. ", false gives them back their own.
    virtual void setInCitation(bool value) = 0;
    // Whether a text is a page locator (12, 12-15, 12a, xii-xv, chap. 3,
    // 45n3, 12 (note); not p. 12 or abc). The current locator is the same
    // afterwards.
    virtual bool isPage(const QString& str) = 0;
    // Whether a text is a DOI: a leading "doi:" (removed from str with the
    // blanks after it), or no web address and exactly one "/".
    virtual bool isDOI(QString& str) = 0;
};

using IPageTemplatePtr = std::shared_ptr<IPageTemplate>;

}  // namespace quillo::reference
