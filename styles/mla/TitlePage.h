#pragma once
// The MLA title page and the first page of the main text: every line a
// typed title-page value, or its bracketed one-click prompt when the value is
// empty; the first page opens with the heading block of a term paper, the
// "Introduction" heading of a thesis or the contact block of a journal
// article, then the body prompt and the sample captions.
//
//     AddTitlePageLine(page, "Instructor");   // "Dr. Lee" and a return, or one-click "[Your instructor]" and a return
#include "styles/mla/Sequence.h"

#include <QString>

namespace quillo::mla::DocumentBuilder {

// The prompt of a title-page key (compared exactly), empty for a key the
// table does not have; "College" depends on the paper type.
QString titlePrompt(const QString& key, qint16 paperType);

// One title-page line: the value under `key` ("Submission Date": today as
// "d mmmm yyyy") and one carriage return, or the one-click "[" prompt "]"
// and one carriage return.
void AddTitlePageLine(const PagePtr& Page, const QString& key);
void AddTitlePage(const PagePtr& Page);
void AddIntroductionPage(const PagePtr& Page);
void AddIntroductionPageTermPaper(const PagePtr& Page);
void AddIntroductionPageThesisOrDissertation(const PagePtr& Page);
void AddIntroductionPageJournalArticle(const PagePtr& Page);
void AddTitlePageFooter(const PagePtr& Page);

// The labels the sample captions use and the lists collect: MLA captions
// its figures "Fig." and its tables "Table".
inline constexpr const char* kFigureLabel = "Fig.";
inline constexpr const char* kTableLabel = "Table";

}  // namespace quillo::mla::DocumentBuilder
