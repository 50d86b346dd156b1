#pragma once
// ISearchFormController: the members of the search controller that the
// search dialog calls. SearchController implements it; the dialog makes its
// controller with makeSearchFormController, which the dialog's tests point
// at a scripted controller.
//
//     auto controller = makeSearchFormController();      // a SearchController
//     controller->Initialize(callback, address, stub, libraryBox);
//     ObjectPtr face = controller->BuildPublicVersion();
//
//     setSearchFormControllerMaker([] { return std::make_shared<ScriptedController>(); });
//     setSearchFormControllerMaker({});                  // the real class again
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IEditorCallback.h"
#include "search/sources/ILibraryComboBox.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo::search {

class SearchResults;

class ISearchFormController {
public:
    virtual ~ISearchFormController() = default;

    virtual void Initialize(const reference::IEditorCallbackPtr& callbackToSubformProxy, const QString& websiteAddress,
                            const ObjectPtr& callbackToModel, const ILibraryComboBoxPtr& LibraryComboBox) = 0;
    virtual ObjectPtr BuildPublicVersion() = 0;
    virtual void setLastUsedLibraryName(const QString& str) = 0;
    virtual void setSearchTerms(const QString& searchTerm, const QString& libraryServerName) = 0;
    virtual QString generateSearchKey(const QString& searchTerm, qint32 SearchType) = 0;
    virtual bool search(qint32 SearchType) = 0;
    virtual bool StopSearch(qint32 SearchType) = 0;
    virtual bool SearchIsStopped() = 0;
    virtual void DeleteCurrentSearch() = 0;
    virtual void FinishedSearching(qint32 SearchType, bool rebuildEverything) = 0;
    virtual std::shared_ptr<search::SearchResults> SearchResults(qint32 SearchType, const QString& searchTerm,
                                                                 const QString& libraryName) = 0;
    virtual qint16 getRecordValues(qint32 SearchType, qint16 index, StringArray& values, const QString& searchTerm,
                                   const QString& libraryName) = 0;
    virtual void Terminate() = 0;
};

using ISearchFormControllerPtr = std::shared_ptr<ISearchFormController>;
using SearchFormControllerMaker = std::function<ISearchFormControllerPtr()>;

// A new controller for the dialog: the installed maker's, else a SearchController.
ISearchFormControllerPtr makeSearchFormController();
// Installs the maker of the dialog's controllers; an empty one puts the real class back.
void setSearchFormControllerMaker(SearchFormControllerMaker maker);

}  // namespace quillo::search
