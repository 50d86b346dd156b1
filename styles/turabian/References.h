#pragma once
// The Turabian/Chicago references: the style-wide reference settings it
// writes into the reference library's formatter settings, and its reference
// kinds (0 book, 1 periodical, 2 reference work, 3 web page, 4 e-mail
// message; createReferenceKind answers nothing for any other number). The
// style's tests of an entry's form and of a book's italic title are
// TurabianModules members, defined in References.cpp.
#include "platform/automation/Object.h"
#include "references/interfaces/IOutputTemplateCitation.h"

#include <QList>
#include <QString>

namespace quillo::turabian {

ObjectPtr createReferenceKind(qint16 whichType);
// Whether createReferenceKind makes the kind (the five kinds 0 to 4).
bool buildsReferenceKind(qint16 whichType);

namespace FormatterImplementation {

// `formatterSettings` is the reference library's settings object
// (IKwRefStyleSwitches and IKwRefFormatterSettings).
void getKwRefMetaData(const ObjectPtr& formatterSettings);
// Resets the in-text citation template (an IOutputTemplateCitation) with the
// style's citation settings; every reference kind calls it from getMetaData.
void InitializeCitationTemplate(const std::shared_ptr<reference::IOutputTemplateCitation>& theCitationOutputTemplate);

}  // namespace FormatterImplementation

}  // namespace quillo::turabian
