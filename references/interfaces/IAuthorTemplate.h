#pragma once
// IAuthorTemplate: the author template as the other libraries reach it.
// One template holds the names of one reference field, the authors (field
// type code 0) or the editors (code 8), up to seven of them; a style resets
// it with its twenty options (IOutputTemplateAuthor) and configures its
// editor template from its author template (IAuthorTemplateClone).
// The author entry form writes the public fields; the citation template
// turns ReverseFirstOnFootnote off around its own rendering.
//
//     auto authors = reference::partTemplate<reference::kAuthorTemplateCode>(*templates, errors);
//     authors->Reset({.supportAnonAndPseudoAuthors = true, .editorTags = "comp.,ed.,trans.", ...});
//     authors->CloneForEditorsNotReversed(templates->OutputTemplates(8), false);
//     authors->setAuthorType(reference::kPseudonym);
//     authors->setAuthors(StringArray::fromList({"Smith, John Adam", "Mary Jones"}));
//     authors->toString(false);                 // "Smith, John Adam, and Mary Jones"
//     authors->toString(true, true);            // "Smith and Jones"
//
// As a part template (field type codes 0, 8 and 12 of the formatter
// settings) it parses a typed list off the front of a reference, leaving the
// rest in the caller's text, and renders it:
//
//     QString typed = QStringLiteral("Smith, John, and Mary Jones. The Title. 2001.");
//     authors->Parse(typed, previousAuthorText);  // typed is "The Title. 2001."
//     authors->toString(false);                 // "Smith, John, and Mary Jones"
#include "platform/automation/Variant.h"
#include "references/interfaces/IFormattedString.h"
#include "references/interfaces/IPartTemplate.h"
#include "references/interfaces/PartTemplates.h"
#include "references/interfaces/ReferenceSettings.h"

#include <QString>

namespace quillo::reference {

// One name of an author list.
struct AuthorRecord {
    QString first;    // given names and initials, as typed or parsed
    QString last;     // last name; the whole name of a group author
    QString postFix;  // name suffix such as "Jr." or "III"
};

// The role of the names of a list; the index of the role flags and of the
// role tags.
enum AnthologyEnum : qint16 {
    AnthologyCompiler = 0,
    AnthologyEditor = 1,
    AnthologyTranslator = 2,
    MAX_ANTHOLOGY = 3,
};

// Values of AuthorType.
enum AuthorTypeValue : qint16 {
    kNormalAuthor = 0,
    kAnonymousAuthorSupplied = 1,  // a name supplied for an anonymous author, typed in square brackets
    kPseudonym = 2,                // a pseudonym; Pseudoname holds the person's own name
};

class IAuthorTemplate : public IPartTemplate, public IOutputTemplateAuthor, public IAuthorTemplateClone {
public:
    using IPartTemplate::Parse;
    using IPartTemplate::toString;

    // Keeps formattedStr as the engine's formatted text and empties the
    // names; called once, before anything else.
    void Initialize(IFormattedStringPtr formattedStr) override = 0;

    // The style lets the user mark the first two editors as the series
    // editor and the volume editor.
    virtual bool supportsSeparateSeriesVolumeEditor() const = 0;
    virtual void setSupportsSeparateSeriesVolumeEditor(bool value) = 0;
    // The person's own name behind a pseudonym, when known.
    virtual QString Pseudoname() const = 0;
    virtual void setPseudoname(const QString& value) = 0;
    // An AuthorTypeValue.
    virtual qint16 AuthorType() const = 0;
    virtual void setAuthorType(qint16 value) = 0;
    // The last parse found the first name written last name first.
    virtual bool LastNameFirstForAuthor1() const = 0;
    virtual void setLastNameFirstForAuthor1(bool value) = 0;
    // The first name is written last name first in notes too.
    virtual bool ReverseFirstOnFootnote() const = 0;
    virtual void setReverseFirstOnFootnote(bool value) = 0;
    // The work has more than seven authors (the first six and the last are kept).
    virtual bool MoreThanSevenAuthors() const = 0;
    virtual void setMoreThanSevenAuthors(bool value) = 0;
    // The first two names are the series editor and the volume editor;
    // setting it true also marks the names as editors.
    virtual bool HasSeparateSeriesVolumeEditor() const = 0;
    virtual void setHasSeparateSeriesVolumeEditor(bool value) = 0;

    // ---- The names ----

    // The names as display strings, positions 0 to n - 1: the first reversed
    // with its anonymous or pseudonym mark (never " (Series Ed.)"), the
    // others as the options say. With no names, an array without storage.
    virtual StringArray authors() = 0;
    // Replaces the list: empties it and its role flags, then parses the
    // elements from index 0 up to the first empty one or the seventh, each
    // as one name. An array without elements or storage empties the list.
    virtual void setAuthors(const StringArray& values) = 0;
    // Every name the list holds, positions 0 to n - 1, as authors() writes
    // them (a list of more than seven names has them all, not six and the
    // last); with no names, an array without storage.
    virtual StringArray allAuthors() = 0;
    // Replaces the list as setAuthors does, with every element up to the
    // first empty one; beyond the list's slots the first ten and the last.
    virtual void setAllAuthors(const StringArray& values) = 0;
    // The role flag of Index (an AnthologyEnum); an index outside 0 to 2
    // is error 9.
    virtual bool Anthologies(qint16 Index) = 0;
    virtual void setAnthologies(qint16 Index, bool value) = 0;

    // ---- The string forms ----
    //
    // isFootnote: a note rather than a bibliography entry (name order and
    // the et-al rule); shortenedVersion: last names only, no role tag.

    // Appends the rendered list to formattedStr (nothing for an empty list).
    void ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion = false) override = 0;
    // The rendered list as text, made in the formatted text given to
    // Initialize (emptied first). isMinimal and isCitation use the style's
    // minimal or citation et-al threshold for this rendering (minimal wins);
    // with MoreThanSevenAuthors the first and-separator becomes " . . . ".
    // toString(isFootnote) and toString(isFootnote, shortenedVersion) are
    // the part template's, with isMinimal and isCitation false.
    virtual QString toString(bool isFootnote, bool shortenedVersion, bool isMinimal, bool isCitation = false) = 0;
    // The search keywords: last and first names joined by "," ("Smith,John,Doe,Jane").
    virtual QString toKeywordList() = 0;
    // form1 the shortened bibliography form ("Smith, Doe, & Lee"), form2
    // the same with every "&" written "and".
    virtual void toCitationFormat(QString& form1, QString& form2) = 0;
    // Writes the last names of an edited short author text ("Smyth, Doe &
    // Lee") into the name slots and returns the full rendering. A text that
    // names more people than the template holds (a new entry) becomes the
    // list itself, last names only; a closing "et al." ("Cotton et al.")
    // is dropped from an edited list and kept as the new list's et al.
    virtual QString toMergedString(const QString& str) = 0;

    // ---- Parsing ----

    // Parse(str, previousStr) of the part template reads the names at the
    // front of str and leaves the residue (date, title, ...) in str;
    // previousStr is the author text of the previous reference, from which
    // an abbreviated first name or a list cut short by "et al." is filled
    // in. With residueAlreadyRemoved the whole of str is the list: "Smith,
    // John, Mary Jones" gives two names, not one name and the residue
    // "Mary Jones".
    virtual void Parse(QString& str, const QString& previousStr, bool residueAlreadyRemoved) = 0;
    // Parses a record's author field as Parse(str, QString()) does, read as
    // the record stores names: a person's as "Family, Given" ("Berg, Anna,
    // and Lee, Tom"), so that a name without a comma is a body's or one
    // the writer typed as it stands, and is kept whole in every form:
    // "Real Academia Española", "Murasaki Shikibu", "PZ Myers" (never
    // "Española, Real Academia"). Names typed in natural order (an editor
    // field) go through Parse.
    virtual void ParseStored(QString& str) = 0;
    // The author part of a shortened note or citation, cut off the front of
    // str; "" when str starts with a locator. No names are stored.
    virtual QString parseAndRemoveShortenedReference(QString& str) = 0;

    // Whether the shorter text stands in the longer one as a whole word
    // (first occurrence only; exact case).
    virtual bool isSameAuthor(const QString& str1, const QString& str2) = 0;
};

}  // namespace quillo::reference
