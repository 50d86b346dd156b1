// The program started as `quillo p4.docx` for a file not there yet: the
// paper is begun as from the icon, and the start-up dialog names the
// document the paper will be saved to, as the window's title does.
#include "platform/host/DocumentWindow.h"
#include "platform/host/Program.h"
#include "tests/paper/forms/DialogDriving.h"
#include "tests/paper/forms/RunningProgram.h"
#include "tests/support/TempDir.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

class NewPaperNamedOnStart : public RunningProgram {
protected:
    void open() override
    {
        host::ProgramOptions options;
        options.document = dir.file(QStringLiteral("p4.docx"));
        ASSERT_EQ(host::runProgram(options, *host_), -1);  // the window stays for the person
        doc = host_->ActiveDocument();
    }

    TempDir dir;
};

TEST_F(NewPaperNamedOnStart, TheStartupDialogNamesTheFileThePaperWillBeSavedTo)
{
    ASSERT_TRUE(
        QTest::qWaitFor([] { return visibleDialog(QStringLiteral("Start your QuilloPaper")) != nullptr; }, 10000))
        << visibleDialogs().join(u'|').toStdString();
    QDialog* startup = visibleDialog(QStringLiteral("Start your QuilloPaper"));
    QStringList headings;
    for (QLabel* l : startup->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Add ")) || l->text().startsWith(QStringLiteral("Step 2")))
            headings << l->text();
    headings.sort();
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Add QuilloPaper to p4.docx"),
                                     QStringLiteral("Step 2: Choose which sections to insert into p4.docx")}));
    EXPECT_EQ(host_->windowOf(doc)->windowTitle(), QStringLiteral("p4.docx - Quillo Paper"));
    EXPECT_EQ(doc->Path(), QString());  // nothing is saved before the person saves
    EXPECT_EQ(errorsReached(), QStringList());
}

}  // namespace
}  // namespace quillo::test
