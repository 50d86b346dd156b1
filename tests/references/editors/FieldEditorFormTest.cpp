// The editor frame's shared parts: the tooltip label over a control that
// takes the mouse only while the control is disabled, and the editors
// listed among the library's loaded forms while they are shown.
#include "helpers/ui/LoadedForms.h"
#include "references/editors/FieldEditorForm.h"
#include "references/editors/YearForm.h"
#include "references/template/Library.h"
#include "tests/support/EditorHost.h"
#include "tests/support/EditorTemplates.h"

#include <QCheckBox>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

const Module kLabelledModule("LabelledForm");

class LabelledForm : public template_::FieldEditorForm {
public:
    void dumpModuleVariables(DumpVariables&) const override {}  // no variables of its own
    LabelledForm() : template_::FieldEditorForm(QStringLiteral("LabelledForm"), kLabelledModule, 0)
    {
        setupEditorWindow(QStringLiteral("Labelled"), 3000, 1500);
        box = new QCheckBox(QStringLiteral("Reprint"), this);
        box->setGeometry(10, 10, 120, 24);
        label = addTooltipLabel(box, QStringLiteral("ReprintOptionHack"),
                                [this](int, int, int x, int y) { moves << QPoint(x, y); });
    }
    void ParentWidgetChanged(const ObjectPtr&, const ObjectPtr&, const QString&, const QString&) override {}
    // The form has no OK button.
    FieldText okFields() override { return QString(); }

    QCheckBox* box;
    QLabel* label;
    QList<QPoint> moves;
};

TEST(FieldEditorFrame, TheTooltipLabelTakesTheMouseOnlyWhileTheControlIsDisabled)
{
    LabelledForm form;
    const QPoint inside = form.box->geometry().center();
    EXPECT_TRUE(form.label->text().isEmpty());
    EXPECT_EQ(form.label->geometry(), form.box->geometry());

    // Enabled: the control beneath gets the mouse.
    EXPECT_EQ(form.childAt(inside), form.box);

    form.box->setEnabled(false);
    EXPECT_EQ(form.childAt(inside), form.label);
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), form.label->mapToGlobal(QPointF(3, 4)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.label, &move);
    EXPECT_EQ(form.moves, (QList<QPoint>{QPoint(45, 60)}));  // in twips

    form.box->setEnabled(true);
    EXPECT_EQ(form.childAt(inside), form.box);
}

TEST(FieldEditorFrame, AnEditorIsALoadedFormOfTheLibraryFromItsShowingToItsUnload)
{
    EditorHost h;
    const ObjectPtr year = yearTemplate(apaYearOptions());
    auto* form = h.open<template_::YearForm>(5, QStringLiteral("1999"), year, yearTemplate(apaYearOptions()));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(loadedForms(template_::context()).names().contains(QStringLiteral("YearForm")));
    h.host->HideForm(0);
    EXPECT_FALSE(loadedForms(template_::context()).names().contains(QStringLiteral("YearForm")));
}

}  // namespace
