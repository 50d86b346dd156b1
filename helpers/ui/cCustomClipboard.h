#pragma once
// cCustomClipboard, for the formatted-text import of the reference library
// (QuilloReference), which is still to come: the clipboard accessor of the
// interface helpers, for code that saves and restores the user's rich text
// around its own use of the clipboard and reads the HTML form of a copy.
//
// Format numbers: 1, 7 and 13 are the plain text; 12345 stands for "HTML
// Format", 12346 for "Rich Text Format"; any other number is a clipboard
// format of its own. Text is kept whole (Unicode): what SetTextData puts on
// the clipboard GetTextData reads back unchanged.
//
// The HTML form is read the way "HTML Format" hands it over: a header of
// "Name:value" lines (Version, StartHTML, EndHTML, StartFragment,
// EndFragment), then the HTML with the copied part between
// "<!--StartFragment-->" and "<!--EndFragment-->". The offsets count the
// characters of the text GetTextData delivers, from its first character, so
// cutting that text at them gives the fragment exactly, whatever characters
// the HTML holds. On the system clipboard the HTML stands as text/html, the
// rich text as text/rtf.
//
// The clipboard is opened before use and closed after it, as one accessor
// at a time may hold it: ClipboardOpen fails while another window holds it
// open. Reading and writing data and emptying the clipboard need this
// accessor to hold it open; reading plain text needs only that no other
// window holds it.
#include "platform/forms/WindowHandles.h"

#include <QString>
#include <QtGlobal>

namespace quillo {

class cCustomClipboard {
public:
    static constexpr qint32 kTextFormat = 1;
    static constexpr qint32 kHtmlFormat = 12345;
    static constexpr qint32 kRtfFormat = 12346;

    cCustomClipboard();
    ~cCustomClipboard();  // closes the clipboard when this accessor holds it
    cCustomClipboard(const cCustomClipboard&) = delete;
    cCustomClipboard& operator=(const cCustomClipboard&) = delete;

    // Opens the clipboard for the window hwndOwner; with forceOpen the
    // clipboard is first closed, whoever held it (ClipboardClose(true)).
    // False when another window holds it open.
    bool ClipboardOpen(forms::Hwnd hwndOwner, bool forceOpen = false);
    // Closes the clipboard when forceClose is true or this accessor holds it.
    void ClipboardClose(bool forceClose = false);
    bool isOpen() const { return mOpen; }

    // Whether the clipboard holds data in that format.
    bool IsDataAvailableForFormat(qint32 lFormatId) const;
    // Reads the clipboard's data in that format into sTextOut; true when
    // there was data to read (sTextOut is left alone otherwise).
    bool GetTextData(qint32 lFormatId, QString& sTextOut) const;
    // Puts sText on the clipboard as data of that format, beside the formats
    // it already holds; an empty sText writes nothing. True when written.
    bool SetTextData(qint32 lFormatId, const QString& sText);
    // Empties the clipboard.
    void ClearClipboard();

    // The "HTML Format" text of an HTML document or fragment (see above), and
    // the HTML inside such a text (a text without the header comes back as
    // it is).
    static QString toHtmlClipboardText(const QString& html);
    static QString fromHtmlClipboardText(const QString& text);

private:
    bool holdsClipboard() const;

    bool mOpen = false;
    forms::Hwnd mOwner = 0;
};

}  // namespace quillo
