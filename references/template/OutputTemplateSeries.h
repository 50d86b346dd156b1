#pragma once
// OutputTemplateSeries: the series template (field type 10), the series
// designation of a journal or book series: a numbered series, a new or an
// old series, or a text kept as typed. It keeps no rendering engine: it
// writes its one piece of text itself.
//
//     OutputTemplateSeries series;
//     series.Initialize(nullptr);
//     series.Reset(true, true);                  // useDots, shortenedNumericSuffix
//     QString typed = QStringLiteral("2nd ser.");
//     series.Parse(typed);                       // SeriesNumbered, "2"
//     series.toString();                         // "2d ser."
//
// Renderings by type, with useDots and without:
//     SeriesNumbered  ordinal + " ser." ("21" gives "21th ser."), "" without a number
//     SeriesNew       "n.s."   "ns"
//     SeriesOld       "o.s."   "os"
//     NotASeries      SeriesNumber as it stands
//     anything else   ""
//
// Every member runs under the error-trapping frame.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/interfaces/ISeriesTemplate.h"

namespace quillo::template_ {

using reference::SeriesTypeEnum;

class OutputTemplateSeries : public Object, public reference::ISeriesTemplate, public ModuleVariables {
public:
    SeriesTypeEnum SeriesType() const override { return mSeriesType; }
    void setSeriesType(SeriesTypeEnum value) override { mSeriesType = value; }
    QString SeriesNumber() const override { return mSeriesNumber; }
    void setSeriesNumber(const QString& value) override { mSeriesNumber = value; }

    void Initialize(reference::IFormattedStringPtr formattedString = nullptr) override;
    void Reset(bool useDots, bool shortenedNumericSuffix) override;
    void ToFormattedString(reference::IFormattedString& formattedStr, bool isFootnote,
                           bool shortenedVersion = false) override;
    QString toString(bool isFootnote = true, bool shortenedVersion = false) override;
    void Parse(QString& str, const QString& previousStr = QString()) override;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    SeriesTypeEnum mSeriesType = reference::SeriesNumbered;
    QString mSeriesNumber;
    bool mUseDots = false;
    bool mShortenedNumericSuffix = false;
};

}  // namespace quillo::template_
