#include "platform/word/om/References.h"
#include "tests/support/PdfPages.h"
#include "platform/host/WordDialogs.h"

#include "platform/automation/Error.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/PagePainter.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/InlineShapes.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "platform/word/om/Tables.h"
#include "tests/support/TempDir.h"

#include <QListWidget>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

namespace {

using quillo::test::pdfPageCount;

// Answers every Word dialog with a test's function for one test.
struct Answer {
    explicit Answer(WordDialogAnswerer a) { setWordDialogAnswerer(std::move(a)); }
    ~Answer() { setWordDialogAnswerer({}); }
};

// Grabs a dialog's window to a PNG (kept when QUILLO_GRAB_DIR names a folder).
QImage grabWindow(WordDialog& dialog, const QString& name)
{
    std::unique_ptr<QDialog> window(dialog.createWindow());
    window->adjustSize();
    const QImage image = window->grab().toImage();
    const QString dir = qEnvironmentVariable("QUILLO_GRAB_DIR");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

}  // namespace

// Display shows and answers without acting; Show acts on OK; Execute acts on
// the values set; Cancel leaves the document alone.
TEST(WordDialogsTest, DisplayShowAndExecuteOfInsertTable)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    WordDialogPtr dialog = host.Dialogs()->Item(wdDialogTableInsertTable);
    EXPECT_EQ(dialog->value(QStringLiteral("NumRows")).toString(), QStringLiteral("2"));
    EXPECT_EQ(dialog->value(QStringLiteral("numcolumns")).toString(), QStringLiteral("5"));
    {
        Answer answer([](WordDialog& d) {
            d.setValue(QStringLiteral("NumRows"), qint32(3));
            d.setValue(QStringLiteral("NumColumns"), qint32(4));
            return int(wdDialogOK);
        });
        EXPECT_EQ(dialog->Display(), wdDialogOK);
        EXPECT_EQ(doc->Tables()->Count(), 0);  // Display never acts
        EXPECT_EQ(dialog->value(QStringLiteral("NumRows")).toString(), QStringLiteral("3"));
        dialog->Execute();
        ASSERT_EQ(doc->Tables()->Count(), 1);
        EXPECT_EQ(doc->Tables()->Item(1)->rowsCount(), 3);
        EXPECT_EQ(doc->Tables()->Item(1)->columnsCount(), 4);
    }
    {
        Answer cancel([](WordDialog&) { return int(wdDialogCancel); });
        EXPECT_EQ(host.Dialogs()->Item(wdDialogTableInsertTable)->Show(), wdDialogCancel);
        EXPECT_EQ(doc->Tables()->Count(), 1);
    }
    // A field the dialog lacks is VB's error 438; a dialog number the program
    // lacks is Word's 5941.
    try {
        dialog->value(QStringLiteral("Colour"));
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 438);
    }
    try {
        host.Dialogs()->Item(12345);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 5941);
    }
}

// Save As takes the names and formats callers pass: a Word document format
// saves .docx, anything the program cannot write is refused with an error a
// retry loop can show.
TEST(WordDialogsTest, SaveAsSavesDocxAndRefusesOtherFormats)
{
    test::TempDir dir;
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("A paper"));
    struct Case {
        QString name;
        int format;
        bool saves;
    };
    const Case cases[] = {
        {QStringLiteral("plain"), 0, true},  // no extension: .docx added
        {QStringLiteral("explicit.docx"), 16, true}, {QStringLiteral("old.doc"), 0, false},
        {QStringLiteral("text.txt"), 2, false},      {QStringLiteral("paper.docx"), 6, false},  // rich text format
    };
    for (const Case& c : cases) {
        WordDialogPtr saveAs = host.Dialogs()->Item(wdDialogFileSaveAs);
        saveAs->setValue(QStringLiteral("Name"), dir.file(c.name));
        saveAs->setValue(QStringLiteral("Format"), qint32(c.format));
        if (c.saves) {
            saveAs->Execute();
            const QString expected =
                dir.file(c.name.endsWith(QLatin1String(".docx")) ? c.name : c.name + QStringLiteral(".docx"));
            EXPECT_TRUE(QFileInfo::exists(expected)) << c.name.toStdString();
            EXPECT_EQ(doc->FullName(), expected);
            EXPECT_TRUE(doc->Saved());
        } else {
            try {
                saveAs->Execute();
                ADD_FAILURE() << c.name.toStdString() << " was saved";
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), 4198) << c.name.toStdString();
                EXPECT_TRUE(e.description().contains(QLatin1String(".docx")));
            }
        }
    }
    // Display answers the name chosen in the file dialog and saves nothing.
    setFileDialogAnswerer([&](const QString&, const QString&) { return dir.file(QStringLiteral("chosen.docx")); });
    WordDialogPtr saveAs = host.Dialogs()->Item(wdDialogFileSaveAs);
    EXPECT_EQ(saveAs->Display(), wdDialogOK);
    EXPECT_EQ(saveAs->value(QStringLiteral("Name")).toString(), dir.file(QStringLiteral("chosen.docx")));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("chosen.docx"))));
    setFileDialogAnswerer([](const QString&, const QString&) { return QString(); });
    EXPECT_EQ(host.Dialogs()->Item(wdDialogFileSaveAs)->Display(), wdDialogCancel);
    setFileDialogAnswerer({});
}

// With --answer-dialogs=default a dialog is answered OK with the values it
// shows and the answer is logged; a file dialog with nothing to offer is
// cancelled.
TEST(WordDialogsTest, AnsweredWithDefaultsUnderAutomation)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    setAnswerDialogsWithDefaults(true);
    clearAnswerLog();
    EXPECT_EQ(host.Dialogs()->Item(wdDialogTableInsertTable)->Show(), wdDialogOK);
    EXPECT_EQ(host.Dialogs()->Item(wdDialogInsertPicture)->Display(), wdDialogCancel);
    setAnswerDialogsWithDefaults(false);
    ASSERT_EQ(doc->Tables()->Count(), 1);
    EXPECT_EQ(doc->Tables()->Item(1)->columnsCount(), 5);
    ASSERT_EQ(answerLog().size(), 2);
    EXPECT_TRUE(answerLog()[0].contains(QLatin1String("Insert Table")));
    EXPECT_TRUE(answerLog()[1].contains(QLatin1String("Insert Picture")));
}

// Go To moves the insertion point to a page, a section or a bookmark; Find
// selects the next occurrence after the selection.
TEST(WordDialogsTest, GoToAndFindMoveTheSelection)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("First page text") + QChar(12) +
                                QStringLiteral("Second page, the word apple.\rMore apple."));
    doc->Bookmarks()->Add(QStringLiteral("fruit"), doc->Range(38, 43));
    WordDialogPtr go = host.Dialogs()->Item(wdDialogEditGoTo);
    go->setValue(QStringLiteral("Count"), qint32(2));
    go->Execute();
    EXPECT_EQ(doc->selection()->Start(), 16);
    EXPECT_EQ(host.windowOf(doc)->view()->caret(), 16);
    EXPECT_EQ(host.windowOf(doc)->currentPage(), 2);
    go->setValue(QStringLiteral("Count"), qint32(9));
    EXPECT_THROW(go->Execute(), Error);
    go->setValue(QStringLiteral("What"), qint32(wdGoToBookmark));
    go->setValue(QStringLiteral("Name"), QStringLiteral("fruit"));
    go->Execute();
    EXPECT_EQ(doc->selection()->Text(), QStringLiteral("apple"));

    WordDialogPtr find = host.Dialogs()->Item(wdDialogEditFind);
    EXPECT_EQ(find->value(QStringLiteral("Find")).toString(), QStringLiteral("apple"));  // the selection's text
    find->Execute();
    EXPECT_EQ(doc->selection()->Start(), 50);
    EXPECT_EQ(doc->selection()->Text(), QStringLiteral("apple"));
    QStringList told;
    setMessageBoxAnswerer([&](const MessageBoxRequest& r) {
        told.append(r.prompt);
        return int(vbOK);
    });
    find->Execute();  // nothing after the last one
    setMessageBoxAnswerer({});
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QLatin1String("not found")));
}

// Cross-reference lists the headings and inserts a REF field to a hidden
// bookmark over the chosen one, leaving the insertion point behind it.
TEST(WordDialogsTest, CrossReferenceInsertsARefFieldToTheHeading)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Introduction\rSee \rMethods\rBody."));
    doc->Paragraphs()->Item(1)->setStyle(QStringLiteral("-2"));
    doc->Paragraphs()->Item(3)->setStyle(QStringLiteral("-2"));
    doc->selection()->SetRange(17, 17);  // after "See "
    WordDialogPtr xref = host.Dialogs()->Item(wdDialogInsertCrossReference);
    xref->setValue(QStringLiteral("ReferenceItem"), QStringLiteral("2"));
    xref->setValue(QStringLiteral("InsertAsHyperlink"), false);
    xref->Execute();
    ASSERT_EQ(doc->Fields()->Count(), 1);
    word::FieldPtr field = doc->Fields()->Item(1);
    EXPECT_EQ(field->Type(), 3);
    EXPECT_EQ(field->Result()->Text(), QStringLiteral("Methods"));
    const QString bookmark = field->Code()->Text().split(QLatin1Char(' '), Qt::SkipEmptyParts).value(1);
    EXPECT_TRUE(bookmark.startsWith(QLatin1String("_Ref")));
    doc->Bookmarks()->setShowHidden(true);
    EXPECT_TRUE(doc->Bookmarks()->Exists(bookmark));
    EXPECT_EQ(doc->selection()->Start(), field->Result()->End() + 1);

    xref->setValue(QStringLiteral("ReferenceItem"), QStringLiteral("7"));
    EXPECT_THROW(xref->Execute(), Error);
}

// The caption labels are reference types too: the window lists the
// captions of the chosen label with the caption's own kinds of reference,
// and a reference to a caption's label and number shows "Figure 2".
TEST(WordDialogsTest, CrossReferenceToACaption)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("One\rTwo\rSee "));
    doc->Paragraphs()->Item(1)->Range()->InsertCaption(QStringLiteral("Figure"), QStringLiteral(": Rivers"), 1);
    doc->Paragraphs()->Item(3)->Range()->InsertCaption(QStringLiteral("Figure"), QStringLiteral(": Lakes"), 1);
    WordDialogPtr xref = host.Dialogs()->Item(wdDialogInsertCrossReference);

    std::unique_ptr<QDialog> window(xref->createWindow());
    QComboBox* type = nullptr;
    QComboBox* kind = nullptr;
    for (auto* combo : window->findChildren<QComboBox*>()) {
        if (combo->property("quillo.field").toString() == QLatin1String("ReferenceType"))
            type = combo;
        if (combo->property("quillo.field").toString() == QLatin1String("ReferenceKind"))
            kind = combo;
    }
    ASSERT_TRUE(type && kind);
    type->setCurrentIndex(type->findText(QStringLiteral("Figure")));
    ASSERT_GE(type->currentIndex(), 0);
    auto* items = window->findChild<QListWidget*>();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->count(), 2);
    EXPECT_EQ(items->item(1)->text(), QStringLiteral("Figure 2: Lakes"));
    EXPECT_EQ(kind->itemText(1), QStringLiteral("Only label and number"));

    doc->selection()->SetRange(doc->Content()->End() - 1, doc->Content()->End() - 1);
    xref->setValue(QStringLiteral("ReferenceType"), QStringLiteral("Figure"));
    xref->setValue(QStringLiteral("ReferenceKind"), int(word::wdOnlyLabelAndNumber));
    xref->setValue(QStringLiteral("ReferenceItem"), QStringLiteral("2"));
    xref->setValue(QStringLiteral("InsertAsHyperlink"), false);
    xref->Execute();
    word::FieldPtr ref;
    for (int i = 1; i <= doc->Fields()->Count(); ++i)
        if (doc->Fields()->Item(i)->Code()->Text().trimmed().startsWith(QLatin1String("REF")))
            ref = doc->Fields()->Item(i);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Result()->Text(), QStringLiteral("Figure 2"));

    xref->setValue(QStringLiteral("ReferenceType"), QStringLiteral("Diagram"));
    EXPECT_THROW(xref->Execute(), Error);
}

// Print to a PDF file prints the pages asked for; a printer that is not
// there gives a clear error rather than silence.
TEST(WordDialogsTest, PrintToFileAndToAMissingPrinter)
{
    test::TempDir dir;
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("One") + QChar(12) + QStringLiteral("Two") + QChar(12) +
                                QStringLiteral("Three"));
    WordDialogPtr print = host.Dialogs()->Item(wdDialogFilePrint);
    print->setValue(QStringLiteral("PrintToFile"), true);
    print->setValue(QStringLiteral("OutputFileName"), dir.file(QStringLiteral("some.pdf")));
    print->setValue(QStringLiteral("Range"), qint32(4));
    print->setValue(QStringLiteral("Pages"), QStringLiteral("1, 3"));
    print->Execute();
    EXPECT_EQ(pdfPageCount(dir.file(QStringLiteral("some.pdf"))), 2);

    EXPECT_EQ(parsePageRange(QStringLiteral("2-3, 1, 9"), 3), (QList<int>{2, 3, 1}));
    EXPECT_EQ(parsePageRange(QString(), 2), (QList<int>{1, 2}));
    EXPECT_THROW(parsePageRange(QStringLiteral("two"), 3), Error);

    PrintRequest toPrinter;
    toPrinter.printer = QStringLiteral("No Such Printer 42");
    try {
        printDocument(doc, toPrinter);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 4198);
        EXPECT_TRUE(e.description().contains(QLatin1String("printer"))) << e.description().toStdString();
    }
}

// Each dialog's window is a real form: labelled fields and an OK and a
// Cancel button (QUILLO_GRAB_DIR keeps the pictures).
TEST(WordDialogsTest, WindowsShowTheirFields)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    doc->Content()->InsertAfter(QStringLiteral("Introduction\rText."));
    doc->Paragraphs()->Item(1)->setStyle(QStringLiteral("-2"));
    for (int type : Dialogs::types()) {
        WordDialogPtr dialog = host.Dialogs()->Item(type);
        const QImage image = grabWindow(*dialog, QStringLiteral("dialog-%1").arg(type));
        EXPECT_GT(image.width(), 150) << type;
        EXPECT_GT(image.height(), 60) << type;
        std::unique_ptr<QDialog> window(dialog->createWindow());
        EXPECT_EQ(window->windowTitle(), dialog->Caption());
        int fields = 0;
        for (QWidget* w : window->findChildren<QWidget*>())
            fields += w->property("quillo.field").isValid();
        EXPECT_GE(fields, 1) << type;
    }
}

// Insert Picture: Display answers the chosen file in Name and inserts
// nothing (the paper library's way); Show inserts it at the selection.
TEST(WordDialogsTest, InsertPictureDisplayAnswersTheNameShowInserts)
{
    test::TempDir dir;
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    const QString png = dir.file(QStringLiteral("map.png"));
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(png));
    Answer answer([&](WordDialog& d) {
        d.setValue(QStringLiteral("Name"), png);
        return int(wdDialogOK);
    });
    WordDialogPtr dialog = host.Dialogs()->Item(wdDialogInsertPicture);
    EXPECT_EQ(dialog->Display(), wdDialogOK);
    EXPECT_EQ(dialog->value(QStringLiteral("Name")).toString(), png);
    EXPECT_EQ(doc->Content()->InlineShapes()->Count(), 0);
    EXPECT_EQ(host.Dialogs()->Item(wdDialogInsertPicture)->Show(), wdDialogOK);
    EXPECT_EQ(doc->Content()->InlineShapes()->Count(), 1);
    EXPECT_EQ(doc->selection()->Start(), 1);  // behind the picture
}
