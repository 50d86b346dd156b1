#include "toolbar/utilities/ButtonFaces.h"

#include "common/runtime/LoadImageFromResource.h"
#include "platform/automation/Error.h"
#include "tests/toolbar/painting/PaintingSupport.h"
#include "tests/toolbar/utilities/ToolbarTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::toolbar;

namespace {

// A button that records what it is given and can refuse a picture or a mask.
class RecordingFace : public host::IButtonFace {
public:
    bool refusePicture = false;
    bool refuseMask = false;
    QStringList calls;
    QImage picture, mask, pasted;

    void setPicture(const QImage& p) override
    {
        calls << QStringLiteral("setPicture");
        if (refusePicture)
            throw Error(-2147467259, QStringLiteral("Method 'Picture' of object 'CommandBarButton' failed"));
        picture = p;
    }
    void setMask(const QImage& m) override
    {
        calls << QStringLiteral("setMask");
        if (refuseMask)
            throw Error(-2147467259, QStringLiteral("Method 'Mask' of object 'CommandBarButton' failed"));
        mask = m;
    }
    void PasteFace(const QImage& face) override
    {
        calls << QStringLiteral("PasteFace");
        pasted = face;
    }
};

// The mask as the direct route gives it, and the face as the paste route
// does, of one picture.
QList<gdi::ColorRef> maskOf(const QImage& image)
{
    QList<gdi::ColorRef> colours = test::coloursOf(image);
    for (gdi::ColorRef& c : colours)
        c = c == test::kPureBlue ? test::kWhite : test::kBlack;
    return colours;
}
QList<gdi::ColorRef> menuFaceOf(const QImage& image)
{
    QList<gdi::ColorRef> colours = test::coloursOf(image);
    for (gdi::ColorRef& c : colours)
        if (c == test::kPureBlue)
            c = gdi::getSysColor(gdi::COLOR_MENU);
    return colours;
}

class ButtonFacesTest : public test::ToolbarWordTest {
protected:
    void SetUp() override
    {
        test::ToolbarWordTest::SetUp();
        icon = LoadResGifJpgBmp(context(), 202);
        ASSERT_TRUE(icon);
    }
    std::shared_ptr<Picture> icon;
};

}  // namespace

TEST_F(ButtonFacesTest, Word2000PastesEveryFaceWithTheMenuColour)
{
    setWordVersion(QStringLiteral("9.0"));
    start();
    EXPECT_TRUE(ToolbarUtilities::usePasteFaceWorkaround());
    RecordingFace button;
    ToolbarUtilities::SetButtonIcon(button, icon);
    EXPECT_EQ(button.calls, QStringList{"PasteFace"});
    EXPECT_EQ(test::coloursOf(button.pasted), menuFaceOf(icon->image()));
    EXPECT_TRUE(test::drawsAsBefore(*icon));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonFacesTest, LaterWordSetsPictureAndMaskAndPastesOnlyWhenThatFails)
{
    start();
    EXPECT_FALSE(ToolbarUtilities::usePasteFaceWorkaround());
    struct Case {
        const char* name;
        bool refusePicture, refuseMask;
        QStringList calls;
    } cases[] = {
        {"a working button", false, false, {"setPicture", "setMask"}},
        {"the picture refused", true, false, {"setPicture", "PasteFace"}},
        {"the mask refused", false, true, {"setPicture", "setMask", "PasteFace"}},
    };
    for (const Case& c : cases) {
        RecordingFace button;
        button.refusePicture = c.refusePicture;
        button.refuseMask = c.refuseMask;
        ToolbarUtilities::SetButtonIcon(button, icon);
        EXPECT_EQ(button.calls, c.calls) << c.name;
        if (c.calls.last() == QStringLiteral("PasteFace")) {
            EXPECT_EQ(test::coloursOf(button.pasted), menuFaceOf(icon->image())) << c.name;
        } else {
            EXPECT_EQ(test::coloursOf(button.picture), test::coloursOf(icon->image())) << c.name;
            EXPECT_EQ(test::coloursOf(button.mask), maskOf(icon->image())) << c.name;
            EXPECT_EQ(gdi::colorOf(button.mask.pixel(0, 0)), test::kWhite);
            EXPECT_EQ(gdi::colorOf(button.mask.pixel(15, 15)), test::kWhite);
        }
        EXPECT_TRUE(test::drawsAsBefore(*icon)) << c.name;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ButtonFacesTest, TheClipboardIsLeftAsItWasByEitherRoute)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const char* version : {"9.0", "11.0"}) {
        setWordVersion(QString::fromLatin1(version));
        start();
        auto data = new QMimeData;
        data->setText(QStringLiteral("the user's text"));
        data->setHtml(QStringLiteral("<b>the user's text</b>"));
        data->setData(QStringLiteral("text/rtf"), QByteArrayLiteral("{\\rtf1 the user's text}"));
        clipboard->setMimeData(data);

        const auto bar = word->CommandBars()->Add(QStringLiteral("Faces ") + QString::fromLatin1(version));
        const auto control = bar->Controls()->Add();
        ToolbarUtilities::SetButtonIcon(*control, icon);

        EXPECT_FALSE(control->Picture().isNull()) << version;
        EXPECT_EQ(control->Mask().isNull(), QByteArray(version) == "9.0") << version;
        const QMimeData* after = clipboard->mimeData();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->text(), QStringLiteral("the user's text")) << version;
        EXPECT_EQ(after->html(), QStringLiteral("<b>the user's text</b>")) << version;
        EXPECT_EQ(after->data(QStringLiteral("text/rtf")), QByteArrayLiteral("{\\rtf1 the user's text}")) << version;
        EXPECT_FALSE(after->hasImage()) << version;
        ToolbarUtilities::Terminate();
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}
