#pragma once
// A written part of the document's text (the main text, a header or footer,
// the notes) as bytes that point at nothing the saved package lacks: the
// part's relationships to parts the package does not hold are dropped, and
// so is each use of a relationship the part does not have (one the file
// lacked, or one dropped as it was read, for leading out of the package).
// Example: package.setPart(part, writtenPart(package, part, doc, hasCommentsPart(package, mainPart)));
//
// - a w:headerReference or w:footerReference without its relationship goes
//   (the section keeps everything else);
// - any other attribute in the relationships namespace (r:id of a hyperlink,
//   r:embed of a picture, ...; the prefix the part's root gives it) naming no
//   relationship goes, its element stays;
// - comment marks (w:commentRangeStart, w:commentRangeEnd,
//   w:commentReference) go when the document has no comments part.
// The serialised bytes are looked through first, so a part with nothing to
// drop (nearly all) is serialised once and its tree never walked.
#include "platform/word/package/Package.h"

#include <QByteArray>

#include <pugixml.hpp>

namespace quillo::word::model {

// Whether the main part mainPart relates to a comments part the package holds.
bool hasCommentsPart(const Package& package, const QString& mainPart);

// The part's bytes (xml::serialize) once doc holds no dangling reference.
QByteArray writtenPart(Package& package, const QString& part, pugi::xml_document& doc, bool commentsPart);

}  // namespace quillo::word::model
