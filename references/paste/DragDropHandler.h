#pragma once
// DragDropHandler: the reference library's import of dropped and pasted
// references, and its readings of a document range as HTML.
//
// A drop or a paste brings the references as plain text, one reference a
// line, with a decorated form beside it (HTML or rich text) that marks each
// title in italic or underline. The import splits the plain text into
// references, cuts the decorated form into the same pieces, takes each
// title from its piece and hands every reference back to its caller, which
// puts it into the reference form as if it had been typed there; several
// references are stored one after the other, and the form shows the last. A paste in another style than the
// document's is parsed in that style, and the document's style (and the
// user's default style, where the switch wrote it) is put back afterwards,
// whatever fails in between.
//
//     DragDropHandler handler(ImportCollaborators{controller, formSource});
//     handler.ProcessClipboardPaste(takeEntry);        // each of the clipboard's references to takeEntry
//     handler.HandleDragDrop(event->mimeData(), takeEntry);
//     handler.RangeToHTML(noteRange);         // "<p class=MsoNormal>Smith, <i>Title</i>.</p> "
//
// The text operations: cleaning the HTML that Word and browsers put on the
// clipboard, and taking a reference's title (its italic or underlined part)
// from the reference's HTML or rich-text form:
//
//     QString title = QStringLiteral("Smith, J. <i>A Title</i>. <i>1999</i>.");
//     QString subTitle;
//     handler.decoratedType(title, subTitle, QStringLiteral("Smith, J. A Title. 1999."), kHtmlFormat);
//     // 1 (italic); title "A Title", subTitle "" (a number is no subtitle)
//
// Every search and comparison is exact (case-sensitive) and positions count
// from 1, as the import's other steps count them. Each member runs under the
// library's error-trapping frame. The import reaches the controller and its
// model through IImportController.h, and the form's window and preview panes
// through the same header's IImportForm, both handed to its constructor. The application clipboard is read only
// where the user pastes; a range is read from the document engine itself.
#include "common/errortrap/rirProtector.h"
#include "helpers/ui/cCustomClipboard.h"
#include "platform/automation/Variant.h"
#include "platform/word/om/Word.h"
#include "references/inserters/InserterFootnoteEndnote.h"
#include "references/paste/IDragDropHandler.h"
#include "references/paste/IImportController.h"
#include "references/paste/cCustomDragAndDrop.h"

#include <QString>

#include <memory>
#include <optional>

namespace quillo::reference {

// Pseudo-formats: the form of a dropped or pasted text, the clipboard
// helper's numbers.
inline constexpr qint16 kPlainTextFormat = cCustomClipboard::kTextFormat;
inline constexpr qint16 kHtmlFormat = cCustomClipboard::kHtmlFormat;
inline constexpr qint16 kRichTextFormat = cCustomClipboard::kRtfFormat;

// A text this long or longer is refused whole.
inline constexpr qsizetype kMaxImportLength = 15000;
// The message shown then.
inline const QString kTooManyReferencesMessage =
    QStringLiteral("Please try copying fewer references to import them into QuilloPaper");

class FormattedString;

class DragDropHandler : public IDragDropHandler,
                        public IRangeHtmlSource,
                        public INoteReferenceReader,
                        public ModuleVariables {
public:
    explicit DragDropHandler(ImportCollaborators collaborators = {});
    ~DragDropHandler() override;
    DragDropHandler(const DragDropHandler&) = delete;
    DragDropHandler& operator=(const DragDropHandler&) = delete;

    // Fields of the handler.
    // The clipboard accessor and the reader of dropped data.
    cCustomClipboard m_cClip;
    cCustomDragAndDrop m_cDrag;
    // U+2019 as its UTF-8 bytes read one character per byte in code page 1252.
    const QString APOSTROPHE;
    // U+2019 as the clipboard's HTML reading under code page 1252 gives it.
    const QString APOSTROPHE_COPY_AND_PASTE;
    const QString CURLED_APOSTROPHE;

    // ---- Importing a drop or a paste (DropImport.cpp) --------------------

    // The references in a data object dropped on the form: its plain text,
    // with its HTML form, or its rich text when the HTML is empty. A failed
    // read ends the reading; the import runs with what was read.
    void HandleDragDrop(const QMimeData* Data, const ImportedEntrySink& takeEntry) override;
    // The references on the application clipboard, read the same way while
    // the clipboard is held open for the reference form's window; it is
    // closed before the import starts. Without plain text there, the
    // clipboard's text is read once more on its own.
    void ProcessClipboardPaste(const ImportedEntrySink& takeEntry) override;
    // Imports the references of Text (trimmed in place), one a line (lines
    // end in CR LF), with decoratedStr the decorated form of pseudo-format
    // theType (consumed). An empty Text does nothing; one of
    // kMaxImportLength characters or more shows kTooManyReferencesMessage and
    // does nothing else. Into the form (returnShortenedString false): every
    // reference goes to takeEntry as an ImportedEntry (error 91 without
    // one), to be stored when the text held more than one, the last marked
    // to refresh the form; none is returned. Shortened mode: every reference is parsed into the current
    // model and rendered as a shortened note into formattedStr, which is
    // returned (the same object on every call) when a reference was
    // processed; the controller's model is reset afterwards. In both modes
    // the form's preview panes are rendered again.
    IFormattedStringPtr ProcessDragDrop(QString& Text, QString& decoratedStr, qint16 theType,
                                        bool returnShortenedString, const ImportedEntrySink& takeEntry = {});
    // The clipboard's data in the form clipboardType when it has that form
    // (strType then becomes clipboardType), else "". Plain text comes with
    // CR LF line ends.
    QString getClipboardText(cCustomClipboard& cClip, qint16 clipboardType, qint16& strType);
    // The front of decoratedStr that belongs to the plain-text reference,
    // found by the reference's last seven characters; decoratedStr keeps the
    // rest. When the italic or underline tags interrupt those characters,
    // decoratedStr becomes the rest with those tags removed, and the piece
    // runs up to where the rest's first 20 characters stand; when they do not
    // stand in decoratedStr either, the piece is empty:
    //     ("Smith. Title. 2001.", "Smith. <i>Title</i>. 2001.<br>Doe")  -> "Smith. <i>Title</i>. 2001.", "<br>Doe"
    QString getDecoratedStr(const QString& reference, QString& decoratedStr);
    // trimSpaces and removeNumberPrefix, in place. A curly apostrophe stays
    // as it was pasted ("O’Brien").
    void cleanupReference(QString& str);
    // "1. Smith, John. Title." -> "Smith, John. Title."; "12" -> "";
    // "Smith, John." unchanged: the text after the first period when the
    // text before it is a number.
    QString removeNumberPrefix(const QString& str);
    // When the style that recognises Text (with its decoration) is not the
    // current one, makes it current and answers the old style's name;
    // otherwise "" and nothing changes. Where making it current wrote the
    // user's default style too (the document had no style of its own),
    // RestoreOldFormatType puts the old default back.
    QString cacheOldFormatType(const QString& Text, qint32 decoratedType);
    // The current style applied again to the model of that kind, and the
    // form's fields enabled by its rules.
    void ChangeFormatType(qint32 referenceIndex);
    // Makes oldFormatType current again (and the user's default style what
    // it was, see cacheOldFormatType), then ChangeFormatType(referenceIndex);
    // nothing for an empty oldFormatType.
    void RestoreOldFormatType(const QString& oldFormatType, qint32 referenceIndex);

    // ---- Reading a range as HTML (RangeToHtml.cpp) -----------------------

    // The range's content as cleaned HTML, or its plain text when none can
    // be had.
    QString RangeToHTML(const word::RangePtr& Range) override;
    // The shortened note of the reference the range holds (its text and
    // HTML through ProcessDragDrop's shortened mode); none without HTML.
    IFormattedStringPtr RangeToShortenedString(const word::RangePtr& Range) override;
    // output receives the cleaned HTML of the range, taken from the
    // document engine (never through the clipboard) in the "HTML Format"
    // form a paste reads; false, output untouched, when that fails or gives
    // nothing.
    bool RangeAddedFromClipboard(const word::RangePtr& Range, QString& output);
    // An "HTML Format" text cut to its fragment, everything up to the first
    // "<![endif]>" dropped, Word's tags removed, runs of line breaks and
    // spaces made one space (htmlStr ends so); the result has every
    // "<br><br>" as "</p>".
    QString RangeAddedFromClipboardImpl(QString& htmlStr);
    // Cuts sTextOut in place to its fragment: from the character after the
    // first StartFragment characters, EndFragment - StartFragment - 1
    // characters (one short of the fragment: the encoder ends the fragment
    // with a line break); a trailing "<!-" goes. The text stays whole without
    // a StartFragment above 0, without "EndFragment:", or when EndFragment
    // stands before StartFragment.
    void SetToHTMLOffset(QString& sTextOut);
    // The whole number after name, up to the next carriage return (else line
    // feed, else the end); 0 when name does not occur or no number follows.
    qint32 getHTMLIndex(const QString& sTextOut, const QString& name);

    // ---- Cleaning pasted HTML --------------------------------------------

    // One step for the tag prefix `tag` ("<span", "</span"): the first tag
    // text that starts with it, through its ">" (or through the end of `str`
    // when no ">" follows), is removed wherever it occurs. False, `str`
    // unchanged, when the prefix does not occur.
    bool removeWordSpecificTagsImpl(QString& str, const QString& tag);
    // Strips the opening and closing tags of "st1", "span", "o:p", "SPAN",
    // "div" and "a" with their attributes; each name is a prefix ("a" also
    // takes "<abbr>"); "</div>" becomes "</p>":
    //     "<div class=x><a href="u">T</a></div>"   ->   "T</p>"
    void removeWordSpecificTags(QString& str);
    // When `title` is not empty and does not occur in `Text`, every pair of
    // spaces in it becomes one, in a single left-to-right pass ("A   B" ->
    // "A  B"): Internet Explorer 7 turns a line break into a second space.
    void fixCrConvertedToSpaceBugInIE7(QString& title, const QString& Text);
    // Every run of CR LF pairs, lone CRs and spaces becomes one space; a lone
    // LF and a tab stay.
    void ReplaceCarriageReturns(QString& str);
    // Joins adjacent runs of the tag `tag` ("i") in the HTML `title`; true
    // when anything changed. In this order, the first that changes anything:
    //   "</i><i>" removed everywhere           "<i>A</i><i>B</i>"  -> "<i>AB</i>"
    //   "</i> <i" through its ">" -> " "        "<i>A</i> <i>B</i>" -> "<i>A B</i>"
    //   "</i><i"  through its ">" removed       "<i>A</i><i c>B</i>" -> "<i>AB</i>"
    // The last two are repeated while they change something, and are
    // prefixes ("</i><img src=x>" goes too). A pattern at the very start of
    // `title` is never joined, nor any after it.
    bool trimAdjacentTags(QString& title, const QString& tag);
    // One joining step: the first `tag` in `title` and the rest of the tag
    // it begins (through the next ">") become `separator`. False, `title`
    // unchanged, when `tag` does not occur, occurs only at position 1, or no
    // ">" follows it.
    bool trimAdjacentTagsImpl(QString& title, const QString& tag, const QString& separator);

    // ---- Taking the title from the decorated form ------------------------

    // `title` holds the decorated form of one reference, of pseudo-format
    // `strFormat`; it becomes the reference's title and `subTitle` a second
    // decorated run where one qualifies. Returns the decoration: 0 none, 1
    // italic, 2 underline.
    //   rich text: the first run is the subtitle and the second the title
    //              (when there is a second one that qualifies);
    //   HTML:      the first run in "i" (1), else in "u" (2), else in "em" (1)
    //              is the title, the next run in that tag the subtitle;
    //              "&amp;" becomes "&" and no other entity is decoded;
    //   other:     no title, 0.
    // Then U+2019 becomes "'" in both (the import does the same to the
    // reference's plain text, where the title must be found), doubled spaces
    // are folded when the title is not in `Text`, and both are trimmed of
    // spaces.
    qint32 decoratedType(QString& title, QString& subTitle, const QString& Text, qint16 strFormat);
    // Joins adjacent runs of `tag` (or, failing that, of its capitals), then
    // makes `title` the first run in `tag` and `subTitle` the next one when it
    // qualifies (the character just after the first run's end tag is not
    // looked at). False when `title` holds no end tag of `tag`.
    bool getDecoratedHTMLComponent(QString& title, QString& subTitle, const QString& tag);
    // Makes `str` the text of its first run in the tag `findStr` (in
    // capitals when only the capital end tag occurs) and returns the
    // position just after that run's end tag; 0, `str` unchanged, when the
    // end tag does not occur. The run is the text between the start tag
    // (perhaps with attributes) and the end tag, cut at a nested end tag and
    // after a nested start tag, its lines joined by single spaces, trimmed of
    // blanks, full stops and commas. With no start tag before the end tag,
    // `str` is the whole text before the end tag, trailing spaces removed.
    qint32 setDecoratedHTMLComponent(QString& str, QString findStr);
    // Whether `temp` is a number or repeats `title`: such a second run is a
    // volume, a year or the title again, not a subtitle.
    bool titleConfusedWithAnotherField(const QString& temp, const QString& title);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The controller and the form handed in; error 91 while missing.
    IImportController& importController() const;
    IImportForm& importForm() const;

    // Reading steps of the drop and the paste: a failure ends the reading.
    void readDroppedData(const QMimeData* Data, QString& plainText, QString& decoratedStr, qint16& strType);
    void readOpenClipboard(QString& plainText, QString& decoratedStr, qint16& strType);

    ImportCollaborators collaborators_;
    // The shortened mode's result, made on its first use and reused.
    std::shared_ptr<FormattedString> formattedStr;
    // The user's default style to put back after a switched import, when
    // the switch wrote it.
    std::optional<QString> oldUserFormatType;
    // The tag names removeWordSpecificTags strips, built on its first call.
    StringArray tags;
};

}  // namespace quillo::reference
