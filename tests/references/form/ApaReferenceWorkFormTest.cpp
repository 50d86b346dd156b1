// The reference form on an APA paper, with the real APA library: the
// reference-work kind is one APA enters as a book, so both its panes show
// the reason and its insert buttons stay disabled.
#include "platform/forms/RichTextBox.h"
#include "tests/references/form/ApaFormFixture.h"

using namespace quillo;
using namespace quillo::test;

class ApaReferenceWorkForm : public ApaFormFixture {};

TEST_F(ApaReferenceWorkForm, BothPanesShowTheReasonAndNothingCanBeInserted)
{
    reference::FootnoteForm& form = realForm();
    form.ShowForm(false);
    forms::setListIndex(form.ReferenceTypeComboBox(), 2);
    ASSERT_EQ(controller()->currentModelType(), 2);
    const QString shown = QString::fromUtf8("\u201CReference Works are treated like books.  Use the \"Book\" template "
                                            "instead.\u201D (APA 7.02, example 27)");
    for (int pane : {0, 1})
        EXPECT_EQ(form.RichTextBox()(pane)->Text().trimmed(), shown) << pane;
    controller()->currentModel()->currentItem()->setTitle(QStringLiteral("Atlas of Harbors"));
    form.ToggleInsertButtons();
    EXPECT_FALSE(form.InsertButton()->isEnabled());
    EXPECT_FALSE(form.InsertAndCloseButton()->isEnabled());
}
