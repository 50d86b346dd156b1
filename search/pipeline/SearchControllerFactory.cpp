#include "search/pipeline/SearchControllerFactory.h"

#include "search/pipeline/InternalCallback.h"
#include "search/pipeline/SearchForemanPool.h"
#include "search/sources/KwDatabaseInterface.h"
#include "search/sources/KwDatabaseParser.h"
#include "search/sources/KwLibraryInterface.h"

namespace quillo::search {

ISearchForemanPoolPtr SearchControllerFactory::createPool(qint32) { return std::make_shared<SearchForemanPool>(); }

std::shared_ptr<KwDatabaseParser>
SearchControllerFactory::createParser(const ObjectPtr& callbackToModel,
                                      const std::shared_ptr<InternalCallback>& callbackToMe)
{
    auto parser = std::make_shared<KwDatabaseParser>();
    parser->Initialize(callbackToModel, callbackToMe);
    return parser;
}

std::shared_ptr<KwDatabaseInterface>
SearchControllerFactory::createDatabaseSource(const std::shared_ptr<KwDatabaseParser>& parser,
                                              const QString& websiteAddress)
{
    auto source = std::make_shared<KwDatabaseInterface>();
    source->Initialize(parser, websiteAddress);
    return source;
}

std::shared_ptr<KwLibraryInterface>
SearchControllerFactory::createCatalogueSource(const reference::IEditorCallbackPtr& callbackToSubformProxy,
                                               const ILibraryComboBoxPtr& LibraryComboBox)
{
    auto source = std::make_shared<KwLibraryInterface>();
    source->Initialize(callbackToSubformProxy, LibraryComboBox);
    return source;
}

}  // namespace quillo::search
