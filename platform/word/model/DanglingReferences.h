#pragma once
// What keeps a written part of the document's text (the main text, a header
// or footer, the notes) from pointing at nothing in the saved package: the
// part's relationships to parts the package does not hold are dropped, and
// so is each use of a relationship the part does not have (one the file
// lacked, or one dropped as it was read, for leading out of the package).
// Example: dropDanglingReferences(package, "word/document.xml", document.document_element(), comments);
//
// - a w:headerReference or w:footerReference without its relationship goes
//   (the section keeps everything else);
// - any other attribute in the relationships namespace (r:id of a hyperlink,
//   r:embed of a picture, ...) naming no relationship goes, its element stays;
// - comment marks (w:commentRangeStart, w:commentRangeEnd,
//   w:commentReference) go when the document has no comments part.
#include "platform/word/package/Package.h"

#include <pugixml.hpp>

namespace quillo::word::model {

// Whether the main part mainPart relates to a comments part the package holds.
bool hasCommentsPart(const Package& package, const QString& mainPart);

void dropDanglingReferences(Package& package, const QString& part, pugi::xml_node root, bool commentsPart);

}  // namespace quillo::word::model
