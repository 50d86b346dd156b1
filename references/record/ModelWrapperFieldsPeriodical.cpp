// The record's field properties for a periodical's type, title and
// supplement flag, the page fields (rendered by the current style's page
// template), the publication date and year (slot 8, two views), and the
// DOI, page and year tests.
#include "helpers/ui/CommonTestingFunctions.h"
#include "references/Library.h"
#include "references/interfaces/IPageTemplate.h"
#include "references/interfaces/IYearTemplate.h"
#include "references/record/ModelWrapper.h"
#include "references/record/RecordTemplates.h"

namespace quillo::reference {

using record::controllerTemplate;
using record::currentTemplate;
using record::kUninitialized;

namespace {

const Module kModule("ModelWrapper");

constexpr qint16 kYearType = 5;
constexpr qint16 kPageType = 6;

constexpr qint16 kDateSlot = 8;
constexpr qint16 kPageSlot = 10;
// A periodical's page range; a reference work's page option.
constexpr qint16 kRangeOrOptionSlot = 11;
// A book's part page range, appended after the book's other slots.
constexpr qint16 kPartPageRangeSlot = 21;
constexpr qint16 kPeriodicalSlot = 12;
constexpr qint16 kSupplementalSlot = 13;
constexpr qint16 kJournalSlot = 14;
constexpr qint16 kMagazineSlot = 15;
constexpr qint16 kNewspaperSlot = 16;

const QString kPeriodicalTrue = QStringLiteral("True");
const QString kPeriodicalFalse = QStringLiteral("False");
const QString kJournal = QStringLiteral("Journal");
const QString kMagazine = QStringLiteral("Magazine");
const QString kNewspaper = QStringLiteral("Newspaper");
const QString kUnknown = QStringLiteral("Unknown");

}  // namespace

// ---- Periodical type, title and supplement ------------------------------------

bool ModelWrapper::isJournal() const
{
    return trap(context(), kModule, "isJournal[Get]", {}, this, [&] { return PeriodicalType() == kJournal; });
}

bool ModelWrapper::isNewspaper() const
{
    return trap(context(), kModule, "isNewspaper[Get]", {}, this, [&] { return PeriodicalType() == kNewspaper; });
}

void ModelWrapper::setPeriodicalType(const QString& val)
{
    trap(context(), kModule, "PeriodicalType[Let]", {{"val", val}}, this, [&] {
        // Any other text is a newspaper; all three flags are written.
        const bool journal = val == kJournal;
        const bool magazine = val == kMagazine;
        const bool newspaper = !journal && !magazine && val != kUnknown;
        setValue(kJournalSlot, journal ? kPeriodicalTrue : kPeriodicalFalse);
        setValue(kMagazineSlot, magazine ? kPeriodicalTrue : kPeriodicalFalse);
        setValue(kNewspaperSlot, newspaper ? kPeriodicalTrue : kPeriodicalFalse);
    });
}

QString ModelWrapper::PeriodicalType() const
{
    return trap(context(), kModule, "PeriodicalType[Get]", {}, this, [&] {
        // The first flag set wins; the later slots are not read.
        if (value(kJournalSlot) == kPeriodicalTrue)
            return kJournal;
        if (value(kMagazineSlot) == kPeriodicalTrue)
            return kMagazine;
        if (value(kNewspaperSlot) == kPeriodicalTrue)
            return kNewspaper;
        return kUnknown;
    });
}

QString ModelWrapper::Periodical() const { return slotText("Periodical[Get]", kPeriodicalSlot); }
void ModelWrapper::setPeriodical(const QString& val) { setSlotText("Periodical[Let]", kPeriodicalSlot, val); }

QString ModelWrapper::PeriodicalIsSupplemental() const
{
    return slotText("PeriodicalIsSupplemental[Get]", kSupplementalSlot);
}

void ModelWrapper::setPeriodicalIsSupplemental(const QString& val)
{
    setSlotText("PeriodicalIsSupplemental[Let]", kSupplementalSlot, val);
}

// ---- Pages --------------------------------------------------------------------

bool ModelWrapper::isDOI(QString& str)
{
    return trap(context(), kModule, "isDOI", {{"str", str}}, this,
                [&] { return currentTemplate<IPageTemplate>(mController, kPageType, "isDOI")->isDOI(str); });
}

bool ModelWrapper::isPage(const QString& str)
{
    return trap(context(), kModule, "isPage", {{"str", str}}, this, [&] {
        const QString text = str == kUninitialized ? value(kPageSlot) : str;
        return currentTemplate<IPageTemplate>(mController, kPageType, "isPage")->isPage(text);
    });
}

bool ModelWrapper::PageOption() const
{
    return trap(context(), kModule, "PageOption[Get]", {}, this, [&] {
        // Only a reference work cited as an entire article turns the page off.
        return value(kRangeOrOptionSlot) != kPeriodicalFalse;
    });
}

QString ModelWrapper::shortenedPage(const QString& pageText, bool forcePagePrefix)
{
    return trap(context(), kModule, "shortenedPage", {{"Page", pageText}, {"forcePagePrefix", forcePagePrefix}}, this,
                [&] {
                    auto page = currentTemplate<IPageTemplate>(mController, kPageType, "setInCitation");
                    QString text = pageText;
                    page->Parse(text);
                    page->setInCitation(forcePagePrefix);
                    const QString result = page->toString();
                    // The template is shared with the style's rendering.
                    page->setInCitation(false);
                    return result;
                });
}

QString ModelWrapper::Page()
{
    return trap(context(), kModule, "Page[Get]", {}, this, [&] {
        if (!PageOption())
            return QString();
        return shortenedPage(value(kPageSlot), false);
    });
}

QString ModelWrapper::PageCitation()
{
    return trap(context(), kModule, "PageCitation[Get]", {}, this, [&] {
        if (!PageOption())
            return QString();
        return shortenedPage(value(kPageSlot), true);
    });
}

void ModelWrapper::setPage(const QString& val)
{
    trap(context(), kModule, "Page[Let]", {{"val", val}}, this, [&] {
        const QString option = value(kRangeOrOptionSlot);
        if (option == kPeriodicalTrue || option == kPeriodicalFalse) {
            // A reference work: an empty page means the entire article.
            if (val.isEmpty()) {
                setValue(kRangeOrOptionSlot, kPeriodicalFalse);
                return;
            }
            setValue(kRangeOrOptionSlot, kPeriodicalTrue);
        }
        setValue(kPageSlot, val);
    });
}

void ModelWrapper::setPageRange(const QString& val) { setSlotText("PageRange[Let]", kRangeOrOptionSlot, val); }

QString ModelWrapper::PageRange()
{
    // Whatever the page option says.
    return trap(context(), kModule, "PageRange[Get]", {}, this,
                [&] { return shortenedPage(value(kRangeOrOptionSlot), false); });
}

bool ModelWrapper::hasPartPageRangeSlot() const
{
    // A record made with the book's earlier slot count has none.
    return mValues.hasStorage() && kPartPageRangeSlot <= mValues.uBound();
}

QString ModelWrapper::PartPageRange(bool forcePagePrefix)
{
    return trap(context(), kModule, "PartPageRange[Get]", {{"forcePagePrefix", forcePagePrefix}}, this, [&] {
        if (SubWork().trimmed().isEmpty())
            return QString();
        const QString range = hasPartPageRangeSlot() ? value(kPartPageRangeSlot).trimmed() : QString();
        if (!range.isEmpty())
            return shortenedPage(range, forcePagePrefix);
        const QString page = value(kPageSlot);
        if (!CommonTestingFunctions::isPartPageRange(shortenedPage(page, false)))
            return QString();
        return shortenedPage(page, forcePagePrefix);
    });
}

void ModelWrapper::movePartRangeOutOfPage()
{
    trap(context(), kModule, "movePartRangeOutOfPage", {}, this, [&] {
        if (!hasPartPageRangeSlot() || !value(kPartPageRangeSlot).trimmed().isEmpty() || SubWork().trimmed().isEmpty())
            return;
        const QString page = value(kPageSlot);
        if (!CommonTestingFunctions::isPartPageRange(shortenedPage(page, false)))
            return;
        setValue(kPartPageRangeSlot, page);
        setValue(kPageSlot, QString());
    });
}

// ---- Publication date and year (slot 8) -----------------------------------------

QString ModelWrapper::PublishDate()
{
    return trap(context(), kModule, "PublishDate[Get]", {}, this, [&] {
        const QString stored = value(kDateSlot);
        return currentModel()->FormatDate(stored, false, false);
    });
}

void ModelWrapper::setPublishDate(const QString& val)
{
    trap(context(), kModule, "PublishDate[Let]", {{"val", val}}, this,
         [&] { setValue(kDateSlot, currentModel()->FormatDate(val, false, true)); });
}

bool ModelWrapper::isYear(const QString& str)
{
    return trap(context(), kModule, "isYear", {{"str", str}}, this, [&] {
        const QString text = str == kUninitialized ? value(kDateSlot) : str;
        return currentTemplate<IYearTemplate>(mController, kYearType, "isYear")->isYear(text);
    });
}

QString ModelWrapper::Year()
{
    return trap(context(), kModule, "Year[Get]", {}, this, [&] {
        QString text = value(kDateSlot);
        return currentModel()->formatStr(kYearType, text, false, QString(), false);
    });
}

void ModelWrapper::setYear(const QString& val)
{
    trap(context(), kModule, "Year[Let]", {{"val", val}}, this, [&] {
        // The controller's year template: a form no style changes.
        QString text = val;
        setValue(kDateSlot, controllerTemplate<IYearTemplate>(mController, kYearType, "formatStr")->formatStr(text));
    });
}

}  // namespace quillo::reference
