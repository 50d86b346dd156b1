#pragma once
// SearchControllerFactory: makes the pools, the database parser and the
// three search sources of a search controller, each source and the parser
// already initialised with what the controller hands over. The default
// makes the library's own classes; the controller's tests derive from it to
// record the order of creation or to put recording pools in.
//
//     SearchControllerFactory factory;
//     auto pool = factory.createPool(0);                               // a SearchForemanPool
//     auto parser = factory.createParser(stub, internalCallback);      // KwDatabaseParser, initialised
//     auto own = factory.createDatabaseSource(parser, QString());      // the own-database source
//     auto shared = factory.createDatabaseSource(parser, address);     // the shared-database source
//     auto catalogue = factory.createCatalogueSource(editorCallback, libraryBox);   // box filled
//
// The initialisations report their own failures through the error layer (a
// stub that is no database callback stub: error 13).
#include "references/interfaces/IEditorCallback.h"
#include "search/pipeline/ISearchForemanPool.h"
#include "search/sources/ILibraryComboBox.h"

#include <QString>

#include <memory>

namespace quillo::search {

class InternalCallback;
class KwDatabaseInterface;
class KwDatabaseParser;
class KwLibraryInterface;

class SearchControllerFactory {
public:
    virtual ~SearchControllerFactory() = default;

    // A new, uninitialised pool for location `SearchType`.
    virtual ISearchForemanPoolPtr createPool(qint32 SearchType);
    // The parser of the database records, initialised with the reference
    // library's database callback stub and the controller's callback.
    virtual std::shared_ptr<KwDatabaseParser> createParser(const ObjectPtr& callbackToModel,
                                                           const std::shared_ptr<InternalCallback>& callbackToMe);
    // A database source over `parser`: the user's own database for an empty
    // address, else the shared database at `websiteAddress`.
    virtual std::shared_ptr<KwDatabaseInterface> createDatabaseSource(const std::shared_ptr<KwDatabaseParser>& parser,
                                                                      const QString& websiteAddress);
    // The catalogue source; it fills `LibraryComboBox` and selects the
    // recommended library.
    virtual std::shared_ptr<KwLibraryInterface>
    createCatalogueSource(const reference::IEditorCallbackPtr& callbackToSubformProxy,
                          const ILibraryComboBoxPtr& LibraryComboBox);
};

}  // namespace quillo::search
