#pragma once
// A paper of one style written in the running program as a student writes
// it: set up through its start-up dialog, each work typed into the reference
// form or pasted from the toolbar and inserted with "Insert and Close", then
// the list and the notes read in the document and in the saved .docx. The
// road tests of what reaches an entry and of the list following the paper
// share it.
//
//     class RepeatedAuthorRoad : public PaperWalkRoad {};
//     TEST_F(RepeatedAuthorRoad, ...) {
//         setUpPaper(QStringLiteral("MLA"));
//         typeWork(0, {{"Author,author", "Shelley, Mary"}, {"Title,title", "Frankenstein"}});
//         EXPECT_EQ(listEntries(), ...);
//     }
#include "platform/host/DocumentWindow.h"
#include "platform/forms/ListView.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/package/Package.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <utility>

namespace quillo::test {

class PaperWalkRoad : public RunningProgram {
protected:
    using Fields = QList<std::pair<QString, QString>>;

    void setUpPaper(const QString& style)
    {
        nameStyle(style);
        setUpPaperWithDefaults(*host_);
    }

    // The window of the paper in front, its page view holding the focus.
    void focusDocument()
    {
        host::DocumentWindow* window = host_->windowOf(doc);
        ASSERT_NE(window, nullptr);
        window->show();
        window->activateWindow();
        window->view()->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), window->view());
    }

    // Update Document, as the window's command runs it, and what it queues.
    void updateDocument()
    {
        host_->Run(QStringLiteral("UpdateFrontMatter"));
        host::drainEvents(2000);
    }
    // The text the citations stand in, from the document's start.
    QString citedText() const { return doc->Paragraphs()->Item(1)->Range()->Text().section(QChar(13), 0, 0); }

    // Keys as the window gets them: to whatever has the focus.
    static void typeKeys(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // The form opened with the template's InsertReference on a new entry of
    // `kind`; with `option` the periodical's kind option clicked.
    QDialog* openNewEntry(int kind, const QString& option = {})
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        chooseKind(form, kind);
        // "Clear": a new entry, not the one inserted last.
        if (auto* clear = form->findChild<QPushButton*>(QStringLiteral("NewButton")); clear && !clear->isChecked())
            QTest::mouseClick(clear, Qt::LeftButton, Qt::NoModifier, clear->rect().center());
        if (!option.isEmpty())
            for (QRadioButton* r : form->findChildren<QRadioButton*>())
                if (r->isVisibleTo(form) && r->text() == option)
                    QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, r->rect().center());
        return form;
    }

    // A click into preview pane `pane` of the form (0 the note or citation,
    // 1 the entry), then Ctrl+A and Ctrl+V to the focused widget: what the
    // clipboard holds pasted over all the box shows.
    static void pasteIntoPane(QDialog* form, int pane)
    {
        forms::RichTextBox* box = previewPanes(form).value(pane);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, box->viewport()->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    // The form's output type chosen with the keyboard in its list.
    static void chooseCitationOutput(QDialog* form)
    {
        QComboBox* types = nullptr;
        for (QComboBox* c : form->findChildren<QComboBox*>())
            if (forms::tag(c) == QLatin1String("ChooseOutputTypeComboBox"))
                types = c;
        ASSERT_NE(types, nullptr);
        const int citation = types->findText(QStringLiteral("citation"));
        ASSERT_GE(citation, 0);
        clickListOpenAndShut(types);
        ASSERT_EQ(QApplication::focusWidget(), types);
        for (int step = 0; step < types->count() && types->currentIndex() != citation; ++step)
            QTest::keyClick(QApplication::focusWidget(), types->currentIndex() < citation ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(types->currentText(), QStringLiteral("citation"));
    }

    // The form's list row of `title` clicked as a person does, the list
    // scrolled to it first.
    static void clickListRow(QDialog* form, const QString& title)
    {
        auto* view = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"));
        ASSERT_NE(view, nullptr);
        int row = 0;
        for (int i = 2; i <= view->rowCount(); ++i)
            if (view->row(i)->text(0) == title)
                row = i;
        ASSERT_GT(row, 0) << title.toStdString();
        view->scrollToItem(view->row(row));
        QCoreApplication::processEvents();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->row(row)).center());
    }
    // The form opened again (on the references of `kind` when given), the
    // row of `title` clicked in its list of references, Remove pressed, and
    // the form closed.
    void removeWithTheForm(const QString& title, int kind = -1)
    {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr);
        if (kind >= 0)
            chooseKind(form, kind);
        ASSERT_NO_FATAL_FAILURE(clickListRow(form, title));
        press(buttonCaptioned(form, QStringLiteral("Remove")));
        host::drainEvents(5000);
        press(buttonCaptioned(form, QStringLiteral("Close")));
        host::drainEvents(5000);
        EXPECT_EQ(errorsReached(), QStringList());
    }
    // Inserts what the open form shows with "Insert and Close"; answers the
    // preview panes (note or citation, then the entry) as they stood.
    std::pair<QString, QString> insertShown()
    {
        QDialog* form = referenceForm();
        EXPECT_NE(form, nullptr);
        if (!form)
            return {};
        const QList<forms::RichTextBox*> panes = previewPanes(form);
        std::pair<QString, QString> shown;
        if (panes.size() >= 2)
            shown = {panes.at(0)->toPlainText(), panes.at(1)->toPlainText()};
        press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
        EXPECT_EQ(errorsReached(), QStringList());
        EXPECT_EQ(boxes, QStringList());
        return shown;
    }

    // A book whose author is typed into the first box of the author editor
    // that typing into Author opens, then OK; Author then shows `inField`,
    // or what was typed when it is empty.
    std::pair<QString, QString> typeAuthorIntoTheEditor(const QString& author, const Fields& fields,
                                                        const QString& inField = {})
    {
        QDialog* form = openNewEntry(0);
        if (!form)
            return {};
        QLineEdit* field = entryField(form, QStringLiteral("Author,author"));
        EXPECT_NE(field, nullptr);
        if (!field)
            return {};
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        typeKeys(QStringLiteral("F"));
        (void)QTest::qWaitFor([] { return shownFieldEditor() != nullptr; }, 1000);
        QWidget* editor = shownFieldEditor();
        EXPECT_NE(editor, nullptr);
        auto* first = editor ? editor->findChild<QLineEdit*>(QStringLiteral("TextBox(0)")) : nullptr;
        auto* ok = editor ? editor->findChild<QPushButton*>(QStringLiteral("CommandButton(0)")) : nullptr;
        EXPECT_TRUE(first && ok);
        if (!first || !ok)
            return {};
        // A click activates the editor's window, as a window system does.
        editor->activateWindow();
        (void)QTest::qWaitForWindowActive(editor, 1000);
        QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([first] { return first->hasFocus(); }, 1000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        typeKeys(author);
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([] { return shownFieldEditor() == nullptr; }, 2000));
        EXPECT_EQ(field->text(), inField.isEmpty() ? author : inField);
        for (const auto& [tag, text] : fields)
            typeField(entryField(form, tag), text);
        return insertShown();
    }

    // A new work of `kind` typed field by field and inserted at the caret.
    std::pair<QString, QString> typeWork(int kind, const Fields& fields, const QString& option = {})
    {
        QDialog* form = openNewEntry(kind, option);
        if (!form)
            return {};
        for (const auto& [tag, text] : fields)
            typeField(entryField(form, tag), text);
        return insertShown();
    }

    // One text pasted from the toolbar (plain, and HTML where given) and
    // inserted as the form reads it, with `typed` (the cited page, say)
    // typed into the form first.
    std::pair<QString, QString> pasteWork(const QString& text, const QString& html = {}, const Fields& typed = {})
    {
        auto* data = new QMimeData;
        data->setText(text);
        if (!html.isEmpty())
            data->setHtml(html);
        QGuiApplication::clipboard()->setMimeData(data);
        host_->Run(QStringLiteral("ToolbarPasteReference"));
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->clear();
        if (QDialog* form = referenceForm())
            for (const auto& [tag, value] : typed)
                typeField(entryField(form, tag), value);
        return insertShown();
    }

    // The list's entries, between its heading and its end mark, one a line.
    QStringList listEntries() const
    {
        if (!doc->Bookmarks()->Exists(QStringLiteral("References")) ||
            !doc->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")))
            return {};
        const int from =
            doc->Bookmarks()->Item(QStringLiteral("References"))->Range()->Paragraphs()->Item(1)->Range()->End();
        const int to = doc->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End();
        QStringList entries = doc->Range(from, to)->Text().split(QChar(13), Qt::SkipEmptyParts);
        for (QString& e : entries)
            e = e.trimmed();
        entries.removeIf([](const QString& e) { return e.isEmpty(); });
        return entries;
    }

    // The text of [from, to) as the page shows it: characters whose font is
    // hidden are left out.
    QString shownText(int from, int to) const
    {
        QString out;
        int stretch = from;
        for (int i = from; i < to; ++i)
            if (doc->Range(i, i + 1)->Font()->Hidden() != 0) {
                out += doc->Range(stretch, i)->Text();
                stretch = i + 1;
            }
        return out + doc->Range(stretch, to)->Text();
    }

    // Every paragraph of the document, empty ones too; a break shows as "|".
    QStringList paragraphTexts() const
    {
        QStringList texts;
        for (int i = 1; i <= doc->Paragraphs()->Count(); ++i) {
            QString text = doc->Paragraphs()->Item(i)->Range()->Text();
            text.remove(QChar(13));
            text.replace(QChar(12), QLatin1Char('|'));
            texts << text.trimmed();
        }
        return texts;
    }
    // Every paragraph of the saved document.xml, empty ones too; a page
    // break or a section's end shows as "|".
    static QStringList savedParagraphTexts(const QString& path)
    {
        const QByteArray bytes = word::Package::open(path).part(QStringLiteral("word/document.xml"));
        pugi::xml_document xml;
        EXPECT_TRUE(xml.load_buffer(bytes.constData(), size_t(bytes.size())));
        QStringList texts;
        for (const pugi::xpath_node& p : xml.select_nodes("//w:body/w:p")) {
            QString text;
            for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t|.//w:br[@w:type='page']|./w:pPr/w:sectPr"))
                text += std::string_view(t.node().name()) == "w:t" ? QString::fromUtf8(t.node().text().get())
                                                                   : QStringLiteral("|");
            texts << text.trimmed();
        }
        return texts;
    }

    QString footnote(int n) const { return doc->Footnotes()->Item(n)->Range()->Text(); }

    // The paper saved under `name` in the test's folder (and in
    // QUILLO_GRAB_DIR when set); answers the path.
    QString saved(const QString& name)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        doc->SaveAs(path);
        if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
            QFile::copy(path, qEnvironmentVariable("QUILLO_GRAB_DIR") + QLatin1Char('/') + name);
        return path;
    }

    // The text of every non-empty paragraph of one part of a saved .docx,
    // read with pugixml from the XML; a run that holds only a blank keeps it.
    // With shownOnly the text of runs marked hidden (w:vanish) is left out,
    // as the page shows the paragraph.
    static QStringList partParagraphs(const QString& path, const char* part, bool shownOnly = false)
    {
        const word::Package package = word::Package::open(path);
        const QByteArray bytes = package.part(QString::fromLatin1(part));
        pugi::xml_document xml;
        EXPECT_TRUE(
            xml.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata))
            << part;
        QStringList paragraphs;
        for (const pugi::xpath_node& p : xml.select_nodes("//w:p")) {
            QString text;
            for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t")) {
                const pugi::xml_node vanish = t.node().parent().child("w:rPr").child("w:vanish");
                const QString on = QString::fromUtf8(vanish.attribute("w:val").value());
                if (shownOnly && vanish && on != QLatin1String("0") && on != QLatin1String("false"))
                    continue;
                text += QString::fromUtf8(t.node().text().get());
            }
            if (!text.isEmpty())
                paragraphs << text;
        }
        return paragraphs;
    }

    TempDir dir;
};

}  // namespace quillo::test
