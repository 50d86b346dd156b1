#pragma once
// Which kind of reference a Turabian/Chicago note or bibliography entry is,
// from its text alone: a chain of text tests in a fixed order (marker words,
// quotation marks around an article or chapter title, what the entry ends
// with, the publisher part, weak clues).
//
// Kind codes: 0 book, 1 periodical, 2 reference work, 3 web page, 4 e-mail
// message; GetReferenceType answers -1 when the text shows no kind.
//
//     qint16 kind = GetReferenceType(entry, title, controllerTemplates);
//
// `outputTemplates` is the caller's array of part templates indexed by field
// type code; entry 5 (the year template) and entry 6 (the page template) are
// used. Every procedure works on its own copy of the entry; nothing the caller
// passed is changed. The procedures other than GetReferenceType write the kind
// only when they answer true (DistinguishedByPublisher can answer true without
// writing it).
#include "platform/automation/Object.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quillo::turabian::FormatterImplementation {

qint16 GetReferenceType(const QString& entry, const QString& title, const QList<ObjectPtr>& outputTemplates);

// Six groups of marker words, tested in order; the first group with a marker
// in the entry decides.
bool ReferenceTypeHasDistinguisingFeature(const QString& entry, qint16& theModelType);
// A translator, compiler or editor phrase, or a comma piece that starts with
// "ed." and goes on with a name.
bool HasBookEditor(const QString& entry);
// Quotation marks around an article or chapter title, and ", under".
bool DistinguishedByTitle(QString entry, const QString& title, qint16& entryType);
// A final page after the last ":" (periodical) or after the last ",".
bool DistinguishedByPageOrYear(const QList<ObjectPtr>& outputTemplates, QString entry, qint16& entryType);
// Whether the last piece of `entry` at `separator` is a page; `entry` is
// trimmed in place and `isPossibleYear` tells whether that piece is a year.
bool LastTokenIsPageNumber(const QList<ObjectPtr>& outputTemplates, QString& entry, const QString& separator,
                           bool& isPossibleYear);
// The publication part after the title: a place and publisher, or a date in
// parentheses.
bool DistinguishedByPublisher(QString str, const QString& title, qint16& strType);

// Which of the first 32 non-empty `markers` `entry` holds in any case (bit i
// for markers[i]), found in one pass as the marker tests read an entry; each
// answers as the string functions' containment test (kwstring::Main2::
// hasString). Exposed for testing.
quint32 markersIn(const QString& entry, const QStringList& markers);

// Cuts `text` at the last web scheme ("http:" or "https:", in any case) with
// the blanks before it; answers whether one was found.
bool cutAtLastWebScheme(QString& text);

}  // namespace quillo::turabian::FormatterImplementation
