#pragma once
// IFormattedString: formatted text as the other libraries use it. A rendered
// reference, or a piece of one, held as phrases in order, each a text with
// one format code: 0 plain, 1 italic, 2 underline (one value, not flags;
// other codes show only in the plain text). The template and style libraries
// create instances from one they hold, reset them, fill them and read them
// back; instances are shared (std::shared_ptr) between templates, records
// and inserters. The reference library's FormattedString implements it.
//
//     IFormattedStringPtr item = whole->BuildNewFormattedString();
//     item->Reset();
//     item->add(title, 1);        // italic
//     item->add(QStringLiteral(". "));
//     whole->addFormattedString(item);
#include "platform/automation/Object.h"

#include <QString>

#include <memory>

namespace quillo::reference {

class IFormattedString : public Object {
public:
    // A new instance of the same kind, not yet reset.
    virtual std::shared_ptr<IFormattedString> BuildNewFormattedString() = 0;
    // No phrases, no page phrase, room for 8 phrases.
    virtual void Reset() = 0;
    // The phrase number of the page phrase (-1: none).
    virtual void setPageIndex(qint16 index) = 0;
    virtual bool isEmpty() const = 0;
    // A new reset instance with copies of the non-empty phrases.
    virtual std::shared_ptr<IFormattedString> clone() = 0;
    // Appends a phrase; an empty text adds nothing.
    virtual void add(const QString& Text, qint16 format = 0) = 0;
    // Appends copies of the phrases of objValue, which must be a formatted
    // text of the reference library (else the type-mismatch error 13).
    virtual void addFormattedString(const ObjectPtr& objValue) = 0;
    // The phrase texts joined.
    virtual QString toString() const = 0;
};

using IFormattedStringPtr = std::shared_ptr<IFormattedString>;

}  // namespace quillo::reference
