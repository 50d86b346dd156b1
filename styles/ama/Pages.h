#pragma once
// The AMA pages other than the title page: the structured abstract, the
// body with its three subsections, the acknowledgements, the appendix, the
// references between their bookmarks and the tables page. Each records the
// instructions of one section index's page.
//
//     AddReferencesPage(page);   // "REFERENCES" between the bookmarks "References" and "ReferencesEnd"
#include "styles/ama/Sequence.h"

#include <QString>

namespace quillo::ama::DocumentBuilder {

void AddAbstractPage(const PagePtr& page);
void AddMainTextPage(const PagePtr& page);
void AddAcknowledgementPage(const PagePtr& page);
void AddAppendixPage(const PagePtr& page);
void AddReferencesPage(const PagePtr& page);
void AddTablesPage(const PagePtr& page);

// One heading of the structured abstract: the heading and ":" in bold, a
// blank, the prompt, then two paragraph marks (one with `suppressCR`).
void AddAbstractHeading(const PagePtr& page, const QString& heading, const QString& description, bool suppressCR);
// A subsection of the body: the heading in Heading 1, the prompt in
// "Paragraph", the editing hint (none for -1) and one paragraph mark.
void AddSubSection(const PagePtr& page, const QString& heading, const QString& Text, qint32 editingHintId);

}  // namespace quillo::ama::DocumentBuilder
