#pragma once
// The APA pages other than the title page: the contents and the two lists,
// the abstract, the main text (introduction, method, results, discussion
// and references) and the back matter (tables, figures, appendix). Each
// appends its instructions to the page the skeleton hands it.
//
//     DocumentBuilder::AddMethodPage(page);
#include "styles/apa/Sequence.h"

namespace quillo::apa::DocumentBuilder {

// The contents kinds the builder knows that APA uses.
enum ContentsKind : qint32 { kContents = 0, kListOfFigures = 2, kListOfTables = 3 };

// A part heading, the contents or list of `whichType`, then Normal.
void AddTable(const PagePtr& page, const QString& heading, qint32 whichType);
void AddTOCPage(const PagePtr& page);
void AddListOfTablesPage(const PagePtr& page);
void AddListOfFiguresPage(const PagePtr& page);
void AddAbstractPage(const PagePtr& page);

// The introduction: with the body, its opening (the centred title for a
// term paper or article, the "Introduction" heading otherwise) and four
// prompts; then the sample captions of the ticked lists, figure first.
void AddIntroductionPage(const PagePtr& page, bool addBody);
// Method, results and discussion run on after the introduction in a term
// paper or article, and start a new page otherwise.
void AddMethodPage(const PagePtr& page);
void AddResultsPage(const PagePtr& page);
void AddDiscussionPage(const PagePtr& page);
// "References" in Heading 1 between the bookmarks "References" and
// "ReferencesEnd", an empty reference paragraph, no closing paragraph.
void AddReferencesPage(const PagePtr& page);
// A Heading 2 subsection with its prompt; the hint unless `editingHintId`
// is -1.
void AddSubSection(const PagePtr& page, const QString& heading, const QString& Text, qint32 editingHintId);

void AddTablesPage(const PagePtr& page);
void AddFiguresPage(const PagePtr& page);
void AddAppendixPage(const PagePtr& page);

}  // namespace quillo::apa::DocumentBuilder
