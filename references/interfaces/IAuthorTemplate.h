#pragma once
// IAuthorTemplate: the author template as the other libraries reach it.
// One template holds the names of one reference field, the authors (field
// type code 0) or the editors (code 8), up to seven of them; a style resets
// it with its twenty options (IOutputTemplateAuthor) and configures its
// editor template from its author template (IAuthorTemplateClone).
// The author entry form writes the public fields; the citation template
// turns ReverseFirstOnFootnote off around its own rendering.
//
//     auto authors = std::dynamic_pointer_cast<reference::IAuthorTemplate>(templates->OutputTemplates(0));
//     authors->Reset({.supportAnonAndPseudoAuthors = true, .editorTags = "comp.,ed.,trans.", ...});
//     authors->CloneForEditorsNotReversed(templates->OutputTemplates(8), false);
//     authors->setAuthorType(reference::kPseudonym);
#include "references/interfaces/IFormattedString.h"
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

class IAuthorTemplate : public IOutputTemplateAuthor, public IAuthorTemplateClone {
public:
    // Keeps formattedStr as the engine's formatted text and empties the
    // names; called once, before anything else.
    virtual void Initialize(IFormattedStringPtr formattedStr) = 0;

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
};

}  // namespace quillo::reference
