#pragma once
// Title templates of the APA and AMA styles for the title editor's tests, as
// those styles' reference settings reset them (APA offers the book title
// types, AMA the translation alone), so that the editor can be tested
// against styles that are not built yet; and a fresh title template of the
// library made with given options.
//
//     ObjectPtr apa = titleTemplateWith(apaTitleOptions());   // "English translation", "Monograph"
//     ObjectPtr ama = titleTemplateWith(amaTitleOptions());   // "English translation" alone
#include "platform/automation/Object.h"
#include "references/interfaces/PartTemplates.h"
#include "references/FormattedString.h"
#include "references/template/OutputTemplateTitle.h"

#include <memory>

namespace quillo::test {

// APA: sentence capitalisation in italics, translations in square brackets,
// the book title types.
inline reference::TitleTemplateOptions apaTitleOptions()
{
    return {.useItalicFont = true,
            .squareBracketsForTranslation = true,
            .sentenceCapitalization = true,
            .capitalizeHyphenatedWord = false,
            .BookAndArticleRule = QStringLiteral(
                "In titles of books and articles in reference lists, capitalize only the first word, the first word "
                "after a colon or dash, and proper nouns.  Do not capitalize the second word of a hyphenated "
                "compound. (APA 4.15)"),
            .SupportPeriodicalTypes = false,
            .supportBookTypes = true};
}

// AMA: sentence capitalisation in italics, no title types.
inline reference::TitleTemplateOptions amaTitleOptions()
{
    return {.useItalicFont = true,
            .squareBracketsForTranslation = true,
            .sentenceCapitalization = true,
            .capitalizeHyphenatedWord = false,
            .BookAndArticleRule = QStringLiteral(
                "In English-language titles, capitalize only (1) the first letter of the first word, (2) proper "
                "names, and (3) abbreviations that are ordinarily capitalized (eg, DNA, EEG, VDRL). (AMA 3.9.1)"),
            .SupportPeriodicalTypes = false,
            .supportBookTypes = false};
}

// A title template of the library, initialised and reset with the options.
inline ObjectPtr titleTemplateWith(const reference::TitleTemplateOptions& options)
{
    auto t = std::make_shared<template_::OutputTemplateTitle>();
    t->Initialize(std::make_shared<reference::FormattedString>());
    t->Reset(options);
    return t;
}

}  // namespace quillo::test
