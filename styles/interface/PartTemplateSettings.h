#pragma once
// The part templates a style configures when it prepares its references, as
// one table of options: author, title, publisher, year, page, edition,
// multi-volume work and series, each reset in a step of the caller's frame,
// so that one failing reset leaves the others set.
//
//     const styles::PartTemplateOptions options{.author = {...}, ..., .series = {.useDots = false}};
//     Frame f(context(), kModule, "getKwRefMetaData");
//     styles::resetPartTemplates(f, [&] { return settings(); }, options,
//                                {QString::fromLatin1(kLibraryName), styles::OtherKindError::ResetNotSupported});
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Error.h"
#include "platform/automation/Object.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "styles/interface/PartTemplates.h"
#include "styles/interface/ReferenceSettings.h"

#include <QString>

#include <functional>
#include <memory>

namespace quillo::styles {

// The formatter settings' template indices (field type codes) of the parts
// a style configures.
enum PartTemplateIndex : qint16 {
    kAuthorPartTemplate = reference::kAuthorTemplateCode,
    kTitlePartTemplate = reference::kTitleTemplateCode,
    kPublisherPartTemplate = reference::kPublisherTemplateCode,
    kYearPartTemplate = reference::kYearTemplateCode,
    kPagePartTemplate = reference::kPageTemplateCode,
    kEditionPartTemplate = reference::kEditionTemplateCode,
    kMultiVolPartTemplate = reference::kMultiVolTemplateCode,
    kSeriesPartTemplate = reference::kSeriesTemplateCode,
};

// The multi-volume template's arguments, in the order of its Reset. The two
// rows tell which parts a statement may carry, by position: 0 title,
// 1 author, 2 volume, 3 number, 4 number of volumes, 5 year.
struct MultiVolTemplateOptions {
    QString separator;
    Array<bool> supportSeries;
    Array<bool> supportMultiVol;
    QString titlePrefix;
    qint16 titleFontType = 1;
    QString numberPrefix;
    QString volumeFootnotePrefix;
    QString authorFootnotePrefix;
    QString authorBibliographyPrefix;
    bool prefixedVols = false;
};

struct SeriesTemplateOptions {
    bool useDots = false;
    bool shortenedNumericSuffix = false;
};

struct PartTemplateOptions {
    AuthorTemplateOptions author;
    TitleTemplateOptions title;
    PublisherTemplateOptions publisher;
    YearTemplateOptions year;
    PageTemplateOptions page;
    EditionTemplateOptions edition;
    MultiVolTemplateOptions multiVol;
    SeriesTemplateOptions series;
};

// What a template of another kind than the step needs raises: error 13
// (type mismatch) or 438 (the object does not support Reset).
enum class OtherKindError { TypeMismatch, ResetNotSupported };

// The errors of a step whose template is missing (91) or of another kind,
// with the style's library as their source.
struct PartTemplateErrors {
    QString source;
    OtherKindError otherKind = OtherKindError::ResetNotSupported;
};

// The same errors as requiredAs throws them, 438 naming Reset.
inline CastErrors castErrors(const PartTemplateErrors& errors)
{
    return {.source = errors.source,
            .member = "Reset",
            .otherKind =
                errors.otherKind == OtherKindError::TypeMismatch ? CastError::TypeMismatch : CastError::NotSupported};
}

// Resets the eight templates in the order above, each in its own step of
// `f`; `settings` gives the formatter settings and is called inside each
// step, so that its failure is that step's.
void resetPartTemplates(Frame& f, const std::function<std::shared_ptr<IKwRefFormatterSettings>()>& settings,
                        const PartTemplateOptions& options, const PartTemplateErrors& errors);

}  // namespace quillo::styles
