// A new paper under the name the command line gave it, saved as a person
// does: Yes in the question on quitting, and Ctrl+S, write that file
// without a Save As; a file that took the name meanwhile is not overwritten unasked.
#include "platform/dialogs/Dialogs.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Range.h"
#include "tests/platform/host/WindowDriving.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFileInfo>

namespace quillo::test {
namespace {

class SaveToNamedFile : public DrivenWindowTest {
protected:
    void SetUp() override
    {
        host::setMessageBoxAnswerer([this](const host::MessageBoxRequest& r) {
            questions.append(r.prompt);
            return host::vbYes;
        });
        host::setFileDialogAnswerer([this](const QString&, const QString& proposed) {
            saveAsShown.append(proposed);
            return QString();  // a person who cancels the Save As
        });
        open();
        file = dir.file(QStringLiteral("paper.docx"));
        host.setProposedFileName(doc, file);
    }
    void TearDown() override
    {
        host::setMessageBoxAnswerer({});
        host::setFileDialogAnswerer({});
    }
    // The main text of the saved file, read back by an engine of its own.
    QString savedText() const
    {
        const word::ApplicationPtr reader = word::Application::create();
        return reader->Documents()->Open(file)->Content()->Text();
    }

    TempDir dir;
    QString file;
    QStringList questions;
    QStringList saveAsShown;
};

TEST_F(SaveToNamedFile, YesInTheQuestionOnQuittingWritesTheNamedFile)
{
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Owls hunt."));
    // The close box of the last window, as the window manager reports it,
    // ends the program with the question.
    host.windowOf(doc)->close();
    EXPECT_EQ(questions, QStringList{QStringLiteral("Do you want to save the changes to paper.docx?")});
    EXPECT_TRUE(saveAsShown.isEmpty());
    EXPECT_TRUE(host.hasQuit());
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(savedText(), QStringLiteral("Owls hunt.\r"));
}

TEST_F(SaveToNamedFile, CtrlSWritesTheNamedFile)
{
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Owls hunt."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(saveAsShown.isEmpty());
    EXPECT_TRUE(doc->Saved());
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(savedText(), QStringLiteral("Owls hunt.\r"));
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(SaveToNamedFile, AFileThatTookTheNameMeanwhileIsNotOverwrittenUnasked)
{
    {
        QFile other(file);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("someone else's");
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Owls hunt."));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveAsShown, QStringList{file});
    EXPECT_FALSE(doc->Saved());
    QFile other(file);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("someone else's"));
}

}  // namespace
}  // namespace quillo::test
