// The program run as Word 2003, in one process: the glue starts the toolbar
// library, which makes the product's bar compact; the hover switch presses
// its button; the last document's close leaves only the manual's button
// enabled, and a new document brings every control back.
#include "common/runtime/LoadImageFromResource.h"
#include "platform/host/CommandBarWindow.h"
#include "platform/host/TemplateModule.h"
#include "platform/registry/VbSettings.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/toolbar/painting/PaintingSupport.h"
#include "toolbar/Library.h"
#include "toolbar/utilities/ToolbarUtilities.h"

#include <QDir>
#include <QToolBar>

namespace quillo::test {
namespace {

class CompactBarRoad : public RunningProgram {
protected:
    void beforeStart() override
    {
        registry::saveSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"), QStringLiteral("Word"),
                              QStringLiteral("Version"), QStringLiteral("11.0"));
    }
    void TearDown() override
    {
        RunningProgram::TearDown();
        registry::deleteSetting(registry::RegistryStore::shared(), QStringLiteral("Quillo Paper"),
                                QStringLiteral("Word"), QStringLiteral("Version"));
    }
    host::CommandBarPtr bar() const { return host_->templateModule().commandBar(); }
    static bool showsPicture(const host::CommandBarControlPtr& control, qint32 picture)
    {
        const std::shared_ptr<Picture> expected = LoadResGifJpgBmp(toolbar::context(), qint16(picture));
        return expected && !control->Picture().isNull() &&
               coloursOf(control->Picture()) == coloursOf(expected->image());
    }
};

TEST_F(CompactBarRoad, TheBarIsCompactAndFollowsTheSwitchAndTheDocuments)
{
    ASSERT_EQ(host_->Version(), QStringLiteral("11.0"));
    const host::CommandBarControlsPtr controls = bar()->Controls();
    ASSERT_EQ(controls->Count(), 15) << errorsReached().join(QLatin1Char('\n')).toStdString();
    const host::CommandBarControlPtr menu = controls->Item(1);
    EXPECT_EQ(menu->Caption(), QStringLiteral("quillopaper"));
    EXPECT_EQ(menu->Height(), 22);
    EXPECT_FALSE(menu->Controls()->Item(QStringLiteral("&Shrink Toolbar"))->Visible());
    for (int i = 2; i <= 15; ++i) {
        SCOPED_TRACE(i);
        const host::CommandBarControlPtr c = controls->Item(i);
        EXPECT_EQ(c->Width(), 22);
        EXPECT_EQ(c->Height(), 22);
        EXPECT_TRUE(showsPicture(c, toolbar::ToolbarUtilities::pictureIndex(qint16(i), true)));
        if (i != 14) {
            EXPECT_EQ(c->TooltipText(), toolbar::ToolbarUtilities::tooltipText(qint16(i), true));
        }
    }
    EXPECT_EQ(controls->Item(3)->TooltipText(), QStringLiteral("Insert Reference entry... (Ctrl+Shift+F)"));
    EXPECT_EQ(controls->Item(14)->State(), host::msoButtonUp);

    // The hover switch, as its button runs it: on, and the button pressed.
    host_->Run(QStringLiteral("ToggleQuilloXray"));
    EXPECT_EQ(controls->Item(14)->State(), host::msoButtonDown);
    EXPECT_TRUE(controls->Item(14)->TooltipText().startsWith(QStringLiteral("Turn off ")))
        << controls->Item(14)->TooltipText().toStdString();

    QMainWindow* window = host_->windowOf(doc);
    ASSERT_TRUE(window);
    window->show();
    QCoreApplication::processEvents();
    if (QToolBar* shown = window->findChild<QToolBar*>(QStringLiteral("QuilloPaper")))
        shown->grab().save(QDir::tempPath() + QStringLiteral("/compact-bar.png"));

    // The last document closed: only the manual's button stays enabled, in
    // the window Word shows with no document.
    doc->Close(word::wdDoNotSaveChanges);
    doc.reset();
    QCoreApplication::processEvents();
    ASSERT_EQ(host_->Documents()->Count(), 0);
    ASSERT_TRUE(host_->emptyWindow());
    EXPECT_TRUE(host_->emptyWindow()->isVisible());
    for (int i = 1; i <= controls->Count(); ++i)
        EXPECT_EQ(controls->Item(i)->Enabled(), i == 15) << i;
    // The window's bar is rebuilt from the model after the change.
    QCoreApplication::processEvents();
    QToolBar* shown = host_->emptyWindow()->findChild<QToolBar*>(QStringLiteral("QuilloPaper"));
    ASSERT_TRUE(shown);
    auto* barWindow = shown->findChild<host::CommandBarWindow*>();
    ASSERT_TRUE(barWindow);
    int buttons = 0;
    for (const host::CommandBarControlPtr& b : barWindow->shownControls()) {
        ++buttons;
        EXPECT_EQ(b->Enabled(), b->TooltipText() == QStringLiteral("Open User Manual"))
            << b->TooltipText().toStdString();
    }
    EXPECT_EQ(buttons, 15);
    shown->grab().save(QDir::tempPath() + QStringLiteral("/compact-bar-no-document.png"));

    // A new document enables every control again.
    doc = host_->Documents()->Add();
    QCoreApplication::processEvents();
    for (int i = 1; i <= controls->Count(); ++i)
        EXPECT_TRUE(controls->Item(i)->Enabled()) << i;
    EXPECT_TRUE(errorsReached().isEmpty()) << errorsReached().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
