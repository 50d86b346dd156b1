#include "search/sources/KwDatabaseInterface.h"
#include "platform/automation/RequiredAs.h"

#include "search/Library.h"
#include "search/sources/SearchParameters.h"

namespace quillo::search {

namespace {

const Module kModule("KwDatabaseInterface");

}  // namespace

std::shared_ptr<Dictionary> KwDatabaseInterface::parameters() const
{
    if (!mSearchParameters)
        throw Error::objectNotSet();
    return mSearchParameters;
}

void KwDatabaseInterface::Initialize(const ObjectPtr& parser, const QString& websiteAddress)
{
    trap(context(), kModule, "Initialize", {{"parser", parser}, {"websiteAddress", websiteAddress}}, this, [&] {
        requiredAs<IRecordParser>(parser, CastErrors::alike(CastError::TypeMismatch));
        mSearchParameters = std::make_shared<Dictionary>();
        if (!websiteAddress.isEmpty())
            mSearchParameters->Add(qint32(kSearchQuery), websiteAddress);
        mSearchParameters->Add(qint32(kSearchDatabase), parser);
        mSearchParameters->Add(qint32(kSearchLocation), SearchType());
        mSearchParameters->Add(qint32(kSearchTerm), QString());
    });
}

QString KwDatabaseInterface::SearchType()
{
    return trap(context(), kModule, "SearchType[Get]", {}, this,
                [&] { return parameters()->Exists(qint32(kSearchQuery)) ? QStringLiteral("1") : QStringLiteral("0"); });
}

void KwDatabaseInterface::setSearchTerms(const QString& searchTerm, const QString& libraryServerName)
{
    trap(context(), kModule, "setSearchTerms", {{"searchTerm", searchTerm}, {"libraryServerName", libraryServerName}},
         this, [&] { parameters()->setItem(qint32(kSearchTerm), searchTerm); });
}

QString KwDatabaseInterface::searchTerm()
{
    return trap(context(), kModule, "searchTerm[Get]", {}, this,
                [&] { return searchParameterText(*parameters(), kSearchTerm); });
}

QString KwDatabaseInterface::libraryName()
{
    return trap(context(), kModule, "libraryName[Get]", {}, this,
                [&] { return searchParameterText(*parameters(), kSearchLibraryName); });
}

std::shared_ptr<Dictionary> KwDatabaseInterface::searchParameters()
{
    return trap(context(), kModule, "searchParameters[Get]", {}, this, [&] { return parameters(); });
}

qint16 KwDatabaseInterface::getRecordValues(const QString& record, StringArray& values)
{
    return trap(context(), kModule, "getRecordValues", {{"record", record}}, this, [&]() -> qint16 {
        const IRecordParserPtr p = parser();
        if (!p)
            throw Error::objectNotSet();
        return p->getRecordValues(record, values);
    });
}

IRecordParserPtr KwDatabaseInterface::parser()
{
    return trap(context(), kModule, "parser[Get]", {}, this, [&] {
        return std::dynamic_pointer_cast<IRecordParser>(parameters()->Item(qint32(kSearchDatabase)).object());
    });
}

void KwDatabaseInterface::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mSearchParameters"), mSearchParameters);
}

}  // namespace quillo::search
