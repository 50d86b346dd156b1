#pragma once
// KwLibraryInterface: the search source of a library catalogue. It keeps
// the 123 catalogue servers, fills the search form's library box with them
// and selects the library used last, keeps that library as the user setting
// "DatabaseServerName", and keeps the catalogue search's parameters: term,
// prefix query, host, port, database and library name.
//
//     auto source = std::make_shared<KwLibraryInterface>();
//     source->Initialize(editorCallback, libraryBox);     // box filled, last library selected
//     source->setSearchTerms(QStringLiteral("0-306-40615-2"), QStringLiteral("Library of Congress"));
//     // key 6 "@or @attr 1=7 0306406152 @attr 1=7 9780306406157", key 4 "7090", key 2 "Voyager"
//
// A term that is no ISBN is searched as authors or as a title: the
// reference library's default author template (asked for afresh each time,
// the shared object itself) reads the authors out of the term. The source
// is also the parser of the catalogue records; its record reading comes
// with the MARC record operations, and until then `parser` answers none.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "references/interfaces/IEditorCallback.h"
#include "search/sources/ILibraryComboBox.h"
#include "search/sources/ISearchSource.h"

#include <memory>

namespace quillo::search {

class KwLibraryInterface : public Object,
                           public ISearchSource,
                           public ModuleVariables,
                           public std::enable_shared_from_this<KwLibraryInterface> {
public:
    // Keeps the callback, builds the server table, fills the box and selects
    // the recommended library (the form's handler runs inside), then creates
    // the parameters: key 0 "2", keys 1, 3, 4 and 6 empty.
    void Initialize(const reference::IEditorCallbackPtr& callbackToSubformProxy,
                    const ILibraryComboBoxPtr& LibraryComboBox);

    // Always "2".
    QString SearchType() override;
    IRecordParserPtr parser() override;
    // Keys 1 and 6 on every call, then the library's keys 5, 3, 4 and 2 when
    // the library changed.
    void setSearchTerms(const QString& searchTerm, const QString& libraryServerName) override;
    QString searchTerm() override;
    QString libraryName() override;
    std::shared_ptr<Dictionary> searchParameters() override;
    qint16 getRecordValues(const QString& record, StringArray& values) override;
    // Stores the setting "DatabaseServerName".
    void setLastUsedLibraryName(const QString& serverName);

    // The query of a term: an ISBN query, or an author-or-title query.
    QString generateQueryString(const QString& searchTerm);
    // The server table (display name to "host:port/database"), for tests
    // and dumps.
    const std::shared_ptr<Dictionary>& servers() const { return mServers; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString LastUsedLibraryName();
    void updateSearchParametersForLibrary(const QString& libraryServerName);
    std::shared_ptr<Dictionary> initializeServerList();
    QString RecommendedServerName(const QString& storedServerName);
    void BibliographyServerNames(StringArray& names);
    std::shared_ptr<Dictionary> parameters() const;

    StringArray mTitleAttributes = StringArray::fromList({{}, {}, {}, {}, {}});
    QString mRecord;
    reference::IEditorCallbackPtr mCallbackToSubformProxy;
    std::shared_ptr<Dictionary> mServers;
    std::shared_ptr<Dictionary> mSearchParameters;
};

}  // namespace quillo::search
