#include "tests/helpers/word/WordFixture.h"

#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/forms/Twips.h"
#include "platform/host/DocumentWindow.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Range.h"
#include "tests/support/TempDir.h"

#include <QMenu>
#include <QWidget>

using namespace quillo;
using namespace quillo::test;
namespace WW = quillo::CommonWordWindowFunctions;

namespace {

class WordWindowTest : public WordFixture {};

TEST_F(WordWindowTest, ActiveDocumentHandleNamesTheDocumentsWindow)
{
    bool mail = false;
    // No document: Word's window while none is open.
    EXPECT_EQ(WW::ActiveDocumentHandle(ctx, mail), forms::handleOf(word->emptyWindow()));
    auto first = newDocument();
    auto second = newDocument();
    mail = true;
    const forms::Hwnd handle = WW::ActiveDocumentHandle(ctx, mail);
    QWidget* window = forms::widgetOf(handle);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowTitle().contains(second->Name()));
    EXPECT_FALSE(mail);

    // The typing window is the page view inside it.
    const forms::Hwnd typing = WW::TypingWindow(ctx);
    ASSERT_NE(typing, 0);
    EXPECT_EQ(forms::widgetOf(typing), word->windowOf(second)->view());

    // A library without Word has no windows.
    LibraryContext other(QStringLiteral("QuilloKeyvant"));
    EXPECT_EQ(WW::ActiveDocumentHandle(other, mail), 0);
    EXPECT_EQ(WW::TypingWindow(other), 0);
}

TEST_F(WordWindowTest, ForceForegroundWindowRestoresAMinimizedWindow)
{
    auto doc = newDocument();
    QWidget* window = word->windowOf(doc);
    window->showMinimized();
    EXPECT_TRUE(WW::ForceForegroundWindow(forms::handleOf(window)));
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(WW::ForceForegroundWindow(0));
}

TEST_F(WordWindowTest, PopupWindowFindsAMenuByCaption)
{
    QMenu menu(QStringLiteral("Definitions"));
    menu.setWindowTitle(QStringLiteral("Definitions"));
    EXPECT_EQ(WW::PopupWindow(ctx, QStringLiteral("Definitions")), forms::handleOf(&menu));
    EXPECT_EQ(WW::PopupWindow(ctx, QStringLiteral("Other")), 0);
}

TEST_F(WordWindowTest, CenterFormPlacesTheFormOverWordsWindow)
{
    newDocument();
    word->setWindowState(host::wdWindowStateNormal);
    QWidget form;
    forms::setGeometryTwips(&form, 0, 0, 3000, 1500);
    WW::centerForm(ctx, &form);
    const int wordLeft = qRound(word->Left() * 20), wordTop = qRound(word->Top() * 20);
    const int wordWidth = qRound(word->Width() * 20), wordHeight = qRound(word->Height() * 20);
    // Within a pixel (15 twips) of the centre.
    EXPECT_NEAR(forms::leftTwips(&form), wordLeft + (wordWidth - 3000) / 2, 15);
    EXPECT_NEAR(forms::topTwips(&form), wordTop + (wordHeight - 1500) / 2, 15);
}

TEST_F(WordWindowTest, CancelCloseDueToSaveAsksOnlyAboutChangedDocuments)
{
    TempDir dir;
    auto doc = newDocument();
    // A new empty document and a saved one close without asking.
    EXPECT_FALSE(WW::CancelCloseDueToSave(ctx, doc));
    doc->Content()->setText(QStringLiteral("Draft"));
    doc->SaveAs(dir.path() + QStringLiteral("/paper.docx"));
    EXPECT_FALSE(WW::CancelCloseDueToSave(ctx, doc));
    EXPECT_TRUE(boxes.empty());

    struct Case {
        int answer;
        bool cancel;
        bool savedAfter;
    };
    const Case cases[] = {
        {host::vbCancel, true, false},
        {host::vbNo, false, true},
        {host::vbYes, false, true},
    };
    for (const Case& c : cases) {
        doc->Content()->InsertAfter(QStringLiteral(" more"));
        ASSERT_FALSE(doc->Saved());
        answers = {c.answer};
        EXPECT_EQ(WW::CancelCloseDueToSave(ctx, doc), c.cancel);
        EXPECT_EQ(doc->Saved(), c.savedAfter);
        EXPECT_EQ(boxes.back().prompt, QStringLiteral("Do you want to save the changes to paper.docx?"));
        EXPECT_EQ(boxes.back().title, QStringLiteral("Quillo Paper"));
        EXPECT_EQ(boxes.back().buttons, host::vbYesNoCancel | host::vbExclamation);
        doc->setSaved(true);
    }
}

TEST_F(WordWindowTest, CancelCloseDueToSaveCancelsWhenANewDocumentIsNotSaved)
{
    auto doc = newDocument();
    doc->Content()->setText(QStringLiteral("Unsaved"));
    // Yes, then the Save As prompt is cancelled: the document stays open.
    answers = {host::vbYes};
    word->engine()->setSaveAsPrompt([](const word::DocumentPtr&) { return QString(); });
    EXPECT_TRUE(WW::CancelCloseDueToSave(ctx, doc));
    EXPECT_FALSE(doc->Saved());
}

}  // namespace
