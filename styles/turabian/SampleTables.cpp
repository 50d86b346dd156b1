#include "styles/turabian/SampleTables.h"

#include "common/errortrap/rirProtector.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/Sequence.h"
#include "styles/turabian/TableComprehensive.h"

namespace quillo::turabian::DocumentBuilder {

namespace {

const Module& kModule = builderModule();

}  // namespace

qint16 TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips)
{
    Frame f(context(), kModule, "TableFormMetaData[Get]");
    f.run([&] {
        ButtonNames = StringArray::fromList({QStringLiteral("Comprehensive &Example")});
        ButtonTooltips = StringArray::fromList({QStringLiteral(
            "Insert an example that demonstrates all the Turabian rules for tables found in Turabian 26.2, pg 363.")});
    });
    return 0;
}

ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata)
{
    Frame f(context(), kModule, "TableTemplate[Get]", {{"buttonClickedIndex", buttonClickedIndex}});
    ObjectPtr result;
    f.run([&] { metadata(9) = QStringLiteral("Source:"); });
    f.run([&] { result = std::make_shared<TableComprehensive>(); });
    return result;
}

}  // namespace quillo::turabian::DocumentBuilder
