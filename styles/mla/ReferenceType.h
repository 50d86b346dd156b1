#pragma once
// The MLA style's answers about a typed or pasted entry: whether it is
// already written in MLA form, which reference kind it is (0 book,
// 1 periodical, 2 reference work, 3 web page, 4 e-mail message, -1
// undecided), and whether a book's first italic run is its title (those
// three are MlaModules members, defined in ReferenceType.cpp); and the
// set-up of every kind's in-text citation template.
//
//     style->GetReferenceType("Doe, Jane. A Title. New York: Norton, 2001.", title, templates);   // 0, by the colon
#include "platform/automation/Object.h"
#include "references/interfaces/IOutputTemplateCitation.h"

#include <QList>
#include <QString>

namespace quillo::mla {

// A new reference class of the kind: the book (0), the periodical (1), the
// reference work (2), the web page (3), the e-mail message (4); nothing for
// any other number.
ObjectPtr createReferenceKind(qint16 whichType);
// Whether createReferenceKind makes the kind (0 to 4).
bool buildsReferenceKind(qint16 whichType);

}  // namespace quillo::mla

namespace quillo::mla::FormatterImplementation {

// One Reset of the citation template (an IOutputTemplateCitation): a blank
// between the parts, no "n.d.", "vol." before a volume, the author (or the
// periodical's title) when `useAuthor`, the title, quoted when
// `titleIsQuoted`.
void InitializeCitationTemplate(const std::shared_ptr<reference::IOutputTemplateCitation>& theCitationOutputTemplate,
                                bool useAuthor, bool titleIsQuoted, bool titleInItsOwnPlace = false);
// The steps of MlaModules::GetReferenceType, each deciding or not.
bool ReferenceTypeHasDistinguisingFeature(const QString& entry, qint16& theModelType);
bool distinguishedByColon(const QList<ObjectPtr>& outputTemplates, QString str, qint16& theModelType);
bool isWebsite(QString str);
bool distinguishedByPeriodAfterTitle(const QString& str, const QString& decoratedStr, qint16& theModelType);

}  // namespace quillo::mla::FormatterImplementation
