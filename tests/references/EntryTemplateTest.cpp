// The reference library's entry class as the program reaches it: the
// built-in template's macros, through the template glue and its command
// map, to "QuilloReference.Main2" and on to the reference form; and the
// document window's Save As, which the template's "FileSaveAs" takes over.
#include "addin/Library.h"
#include "addin/Main2.h"
#include "helpers/ui/FormsCollection.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/TemplateModule.h"
#include "platform/host/WordDialogs.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "references/Product.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/Main2.h"
#include "services/properties/Properties.h"
#include "services/tooltip/Tooltip.h"
#include "tests/references/EntryTestSupport.h"

#include <QAction>
#include <QFileInfo>

using namespace quillo;
using namespace quillo::test;

namespace {

class EntryThroughTemplate : public ControllerFixture {
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        ObjectFactory& f = ObjectFactory::instance();
        properties::registerProperties(f);
        tooltip::registerTooltip(f);
        registerHTTP(f);
        registerQuilloDefer(f);
        registerQuilloPaperDot(f);
        registerQuilloReference(f);
        doc = word->Documents()->Add();
    }
    void TearDown() override
    {
        host::setFileDialogAnswerer({});
        ControllerFixture::TearDown();
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(reference::kEntryProgId));
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(host::kTemplateGlueProgId));
    }

    // The window's File > Save As (Ctrl+Shift+S).
    void saveAsFromTheWindow()
    {
        host::DocumentWindow* window = word->windowOf(doc);
        ASSERT_NE(window, nullptr);
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == QLatin1String("Save &As...")) {
                action->trigger();
                return;
            }
        }
        FAIL() << "the window has no Save As";
    }

    word::DocumentPtr doc;
};

}  // namespace

TEST_F(EntryThroughTemplate, TheTemplatesReferenceMacrosReachTheReferenceForm)
{
    word->templateModule().start();
    auto glue = std::dynamic_pointer_cast<addin::Main2>(word->templateModule().glue());
    ASSERT_TRUE(glue);
    // The glue started the library with its own settings store and product.
    ASSERT_TRUE(controller());
    EXPECT_EQ(reference::productName(), QStringLiteral("QuilloPaper"));

    word->Run(QStringLiteral("InsertReference"));
    word->Run(QStringLiteral("QuilloHunt"));
    word->Run(QStringLiteral("ToolbarPasteReference"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->calls.filter(QRegularExpression(QStringLiteral("^(ShowForm|PasteReference)"))),
              (QStringList{"ShowForm false", "ShowForm true", "PasteReference"}));
    // No "absent implementor" message, nor any other.
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::string() : boxes[0].prompt.toStdString());

    // The glue's forms request is answered with the library's loaded forms.
    const Variant forms = glue->ExecuteWithParameter(QStringLiteral("GetFormsReference"), Variant());
    auto collection = std::dynamic_pointer_cast<FormsCollection>(forms.object());
    ASSERT_TRUE(collection);
    ASSERT_EQ(collection->Count(), 1);
    EXPECT_EQ(collection->Item(0), form->window.get());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntryThroughTemplate, TheWindowsSaveAsRunsTheTemplatesFileSaveAsOnceTheTemplateHasStarted)
{
    TempDir dir;
    int wordDialogs = 0;
    host::setWordDialogAnswerer([&](host::WordDialog& d) {
        ++wordDialogs;
        d.setValue(QStringLiteral("Name"), dir.file(QStringLiteral("guarded.docx")));
        return int(host::wdDialogOK);
    });
    int fileDialogs = 0;
    host::setFileDialogAnswerer([&](const QString&, const QString&) {
        ++fileDialogs;
        return dir.file(QStringLiteral("plain.docx"));
    });
    EXPECT_TRUE(word->templateModule().hasMacro(QStringLiteral("FileSaveAs")));

    // Before the template starts: the window's own save.
    saveAsFromTheWindow();
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(wordDialogs, 0);
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("plain.docx"))));

    // Once it has: the template's macro, through the glue, to the reference
    // library's guarded Save As and Word's dialog.
    word->templateModule().start();
    saveAsFromTheWindow();
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_EQ(wordDialogs, 1);
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("guarded.docx"))));
    EXPECT_EQ(doc->FullName(), dir.file(QStringLiteral("guarded.docx")));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(errors->questions.isEmpty());
}
