#pragma once
// The word-by-word edits that the edition editor's numbered widgets make to
// its preview text, as plain text functions: each takes the preview, the
// texts of the boxes and the style's words and gives the new preview. The
// form calls them from its change handlers; they touch no widget and no
// template.
//
//     EditionWords words{.tokens = {"new", "enl.", "rev.", "ed.", "in"}, .spinStrToNum = ordinalNumber};
//     checkBoxChanged("2nd ed.", "enl.", true, true);                    // "2nd ed., enl."
//     volumeChanged("2nd ed., rev.", "3");                               // "2nd ed., rev. in 3 vol."
//     revisedUnchecked("2nd ed., rev. A. Brown, enl.", "Rev.", "A. Brown", words);  // "2nd ed., enl."
//
// Texts are compared exactly (case counts); a trimmed text has lost its
// leading and trailing spaces.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quillo::template_::editionedits {

// What the revised-by edits need to know of the style: the words that end
// a revised-by name ("new", "enl.", "rev.", "ed.", "in") and the style's
// reading of an ordinal ("2nd" gives "2", a word that is no ordinal "").
struct EditionWords {
    QStringList tokens;
    std::function<QString(const QString&)> spinStrToNum;
};

// Tidies a preview after an edit: outer blanks and runs of blanks go
// (trimSpaces); a text without "ed." gets " ed." appended; a text that
// does not end with "ed." has "ed.," turned back into "ed." when it ends
// with "ed.," and every "ed." turned into "ed.," when it holds no "ed.,".
//     "2nd ed. enl." gives "2nd ed., enl."; "2nd ed., " gives "2nd ed."
QString postProcessing(const QString& str);

// The volume phrase of a text: "in ", a number and " vol." when the text
// after its first "in " (up to " vol." or the end) is a number, else "".
//     "2nd ed., rev. in 3 vol." gives "in 3 vol."
QString findInVol(const QString& str);

// The leading words of str that form a revised-by name: up to a token, a
// token followed by ",", or an ordinal followed by exactly "ed."; str itself
// when no word ends the name.
//     "J. Smith, enl." gives "J. Smith,"
QString findRevisedByStr(const QString& str, const EditionWords& words);

// The number box's ordinal (the style's spinNumToStr of its text) put into
// the preview: the phrase "2nd ed." (or "ed." for no ordinal) replaces the
// phrase the box last put there, or the number word before the first
// " ed.", or else every "ed."; a preview without " ed." gets the phrase (or
// the ordinal, when it holds "ed.") in front. The phrase is kept as the next
// edit's old phrase. Not tidied.
//     numberChanged("2nd ed.", "3rd", "2d ed.") gives {"3rd ed.", "3rd ed."}
struct NumberEdit {
    QString preview;
    QString oldNumEditionStrRep;
};
NumberEdit numberChanged(const QString& preview, const QString& ordinal, const QString& oldNumEditionStrRep);

// New (tag in front) or Enlarged (tag appended) checked, or the tag removed
// when unchecked; tidied.
QString checkBoxChanged(const QString& preview, const QString& tag, bool checked, bool append);

// Revised checked: the tag, the revised-by name and, with a volume count,
// "in N vol." appended; tidied.
QString revisedChecked(const QString& preview, const QString& revTag, const QString& revisedBy,
                       const QString& numVolume);

// Revised unchecked: the tag (in the style's spelling or in lower case)
// and the revised-by name after it leave the preview, the parts before and
// after are joined with one blank, and the volume phrase goes; tidied.
QString revisedUnchecked(const QString& preview, const QString& revTag, const QString& revisedBy,
                         const EditionWords& words);

// The revised-by box changed: the name after the tag (found in the style's
// spelling or in lower case, written back in the style's) is replaced by
// the box's text, the words after the old name kept. Nothing (no value)
// when the preview is empty or holds no tag.
std::optional<QString> revisedByChanged(const QString& preview, const QString& revTag, const QString& revisedBy,
                                        const EditionWords& words);

// The volume box changed to `volume` (already trimmed): its phrase replaces
// the preview's volume phrase, or is appended; an empty box removes it;
// tidied.
QString volumeChanged(const QString& preview, const QString& volume);

}  // namespace quillo::template_::editionedits
