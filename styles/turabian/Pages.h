#pragma once
// The Turabian/Chicago page procedures of the front matter (after the
// title page), the main text and the back matter: each records the
// instructions of one part's page, with Turabian's headings, sample texts
// and click-to-type prompts.
#include "styles/interface/PaperSkeleton.h"

#include <QString>

#include <memory>

namespace quillo::turabian {

using PagePtr = std::shared_ptr<styles::IPaperPage>;

namespace DocumentBuilder {

// The page every page procedure works on: error 91 when there is none.
void requirePage(const PagePtr& page);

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

}  // namespace DocumentBuilder

}  // namespace quillo::turabian
