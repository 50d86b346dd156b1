#include "styles/interface/PartTemplateSettings.h"

namespace quillo::styles {

void resetPartTemplates(Frame& f, const std::function<ObjectPtr(qint16)>& templateAt,
                        const PartTemplateOptions& options, const PartTemplateErrors& errors)
{
    f.run(
        [&] { partTemplateAs<IOutputTemplateAuthor>(templateAt(kAuthorPartTemplate), errors)->Reset(options.author); });
    f.run([&] { partTemplateAs<IOutputTemplateTitle>(templateAt(kTitlePartTemplate), errors)->Reset(options.title); });
    f.run([&] {
        partTemplateAs<IOutputTemplatePublisher>(templateAt(kPublisherPartTemplate), errors)->Reset(options.publisher);
    });
    f.run([&] { partTemplateAs<IOutputTemplateYear>(templateAt(kYearPartTemplate), errors)->Reset(options.year); });
    f.run([&] { partTemplateAs<IOutputTemplatePage>(templateAt(kPagePartTemplate), errors)->Reset(options.page); });
    f.run([&] {
        partTemplateAs<IOutputTemplateEdition>(templateAt(kEditionPartTemplate), errors)->Reset(options.edition);
    });
    f.run([&] {
        const MultiVolTemplateOptions& m = options.multiVol;
        partTemplateAs<IOutputTemplateMultiVol>(templateAt(kMultiVolPartTemplate), errors)
            ->Reset(m.separator, m.supportSeries, m.supportMultiVol, m.titlePrefix, m.titleFontType, m.numberPrefix,
                    m.volumeFootnotePrefix, m.authorFootnotePrefix, m.authorBibliographyPrefix, m.prefixedVols);
    });
    f.run([&] {
        partTemplateAs<IOutputTemplateSeries>(templateAt(kSeriesPartTemplate), errors)
            ->Reset(options.series.useDots, options.series.shortenedNumericSuffix);
    });
}

}  // namespace quillo::styles
