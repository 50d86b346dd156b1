#pragma once
// IReferenceRecord: a reference record as the templates read it: the text
// of a value slot (4 the notes, 7 "IncludeInFootnotes", ...). The record
// library fills in the rest of the record's interface.
//
//     if (record.value(7) == QStringLiteral("True")) notes = record.value(4);
#include <QString>

#include <memory>

namespace quillo::reference {

class IReferenceRecord {
public:
    virtual ~IReferenceRecord() = default;
    virtual QString value(qint16 slot) const = 0;
};

using IReferenceRecordPtr = std::shared_ptr<IReferenceRecord>;

}  // namespace quillo::reference
