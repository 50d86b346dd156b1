// The reference form's design: every control at its place in twips with its
// tag, caption and tooltip, the indexed groups reached by tag, nothing
// overlapping inside the client area, and a picture of the form to look at.
#include "platform/forms/Appearance.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/Twips.h"
#include "references/form/FootnoteForm.h"
#include "tests/references/controller/ControllerTestSupport.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/LayoutChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::FootnoteForm;

class FootnoteFormLayoutTest : public ControllerFixture {};

struct DesignPlace {
    const char* name;
    std::function<QWidget*(const FootnoteForm&)> control;
    int left, top, width, height;
    const char* tag;
    const char* caption;
    const char* tooltip;
};

QString captionOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text().remove(QLatin1Char('\n'));
    return {};
}

// The design places, with the few controls widened where the stand-in font
// needs more room ("help", the "Generate this" boxes, the "RevizeRodeziro"
// and "Search" labels, and the output-type list moved beside its box).
TEST_F(FootnoteFormLayoutTest, EveryControlSitsAtItsDesignPlaceWithItsTagCaptionAndTooltip)
{
    FootnoteForm form(controller);
    EXPECT_EQ(form.size(), forms::twipsSize(9465, 9525));
    EXPECT_EQ(form.font().pixelSize(), forms::tahoma().pixelSize());
    EXPECT_TRUE(form.acceptDrops());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(form.parentWidget(), nullptr);

    const std::vector<DesignPlace> places{
        {"ReferenceInstructionsLabel", [](const FootnoteForm& f) { return f.ReferenceInstructionsLabel(); }, 180, 60,
         3195, 195, "", "Enter at least the Title of a new reference", ""},
        {"helpLink", [](const FootnoteForm& f) { return f.helpLink(); }, 9030, 60, 330, 195, "", "help", ""},
        {"NewButton", [](const FootnoteForm& f) { return f.NewButton(); }, 120, 390, 660, 315, "", "Clear", ""},
        {"ComboBox(0)", [](const FootnoteForm& f) { return f.ComboBox()(0); }, 915, 390, 3250, 315,
         "ReferenceTypeComboBox", "", "Choose reference type"},
        {"Label71", [](const FootnoteForm& f) { return f.Label71(); }, 4275, 450, 480, 240, "", "in the", ""},
        {"ComboBox(1)", [](const FootnoteForm& f) { return f.ComboBox()(1); }, 4785, 390, 4005, 315,
         "ChooseFormatComboBox", "", ""},
        {"Label72", [](const FootnoteForm& f) { return f.Label72(); }, 8880, 450, 480, 195, "", "format", ""},
        {"CommandButton(0)", [](const FootnoteForm& f) { return f.CommandButton()(0); }, 120, 4620, 240, 240,
         "HidePreviewFrameButton", "", ""},
        {"ChooseFormatLabel", [](const FootnoteForm& f) { return f.ChooseFormatLabel(); }, 435, 4650, 3615, 195, "",
         "Your footnote and bibliography entry will look like", ""},
        {"CheckBox(0)", [](const FootnoteForm& f) { return f.CheckBox()(0); }, 120, 4920, 1365, 345, "FootnoteCheckBox",
         "Generate this", ""},
        {"ComboBox(2)", [](const FootnoteForm& f) { return f.ComboBox()(2); }, 1500, 4935, 1875, 315,
         "ChooseOutputTypeComboBox", "", ""},
        {"ChooseOutputComboBoxMouseMoveHack",
         [](const FootnoteForm& f) { return f.ChooseOutputComboBoxMouseMoveHack(); }, 1380, 4860, 2055, 450, "", "",
         ""},
        {"CommandButton(1)", [](const FootnoteForm& f) { return f.CommandButton()(1); }, 3480, 4935, 390, 315,
         "FootnotePasteButton", "", "Pastes a footnote entry into the preview and edit pane"},
        {"CheckBox(1)", [](const FootnoteForm& f) { return f.CheckBox()(1); }, 4785, 4965, 2535, 255,
         "BibliographyCheckBox", "Generate this reference entry", ""},
        {"CommandButton(2)", [](const FootnoteForm& f) { return f.CommandButton()(2); }, 7320, 4935, 390, 315,
         "BibliographyPasteButton", "", "Pastes a bibliography entry into the bibliography preview and edit pane"},
        {"RichTextBox(0)", [](const FootnoteForm& f) { return f.RichTextBox()(0); }, 90, 5340, 4515, 1335, "", "",
         "Paste a footnote here (Ctrl+V)"},
        {"RichTextBox(1)", [](const FootnoteForm& f) { return f.RichTextBox()(1); }, 4755, 5340, 4605, 1335, "", "",
         "Paste a reference here (Ctrl+V)"},
        {"CommandButton(3)", [](const FootnoteForm& f) { return f.CommandButton()(3); }, 120, 6877, 240, 240,
         "HideReferenceListButton", "", ""},
        {"RevizeRodeziroLabel", [](const FootnoteForm& f) { return f.RevizeRodeziroLabel(); }, 435, 6900, 1185, 195, "",
         "RevizeRodeziro", ""},
        {"QuilloHuntLabel", [](const FootnoteForm& f) { return f.QuilloHuntLabel(); }, 5310, 6900, 585, 195, "",
         "Search", ""},
        {"SearchBox", [](const FootnoteForm& f) { return f.SearchBox(); }, 5895, 6840, 3075, 315, "search", "", ""},
        {"SearchButton", [](const FootnoteForm& f) { return f.SearchButton(); }, 9045, 6840, 315, 315, "", "", ""},
        {"ReferenceListView", [](const FootnoteForm& f) { return f.ReferenceListView(); }, 90, 7260, 9270, 1605, "", "",
         ""},
        {"CommandButton(9)", [](const FootnoteForm& f) { return f.CommandButton()(9); }, 1200, 9015, 1680, 380,
         "ReviewButton", "Read/Write a review", "Updates this reference in the database"},
        {"CommandButton(4)", [](const FootnoteForm& f) { return f.CommandButton()(4); }, 3615, 9015, 960, 380,
         "UpdateButton", "Update", "Updates this reference in the database"},
        {"CommandButton(5)", [](const FootnoteForm& f) { return f.CommandButton()(5); }, 4680, 9015, 960, 380,
         "RemoveButton", "Remove", "Removes this reference from the database"},
        {"CommandButton(6)", [](const FootnoteForm& f) { return f.CommandButton()(6); }, 5760, 9015, 960, 380,
         "InsertButton", "Insert", ""},
        {"CommandButton(7)", [](const FootnoteForm& f) { return f.CommandButton()(7); }, 6827, 9015, 1440, 380,
         "InsertAndCloseButton", "Insert and Close", ""},
        {"CommandButton(8)", [](const FootnoteForm& f) { return f.CommandButton()(8); }, 8400, 9015, 960, 380,
         "CloseButton", "Close", ""},
        {"takeFocusButton", [](const FootnoteForm& f) { return f.takeFocusButton(); }, -15000, 1320, 1335, 495, "",
         "Command1", ""},
    };
    for (const DesignPlace& p : places) {
        const QWidget* w = p.control(form);
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), forms::twipsRect(p.left, p.top, p.width, p.height)) << p.name;
        EXPECT_EQ(forms::tag(w), QString::fromLatin1(p.tag)) << p.name;
        EXPECT_EQ(captionOf(w), QString::fromLatin1(p.caption)) << p.name;
        EXPECT_EQ(w->toolTip(), QString::fromLatin1(p.tooltip)) << p.name;
    }
}

TEST_F(FootnoteFormLayoutTest, ButtonsListsAndLinesCarryTheirDesignStates)
{
    FootnoteForm form(controller);
    // Only Close starts enabled; the review button is hidden; no button is a
    // default one (Enter and the automatic answer would press it).
    for (const int i : form.CommandButton().indexes()) {
        QPushButton* b = form.CommandButton()(i);
        EXPECT_FALSE(b->autoDefault()) << i;
        EXPECT_FALSE(b->isDefault()) << i;
        if (i >= 4 && i <= 7) {
            EXPECT_FALSE(b->isEnabled()) << i;
        }
    }
    EXPECT_TRUE(form.CloseButton()->isEnabled());
    EXPECT_TRUE(form.CommandButton()(9)->isHidden());
    EXPECT_EQ(form.cancelButton(), form.CloseButton());
    EXPECT_FALSE(form.takeFocusButton()->autoDefault());

    // Clear: a bold green toggle button.
    EXPECT_TRUE(form.NewButton()->isCheckable());
    EXPECT_TRUE(form.NewButton()->font().bold());
    EXPECT_EQ(forms::foreColor(form.NewButton()), forms::rgb(92, 168, 17));
    // Both "Generate this" boxes start checked.
    EXPECT_TRUE(form.CheckBox()(0)->isChecked());
    EXPECT_TRUE(form.CheckBox()(1)->isChecked());
    // The hyperlink labels are blue.
    EXPECT_EQ(form.helpLink()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(form.RevizeRodeziroOptions()->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // Lines: the etched rules and stubs by their end points, the white line
    // of each pair tagged "1".
    const struct {
        const char* name;
        forms::Line* line;
        int x1, y1, x2, y2;
        qint32 color;
        const char* tag;
    } lines[] = {
        {"ChooseFormatLine(0)", form.ChooseFormatLine()(0), 4050, 4755, 10170, 4755, forms::rgb(128, 128, 128), ""},
        {"ChooseFormatLine(1)", form.ChooseFormatLine()(1), 4050, 4770, 10170, 4770, forms::rgb(255, 255, 255), "1"},
        {"ChooseFormatLine(3)", form.ChooseFormatLine()(3), 840, 2775, 3600, 2775, forms::rgb(255, 255, 255), "1"},
        {"RevizeRodeziroLine", form.RevizeRodeziroLine(), 2265, 6990, 5220, 6990, forms::rgb(128, 128, 128), ""},
        {"Line2(0)", form.Line2()(0), -15, 180, 75, 180, forms::rgb(255, 255, 255), "1"},
        {"Line2(1)", form.Line2()(1), -15, 165, 75, 165, forms::rgb(128, 128, 128), ""},
        {"Line3(0)", form.Line3()(0), -15, 4770, 75, 4770, forms::rgb(255, 255, 255), "1"},
        {"Line3(1)", form.Line3()(1), -15, 4755, 75, 4755, forms::rgb(128, 128, 128), ""},
        {"Line4(0)", form.Line4()(0), -15, 7035, 75, 7035, forms::rgb(255, 255, 255), "1"},
        {"Line4(1)", form.Line4()(1), -15, 6990, 75, 6990, forms::rgb(128, 128, 128), ""},
    };
    for (const auto& l : lines) {
        EXPECT_EQ(QList<int>({l.line->X1(), l.line->Y1(), l.line->X2(), l.line->Y2()}),
                  QList<int>({l.x1, l.y1, l.x2, l.y2}))
            << l.name;
        EXPECT_EQ(l.line->BorderColor(), l.color) << l.name;
        EXPECT_EQ(forms::tag(l.line), QString::fromLatin1(l.tag)) << l.name;
    }

    // The picture lists hold every named picture.
    for (const char* key : {"solidUpArrow", "solidDownArrow", "noArrow", "upArrow", "downArrow", "lt"})
        EXPECT_TRUE(form.ImageList().contains(QString::fromLatin1(key))) << key;
    for (const char* key : {"hunt_up", "hunt_down"})
        EXPECT_FALSE(form.ButtonImageList().value(QString::fromLatin1(key)).isNull()) << key;
}

TEST_F(FootnoteFormLayoutTest, NamedAccessorsFindTheirControlsByTagAndAnUnknownTagIsAnError)
{
    FootnoteForm form(controller);
    EXPECT_EQ(form.HidePreviewFrameButton(), form.CommandButton()(0));
    EXPECT_EQ(form.HideReferenceListButton(), form.CommandButton()(3));
    EXPECT_EQ(form.UpdateButton(), form.CommandButton()(4));
    EXPECT_EQ(form.RemoveButton(), form.CommandButton()(5));
    EXPECT_EQ(form.InsertButton(), form.CommandButton()(6));
    EXPECT_EQ(form.InsertAndCloseButton(), form.CommandButton()(7));
    EXPECT_EQ(form.CloseButton(), form.CommandButton()(8));
    EXPECT_EQ(form.ReferenceTypeComboBox(), form.ComboBox()(0));
    EXPECT_EQ(form.ChooseFormatComboBox(), form.ComboBox()(1));
    EXPECT_EQ(form.ChooseOutputTypeComboBox(), form.ComboBox()(2));
    EXPECT_EQ(form.GetTag(QStringLiteral("BibliographyCheckBox")), form.CheckBox()(1));
    EXPECT_EQ(errorOf([&] { form.GetTag(QStringLiteral("NoSuchTag")); }), 5);
}

TEST_F(FootnoteFormLayoutTest, AutoSizeCaptionFitsTheLabelToItsCaptionFromItsLeftEdge)
{
    FootnoteForm form(controller);
    QLabel* label = form.ChooseFormatLabel();
    const int left = forms::leftTwips(label);
    FootnoteForm::setAutoSizeCaption(label, QStringLiteral("Your note will look like"));
    EXPECT_EQ(forms::leftTwips(label), left);
    EXPECT_EQ(label->text(), QStringLiteral("Your note will look like"));
    const int shortWidth = label->width();
    EXPECT_GE(shortWidth, label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_LT(shortWidth, forms::twipsToPixels(3615));
    // A longer caption widens it again.
    FootnoteForm::setAutoSizeCaption(label, QStringLiteral("Your footnote and bibliography entry will look like"));
    EXPECT_GT(label->width(), shortWidth);
}

TEST_F(FootnoteFormLayoutTest, ShownFormKeepsEveryControlInsideAndApart)
{
    FootnoteForm form(controller);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QList<QWidget*> controls;
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Lines are drawn over the edges by design, the transparent surface
        // lies over the output-type list on purpose and the focus button is
        // off the client area.
        if (w->isHidden() || dynamic_cast<forms::Line*>(w) || w == form.ChooseOutputComboBoxMouseMoveHack() ||
            w == form.takeFocusButton())
            continue;
        controls << w;
    }
    EXPECT_GE(controls.size(), 26);
    expectInsideAndApart(&form, controls);
    // Every caption fits its control.
    for (QWidget* w : controls) {
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
        }
    }
    if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(dir) + "/FootnoteForm.png"));
    }
}

}  // namespace
}  // namespace quillo::test
