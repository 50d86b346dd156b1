#pragma once
// The APA title page: the note on the running head's length, the title, the
// author and the college, or for a journal article the affiliation, a
// second author and the author note. A value the user left empty becomes a
// bracketed click-to-type placeholder saying what belongs there.
//
//     DocumentBuilder::AddTitlePage(page);   // reads params()'s values and paper type
#include "styles/apa/Sequence.h"

namespace quillo::apa::DocumentBuilder {

void AddTitlePage(const PagePtr& page);
// The value of `key` as typed, or the click-to-type "[" + its placeholder +
// "]" when empty ("[]" for a key without one); a carriage return after it
// when asked.
void AddTitlePageLine(const PagePtr& page, const QString& key, bool addCarriageReturn);
// The placeholder text of a title-page key; empty for a key without one.
QString titlePagePlaceholder(const QString& key);

// The author note that ends a journal article's title page: its heading
// and four paragraphs.
void AddAuthorNote(const PagePtr& page);
void addDepartmentalAffiliation(const PagePtr& page);
void changesOfAffiliation(const PagePtr& page);
void acknowledgements(const PagePtr& page);
void personToContact(const PagePtr& page);

}  // namespace quillo::apa::DocumentBuilder
