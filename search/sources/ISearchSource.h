#pragma once
// ISearchSource: what a search location's source tells its foreman pool
// about the location's current search. The two database locations are
// served by KwDatabaseInterface, a library catalogue by the catalogue
// source; the pool treats them alike.
//
//     source->setSearchTerms(key, library);            // the location's current search
//     QString term = source->searchTerm();             // the key as set
//     foreman->Initialize(poolCallback, *source->searchParameters());   // the foreman copies it
//     qint16 kind = source->getRecordValues(record, values);            // a picked row's values
//
// `searchParameters` is the source's own dictionary, not a copy: a term set
// later is seen through it, but not by a foreman that copied it earlier.
#include "platform/automation/Dictionary.h"
#include "platform/automation/Variant.h"
#include "search/pipeline/IRecordParser.h"

#include <QString>

#include <memory>

namespace quillo::search {

class ISearchSource {
public:
    virtual ~ISearchSource() = default;

    // Makes the term (and, for a catalogue, the library and its query) the
    // current search.
    virtual void setSearchTerms(const QString& searchTerm, const QString& libraryName) = 0;
    // The current search term.
    virtual QString searchTerm() = 0;
    // The current library; empty for the database sources.
    virtual QString libraryName() = 0;
    // The current search's parameters, the source's own dictionary.
    virtual std::shared_ptr<Dictionary> searchParameters() = 0;
    // Fills `values` with the reference values of a record and answers its
    // reference kind.
    virtual qint16 getRecordValues(const QString& record, StringArray& values) = 0;
    // The parser of the location's records.
    virtual IRecordParserPtr parser() = 0;
    // The location as text: "0" own database, "1" shared database, "2"
    // catalogue.
    virtual QString SearchType() = 0;
};

using ISearchSourcePtr = std::shared_ptr<ISearchSource>;

}  // namespace quillo::search
