#include "paper/builder/Main2.h"

#include "common/errortrap/rirProtector.h"
#include "paper/builder/KwPDocument.h"
#include "paper/builder/KwPPage.h"
#include "paper/builder/Library.h"

namespace quillo::builder {

namespace {
const Module kModule("Main2");
}

ObjectPtr Main2::Create(const QString& itemToBuild)
{
    return trap(context(), kModule, "Create", {{"itemToBuild", itemToBuild}}, [&]() -> ObjectPtr {
        if (itemToBuild == QLatin1String("KwPDocument"))
            return std::make_shared<KwPDocument>();
        return std::make_shared<KwPPage>();
    });
}

}  // namespace quillo::builder
