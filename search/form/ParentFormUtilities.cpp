#include "search/form/ParentFormUtilities.h"

#include "search/Library.h"

namespace quillo::search {

namespace {

const Module kModule("ParentFormUtilities");

}  // namespace

void ParentFormUtilities::Initialize(const reference::ISubformCallbackStubPtr& callbackToSubformUtilities)
{
    trap(context(), kModule, "Initialize", {}, this, [&] { mCallbackToSubformUtilities = callbackToSubformUtilities; });
}

reference::ISubformCallbackStub& ParentFormUtilities::stub() const
{
    if (!mCallbackToSubformUtilities)
        throw Error::objectNotSet(QString::fromLatin1(kLibraryName));
    return *mCallbackToSubformUtilities;
}

ObjectPtr ParentFormUtilities::myRevizeRodeziroStub()
{
    return trap(context(), kModule, "myRevizeRodeziroStub[Get]", {}, this,
                [&] { return stub().myRevizeRodeziroStub(); });
}

QString ParentFormUtilities::websiteAddress(QString& fileName)
{
    return trap(context(), kModule, "websiteAddress[Get]", {{"fileName", fileName}}, this,
                [&] { return stub().WebsiteAddress(fileName); });
}

void ParentFormUtilities::TooltipShow(QString& str)
{
    trap(context(), kModule, "TooltipShow", {{"str", str}}, this, [&] { stub().TooltipShow(str); });
}

void ParentFormUtilities::TooltipHide()
{
    trap(context(), kModule, "TooltipHide", {}, this, [&] { stub().TooltipHide(); });
}

QString ParentFormUtilities::formatAuthor(QString& str)
{
    return trap(context(), kModule, "formatAuthor", {{"str", str}}, this, [&] { return stub().formatAuthor(str); });
}

void ParentFormUtilities::SynchronizeToValues(qint16& referenceIndex, QStringList& values)
{
    trap(context(), kModule, "SynchronizeToValues", {{"referenceIndex", referenceIndex}}, this,
         [&] { stub().SynchronizeToValues(referenceIndex, values); });
}

void ParentFormUtilities::AddReferenceToMyRevizeRodeziro()
{
    trap(context(), kModule, "AddReferenceToMyRevizeRodeziro", {}, this,
         [&] { stub().AddReferenceToMyRevizeRodeziro(); });
}

void ParentFormUtilities::ShowHelp()
{
    trap(context(), kModule, "ShowHelp", {}, this, [&] { stub().ShowHelp(); });
}

void ParentFormUtilities::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mCallbackToSubformUtilities"), mCallbackToSubformUtilities);
}

}  // namespace quillo::search
