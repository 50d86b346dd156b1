#pragma once
// SearchController: the centre of the search library. It owns one foreman
// pool per search location (0 the user's own database, 1 the shared
// database of other users, 2 a library catalogue), creates the sources that
// configure them, turns the term the user typed into each location's search
// key, and routes every command of the search form, and of the reference
// library through its public proxy, to the pool concerned. It keeps no
// search state: searches, keys and results live in the pools.
//
//     auto controller = std::make_shared<SearchController>();
//     controller->Initialize(editorCallback, websiteAddress, stub, libraryBox);   // once
//     ObjectPtr face = controller->BuildPublicVersion();        // a new ControllerProxy
//     controller->setSearchTerms(QStringLiteral("Civil War and Peace"), QStringLiteral("Library of Congress"));
//     controller->search(2);                                    // key "civil war peace"
//     auto results = controller->SearchResults(2, QString(), QString());   // the current results
//     controller->Terminate();                                  // the editor callback hears 16
//
// Search keys (generateSearchKey): a catalogue key has every " and " (lower
// case only) replaced by one blank and is then lower-cased; a database key
// is the own-database parser's parseKeywords of the term (the reference
// library's keyword rule); every key but the own database's loses its
// double quotes. Nothing is trimmed or collapsed:
//     "Civil War and Peace"        at 2: "civil war peace"
//     "\"Civil War\" AND Peace"    at 2: "civil war and peace"
//     "\"Civil War\" AND Peace"    at 0: the keywords with their quotes; at 1 without
//
// Record moves (UpdateLocation), from isExistingEntry and the location field
// data(4), compared exactly with "My RevizeRodeziro" and "RevizeRodeziro":
//     existing, "My RevizeRodeziro": source pool 0, destination 0, row of location 0
//     existing, anything else:       source pool 0, destination 1, row of location 0
//     new, "RevizeRodeziro":         source pool 0, destination 1, row of location 1
//     new, anything else:            source pool 1, destination 0, row of location 0
// Both location texts come back lower-cased in the caller's variables.
//
// Every member runs under the error layer (module "SearchController"); a
// location outside 0 to 2 is error 9 there, and a record move that must add
// a row no result list placed is error 12345 "Cannot add not found index",
// after which the form's update runs only when the layer answers "go on".
// Before Initialize every member that reaches a pool, a source or the
// editor callback raises error 91.
// Everything runs on the thread of the search form.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IEditorCallback.h"
#include "references/interfaces/ISearchControllerProxy.h"
#include "search/form/ISearchFormController.h"
#include "search/pipeline/ISearchForemanPool.h"
#include "search/sources/ILibraryComboBox.h"

#include <QString>

#include <array>
#include <memory>

namespace quillo::search {

class InternalCallback;
class KwDatabaseInterface;
class KwLibraryInterface;
class SearchControllerFactory;
class SearchResults;

class SearchController : public Object,
                         public reference::ISearchControllerProxy,
                         public ISearchFormController,
                         public ModuleVariables,
                         public std::enable_shared_from_this<SearchController> {
public:
    // The controller makes its pools and sources with `factory` (the
    // library's own classes when none is given).
    explicit SearchController(std::shared_ptr<SearchControllerFactory> factory = {});
    ~SearchController() override;
    SearchController(const SearchController&) = delete;
    SearchController& operator=(const SearchController&) = delete;

    // Keeps the editor callback, makes the internal callback, the three
    // pools, the parser and the three sources, and initialises the pools
    // (location 0 with quoted phrases, 2, then 1). `callbackToModel` is the
    // reference library's database callback stub; the catalogue source fills
    // `LibraryComboBox`.
    void Initialize(const reference::IEditorCallbackPtr& callbackToSubformProxy, const QString& websiteAddress,
                    const ObjectPtr& callbackToModel, const ILibraryComboBoxPtr& LibraryComboBox) override;
    // A new proxy forwarding to this controller, on every call.
    ObjectPtr BuildPublicVersion() override;
    // The library chosen in the form, stored as the user's setting.
    void setLastUsedLibraryName(const QString& str) override;

    // Each location's pool gets the term's key for it and the library name.
    void setSearchTerms(const QString& searchTerm, const QString& libraryServerName) override;
    // The search key of a term at one location.
    QString generateSearchKey(const QString& searchTerm, qint32 SearchType) override;
    // Starts (true) or resumes (false) the current search of a location.
    bool search(qint32 SearchType) override;
    // True when the location's current search was running and is asked to stop.
    bool StopSearch(qint32 SearchType) override;
    // True when no location's current search runs; all three are asked.
    bool SearchIsStopped() override;
    void DeleteCurrentSearch() override;
    void FinishedSearching(qint32 SearchType, bool rebuildEverything) override;
    // The results under a search key (not converted), or the current ones
    // for an empty key; none when there are none.
    std::shared_ptr<search::SearchResults> SearchResults(qint32 SearchType, const QString& searchTerm,
                                                         const QString& libraryName) override;
    // Fills `values` from record `index` of the search for the typed
    // `searchTerm` (the library name counts only for a catalogue); answers
    // the record's reference kind.
    qint16 getRecordValues(qint32 SearchType, qint16 index, StringArray& values, const QString& searchTerm,
                           const QString& libraryName) override;

    // The reference library's calls, through the proxy.
    void SelectItem(const QString& author, const QString& title) override;
    qint16 getVotesFromSearchResults(const QString& author, const QString& title) override;
    void UpdateLocation(StringArray& data, bool& isExistingEntry, QString& oldLocation, QString& newLocation) override;

    // The search form has closed: the editor callback hears field type 16.
    void Terminate() override;

    // The internal callback's question: the results of a location and key.
    void mCallbackToMe_SearchResults(qint32& SearchType, QString& searchTerm, ObjectPtr& retValue);

    // What the controller holds (for tests and dumps).
    // The pool of a location; none outside 0 to 2 or before Initialize.
    ISearchForemanPoolPtr pool(qint32 SearchType) const;
    const std::shared_ptr<KwDatabaseInterface>& ownDatabaseSource() const { return mKwDbInterface; }
    const std::shared_ptr<KwLibraryInterface>& catalogueSource() const { return mKwLInterface; }
    const std::shared_ptr<InternalCallback>& internalCallback() const { return mCallbackToMe; }

    void dumpModuleVariables(DumpVariables& d) const override;

    // The field type code under which the field editors know the library search.
    static constexpr qint16 kLibrarySearchField = 16;

private:
    class Events;

    ISearchForemanPool& poolAt(qint32 SearchType) const;
    QString searchKey(const QString& searchTerm, qint32 SearchType);

    reference::IEditorCallbackPtr mCallbackToSubformProxy;
    std::array<ISearchForemanPoolPtr, 3> mSearchPools;
    std::shared_ptr<KwLibraryInterface> mKwLInterface;
    std::shared_ptr<KwDatabaseInterface> mKwDbInterface;
    std::shared_ptr<InternalCallback> mCallbackToMe;

    std::shared_ptr<SearchControllerFactory> mFactory;
    // The listener on mCallbackToMe.
    std::shared_ptr<Events> mEvents;
};

}  // namespace quillo::search
