#pragma once
// IReferenceRecord: one reference (book, periodical article, reference
// work, web page, e-mail message) as string slots, which field a slot holds
// depending on the kind (slot 1 is the author of every kind, slot 4 the
// notes, slot 7 "IncludeInFootnotes", ...), with a cache of its two
// rendered forms and the parsers and display strings the style libraries
// call while they take a typed reference apart or put an entry together.
// The display strings and parsers work with the current style's part
// templates, which the reference library's controller hands out.
//
//     if (record.value(7) == QStringLiteral("True")) notes = record.value(4);
//     QString title = record.guessTitle(typed, true);
//     QString date = record.parseAndRemoveDate(rest);   // rest keeps what follows the date
#include "platform/automation/Object.h"
#include "references/interfaces/IFormattedString.h"

#include <QString>

#include <memory>

namespace quillo::reference {

class IReferenceRecord;
using IReferenceRecordPtr = std::shared_ptr<IReferenceRecord>;

class IReferenceRecord {
public:
    virtual ~IReferenceRecord() = default;

    // A new record with copies of the slots (not of the cache).
    virtual IReferenceRecordPtr clone() const = 0;
    // False only when the reference lives in the user's own database alone.
    virtual bool isInPaper() const = 0;
    // A slot; the subscript error 9 outside the kind's slots. Writing clears
    // the cached renderings.
    virtual QString value(qint16 slot) const = 0;
    virtual void setValue(qint16 slot, const QString& newValue) = 0;
    // A copy of the cached rendering of the note (true) or bibliography form,
    // or null; storing an empty rendering forgets that form.
    virtual IFormattedStringPtr cachedString(bool isFootnote) const = 0;
    virtual void setCachedString(bool isFootnote, const IFormattedStringPtr& str) = 0;
    virtual void ClearCachedStrings() = 0;

    // Display strings, rendered by the current style's part templates.
    virtual QString authorStr(bool isFootnote, bool shortenedVersion) = 0;
    // Slot 11 (editor) or 20 (translator), always in note form; when asked,
    // whether the list names separate series and volume editors.
    virtual QString editorStr(bool isEditor, bool* HasSeparateSeriesVolumeEditor = nullptr) = 0;
    virtual QString subWorkStr(bool isFootnote) = 0;
    // With a formatted text: the title is appended to it and "" returned.
    virtual QString titleStr(bool isFootnote, IFormattedString* formattedStr = nullptr) = 0;
    virtual QString pageFullStr(const QString& str) = 0;

    // Parsing.
    virtual QString parseCommon(qint16 whichType, QString& str, QString* secondaryOutput = nullptr) = 0;
    virtual QString parseAuthorCommon(QString& str, bool setAuthor = true) = 0;
    virtual QString formatStr(qint16 whichType, QString& str, bool isFootnote = false) = 0;
    virtual ObjectPtr outputTemplate(qint16 key) = 0;
    virtual QString guessTitle(const QString& str, bool isFootnote) = 0;
    virtual bool isArticle(const QString& word) const = 0;
    // The date at the front of str, str keeping what follows it; "" when
    // there is none, str unchanged.
    virtual QString parseAndRemoveDate(QString& str) = 0;
};

}  // namespace quillo::reference
