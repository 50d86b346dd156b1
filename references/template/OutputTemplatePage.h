#pragma once
// OutputTemplatePage: the page template (field type 6), the locator of a
// reference: a page or a range, or a chapter, paragraph, line, folio,
// section, book, part, figure, table, map or plate, with the note cited on
// that page. It writes the locator with the style's prefixes (singular or
// plural), shortened ranges and a note suffix, reads typed or stored text
// back into kind, pages and note, and tells the parsers whether a text is a
// page locator (isPage) or a DOI (isDOI).
//
//     OutputTemplatePage page;
//     page.Initialize();
//     page.Reset({.shortenedPage = true, .supportsDOI = true, .supportsNotes = true, .usePagePrefix = false,
//                 .usePagePrefixInCitations = false, .chapterPrefix = QStringLiteral("chap."),
//                 .chapterPluralPrefix = QStringLiteral("chaps."), .paraPrefix = QStringLiteral("par."),
//                 .paraPluralPrefix = QStringLiteral("pars."), .addDotToAdvancedPrefix = true});
//     QString typed = QStringLiteral("1536-8n2");
//     page.Parse(typed);                        // pages 1536 and 1538, note 2
//     page.toString();                          // "1536-38nn2"
//
// A range may be typed with a hyphen-minus, an en dash (U+2013) or an em
// dash (U+2014); it is read as a range either way and written with the dash
// it was typed with: 33\u201345 is the pages 33 and 45 and is written 33\u201345,
// plural like 33-45.
//
// Shortened ranges (joinPages), with shortenedPage: a first page of three
// or more characters and a last page of the same length lose the leading
// characters they share, but at least two characters of the last page stay:
// 321-28, 100-04, 1100-13, 1496-504; equal pages collapse (321); 12-15,
// 99-102 and xii-xv stay whole. With chicagoInclusiveNumbers as well, ranges
// of figures follow Chicago 16 9.64 instead: a first number below 100 or a
// multiple of 100 keeps the second whole (71-72, 100-104, 1100-1113); after
// 01 to 09 only the changed part stays (101-8, 808-33, 1103-4); else at least
// two digits (321-28, 498-532, 11564-615), all four when three of four change
// (1496-1504, 2787-2816); other ranges stay as typed.
//
// Every member but the two fields needs Initialize first (error 9 without
// it); every member runs under the error-trapping frame.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IPageTemplate.h"

#include <QHash>

namespace quillo::template_ {

using reference::IPageTemplate;
using reference::PageTemplateOptions;
using reference::PageTypeEnum;

class OutputTemplatePage : public Object, public IPageTemplate, public ModuleVariables {
public:
    PageTypeEnum pageType() const override { return mPageType; }
    void setPageType(PageTypeEnum value) override { mPageType = value; }
    QString Note() const override { return mNote; }
    void setNote(const QString& value) override { mNote = value; }

    void Initialize(reference::IFormattedStringPtr formattedStr = nullptr) override;
    void Reset(const PageTemplateOptions& options) override;
    std::shared_ptr<IPageTemplate> Clone() override;
    void setPage(const QString& str) override;
    QString Page() override;
    bool supportsDOI() override;
    bool supportsNotes() override;
    // Reads a copy of str: the caller's text is not changed.
    void Parse(QString& str, const QString& previousStr = QString()) override;
    void parseImpl(QString& str) override;
    void ToFormattedString(reference::IFormattedString& formattedStr, bool isFootnote,
                           bool shortenedVersion = false) override;
    void setInCitation(bool value) override;
    QString toString(bool isFootnote = true, bool shortenedVersion = false) override;
    bool isPage(const QString& str) override;
    bool isDOI(QString& str) override;

    // Inside the template library: Clone's second half, on the new copy
    // (Initialize, then every value copied element by element; the saved
    // citation prefixes stay empty).
    void CloneImpl(PageTypeEnum pageType, const StringArray& PAGES, const QString& Note, bool supportsDOI,
                   bool supportsNotes, bool shortenedPage, bool usePagePrefixInCitations, const StringArray& prefixes,
                   const StringArray& pluralPrefixes);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void addAdvancedPrefix(PageTypeEnum type, const QString& prefix, bool addDotToAdvancedPrefix);
    void parsePage(const QString& str);
    bool isPageImpl(const QString& str);
    // Whether `text` (no commas, no spaces) is pages: numbers or roman
    // numerals, one or a range, each number with one character after it at most.
    static bool readsAsPages(const QString& text);
    void parseAndRemovePageType(QString& str);
    void parseAndRemoveNotes(QString& str);
    bool isPlural(const QString& str);
    QString joinPages();
    // Two figures of one length as Chicago 16 9.64 shortens them (see above).
    QString chicagoRange(const QString& first, const QString& last) const;

    PageTypeEnum mPageType = reference::PAGE_NORMAL;
    QString mNote;
    // First and last page (the last empty for a single locator), stored in
    // full: 321-28 is held as 321 and 328.
    StringArray mPages;
    // The dash a range was typed with, written back between its pages.
    QChar mRangeDash = u'-';
    bool mSupportsDOI = false;
    bool mSupportsNotes = false;
    // Prefixes by kind, 0 to MAX_PAGE_TYPE, each with its trailing blank;
    // empty means none.
    StringArray mPrefixes;
    StringArray mPluralPrefixes;
    bool mShortenedPage = false;
    bool mChicagoInclusiveNumbers = false;
    bool mUsePagePrefixInCitations = false;
    // The page prefixes waiting while the citation prefixes are in force.
    QString oldPrefix;
    QString oldPluralPrefix;
    // isPage's answers by the text asked: the answer depends on the text
    // alone (the parse it makes is undone), and a bibliography asks the
    // same last pieces ("Press, 1998") of many entries.
    QHash<QString, bool> mIsPageAnswers;
};

}  // namespace quillo::template_
