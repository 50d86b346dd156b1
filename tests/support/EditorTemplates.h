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
#include "references/FormattedString.h"
#include "references/template/OutputTemplateEdition.h"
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

// MLA: "c." for circa, guessed and certain years, no "forthcoming".
inline reference::YearTemplateOptions mlaYearOptions()
{
    return {.supportForthcoming = false,
            .supportYearGuess = true,
            .circa = QStringLiteral("c."),
            .supportYearForSure = true,
            .useDefaultNoDate = true};
}

// MLA: shortened ranges, no page prefix, "chap." and "par." locators.
inline reference::PageTemplateOptions mlaPageOptions()
{
    return {.shortenedPage = true,
            .supportsDOI = false,
            .supportsNotes = false,
            .usePagePrefix = false,
            .usePagePrefixInCitations = false,
            .chapterPrefix = QStringLiteral("chap."),
            .chapterPluralPrefix = QStringLiteral("chaps."),
            .paraPrefix = QStringLiteral("par."),
            .paraPluralPrefix = QStringLiteral("pars."),
            .addDotToAdvancedPrefix = true};
}

// MLA: "New", "Enlarged", "Rev.", "ed." with full ordinals, reprints with
// their title and page.
inline reference::EditionTemplateOptions mlaEditionOptions()
{
    return {.yearFirst = true,
            .yearPrefix = QString(),
            .newTag = QStringLiteral("New"),
            .enlargedTag = QStringLiteral("Enlarged"),
            .revisedTag = QStringLiteral("Rev."),
            .shortenedNumericSuffix = false,
            .EdHasPeriod = true,
            .SupportReprint = true,
            .SupportReprintTitleAndPage = true,
            .UseReprintedFromPrefix = false};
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

// The edition words "new", "enl." and "rev." with "ed." and full ordinals
// ("2nd", not "2d"), reprints with every detail: a style the edition
// editor's word edits read plainly.
inline reference::EditionTemplateOptions plainEditionOptions()
{
    return {.yearFirst = true,
            .yearPrefix = QString(),
            .newTag = QStringLiteral("new"),
            .enlargedTag = QStringLiteral("enl."),
            .revisedTag = QStringLiteral("rev."),
            .shortenedNumericSuffix = false,
            .EdHasPeriod = true,
            .SupportReprint = true,
            .SupportReprintTitleAndPage = true,
            .UseReprintedFromPrefix = true};
}

// AMA: "New", "Enl", "Rev", "ed" without a period; no reprints.
inline reference::EditionTemplateOptions amaEditionOptions()
{
    return {.yearFirst = false,
            .yearPrefix = QString(),
            .newTag = QStringLiteral("New"),
            .enlargedTag = QStringLiteral("Enl"),
            .revisedTag = QStringLiteral("Rev"),
            .shortenedNumericSuffix = false,
            .EdHasPeriod = false,
            .SupportReprint = false,
            .SupportReprintTitleAndPage = false,
            .UseReprintedFromPrefix = false};
}

// An edition template of the library, initialised and reset with the options.
inline std::shared_ptr<template_::OutputTemplateEdition>
editionTemplate(const reference::EditionTemplateOptions& options)
{
    auto t = std::make_shared<template_::OutputTemplateEdition>();
    auto scratch = std::make_shared<reference::FormattedString>();
    scratch->Reset();
    t->Initialize(scratch);
    t->Reset(options);
    return t;
}

}  // namespace quillo::test
