#pragma once
// Driving the running program's reference form as a person does: the form
// on show, its entry fields by tag, typing into a field and leaving it,
// pressing a button, choosing a kind, and typing into a field to open its
// field editor beside the form; what the paper and the user's local
// database hold afterwards.
//
//     QDialog* form = referenceForm();
//     typeField(entryField(form, QStringLiteral("Title,title")), QStringLiteral("Slow Rivers"));
//     template_::FieldEditorForm* editor = typeIntoFieldOfKind(form, 0, QStringLiteral("Year,year"), "1999");
#include "platform/forms/Appearance.h"
#include "platform/forms/RichTextBox.h"
#include "platform/host/HostApplication.h"
#include "platform/host/Program.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Variables.h"
#include "references/database/CRijndael.h"
#include "references/database/DatabaseSettings.h"
#include "references/editors/FieldEditorForm.h"
#include "tests/paper/forms/FieldTyping.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace quillo::test {

// The text between the bibliography's bookmarks ("" without them).
inline QString bibliographyText(const word::DocumentPtr& d)
{
    if (!d->Bookmarks()->Exists(QStringLiteral("References")) ||
        !d->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")))
        return QString();
    const int from = d->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start();
    const int to = d->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End();
    return d->Range(from, to)->Text();
}

// The user's local database file as plain text ("" when there is none).
inline QString localDatabaseText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    LibraryContext ctx{QStringLiteral("DatabaseReader")};
    reference::CRijndael cipher(ctx);
    cipher.Initialize(QString::fromLatin1(reference::kDefaultDatabasePassPhrase));
    const QByteArray plain = cipher.DecryptData(file.readAll());
    return QString(reinterpret_cast<const QChar*>(plain.constData()), plain.size() / 2);
}

// The names of the paper's reference variables ("B_..."), in their order.
inline QStringList referenceVariableNames(const word::DocumentPtr& d)
{
    QStringList names;
    for (int i = 1; i <= d->Variables()->Count(); ++i)
        if (d->Variables()->Item(i)->Name().startsWith(QLatin1String("B_")))
            names << d->Variables()->Item(i)->Name();
    return names;
}

// The dialog on show with this caption, or none.
inline QDialog* shownDialogTitled(const QString& title)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d && d->isVisible() && d->windowTitle() == title)
            return d;
    }
    return nullptr;
}

// The visible button of the form with this caption (ampersands not counted).
inline QPushButton* buttonCaptioned(QWidget* form, const QString& caption)
{
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->isVisibleTo(form) && b->text().remove(QLatin1Char('&')) == caption)
            return b;
    return nullptr;
}

// The reference form on show (a form of an earlier library run may still
// wait to be deleted).
inline QDialog* referenceForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w);
            d && d->objectName() == QLatin1String("FootnoteForm") && d->isVisible())
            return d;
    return nullptr;
}

// The form's preview panes, left (the citation or note) to right (the
// entry); the boxes of a field editor the form owns are not the form's.
inline QList<forms::RichTextBox*> previewPanes(QWidget* form)
{
    QList<forms::RichTextBox*> panes = form->findChildren<forms::RichTextBox*>();
    panes.removeIf([form](const QWidget* box) { return box->window() != form; });
    std::sort(panes.begin(), panes.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return panes;
}

// The visible entry field of the form whose tag is `tag`.
inline QLineEdit* entryField(QWidget* form, const QString& tag)
{
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->isVisibleTo(form) && forms::tag(e) == tag)
            return e;
    return nullptr;
}

// Types into a field as a person does (typeIntoField); a field missing,
// greyed out or not taking the click's focus fails the test.
inline void typeField(QLineEdit* e, const QString& text)
{
    const QString fault = typeIntoField(e, text);
    ASSERT_TRUE(fault.isEmpty()) << fault.toStdString();
}

// Presses a button with the mouse; it must be enabled.
inline void press(QPushButton* b)
{
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
}

// Clicks a drop-down list open as a person does and closes it again with
// Escape, leaving the focus in the list's box for the arrow keys. The
// Escape goes to the open list: where no list opened it would reach the
// form and close it.
inline void clickListOpenAndShut(QComboBox* list)
{
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, list->rect().center());
    if (list->view()->window()->isVisible())
        QTest::keyClick(list->view(), Qt::Key_Escape);
}

// Chooses a reference kind in the form's kind list with the keyboard, as a
// person steps down it.
inline void chooseKind(QWidget* form, int index)
{
    QComboBox* kinds = nullptr;
    for (QComboBox* c : form->findChildren<QComboBox*>())
        if (forms::tag(c) == QLatin1String("ReferenceTypeComboBox"))
            kinds = c;
    ASSERT_NE(kinds, nullptr);
    clickListOpenAndShut(kinds);
    ASSERT_TRUE(form->isVisible());
    while (kinds->currentIndex() < index)
        QTest::keyClick(kinds, Qt::Key_Down);
    while (kinds->currentIndex() > index)
        QTest::keyClick(kinds, Qt::Key_Up);
    ASSERT_EQ(kinds->currentIndex(), index);
}

// The paper set up with the start-up dialog's defaults (Turabian).
inline void setUpPaperWithDefaults(host::HostApplication& host)
{
    host.Run(QStringLiteral("ApplyQuilloPaper"));
    QCoreApplication::processEvents();
    QDialog* startup = shownDialogTitled(QStringLiteral("Start your QuilloPaper"));
    ASSERT_NE(startup, nullptr);
    press(buttonCaptioned(startup, QStringLiteral("OK")));
    host::drainEvents(10000);
}

// The paper set up with the defaults, then the reference form opened by its
// command: the form, or none.
inline QDialog* openReferenceFormOnNewPaper(host::HostApplication& host)
{
    setUpPaperWithDefaults(host);
    host.Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    return referenceForm();
}

// The field editor shown beside the form, or none.
inline template_::FieldEditorForm* shownFieldEditor()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* editor = dynamic_cast<template_::FieldEditorForm*>(w); editor && editor->isVisible())
            return editor;
    return nullptr;
}

// Chooses the kind, then types the text into the visible entry field of the
// tag without leaving it; returns the editor shown beside the form.
inline template_::FieldEditorForm* typeIntoFieldOfKind(QWidget* form, int kind, const QString& tag, const QString& text)
{
    chooseKind(form, kind);
    QLineEdit* e = entryField(form, tag);
    if (!e) {
        ADD_FAILURE() << "no visible field " << tag.toStdString();
        return nullptr;
    }
    // A window manager activates the form and maps the editor later than
    // the platform call returns: both are waited for, a second at most.
    form->activateWindow();
    (void)QTest::qWaitForWindowActive(form, 1000);
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
    (void)QTest::qWaitFor([e] { return e->hasFocus(); }, 1000);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, text);
    (void)QTest::qWaitFor([] { return shownFieldEditor() != nullptr; }, 1000);
    return shownFieldEditor();
}

}  // namespace quillo::test
