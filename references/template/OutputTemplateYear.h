#pragma once
// OutputTemplateYear: the year template (field type 5). It holds the year of
// a reference as a year type and a text without markers, renders it in the
// style's form, reads typed text back, and tells whether any text is a year.
// The style's settings say which year types the style supports (the year
// editor enables its options by them) and which circa text it prints; the
// rendering itself never consults them.
//
//     OutputTemplateYear year;
//     year.Initialize();
//     year.Reset({.supportForthcoming = true, .supportYearGuess = true, .circa = QStringLiteral("c."),
//                 .supportYearForSure = true, .useDefaultNoDate = true});
//     QString typed = QStringLiteral(" [ca.1990] ");
//     year.Parse(typed);        // yearApproximate; typed and Year() are "1990"
//     year.toString();          // "[c. 1990]"
//
// A template that was only created parses, renders and answers isYear (its
// no-date text is then empty); Reset and Supports need Initialize first and
// fail with error 9 without it. Every member runs under the error-trapping
// frame.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IYearTemplate.h"

namespace quillo::template_ {

using reference::IYearTemplate;
using reference::YearTemplateOptions;
using reference::YearTypeEnum;

class OutputTemplateYear : public Object, public IYearTemplate, public ModuleVariables {
public:
    YearTypeEnum yearType() const override { return mYearType; }
    void setYearType(YearTypeEnum value) override { mYearType = value; }
    QString Year() const override { return mYear; }
    void setYear(const QString& value) override { mYear = value; }

    void Initialize(reference::IFormattedStringPtr formattedStr = nullptr) override;
    void Reset(const YearTemplateOptions& options) override;
    std::shared_ptr<IYearTemplate> Clone() override;
    void ToFormattedString(reference::IFormattedString& formattedStr, bool isFootnote,
                           bool shortenedVersion = false) override;
    QString toString(bool isFootnote = true, bool shortenedVersion = false) override;
    QString formatStr(QString& str) override;
    bool Supports(YearTypeEnum type) override;
    void Parse(QString& str, const QString& previousStr = QString()) override;
    bool isYear(const QString& possibleYear) override;

    // Inside the template library: Clone's second half, on the new copy
    // (Initialize, then the copied state; the support table is copied).
    void CloneImpl(const QString& noDate, const QString& circa, const Array<bool>& supportOptions,
                   const QString& theYear, YearTypeEnum theYearType);
    // Sets the year type from the markers of str and takes them out; every
    // comparison is exact:
    //   "n.d.", "date unknown"      yearNotKnown, str empty
    //   "forthcoming"               yearForthcoming, str empty
    //   "[c. 1990]", "[ca.1990]"    yearApproximate ("c." then "ca." after "[")
    //   "[1990 ?]"                  yearGuess
    //   "[1990]", "[1990"           yearForSure
    //   anything else               yearOriginalSource, str unchanged
    void parseAndRemoveYearType(QString& str);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    YearTypeEnum mYearType = reference::yearOriginalSource;
    QString mYear;
    // One entry per year type, 0 to MAX_YEAR_TYPE; no storage until Initialize.
    Array<bool> mSupportOptions;
    QString mNoDate;
    QString mCirca;
};

}  // namespace quillo::template_
