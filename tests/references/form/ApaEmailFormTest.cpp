// The reference form on an APA paper, with the real APA library: an e-mail
// message is a personal communication, cited in the text only.
#include "platform/forms/RichTextBox.h"
#include "references/frames/Email.h"
#include "references/frames/Main2.h"
#include "tests/references/form/ApaFormFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace quillo;
using namespace quillo::test;

class ApaEmailForm : public ApaFormFixture {
public:
    frames::Email* pane()
    {
        return realForm().frameContainer()->widget()->findChild<frames::Email*>(frames::Main2::frameName(4),
                                                                                Qt::FindDirectChildrenOnly);
    }
};

// Typed field by field as a person does, a message with no archive address
// is cited in the text only: the reference-list pane shows the style's
// reason, its "Generate this" box is off, so no entry reaches the list; the
// citation names the personal communication.
TEST_F(ApaEmailForm, AMessageWithoutAnArchiveIsCitedInTheTextOnly)
{
    reference::FootnoteForm& form = realForm();
    form.ShowForm(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    forms::setListIndex(form.ReferenceTypeComboBox(), 4);
    ASSERT_EQ(controller()->currentModelType(), 4);
    frames::Email* e = pane();
    ASSERT_NE(e, nullptr);
    clickAndType(e->TextBox(0), QStringLiteral("Ann Lee"));
    clickAndType(e->TextBox(2), QStringLiteral("River festivals"));
    clickAndType(e->TextBox(1), QStringLiteral("March 3, 2024"));
    // A new entry has "Archived at" ticked, but names no archive.
    ASSERT_TRUE(e->CheckBox(0)->isChecked());

    const QString reason = QString::fromUtf8("\u201CCite personal communications in text only.\u201D (APA, 6.20)");
    EXPECT_EQ(form.RichTextBox()(1)->Text().trimmed(), reason);
    EXPECT_FALSE(form.shouldOutput(true));
    EXPECT_EQ(form.RichTextBox()(0)->Text().trimmed(),
              QStringLiteral("A. Lee (personal communication, March 3, 2024)"));
    EXPECT_TRUE(form.InsertButton()->isEnabled());

    // An archived message with its address is a reference-list entry.
    clickAndType(e->TextBox(4), QStringLiteral("lists.example.org/rivers"));
    EXPECT_TRUE(form.RichTextBox()(1)->Text().contains(QStringLiteral("River festivals")))
        << form.RichTextBox()(1)->Text().toStdString();
    EXPECT_TRUE(form.shouldOutput(true));
    // With "Archived at" cleared, it is cited in the text only again.
    QTest::mouseClick(e->CheckBox(0), Qt::LeftButton);
    ASSERT_FALSE(e->CheckBox(0)->isChecked());
    EXPECT_EQ(form.RichTextBox()(1)->Text().trimmed(), reason);
    EXPECT_FALSE(form.shouldOutput(true));
}
