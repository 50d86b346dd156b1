#pragma once
// KwDatabaseInterface: the search source of the two database locations, the
// user's own database (no service address) and the shared database (the
// address of the shared-database service). It keeps the search parameters
// every search of its location starts from; both sources of a controller
// share one database parser.
//
//     auto own = std::make_shared<KwDatabaseInterface>();
//     own->Initialize(parser, QString());             // keys 2, 0 "0", 1 ""
//     auto shared = std::make_shared<KwDatabaseInterface>();
//     shared->Initialize(parser, serviceAddress);     // keys 6, 2, 0 "1", 1 ""
//     shared->setSearchTerms(QStringLiteral("civil war"), QString());   // key 1 only
//
// Key 2 holds the parser object: the worker's own-database search calls
// `search` on it, the pool and the result lists read records through it.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "search/sources/ISearchSource.h"

namespace quillo::search {

class KwDatabaseInterface : public Object, public ISearchSource, public ModuleVariables {
public:
    // Builds the parameters: key 6 the address (only when not empty), key 2
    // the parser, key 0 the location, key 1 the empty term, in that order.
    // `parser` must be a record parser (error 13 otherwise).
    void Initialize(const ObjectPtr& parser, const QString& websiteAddress);

    // "1" when the parameters hold a service address, else "0".
    QString SearchType() override;
    // Key 1 := the term; the library name is not used.
    void setSearchTerms(const QString& searchTerm, const QString& libraryServerName) override;
    QString searchTerm() override;
    // Key 5, which this source never sets: always empty.
    QString libraryName() override;
    std::shared_ptr<Dictionary> searchParameters() override;
    // The parser's answer: the kind, `values` filled; 0 and `values`
    // untouched for an empty record.
    qint16 getRecordValues(const QString& record, StringArray& values) override;
    // The parser under key 2.
    IRecordParserPtr parser() override;

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    std::shared_ptr<Dictionary> parameters() const;

    std::shared_ptr<Dictionary> mSearchParameters;
};

}  // namespace quillo::search
