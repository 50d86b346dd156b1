#pragma once
// The Turabian/Chicago references: the style-wide reference settings it
// writes into the reference library's formatter settings, and its reference
// kinds (0 book, 1 periodical, 2 reference work, 3 web page, 4 e-mail
// message; createReferenceKind answers nothing for any other number).
#include "platform/automation/Object.h"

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
bool firstItalicizedInBookIsTitle(const QString& str);
// Resets the in-text citation template (an IOutputTemplateCitation) with the
// style's citation settings; every reference kind calls it from getMetaData.
void InitializeCitationTemplate(const ObjectPtr& theCitationOutputTemplate);
// True when str carries one of the wordings only Turabian references use.
bool ReferenceIsInFormatType(const QString& str, qint32 decoratedType, const QList<ObjectPtr>& outputTemplates);

}  // namespace FormatterImplementation

}  // namespace quillo::turabian
