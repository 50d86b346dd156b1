#pragma once
// Shared pieces of the document store's tests: a recording stand-in for the
// shared-database adapter, a new engine document with a store bound to it,
// and the document's variables as a name-to-value map.
//
//     StoreDocument d(test::kBook, adapter);
//     d.store->serialize(QStringLiteral("B_1"), {}, d.valuesWithTitle(700), {}, {}, 0, kCurrentFileVersion);
//     d.variables();        // {"@|1B_1": ..., "@|2B_1": ..., "B_1": "03..."}
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Variables.h"
#include "references/record/ModelWrapper.h"
#include "references/store/Serializer.h"
#include "tests/support/StoredFieldLists.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace quillo::test {

// Records every call the store makes, one line per call.
class RecordingRevizeRodeziro : public reference::ISerializerRevizeRodeziro {
public:
    QStringList calls;
    QString answer = QStringLiteral("record");

    void add(const QString& internalKey, const QString& kwdbKey, const QString& payload, const QString& oldLocation,
             const QString& newLocation, qint32 referenceType, const QString& newKeywords,
             reference::SerializeFlags flags) override
    {
        calls << QStringLiteral("add %1 %2 %3 %4 %5 %6 %7 %8%9%10")
                     .arg(internalKey, kwdbKey, payload, oldLocation, newLocation)
                     .arg(referenceType)
                     .arg(newKeywords)
                     .arg(int(flags.firstLoad))
                     .arg(int(flags.rebuild))
                     .arg(int(flags.upgradingDatabase));
    }
    void update(const QString& kwdbKey, const QString& payload) override
    {
        calls << QStringLiteral("update %1 %2").arg(kwdbKey, payload);
    }
    void remove(const QString& kwdbKey) override { calls << QStringLiteral("remove %1").arg(kwdbKey); }
    QString getPayload(const QString& kwdbKey, QString& payloadWithUpdatedLocation) override
    {
        calls << QStringLiteral("getPayload %1 %2").arg(kwdbKey, payloadWithUpdatedLocation);
        return answer;
    }
};

// A new document in a running engine, and a store of one kind bound to it.
struct StoreDocument {
    word::ApplicationPtr app = word::Application::create();
    word::DocumentPtr doc = app->Documents()->Add();
    ReferenceKind kind;
    std::shared_ptr<reference::Serializer> store;

    explicit StoreDocument(ReferenceKind k = kBook, reference::ISerializerRevizeRodeziroPtr adapter = nullptr) : kind(k)
    {
        bind(storedSlotList(k), adapter);
    }

    // A new store over the document's variables as they are now.
    void bind(const Array<qint16>& slotList, reference::ISerializerRevizeRodeziroPtr adapter = nullptr)
    {
        store = std::make_shared<reference::Serializer>();
        store->Initialize(frameSettings(kind).front(), adapter, slotList, doc->Variables());
    }

    QMap<QString, QString> variables() const
    {
        QMap<QString, QString> out;
        word::VariablesPtr vars = doc->Variables();
        for (const QString& name : vars->names())
            out.insert(name, vars->Item(name)->Value());
        return out;
    }

    void setVariable(const QString& name, const QString& value) { doc->Variables()->Item(name)->setValue(value); }

    // A record of the kind as its model makes it (stored and read only: it
    // asks no controller).
    std::shared_ptr<reference::ModelWrapper> newRecord() const
    {
        auto record = std::make_shared<reference::ModelWrapper>(reference::RecordController());
        record->InitializeFromInitString(frameSettings(kind)[1], qint16(entryFrameKeys(kind).size() - 1));
        return record;
    }

    // A full slot array whose payload has `length` characters: the title
    // (first in no kind's list, so the payload ends with the separators of
    // the empty slots after it) padded to the length.
    StringArray valuesWithPayloadLength(qsizetype length) const
    {
        StringArray values(0, qint32(entryFrameKeys(kind).size() - 1));
        const qsizetype separators = 2 * (storedFields(kind).size() - 1);
        QString title;
        for (qsizetype i = 0; i < length - separators; ++i)
            title += QChar(char16_t(u'a' + i % 26));
        values(0) = title;
        return values;
    }
};

// The payload of `values` in a kind's slot order, joined as the store joins it.
inline QString joinedPayload(ReferenceKind kind, const StringArray& values,
                             const QString& separator = QStringLiteral("@|"))
{
    QStringList parts;
    for (const StoredField& f : storedFields(kind))
        parts << values(f.slot);
    return parts.join(separator);
}

}  // namespace quillo::test
