#pragma once
// The AMA style's answers about a typed or pasted entry: whether it is
// already written in AMA form, which reference kind it is (0 book,
// 1 periodical, 3 web page, 4 e-mail message, -1 undecided; never 2, the
// reference work), whether a book's first italic run is its title, and the
// e-mail parser's year test. Each test is a chain of regular expressions
// with VBScript's matching (platform/automation/RegExp.h), made afresh on
// every call. And the reference classes the style makes, by kind.
//
//     GetReferenceType("Jones A. In: Smith B, ed. Title.", "", templates);   // 0, by "in: "
//     ReferenceIsInFormatType("Doe J. Title. JAMA. 1998;280(2):1-5.", 0, templates);   // true, by ";2"
#include "platform/automation/Object.h"

#include <QList>
#include <QString>

namespace quillo::ama {

// A new reference class of the kind: the book (0). The other kinds (1 to
// 4) are not built yet and raise error 429; nothing for any other number.
ObjectPtr createReferenceKind(qint16 whichType);
// Whether createReferenceKind makes the kind (the book only).
bool buildsReferenceKind(qint16 whichType);

}  // namespace quillo::ama

namespace quillo::ama::FormatterImplementation {

// A four-character text is a year of four digits; a longer one ends with a
// blank and four digits ("May 2004"; not "May2004" or "12004").
bool EndsWithYear(const QString& str);

// False for an underlined decorated part (decoratedType 2). Otherwise true
// for a journal's volume and issue joined by ";" or ":" (every "doi:"
// removed first, exactly), an entry ending with a year that no date or
// colon accompanies, a year with a supplement or issue in parentheses at
// the end, a year after "; ", " Available at: " (any case) or ", e-mail,"
// (exactly). The lines of a multi-line entry end each test's "$". The
// templates are not read.
bool ReferenceIsInFormatType(const QString& str, qint32 decoratedType, const QList<ObjectPtr>& outputTemplates);

// In this order: "@" an e-mail; "in: " (any case) a chapter of a book; ": "
// after the title followed by no digit, or "; " and a year with a period or
// colon, a book; with the access date ("Accessed", exactly, the last one)
// cut off, a digit, a comma and a year a web page, any four digits a
// periodical; an "http://" or "https://" address (any case) a web page;
// else -1. The templates are not read.
qint16 GetReferenceType(const QString& entry, const QString& title, const QList<ObjectPtr>& outputTemplates);

// True: the first italic run of a pasted book is its title.
bool firstItalicizedInBookIsTitle(const QString& str);

}  // namespace quillo::ama::FormatterImplementation
