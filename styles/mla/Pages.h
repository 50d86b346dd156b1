#pragma once
// The MLA section pages other than the title page and the first page: each
// records the instructions of one section index's page. Most are a Heading 1
// and a click-to-type prompt; the three list pages a heading and a contents
// field; the copyright, dedication, epigraph, glossary and works-cited pages
// their own layouts.
//
//     AddWorksCitedPage(page);   // "Works Cited" between the bookmarks "References" and "ReferencesEnd"
#include "styles/mla/Sequence.h"

#include <QString>

namespace quillo::mla::DocumentBuilder {

void AddApprovalPage(const PagePtr& Page);
void AddAbstractPage(const PagePtr& Page);
void AddBiographyPage(const PagePtr& Page);
void AddCopyrightPage(const PagePtr& Page);
void AddDedicationPage(const PagePtr& Page);
void AddEpigraphPage(const PagePtr& Page);
void AddTOCPage(const PagePtr& Page);
void AddFiguresPage(const PagePtr& Page);
void AddTablesPage(const PagePtr& Page);
void AddPrefacePage(const PagePtr& Page);
void AddAcknowledgementsPage(const PagePtr& Page);
void AddAppendixPage(const PagePtr& Page);
void AddGlossaryPage(const PagePtr& Page);
void AddContributorsPage(const PagePtr& Page);
void AddWorksCitedPage(const PagePtr& Page);
void AddEndnotesPage(const PagePtr& Page);

// A part heading and, in a Normal paragraph, a contents field of the kind
// (narrowed to 16 bits).
void AddTable(const PagePtr& Page, const QString& heading, qint32 whichType);

// The contents fields the list pages use: headings 1 to 4, the "Fig."
// captions and the "Table" captions.
inline constexpr qint32 kContents = 0;
inline constexpr qint32 kListOfFigures = 1;
inline constexpr qint32 kListOfTables = 3;

}  // namespace quillo::mla::DocumentBuilder
