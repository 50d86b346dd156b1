// An MLA web page in the running program's reference form: on an MLA paper,
// the web-page kind chosen, the note pane previews its in-text citation and
// the works-cited pane its entry, as typed into the frame.
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/RichTextBox.h"
#include "platform/word/om/Variables.h"
#include "styles/mla/Library.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/ReferencePaper.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"

#include <algorithm>

namespace quillo::test {
namespace {

class MlaWebPageRoad : public MlaProgram {};

TEST_F(MlaWebPageRoad, BothPanesPreviewTheWebPageTyped)
{
    ReferencePaper paper(*host_, doc);
    ASSERT_EQ(paper.setUp(), QString());
    ASSERT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("MLA"));
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = ReferencePaper::referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 3);
    typeField(entryField(form, QStringLiteral("WebTitle,headingTitleKey")), QStringLiteral("Garden Birds"));
    typeField(entryField(form, QStringLiteral("WebOwner,headingTitle")), QStringLiteral("Bird Society"));
    QCoreApplication::processEvents();
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/mla-web-page.png"));

    // The citation names the page by its title, which the entry leads with.
    EXPECT_EQ(previewPanes(form).value(0)->toPlainText().trimmed(), QStringLiteral("(\u201CGarden Birds\u201D)"));
    EXPECT_TRUE(previewPanes(form).value(0)->isEnabled());
    EXPECT_EQ(previewPanes(form).value(1)->toPlainText().trimmed(),
              QStringLiteral("\u201CGarden Birds.\u201D Bird Society. Bird Society, n.d. Web."));
    ASSERT_EQ(paper.closeOpenForm(), QString());
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
}

}  // namespace
}  // namespace quillo::test
