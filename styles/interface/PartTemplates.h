#pragma once
// The part templates' Reset options and the formatter settings' style
// switches, as a style writes them: declared with the reference library's
// interfaces (references/interfaces/PartTemplates.h), which the template
// and reference libraries implement.
#include "references/interfaces/PartTemplates.h"

namespace quillo::styles {

using reference::AuthorTemplateOptions;
using reference::EditionTemplateOptions;
using reference::IKwRefStyleSwitches;
using reference::IOutputTemplateAuthor;
using reference::IOutputTemplateEdition;
using reference::IOutputTemplateMultiVol;
using reference::IOutputTemplatePage;
using reference::IOutputTemplatePublisher;
using reference::IOutputTemplateSeries;
using reference::IOutputTemplateTitle;
using reference::IOutputTemplateYear;
using reference::PageTemplateOptions;
using reference::PublisherTemplateOptions;
using reference::TitleTemplateOptions;
using reference::YearTemplateOptions;

}  // namespace quillo::styles
