#pragma once
// Whether text pasted into a reference's preview pane holds a whole
// reference of its own, to be read as a new reference as the paste buttons
// read one, rather than typed into the entry the pane shows at the caret.
// A whole reference names its author, its title, where it appeared and when
// (or where it is found): it runs to four pieces or more between its commas
// and full stops (a comma, period, semicolon, question or exclamation mark
// before a blank, or a line break), and a year (four digits standing alone,
// 1000 to 2099) or a web address ("http://", "https://", "www.") stands in
// it. A word, a name, a date, a page range, a title, or a place and
// publisher with their year is an edit:
//
//     holdsWholeReference("Walker, Matthew. Why We Sleep. New York: Scribner, 2017. Print.")  // true
//     holdsWholeReference("Matthew Walker, Why We Sleep (New York: Scribner, 2017), 45.")     // true
//     holdsWholeReference("Accessed December 20, 2026.")       // false: two pieces
//     holdsWholeReference("Cambridge, MA: MIT Press, 2001.")   // false: three pieces
//     holdsWholeReference("Why We Sleep: Unlocking the Power of Sleep and Dreams")  // false
#include <QString>

class QMimeData;

namespace quillo::reference {

bool holdsWholeReference(const QString& text);

// The same test of pasted data, read as the import reads it: its plain
// text, else the text of its HTML.
bool holdsWholeReference(const QMimeData* data);

}  // namespace quillo::reference
