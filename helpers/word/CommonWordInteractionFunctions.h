#pragma once
// CommonWordInteractionFunctions: a library's access to Word.
//
// Every library that talks to Word keeps its own Word application here, in
// its own LibraryContext: `Initialize(ctx, word)` at its start, `Terminate`
// at its end, and the accessors below read the live objects on each call.
// The accessors that need a document (ActiveDocument, Selection,
// activeWindow) throw Word's error 4248 when none is open; the failure
// reaches the caller's error-trapping frame, as a failing Word call would.
#include "platform/host/HostApplication.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"

#include <QString>

namespace quillo {
class LibraryContext;
}

namespace quillo::host {
class DocumentWindow;
}

namespace quillo::CommonWordInteractionFunctions {

// Keeps `word` as this library's Word application. Error 12345 "word cannot
// be nothing" (nothing kept) when no application is given.
void Initialize(LibraryContext& ctx, host::HostApplication* word);
// Lets go of this library's Word application.
void Terminate(LibraryContext& ctx);

// The kept Word application; nullptr before Initialize or after Terminate
// (or when the application is gone).
host::HostApplication* Application(LibraryContext& ctx);

// The kept application's objects. Error 91 when no application is kept;
// ActiveDocument, Selection and activeWindow give Word's error 4248 while no
// document is open.
host::AddInsPtr AddIns(LibraryContext& ctx);
word::DocumentsPtr Documents(LibraryContext& ctx);
word::DocumentPtr ActiveDocument(LibraryContext& ctx);
word::SelectionPtr Selection(LibraryContext& ctx);
host::TemplatesPtr Templates(LibraryContext& ctx);
// Word's own dialogs by number (84: Save As).
host::DialogsPtr Dialogs(LibraryContext& ctx);
host::DocumentWindow* activeWindow(LibraryContext& ctx);

// Word's major version: the whole number before the first "." or "," of
// Application.Version (0 when it cannot be read).
int majorVersion(LibraryContext& ctx);
bool isWord2000(LibraryContext& ctx);           // major version 9
bool isWord2002OrEarlier(LibraryContext& ctx);  // 10 or lower
bool isWord2002OrLater(LibraryContext& ctx);    // above 9
bool isWord2007OrLater(LibraryContext& ctx);    // above 11

// True, after telling the user "This command will only work on an open
// document.", when no document is open; false silently otherwise.
bool NoDocumentsOpen(LibraryContext& ctx);

// From Word 2003 on, with a document open: whether the active window shows
// the reading layout. False otherwise.
bool ViewingReadingLayout(LibraryContext& ctx);

// From Word 2002 on, with a document open and the active window in print
// layout: switches the page boundaries on (a failure of that step is
// ignored). Otherwise nothing.
void DisplayPageBoundaries(LibraryContext& ctx);

// Whether a block named `Text` ("figure", "table", ...) may be inserted at
// the selection. A refusal tells the user why (one OK message naming
// Text + "s") and answers false. A failure while checking answers true.
bool OkToInsertTextBlock(LibraryContext& ctx, const QString& Text, bool canInsertIntoTables);

// Page width less both margins less 1, in points: the position one point
// inside the right margin, measured from the left margin.
float GetRightMarginInPoints(const word::PageSetupPtr& PageSetup);

// The italic (else underlined) text of a range, trimmed, as Word's Find
// finds it there (`theRange` does not move); when a second run of the same
// formatting follows within the range, `subTitle` receives the first run,
// trimmed, and the result is the second. Empty, with `subTitle` untouched,
// when nothing is found.
QString FindDecoratedComponent(LibraryContext& ctx, const word::RangePtr& theRange, QString& subTitle);
// The same for a caller that has read the range's text and formatting key
// already (Range::Text and Range::formattingKey, or a walk's reading of the
// same characters). The answer is read from the range's run formats in
// one walk, which costs less than keeping it under that reading would, so
// the reading does not change it; with a formatting key, the text found is
// cut from `text` instead of read from the story again.
QString FindDecoratedComponent(LibraryContext& ctx, const word::RangePtr& theRange, const QString& text,
                               const QString& formattingKey, QString& subTitle);
// The same answer read through Word's Find (formatting-only searches over
// the range), with nothing kept. FindDecoratedComponent reads the range's
// characters and run formats in one walk instead, and answers through these
// searches only where the walk cannot stand for them.
QString SearchDecoratedComponent(const word::RangePtr& theRange, QString& subTitle);

// Shows an OK message box that Word's window cannot cover: a maximized Word
// hides while it shows, a normal one moves to the left edge -10000 and back,
// a minimized one is left alone.
void GuaranteedVisibleMsgBox(LibraryContext& ctx, const QString& prompt, const QString& title);

}  // namespace quillo::CommonWordInteractionFunctions
