#include "styles/interface/PartTemplateSettings.h"

#include "references/interfaces/PartTemplateCodes.h"

namespace quillo::styles {

using reference::partTemplate;

void resetPartTemplates(Frame& f, const std::function<std::shared_ptr<IKwRefFormatterSettings>()>& settings,
                        const PartTemplateOptions& options, const PartTemplateErrors& errorsOfStyle)
{
    const CastErrors errors = castErrors(errorsOfStyle);
    f.run(
        [&] { partTemplate<kAuthorPartTemplate, IOutputTemplateAuthor>(*settings(), errors)->Reset(options.author); });
    f.run([&] { partTemplate<kTitlePartTemplate, IOutputTemplateTitle>(*settings(), errors)->Reset(options.title); });
    f.run([&] {
        partTemplate<kPublisherPartTemplate, IOutputTemplatePublisher>(*settings(), errors)->Reset(options.publisher);
    });
    f.run([&] { partTemplate<kYearPartTemplate, IOutputTemplateYear>(*settings(), errors)->Reset(options.year); });
    f.run([&] { partTemplate<kPagePartTemplate, IOutputTemplatePage>(*settings(), errors)->Reset(options.page); });
    f.run([&] {
        partTemplate<kEditionPartTemplate, IOutputTemplateEdition>(*settings(), errors)->Reset(options.edition);
    });
    f.run([&] {
        const MultiVolTemplateOptions& m = options.multiVol;
        partTemplate<kMultiVolPartTemplate, IOutputTemplateMultiVol>(*settings(), errors)
            ->Reset(m.separator, m.supportSeries, m.supportMultiVol, m.titlePrefix, m.titleFontType, m.numberPrefix,
                    m.volumeFootnotePrefix, m.authorFootnotePrefix, m.authorBibliographyPrefix, m.prefixedVols);
    });
    f.run([&] {
        partTemplate<kSeriesPartTemplate, IOutputTemplateSeries>(*settings(), errors)
            ->Reset(options.series.useDots, options.series.shortenedNumericSuffix);
    });
}

}  // namespace quillo::styles
