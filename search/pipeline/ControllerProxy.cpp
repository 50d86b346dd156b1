#include "search/pipeline/ControllerProxy.h"

#include "search/Library.h"

namespace quillo::search {

namespace {
const Module kModule("ControllerProxy");
}

void ControllerProxy::Initialize(std::shared_ptr<reference::ISearchControllerProxy> controller)
{
    trap(context(), kModule, "Initialize", {}, this, [&] { mController = std::move(controller); });
}

reference::ISearchControllerProxy& ControllerProxy::controller() const
{
    if (!mController)
        throw Error::objectNotSet();
    return *mController;
}

void ControllerProxy::SelectItem(const QString& author, const QString& title)
{
    trap(context(), kModule, "SelectItem", {{"author", author}, {"title", title}}, this,
         [&] { controller().SelectItem(author, title); });
}

qint16 ControllerProxy::getVotesFromSearchResults(const QString& author, const QString& title)
{
    return trap(context(), kModule, "getVotesFromSearchResults", {{"author", author}, {"title", title}}, this,
                [&] { return controller().getVotesFromSearchResults(author, title); });
}

void ControllerProxy::UpdateLocation(StringArray& Data, bool& isExistingEntry, QString& oldLocation,
                                     QString& newLocation)
{
    trap(context(), kModule, "UpdateLocation",
         {{"Data", Data},
          {"isExistingEntry", isExistingEntry},
          {"oldLocation", oldLocation},
          {"newLocation", newLocation}},
         this, [&] { controller().UpdateLocation(Data, isExistingEntry, oldLocation, newLocation); });
}

void ControllerProxy::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mController"), std::dynamic_pointer_cast<Object>(mController));
}

}  // namespace quillo::search
