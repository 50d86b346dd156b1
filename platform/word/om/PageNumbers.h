#pragma once
// Word's PageNumbers of a header or footer. A page number is a PAGE field in
// the header's or footer's text: Count, Item and Delete work on the fields of
// that one header or footer, while the number style, the restart, the
// starting number and the first-page display belong to the section
// (w:pgNumType, w:titlePg) and read the same through its header and footer.
#include "platform/word/om/Word.h"

#include <vector>

namespace quillo::word {

class PageNumber;
using PageNumberPtr = std::shared_ptr<PageNumber>;
using PageNumbersPtr = std::shared_ptr<PageNumbers>;

enum WdPageNumberAlignment {
    wdAlignPageNumberLeft = 0,
    wdAlignPageNumberCenter = 1,
    wdAlignPageNumberRight = 2,
    wdAlignPageNumberInside = 3,
    wdAlignPageNumberOutside = 4,
};

enum WdPageNumberStyle {
    wdPageNumberStyleArabic = 0,
    wdPageNumberStyleUppercaseRoman = 1,
    wdPageNumberStyleLowercaseRoman = 2,
    wdPageNumberStyleUppercaseLetter = 3,
    wdPageNumberStyleLowercaseLetter = 4,
};

class PageNumbers : public Object, public std::enable_shared_from_this<PageNumbers> {
public:
    explicit PageNumbers(HeaderFooterPtr owner) : owner_(std::move(owner)) {}

    int Count() const;
    PageNumberPtr Item(int index);
    // A PAGE field in a paragraph of its own at the end of the header or
    // footer (in its only paragraph when it is empty), aligned as asked;
    // FirstPage False hides the number on the section's first page.
    PageNumberPtr Add(int pageNumberAlignment = wdAlignPageNumberCenter, bool firstPage = true);

    int NumberStyle() const;
    void setNumberStyle(int style);
    bool RestartNumberingAtSection() const;
    void setRestartNumberingAtSection(bool restart);
    int StartingNumber() const;
    // Takes effect as the section's restart value (Word numbers from it only
    // when numbering restarts; setting it makes the section restart).
    void setStartingNumber(int number);
    // False when the section has a different first page whose header and
    // footer show no page number.
    bool ShowFirstPageNumber() const;
    void setShowFirstPageNumber(bool show);

    // Engine side: the begin marks of the PAGE fields of the shown story.
    std::vector<int> fieldBegins() const;
    HeaderFooterPtr owner() const { return owner_; }

private:
    HeaderFooterPtr owner_;
};

class PageNumber : public Object {
public:
    PageNumber(PageNumbersPtr owner, int index) : owner_(std::move(owner)), index_(index) {}
    int Index() const { return index_; }
    // The alignment of the number's paragraph (WdPageNumberAlignment).
    int Alignment() const;
    void setAlignment(int alignment);
    // Removes the PAGE field, and its paragraph when nothing else is left in it.
    void Delete();

private:
    int begin() const;
    PageNumbersPtr owner_;
    int index_;
};

}  // namespace quillo::word
