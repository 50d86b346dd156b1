// Ctrl+P in the document window, as a person uses it: the Print dialog
// offers a PDF file beside the paper, and its Browse... button chooses
// another place, which ticks "Print to PDF file"; OK prints the pages there.
#include "platform/host/DocumentWindow.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/host/HostApplication.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/PdfPages.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillo;

namespace {

using PrintToPdf = test::DrivenWindowTest;

QPushButton* pushButton(QWidget* dialog, const QString& caption)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text().remove(u'&') == caption)
            return b;
    return nullptr;
}

TEST_F(PrintToPdf, CtrlPOffersAPdfBesideThePaperAndBrowseChoosesItsPlace)
{
    test::TempDir dir;
    open(QStringLiteral("One") + QChar(12) + QStringLiteral("Two"));
    doc->SaveAs(dir.file(QStringLiteral("essay.docx")));
    const QString chosen = dir.file(QStringLiteral("printed/essay copy.pdf"));
    QDir().mkpath(dir.file(QStringLiteral("printed")));
    QStringList asked;
    host::setFileDialogAnswerer([&](const QString& title, const QString& proposed) {
        asked << title + QStringLiteral(": ") + proposed;
        return chosen;
    });
    QString offered;
    bool tickedAfterBrowse = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print"));
        auto* file = dialog->findChild<QLineEdit*>();
        for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
            if (e->text().endsWith(QLatin1String(".pdf")))
                file = e;
        ASSERT_NE(file, nullptr);
        offered = file->text();
        QPushButton* browse = pushButton(dialog, QStringLiteral("Browse..."));
        ASSERT_NE(browse, nullptr);
        QTest::mouseClick(browse, Qt::LeftButton);
        for (QCheckBox* c : dialog->findChildren<QCheckBox*>())
            if (c->text().remove(u'&') == QLatin1String("Print to PDF file"))
                tickedAfterBrowse = c->isChecked();
        QTest::mouseClick(pushButton(dialog, QStringLiteral("OK")), Qt::LeftButton);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    host::setFileDialogAnswerer({});
    EXPECT_EQ(offered, dir.file(QStringLiteral("essay.pdf")));
    EXPECT_EQ(asked, QStringList{QStringLiteral("Print to PDF File: ") + dir.file(QStringLiteral("essay.pdf"))});
    EXPECT_TRUE(tickedAfterBrowse);
    EXPECT_EQ(test::pdfPageCount(chosen), 2);
}

}  // namespace
