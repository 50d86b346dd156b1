#pragma once
// Serializer: the document reference store. It keeps one reference kind's
// references in the document's variables, reads them back (also from the
// older layouts), rewrites and removes them, and hands every stored
// reference to the shared-database adapter when the kind has one.
//
//     Serializer store;
//     store.Initialize("Book", adapter, slotList, doc->Variables());
//     store.serialize("B_1234567", kwdbKey, values, oldLocation, keywords, 0, 4.1f);
//     store.Read("B_1234567", *entry, 4.1f);                  // true, entry filled
//
// The stored form of one reference (file-format version 4.1):
// - The payload: the record's slots named by the slot list, in list order,
//   joined with "@|" ("A Short History of Paper@|Doe, Jane@|...@|1998").
//   There is no escape; at most 8000 characters (a longer one is not stored).
// - The payload cut into n = ceiling((L + 2) / 331) chunks (at least 1, at
//   most 25) for a payload of L characters. The main variable, named by the
//   key, holds the two-digit count ("01" to "25") and payload characters 1
//   to 329; continuation variable i (1 to n - 1), named "@|" & i & key
//   ("@|1B_1234567", ..., "@|10B_1234567"), holds the 331 characters from
//   payload character 331*i - 1 on, the last one the rest.
// - A main value that begins with "__" holds no reference.
//
// Version 2.0 documents (read only): values joined with U+0008 and two fewer
// than the slot list; the count in the header and in continuation names as
// two characters, code n \ 96 + 1 then code (n mod 96) + 1 (three chunks:
// U+0001 U+0004); continuation i named U+0006, i in that form, then the key
// (U+0006 U+0001 U+0002 "B_1234567"). A version 4.0 payload lacks the last
// value (the votes). Version -1 marks a payload from the shared database.
// Slots a kind gained after the 4.1 layout stand after the votes at the end
// of the slot list; a payload of any version written before them lacks
// them and reads with those slots empty.
//
// File versions are single-precision, as the document value "FileFormat" is
// read, so the 4.1 of a document equals kCurrentFileVersion.
//
// The store keeps an index of the document's variable names (case-sensitive):
// a snapshot at binding, kept current for the store's own adds and deletes
// only; `exists` and the continuation checks answer from it.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"
#include "references/store/ISerializerRevizeRodeziro.h"

#include <QString>

#include <memory>

namespace quillo::reference {

class ModelWrapper;

inline constexpr float kCurrentFileVersion = 4.1f;
// The version of a payload from the shared database.
inline constexpr float kDatabaseFileVersion = -1.0f;

class Serializer : public Object, public ModuleVariables {
public:
    Serializer();
    ~Serializer() override;

    // ---- Binding and release
    // `propertyPrefix` is the kind's name ("Book", "Periodical", ...), the
    // slot list the kind's stored fields in order, `revizeRodeziroSerializer`
    // the database adapter or null.
    void Initialize(const QString& propertyPrefix, const ISerializerRevizeRodeziroPtr& revizeRodeziroSerializer,
                    const Array<qint16>& controlIndicies, const word::VariablesPtr& theVariables);
    // Lets go of the document's variables (they stay as they are).
    void Class_Terminate();

    // ---- The layout (no document)
    // The payload of a record's full slot array; "" when it has more than
    // 8000 characters.
    QString valuesToSerializationString(const StringArray& values);
    static qint32 determineHowManyChunks(const QString& str);
    // strs(0) = header and payload characters 1 to 329, strs(i) continuation i.
    static void GetDocumentEncodedSerializationStrings(const QString& str, StringArray& strs);
    // The version 2 two-character form of a count, and back (0 for an empty
    // or undecodable text).
    static QString LongToByteAsStr(qint32 value);
    static qint32 ByteAsStrToLong(const QString& value);
    static bool isVersion2FileFormat(float fileVersion);
    // The name of continuation variable i of `key` in the layout of the version.
    static QString GenerateContinueHeader(const QString& key, qint32 i, float fileVersion);
    // Splits a payload of the version into one value per slot-list entry;
    // false when the version or the number of values does not fit.
    bool convertToCompatibleDatabase(float fileVersion, const QString& payload, StringArray& words,
                                     bool& needToAddVotes);
    // How many slots the slot list holds after the votes slot (9): slots
    // appended to the kind since version 4.1, which a payload written
    // before them lacks at its end (the book's page range: one).
    qsizetype laterSlotCount() const;

    // ---- Storing
    // False, with nothing written and the adapter not called, for an upgrade
    // of a key the document does not hold, a key of 253 characters or more,
    // a payload over 8000 characters, or a stored value that holds "@|".
    bool serialize(const QString& key, const QString& kwdbKey, const StringArray& values, const QString& oldLocation,
                   const QString& searchKeyWords, qint32 referenceType, float fileVersion, SerializeFlags flags = {});
    // Writes the payload under `key`; the chunks the document held before
    // are counted in the layout of `fileVersion`.
    void SerializeModelToDocument(const QString& key, const QString& str, float fileVersion);
    void update(const QString& kwdbKey, const StringArray& values);
    // Hands a reference that leaves the paper (slot 3 already holds its new
    // location) to the database; the document is not written.
    void setLocationToMyKwDb(const QString& key, const QString& kwdbKey, const StringArray& values,
                             const QString& oldLocation, const QString& searchKeyWords);

    // ---- Reading
    bool exists(const QString& key);
    // Fills `entry` from the stored reference; false (nothing deleted) when
    // it cannot be read.
    bool Read(const QString& key, ModelWrapper& entry, float fileVersion);
    bool populateEntry(const QString& payload, ModelWrapper& entry, float fileVersion);
    QString getPayload(const QString& key, const StringArray& values);
    // Rewrites a database payload for a new location (unchanged when the
    // payload already holds it).
    void RevizeRodeziroUpdateLocation(ModelWrapper& entry, QString& payload, const QString& location);
    // The chunk count in the header of the main variable of `key`; 0 when it
    // holds no stored reference.
    qint32 getNumChunksFromHeader(const QString& key, float fileVersion);

    // ---- Removing
    // `values` without storage (never dimensioned) means "do not relocate".
    void remove(const QString& key, const QString& kwdbKey, const StringArray& values, const QString& oldLocation,
                bool isInPaper, const QString& searchKeyWords, float fileVersion);
    void DeleteVariable(const QString& key);

    // ---- Continuation variables
    // Adds continuation i in the current layout; an existing one (a leftover
    // of an earlier chain) gets the value instead.
    void addContinueEntry(const QString& key, qint32 i, const QString& str);
    void deleteContinueEntry(const QString& key, qint32 i, float fileVersion);
    word::VariablePtr ContinueEntry(const QString& key, qint32 i, float fileVersion);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void indexName(const QString& name);
    void unindexName(const QString& name);
    // The highest continuation number any indexed name can carry in the
    // layout of the version: loops that delete a chain stop there, since no
    // name beyond it exists (a header read in the wrong layout can claim
    // thousands of chunks).
    qint32 highestContinuation(float fileVersion) const;

    QString CONTINUE_MARKER;
    QString mPrefix;
    Array<qint16> mAttrs;
    word::VariablesPtr mVariables;
    std::shared_ptr<Dictionary> mVariablesExists;
    // Upper bounds of the continuation numbers in the indexed names, in the
    // current layout ("@|" + number + key) and in version 2's (marker + two
    // characters + key); they only grow.
    qint32 mHighestContinuation = 0;
    qint32 mHighestVersion2Continuation = 0;
    ISerializerRevizeRodeziroPtr mRevizeRodeziroSerializer;
};

using SerializerPtr = std::shared_ptr<Serializer>;

}  // namespace quillo::reference
