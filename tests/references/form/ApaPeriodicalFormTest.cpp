// The reference form on an APA paper, with the real APA library: the
// periodical pane offers volume and issue for journals, magazines and
// newspapers alike, never a series, and hints APA's date forms.
#include "platform/forms/ControlEvents.h"
#include "references/frames/Main2.h"
#include "references/frames/Periodical.h"
#include "tests/references/form/ApaFormFixture.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace quillo;
using namespace quillo::test;

class ApaPeriodicalForm : public ApaFormFixture {};

TEST_F(ApaPeriodicalForm, VolumeAndIssueForEveryPeriodicalNoSeriesAndApaDateHints)
{
    reference::FootnoteForm& form = realForm();
    form.ShowForm(false);
    forms::setListIndex(form.ReferenceTypeComboBox(), 1);
    ASSERT_EQ(controller()->currentModelType(), 1);
    auto* pane = form.frameContainer()->widget()->findChild<frames::Periodical*>(frames::Main2::frameName(1),
                                                                                 Qt::FindDirectChildrenOnly);
    ASSERT_NE(pane, nullptr);
    const struct {
        const char* name;
        int option;
        const char* dateHint;
    } kinds[] = {
        {"magazine", 1, "Format: 1944, June 6 or 1993, Spring"},
        {"newspaper", 2, "Format: 1944, June 6 or 1993, Spring"},
        {"journal", 0, "Format: 1944"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        forms::setValue(pane->OptionButton(k.option), true);
        EXPECT_TRUE(pane->TextBox(6)->isEnabled()) << "volume";
        EXPECT_TRUE(pane->TextBox(7)->isEnabled()) << "issue";
        EXPECT_FALSE(pane->TextBox(4)->isEnabled()) << "series";
        EXPECT_EQ(pane->TextBox(3)->toolTip().toStdString(), k.dateHint);
    }
}
