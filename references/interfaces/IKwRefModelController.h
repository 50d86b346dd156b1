#pragma once
// IKwRefModelController: what a reference model asks of the library's
// reference controller besides the record's members (IKwRefController): the
// shared-database pairing, the votes a search found, the report of a
// reference's move to another location, whether the local database holds a
// shared key, the entry form's refresh and the current reference kind. The
// controller implements it and hands itself to each model it makes
// (KwRefModel's constructor).
//
//     auto model = std::make_shared<KwRefModel>(controller);
//     controller->registerKwDbKey(QStringLiteral("B_-865304595"), QStringLiteral("-50410763"), 0);
#include "platform/automation/Variant.h"
#include "references/interfaces/IKwRefController.h"

#include <QString>

namespace quillo::reference {

class IKwRefModelController : public IKwRefController {
public:
    // Pairs an internal key with its shared-database key and kind in the
    // local database's adapter.
    virtual void registerKwDbKey(const QString& key, const QString& kwdbKey, qint32 referenceType) = 0;
    // The votes the search controller's results give the author and title;
    // 0 when there is no search controller.
    virtual qint16 getVotesFromSearchResults(const QString& author, const QString& title) = 0;
    // Hands a location-change description (six strings: author, title,
    // search keywords, database entry, new location, votes) to the search
    // controller, when there is one. The arguments are the caller's own: the
    // search controller's changes to them (it lower-cases both locations)
    // reach the caller.
    virtual void UpdateLocation(StringArray& Data, bool& isExistingEntry, QString& oldLocation,
                                QString& newLocation) = 0;
    // Whether the local shared-reference database holds a record under the
    // shared key (revizeRodeziroSerializer.exists).
    virtual bool revizeRodeziroExists(const QString& kwdbKey) = 0;
    // Hands a record's values (one per slot, from 0) to the reference entry
    // form, which fills its fields without reacting to its own change events.
    virtual void SynchronizeFieldsWithModel(const StringArray& values) = 0;
    // The current reference kind, 0 (book) to 4 (e-mail).
    virtual qint32 currentModelType() = 0;
    // Whether the paper stores a work of a kind other than `kind` whose
    // author text is exactly `author`.
    virtual bool otherKindsHaveAuthor(qint32 kind, const QString& author) = 0;
    // The works of the kinds other than `kind` that the paper stores, each
    // as its internal key and its author text as stored.
    virtual QList<std::pair<QString, QString>> otherKindsPaperAuthors(qint32 kind) = 0;
    // A title and subtitle taken from the decorated runs of an entry's text
    // (str), swapped when there is a subtitle and the current style does not
    // take the text's first italic run as a book's title.
    virtual void exchangeTitleSubtitle(const QString& str, QString& title, QString& subTitle) = 0;
};

}  // namespace quillo::reference
