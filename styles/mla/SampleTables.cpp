#include "styles/mla/SampleTables.h"

#include "styles/mla/Library.h"
#include "styles/mla/Sequence.h"
#include "styles/mla/TableComprehensive.h"

namespace quillo::mla::DocumentBuilder {

namespace {

const Module& kModule = builderModule();

constexpr qint16 kComprehensiveButton = 1;

}  // namespace

qint16 TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips)
{
    Frame f(context(), kModule, "TableFormMetaData[Get]");
    f.run([&] {
        ButtonNames = StringArray::fromList({QStringLiteral("Comprehensive &Example")});
        ButtonTooltips = StringArray::fromList({QStringLiteral(
            "Insert an example that demonstrates all the MLA rules for tables found in MLA Handbook 4.5, pg 119.")});
    });
    return 0;
}

ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata)
{
    Frame f(context(), kModule, "TableTemplate[Get]", {{"buttonClickedIndex", buttonClickedIndex}});
    ObjectPtr result;
    // The caption's title on its own line with a hanging indent; the simple
    // table's notes in the indented "Source:" form.
    f.run([&] { metadata(6) = QStringLiteral("True"); });
    f.run([&] { metadata(11) = QStringLiteral("True"); });
    f.run([&] {
        if (buttonClickedIndex == kComprehensiveButton)
            result = std::make_shared<TableComprehensive>();
    });
    return result;
}

}  // namespace quillo::mla::DocumentBuilder
