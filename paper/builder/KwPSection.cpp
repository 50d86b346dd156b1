#include "paper/builder/KwPSection.h"

#include "paper/builder/Library.h"
#include "paper/builder/OwnHeader.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/PageNumbers.h"
#include "platform/automation/Error.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Sections.h"

#include <cmath>

namespace quillo::builder {

namespace {

const Module kModule("KwPSection");
const QString kRunningHead = QStringLiteral("Running head: ");

constexpr int wdFieldPage = 33;
constexpr int wdFieldEmpty = -1;
constexpr int wdCollapseStart = 1;
constexpr int wdCollapseEnd = 0;

Error noObject() { return Error::objectNotSet(QString::fromLatin1(kLibraryName)); }

}  // namespace

void KwPSection::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mFooter"), mFooter);
    d(QStringLiteral("mArabic"), mArabic);
    d(QStringLiteral("mPageNumberVisible"), mPageNumberVisible);
    d(QStringLiteral("mRestartNumberingAtSection"), mRestartNumberingAtSection);
    d(QStringLiteral("mSameAsPreviousSection"), mSameAsPreviousSection);
    d(QStringLiteral("mNewSectionAfterEveryPage"), mNewSectionAfterEveryPage);
    d(QStringLiteral("mVerticallyJustified"), mVerticallyJustified);
    d(QStringLiteral("mPageHeader"), mPageHeader);
    d(QStringLiteral("mEditingUrl"), mEditingUrl);
    d(QStringLiteral("currentIndex"), currentIndex);
    d(QStringLiteral("mFirstPageOfSection"), mFirstPageOfSection);
    d(QStringLiteral("mPages"), qint32(mPages.size()));
}

void KwPSection::Initialize(qint16 Lower, qint16 Upper, bool footer, bool arabic, bool visible,
                            bool restartNumberingAtSection, bool sameAsPreviousSection, bool verticallyJustified,
                            bool newSectionAfterEveryPage, const QString& pageHeader, const QString& editingURL)
{
    Frame f(context(), kModule, "Initialize", {{"Lower", Lower}, {"Upper", Upper}}, this);
    f.run([&] {
        currentIndex = Lower;
        if (Upper < Lower)
            throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
        lower_ = Lower;
        upper_ = Upper;
        mPages = QList<std::shared_ptr<KwPPage>>(qsizetype(Upper) - Lower + 1);
        mFooter = footer;
        mArabic = arabic;
        mPageNumberVisible = visible;
        mRestartNumberingAtSection = restartNumberingAtSection;
        mSameAsPreviousSection = sameAsPreviousSection;
        mVerticallyJustified = verticallyJustified;
        mNewSectionAfterEveryPage = newSectionAfterEveryPage;
        mPageHeader = pageHeader;
        mEditingUrl = editingURL;
    });
}

void KwPSection::initializeFirstPageOfSection(bool footer, bool arabic, bool visible, bool restartNumberingAtSection,
                                              bool sameAsPreviousSection, bool verticallyJustified,
                                              bool newSectionAfterEveryPage)
{
    Frame f(context(), kModule, "initializeFirstPageOfSection", {}, this);
    f.run([&] {
        auto first = std::make_shared<KwPSection>();
        first->Initialize(lower_, upper_, footer, arabic, visible, restartNumberingAtSection, sameAsPreviousSection,
                          verticallyJustified, newSectionAfterEveryPage, QString(), mEditingUrl);
        mFirstPageOfSection = std::move(first);
    });
}

void KwPSection::initializeFirstPageOfSection(bool footer, const styles::SectionLayout& layout)
{
    initializeFirstPageOfSection(footer, layout.arabic, layout.visible, layout.restartNumberingAtSection,
                                 layout.sameAsPreviousSection, layout.verticallyJustified,
                                 layout.newSectionAfterEveryPage);
}

void KwPSection::setFirstPageHeader(const QString& pageHeader)
{
    Frame f(context(), kModule, "setFirstPageHeader", {{"pageHeader", pageHeader}}, this);
    f.run([&] {
        if (!mFirstPageOfSection)
            throw noObject();
        mFirstPageOfSection->mPageHeader = pageHeader;
    });
}

bool KwPSection::hasFirstPageHeader() const { return !firstPageHeader().isEmpty(); }

QString KwPSection::firstPageHeader() const
{
    return mFirstPageOfSection ? mFirstPageOfSection->mPageHeader : QString();
}

std::shared_ptr<styles::IPaperPage> KwPSection::addPage()
{
    Frame f(context(), kModule, "addPage", {}, this);
    std::shared_ptr<styles::IPaperPage> result;
    f.run([&] {
        if (currentIndex < lower_ || currentIndex > upper_)
            throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
        auto page = std::make_shared<KwPPage>();
        mPages[currentIndex - lower_] = page;
        if (currentIndex == 32767)
            throw Error::overflow(QString::fromLatin1(kLibraryName));
        ++currentIndex;
        result = page;
    });
    return result;
}

std::shared_ptr<KwPPage> KwPSection::page(qint16 part) const
{
    if (part < lower_ || part > upper_)
        throw Error::subscriptOutOfRange(QString::fromLatin1(kLibraryName));
    return mPages.at(part - lower_);
}

bool KwPSection::hasPart(const Array<bool>& parts) const
{
    return trap(context(), kModule, "hasPart", {}, [&] {
        for (qint32 i = lower_; i <= upper_; ++i) {
            if (!parts(i))
                continue;
            auto p = page(qint16(i));
            if (!p)
                throw noObject();
            if (p->Buildable())
                return true;
        }
        return false;
    });
}

void KwPSection::SetFirstPageMargin(const word::SectionPtr& theSection, float topMargin, float topStartMargin,
                                    bool& firstTime)
{
    Frame f(context(), kModule, "SetFirstPageMargin", {{"topMargin", topMargin}, {"topStartMargin", topStartMargin}},
            this);
    if (!mFirstPageOfSection)
        return;
    f.run([&] { theSection->Headers()->Item(2)->setLinkToPrevious(false); }) &&
        f.run([&] { theSection->PageSetup()->setTopMargin(topMargin); }) && f.run([&] {
            if (!firstTime)
                return;
            const qint16 headerDistance = qint16(std::nearbyint(theSection->PageSetup()->HeaderDistance() + 18));
            // A transparent horizontal line in the first-page header pushes
            // the text down to the start-of-section top margin.
            auto shapes = theSection->Headers()->Item(2)->Range()->InlineShapes();
            shapes->AddHorizontalLineStandard();
            auto line = shapes->Item(1);
            line->setHeight(float(topStartMargin - headerDistance));
            line->Fill()->setTransparency(1);
            line->HorizontalLineFormat()->setNoShade(true);
            firstTime = false;
        });
}

void KwPSection::Format(const word::SectionPtr& theSection, bool defaultPageNumberingIsCentered, bool pageAtRight,
                        bool& aPreviousSectionWasGenerated)
{
    Frame f(context(), kModule, "Format", {}, this);
    f.run([&] {
        if (mVerticallyJustified)
            theSection->PageSetup()->setVerticalAlignment(2);
    }) &&
        f.run([&] {
            if (!mFirstPageOfSection)
                return;
            theSection->PageSetup()->setDifferentFirstPageHeaderFooter(-1);
            InsertPageHeader(2, theSection, defaultPageNumberingIsCentered, pageAtRight);
        }) &&
        f.run([&] {
            if ((aPreviousSectionWasGenerated && mSameAsPreviousSection) || !mPageNumberVisible)
                return;
            mSameAsPreviousSection = false;
            aPreviousSectionWasGenerated = true;
            InsertPageHeader(1, theSection, defaultPageNumberingIsCentered, pageAtRight);
        });
}

void KwPSection::InsertPageHeader(qint32 index, const word::SectionPtr& theSection, bool defaultPageNumberingIsCentered,
                                  bool pageAtRight)
{
    Frame f(context(), kModule, "InsertPageHeader", {{"index", index}}, this);
    word::HeaderFooterPtr target;
    KwPSection* numbering = this;
    // Whose page header string is written: the section's, or for the first
    // page the one it was given of its own.
    KwPSection* caption = this;
    f.run([&] {
        if (index == 2) {
            numbering = mFirstPageOfSection ? mFirstPageOfSection.get() : this;
            if (hasFirstPageHeader()) {
                caption = mFirstPageOfSection.get();
                target = mFooter ? theSection->Footers()->Item(2) : theSection->Headers()->Item(2);
            } else {
                target = theSection->Footers()->Item(2);
            }
        } else {
            target = mFooter ? theSection->Footers()->Item(1) : theSection->Headers()->Item(1);
        }
    }) &&
        f.run([&] {
            takeOwnHeader(target);
            // A first-page header of its own lacks the tab stop that the
            // paper's primary header was given, where the number stands.
            if (caption != this && caption->pageHeaderIsLeftJustified())
                tabStopAtRightMargin(theSection, target);
        }) &&
        f.run([&] { DeletePageNumbers(theSection->Headers()->Item(index)); }) &&
        f.run([&] { DeletePageNumbers(theSection->Footers()->Item(index)); }) && f.run([&] {
            if (caption->pageHeaderIsLeftJustified()) {
                if (!keepsTypedRunningHead(target))
                    caption->addPageHeader(target, false);
                auto r = target->Range()->Duplicate();
                r->Collapse(wdCollapseEnd);
                r->setText(QStringLiteral("\t"));
                r->Collapse(wdCollapseEnd);
                r->Fields()->Add(r, wdFieldPage);
            } else {
                numbering->InsertPageNumber(target, defaultPageNumberingIsCentered, pageAtRight);
                caption->addPageHeader(target, true);
            }
        });
}

void KwPSection::DeletePageNumbers(const word::HeaderFooterPtr& header)
{
    Frame f(context(), kModule, "DeletePageNumbers", {}, this);
    // Each failing step is skipped without asking.
    resumeNext([&] { header->setLinkToPrevious(false); });
    int n = 0;
    resumeNext([&] { n = header->PageNumbers()->Count(); });
    for (int k = 0; k < n; ++k)
        resumeNext([&] { header->PageNumbers()->Item(1)->Delete(); });
}

void KwPSection::InsertPageNumber(const word::HeaderFooterPtr& header, bool defaultPageNumberingIsCentered,
                                  bool pageAtRight)
{
    Frame f(context(), kModule, "InsertPageNumber", {}, this);
    if (mSameAsPreviousSection)
        return;
    resumeNext([&] { header->setLinkToPrevious(false); });
    bool centered = false;
    resumeNext([&] {
        centered = DeterminePageNumberHorizontalPosition(header->Index(), defaultPageNumberingIsCentered, pageAtRight);
    });
    resumeNext([&] { setPageNumberProperties(header, centered); });
}

bool KwPSection::DeterminePageNumberHorizontalPosition(qint32 headerIndex, bool defaultPageNumberingIsCentered,
                                                       bool pageAtRight)
{
    return headerIndex == 2 ? defaultPageNumberingIsCentered : !pageAtRight;
}

void KwPSection::setPageNumberProperties(const word::HeaderFooterPtr& header, bool pageNumberIsCentered)
{
    Frame f(context(), kModule, "setPageNumberProperties", {{"pageNumberIsCentered", pageNumberIsCentered}}, this);
    f.run([&] {
        if (mRestartNumberingAtSection) {
            header->PageNumbers()->setRestartNumberingAtSection(true);
            header->PageNumbers()->setStartingNumber(1);
        } else {
            header->PageNumbers()->setRestartNumberingAtSection(false);
        }
    }) &&
        f.run([&] { header->PageNumbers()->setNumberStyle(mArabic ? 0 : 2); }) && f.run([&] {
            if (header->PageNumbers()->Count() == 0)
                AddPageNumber(header, pageNumberIsCentered);
        });
}

void KwPSection::AddPageNumber(const word::HeaderFooterPtr& header, bool pageNumberIsCentered)
{
    Frame f(context(), kModule, "AddPageNumber", {{"pageNumberIsCentered", pageNumberIsCentered}}, this);
    f.run([&] {
        auto r = header->Range();
        r->Fields()->Add(r, wdFieldPage);
        header->Range()->ParagraphFormat()->setAlignment(pageNumberIsCentered ? 1 : 2);
    });
}

qint32 KwPSection::headerLayout() const
{
    if (mPageHeader.isEmpty())
        return -1;
    return convertTo<qint16>(Variant(mPageHeader.left(1)));  // error 13 for a non-digit
}

bool KwPSection::pageHeaderIsOneClick() const
{
    return trap(context(), kModule, "pageHeaderIsOneClick", {}, [&] {
        const qint32 code = headerLayout();
        return code == 1 || code == 3;
    });
}

bool KwPSection::pageHeaderIsLeftJustified() const
{
    return trap(context(), kModule, "pageHeaderIsLeftJustified", {}, [&] {
        const qint32 code = headerLayout();
        return code == 2 || code == 3;
    });
}

void KwPSection::addPageHeader(const word::HeaderFooterPtr& header, bool addSpace)
{
    Frame f(context(), kModule, "addPageHeader", {{"addSpace", addSpace}}, this);
    f.run([&] {
        if (mPageHeader.isEmpty())
            return;
        QString caption = mPageHeader.mid(1);
        auto r = header->Range()->Duplicate();
        r->Collapse(wdCollapseStart);
        if (pageHeaderIsOneClick()) {
            r->Collapse(wdCollapseStart);
            if (caption.startsWith(kRunningHead, Qt::CaseSensitive)) {
                r->setText(kRunningHead);
                r->Collapse(wdCollapseEnd);
                caption = caption.mid(kRunningHead.size());
            }
            if (addSpace) {
                r->setText(QStringLiteral(" "));
                r->Collapse(wdCollapseStart);
            }
            r->Fields()->Add(r, wdFieldEmpty, oneClickCode(caption), false);
        } else {
            r->setText(addSpace ? caption + QLatin1Char(' ') : caption);
        }
    });
}

void KwPSection::build(const Array<bool>& parts, const ObjectPtr& PaperParams, const StringArray& sectionHints,
                       QString& productNameForFirstHint)
{
    Frame f(context(), kModule, "build", {}, this);
    const bool hasEditingHints = sectionHints.hasStorage();
    bool hasPreviousBreak = false;
    QString sectionHint;
    for (qint32 i = lower_; i <= upper_ && !f.left(); ++i) {
        f.run([&] {
            if (!parts(i))
                return;
            if (hasEditingHints) {
                sectionHint = sectionHints(i);
                if (sectionHint.isEmpty())
                    sectionHint = QString::fromLatin1(kHasEditingHint);
            }
            auto p = page(qint16(i));
            if (!p)
                throw noObject();
            p->build(hasPreviousBreak, mNewSectionAfterEveryPage, PaperParams, mEditingUrl, sectionHint,
                     productNameForFirstHint);
        });
    }
}

}  // namespace quillo::builder
