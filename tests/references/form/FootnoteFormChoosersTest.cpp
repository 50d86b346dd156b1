// The reference form's three choosers with the real controller, its models
// and the real entry-frame container: the caption above the previews and its
// rule, the refill of the output-type list, the style change (its writes,
// the Clear action for a kind the old style did not support, exactly one
// rendering of each pane at its end), the output-type and kind choices, the
// synchronisation with the document's style, and the output-type tooltip.
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "references/frames/FrameProxy.h"
#include "references/subforms/RTFBoxWrapper.h"
#include "references/subforms/ReferenceFrameProxy.h"
#include "references/subforms/SubformUtilities.h"
#include "tests/references/form/FormChooserSupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::FootnoteForm;

class FootnoteFormChoosersTest : public FormChooserFixture {};

QString chooserCaption(const QString& outputType)
{
    return QStringLiteral("Your ") + outputType + QStringLiteral(" and reference entry will look like");
}

// Picks an entry of a drop-down list as the user does: the list opened, the
// entry highlighted and Enter pressed (the same entry again included).
void pickInOpenList(QComboBox* list, const QString& text)
{
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->showPopup();
    QAbstractItemView* view = list->view();
    view->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

void chooseByCode(QComboBox* list, const QString& text)
{
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    forms::setListIndex(list, index);
}

// The kind whose entry frame is shown; -1 when none is.
int shownFrameKind(FootnoteForm& form)
{
    for (int kind = 0; kind < 5; ++kind) {
        auto* frame = form.frameContainer()->widget()->findChild<QWidget*>(frames::Main2::frameName(kind),
                                                                           Qt::FindDirectChildrenOnly);
        if (frame && !frame->isHidden())
            return kind;
    }
    return -1;
}

// The shown frame's control of this tag.
QWidget* shownFrameControl(FootnoteForm& form, const QString& tag)
{
    for (QWidget* control : form.frameContainer()->getControls()->items())
        if (forms::tag(control) == tag)
            return control;
    return nullptr;
}

TEST_F(FootnoteFormChoosersTest, CaptionNamesTheStoredOutputTypeAndTheRuleStartsBehindIt)
{
    setDocumentStyle(kTurabianName, QStringLiteral("footnote"));
    FootnoteForm& form = showForm();
    QLabel* label = form.ChooseFormatLabel();
    EXPECT_EQ(label->text(), QStringLiteral("Your footnote and reference entry will look like"));

    const auto expectRuleBehindLabel = [&](const char* when) {
        const double x = forms::leftTwips(label) + forms::widthTwips(label) + 2.5;
        for (int i = 0; i < 2; ++i) {
            forms::Line* line = form.ChooseFormatLine()(i);
            EXPECT_NEAR(line->X1(), x, 0.5) << when << " line " << i;
            EXPECT_EQ(line->X2(), 10170) << when << " line " << i;
            EXPECT_EQ(line->Y1(), i == 0 ? 4755 : 4770) << when << " line " << i;
            EXPECT_EQ(line->Y2(), line->Y1()) << when << " line " << i;
        }
    };
    expectRuleBehindLabel("footnote");
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    const int footnoteWidth = label->width();

    // Both words of "numbered reference"; the rule follows the longer caption.
    CommonPropertyFunctions::setOutputType(reference::context(), QStringLiteral("numbered reference"));
    form.updateFormatTypeLabel();
    EXPECT_EQ(label->text(), chooserCaption(QStringLiteral("numbered reference")));
    EXPECT_GT(label->width(), footnoteWidth);
    expectRuleBehindLabel("numbered reference");

    // The caption the label has already: nothing changes, not even a width
    // set by hand, and the rule stays where it is.
    forms::resizeTwips(label, 6000, forms::heightTwips(label));
    const int x1 = form.ChooseFormatLine()(0)->X1();
    EXPECT_FALSE(FootnoteForm::setAutoSizeCaption(label, chooserCaption(QStringLiteral("numbered reference"))));
    EXPECT_EQ(forms::widthTwips(label), 6000);
    EXPECT_EQ(form.ChooseFormatLine()(0)->X1(), x1);
    EXPECT_EQ(chooserErrors(), QString());
}

TEST_F(FootnoteFormChoosersTest, OutputTypeRefillShowsTheOverrideTheDefaultOrTheStoredType)
{
    setDocumentStyle(kTurabianName, QStringLiteral("footnote"));
    FootnoteForm& form = showForm();
    const QString turabian = kTurabianName;
    const QString ama = QStringLiteral("AMA");
    const struct {
        const char* name;
        QString style;
        QString stored;
        QString override_;
        bool notePaneOn;
        bool formatChanged;
        QString shown;
        QString storedAfter;
        int paneWrites;
    } cases[] = {
        {"override offered", turabian, "citation", "endnote", true, false, "endnote", "endnote", 1},
        {"override offered, note pane off", turabian, "citation", "endnote", false, false, "endnote", "endnote", 1},
        {"override not offered", turabian, "citation", "numbered reference", true, false, "citation", "citation", 0},
        {"note pane off", turabian, "citation", "", false, false, "footnote", "footnote", 1},
        {"formatChanged", turabian, "endnote", "", true, true, "footnote", "footnote", 1},
        {"stored type offered", turabian, "endnote", "", true, false, "endnote", "endnote", 0},
        // Stored first, so the list's change finds nothing left to do.
        {"stored type not offered", ama, "footnote", "", true, false, "numbered reference", "numbered reference", 0},
    };
    for (const auto& c : cases) {
        chooseByCode(form.ChooseFormatComboBox(), c.style);
        for (const QString& name : kStyleNames)
            chooserStyle(name).overrides = {{0, c.override_}};
        controller()->ChangeFormatType(-1);
        CommonPropertyFunctions::setOutputType(reference::context(), c.stored);
        forms::setValue(form.CheckBox()(0), c.notePaneOn);
        ASSERT_EQ(form.rtfBox(0)->enabled(), c.notePaneOn) << c.name;
        resetCounts();

        form.HandleFormatTypeChange(c.formatChanged);
        QComboBox* list = form.ChooseOutputTypeComboBox();
        EXPECT_EQ(itemsOf(list), chooserStyle(c.style).offered) << c.name;
        EXPECT_EQ(list->currentText(), c.shown) << c.name;
        EXPECT_EQ(documentValue(QStringLiteral("OutputType")), c.storedAfter) << c.name;
        EXPECT_EQ(paneWrites[0], c.paneWrites) << c.name;
        EXPECT_EQ(paneWrites[1], c.paneWrites) << c.name;
        // The caption names the output type in effect.
        EXPECT_EQ(form.ChooseFormatLabel()->text(), chooserCaption(c.storedAfter)) << c.name;
    }
    EXPECT_EQ(chooserErrors(), QString());
}

TEST_F(FootnoteFormChoosersTest, StyleChoiceWhilePanesRenderChangesNothing)
{
    setDocumentStyle(kTurabianName, QStringLiteral("endnote"));
    FootnoteForm& form = showForm();
    const int mlaBuilds = chooserStyle(QStringLiteral("MLA")).builds;
    bool picked = false;
    QObject::connect(form.RichTextBox()(0), &forms::RichTextBox::Change, form.RichTextBox()(0), [&] {
        if (picked)
            return;
        picked = true;
        ASSERT_TRUE(form.isSuppressingPreviewPanes());
        chooseByCode(form.ChooseFormatComboBox(), QStringLiteral("MLA"));
    });

    form.updatePreviewPanes(true, true);
    ASSERT_TRUE(picked);
    EXPECT_EQ(form.ChooseFormatComboBox()->currentText(), QStringLiteral("MLA"));
    EXPECT_TRUE(valueChanges->changes.isEmpty()) << valueChanges->changes.join(u',').toStdString();
    EXPECT_EQ(documentValue(QStringLiteral("FormatType")), kTurabianName);
    EXPECT_EQ(documentValue(QStringLiteral("OutputType")), QStringLiteral("endnote"));
    EXPECT_EQ(chooserStyle(QStringLiteral("MLA")).builds, mlaBuilds);
    EXPECT_EQ(paneWrites, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(form.ChooseOutputTypeComboBox()->currentText(), QStringLiteral("endnote"));
    EXPECT_EQ(chooserErrors(), QString());
}

TEST_F(FootnoteFormChoosersTest, StyleChangeStoresTheUserSettingOnlyForADocumentWithoutAStyle)
{
    FootnoteForm& form = showForm();
    ASSERT_TRUE(documentValue(QStringLiteral("FormatType")).isEmpty());
    const auto userStyle = [&] { return store->GlobalUserValue(QStringLiteral("FormatType")); };

    chooseByCode(form.ChooseFormatComboBox(), QStringLiteral("MLA"));
    EXPECT_EQ(documentValue(QStringLiteral("FormatType")), QStringLiteral("MLA"));
    EXPECT_EQ(userStyle(), QStringLiteral("MLA"));

    store->setGlobalUserValue(QStringLiteral("FormatType"), QStringLiteral("AMA"));
    chooseByCode(form.ChooseFormatComboBox(), kTurabianName);
    EXPECT_EQ(documentValue(QStringLiteral("FormatType")), kTurabianName);
    EXPECT_EQ(userStyle(), QStringLiteral("AMA"));
    EXPECT_EQ(chooserErrors(), QString());
}

TEST_F(FootnoteFormChoosersTest, StyleChangeClearsAKindTheOldStyleDidNotSupportAndRendersOnceAtItsEnd)
{
    chooserStyle(QStringLiteral("APA")).unsupported = {0};
    setDocumentStyle(QStringLiteral("APA"), QStringLiteral("citation"));
    storeBook(QStringLiteral("Stored Book"));
    FootnoteForm& form = showForm();
    forms::ListView* list = form.ReferenceListView();
    ASSERT_EQ(list->rowCount(), 2);
    auto* author = qobject_cast<QLineEdit*>(shownFrameControl(form, QStringLiteral("Author,author")));
    ASSERT_TRUE(author);
    ChooserStyle& turabianStyle = chooserStyle(kTurabianName);

    // What the panes and the list see at the moment they change: whether
    // the author field carries the warning of an unsupported kind, and how
    // often the new style had been applied.
    QList<bool> warningAtWrite;
    QObject::connect(form.RichTextBox()(0), &forms::RichTextBox::Change, form.RichTextBox()(0), [&] {
        warningAtWrite << (!author->isEnabled() && author->text() == frames::kUnsupportedReferenceText);
    });
    QList<int> newStyleBuildsAtRow1;
    QObject::connect(list, &QTreeWidget::currentItemChanged, list, [&](QTreeWidgetItem* item) {
        if (list->positionOf(item) == 1)
            newStyleBuildsAtRow1 << turabianStyle.builds;
    });
    const auto selectStoredBook = [&] {
        form.ReferenceListView_SimulateClick(2, true);
        ASSERT_EQ(controller()->currentModel()->currentItem()->title(), QStringLiteral("Stored Book"));
        resetCounts();
        warningAtWrite.clear();
        newStyleBuildsAtRow1.clear();
    };

    // The old style did not support books: the entry is cleared (row 1
    // selected) before the new style is applied; one rendering, after the
    // container lifted the warning.
    selectStoredBook();
    EXPECT_FALSE(author->isEnabled());
    const int buildsBefore = turabianStyle.builds;
    chooseByCode(form.ChooseFormatComboBox(), kTurabianName);
    EXPECT_EQ(list->positionOf(list->currentItem()), 1);
    EXPECT_TRUE(controller()->currentModel()->currentItem()->title().isEmpty());
    EXPECT_EQ(newStyleBuildsAtRow1, QList<int>{buildsBefore});
    EXPECT_GT(turabianStyle.builds, buildsBefore);
    EXPECT_EQ(paneWrites, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(warningAtWrite, QList<bool>{false});
    EXPECT_TRUE(author->isEnabled());
    EXPECT_EQ(documentValue(QStringLiteral("FormatType")), kTurabianName);

    // The old style supported books: the entry stays; the one rendering
    // comes after the container put up the new style's warning.
    selectStoredBook();
    chooseByCode(form.ChooseFormatComboBox(), QStringLiteral("APA"));
    EXPECT_EQ(list->positionOf(list->currentItem()), 2);
    EXPECT_EQ(controller()->currentModel()->currentItem()->title(), QStringLiteral("Stored Book"));
    EXPECT_TRUE(newStyleBuildsAtRow1.isEmpty());
    EXPECT_EQ(paneWrites, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(warningAtWrite, QList<bool>{true});
    EXPECT_EQ(chooserErrors(), QString());
}

TEST_F(FootnoteFormChoosersTest, StyleChangeShowsTheOverrideOrTheNewStylesDefault)
{
    setDocumentStyle(kTurabianName, QStringLiteral("endnote"));
    FootnoteForm& form = showForm();
    const QString mla = QStringLiteral("MLA");
    const struct {
        const char* name;
        QString from, to, stored, override_;
        QString shown;
        bool written;
    } cases[] = {
        // MLA offers "endnote" too, yet its default is shown.
        {"the new default", kTurabianName, mla, "endnote", "", "citation", true},
        {"the override, stored already", kTurabianName, mla, "endnote", "endnote", "endnote", false},
        {"the override", kTurabianName, mla, "footnote", "endnote", "endnote", true},
        {"an override not offered", mla, kTurabianName, "citation", "numbered reference", "footnote", true},
        {"the default, stored already", mla, kTurabianName, "footnote", "", "footnote", false},
    };
    for (const auto& c : cases) {
        for (const QString& name : kStyleNames)
            chooserStyle(name).overrides.clear();
        chooseByCode(form.ChooseFormatComboBox(), c.from);
        chooserStyle(c.to).overrides = {{0, c.override_}};
        CommonPropertyFunctions::setOutputType(reference::context(), c.stored);
        resetCounts();

        chooseByCode(form.ChooseFormatComboBox(), c.to);
        EXPECT_EQ(form.ChooseOutputTypeComboBox()->currentText(), c.shown) << c.name;
        EXPECT_EQ(documentValue(QStringLiteral("OutputType")), c.shown) << c.name;
        EXPECT_EQ(valueChanges->changes.contains(QStringLiteral("OutputType=") + c.shown), c.written) << c.name;
        EXPECT_EQ(form.ChooseFormatLabel()->text(), chooserCaption(c.shown)) << c.name;
        EXPECT_EQ(paneWrites, (std::array<int, 2>{1, 1})) << c.name;
    }
    EXPECT_EQ(chooserErrors(), QString());
}

TEST_F(FootnoteFormChoosersTest, RepickingTheStyleInForceRunsTheWholeChange)
{
    setDocumentStyle(kTurabianName, QStringLiteral("endnote"));
    FootnoteForm& form = showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.ChooseOutputTypeComboBox()->currentText(), QStringLiteral("endnote"));
    const int builds = chooserStyle(kTurabianName).builds;

    pickInOpenList(form.ChooseFormatComboBox(), kTurabianName);
    EXPECT_GT(chooserStyle(kTurabianName).builds, builds);
    EXPECT_EQ(form.ChooseOutputTypeComboBox()->currentText(), QStringLiteral("footnote"));
    EXPECT_EQ(documentValue(QStringLiteral("OutputType")), QStringLiteral("footnote"));
    EXPECT_EQ(paneWrites, (std::array<int, 2>{1, 1}));

    // A pick of another style through the list runs the change once.
    resetCounts();
    pickInOpenList(form.ChooseFormatComboBox(), QStringLiteral("MLA"));
    EXPECT_EQ(documentValue(QStringLiteral("FormatType")), QStringLiteral("MLA"));
    EXPECT_EQ(paneWrites, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(chooserErrors(), QString());
}

TEST_F(FootnoteFormChoosersTest, OutputTypeChoiceStoresAndRendersOnlyANewType)
{
    setDocumentStyle(kTurabianName, QStringLiteral("footnote"));
    FootnoteForm& form = showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QComboBox* list = form.ChooseOutputTypeComboBox();

    // The stored type again, and an empty text: nothing written or rendered.
    pickInOpenList(list, QStringLiteral("footnote"));
    forms::setListIndex(list, -1);
    form.ChooseOutputTypeComboBox_Change();
    EXPECT_TRUE(valueChanges->changes.isEmpty()) << valueChanges->changes.join(u',').toStdString();
    EXPECT_EQ(paneWrites, (std::array<int, 2>{0, 0}));

    pickInOpenList(list, QStringLiteral("endnote"));
    EXPECT_EQ(valueChanges->changes, QStringList{QStringLiteral("OutputType=endnote")});
    EXPECT_EQ(paneWrites, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(form.ChooseFormatLabel()->text(), chooserCaption(QStringLiteral("endnote")));
    EXPECT_EQ(chooserErrors(), QString());
}

TEST_F(FootnoteFormChoosersTest, KindChoiceClosesTheEditorSwitchesTheFrameAndSynchronises)
{
    setDocumentStyle(kTurabianName, QStringLiteral("footnote"));
    FootnoteForm& form = showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QComboBox* kinds = form.ReferenceTypeComboBox();
    const std::shared_ptr<reference::SubformUtilities>& subforms = form.referenceFrameProxy()->subformUtilities();
    const auto openKeywordsEditor = [&] {
        QWidget* keywords = shownFrameControl(form, QStringLiteral("v4_keywords"));
        ASSERT_TRUE(keywords);
        subforms->ShowSubform(keywords, nullptr, false);
        ASSERT_TRUE(subforms->parentWidget());
    };

    // Re-picking the kind shown runs the kind change again: the list is
    // rebuilt and both panes render once.
    form.ReferenceListView()->insertRow(2, {QStringLiteral("stray"), QString(), QString(), QString()});
    pickInOpenList(kinds, QStringLiteral("Book"));
    EXPECT_EQ(form.ReferenceListView()->rowCount(), 1);
    EXPECT_EQ(paneWrites, (std::array<int, 2>{1, 1}));

    // A list without a selection does nothing, not even closing the editor.
    openKeywordsEditor();
    forms::setListIndex(kinds, -1);
    resetCounts();
    form.ComboBox_Click(0);
    EXPECT_TRUE(subforms->parentWidget());
    EXPECT_EQ(shownFrameKind(form), 0);
    EXPECT_EQ(controller()->currentModelType(), 0);
    EXPECT_EQ(paneWrites, (std::array<int, 2>{0, 0}));

    // Another kind: the editor closes, the frame and the model switch.
    chooseByCode(kinds, QStringLiteral("Periodical"));
    EXPECT_FALSE(subforms->parentWidget());
    EXPECT_EQ(shownFrameKind(form), 1);
    EXPECT_EQ(controller()->currentModelType(), 1);
    EXPECT_EQ(paneWrites, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(chooserErrors(), QString());
}

TEST_F(FootnoteFormChoosersTest, SetUpsKindChoiceOnlyShowsTheFrame)
{
    FootnoteForm& form = libraryForm();
    countPaneWrites();
    ASSERT_TRUE(form.ReInitialize());
    EXPECT_EQ(form.ReferenceTypeComboBox()->currentText(), QStringLiteral("Book"));
    EXPECT_EQ(shownFrameKind(form), 0);
    EXPECT_FALSE(controller()->currentModel());
    EXPECT_EQ(form.ReferenceListView()->rowCount(), 0);
    EXPECT_EQ(paneWrites, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(valueChanges->changes.isEmpty()) << valueChanges->changes.join(u',').toStdString();
    EXPECT_EQ(chooserErrors(), QString());
}

TEST_F(FootnoteFormChoosersTest, SynchronisingWithTheDocumentRunsTheStyleChangeOnlyWhenItsStyleDiffers)
{
    setDocumentStyle(kTurabianName, QStringLiteral("endnote"));
    FootnoteForm& form = showForm();
    const int mlaBuilds = chooserStyle(QStringLiteral("MLA")).builds;

    // The document's style differs: the full change, through the chooser,
    // shows MLA's default though MLA offers the stored "endnote".
    setDocumentStyle(QStringLiteral("MLA"), QStringLiteral("endnote"));
    resetCounts();
    form.SyncModelToReferenceType(true);
    EXPECT_EQ(form.ChooseFormatComboBox()->currentText(), QStringLiteral("MLA"));
    EXPECT_GT(chooserStyle(QStringLiteral("MLA")).builds, mlaBuilds);
    EXPECT_EQ(form.ChooseOutputTypeComboBox()->currentText(), QStringLiteral("citation"));
    EXPECT_EQ(documentValue(QStringLiteral("OutputType")), QStringLiteral("citation"));
    // The style change's rendering, then the synchronisation's own.
    EXPECT_EQ(paneWrites, (std::array<int, 2>{2, 2}));

    // They agree: a stored type the style offers is kept.
    CommonPropertyFunctions::setOutputType(reference::context(), QStringLiteral("footnote"));
    const int builds = chooserStyle(QStringLiteral("MLA")).builds;
    resetCounts();
    form.SyncModelToReferenceType(true);
    EXPECT_EQ(chooserStyle(QStringLiteral("MLA")).builds, builds);
    EXPECT_EQ(form.ChooseOutputTypeComboBox()->currentText(), QStringLiteral("footnote"));
    EXPECT_TRUE(valueChanges->changes.isEmpty()) << valueChanges->changes.join(u',').toStdString();
    EXPECT_EQ(paneWrites, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(chooserErrors(), QString());
}

TEST_F(FootnoteFormChoosersTest, OutputTypeTooltipNamesTheDocumentsStyleAndTheChoosersDefault)
{
    setDocumentStyle(kTurabianName, QStringLiteral("endnote"));
    FootnoteForm& form = showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The document's style changed behind the form's back.
    CommonPropertyFunctions::setDocumentValue(reference::context(), QStringLiteral("FormatType"),
                                              QStringLiteral("MLA"));
    const QString expected = QStringLiteral("Choose an output style that is compatible with the <b>MLA</b> format.<br>"
                                            "\"footnote\" is the default for the <b>MLA</b> format.");

    // Moves of the mouse reach whatever control lies under the pointer.
    const auto moveTo = [&](QPoint atForm) { QTest::mouseMove(form.windowHandle(), atForm); };

    // Over the margin the image leaves around the list.
    moveTo(form.ChooseOutputComboBoxMouseMoveHack()->geometry().topLeft() + QPoint(2, 2));
    ASSERT_FALSE(tooltip->shown.isEmpty());
    EXPECT_EQ(tooltip->shown.last().text, expected);
    EXPECT_EQ(tooltip->shown.last().parent, forms::handleOf(&form));
    EXPECT_TRUE(tooltip->shown.last().addBackground);

    // Over the list itself while it is disabled.
    tooltip->shown.clear();
    QComboBox* list = form.ChooseOutputTypeComboBox();
    list->setEnabled(false);
    moveTo(list->geometry().center());
    ASSERT_FALSE(tooltip->shown.isEmpty());
    EXPECT_EQ(tooltip->shown.last().text, expected);
    EXPECT_EQ(chooserErrors(), QString());
}

}  // namespace
}  // namespace quillo::test
