#pragma once
// IEditionTemplate: the edition part of a book reference as the reference
// library and the edition editor form use it. It holds either an edition
// statement ("2nd ed.", "Rev. and enl. ed."), kept with placeholders for the
// style's words and rendered in them, or a statement about another
// publication of the work (reprinted from a book, or first published
// elsewhere) in six fields rendered with the style's separators.
//
//     edition->Parse(typed);                          // "2nd ed., rev. by A. Editor"
//     edition->toString();                            // "2d ed., rev. by A. Editor" in Turabian's words
//     edition->fields().NumEdition;                   // "2"
#include "references/interfaces/IPartTemplate.h"
#include "references/interfaces/PartTemplates.h"

#include <QString>

namespace quillo::reference {

// The public fields: plain values the editor form reads and writes.
struct EditionFields {
    // True: an edition statement; false: a publication statement.
    bool NumberedOrNamedEdition = false;
    bool SupportPlace = false;
    bool SupportPublisher = false;
    bool SupportReprint = false;
    bool SupportReprintTitleAndPage = false;
    // The publication statement.
    QString title;
    QString Publisher;
    QString Place;
    QString Year;
    QString Page;
    QString author;
    // What the last parse of an edition statement found; only RevisedBy
    // enters the rendering.
    QString NumEdition;
    bool IsNew = false;
    bool IsEnlarged = false;
    bool IsRevised = false;
    QString RevisedBy;
    QString NumVolume;
    // "ed." rather than "ed".
    bool EdHasPeriod = false;
};

class IEditionTemplate : public IPartTemplate, public IOutputTemplateEdition {
public:
    virtual EditionFields& fields() = 0;
    // Parses an edition statement; an empty text clears the edition side.
    virtual void ParseNumberedOrNamedEdition(const QString& str) = 0;
    // Parses a publication statement into the six fields; str keeps what is left.
    virtual void ParseReprintOrPaperbackEdition(QString& str) = 0;
    // The style's word for "IsNew", "IsEnlarged" or "IsRevised".
    virtual QString GetTag(const QString& key) const = 0;
    // "2" → "2nd" (or "2d") as the style writes ordinals, and back.
    virtual QString spinNumToStr(const QString& spin) = 0;
    virtual QString spinStrToNum(const QString& word) = 0;
};

}  // namespace quillo::reference
