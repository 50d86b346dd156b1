#pragma once
// IYearTemplate: the year template as the other libraries reach it.
// It holds one year of a reference (its type and its text without markers),
// renders it in the style's form and reads typed text back; isYear tells
// whether any text is a year, for the parsers of every style.
//
//     auto year = partTemplate<kYearTemplateCode>(*settings, errors);
//     year->Reset({.supportForthcoming = true, .supportYearGuess = true, .circa = QStringLiteral("c."),
//                  .supportYearForSure = true, .useDefaultNoDate = true});
//     QString typed = QStringLiteral("[ca.1990]");
//     year->formatStr(typed);              // "[c. 1990]"; typed is now "1990"
//     year->isYear(QStringLiteral("1990a"));   // true
//
// Renderings of the year 1990 with the circa text "c.", by year type:
// 1990, n.d., [1990?], [c. 1990], [1990], forthcoming.
#include "references/interfaces/IPartTemplate.h"
#include "references/interfaces/PartTemplates.h"

#include <QString>

#include <memory>

namespace quillo::reference {

// The year types. MAX_YEAR_TYPE is the highest type, not their number.
enum YearTypeEnum : qint32 {
    yearOriginalSource = 0,  // as the source prints it: 1990
    yearNotKnown = 1,        // no date: n.d.
    yearGuess = 2,           // [1990?]
    yearApproximate = 3,     // [c. 1990]
    yearForSure = 4,         // supplied by the writer: [1990]
    yearForthcoming = 5,     // forthcoming
    MAX_YEAR_TYPE = 5,
};

// Of the part template's members: Initialize makes a fresh support table
// (printed years and no date supported, the other types not) and neither
// uses nor keeps the formatted text; Parse reads the year type and the year
// from str, which is trimmed and loses its markers ("n.d.", "date unknown",
// "forthcoming", "[", "c.", "ca.", "?]", "]"), previousStr unused; toString
// is the current year in the style's form whatever the style supports (a
// type outside 0 to 5 gives "", neither flag changes it), and
// ToFormattedString adds it as one plain phrase. Parse, toString and isYear
// work on a template that was only created.
//
// Reset (IOutputTemplateYear) sets which of the year types 2 to 5 the style
// supports (approximate years exactly when circa is not empty), the circa
// text as given and the no-date text "n.d." (useDefaultNoDate changes
// nothing). Error 9 before Initialize, with nothing changed.
class IYearTemplate : public IPartTemplate, public IOutputTemplateYear {
public:
    // The current year: its type (any value is taken) and its text.
    virtual YearTypeEnum yearType() const = 0;
    virtual void setYearType(YearTypeEnum value) = 0;
    virtual QString Year() const = 0;
    virtual void setYear(const QString& value) = 0;

    // An independent copy that renders, parses and supports the same.
    virtual std::shared_ptr<IYearTemplate> Clone() = 0;
    // Parses str (which then holds the year without markers) and returns the
    // year in this template's form.
    virtual QString formatStr(QString& str) = 0;
    // Whether the style supports a year type; error 9 outside 0 to 5 and
    // before Initialize.
    virtual bool Supports(YearTypeEnum type) = 0;
    // Whether the text is a year: "n.d.", "date unknown", "forthcoming", or,
    // once its markers, one trailing letter and anything from its last "-"
    // are gone, four digits from 1000 to 9999 (1990, 1990a, 1990-91,
    // [c. 1990]). The current year is the same afterwards.
    virtual bool isYear(const QString& possibleYear) = 0;
};

using IYearTemplatePtr = std::shared_ptr<IYearTemplate>;

}  // namespace quillo::reference
