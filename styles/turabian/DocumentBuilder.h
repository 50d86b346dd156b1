#pragma once
// The Turabian/Chicago paper sequence: four builder sections covering the
// nineteen section indices, and the page procedures that record each page's
// instructions; the sample-table routines of the table chooser.
#include "paper/builder/KwPDocument.h"
#include "paper/builder/KwPPage.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QString>

namespace quillo::styles {
class Main2;
}

namespace quillo::turabian::DocumentBuilder {

using PagePtr = std::shared_ptr<builder::KwPPage>;
using DocumentPtr = std::shared_ptr<builder::KwPDocument>;

// The skeleton being filled; set only while InitializeBuilder runs.
DocumentPtr params();

// The page behind an object (error 91 without one, 438 for another kind).
PagePtr pageOf(const ObjectPtr& object);

void InitializeBuilder(const ObjectPtr& theParam, styles::Main2& super);
void AddBeforeTOCMetadata(const DocumentPtr& builder);
void AddBeforeIntroMetadata(const DocumentPtr& builder);
void AddIntroMetadata(const DocumentPtr& builder);
void AddAfterIntroMetadata(const DocumentPtr& builder);

// Title page.
void AddTitlePage(const PagePtr& page);
void AddTitlePageTermPaper(const PagePtr& page);
void AddTitlePageJournalArticle(const PagePtr& page);
void AddTitlePagePostGrad(const PagePtr& page, bool isThesis);
void AddTitlePageLine(const PagePtr& page, const QString& key, bool doUCase);
// The click-to-replace prompt of a title-page key (empty for others).
QString titlePrompt(const QString& key);

// Front matter.
void AddBlankPage(const PagePtr& page);
void AddCopyrightPage(const PagePtr& page);
void AddDedicationPage(const PagePtr& page);
void AddEpigraphPage(const PagePtr& page);
void AddTOCPage(const PagePtr& page);
void AddFiguresPage(const PagePtr& page);
void AddTablesPage(const PagePtr& page);
void AddPrefacePage(const PagePtr& page);
void AddAcknowledgementsPage(const PagePtr& page);
void AddAbbreviationsPage(const PagePtr& page);
void AddGlossaryPage(const PagePtr& page);
void AddEditorialPage(const PagePtr& page);
void AddAbstractPage(const PagePtr& page);
void addTableHeading(const PagePtr& page, const QString& caption, const QString& heading, qint16 whichType);

// Main text and back matter.
void AddIntroductionPage(const PagePtr& page);
void AddChapter(const PagePtr& page);
void AddIllustrationsPage(const PagePtr& page);
void AddAppendixPage(const PagePtr& page);
void AddBibliographyPage(const PagePtr& page);
void AddEndnotesPage(const PagePtr& page);

// The labels the sample captions use and the lists collect: Turabian
// captions its figures "Figure" and its tables "Table".
inline constexpr const char* kFigureLabel = "Figure";
inline constexpr const char* kTableLabel = "Table";
inline constexpr qint16 kListOfFigures = 2;  // addTOC: the "Figure" captions
inline constexpr qint16 kListOfTables = 3;   // addTOC: the "Table" captions

// Sample tables.
qint16 TableFormMetaData(StringArray& ButtonNames, StringArray& ButtonTooltips);
ObjectPtr TableTemplate(qint16 buttonClickedIndex, StringArray& metadata);

}  // namespace quillo::turabian::DocumentBuilder
