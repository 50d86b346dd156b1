#pragma once
// The controller's fixture with what the reference form stands on: the real
// entry-frame container and a shared tooltip that records what it shows
// (or the one a test set in `tooltipObject` before SetUp).
// `useLibraryForm()` has the library's globals make the real form, as the
// program does, instead of the controller tests' recording form.
//
//     class MyTest : public test::FormFixture {
//         void SetUp() override { FormFixture::SetUp(); useLibraryForm(); }
//     };
#include "platform/automation/ObjectFactory.h"
#include "references/controller/Collaborators.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Main2.h"
#include "tests/references/controller/ControllerTestSupport.h"
#include "tests/support/RecordingTooltip.h"

#include <memory>

namespace quillo::test {

class FormFixture : public ControllerFixture {
public:
    void SetUp() override
    {
        // A test that set its own shared tooltip keeps it.
        if (!tooltipObject) {
            tooltip = std::make_shared<RecordingTooltip>();
            tooltipObject = tooltip;
        }
        ControllerFixture::SetUp();
        registerQuilloReferenceFrame(ObjectFactory::instance());
    }

    static void useLibraryForm()
    {
        reference::collaborators().footnoteForm = [] {
            return reference::makeFootnoteForm(&ControllerFixture::controller);
        };
    }

    std::shared_ptr<RecordingTooltip> tooltip;
};

}  // namespace quillo::test
