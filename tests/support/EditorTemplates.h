#pragma once
// Part templates of the APA and AMA styles for the field-editor tests, as
// those styles' reference settings reset them, so that the editors can be
// tested against styles that are not built yet; and a fresh template of
// the library made with a given set of options.
//
//     ObjectPtr apaYear = yearTemplate(apaYearOptions());   // circa "ca.", no guessing
//     ObjectPtr amaPage = pageTemplate(amaPageOptions());   // no notes
#include "platform/automation/Object.h"
#include "references/interfaces/PartTemplates.h"
#include "references/template/OutputTemplatePage.h"
#include "references/template/OutputTemplateYear.h"

#include <memory>

namespace quillo::test {

// APA: an approximate year with "ca."; no guessed, supplied or forthcoming year.
inline reference::YearTemplateOptions apaYearOptions()
{
    return {.supportForthcoming = false,
            .supportYearGuess = false,
            .circa = QStringLiteral("ca."),
            .supportYearForSure = false,
            .useDefaultNoDate = true};
}

// APA: no notes after a locator; DOIs; "Chapter" and "para." prefixes.
inline reference::PageTemplateOptions apaPageOptions()
{
    return {.shortenedPage = false,
            .supportsDOI = true,
            .supportsNotes = false,
            .usePagePrefix = false,
            .usePagePrefixInCitations = true,
            .chapterPrefix = QStringLiteral("Chapter"),
            .chapterPluralPrefix = QStringLiteral("Chapter"),
            .paraPrefix = QStringLiteral("para."),
            .paraPluralPrefix = QStringLiteral("para."),
            .addDotToAdvancedPrefix = true};
}

// AMA: a year as the source gives it or none; nothing guessed, approximated,
// supplied or forthcoming.
inline reference::YearTemplateOptions amaYearOptions()
{
    return {.supportForthcoming = false,
            .supportYearGuess = false,
            .circa = QString(),
            .supportYearForSure = false,
            .useDefaultNoDate = false};
}

// AMA: no notes; "chap" and "par" prefixes without a dot.
inline reference::PageTemplateOptions amaPageOptions()
{
    return {.shortenedPage = false,
            .supportsDOI = true,
            .supportsNotes = false,
            .usePagePrefix = false,
            .usePagePrefixInCitations = false,
            .chapterPrefix = QStringLiteral("chap"),
            .chapterPluralPrefix = QStringLiteral("chap"),
            .paraPrefix = QStringLiteral("par"),
            .paraPluralPrefix = QStringLiteral("par"),
            .addDotToAdvancedPrefix = false};
}

// A year template of the library, initialised and reset with the options.
inline ObjectPtr yearTemplate(const reference::YearTemplateOptions& options)
{
    auto t = std::make_shared<template_::OutputTemplateYear>();
    t->Initialize();
    t->Reset(options);
    return t;
}

// A page template of the library, initialised and reset with the options.
inline ObjectPtr pageTemplate(const reference::PageTemplateOptions& options)
{
    auto t = std::make_shared<template_::OutputTemplatePage>();
    t->Initialize();
    t->Reset(options);
    return t;
}

}  // namespace quillo::test
