#pragma once
// The Turabian/Chicago title page: one layout per paper type (term paper,
// thesis or dissertation, journal article), each line the user's value for
// a title-page key or, without one, a click-to-type prompt.
#include "styles/turabian/Pages.h"

#include <QString>

namespace quillo::turabian::DocumentBuilder {

void AddTitlePage(const PagePtr& page);
void AddTitlePageTermPaper(const PagePtr& page);
void AddTitlePageJournalArticle(const PagePtr& page);
void AddTitlePagePostGrad(const PagePtr& page, bool isThesis);
void AddTitlePageLine(const PagePtr& page, const QString& key, bool doUCase);
// The click-to-replace prompt of a title-page key (empty for others).
QString titlePrompt(const QString& key);

}  // namespace quillo::turabian::DocumentBuilder
