#include "styles/apa/SampleTables.h"

#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/apa/Library.h"
#include "styles/apa/Sequence.h"
#include "styles/apa/TableTemplates.h"

#include <functional>

namespace quillo::apa::DocumentBuilder {

namespace {

const Module& kModule = builderModule();

// One chooser button: its caption ("&" before the access key), its HTML
// tooltip and the template it makes.
struct ApaTableButton {
    const char* caption;
    const char* tooltip;
    std::function<ObjectPtr()> create;
};

template <class Table>
ObjectPtr makeTable()
{
    return std::make_shared<Table>();
}

const ApaTableButton kApaTableButtons[] = {
    {"&ANOVA (ANalysis Of VAriance)",
     "Report the source, degrees of freedom, and <i>F</i>&nbsp; ratios. Identify statistically significant "
     "<i>F</i>&nbsp; ratios with probability asterisks. (APA 3.69)",
     makeTable<TableAnova>},
    {"C&orrelation",
     "Report the correlations in two groups. Use dashes for correlations of the variable with itself. (APA 3.62)",
     makeTable<TableCorrelation>},
    {"&LISREL (LInear Structural RELations)",
     "Present the means, standard deviations, and intercorrelations of the entire set of varibles. (APA 3.69)",
     makeTable<TableLisrel>},
    {"&Model comparison (multiple LISREL)", "Compare multiple models in LISREL analyses. (APA 3.69)",
     makeTable<TableModelComparison>},
    {"&Regression",
     "List both unstandardized and standardized coefficients. Specify whether you used hierarchical or "
     "simultaneous analysis. (APA 3.69)",
     makeTable<TableRegression>},
    {"&Word",
     "Present qualitative comparisons or descriptive information. Word tables illustrate the discussion in the "
     "text; they should not repeat the discussion. (APA 3.69)",
     makeTable<TableWord>},
    {"&Noncanonical",
     "The judicious use of noncanonical forms can be effective but must always be motivated by the special "
     "circumstances of the data array. (APA 3.62)",
     makeTable<TableNoncanonical>},
};
constexpr qint16 kApaTableButtonCount = qint16(std::size(kApaTableButtons));

// The last button is the noncanonical table.
constexpr qint16 kNoncanonicalButtons = 1;

// The metadata entries every APA table shares, in the order they are set:
// the title on its own line in italic, the number columns bottom-aligned,
// the general notes' lead-in, the simple table's thick closing rule.
const std::pair<qint32, const char*> kApaTableEntries[] = {
    {5, "True"},
    {8, "True"},
    {9, "Note."},
    {12, "True"},
};

}  // namespace

qint16 TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips)
{
    Frame f(context(), kModule, "TableFormMetaData[Get]");
    kwstring::Main2& strings = kwstring::instanceFor(context());
    VariantArray captions(0, kApaTableButtonCount - 1);
    VariantArray tooltips(0, kApaTableButtonCount - 1);
    for (qint16 i = 0; i < kApaTableButtonCount; ++i) {
        captions(i) = Variant(QString::fromUtf8(kApaTableButtons[i].caption));
        tooltips(i) = Variant(QString::fromUtf8(kApaTableButtons[i].tooltip));
    }
    f.run([&] { strings.StringArray(ButtonNames, captions); });
    f.run([&] { strings.StringArray(ButtonTooltips, tooltips); });
    return kNoncanonicalButtons;
}

ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata)
{
    Frame f(context(), kModule, "TableTemplate[Get]", {{"buttonClickedIndex", buttonClickedIndex}});
    ObjectPtr result;
    for (const auto& [entry, value] : kApaTableEntries)
        if (!f.run([&] { metadata(entry) = QString::fromLatin1(value); }))
            return result;
    f.run([&] {
        if (buttonClickedIndex >= 1 && buttonClickedIndex <= kApaTableButtonCount)
            result = kApaTableButtons[buttonClickedIndex - 1].create();
    });
    return result;
}

}  // namespace quillo::apa::DocumentBuilder
