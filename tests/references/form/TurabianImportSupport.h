#pragma once
// The controller's fixture with the real reference form, the real
// entry-frame container and the real Turabian library as the document's
// style, on a new document: what pasted, dropped and inserted references go
// through in the program, with the clipboard emptied before and after.
//
//     class MyTest : public test::TurabianImportFixture {};
//     TEST_F(MyTest, X) {
//         realForm().ShowForm(false);
//         QGuiApplication::clipboard()->setText(QStringLiteral("Doe, Jane. Maps. Boston: Harbor Press, 1991."));
//         realForm().ProcessClipboardPaste();
//         EXPECT_EQ(controller()->currentModel()->currentItem()->title(), QStringLiteral("Maps"));
//     }
#include "helpers/word/CommonPropertyFunctions.h"
#include "references/controller/GlobalVariables.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Main2.h"
#include "styles/turabian/Main2.h"
#include "tests/references/controller/ControllerTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>

#include <stdexcept>

namespace quillo::test {

inline const QString kImportStyleName = QStringLiteral("Turabian / Chicago Manual of Style");

class TurabianImportFixture : public ControllerFixture {
public:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        registerQuilloReferenceFrame(ObjectFactory::instance());
        ObjectFactory::instance().unregisterClass(kStyleProgIds[3]);
        ObjectFactory::instance().registerClass(kStyleProgIds[3], QString(),
                                                [] { return std::make_shared<turabian::Main2>(); });
        reference::collaborators().footnoteForm = [] { return reference::makeFootnoteForm(); };
        doc = word->Documents()->Add();
        controller()->HandleCreateDocument();
        CommonPropertyFunctions::setFormatType(reference::context(), kImportStyleName);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        ControllerFixture::TearDown();
    }

    reference::FootnoteForm& realForm()
    {
        auto* f = dynamic_cast<reference::FootnoteForm*>(reference::GlobalVariables::FootnoteForm().get());
        if (!f)
            throw std::runtime_error("no reference form");
        return *f;
    }

    word::DocumentPtr doc;
};

}  // namespace quillo::test
