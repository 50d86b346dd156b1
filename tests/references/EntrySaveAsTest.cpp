// The entry class's Save As: Word's Save As dialog (84), the question before
// a file format that cannot hold the stored references, and the dialog again
// after a save that failed.
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Variables.h"
#include "tests/references/EntryTestSupport.h"

#include <QFileInfo>

using namespace quillo;
using namespace quillo::test;

namespace {

const QString kSaveAsTitle = QStringLiteral("Word File Save-as error");
const QString kQuestion = QStringLiteral(
    "You will lose your QuilloPaper reference database if you do not save it in the .docx, .docm, .doc or .dot "
    "extension.\r\rAre you sure you want to continue?");
const QString kQuestionTitle = QStringLiteral("This file format is not compatible with the QuilloPaper database");

class EntrySaveAs : public EntryFixture {
protected:
    // One showing of the dialog: the file chosen and the button, or a
    // dialog that fails to show.
    struct Choice {
        QString file;  // under the test's folder
        bool ok = true;
        bool fails = false;
    };

    void SetUp() override
    {
        EntryFixture::SetUp();
        // Once the script has run out, the dialog is cancelled.
        host::setWordDialogAnswerer([this](host::WordDialog& d) -> int {
            EXPECT_EQ(d.Type(), host::wdDialogFileSaveAs);
            ++displays;
            if (choices.isEmpty())
                return host::wdDialogCancel;
            const Choice c = choices.takeFirst();
            if (c.fails)
                throw Error(5, QStringLiteral("The dialog cannot be shown"), QStringLiteral("Word"));
            d.setValue(QStringLiteral("Name"), dir.file(c.file));
            return c.ok ? host::wdDialogOK : host::wdDialogCancel;
        });
    }

    // A document of the controller's, holding one stored book when asked.
    word::DocumentPtr document(bool withReference)
    {
        word::DocumentPtr doc = word->Documents()->Add();
        doc->Content()->InsertAfter(QStringLiteral("My paper"));
        controller()->HandleCreateDocument();
        if (withReference) {
            EXPECT_FALSE(storeBook(QStringLiteral("A History")).isEmpty());
        }
        return doc;
    }
    QString runtimeError(const QString& file) const
    {
        return QStringLiteral("Runtime error: 4198: Quillo Paper saves documents as Word documents (.docx) only; %1 "
                              "cannot be written in that format. Choose a name that ends in .docx.")
            .arg(file);
    }

    TempDir dir;
    QList<Choice> choices;
    int displays = 0;
};

}  // namespace

TEST_F(EntrySaveAs, CancelledNothingIsSavedAndTheControllerIsNotAsked)
{
    document(true);
    TracedReferenceCalls traced(*errors);
    choices = {{QStringLiteral("paper.rtf"), false}};
    EXPECT_EQ(run(QStringLiteral("FileSaveAs")), QString());
    EXPECT_EQ(displays, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("paper.rtf"))));
    EXPECT_FALSE(traced.named(QStringLiteral("fileName"))) << "DatabaseCanBeSerialized";
    EXPECT_FALSE(traced.named(QStringLiteral("location"))) << "ChangeFileName";
}

TEST_F(EntrySaveAs, AFormatWithoutRoomForTheReferencesIsAskedAboutFirst)
{
    document(true);
    // No: nothing is saved and the dialog does not come back.
    choices = {{QStringLiteral("paper.rtf")}};
    answers = {host::vbNo};
    run(QStringLiteral("FileSaveAs"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, kQuestion);
    EXPECT_EQ(boxes[0].title, kQuestionTitle);
    EXPECT_EQ(boxes[0].buttons, host::vbYesNo);
    EXPECT_EQ(displays, 1);

    // Yes: the controller is told the new name before the save, which the
    // window refuses; the refusal is told and the dialog offered again,
    // where the user cancels.
    boxes.clear();
    displays = 0;
    TracedReferenceCalls traced(*errors);
    choices = {{QStringLiteral("paper.rtf")}};
    answers = {host::vbYes};
    run(QStringLiteral("FileSaveAs"));
    EXPECT_EQ(prompts(), (QStringList{kQuestion, runtimeError(QStringLiteral("paper.rtf"))}));
    EXPECT_EQ(boxes[1].title, kSaveAsTitle);
    EXPECT_EQ(boxes[1].buttons, host::vbOKOnly);
    EXPECT_TRUE(errors->parameters.contains(QStringLiteral("location = ") + dir.file(QStringLiteral("paper.rtf"))));
    EXPECT_EQ(displays, 2);
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("paper.rtf"))));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(EntrySaveAs, WithoutReferencesThereIsNoQuestionAndAFailedSaveOffersTheDialogAgain)
{
    document(false);
    choices = {{QStringLiteral("notes.rtf")}, {QStringLiteral("notes.odt")}};
    run(QStringLiteral("FileSaveAs"));
    EXPECT_EQ(prompts(),
              (QStringList{runtimeError(QStringLiteral("notes.rtf")), runtimeError(QStringLiteral("notes.odt"))}));
    EXPECT_EQ(displays, 3) << "twice refused, then cancelled";
}

TEST_F(EntrySaveAs, ADocxIsSavedWithItsReferencesWithoutAQuestion)
{
    word::DocumentPtr doc = document(true);
    const QStringList stored = doc->Variables()->names().filter(QRegularExpression(QStringLiteral("^B_")));
    ASSERT_EQ(stored.size(), 1);
    choices = {{QStringLiteral("paper.docx")}};
    run(QStringLiteral("FileSaveAs"));
    EXPECT_TRUE(boxes.empty()) << prompts().join(" | ").toStdString();
    EXPECT_EQ(displays, 1);
    const QString file = dir.file(QStringLiteral("paper.docx"));
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(doc->FullName(), file);

    doc->Close();
    word::DocumentPtr again = word->Documents()->Open(file);
    EXPECT_TRUE(again->Content()->Text().startsWith(QStringLiteral("My paper")));
    EXPECT_EQ(again->Variables()->names().filter(QRegularExpression(QStringLiteral("^B_"))), stored);
}

// A dialog that cannot be shown would fail again at once: one message, and
// the command ends.
TEST_F(EntrySaveAs, ADialogThatCannotBeShownIsToldOnceAndTheCommandEnds)
{
    document(true);
    choices = {{QString(), true, true}, {QStringLiteral("never.docx")}};
    run(QStringLiteral("FileSaveAs"));
    EXPECT_EQ(prompts(), QStringList{"Runtime error: 5: The dialog cannot be shown"});
    EXPECT_EQ(boxes[0].title, kSaveAsTitle);
    EXPECT_EQ(displays, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("never.docx"))));
    EXPECT_TRUE(errors->questions.isEmpty());
}
