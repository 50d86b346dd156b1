#pragma once
// ISeriesTemplate: the series designation of a reference as the reference
// library and the series editor form use it: a numbered series ("2nd
// ser."), a new or an old series ("n.s.", "o.s."), or a text kept as typed.
//
//     auto series = partTemplate<kSeriesTemplateCode>(*settings, errors);
//     series->Reset(true, false);          // useDots, shortenedNumericSuffix
//     QString typed = QStringLiteral("2nd series");
//     series->Parse(typed);                // SeriesNumbered, SeriesNumber "2"
//     series->toString();                  // "2nd ser."
#include "references/interfaces/IPartTemplate.h"
#include "references/interfaces/PartTemplates.h"

#include <QString>

namespace quillo::reference {

enum SeriesTypeEnum : qint32 {
    SeriesNumbered = 0,  // the number is in SeriesNumber: "2nd ser."
    SeriesNew = 1,       // "n.s." (or "ns" without dots)
    SeriesOld = 2,       // "o.s." (or "os")
    NotASeries = 3,      // SeriesNumber holds the designation as typed
};

// Of the part template's members: Initialize keeps nothing (no engine);
// toString depends on the type and the two options alone (neither flag
// changes it; a type outside 0 to 3 gives ""), and ToFormattedString adds
// it as one plain phrase. Parse takes the text exactly as given (not
// trimmed, case-sensitive): "os" and "o.s." give SeriesOld and "ns" and
// "n.s." SeriesNew, keeping SeriesNumber; a text that begins with a number
// gives SeriesNumbered with that number ("12th" gives "12"); anything else
// NotASeries with the whole text. A text over 32,767 characters is the
// overflow error 6. previousStr is not used and str is not changed.
//
// Reset (IOutputTemplateSeries) sets whether new and old series are written
// with periods and whether the ordinals of 2 and 3 take the short suffix
// "d"; " ser." keeps its period either way.
class ISeriesTemplate : public IPartTemplate, public IOutputTemplateSeries {
public:
    // Any 32-bit value is kept.
    virtual SeriesTypeEnum SeriesType() const = 0;
    virtual void setSeriesType(SeriesTypeEnum value) = 0;
    // The series number without its suffix ("2"), or the designation as typed.
    virtual QString SeriesNumber() const = 0;
    virtual void setSeriesNumber(const QString& value) = 0;
};

}  // namespace quillo::reference
