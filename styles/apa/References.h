#pragma once
// The APA style's reference settings: the style-wide switches of the
// formatter settings and the options of its part templates (initials with
// periods, "&" before the last author, sentence-case italic titles, "n.p."
// for a missing publisher, "n.d." and "ca." years), the in-text citation
// template every APA kind resets ("(Smith, 2005)"), and the reference kinds
// the library makes.
//
//     FormatterImplementation::getKwRefMetaData(settings);   // after the kind's own getMetaData
//     FormatterImplementation::InitializeCitationTemplate(settings->CitationOutputTemplate(), "", false);
#include "platform/automation/Object.h"
#include "references/interfaces/IOutputTemplateCitation.h"

#include <QString>

namespace quillo::apa {

// A new object of the kind: 0 the book, 1 the periodical, 2 the reference
// work, 3 the web page, 4 the e-mail; nothing for any other number.
ObjectPtr createReferenceKind(qint16 whichType);
// Whether createReferenceKind makes the kind.
bool buildsReferenceKind(qint16 whichType);

namespace FormatterImplementation {

// The ten switches, then the author, title, publisher, year, page, edition,
// multi-volume and series templates (a reference::IFormatterSettings),
// each step under the frame: one failing reset leaves the others set.
void getKwRefMetaData(const ObjectPtr& formatterSettings);

// Resets the citation template: ", " between author and year, the author
// or periodical title and never the title, no "n.d." of its own. The
// e-mail kind passes its key, the web-page kind true for using the site
// when author and date are missing; the others "" and false.
void InitializeCitationTemplate(const std::shared_ptr<reference::IOutputTemplateCitation>& theCitationOutputTemplate,
                                const QString& emailKey, bool useWebsiteWhenNoAuthorAndDateFlag);

}  // namespace FormatterImplementation

}  // namespace quillo::apa
