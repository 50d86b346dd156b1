#pragma once
// Publisher, series and multi-part work templates for the field-editor tests, made
// by the template library with a style's options, so that the editors can
// be tested against styles that are not built yet or against flag sets no
// style has; and the flag arrays of the multi-part work template.
//
//     ObjectPtr apa = publisherTemplate(apaPublisherOptions());          // advanced options on
//     ObjectPtr plainSeries = seriesTemplate(false, false);             // "os", "ns"
//     ObjectPtr seriesOnly = multiVolTemplate(allFlags(true), allFlags(false));
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/FormattedString.h"
#include "references/interfaces/PartTemplates.h"
#include "references/template/OutputTemplateMultiVol.h"
#include "references/template/OutputTemplatePublisher.h"
#include "references/template/OutputTemplateSeries.h"

#include <memory>

namespace quillo::test {

// APA: the manuscript and author statements; an unknown publisher "n.p.".
inline reference::PublisherTemplateOptions apaPublisherOptions()
{
    return {.useAdvancedOptions = true,
            .usePublisherUnknown = false,
            .repeatLocationIfInPublisherName = false,
            .expandAbbreviations = false,
            .shortenUniversityAndPress = false};
}

// A publisher template of the library, initialised and reset with the options.
inline ObjectPtr publisherTemplate(const reference::PublisherTemplateOptions& options)
{
    auto t = std::make_shared<template_::OutputTemplatePublisher>();
    t->Initialize(std::make_shared<reference::FormattedString>());
    t->Reset(options);
    return t;
}

// A series template of the library: old and new series with or without
// dots, 2 and 3 with the short suffix "d" or not.
inline ObjectPtr seriesTemplate(bool useDots, bool shortenedNumericSuffix)
{
    auto t = std::make_shared<template_::OutputTemplateSeries>();
    t->Initialize();
    t->Reset(useDots, shortenedNumericSuffix);
    return t;
}

// Six support flags of a multi-part reading (title, author, volume, number,
// count, year), from a list, or all alike.
inline Array<bool> flags(QList<bool> six) { return Array<bool>::fromList(std::move(six)); }
inline Array<bool> allFlags(bool value) { return flags(QList<bool>(6, value)); }

// APA: no series reading; the multi-volume title, volume and count.
inline Array<bool> apaSeriesFlags() { return allFlags(false); }
inline Array<bool> apaMultiVolumeFlags() { return flags({true, false, true, false, true, false}); }

// A multi-part work template with the two readings' flags and the
// controller's separators.
inline ObjectPtr multiVolTemplate(const Array<bool>& seriesFlags, const Array<bool>& multiVolumeFlags)
{
    auto t = std::make_shared<template_::OutputTemplateMultiVol>();
    t->Initialize(std::make_shared<reference::FormattedString>());
    t->Reset(QStringLiteral(". "), seriesFlags, multiVolumeFlags, QStringLiteral(". "), 1, QStringLiteral("no."),
             QStringLiteral("vol."), QStringLiteral("by"), QStringLiteral("by"), false);
    return t;
}

}  // namespace quillo::test
