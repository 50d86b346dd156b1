#pragma once
// The name editors' tests (the author editor, the editor-list editor): the
// real host with the editor and the controller's one author template, a
// style's author template made from its options as the model template, the
// seven name boxes read as one line each, and what the editor sent.
//
//     class EditorFormTest : public test::NameEditorFixture<template_::EditorForm> {};
//     EditorForm* f = open(QStringLiteral("Ann Lee"), authorTemplate(apaLikeAuthorOptions()), "Compiler");
//     boxTexts(f);      // {"Lee, Ann", "", "", "", "", "", ""}
//     openBoxes(f);     // "1100000": boxes 1 and 2 open
#include "references/FormattedString.h"
#include "references/template/OutputTemplateAuthor.h"
#include "tests/references/editors/EditorFormFixture.h"
#include "tests/support/AuthorOptions.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace quillo::test {

// An author template of the library, initialised and reset with a style's options.
inline ObjectPtr authorTemplate(const reference::AuthorTemplateOptions& options)
{
    auto t = std::make_shared<template_::OutputTemplateAuthor>();
    t->Initialize(std::make_shared<reference::FormattedString>());
    t->Reset(options);
    return t;
}

template <class Form>
class NameEditorFixture : public EditorFormFixture<Form> {
protected:
    using EditorFormFixture<Form>::h;

    // The controller's author template, the one object of codes 0 and 8.
    std::shared_ptr<reference::IAuthorTemplate> authors()
    {
        return std::dynamic_pointer_cast<reference::IAuthorTemplate>(this->defaultTemplate());
    }
    Form* open(const QString& text, const ObjectPtr& model = nullptr, const QString& role = QString())
    {
        return h.template open<Form>(Form::kFieldType, text, this->defaultTemplate(), model, role);
    }
    // Shows the form's field again while it is open, as the host does for
    // each keystroke in the field.
    void refeed(const QString& text, const ObjectPtr& model = nullptr, const QString& role = QString())
    {
        h.show(Form::kFieldType, text, this->defaultTemplate(), model, role);
    }
    // The seven boxes' texts, top to bottom.
    static QStringList boxTexts(Form* f)
    {
        QStringList texts;
        for (int i = 0; i < 7; ++i)
            texts << f->TextBox(i)->text();
        return texts;
    }
    // "1" for each open box, "0" for each closed one, top to bottom.
    static QString openBoxes(Form* f)
    {
        QString open;
        for (int i = 0; i < 7; ++i)
            open += f->TextBox(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return open;
    }
    // The same for the labels.
    static QString openLabels(Form* f)
    {
        QString open;
        for (int i = 0; i < 7; ++i)
            open += f->Label(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return open;
    }
    // What the editor sent as the field's new texts.
    QStringList sent() const
    {
        QStringList s;
        for (const QString& c : h.stub->calls)
            if (c.startsWith(QLatin1String("SetParentWidgetsValue")))
                s << c;
        return s;
    }
    // Makes the form the active window, so that focus moves inside it run
    // the boxes' focus handlers.
    static void activate(Form* f)
    {
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }
    // Types into a box as a person does: focus, select all, type.
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    // Ends the form if it is open and lets Qt delete it.
    void closeOpenForm()
    {
        h.host->HideForm(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace quillo::test
