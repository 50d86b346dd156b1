#pragma once
// SerializerKwDb: the local store of the user's shared references and its
// encrypted file, in the reference library and in the synchroniser program.
//
//     SerializerKwDb store(context());                 // the cipher keyed with the pass phrase
//     store.Initialize(prefix, adapterStub, http);     // an empty record dictionary
//     store.LoadDatabase(false, false);                // the file's records, then the synchronisation
//     store.writeToPermanentStorage();                 // when dirty
//
// A record is seven fields joined by "^^^": kwdbKey, referenceType (empty in
// a deletion entry), epoch ("-2" taken in while a document loaded, "0" new or
// changed, else the service's), payload, keywords, dirty ("1"/"0"),
// internalKey. The dictionary maps kwdbKey to the record text, in the order
// the records entered it, which is the order of the file.
//
// The file, databaseFolder + "database.qdb" (DatabaseSettings.h), holds the
// cipher's framed form (CRijndael.h) of the UTF-16LE text "ver 1" followed
// by the synchronisable records (epoch not "-2"), all joined by "~~~"; files
// without that header hold six-field records and are converted when loaded.
// The folders are made 0700 and the file is written 0600, through a
// temporary file renamed over the old one. A non-empty file that does not
// decipher is renamed aside ("database.qdb.unreadable", a number added when
// that is taken) and the store starts empty; a zero-byte file is an empty
// store. A store that has not loaded writes nothing and stays dirty.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/LibraryContext.h"
#include "platform/automation/Object.h"
#include "references/database/CRijndael.h"
#include "references/database/KwDbCallbackStub.h"

#include <QString>
#include <QStringList>

#include <QLockFile>

#include <array>
#include <memory>

namespace quillo::reference {

class SerializerKwDb : public IKwDbCallbackEvents, public ModuleVariables {
public:
    explicit SerializerKwDb(LibraryContext& ctx);
    // Detaches from its own stub, cancels pending posts, then writes.
    ~SerializerKwDb() override;
    SerializerKwDb(const SerializerKwDb&) = delete;
    SerializerKwDb& operator=(const SerializerKwDb&) = delete;

    void Initialize(const QString& httpPrefix, const KwDbCallbackStubPtr& callbacktoSerializerRevizeRodeziro,
                    const ObjectPtr& http);
    void LoadDatabase(bool forceSynchronization, bool forceDirty);
    void writeToPermanentStorage();

    // ---- Inside the store, public for the tests
    QString openDatabase();
    qint16 parseHeader(const QString& header);
    bool convertDatabaseEntry(QStringList& words, qint16 version);
    void parseDatabase(const QString& str, QStringList& syncValues, bool forceDirty);
    // Orders positions intBottom to intTop by their sort values, ascending,
    // moving the payloads alike; equal values keep their order.
    static void quickSortPayload(QList<qint32>& lngArray, QStringList& payloadArray, qsizetype intBottom,
                                 qsizetype intTop);
    // The user's data folder (or, for programFiles, the install prefix),
    // followed by "/"; empty after "Could not get root path".
    QString rootPath(bool programFiles);

    // Record tests and sync values.
    static QString buildSyncValue(QStringList& words, qint32& sortValue);
    static QString replaceEpoch(const QString& str, const QString& epoch);
    static bool NonBlankElementsInArray(const QStringList& words);
    static bool isSynchronizable(const QString& str);
    static bool isDeletedEntry(const QStringList& words);
    static bool isDirtyEntry(const QStringList& words);
    // Hands the ordered sync values of a load on to the service request.
    void synchronizeWithServer(QStringList& sortedSyncValues, bool isClosing);

    // What the tests look at.
    const std::shared_ptr<Dictionary>& values() const { return mValues; }
    bool isDirty() const { return mIsDirty; }
    void setDirty(bool dirty) { mIsDirty = dirty; }
    const QString& filePath() const { return mFilePath; }
    const QStringList& lastSyncValues() const { return mLastSyncValues; }
    const KwDbCallbackStubPtr& ownStub() const { return mCallbackToMe; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The store's own stub: the service's reply to a request.
    void PostComplete(QString& str) override;
    bool writeFile(const QByteArray& bytes);
    // The lock of the database file, taken; null when another process held
    // it for the whole wait.
    std::unique_ptr<QLockFile> lockDatabase();
    void putUnreadableAside(const QString& path);
    QString databaseFolderPath();

    LibraryContext& ctx_;

    QString mFilePath;
    QStringList mDeferredUpdates;
    QString mHttpPrefix;
    bool mIsDirty = false;
    qint32 mState = 0;
    std::array<QString, 4> mPayload{};
    std::shared_ptr<Dictionary> mValues;
    KwDbCallbackStubPtr mCallbackToSerializerRevizeRodeziro;
    KwDbCallbackStubPtr mCallbackToMe;
    CRijndael mEncrypter;
    ObjectPtr mHttp;

    // Not part of the store's state: the values the last load handed on.
    QStringList mLastSyncValues;
};

}  // namespace quillo::reference
