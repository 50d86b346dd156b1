#include "search/sources/KwLibraryInterface.h"

#include "references/interfaces/IAuthorTemplate.h"
#include "search/Library.h"
#include "search/sources/CatalogueQuery.h"
#include "search/sources/CommonTestingFunctions.h"
#include "search/sources/LibraryServers.h"
#include "search/sources/SearchParameters.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::search {

namespace {

const Module kModule("KwLibraryInterface");

const QString kDatabaseServerNameSetting = QStringLiteral("DatabaseServerName");
const QString kRecommendedLibrary = QStringLiteral("Library of Congress");

}  // namespace

std::shared_ptr<Dictionary> KwLibraryInterface::parameters() const
{
    if (!mSearchParameters)
        throw Error::objectNotSet();
    return mSearchParameters;
}

void KwLibraryInterface::Initialize(const reference::IEditorCallbackPtr& callbackToSubformProxy,
                                    const ILibraryComboBoxPtr& LibraryComboBox)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    StringArray names;
    f.run([&] { mCallbackToSubformProxy = callbackToSubformProxy; }) &&
        f.run([&] { mServers = initializeServerList(); }) && f.run([&] {
            if (!LibraryComboBox)
                throw Error::objectNotSet();
            BibliographyServerNames(names);
            for (qint32 i = names.lBound(); i <= names.uBound(); ++i)
                LibraryComboBox->AddItem(names(i));
        }) &&
        f.run([&] { LibraryComboBox->setText(RecommendedServerName(LastUsedLibraryName())); }) && f.run([&] {
            mSearchParameters = std::make_shared<Dictionary>();
            mSearchParameters->Add(qint32(kSearchLocation), SearchType());
            mSearchParameters->Add(qint32(kSearchTerm), QString());
            mSearchParameters->Add(qint32(kSearchHost), QString());
            mSearchParameters->Add(qint32(kSearchPort), QString());
            mSearchParameters->Add(qint32(kSearchQuery), QString());
        });
}

std::shared_ptr<Dictionary> KwLibraryInterface::initializeServerList()
{
    return trap(context(), kModule, "initializeServerList", {}, this, [&] {
        auto table = std::make_shared<Dictionary>();
        for (const LibraryServer& server : libraryServers())
            table->Add(server.displayName(), libraryServerAddress(context(), server));
        return table;
    });
}

void KwLibraryInterface::BibliographyServerNames(StringArray& names)
{
    trap(context(), kModule, "BibliographyServerNames", {}, this, [&] {
        QStringList out;
        const VariantArray keys = mServers->Keys();
        for (qint32 i = 0; i < mServers->Count(); ++i)
            out << keys(i).toString();
        names = StringArray::fromList(out);
    });
}

QString KwLibraryInterface::RecommendedServerName(const QString& storedServerName)
{
    return trap(context(), kModule, "RecommendedServerName", {{"storedServerName", storedServerName}}, this,
                [&] { return mServers->Exists(storedServerName) ? storedServerName : kRecommendedLibrary; });
}

QString KwLibraryInterface::LastUsedLibraryName()
{
    return trap(context(), kModule, "LastUsedLibraryName[Get]", {}, this, [&] {
        if (!mCallbackToSubformProxy)
            throw Error::objectNotSet();
        QString key = kDatabaseServerNameSetting;
        return mCallbackToSubformProxy->getPersistentValue(key);
    });
}

void KwLibraryInterface::setLastUsedLibraryName(const QString& serverName)
{
    trap(context(), kModule, "LastUsedLibraryName[Let]", {{"serverName", serverName}}, this, [&] {
        if (!mCallbackToSubformProxy)
            throw Error::objectNotSet();
        QString key = kDatabaseServerNameSetting;
        QString value = serverName;
        mCallbackToSubformProxy->setPersistentValue(key, value);
    });
}

QString KwLibraryInterface::SearchType()
{
    return trap(context(), kModule, "SearchType[Get]", {}, this, [&] { return QStringLiteral("2"); });
}

IRecordParserPtr KwLibraryInterface::parser()
{
    // The catalogue's records are read by this object itself.
    return trap(context(), kModule, "parser[Get]", {}, this,
                [&] { return std::dynamic_pointer_cast<IRecordParser>(shared_from_this()); });
}

void KwLibraryInterface::setSearchTerms(const QString& searchTerm, const QString& libraryServerName)
{
    Frame f(context(), kModule, "setSearchTerms",
            {{"searchTerm", searchTerm}, {"libraryServerName", libraryServerName}}, this);
    f.run([&] { parameters()->setItem(qint32(kSearchTerm), searchTerm); }) &&
        f.run([&] { parameters()->setItem(qint32(kSearchQuery), generateQueryString(searchTerm)); }) &&
        f.run([&] { updateSearchParametersForLibrary(libraryServerName); });
}

void KwLibraryInterface::updateSearchParametersForLibrary(const QString& libraryServerName)
{
    trap(context(), kModule, "updateSearchParametersForLibrary", {{"libraryServerName", libraryServerName}}, this, [&] {
        Dictionary& p = *parameters();
        if (searchParameterText(p, kSearchLibraryName) == libraryServerName)
            return;
        p.setItem(qint32(kSearchLibraryName), libraryServerName);
        const QString address =
            mServers->Exists(libraryServerName) ? mServers->Item(libraryServerName).toString() : QString();
        auto& strings = kwstring::instanceFor(context());
        const StringArray hostAndRest = strings.parseString(address, QStringLiteral(":"), 2);
        p.setItem(qint32(kSearchHost), hostAndRest(0));
        const StringArray portAndDatabase = strings.parseString(hostAndRest(1), QStringLiteral("/"), 2);
        p.setItem(qint32(kSearchPort), portAndDatabase(0));
        p.setItem(qint32(kSearchDatabase), portAndDatabase(1));
    });
}

QString KwLibraryInterface::generateQueryString(const QString& searchTerm)
{
    return trap(context(), kModule, "generateQueryString", {{"searchTerm", searchTerm}}, this, [&]() -> QString {
        if (searchTerm.isEmpty())
            return {};
        if (CommonTestingFunctions::isISBN(searchTerm))
            return CatalogueQuery::isbnQuery(searchTerm);
        if (!mCallbackToSubformProxy)
            throw Error::objectNotSet();
        qint16 authorType = 0;
        const auto authorTemplate = std::dynamic_pointer_cast<reference::IAuthorTemplate>(
            mCallbackToSubformProxy->DefaultOutputTemplate(authorType));
        if (!authorTemplate)
            throw Error::objectNotSet();
        QString copy = searchTerm;
        authorTemplate->Parse(copy, QString(), false);
        const StringArray authors = authorTemplate->authors();
        return CatalogueQuery::getQueryString(searchTerm, authors);
    });
}

QString KwLibraryInterface::searchTerm()
{
    return trap(context(), kModule, "searchTerm[Get]", {}, this,
                [&] { return searchParameterText(*parameters(), kSearchTerm); });
}

QString KwLibraryInterface::libraryName()
{
    return trap(context(), kModule, "libraryName[Get]", {}, this,
                [&] { return searchParameterText(*parameters(), kSearchLibraryName); });
}

std::shared_ptr<Dictionary> KwLibraryInterface::searchParameters()
{
    return trap(context(), kModule, "searchParameters[Get]", {}, this, [&] { return parameters(); });
}

qint16 KwLibraryInterface::getRecordValues(const QString& record, StringArray& values)
{
    Q_UNUSED(values);
    // Catalogue records are not read yet: a clear error instead of values.
    return trap(context(), kModule, "getRecordValues", {{"record", record}}, this,
                [&]() -> qint16 { throw Error::notSupported(QStringLiteral("getRecordValues")); });
}

void KwLibraryInterface::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mTitleAttributes"), mTitleAttributes);
    d(QStringLiteral("mRecord"), mRecord);
    d(QStringLiteral("incompatibleTitles"), incompatibleTitles);
    d(QStringLiteral("mCallbackToSubformProxy"), std::dynamic_pointer_cast<Object>(mCallbackToSubformProxy));
    d(QStringLiteral("mServers"), mServers);
    d(QStringLiteral("mSearchParameters"), mSearchParameters);
}

}  // namespace quillo::search
