#include "styles/interface/PartTemplateSettings.h"

namespace quillo::styles {

void resetPartTemplates(Frame& f, const std::function<ObjectPtr(qint16)>& templateAt,
                        const PartTemplateOptions& options, const PartTemplateErrors& errorsOfStyle)
{
    const CastErrors errors = castErrors(errorsOfStyle);
    f.run([&] { requiredAs<IOutputTemplateAuthor>(templateAt(kAuthorPartTemplate), errors)->Reset(options.author); });
    f.run([&] { requiredAs<IOutputTemplateTitle>(templateAt(kTitlePartTemplate), errors)->Reset(options.title); });
    f.run([&] {
        requiredAs<IOutputTemplatePublisher>(templateAt(kPublisherPartTemplate), errors)->Reset(options.publisher);
    });
    f.run([&] { requiredAs<IOutputTemplateYear>(templateAt(kYearPartTemplate), errors)->Reset(options.year); });
    f.run([&] { requiredAs<IOutputTemplatePage>(templateAt(kPagePartTemplate), errors)->Reset(options.page); });
    f.run(
        [&] { requiredAs<IOutputTemplateEdition>(templateAt(kEditionPartTemplate), errors)->Reset(options.edition); });
    f.run([&] {
        const MultiVolTemplateOptions& m = options.multiVol;
        requiredAs<IOutputTemplateMultiVol>(templateAt(kMultiVolPartTemplate), errors)
            ->Reset(m.separator, m.supportSeries, m.supportMultiVol, m.titlePrefix, m.titleFontType, m.numberPrefix,
                    m.volumeFootnotePrefix, m.authorFootnotePrefix, m.authorBibliographyPrefix, m.prefixedVols);
    });
    f.run([&] {
        requiredAs<IOutputTemplateSeries>(templateAt(kSeriesPartTemplate), errors)
            ->Reset(options.series.useDots, options.series.shortenedNumericSuffix);
    });
}

}  // namespace quillo::styles
