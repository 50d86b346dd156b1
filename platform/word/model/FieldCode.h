#pragma once
// The field-code tokenizer: the code of a field split into its words, read
// the same way by everything in the engine that looks at a field's code (the
// fields' results, tables of contents and figures, cross-references, the
// layout's page fields). Words are separated by white space; a quoted
// argument is one word with its quotes removed, spaces and backslashes kept;
// a switch is a word of its own. For example
//   ` TOC \o "1-3" \h `        -> TOC, \o, 1-3, \h
//   ` REF "my mark" \h `       -> REF, my mark, \h
//   ` SEQ Figure \* ARABIC `   -> SEQ, Figure, \*, ARABIC
#include "platform/word/model/Story.h"

#include <QString>
#include <QStringList>

namespace quillo::word::model {

// The words of a field code, with quoted arguments as one word (quotes removed).
QStringList fieldCodeWords(const QString& code);

// The code of field f of story: the text after its begin mark up to its
// separator, or up to its end when it has no result.
QString fieldCodeOf(const Story& story, const FieldSpan& f);

// Whether field f is a click-to-type prompt (` MACROBUTTON NoMacro [Title] `):
// what it shows is made from its code, so readers of the saved file show
// the code's prompt again, whatever its result holds.
bool isPromptField(const Story& story, const FieldSpan& f);

// [from, to) grown to take in, marks and all, each click-to-type prompt
// whose shown text it meets (an insertion point, from == to, meets it
// between two of its characters): a person's edit there replaces the prompt, as
// a click on it selects the whole field. For a prompt with its begin mark
// at 10, its separator at 39 and its end mark at 60: (45, 50) -> (10, 61),
// (40, 60) -> (10, 61), (45, 45) -> (10, 61); (40, 40) (at its edge) and
// (12, 30) (in its code) stay.
std::pair<int, int> withWholePrompts(const Story& story, int from, int to);

}  // namespace quillo::word::model
