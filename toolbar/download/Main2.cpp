#include "toolbar/download/Main2.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/ObjectFactory.h"
#include "toolbar/download/DSAVerify.h"
#include "toolbar/download/Library.h"

namespace quillo::toolbar::download {

namespace {

const Module kModule("Main2");

}  // namespace

std::shared_ptr<IDSAVerify> Main2::CreateDSAVerify()
{
    return trap(context(), kModule, "CreateDSAVerify", {},
                [] { return std::static_pointer_cast<IDSAVerify>(std::make_shared<DSAVerify>()); });
}

}  // namespace quillo::toolbar::download

namespace quillo {

void registerQuilloToolbarDownload(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(toolbar::download::kProgId),
                          QString::fromLatin1(toolbar::download::kClassId),
                          [] { return std::static_pointer_cast<Object>(std::make_shared<toolbar::download::Main2>()); });
}

}  // namespace quillo
