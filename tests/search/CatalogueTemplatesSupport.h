#pragma once
// The reference library's part templates as the catalogue source reaches
// them: a book's test controller with a style's templates set up, and an
// editor callback whose DefaultOutputTemplate hands out the year (5),
// edition (7) and multi-volume (9) templates of that controller itself, and
// the real author template (0), recording every code asked for and every
// setting read and written.
//
//     searchtest::CatalogueStyleTemplates style;
//     source->Initialize(style.callback, std::make_shared<searchtest::RecordingLibraryBox>());
//     source->getRecordValues(record, values);     // slot 13 in Turabian's reprint wording
#include "references/record/KwRefFormatterSettings.h"
#include "styles/apa/References.h"
#include "styles/turabian/References.h"
#include "tests/search/EditorCallbackSupport.h"
#include "tests/support/TestController.h"

#include <memory>

namespace quillo::searchtest {

class StyleTemplatesCallback : public RecordingEditorCallback {
public:
    ObjectPtr DefaultOutputTemplate(qint16& whichType) override
    {
        asked << whichType;
        if (whichType == 0)
            return authorTemplate;
        return styleSettings ? styleSettings->OutputTemplates(whichType) : ObjectPtr();
    }
    std::shared_ptr<reference::KwRefFormatterSettings> styleSettings;
};

// The templates of one style (Turabian unless told), set up as the style's
// reference metadata sets them.
struct CatalogueStyleTemplates {
    using StyleSetUp = void (*)(const ObjectPtr&);
    explicit CatalogueStyleTemplates(StyleSetUp setUp = &turabian::FormatterImplementation::getKwRefMetaData)
    {
        setUp(installed.controller->currentModel->settings);
        callback->styleSettings = installed.controller->currentModel->settings;
        callback->authorTemplate = realAuthorTemplate();
    }
    template <class T>
    std::shared_ptr<T> partTemplate(qint16 whichType) const
    {
        return std::dynamic_pointer_cast<T>(callback->styleSettings->OutputTemplates(whichType));
    }
    test::InstalledController installed{test::kBook};
    std::shared_ptr<StyleTemplatesCallback> callback = std::make_shared<StyleTemplatesCallback>();
};

}  // namespace quillo::searchtest
