// The word table: six advantages of preferring the gist of an experience,
// each a short label and one descriptive sentence, in fixed column widths
// so that the sentences wrap inside the description column.
#include "styles/apa/TableTemplates.h"

namespace quillo::apa {

namespace {

const Module kModule("TableWord", dumpNoTableVariables);

}  // namespace

const SampleTableLayout& TableWord::layout() const
{
    using namespace tablerows;
    // The body rows are left-aligned with their indents cleared; only the
    // heading row stays centred.
    static const SampleTableLayout table{
        .module = kModule,
        .columns = columns(),
        .title = QStringLiteral("Some Memorial and Processing Advantages of the Fuzzy-Processing Preference"),
        .widths = QStringLiteral("117.6,316.1"),
        .rows =
            {
                {TableStep::rule(columns(), kNoSpace), TableStep::cells({"Advantage", "Description"})},
                {TableStep::leftCells({"Trace availability",
                                       "Gist traces of an experience remain available in memory long after its "
                                       "verbatim traces have faded, so a person can still use the meaning of an "
                                       "event whose details are lost."})},
                {TableStep::leftCells({"Trace accessibility",
                                       "Gist traces are retrieved by a wider range of cues than verbatim traces, so "
                                       "their meaning comes to mind more easily."})},
                {TableStep::leftCells({"Trace malleability",
                                       "Gist traces resist change from interfering information, whereas verbatim "
                                       "traces are easily altered by later misleading cues."})},
                {TableStep::leftCells({"Processing simplicity",
                                       "Reasoning over the gist of a problem calls for fewer mental steps than "
                                       "reasoning over its exact details, so it is simpler to do."})},
                {TableStep::leftCells({"Processing accuracy",
                                       "Because gist representations are less sensitive to small errors in the "
                                       "encoding of the details, reasoning that is based on them tends to be much "
                                       "more accurate overall."})},
                {closingRule(columns()),
                 TableStep::leftCells({"Processing effort",
                                       "Processing at the level of gist places fewer demands on working memory than "
                                       "processing exact details, so the same task is done with far less mental "
                                       "effort."})},
            },
        .notes = {{QStringLiteral("This word table example is from APA 3.69, pg. 168."), true}},
    };
    return table;
}

}  // namespace quillo::apa
