#pragma once
// DragDropHandler: the reference library's import of dropped and pasted
// references. This file gives its text operations: cleaning the HTML that
// Word and browsers put on the clipboard, and taking a reference's title
// (its italic or underlined part) from the reference's HTML or rich-text
// form.
//
//     DragDropHandler handler;
//     QString title = QStringLiteral("Smith, J. <i>A Title</i>. <i>1999</i>.");
//     QString subTitle;
//     handler.decoratedType(title, subTitle, QStringLiteral("Smith, J. A Title. 1999."), kHtmlFormat);
//     // 1 (italic); title "A Title", subTitle "" (a number is no subtitle)
//
// Every search and comparison is exact (case-sensitive) and positions count
// from 1, as the import's other steps count them. Each member runs under the
// library's error-trapping frame; none raises an error of its own.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Variant.h"

#include <QString>

namespace quillo::reference {

// Pseudo-formats: the form of a dropped or pasted text.
inline constexpr qint16 kPlainTextFormat = 1;
inline constexpr qint16 kHtmlFormat = 12345;
inline constexpr qint16 kRichTextFormat = 12346;

class DragDropHandler : public ModuleVariables {
public:
    DragDropHandler();

    // Fields of the handler.
    // U+2019 as its UTF-8 bytes read one character per byte in code page 1252.
    const QString APOSTROPHE;
    // U+2019 as the clipboard's HTML reading under code page 1252 gives it.
    const QString APOSTROPHE_COPY_AND_PASTE;
    const QString CURLED_APOSTROPHE;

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
    // The tag names removeWordSpecificTags strips, built on its first call.
    StringArray tags;
};

}  // namespace quillo::reference
