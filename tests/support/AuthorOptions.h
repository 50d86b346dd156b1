#pragma once
// The author template's options as Turabian's reference settings pass them
// (set 1): "and" without a comma before the second of two names in
// citations, et al. from four names after one, role tags with periods.
// Tests and benchmarks of the author template reset it with these.
#include "references/interfaces/PartTemplates.h"

namespace quillo::test {

inline reference::AuthorTemplateOptions turabianAuthorOptions()
{
    return {
        .supportAnonAndPseudoAuthors = true,
        .editorTags = QStringLiteral("comp.,ed.,trans."),
        .andSeparator = QStringLiteral("and"),
        .twoAuthorsIsOnlyCaseHaveNoComma = false,
        .twoAuthorsInCitationIsOnlyCaseHaveNoComma = true,
        .ReverseFirstOnFootnote = false,
        .reverseSecondaryAuthors = false,
        .reversedAuthorUsesComma = true,
        .numAuthorsToTriggerEtAl = 4,
        .numAuthorsToTriggerEtAlCitation = 4,
        .numAuthorsToTriggerEtAlMinimalString = 4,
        .numAuthorsInEtAl = 1,
        .numAuthorsInEtAlMinimalString = 1,
        .etAlInReferenceList = false,
        .etAlSeparator = QStringLiteral(" "),
        .editorSeparator = QStringLiteral(", "),
        .initialsOnly = false,
        .initialsUsePeriods = true,
        .forceAndBetweenGroupAuthors = false,
        .supportsSeparateSeriesVolumeEditor = false,
    };
}

// The options MLA's reference settings pass: "and" with a comma before the
// second of two names everywhere, et al. (after ", ") from four names after
// one, also in the works-cited list.
inline reference::AuthorTemplateOptions mlaAuthorOptions()
{
    reference::AuthorTemplateOptions o = turabianAuthorOptions();
    o.twoAuthorsInCitationIsOnlyCaseHaveNoComma = false;
    o.etAlInReferenceList = true;
    o.etAlSeparator = QStringLiteral(", ");
    return o;
}

// APA-like options: "&", initials with periods, every name reversed, et al.
// in the reference list from 99 names, in citations from 6 (after 6), in the
// minimal form from 3 (after 1), separate series and volume editors.
inline reference::AuthorTemplateOptions apaLikeAuthorOptions()
{
    return {
        .supportAnonAndPseudoAuthors = false,
        .editorTags = QStringLiteral("(Comp.),(Ed.),(Trans.)"),
        .andSeparator = QStringLiteral("&"),
        .twoAuthorsIsOnlyCaseHaveNoComma = false,
        .twoAuthorsInCitationIsOnlyCaseHaveNoComma = true,
        .ReverseFirstOnFootnote = true,
        .reverseSecondaryAuthors = true,
        .reversedAuthorUsesComma = true,
        .numAuthorsToTriggerEtAl = 99,
        .numAuthorsToTriggerEtAlCitation = 6,
        .numAuthorsToTriggerEtAlMinimalString = 3,
        .numAuthorsInEtAl = 6,
        .numAuthorsInEtAlMinimalString = 1,
        .etAlInReferenceList = true,
        .etAlSeparator = QStringLiteral(", "),
        .editorSeparator = QStringLiteral(" "),
        .initialsOnly = true,
        .initialsUsePeriods = true,
        .forceAndBetweenGroupAuthors = false,
        .supportsSeparateSeriesVolumeEditor = true,
    };
}

// The options AMA's reference settings pass: surname first and initials
// without periods for every name, no "and" ("Smith J, Jones K"), et al.
// (after ", ") from seven names after three.
inline reference::AuthorTemplateOptions amaAuthorOptions()
{
    return {
        .supportAnonAndPseudoAuthors = false,
        .editorTags = QStringLiteral("comp.,ed.,trans."),
        .andSeparator = QString(),
        .twoAuthorsIsOnlyCaseHaveNoComma = false,
        .twoAuthorsInCitationIsOnlyCaseHaveNoComma = false,
        .ReverseFirstOnFootnote = true,
        .reverseSecondaryAuthors = true,
        .reversedAuthorUsesComma = false,
        .numAuthorsToTriggerEtAl = 7,
        .numAuthorsToTriggerEtAlCitation = 7,
        .numAuthorsToTriggerEtAlMinimalString = 7,
        .numAuthorsInEtAl = 3,
        .numAuthorsInEtAlMinimalString = 3,
        .etAlInReferenceList = true,
        .etAlSeparator = QStringLiteral(", "),
        .editorSeparator = QStringLiteral(", "),
        .initialsOnly = true,
        .initialsUsePeriods = false,
        .forceAndBetweenGroupAuthors = true,
        .supportsSeparateSeriesVolumeEditor = false,
    };
}

}  // namespace quillo::test
