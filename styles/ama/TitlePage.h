#pragma once
// The AMA title page: the title and the author, then the college (term
// paper, thesis, dissertation) or, for a journal article, the footnote
// block of affiliation, financial disclosure, previous presentation,
// disclaimer and corresponding author. A typed value is written as stored
// with no paragraph mark after it; a value left empty becomes a prompt in
// square brackets followed by one.
//
//     AddTitlePage(page);              // reads requiredParams()->PaperType() and the typed values
//     getLastName("Smith, John A.");   // "Smith"
#include "styles/ama/Sequence.h"

#include <QString>

namespace quillo::ama::DocumentBuilder {

void AddTitlePage(const PagePtr& page);
// The typed value of `key`, or its prompt ("Title", "Author", "College").
void AddTitlePageLine(const PagePtr& page, const QString& key);
// The footnote block of a journal article; answers "".
QString AddTitlePageFootnote(const PagePtr& page);
// The last blank-separated word before the first comma: "John A. Smith" and
// "Smith, John A." give "Smith", "John Smith Jr" gives "Jr"; "", blanks and
// ", John" give "".
QString getLastName(const QString& author);

// The placeholder address of the corresponding author's e-mail prompt.
inline constexpr const char* kEmailPrompt = "[name@example.com]";

}  // namespace quillo::ama::DocumentBuilder
