#pragma once
// Word's Sections, Section, PageSetup, HeadersFooters and HeaderFooter: the
// sections of the main text (each ends at a w:sectPr), their page setup, and
// the headers and footers each section shows. Sections, headers and footers
// keep their identity: asking twice gives the same object.
// Example: doc->Sections()->Item(1)->Headers()->Item(1)->Range() (the first section's primary header)
#include "platform/word/om/Word.h"
#include "platform/word/model/Story.h"

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace quillo::word {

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
        : doc_(std::move(doc)), mark_(mark), footer_(footer), index_(index)
    {
    }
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

}  // namespace quillo::word
