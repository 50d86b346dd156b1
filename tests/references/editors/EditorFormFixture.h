#pragma once
// The fixture of one field editor's tests: the real host with the editor,
// the controller's own template for the editor's field and, as the model
// template, Turabian's or a test's own.
//
//     class YearFormTest : public test::EditorFormFixture<template_::YearForm> {};
//     TEST_F(YearFormTest, X) { auto* f = open(QStringLiteral("1999"), turabianTemplate()); ... }
#include "styles/turabian/References.h"
#include "tests/support/EditorHost.h"
#include "tests/support/TestController.h"

#include <gtest/gtest.h>

namespace quillo::test {

template <class Form>
class EditorFormFixture : public ::testing::Test {
protected:
    // The controller's own template of the field: the one the reference form uses.
    ObjectPtr defaultTemplate() { return controller.DefaultOutputTemplate(Form::kFieldType); }
    // Turabian's template of the field, as its model holds it.
    ObjectPtr turabianTemplate()
    {
        turabian::FormatterImplementation::getKwRefMetaData(controller.currentModel->settings);
        return controller.currentModel->outputTemplate(Form::kFieldType);
    }
    Form* open(const QString& text, const ObjectPtr& model)
    {
        return h.template open<Form>(Form::kFieldType, text, defaultTemplate(), model, QString());
    }

    TestController controller{kBook};
    EditorHost h;
};

}  // namespace quillo::test
