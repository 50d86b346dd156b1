// The reference form's set-up with the real entry-frame container: the
// container's place, the filled lists, the fold groups, the database link's
// caption and rule, the controller's frame settings on a hidden form, the
// moving of a group, the placement beside the document window, and a
// picture of each kind's frame inside the form.
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Twips.h"
#include "references/Library.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Main2.h"
#include "tests/references/controller/ControllerTestSupport.h"
#include "tests/support/LayoutChecks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::FootnoteForm;

// A form whose screen and work area the test gives.
class PlacedFootnoteForm : public FootnoteForm {
public:
    using FootnoteForm::FootnoteForm;
    int screenHeight = 0;
    bool hasWorkArea = false;
    QRect workArea;

protected:
    int screenHeightTwips() const override { return screenHeight; }
    bool documentWorkArea(QRect& area) const override
    {
        area = workArea;
        return hasWorkArea;
    }
};

class FootnoteFormSetupTest : public ControllerFixture {
public:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        registerQuilloReferenceFrame(ObjectFactory::instance());
    }
};

const QStringList kKindNames{QStringLiteral("Book"), QStringLiteral("Periodical"),
                             QStringLiteral("Encyclopedia, Dictionary, or Atlas"), QStringLiteral("Website"),
                             QStringLiteral("E-mail, or Electronic message")};

TEST_F(FootnoteFormSetupTest, SetUpPlacesTheContainerFillsTheListsAndRunsOnce)
{
    FootnoteForm form(controller);
    EXPECT_FALSE(form.frameContainer());
    EXPECT_TRUE(form.ReInitialize());

    ASSERT_TRUE(form.frameContainer());
    ASSERT_TRUE(form.referenceFrameProxy());
    QWidget* container = form.frameContainer()->widget();
    EXPECT_EQ(container->parentWidget(), &form);
    EXPECT_EQ(container->objectName(), QStringLiteral("FrameContainer"));
    EXPECT_EQ(container->pos(), QPoint(8, 56));
    EXPECT_FALSE(container->isHidden());
    ASSERT_TRUE(form.rtfBox(0));
    ASSERT_TRUE(form.rtfBox(1));

    // The kinds in kind order, "Book" chosen; the installed styles with the
    // document's style chosen.
    QStringList kinds;
    for (int i = 0; i < form.ReferenceTypeComboBox()->count(); ++i)
        kinds << form.ReferenceTypeComboBox()->itemText(i);
    EXPECT_EQ(kinds, kKindNames);
    EXPECT_EQ(form.ReferenceTypeComboBox()->currentText(), QStringLiteral("Book"));
    QStringList styles;
    for (int i = 0; i < form.ChooseFormatComboBox()->count(); ++i)
        styles << form.ChooseFormatComboBox()->itemText(i);
    EXPECT_EQ(styles, CommonPropertyFunctions::formatDisplayNames(reference::context()));
    EXPECT_EQ(form.ChooseFormatComboBox()->currentText(), CommonPropertyFunctions::formatType(reference::context()));
    EXPECT_FALSE(form.isSuppressingPreviewPanes());

    // The fold groups, in their order.
    const QList<QWidget*> buttons{form.UpdateButton(), form.RemoveButton(), form.InsertButton(),
                                  form.InsertAndCloseButton(), form.CloseButton()};
    EXPECT_EQ(form.buttons(), buttons);
    const QList<QWidget*> controls = QList<QWidget*>{form.Line4()(0),
                                                     form.Line4()(1),
                                                     form.HideReferenceListButton(),
                                                     form.RevizeRodeziroLine(),
                                                     form.SearchButton(),
                                                     form.QuilloHuntLabel(),
                                                     form.SearchBox(),
                                                     form.RevizeRodeziroLabel(),
                                                     form.RevizeRodeziroOptions(),
                                                     form.ReferenceListView()} +
                                     buttons;
    EXPECT_EQ(form.referenceControls(), controls);

    // A second set-up does nothing.
    const auto first = form.frameContainer();
    EXPECT_FALSE(form.ReInitialize());
    EXPECT_EQ(form.frameContainer(), first);
    EXPECT_EQ(form.ReferenceTypeComboBox()->count(), 5);
}

TEST_F(FootnoteFormSetupTest, FrameSettingsSetsUpAHiddenFormAndAnswersTheKindsSettings)
{
    FootnoteForm form(controller);
    StringArray settings;
    Array<qint16> displayIndex;
    Array<qint16> controlIndicies;
    qint16 keyIndex = -1;
    std::shared_ptr<Dictionary> keyToInternalIndex;
    form.FrameSettings(0, settings, displayIndex, keyIndex, controlIndicies, keyToInternalIndex);
    EXPECT_TRUE(form.frameContainer());
    EXPECT_FALSE(form.isVisible());
    ASSERT_FALSE(settings.values().isEmpty());
    EXPECT_EQ(settings.values().first(), QStringLiteral("Book"));
    EXPECT_FALSE(displayIndex.values().isEmpty());
    EXPECT_GE(keyIndex, 0);
    ASSERT_TRUE(keyToInternalIndex);
    EXPECT_GT(keyToInternalIndex->Count(), 0);
    // The next request finds the form set up.
    EXPECT_FALSE(form.ReInitialize());
}

TEST_F(FootnoteFormSetupTest, DatabaseLinkCaptionMovesItsRuleFivePixelsBehindIt)
{
    FootnoteForm form(controller);
    for (const QString& caption :
         {QStringLiteral("options"), QStringLiteral("Synchronization complete: click to update 3 references")}) {
        form.UpdateRevizeRodeziroOptionsCaption(caption);
        QLabel* link = form.RevizeRodeziroOptions();
        EXPECT_EQ(link->text(), caption);
        EXPECT_GE(link->width(), link->fontMetrics().horizontalAdvance(caption));
        EXPECT_EQ(form.RevizeRodeziroLine()->X1(), forms::leftTwips(link) + forms::widthTwips(link) + 75)
            << caption.toStdString();
        EXPECT_EQ(form.RevizeRodeziroLine()->X2(), 5220);
    }
    form.initializeKwDbOptions();
    EXPECT_EQ(form.RevizeRodeziroOptions()->text(), QStringLiteral("options"));
}

TEST_F(FootnoteFormSetupTest, ShiftVisibleControlsMovesLinesByTheirEndsAndFitsTheHeightBelowClose)
{
    FootnoteForm form(controller);
    form.ReInitialize();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const int titleBar = qRound(CommonUIFunctions::getTitleBarHeight(reference::context(), &form));
    const QList<QWidget*> group = form.referenceControls();

    const int lineY1 = form.Line4()(0)->Y1();
    const int lineY2 = form.Line4()(0)->Y2();
    const int listTop = forms::topTwips(form.ReferenceListView());
    const int closeTop = forms::topTwips(form.CloseButton());

    form.ShiftVisibleControls(false, 1875, group);
    EXPECT_EQ(form.Line4()(0)->Y1(), lineY1 - 1875);
    EXPECT_EQ(form.Line4()(0)->Y2(), lineY2 - 1875);
    EXPECT_EQ(form.Line4()(0)->X1(), -15);
    EXPECT_EQ(forms::topTwips(form.ReferenceListView()), listTop - 1875);
    EXPECT_EQ(forms::topTwips(form.CloseButton()), closeTop - 1875);
    const auto heightRule = [&] {
        // To the nearest whole pixel, as the window is sized.
        return forms::pixelsToTwips(forms::twipsToPixels(forms::topTwips(form.CloseButton()) +
                                                         forms::heightTwips(form.CloseButton()) + 100 + titleBar));
    };
    EXPECT_EQ(forms::windowHeightTwips(&form), heightRule());

    form.ShiftVisibleControls(true, 1875, group);
    EXPECT_EQ(form.Line4()(0)->Y1(), lineY1);
    EXPECT_EQ(forms::topTwips(form.ReferenceListView()), listTop);
    EXPECT_EQ(forms::topTwips(form.CloseButton()), closeTop);
    EXPECT_EQ(forms::windowHeightTwips(&form), heightRule());
}

TEST_F(FootnoteFormSetupTest, PositionWindowPutsTheFormAtTheWorkAreasLeftEdgeCentredVertically)
{
    PlacedFootnoteForm form(controller);
    // A second monitor right of the first, its work area below a top panel.
    form.hasWorkArea = true;
    form.workArea = QRect(1920, 30, 1280, 994);
    form.PositionWindow();
    const int height = forms::windowHeightTwips(&form);
    EXPECT_EQ(form.x(), 1920);
    EXPECT_EQ(form.y(), forms::twipsToPixels((15 * 994 - height) / 2 + 15 * 30));

    // No screen found: only Top, centred on the screen; Left stays.
    form.hasWorkArea = false;
    form.screenHeight = 15 * 768;
    form.move(100, 5);
    form.PositionWindow();
    EXPECT_EQ(form.x(), 100);
    EXPECT_EQ(form.y(), forms::twipsToPixels((15 * 768 - height) / 2));
}

TEST_F(FootnoteFormSetupTest, EachKindsFrameLiesInsideTheFormApartFromTheOtherControls)
{
    FootnoteForm form(controller);
    form.ReInitialize();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const char* files[] = {"Book", "Periodical", "Reference", "Website", "Email"};
    for (int kind = 0; kind < 5; ++kind) {
        form.frameContainer()->SetVisibleFrame(qint16(kind));
        QList<QWidget*> controls;
        for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isHidden() || dynamic_cast<forms::Line*>(w) || w == form.ChooseOutputComboBoxMouseMoveHack() ||
                w == form.takeFocusButton())
                continue;
            controls << w;
        }
        EXPECT_TRUE(controls.contains(form.frameContainer()->widget()));
        expectInsideAndApart(&form, controls);
        if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty()) {
            EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(dir) + "/FootnoteForm-" + files[kind] + ".png"));
        }
    }
}

}  // namespace
}  // namespace quillo::test
