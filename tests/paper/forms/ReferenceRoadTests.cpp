// The main road of references, driven as a person drives it: a Turabian
// paper set up through its start-up dialog, the template's InsertReference
// opening the reference form, a book typed into its frame, Insert and Close;
// then the note and the bibliography entry are looked for in the document,
// which is saved, opened again, and the reference found, updated and
// inserted once more. Any failure that reaches the error-trapping layer and
// any message box fails the test.
#include "app/Startup.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/host/Program.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Lists.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/Variables.h"
#include "references/database/CRijndael.h"
#include "references/database/DatabaseSettings.h"
#include "tests/paper/forms/ReferenceFormDriving.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace quillo::test {
namespace {

// The text of the note pane (0, on the left) or the bibliography pane (1);
// the boxes of a field editor the form owns are not the form's panes.
QString paneText(QWidget* form, int index)
{
    const QList<forms::RichTextBox*> panes = previewPanes(form);
    return index < panes.size() ? panes.at(index)->toPlainText() : QString();
}

// The check box of the form whose tag is `tag`.
QCheckBox* checkBoxTagged(QWidget* form, const QString& tag)
{
    for (QCheckBox* b : form->findChildren<QCheckBox*>())
        if (forms::tag(b) == tag)
            return b;
    return nullptr;
}

void chooseOption(QWidget* form, const QString& caption)
{
    for (QRadioButton* b : form->findChildren<QRadioButton*>()) {
        if (b->isVisibleTo(form) && b->text() == caption) {
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            return;
        }
    }
    ADD_FAILURE() << "no option " << caption.toStdString();
}

// The rows of the form's reference list for a kind, each row's column texts
// joined by "/".
QStringList listedFor(QWidget* form, int kind)
{
    chooseKind(form, kind);
    QStringList texts;
    if (auto* list = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"))) {
        for (int i = 1; i <= list->rowCount(); ++i) {
            QStringList columns;
            for (int c = 0; c < list->columnCount(); ++c)
                columns << list->row(i)->text(c);
            texts << columns.join(u'/');
        }
    }
    return texts;
}

class ReferenceRoad : public TurabianProgram {
protected:
    // The paper set up with the start-up dialog's defaults (Turabian).
    void setUpPaper() { setUpPaperWithDefaults(*host_); }

    // Saved, closed and opened again; the form lists the references stored.
    QStringList reopenedListTexts(const QString& name)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        doc->SaveAs(path);
        doc->Close(word::wdDoNotSaveChanges);
        doc = host_->Documents()->Open(path);
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QStringList texts;
        QDialog* form = referenceForm();
        if (!form)
            return texts;
        auto* list = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"));
        if (!list)
            return texts;
        for (int i = 1; i <= list->rowCount(); ++i)
            texts << list->row(i)->text(0);
        return texts;
    }

    TempDir dir;
};

// The reference form opened by the template's InsertReference, a book typed
// into its frame.
QDialog* openFormAndTypeABook(host::HostApplication& host)
{
    host.Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    if (!form || !form->isVisible())
        return nullptr;
    typeField(entryField(form, QStringLiteral("Author,author")), QStringLiteral("Lindqvist, Ada"));
    typeField(entryField(form, QStringLiteral("Title,title")), QStringLiteral("Slow Rivers of the North"));
    typeField(entryField(form, QStringLiteral("Place")), QStringLiteral("Chicago"));
    typeField(entryField(form, QStringLiteral("Publisher,publisher")), QStringLiteral("Lakeside Press"));
    typeField(entryField(form, QStringLiteral("Year,year")), QStringLiteral("1998"));
    return form;
}

TEST_F(ReferenceRoad, APersonEntersABookInsertsItAndFindsItAgain)
{
    setUpPaper();
    ASSERT_EQ(errorsReached(), QStringList());

    QDialog* form = openFormAndTypeABook(*host_);
    ASSERT_NE(form, nullptr);

    const QString note = paneText(form, 0);
    const QString entry = paneText(form, 1);
    EXPECT_TRUE(note.contains(QStringLiteral("Slow Rivers of the North"))) << note.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("Lindqvist, Ada"))) << entry.toStdString();
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/reference-form-book.png"));

    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    // The footnote and the bibliography entry.
    ASSERT_EQ(doc->Footnotes()->Count(), 1);
    EXPECT_TRUE(doc->Footnotes()->Item(1)->Range()->Text().contains(QStringLiteral("Slow Rivers of the North")))
        << doc->Footnotes()->Item(1)->Range()->Text().toStdString();
    ASSERT_TRUE(doc->Bookmarks()->Exists(QStringLiteral("References")));
    ASSERT_TRUE(doc->Bookmarks()->Exists(QStringLiteral("ReferencesEnd")));
    const int from = doc->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start();
    const int to = doc->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End();
    const QString bibliography = doc->Range(from, to)->Text();
    EXPECT_TRUE(bibliography.contains(QStringLiteral("Lindqvist, Ada"))) << bibliography.toStdString();
    const QStringList stored = referenceVariableNames(doc);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(doc->Variables()->Item(stored.first())->Value().startsWith(QLatin1String("01")));
    EXPECT_EQ(doc->Variables()->Item(QStringLiteral("FileFormat"))->Value(), QStringLiteral("4.1"));

    // Saved, closed and opened again: the form lists the reference.
    const QString path = dir.path() + QStringLiteral("/paper.docx");
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    ASSERT_EQ(referenceVariableNames(doc), stored);

    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    form = referenceForm();
    ASSERT_NE(form, nullptr);
    auto* list = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->row(2)->text(0), QStringLiteral("Slow Rivers of the North"));

    // Selected, its notes changed (no key field, not in the entry), updated:
    // the same variable rewritten.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->row(2)).center());
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(), QStringLiteral("Slow Rivers of the North"));
    typeField(entryField(form, QStringLiteral("Notes,notes")), QStringLiteral("Borrowed from the library"));
    press(buttonCaptioned(form, QStringLiteral("Update")));
    EXPECT_EQ(referenceVariableNames(doc), stored);
    EXPECT_TRUE(doc->Variables()->Item(stored.first())->Value().contains(QStringLiteral("Borrowed from the library")));

    // Inserted again: a second note, the bibliography entry found, not repeated.
    press(buttonCaptioned(form, QStringLiteral("Insert")));
    EXPECT_EQ(doc->Footnotes()->Count(), 2);
    const int from2 = doc->Bookmarks()->Item(QStringLiteral("References"))->Range()->Start();
    const int to2 = doc->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End();
    EXPECT_EQ(doc->Range(from2, to2)->Text().count(QStringLiteral("Slow Rivers of the North")), 1)
        << doc->Range(from2, to2)->Text().toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
}

// A book added through the form is written to the user's local database as
// the paper stores it; opening the form again and closing it unchanged
// writes nothing.
TEST_F(ReferenceRoad, ABookAddedThroughTheFormReachesTheLocalDatabaseOnce)
{
    setUpPaper();
    EXPECT_FALSE(QFile::exists(databaseFile()));
    QDialog* form = openFormAndTypeABook(*host_);
    ASSERT_NE(form, nullptr);
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    const QStringList names = referenceVariableNames(doc);
    ASSERT_EQ(names.size(), 1);
    const QString stored = doc->Variables()->Item(names[0])->Value();

    const QStringList elements = localDatabaseText(databaseFile()).split(QStringLiteral("~~~"));
    ASSERT_EQ(elements.size(), 2) << elements.join(QStringLiteral("~~~")).toStdString();
    EXPECT_EQ(elements[0], QStringLiteral("ver 1"));
    const QStringList record = elements[1].split(QStringLiteral("^^^"));
    ASSERT_EQ(record.size(), 7) << elements[1].toStdString();
    EXPECT_FALSE(record[0].isEmpty());
    EXPECT_EQ(record[1], QStringLiteral("0"));
    EXPECT_EQ(record[2], QStringLiteral("0"));
    EXPECT_EQ(record[3], stored.mid(2));  // the paper's value after its two-digit header
    EXPECT_TRUE(record[4].contains(QStringLiteral("rivers"))) << record[4].toStdString();
    EXPECT_EQ(record[5], QStringLiteral("1"));
    EXPECT_EQ(record[6], names[0]);

    QFile::remove(databaseFile());
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    form = referenceForm();
    ASSERT_NE(form, nullptr);
    press(buttonCaptioned(form, QStringLiteral("Close")));
    host::drainEvents(10000);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(QFile::exists(databaseFile()));
    // The loads posted to the test's own address only, and closing the form
    // hands nothing to the synchroniser.
    const auto address = registry::RegistryStore::shared().value(
        registry::Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"), QStringLiteral("ServiceAddress"));
    ASSERT_TRUE(address.has_value());
    const QString service = address->toString().value_or(QString());
    EXPECT_TRUE(service.startsWith(QStringLiteral("http://127.0.0.1:"))) << service.toStdString();
    EXPECT_EQ(synchronisersStarted, QStringList());
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
}

// From the command line: the form opens on a saved paper, lists its
// reference, is answered with Close, and the document's references are
// kept as they were.
TEST_F(ReferenceRoad, TheProgramOpensTheFormOnASavedPaperAndClosesIt)
{
    setUpPaper();
    QDialog* form = openFormAndTypeABook(*host_);
    ASSERT_NE(form, nullptr);
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    const QString saved = dir.file(QStringLiteral("saved.docx"));
    doc->SaveAs(saved);
    ASSERT_EQ(referenceVariableNames(doc).size(), 1);

    const QString out = dir.file(QStringLiteral("out.docx"));
    const ProgramRun run = runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                      {saved, QStringLiteral("--macro"), QStringLiteral("InsertReference"),
                                       QStringLiteral("--answer-dialogs=default"), QStringLiteral("--save-as"), out,
                                       QStringLiteral("--exit")});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    ASSERT_EQ(run.answers().size(), 1) << run.standardError.toStdString();
    EXPECT_TRUE(run.answers().first().endsWith(QStringLiteral(": Close"))) << run.answers().first().toStdString();
    // The references only taken in while the paper loaded are never written.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("data/Vendrake/QuilloPaper/database.qdb"))));

    host::HostApplication word;
    auto before = word.Documents()->Open(saved);
    auto after = word.Documents()->Open(out);
    const QStringList names = referenceVariableNames(before);
    EXPECT_EQ(referenceVariableNames(after), names);
    for (const QString& name : names)
        EXPECT_EQ(after->Variables()->Item(name)->Value(), before->Variables()->Item(name)->Value());
    EXPECT_EQ(after->Variables()->Item(QStringLiteral("FileFormat"))->Value(), QStringLiteral("4.1"));
}

// The toolbar's paste button, as the glue sends it: two Turabian entries on
// the clipboard, as text and as HTML with italic titles, become two stored
// references, and the form shows the second.
TEST_F(ReferenceRoad, TwoEntriesPastedFromTheToolbarAreStored)
{
    setUpPaper();
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Smith, John. A History of Maps. Boston: Harbor Press, 1999.\n"
                                 "Doe, Jane. Rivers of the North. New York: Lake House, 2005."));
    data->setHtml(QStringLiteral("<p>Smith, John. <i>A History of Maps</i>. Boston: Harbor Press, 1999.</p>\r\n"
                                 "<p>Doe, Jane. <i>Rivers of the North</i>. New York: Lake House, 2005.</p>"));
    QGuiApplication::clipboard()->setMimeData(data);

    host_->Run(QStringLiteral("ToolbarPasteReference"));
    QCoreApplication::processEvents();

    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    const QStringList stored = referenceVariableNames(doc);
    ASSERT_EQ(stored.size(), 2);
    QString payloads;
    for (const QString& name : stored)
        payloads += doc->Variables()->Item(name)->Value();
    for (const char* part : {"A History of Maps", "Smith, John", "Boston", "Harbor Press", "Rivers of the North",
                             "Doe, Jane", "New York", "Lake House"})
        EXPECT_TRUE(payloads.contains(QString::fromLatin1(part))) << part;
    EXPECT_EQ(entryField(form, QStringLiteral("Title,title"))->text(), QStringLiteral("Rivers of the North"));
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    QGuiApplication::clipboard()->clear();
}

// A book typed into the reference form as a new entry (the New button
// first) and inserted with Insert and Close at the selection; an empty
// field is left empty.
struct TypedBook {
    QString author, title, page;
};

void insertTypedBook(host::HostApplication& host, const TypedBook& book)
{
    host.Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    auto* fresh = form->findChild<QPushButton*>(QStringLiteral("NewButton"));
    ASSERT_NE(fresh, nullptr);
    press(fresh);
    const std::pair<const char*, QString> fields[] = {
        {"Author,author", book.author},        {"Title,title", book.title},
        {"Place", QStringLiteral("Chicago")},  {"Publisher,publisher", QStringLiteral("Lakeside Press")},
        {"Year,year", QStringLiteral("1998")}, {"Page,page", book.page},
    };
    for (const auto& [tag, text] : fields) {
        QLineEdit* e = entryField(form, QString::fromLatin1(tag));
        ASSERT_NE(e, nullptr) << tag;
        if (text.isEmpty() && e->text().isEmpty())
            continue;
        typeField(e, text.isEmpty() ? QStringLiteral(" ") : text);
        if (text.isEmpty()) {
            QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(e, Qt::Key_Delete);
            QTest::keyClick(e, Qt::Key_Tab);
        }
    }
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
}

// The reference form opened again, the stored reference titled `title`
// selected in its list, its page typed when one is given, and inserted
// with Insert and Close.
void insertListedReference(host::HostApplication& host, const QString& title, const QString& page = QString())
{
    host.Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    auto* list = form->findChild<forms::ListView*>(QStringLiteral("ReferenceListView"));
    ASSERT_NE(list, nullptr);
    int row = 0;
    for (int i = 1; i <= list->rowCount() && !row; ++i)
        if (list->row(i)->text(0) == title)
            row = i;
    ASSERT_GT(row, 0) << title.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->row(row)).center());
    if (!page.isEmpty())
        typeField(entryField(form, QStringLiteral("Page,page")), page);
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
}

// Each footnote's text, without its reference mark and separator.
QStringList footnoteTexts(const word::DocumentPtr& d)
{
    QStringList texts;
    for (int i = 1; i <= d->Footnotes()->Count(); ++i) {
        QString t = d->Footnotes()->Item(i)->Range()->Text();
        while (!t.isEmpty() && (t.at(0).unicode() == 2 || t.at(0) == QLatin1Char('.') || t.at(0) == QLatin1Char(' ')))
            t.remove(0, 1);
        texts << t;
    }
    return texts;
}

// The bibliography's entries, between its heading and its end, one a line.
QStringList bibliographyEntries(const word::DocumentPtr& d)
{
    const int from = d->Bookmarks()->Item(QStringLiteral("References"))->Range()->Paragraphs()->Item(1)->Range()->End();
    const int to = d->Bookmarks()->Item(QStringLiteral("ReferencesEnd"))->Range()->End();
    QStringList entries = d->Range(from, to)->Text().split(QChar(13), Qt::SkipEmptyParts);
    entries.removeIf([](const QString& e) { return e.trimmed().isEmpty(); });
    return entries;
}

// Notes of other works put before a bare "Ibid." and an "Ibid., 30." of a
// book first cited at page 25: each becomes the book's short note with the
// page it repeated or stated, also in the saved paper.
TEST_F(ReferenceRoad, AnIbidTurnedBackIntoAShortNoteKeepsItsPage)
{
    setUpPaper();
    const TypedBook rivers{QStringLiteral("Lindqvist, Ada"), QStringLiteral("Slow Rivers of the North"),
                           QStringLiteral("25")};
    insertTypedBook(*host_, rivers);
    insertListedReference(*host_, rivers.title);
    insertListedReference(*host_, rivers.title, QStringLiteral("30"));
    ASSERT_EQ(footnoteTexts(doc).mid(1), (QStringList{QStringLiteral("Ibid."), QStringLiteral("Ibid., 30.")}));

    // Between the marks of notes 2 and 3, then of notes 1 and 2.
    for (int before : {2, 1}) {
        const int between = doc->Footnotes()->Item(before)->Reference()->End();
        doc->Range(between, between)->Select();
        insertTypedBook(*host_, before == 2 ? TypedBook{QStringLiteral("Baker, Bob"),
                                                        QStringLiteral("Owls of the Marsh"), QStringLiteral("7")}
                                            : TypedBook{QStringLiteral("Carter, Cy"), QStringLiteral("Deep Lakes"),
                                                        QStringLiteral("3")});
    }

    const QString path = dir.file(QStringLiteral("ibid.docx"));
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    const QStringList notes = footnoteTexts(doc);
    ASSERT_EQ(notes.size(), 5) << notes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(notes.at(0),
              QStringLiteral("Ada Lindqvist, Slow Rivers of the North (Chicago: Lakeside Press, 1998), 25."));
    EXPECT_TRUE(notes.at(1).contains(QStringLiteral("Deep Lakes"))) << notes.at(1).toStdString();
    // The shortened note keeps a title of four words besides its articles
    // whole.
    EXPECT_EQ(notes.at(2), QStringLiteral("Lindqvist, Slow Rivers of the North, 25."));
    EXPECT_TRUE(notes.at(3).contains(QStringLiteral("Owls of the Marsh"))) << notes.at(3).toStdString();
    EXPECT_EQ(notes.at(4), QStringLiteral("Lindqvist, Slow Rivers of the North, 30."));
    // Each note opens with its number full size, as large as its text; the
    // marks in the text stay raised.
    for (int i = 1; i <= doc->Footnotes()->Count(); ++i) {
        // The note's range starts after its own mark.
        auto note = doc->Footnotes()->Item(i)->Range();
        const int start = note->Start();
        auto numeral = note->Duplicate();
        numeral->setStart(start - 1);
        numeral->setEnd(start + 1);  // the mark and its period
        auto text = note->Duplicate();
        text->setStart(start + 2);
        text->setEnd(start + 3);
        EXPECT_EQ(numeral->Text().mid(1), QStringLiteral(".")) << i;
        EXPECT_EQ(numeral->Font()->Superscript(), 0) << i;
        EXPECT_EQ(numeral->Font()->Size(), text->Font()->Size()) << i;
        EXPECT_EQ(doc->Footnotes()->Item(i)->Reference()->Font()->Superscript(), -1) << i;
    }
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
}

// Abbott, Moreau, a book without an author and Baker inserted in that order:
// the saved bibliography lists them by author, the book without one by its
// title without its article.
TEST_F(ReferenceRoad, ABookWithoutAnAuthorIsListedByItsTitle)
{
    setUpPaper();
    for (const TypedBook& book :
         {TypedBook{QStringLiteral("Abbott, Ann"), QStringLiteral("Harbors"), QString()},
          TypedBook{QStringLiteral("Moreau, Max"), QStringLiteral("Lighthouses"), QString()},
          TypedBook{QString(), QStringLiteral("The Glass House"), QString()},
          TypedBook{QStringLiteral("Baker, Bob"), QStringLiteral("Owls of the Marsh"), QString()}})
        insertTypedBook(*host_, book);

    const QString path = dir.file(QStringLiteral("order.docx"));
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    const QStringList entries = bibliographyEntries(doc);
    ASSERT_EQ(entries.size(), 4) << entries.join(QLatin1Char('|')).toStdString();
    const char* starts[] = {"Abbott, Ann.", "Baker, Bob.", "The Glass House.", "Moreau, Max."};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(entries.at(i).startsWith(QString::fromLatin1(starts[i])))
            << entries.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
}

// A reference work on a Turabian paper: typed into its frame, previewed as
// a note with its bibliography pane disabled by the style's advice, and
// inserted as a footnote only.
TEST_F(ReferenceRoad, AReferenceWorkGoesIntoANoteOnly)
{
    nameStyle(kTurabianStyle);
    setUpPaper();
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 2);
    typeField(entryField(form, QStringLiteral("ReferenceWork,headingTitleKey")),
              QStringLiteral("Oxford English Dictionary"));
    typeField(entryField(form, QStringLiteral("ReferenceArticleTitle,title")), QStringLiteral("salvation"));
    typeField(entryField(form, QStringLiteral("ReferenceEditionEdTextBox")), QStringLiteral("2"));
    typeField(entryField(form, QStringLiteral("ReferenceOnline,online")), QStringLiteral("www.oed.com"));
    typeField(entryField(form, QStringLiteral("ReferenceAccessDate,accessDate")), QStringLiteral("May 1, 2008"));

    // Leaving the title field wrote the typed word in headline style.
    EXPECT_EQ(entryField(form, QStringLiteral("ReferenceArticleTitle,title"))->text(), QStringLiteral("Salvation"));
    const QString note = paneText(form, 0);
    EXPECT_EQ(note, QString::fromUtf8("Oxford English Dictionary, 2d ed., s.v. “Salvation,” http://www.oed.com "
                                      "(accessed May 1, 2008)."));
    EXPECT_EQ(paneText(form, 1),
              QString::fromUtf8("“Well-known reference works, such as major dictionaries and encyclopedias, should "
                                "usually only be cited in notes.” (Turabian 17.5.3)"));
    QCheckBox* bibliographyBox = checkBoxTagged(form, QStringLiteral("BibliographyCheckBox"));
    ASSERT_NE(bibliographyBox, nullptr);
    EXPECT_FALSE(bibliographyBox->isEnabled());

    const QString before = bibliographyText(doc);
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    ASSERT_EQ(doc->Footnotes()->Count(), 1);
    // The note's text after its number, as the preview showed it.
    const QString noteText = doc->Footnotes()->Item(1)->Range()->Text();
    EXPECT_TRUE(noteText.endsWith(QStringLiteral(". ") + note)) << noteText.toStdString();
    EXPECT_EQ(noteText.count(QStringLiteral("Oxford English Dictionary")), 1);
    EXPECT_EQ(bibliographyText(doc), before);
    EXPECT_FALSE(bibliographyText(doc).contains(QStringLiteral("Oxford English Dictionary")));

    EXPECT_TRUE(reopenedListTexts(QStringLiteral("work.docx")).contains(QStringLiteral("Salvation")));
    EXPECT_EQ(errorsReached(), QStringList());
}

// A web page with a secure address and an e-mail message to the author on a
// Turabian paper: each previewed and inserted as a footnote, the address
// written once with its own scheme, the message kept out of the bibliography;
// both listed again when the paper is opened again.
// A web page without an author names its site: the site's field is open to
// typing, and the note and the saved paper give the address as typed.
TEST_F(ReferenceRoad, AWebPageWithoutAnAuthorNamesItsSite)
{
    nameStyle(kTurabianStyle);
    setUpPaper();
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 3);
    typeField(entryField(form, QStringLiteral("WebTitle,headingTitleKey")), QStringLiteral("Toni Morrison: Facts"));
    QLineEdit* owner = entryField(form, QStringLiteral("WebOwner,headingTitle"));
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->isEnabled());
    typeField(owner, QStringLiteral("Nobelprize.org"));
    typeField(entryField(form, QStringLiteral("WebOnline,onlineKey")),
              QStringLiteral("https://www.nobelprize.org/prizes/literature/1993/morrison/facts/"));
    typeField(entryField(form, QStringLiteral("WebAccessDate,accessDate")), QStringLiteral("December 20, 2026"));
    const QString note = QString::fromUtf8("\u201CToni Morrison: Facts,\u201D Nobelprize.org, "
                                           "https://www.nobelprize.org/prizes/literature/1993/morrison/facts/ "
                                           "(accessed December 20, 2026).");
    EXPECT_EQ(paneText(form, 0), note);
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());

    TempDir dir;
    const QString path = dir.file(QStringLiteral("web-site.docx"));
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    ASSERT_EQ(doc->Footnotes()->Count(), 1);
    const QString text = doc->Footnotes()->Item(1)->Range()->Text();
    EXPECT_TRUE(text.endsWith(note)) << text.toStdString();
    EXPECT_TRUE(bibliographyText(doc).contains(QStringLiteral("Nobelprize.org. https://www.nobelprize.org/")))
        << bibliographyText(doc).toStdString();
}

// A Turabian web page with an author and a date: the site's title or owner
// comes before the page's date, in the note, the bibliography and the saved
// paper.
TEST_F(ReferenceRoad, AWebPageNamesItsSiteBeforeItsDate)
{
    nameStyle(kTurabianStyle);
    setUpPaper();
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 3);
    typeField(entryField(form, QStringLiteral("WebAuthor,author")), QStringLiteral("Ann Smith"));
    typeField(entryField(form, QStringLiteral("WebTitle,headingTitleKey")), QStringLiteral("Toni Morrison: Facts"));
    typeField(entryField(form, QStringLiteral("WebArticleDate,date")), QStringLiteral("8/5/2019"));
    typeField(entryField(form, QStringLiteral("WebOwner,headingTitle")), QStringLiteral("Nobelprize.org"));
    typeField(entryField(form, QStringLiteral("WebOnline,onlineKey")),
              QStringLiteral("https://www.nobelprize.org/facts"));
    typeField(entryField(form, QStringLiteral("WebAccessDate,accessDate")), QStringLiteral("December 20, 2026"));
    const QString note =
        QString::fromUtf8("Ann Smith, \u201CToni Morrison: Facts,\u201D Nobelprize.org, August 5, 2019, "
                          "https://www.nobelprize.org/facts (accessed December 20, 2026).");
    const QString entry = QString::fromUtf8("Smith, Ann. \u201CToni Morrison: Facts.\u201D Nobelprize.org. August 5, "
                                            "2019. https://www.nobelprize.org/facts (accessed December 20, 2026).");
    EXPECT_EQ(paneText(form, 0), note);
    EXPECT_EQ(paneText(form, 1), entry);
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    TempDir dir;
    const QString path = dir.file(QStringLiteral("web-dated.docx"));
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    ASSERT_EQ(doc->Footnotes()->Count(), 1);
    const QString text = doc->Footnotes()->Item(1)->Range()->Text();
    EXPECT_TRUE(text.endsWith(note)) << text.toStdString();
    EXPECT_TRUE(bibliographyText(doc).contains(entry)) << bibliographyText(doc).toStdString();
}

TEST_F(ReferenceRoad, AWebPageAndAnEmailMessageGoIntoNotes)
{
    nameStyle(kTurabianStyle);
    setUpPaper();
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 3);
    typeField(entryField(form, QStringLiteral("WebAuthor,author")), QStringLiteral("Jane Doe"));
    typeField(entryField(form, QStringLiteral("WebTitle,headingTitleKey")), QStringLiteral("Bird Songs"));
    typeField(entryField(form, QStringLiteral("WebOwner,headingTitle")), QStringLiteral("Bird Society"));
    typeField(entryField(form, QStringLiteral("WebOnline,onlineKey")), QStringLiteral("https://birds.org"));
    typeField(entryField(form, QStringLiteral("WebAccessDate,accessDate")), QStringLiteral("May 1, 2008"));
    const QString webNote = paneText(form, 0);
    EXPECT_EQ(webNote,
              QString::fromUtf8("Jane Doe, “Bird Songs,” Bird Society, https://birds.org (accessed May 1, 2008)."));
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    ASSERT_EQ(doc->Footnotes()->Count(), 1);
    const QString webText = doc->Footnotes()->Item(1)->Range()->Text();
    EXPECT_TRUE(webText.endsWith(QStringLiteral(". ") + webNote)) << webText.toStdString();
    EXPECT_EQ(webText.count(QStringLiteral("birds.org")), 1);
    EXPECT_FALSE(webText.contains(QStringLiteral("http://")));

    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 4);
    // Top to bottom, as the form lays them out: Tab from the date enters the
    // recipient box, which chooses a named recipient; the option comes after.
    typeField(entryField(form, QStringLiteral("EmailAuthor,emailAuthor")), QStringLiteral("Sender"));
    typeField(entryField(form, QStringLiteral("EmailDate,date")), QStringLiteral("March 3, 2004"));
    chooseOption(form, QStringLiteral("Personal communication to the author"));
    const QString mailNote = paneText(form, 0);
    EXPECT_EQ(mailNote, QStringLiteral("Sender, e-mail message to author, March 3, 2004."));
    EXPECT_EQ(paneText(form, 1),
              QString::fromUtf8("“Cite conversations, letters, e-mail messages, and the like only in notes.  You "
                                "generally need not include them in your bibliography...” (Turabian 17.6.3)"));
    const QString bibliographyBefore = bibliographyText(doc);
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    ASSERT_EQ(doc->Footnotes()->Count(), 2);
    EXPECT_TRUE(doc->Footnotes()->Item(2)->Range()->Text().endsWith(QStringLiteral(". ") + mailNote))
        << doc->Footnotes()->Item(2)->Range()->Text().toStdString();
    EXPECT_EQ(bibliographyText(doc), bibliographyBefore);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    // Saved and opened again: the form lists both.
    const QString path = dir.path() + QStringLiteral("/notes.docx");
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    // Each kind stores its references under its own prefix.
    QStringList stored;
    for (int i = 1; i <= doc->Variables()->Count(); ++i)
        stored << doc->Variables()->Item(i)->Name().left(2);
    EXPECT_EQ(stored.count(QStringLiteral("W_")), 1) << stored.join(u'|').toStdString();
    EXPECT_EQ(stored.count(QStringLiteral("E_")), 1) << stored.join(u'|').toStdString();
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    form = referenceForm();
    ASSERT_NE(form, nullptr);
    const QStringList pages = listedFor(form, 3);
    EXPECT_EQ(pages.size(), 2) << pages.join(u'|').toStdString();
    EXPECT_TRUE(pages.value(1).contains(QStringLiteral("Bird Songs"))) << pages.join(u'|').toStdString();
    const QStringList mails = listedFor(form, 4);
    EXPECT_EQ(mails.size(), 2) << mails.join(u'|').toStdString();
    EXPECT_TRUE(mails.value(1).contains(QStringLiteral("Sender"))) << mails.join(u'|').toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
}

// An AMA journal article: the periodical frame filled field by field, its
// previews (the note form refused with the style's reason), inserted as a
// numbered reference; a reference work and an e-mail message refused where
// AMA refuses them; the article listed again when the paper is opened again.
TEST_F(ReferenceRoad, AnAmaJournalArticleBecomesANumberedReference)
{
    nameStyle(QStringLiteral("AMA"));
    setUpPaper();
    ASSERT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("AMA"));
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 1);
    chooseOption(form, QStringLiteral("Journal"));
    typeField(entryField(form, QStringLiteral("PeriodicalAuthor,author")), QStringLiteral("Author AA, Writer B"));
    typeField(entryField(form, QStringLiteral("PeriodicalArticleTitle,articletitle")),
              QStringLiteral("Title of article"));
    typeField(entryField(form, QStringLiteral("PeriodicalTitle,headingTitleKey")), QStringLiteral("J Abbrev"));
    typeField(entryField(form, QStringLiteral("PeriodicalDate,date")), QStringLiteral("2005"));
    typeField(entryField(form, QStringLiteral("PeriodicalVolume")), QStringLiteral("115"));
    typeField(entryField(form, QStringLiteral("PeriodicalNumber")), QStringLiteral("4"));
    typeField(entryField(form, QStringLiteral("PeriodicalPageRange,page")), QStringLiteral("1076-1082"));
    QCheckBox* supplement = checkBoxTagged(form, QStringLiteral("PeriodicalSupplementalCheckBox"));
    ASSERT_NE(supplement, nullptr);
    QTest::mouseClick(supplement, Qt::LeftButton, Qt::NoModifier, supplement->rect().center());
    EXPECT_EQ(paneText(form, 0), QString::fromUtf8("\u201CReferences should be listed in numerical order at the end "
                                                   "of the manuscript...\u201D (AMA 3.2)"));
    const QString entry = paneText(form, 1);
    EXPECT_EQ(entry, QStringLiteral("Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082."));
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        form->grab().save(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/ama-journal-form.png"));

    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    const QString list = bibliographyText(doc);
    EXPECT_TRUE(list.trimmed().startsWith(QStringLiteral("REFERENCES"))) << list.toStdString();
    EXPECT_TRUE(list.contains(entry)) << list.toStdString();

    // Then a book: the list numbers the two in the order they are cited.
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 0);
    typeField(entryField(form, QStringLiteral("Author,author")), QStringLiteral("Ada Lindqvist"));
    typeField(entryField(form, QStringLiteral("Title,title")), QStringLiteral("Slow rivers of the north"));
    typeField(entryField(form, QStringLiteral("Place")), QStringLiteral("Chicago, IL"));
    typeField(entryField(form, QStringLiteral("Publisher,publisher")), QStringLiteral("Lakeside Press"));
    typeField(entryField(form, QStringLiteral("Year,year")), QStringLiteral("1998"));
    const QString book = paneText(form, 1);
    EXPECT_EQ(book, QStringLiteral("Lindqvist A. Slow Rivers of the North. Chicago, IL: Lakeside Press; 1998."));
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());
    const QString both = bibliographyText(doc);
    EXPECT_TRUE(both.contains(entry) && both.indexOf(entry) < both.indexOf(book)) << both.toStdString();
    QStringList numbered;
    for (int i = 1; i <= doc->Paragraphs()->Count(); ++i) {
        auto para = doc->Paragraphs()->Item(i);
        const QString text = para->Range()->Text();
        if (text.startsWith(entry) || text.startsWith(book))
            numbered << para->Range()->ListFormat()->ListString() + QLatin1Char(' ') + text.trimmed();
    }
    EXPECT_EQ(numbered, (QStringList{QStringLiteral("1. ") + entry, QStringLiteral("2. ") + book}));
    // The two cross-references stand where they were inserted, in citation
    // order, cited together: parted by a comma.
    const QString body = doc->Content()->Text();
    const qsizetype title = body.indexOf(QStringLiteral("[The title of your paper]"));
    EXPECT_EQ(body.left(title).simplified(), QStringLiteral("1,2")) << body.left(title).toStdString();

    // A reference work: both panes give the reason, nothing can be inserted.
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 2);
    const QString bookInstead =
        QString::fromUtf8("\u201CReference Works are treated like books.  Use the \"Book\" template instead.\u201D");
    EXPECT_EQ(paneText(form, 0), bookInstead);
    EXPECT_EQ(paneText(form, 1), bookInstead);
    for (const char* caption : {"Insert", "Insert and Close"}) {
        QPushButton* b = buttonCaptioned(form, QString::fromLatin1(caption));
        EXPECT_TRUE(b == nullptr || !b->isEnabled()) << caption;
    }

    // An e-mail message: cited in the text, never listed.
    chooseKind(form, 4);
    typeField(entryField(form, QStringLiteral("EmailAuthor,emailAuthor")), QStringLiteral("Sender"));
    QComboBox* outputType = nullptr;
    for (QComboBox* box : form->findChildren<QComboBox*>())
        if (forms::tag(box) == QStringLiteral("ChooseOutputTypeComboBox"))
            outputType = box;
    ASSERT_NE(outputType, nullptr);
    EXPECT_EQ(outputType->currentText(), QStringLiteral("citation"));
    EXPECT_EQ(paneText(form, 1),
              QString::fromUtf8("\u201CReferences to e-mail messages, as to other forms of personal communication "
                                "should be listed parenthetically in the text\u201D (AMA 2.12.46)"));
    press(buttonCaptioned(form, QStringLiteral("Close")));
    host::drainEvents(10000);

    // Saved and opened again: the periodicals list the article.
    reopenedListTexts(QStringLiteral("ama.docx"));
    form = referenceForm();
    ASSERT_NE(form, nullptr);
    const QStringList articles = listedFor(form, 1);
    EXPECT_TRUE(articles.join(u'|').contains(QStringLiteral("Title of article"))) << articles.join(u'|').toStdString();
    EXPECT_TRUE(bibliographyText(doc).contains(entry));
    EXPECT_EQ(errorsReached(), QStringList());
}

// The worked AMA journal entry pasted from the toolbar with its journal name
// in italics: the form chooses the periodical kind and fills its fields.
// AMA's list as it writes it: a chapter's editors surname first and its
// pages kept, a DOI never an http address. With QUILLO_GRAB_DIR set the paper is kept there as
// ama-references.docx.
TEST_F(ReferenceRoad, AnAmaChapterAndABookWithADoiAreListedAsAmaWritesThem)
{
    nameStyle(QStringLiteral("AMA"));
    setUpPaper();
    const auto typeBook = [&](const QList<std::pair<QString, QString>>& fields) {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        EXPECT_NE(form, nullptr);
        if (!form)
            return QString();
        chooseKind(form, 0);
        // "Clear": a new entry, not the one inserted last.
        auto* clear = form->findChild<QPushButton*>(QStringLiteral("NewButton"));
        EXPECT_NE(clear, nullptr);
        if (clear && !clear->isChecked())
            QTest::mouseClick(clear, Qt::LeftButton, Qt::NoModifier, clear->rect().center());
        for (const auto& [tag, text] : fields)
            typeField(entryField(form, tag), text);
        const QString entry = paneText(form, 1);
        press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
        return entry;
    };
    const QString chapter = typeBook({{"Author,author", "Ada Lindqvist"},
                                      {"SubWork,title", "Fever"},
                                      {"Title,title", "Principles of internal medicine"},
                                      {"CompilerOrEditor,editor", "Dennis L. Kasper"},
                                      {"Place", "New York, NY"},
                                      {"Publisher,publisher", "McGraw-Hill"},
                                      {"Year,year", "2015"},
                                      {"Page,page", "101-109"}});
    EXPECT_TRUE(chapter.contains(QStringLiteral("In: Kasper DL, ed."))) << chapter.toStdString();
    EXPECT_TRUE(chapter.contains(QStringLiteral("2015:101-109"))) << chapter.toStdString();
    const QString whole = typeBook({{"Author,author", "Matthew Walker"},
                                    {"Title,title", "Why we sleep"},
                                    {"Place", "New York, NY"},
                                    {"Publisher,publisher", "Scribner"},
                                    {"Year,year", "2017"},
                                    {"Page,page", "112"},
                                    {"Online,online", "10.1000/sleep.2017"}});
    EXPECT_TRUE(whole.contains(QStringLiteral("doi:10.1000/sleep.2017"))) << whole.toStdString();
    EXPECT_FALSE(whole.contains(QStringLiteral("http://10."))) << whole.toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    const QString list = bibliographyText(doc);
    EXPECT_TRUE(list.contains(QStringLiteral("Kasper DL, ed."))) << list.toStdString();
    // A whole book's cited page is left to its citation ("2(p112)").
    EXPECT_TRUE(list.contains(QStringLiteral("Scribner; 2017. doi:10.1000/sleep.2017"))) << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("112"))) << list.toStdString();
    EXPECT_TRUE(doc->Content()->Text().contains(QStringLiteral("2(p112)"))) << doc->Content()->Text().toStdString();
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        doc->SaveAs(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/ama-references.docx"));
}

// AMA's editors and volumes as the manual writes them: ", eds." after a
// list of editors, "Vol 8" without a period, nothing after a DOI; the list
// reads the same from the saved paper.
TEST_F(ReferenceRoad, AmaEditorsVolumesAndDoisAreWrittenAsAmaWritesThem)
{
    nameStyle(QStringLiteral("AMA"));
    setUpPaper();
    const auto typeBook = [&](const QList<std::pair<QString, QString>>& fields) {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        EXPECT_NE(form, nullptr);
        if (!form)
            return QString();
        chooseKind(form, 0);
        auto* clear = form->findChild<QPushButton*>(QStringLiteral("NewButton"));
        if (clear && !clear->isChecked())
            QTest::mouseClick(clear, Qt::LeftButton, Qt::NoModifier, clear->rect().center());
        for (const auto& [tag, text] : fields)
            typeField(entryField(form, tag), text);
        const QString entry = paneText(form, 1);
        press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
        return entry;
    };
    const QString chapter = typeBook({{"Author,author", "Ada Lindqvist"},
                                      {"SubWork,title", "Insomnia"},
                                      {"Title,title", "Principles and practice of sleep medicine"},
                                      {"CompilerOrEditor,editor", "Meir H. Kryger, Thomas Roth, William C. Dement"},
                                      {"Place", "Philadelphia, PA"},
                                      {"Publisher,publisher", "Saunders"},
                                      {"Year,year", "2011"},
                                      {"Page,page", "101-109"}});
    const QString editors = QStringLiteral("In: Kryger MH, Roth T, Dement WC, eds.");
    EXPECT_TRUE(chapter.contains(editors)) << chapter.toStdString();
    // The same editors typed as AMA lists them.
    const QString listed = typeBook({{"Author,author", "Bo Lund"},
                                     {"SubWork,title", "Narcolepsy"},
                                     {"Title,title", "Principles and practice of sleep medicine"},
                                     {"CompilerOrEditor,editor", "Kryger MH, Roth T, Dement WC"},
                                     {"Place", "Philadelphia, PA"},
                                     {"Publisher,publisher", "Saunders"},
                                     {"Year,year", "2011"}});
    EXPECT_TRUE(listed.contains(editors)) << listed.toStdString();
    {
        auto* data = new QMimeData;
        data->setText(QStringLiteral("Lund B. Narcolepsy. In: Kryger MH, Roth T, Dement WC, eds. Principles and "
                                     "practice of sleep medicine. Philadelphia, PA: Saunders; 2011:12-20."));
        QGuiApplication::clipboard()->setMimeData(data);
        host_->Run(QStringLiteral("ToolbarPasteReference"));
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->clear();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr);
        const QString pasted = paneText(form, 1);
        EXPECT_TRUE(pasted.contains(editors)) << pasted.toStdString();
        press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
    }
    const QString volume = typeBook({{"Author,author", "Ann Hale"},
                                     {"Title,title", "Sleep disorders"},
                                     {"MultiPartWork,multivol", "Vol 8"},
                                     {"Place", "New York, NY"},
                                     {"Publisher,publisher", "Scribner"},
                                     {"Year,year", "2017"},
                                     {"Online,online", "10.1000/sleep.2017"}});
    const QString hale = QStringLiteral("Hale A. Sleep Disorders. Vol 8. New York, NY: Scribner; 2017. "
                                        "doi:10.1000/sleep.2017");
    EXPECT_TRUE(volume.endsWith(hale)) << volume.toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    TempDir dir;
    const QString path = dir.file(QStringLiteral("ama-editors.docx"));
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    const QString list = bibliographyText(doc);
    EXPECT_TRUE(list.contains(editors)) << list.toStdString();
    EXPECT_TRUE(list.contains(hale)) << list.toStdString();
    EXPECT_FALSE(list.contains(hale + QLatin1Char('.'))) << list.toStdString();
}

// AMA's translators: a whole book names them after its title; a chapter's
// book names its editors first and its translators after them. Both in the
// preview, the reference list and the saved paper.
TEST_F(ReferenceRoad, AmaNamesTranslatorsAfterTheTitleOrAfterTheBooksEditors)
{
    nameStyle(QStringLiteral("AMA"));
    setUpPaper();
    const auto typeBook = [&](const QList<std::pair<const char*, const char*>>& fields) {
        host_->Run(QStringLiteral("InsertReference"));
        QCoreApplication::processEvents();
        QDialog* form = referenceForm();
        EXPECT_NE(form, nullptr);
        if (!form)
            return QString();
        chooseKind(form, 0);
        auto* clear = form->findChild<QPushButton*>(QStringLiteral("NewButton"));
        if (clear && !clear->isChecked())
            QTest::mouseClick(clear, Qt::LeftButton, Qt::NoModifier, clear->rect().center());
        for (const auto& [tag, text] : fields)
            typeField(entryField(form, QString::fromLatin1(tag)), QString::fromLatin1(text));
        const QString entry = paneText(form, 1);
        press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
        host::drainEvents(10000);
        return entry;
    };
    const QString chapter = typeBook({{"Author,author", "Roger Chartier"},
                                      {"SubWork,title", "Reading matter and popular reading"},
                                      {"Title,title", "A history of reading in the West"},
                                      {"CompilerOrEditor,editor", "Guglielmo Cavallo, Roger Chartier"},
                                      {"Translator,editor", "Lydia G. Cochrane"},
                                      {"Place", "Amherst, MA"},
                                      {"Publisher,publisher", "University of Massachusetts Press"},
                                      {"Year,year", "1999"},
                                      {"Page,page", "269-283"}});
    const QString names = QStringLiteral("In: Cavallo G, Chartier R, eds; Cochrane LG, trans. A History of Reading in "
                                         "the West.");
    EXPECT_TRUE(chapter.contains(names)) << chapter.toStdString();
    const QString whole = typeBook({{"Author,author", "Sigmund Freud"},
                                    {"Title,title", "Civilization and its discontents"},
                                    {"Translator,editor", "James Strachey"},
                                    {"Place", "New York, NY"},
                                    {"Publisher,publisher", "Norton"},
                                    {"Year,year", "1961"}});
    const QString freud = QStringLiteral("Freud S. Civilization and Its Discontents. Strachey J, trans. New York, NY: "
                                         "Norton; 1961.");
    EXPECT_TRUE(whole.endsWith(freud)) << whole.toStdString();
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    EXPECT_TRUE(bibliographyText(doc).contains(names)) << bibliographyText(doc).toStdString();
    EXPECT_TRUE(bibliographyText(doc).contains(freud)) << bibliographyText(doc).toStdString();

    TempDir dir;
    const QString path = dir.file(QStringLiteral("ama-translated.docx"));
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    EXPECT_TRUE(bibliographyText(doc).contains(names)) << bibliographyText(doc).toStdString();
    EXPECT_TRUE(bibliographyText(doc).contains(freud)) << bibliographyText(doc).toStdString();
}

// An AMA web page typed into the form and one pasted in the older form with
// "Available at:": both are written with the address as a sentence of its
// own, the site named before it and the dates after it, in the preview, the
// reference list and the saved file.
TEST_F(ReferenceRoad, AmaWebPagesNameTheirAddressWithoutAvailableAt)
{
    nameStyle(QStringLiteral("AMA"));
    setUpPaper();
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 3);
    typeField(entryField(form, QStringLiteral("WebAuthor,author")), QStringLiteral("Ngozi Okafor"));
    typeField(entryField(form, QStringLiteral("WebTitle,headingTitleKey")),
              QStringLiteral("Caring for a child with asthma at school"));
    QLineEdit* owner = entryField(form, QStringLiteral("WebOwner,headingTitle"));
    ASSERT_NE(owner, nullptr);
    typeField(owner, QStringLiteral("Lung Health Network"));
    typeField(entryField(form, QStringLiteral("WebOnline,onlineKey")),
              QStringLiteral("https://www.lunghealth.example.org/asthma-school"));
    typeField(entryField(form, QStringLiteral("WebArticleDate,date")), QStringLiteral("September 8, 2015"));
    typeField(entryField(form, QStringLiteral("WebAccessDate,accessDate")), QStringLiteral("October 2, 2016"));
    const QString typed = QStringLiteral("Okafor N. Caring for a child with asthma at school. Lung Health Network. "
                                         "https://www.lunghealth.example.org/asthma-school. Published September 8, "
                                         "2015. Accessed October 2, 2016.");
    EXPECT_EQ(paneText(form, 1), typed);
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);

    // Copied from an older list: read, then written in today's form.
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Centers for Disease Control and Prevention. Sleep and sleep disorders. March 2, "
                                 "2017. Available at: https://www.cdc.gov/sleep/index.html. Accessed May 4, 2020."));
    QGuiApplication::clipboard()->setMimeData(data);
    host_->Run(QStringLiteral("ToolbarPasteReference"));
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    form = referenceForm();
    ASSERT_NE(form, nullptr);
    const QString pasted = QStringLiteral("Centers for Disease Control and Prevention. Sleep and sleep disorders. "
                                          "https://www.cdc.gov/sleep/index.html. Published March 2, 2017. Accessed "
                                          "May 4, 2020.");
    EXPECT_EQ(paneText(form, 1), pasted);
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());

    TempDir dir;
    const QString path = dir.file(QStringLiteral("ama-web.docx"));
    doc->SaveAs(path);
    doc->Close(word::wdDoNotSaveChanges);
    doc = host_->Documents()->Open(path);
    const QString list = bibliographyText(doc);
    EXPECT_TRUE(list.contains(typed)) << list.toStdString();
    EXPECT_TRUE(list.contains(pasted)) << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("Available at"))) << list.toStdString();
    // A page's title is set in roman, as AMA sets an article's.
    const QString title = QStringLiteral("Caring for a child with asthma at school");
    bool found = false;
    for (int i = 1; i <= doc->Paragraphs()->Count(); ++i) {
        const word::RangePtr paragraph = doc->Paragraphs()->Item(i)->Range();
        const qsizetype at = paragraph->Text().indexOf(title);
        if (at < 0)
            continue;
        found = true;
        word::RangePtr words = paragraph->Duplicate();
        words->setStart(paragraph->Start() + int(at));
        words->setEnd(paragraph->Start() + int(at + title.size()));
        EXPECT_EQ(words->Text(), title);
        EXPECT_EQ(words->Font()->Italic(), 0);
    }
    EXPECT_TRUE(found);
}

// A Turabian paper with a book cited at a page and a chapter: the note
// gives the cited page, the bibliography never a page (the style's rule),
// and a DOI stays a DOI. With QUILLO_GRAB_DIR set the paper is kept there as
// turabian-references.docx.
TEST_F(ReferenceRoad, ATurabianBookCitedAtAPageGivesThePageInItsNoteOnly)
{
    setUpPaper();
    host_->Run(QStringLiteral("InsertReference"));
    QCoreApplication::processEvents();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    chooseKind(form, 0);
    for (const auto& [tag, text] : QList<std::pair<QString, QString>>{{"Author,author", "James M. McPherson"},
                                                                      {"Title,title", "Ordeal by fire"},
                                                                      {"Place", "New York"},
                                                                      {"Publisher,publisher", "Knopf"},
                                                                      {"Year,year", "1982"},
                                                                      {"Page,page", "112"},
                                                                      {"Online,online", "10.1000/ordeal.1982"}})
        typeField(entryField(form, tag), text);
    const QString note = paneText(form, 0);
    const QString entry = paneText(form, 1);
    EXPECT_TRUE(note.contains(QStringLiteral("112"))) << note.toStdString();
    EXPECT_FALSE(entry.contains(QStringLiteral("112"))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("doi:10.1000/ordeal.1982"))) << entry.toStdString();
    EXPECT_FALSE(entry.contains(QStringLiteral("http://10."))) << entry.toStdString();
    press(buttonCaptioned(form, QStringLiteral("Insert and Close")));
    host::drainEvents(10000);
    EXPECT_EQ(errorsReached(), QStringList());
    EXPECT_EQ(boxes, QStringList());
    if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
        doc->SaveAs(qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/turabian-references.docx"));
}

TEST_F(ReferenceRoad, APastedAmaJournalEntryFillsThePeriodicalFields)
{
    nameStyle(QStringLiteral("AMA"));
    setUpPaper();
    auto* data = new QMimeData;
    data->setText(QStringLiteral("Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082."));
    data->setHtml(
        QStringLiteral("<p>Author AA, Writer B. Title of article. <i>J Abbrev</i>. 2005;115(4)(suppl):1076-1082.</p>"));
    QGuiApplication::clipboard()->setMimeData(data);
    host_->Run(QStringLiteral("ToolbarPasteReference"));
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->clear();
    QDialog* form = referenceForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(errorsReached(), QStringList());
    const struct {
        const char* tag;
        const char* text;
    } fields[] = {
        {"PeriodicalArticleTitle,articletitle", "Title of article"},
        {"PeriodicalTitle,headingTitleKey", "J Abbrev"},
        {"PeriodicalDate,date", "2005"},
        {"PeriodicalVolume", "115"},
        {"PeriodicalNumber", "4"},
        {"PeriodicalPageRange,page", "1076-1082"},
    };
    for (const auto& f : fields) {
        QLineEdit* e = entryField(form, QString::fromLatin1(f.tag));
        ASSERT_NE(e, nullptr) << f.tag;
        EXPECT_EQ(e->text(), QString::fromLatin1(f.text)) << f.tag;
    }
    EXPECT_FALSE(entryField(form, QStringLiteral("PeriodicalAuthor,author"))->text().isEmpty());
    QCheckBox* supplement = checkBoxTagged(form, QStringLiteral("PeriodicalSupplementalCheckBox"));
    ASSERT_NE(supplement, nullptr);
    EXPECT_TRUE(supplement->isChecked());
    EXPECT_EQ(paneText(form, 1),
              QStringLiteral("Author AA, Writer B. Title of article. J Abbrev. 2005;115(4)(suppl):1076-1082."));
}

// An APA 6 journal article as its manual prints it, pasted as text alone and
// as a page's HTML: the range of four-digit pages keeps its en dash's meaning.
TEST_F(ReferenceRoad, APastedApaArticleKeepsARangeOfFourDigitPagesJoinedByAnEnDash)
{
    nameStyle(QStringLiteral("APA"));
    setUpPaper();
    const QString text = QStringLiteral("Wegener, D. T., & Petty, R. E. (1994). Mood management across affective "
                                        "states: The hedonic contingency hypothesis. Journal of Personality and "
                                        "Social Psychology, 66, 1034\u20131048.");
    const QString html = QStringLiteral("<p>Wegener, D. T., &amp; Petty, R. E. (1994). Mood management across "
                                        "affective states: The hedonic contingency hypothesis. <i>Journal of "
                                        "Personality and Social Psychology, 66</i>, 1034\u20131048.</p>");
    // The third way: typed into the paper and cut from it, as the window's
    // Cut puts it on the clipboard (text, HTML and RTF).
    for (const int way : {0, 1, 2}) {
        SCOPED_TRACE(way == 0 ? "text alone" : way == 1 ? "text and HTML" : "cut from the paper");
        if (way < 2) {
            auto* data = new QMimeData;
            data->setText(text);
            if (way == 1)
                data->setHtml(html);
            QGuiApplication::clipboard()->setMimeData(data);
        } else {
            doc->Content()->InsertParagraphAfter();
            const long start = doc->Content()->End() - 1;
            doc->Content()->InsertAfter(text);
            doc->Range(start, doc->Content()->End() - 1)->Cut();
        }
        host_->Run(QStringLiteral("ToolbarPasteReference"));
        QCoreApplication::processEvents();
        QGuiApplication::clipboard()->clear();
        QDialog* form = referenceForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(errorsReached(), QStringList());
        QLineEdit* pages = entryField(form, QStringLiteral("PeriodicalPageRange,page"));
        ASSERT_NE(pages, nullptr);
        EXPECT_TRUE(pages->text() == QStringLiteral("1034-1048") || pages->text() == QStringLiteral("1034\u20131048"))
            << pages->text().toStdString();
        EXPECT_EQ(entryField(form, QStringLiteral("PeriodicalVolume"))->text(), QStringLiteral("66"));
        EXPECT_TRUE(paneText(form, 1).contains(QStringLiteral("66, 1034\u20131048.")))
            << paneText(form, 1).toStdString();
        form->close();
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace quillo::test
