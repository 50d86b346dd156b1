#pragma once
// Word's built-in document properties ("Title", "Author", ...): one
// property of a document, kept in its core and app parts.
// Example: doc->BuiltInDocumentProperties("Title")->setValue("On Rivers")
#include "platform/word/om/Word.h"

#include <QString>

namespace quillo::word {

// One built-in document property ("Title", "Author", ...), read and written
// in the core and app parts.
class DocumentProperty : public Object {
public:
    DocumentProperty(DocumentPtr doc, QString name) : doc_(std::move(doc)), name_(std::move(name)) {}
    QString Name() const { return name_; }
    QString Value() const;
    void setValue(const QString& value);

    static bool known(const QString& name);

private:
    DocumentPtr doc_;
    QString name_;
};

}  // namespace quillo::word
