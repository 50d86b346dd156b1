// The reference controller's link to the real hover display: made and
// initialised once when the setting is first found on, stopped and started
// again after, KeyvantClick passed on to the typing assistant, and the
// display's questions answered by the real callback stub through its
// interface.
#include "platform/word/om/Document.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "references/controller/KwRefController.h"
#include "references/interfaces/IQuilloXRayCallbackStub.h"
#include "tests/references/controller/ControllerTestSupport.h"
#include "tests/support/RecordingTooltip.h"
#include "typing/keyvant/Library.h"
#include "typing/xray/Library.h"
#include "typing/xray/Main2.h"

namespace quillo::xray {
namespace {

class DisplayLink : public quillo::test::ControllerFixture {
protected:
    void SetUp() override
    {
        registerQuilloXRay(ObjectFactory::instance());
        registerQuilloKeyvant(ObjectFactory::instance());
        tooltipObject = shared;
        ControllerFixture::SetUp();
        doc = word->Documents()->Add();
        controller()->HandleCreateDocument();
    }
    void toggle(bool on)
    {
        product->xrayEnabled = on;
        controller()->QuilloXRayToggled();
    }
    std::shared_ptr<quillo::test::RecordingTooltip> shared = std::make_shared<quillo::test::RecordingTooltip>();
    word::DocumentPtr doc;
};

TEST_F(DisplayLink, TheControllerMakesTheRealDisplayOnceAndDrivesIt)
{
    toggle(true);
    ASSERT_EQ(shared->clones.size(), 1);  // one Initialize
    toggle(false);
    toggle(true);
    EXPECT_EQ(shared->clones.size(), 1);
    EXPECT_TRUE(errors->questions.isEmpty());

    // The click reaches the assistant, which finds no running control.
    controller()->KeyvantClick();
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].project, QStringLiteral("QuilloKeyvant"));
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("KeyvantClick"));
}

// The real stub answers a note's range past its ". ", moving the range,
// and a name that is no key with nothing; the display shows the note.
TEST_F(DisplayLink, TheRealStubAnswersTheDisplaysQuestions)
{
    auto stub = std::dynamic_pointer_cast<reference::IQuilloXRayCallbackStub>(
        std::static_pointer_cast<Object>(controller()->quilloXRayCallbackStub()));
    ASSERT_TRUE(stub);
    doc->Content()->InsertAfter(QStringLiteral("A claim."));
    const word::FootnotePtr note = doc->Footnotes()->Add(doc->Range(8, 8));
    note->Range()->setText(QStringLiteral(". Smith, A History, 12."));
    word::RangePtr range = note->Range();
    const int start = range->Start();
    EXPECT_TRUE(stub->RangeToHTML(range).contains(QStringLiteral("Smith, A History, 12.")));
    EXPECT_EQ(range->Start(), start + 2);
    QString name = QStringLiteral("_Toc123");
    EXPECT_EQ(stub->ModelKeyToBibliographyStr(name), QString());

    // The real display, remembered as the controller makes it.
    std::weak_ptr<Main2> made;
    ObjectFactory::instance().registerClass(QString::fromLatin1(kProgId), QString::fromLatin1(kClassId), [&made] {
        auto display = std::make_shared<Main2>();
        made = display;
        return display;
    });
    toggle(true);
    ASSERT_EQ(shared->clones.size(), 1);
    auto display = made.lock();
    ASSERT_TRUE(display);
    forms::Hwnd parent = 1;
    word::RangePtr mark = doc->Range(8, 8);
    QString text;
    EXPECT_TRUE(display->hoverEvent()->FireShowEvent(parent, mark, text, true));
    ASSERT_EQ(shared->clones[0]->shown.size(), 1);
    EXPECT_TRUE(shared->clones[0]->shown[0].text.contains(QStringLiteral("Smith, A History, 12.")));
    EXPECT_FALSE(shared->clones[0]->shown[0].text.contains(QStringLiteral(". Smith")));
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::xray
