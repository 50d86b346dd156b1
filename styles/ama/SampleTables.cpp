#include "styles/ama/SampleTables.h"

#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/ama/Library.h"
#include "styles/ama/Sequence.h"
#include "styles/ama/TableComprehensive.h"

namespace quillo::ama::DocumentBuilder {

namespace {

const Module& kModule = builderModule();

constexpr qint16 kComprehensiveButton = 1;
// The generator's metadata slots: the caption label in bold, the simple
// table's column headings in bold.
constexpr qint32 kBoldCaptionSlot = 7;
constexpr qint32 kBoldHeadingsSlot = 10;

}  // namespace

qint16 TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips)
{
    Frame f(context(), kModule, "TableFormMetaData[Get]");
    kwstring::Main2& strings = kwstring::instanceFor(context());
    f.run(
        [&] { strings.StringArray(ButtonNames, vb::MakeArray({Variant(QStringLiteral("Comprehensive &Example"))})); });
    f.run([&] {
        strings.StringArray(
            ButtonTooltips,
            vb::MakeArray({Variant(QStringLiteral("Insert an example that demonstrates all the AMA rules for tables "
                                                  "found in AMA 4.1, pg 82-97."))}));
    });
    return 0;
}

ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata)
{
    Frame f(context(), kModule, "TableTemplate[Get]", {{"buttonClickedIndex", buttonClickedIndex}});
    ObjectPtr result;
    f.run([&] { metadata(kBoldCaptionSlot) = QStringLiteral("True"); });
    f.run([&] { metadata(kBoldHeadingsSlot) = QStringLiteral("True"); });
    f.run([&] {
        if (buttonClickedIndex == kComprehensiveButton)
            result = std::make_shared<TableComprehensive>();
    });
    return result;
}

}  // namespace quillo::ama::DocumentBuilder
