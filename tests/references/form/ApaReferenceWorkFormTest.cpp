// The reference form on an APA paper, with the real APA library: the
// reference-work kind is one APA enters as a book, so both its panes show
// the reason and its insert buttons stay disabled.
#include "platform/forms/RichTextBox.h"
#include "styles/apa/Main2.h"
#include "tests/references/form/TurabianFormFixture.h"

using namespace quillo;
using namespace quillo::test;

class ApaReferenceWorkForm : public TurabianFormFixture {
public:
    void SetUp() override
    {
        TurabianFormFixture::SetUp();
        ObjectFactory::instance().unregisterClass(kStyleProgIds[1]);
        ObjectFactory::instance().registerClass(kStyleProgIds[1], QString(),
                                                [] { return std::make_shared<apa::Main2>(); });
        CommonPropertyFunctions::setFormatType(reference::context(), QStringLiteral("APA"));
    }
};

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
