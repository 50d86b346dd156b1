#pragma once
// The AMA style's answers about a typed or pasted entry: whether it is
// already written in AMA form, which reference kind it is (0 book,
// 1 periodical, 3 web page, 4 e-mail message, -1 undecided; never 2, the
// reference work), whether a book's first italic run is its title (those
// three are AmaModules members, defined in ReferenceType.cpp), and the
// e-mail parser's year test. Each test is a chain of regular expressions
// with VBScript's matching (platform/automation/RegExp.h), made afresh on
// every call. And the reference classes the style makes, by kind.
//
//     style->GetReferenceType("Jones A. In: Smith B, ed. Title.", title, templates);   // 0, by "in: "
//     style->ReferenceIsInFormatType("Doe J. Title. JAMA. 1998;280(2):1-5.", 0, templates);   // true, by ";2"
#include "platform/automation/Object.h"

#include <QList>
#include <QString>

namespace quillo::ama {

// A new reference class of the kind: the book (0), the periodical (1), the
// reference work (2), the web document (3) or the e-mail message (4);
// nothing for any other number.
ObjectPtr createReferenceKind(qint16 whichType);
// Whether createReferenceKind makes the kind (0 to 4).
bool buildsReferenceKind(qint16 whichType);

}  // namespace quillo::ama

namespace quillo::ama::FormatterImplementation {

// A four-character text is a year of four digits; a longer one ends with a
// blank and four digits ("May 2004"; not "May2004" or "12004").
bool EndsWithYear(const QString& str);

}  // namespace quillo::ama::FormatterImplementation
