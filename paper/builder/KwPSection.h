#pragma once
// One section of a paper skeleton: a run of part numbers (Lower to Upper)
// with one page per part, and how its Word section is laid out: page
// numbers (Arabic or lower Roman, restarting or continuing, in the header
// or the footer), the running head, vertical justification, and optional
// first-page settings (a different first-page header and footer and a
// deeper first-page top margin).
//
// Page header strings: "" for no running head, else a layout digit and a
// caption: 0 caption and number, 1 click-to-type caption and number,
// 2 caption at the left, tab, number, 3 click-to-type caption at the left,
// tab, number. A click-to-type caption that begins "Running head: " keeps
// those words as plain text in front of the field.
//
// The first-page header and footer show the section's page number in the
// first-page footer. A first page given a page header string of its own
// (setFirstPageHeader) shows that string's running head and number in its
// first-page header instead (the first-page footer when the section's
// running head is in its footer), laid out by that string's code, while
// the section's own string goes on the other pages:
//
//     section->initializeFirstPageOfSection(false, {});
//     section->setFirstPageHeader(QStringLiteral("3Running head: TITLE"));
#include "common/errortrap/rirProtector.h"
#include "paper/builder/KwPPage.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"

#include <QList>
#include <QString>

namespace quillo::builder {

class KwPSection : public Object, public ModuleVariables, public styles::IPaperSection {
public:
    KwPSection() = default;

    // ---- Public interface ----
    void initializeFirstPageOfSection(bool footer = true, bool arabic = true, bool visible = true,
                                      bool restartNumberingAtSection = false, bool sameAsPreviousSection = false,
                                      bool verticallyJustified = false, bool newSectionAfterEveryPage = false);
    // The same, its layout named (styles::IPaperSection).
    void initializeFirstPageOfSection(bool footer, const styles::SectionLayout& layout) override;
    void setFirstPageHeader(const QString& pageHeader) override;
    // The page of the next part number.
    std::shared_ptr<styles::IPaperPage> addPage() override;

    // ---- Inside the builder library ----
    void Initialize(qint16 Lower, qint16 Upper, bool footer, bool arabic, bool visible, bool restartNumberingAtSection,
                    bool sameAsPreviousSection, bool verticallyJustified, bool newSectionAfterEveryPage,
                    const QString& pageHeader, const QString& editingURL);
    qint16 Lower() const { return lower_; }
    qint16 Upper() const { return upper_; }
    void SetFirstPageMargin(const word::SectionPtr& theSection, float topMargin, float topStartMargin, bool& firstTime);
    bool hasPart(const Array<bool>& parts) const;
    void Format(const word::SectionPtr& theSection, bool defaultPageNumberingIsCentered, bool pageAtRight,
                bool& aPreviousSectionWasGenerated);
    void build(const Array<bool>& parts, const ObjectPtr& PaperParams, const StringArray& sectionHints,
               QString& productNameForFirstHint);

    bool pageHeaderIsOneClick() const;
    bool pageHeaderIsLeftJustified() const;
    static bool DeterminePageNumberHorizontalPosition(qint32 headerIndex, bool defaultPageNumberingIsCentered,
                                                      bool pageAtRight);
    std::shared_ptr<KwPPage> page(qint16 part) const;
    bool hasFirstPageSettings() const { return mFirstPageOfSection != nullptr; }
    // The first page has a running head of its own (setFirstPageHeader).
    bool hasFirstPageHeader() const;
    // That page header string; empty when it has none.
    QString firstPageHeader() const;
    bool footer() const { return mFooter; }
    bool arabic() const { return mArabic; }
    bool pageNumberVisible() const { return mPageNumberVisible; }
    bool restartNumbering() const { return mRestartNumberingAtSection; }
    bool sameAsPreviousSection() const { return mSameAsPreviousSection; }
    bool verticallyJustified() const { return mVerticallyJustified; }
    bool newSectionAfterEveryPage() const { return mNewSectionAfterEveryPage; }
    const QString& pageHeader() const { return mPageHeader; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void InsertPageHeader(qint32 index, const word::SectionPtr& theSection, bool defaultPageNumberingIsCentered,
                          bool pageAtRight);
    void DeletePageNumbers(const word::HeaderFooterPtr& header);
    void AddPageNumber(const word::HeaderFooterPtr& header, bool pageNumberIsCentered);
    void setPageNumberProperties(const word::HeaderFooterPtr& header, bool pageNumberIsCentered);
    void addPageHeader(const word::HeaderFooterPtr& header, bool addSpace);
    void InsertPageNumber(const word::HeaderFooterPtr& header, bool defaultPageNumberingIsCentered, bool pageAtRight);
    qint32 headerLayout() const;

    bool mFooter = false;
    bool mArabic = false;
    bool mPageNumberVisible = false;
    bool mRestartNumberingAtSection = false;
    bool mSameAsPreviousSection = false;
    bool mNewSectionAfterEveryPage = false;
    bool mVerticallyJustified = false;
    QString mPageHeader;
    QString mEditingUrl;
    qint16 currentIndex = 0;
    std::shared_ptr<KwPSection> mFirstPageOfSection;
    qint16 lower_ = 0;
    qint16 upper_ = -1;
    QList<std::shared_ptr<KwPPage>> mPages;
};

}  // namespace quillo::builder
