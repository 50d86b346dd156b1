#pragma once
// Fixtures for tests of a full-size toolbar window's buttons: a recording
// drop-down menu, a recording advertisement (with or without a picture of
// its own) and its factory, and Word 11 showing the product's bar in its
// full-size form in a document window, its commands reaching the recording
// stand-in libraries through the template glue.
//
//     TEST_F(ButtonsTest, ...) {
//         auto& b = makeButtons();                      // Initialize'd on the bar's window
//         b.HandleMouseMove(false, centre(9).x(), centre(9).y(), false);
//         EXPECT_EQ(windowPixel(rectOf(9).left, centre(9).y()), raisedLight());
//     }
#include "addin/Library.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/WindowSurfaces.h"
#include "platform/host/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/TemplateModule.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/Main2.h"
#include "services/properties/Properties.h"
#include "services/tooltip/Tooltip.h"
#include "tests/addin/StandIns.h"
#include "tests/toolbar/painting/PaintingSupport.h"
#include "tests/toolbar/utilities/ToolbarTestSupport.h"
#include "toolbar/interfaces/IAdvertisements.h"
#include "toolbar/interfaces/IAdvertisementsFactory.h"
#include "toolbar/interfaces/IToolbarButtons.h"
#include "toolbar/painting/Buttons.h"
#include "toolbar/painting/ButtonsMenu.h"
#include "toolbar/painting/Painter.h"

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace quillo::test {

using namespace quillo::toolbar;

// Every call on the menu, by name.
class RecordingMenu : public IButtonsMenu {
public:
    explicit RecordingMenu(QStringList& calls) : calls_(calls) {}
    void ToggleFootnoteEndnoteUI() override { calls_ << QStringLiteral("menu.ToggleFootnoteEndnoteUI"); }
    void Activate() override { calls_ << QStringLiteral("menu.Activate"); }

private:
    QStringList& calls_;
};

// An advertisement that records its calls; with `picture` set it answers
// that picture's context and size, else context 0 (no picture yet).
class RecordingAdvertisement : public IAdvertisements {
public:
    explicit RecordingAdvertisement(QStringList& calls) : calls_(calls) {}
    void Initialize(gdi::Handle hWnd) override { calls_ << QStringLiteral("ad.Initialize(%1)").arg(hWnd); }
    void ValueChanged(Array<bool>& ads) override { calls_ << QStringLiteral("ad.ValueChanged(%1)").arg(ads.size()); }
    void ReprimeTimerCycle(bool forceRestart) override
    {
        calls_ << QStringLiteral("ad.ReprimeTimerCycle(%1)").arg(forceRestart ? "true" : "false");
    }
    void getPictureStats(qint32& hdc, qint32& width, qint32& height) override
    {
        calls_ << QStringLiteral("ad.getPictureStats");
        hdc = picture ? picture->dc : 0;
        width = picture ? picture->image().width() : 0;
        height = picture ? picture->image().height() : 0;
    }
    void SwitchListener(gdi::Handle hWnd) override { calls_ << QStringLiteral("ad.SwitchListener(%1)").arg(hWnd); }
    void TimerTick(gdi::Handle hWnd, IToolbarButtons& theButtons) override
    {
        calls_ << QStringLiteral("ad.TimerTick(%1)").arg(hWnd);
        theButtons.PaintAd(true);
    }
    void ClickOnAd() override { calls_ << QStringLiteral("ad.ClickOnAd"); }

    std::unique_ptr<DrawingTarget> picture;

private:
    QStringList& calls_;
};

// A factory handing out one recording advertisement, recording the slot it
// was given.
class RecordingFactory : public IAdvertisementsFactory {
public:
    explicit RecordingFactory(QStringList& calls)
        : calls_(calls), advertisement(std::make_shared<RecordingAdvertisement>(calls))
    {
    }
    void Initialize(const std::shared_ptr<AdvertisementsCallbackStub>&) override {}
    void AfterPaint(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width, qint32 height) override
    {
        calls_ << QStringLiteral("factory.AfterPaint(%1, %2, %3, %4, %5)")
                      .arg(hWnd)
                      .arg(left)
                      .arg(top)
                      .arg(width)
                      .arg(height);
    }
    std::shared_ptr<IAdvertisements> Create(gdi::Handle hWnd, qint32 left, qint32 top, qint32 width,
                                            qint32 height) override
    {
        calls_
            << QStringLiteral("factory.Create(%1, %2, %3, %4, %5)").arg(hWnd).arg(left).arg(top).arg(width).arg(height);
        return advertisement;
    }
    void AlphaBlend(gdi::Handle, qint16, qint16, float) override {}
    bool UpdateToNewAds(gdi::Handle, qint32&, qint32&, qint16&) override { return false; }
    std::shared_ptr<IAdvertisement> Advertisement(qint16) override { return nullptr; }
    void removeUpdatedWindow(gdi::Handle) override {}

private:
    QStringList& calls_;

public:
    const std::shared_ptr<RecordingAdvertisement> advertisement;
};

// Word 11 with the template started over the recording stand-ins, one
// document whose window shows the product's bar in its full-size form
// (the advertisement slot shown 60 pixels wide, a separator before button
// 5), and the toolbar library's
// utilities started.
class ButtonsTest : public ToolbarWordTest {
protected:
    static constexpr int kSlotWidth = 60;

    void SetUp() override
    {
        ToolbarWordTest::SetUp();
        auto& f = ObjectFactory::instance();
        properties::registerProperties(f);
        tooltip::registerTooltip(f);
        registerHTTP(f);
        registerQuilloDefer(f);
        registerQuilloPaperDot(f);
        host::setMessageBoxAnswerer([](const host::MessageBoxRequest&) { return int(host::vbOK); });
        // A dropped menu (control 1's Execute) closes at once, nothing chosen.
        host::setAnswerDialogsWithDefaults(true);
        word->setVisible(false);
        word->templateModule().start();
        start();
        const host::CommandBarPtr bar = word->CommandBars()->find(QStringLiteral("QuilloPaper"));
        ASSERT_TRUE(bar);
        const host::CommandBarControlPtr slot = bar->Controls()->Item(Buttons::kAdvertButton);
        slot->setWidth(kSlotWidth);
        slot->setVisible(true);
        // A separator before button 5 leaves a gap between 4 and 5.
        bar->Controls()->Item(5)->setBeginGroup(true);
        word->Documents()->Add();
        window = word->ActiveWindow();
        ASSERT_TRUE(window);
        window->resize(1400, 500);
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        frame = forms::handleOf(window);
        barHwnd = ToolbarUtilities::ToolbarWindowHandle(frame);
        ASSERT_NE(barHwnd, 0);
        Journal::get().calls.clear();
    }
    void TearDown() override
    {
        buttons.reset();
        host::setAnswerDialogsWithDefaults(false);
        host::setMessageBoxAnswerer({});
        ToolbarWordTest::TearDown();
    }

    // The buttons of the bar's window, initialised with an advertisement.
    Buttons& makeButtons(bool needAdvert = true)
    {
        buttons = std::make_unique<Buttons>(std::make_unique<RecordingMenu>(calls), [this] { return factory; });
        buttons->Initialize(frame, barHwnd, needAdvert);
        return *buttons;
    }

    // A control's place in the bar window's pixels, from its shown button.
    QRect controlRect(int index) const
    {
        const host::CommandBarControlPtr c =
            word->CommandBars()->find(QStringLiteral("QuilloPaper"))->Controls()->Item(index);
        const QPoint origin = forms::widgetOf(barHwnd)->mapToGlobal(QPoint(0, 0));
        return {c->Left() - origin.x(), c->Top() - origin.y(), c->Width(), c->Height()};
    }
    QPoint centre(qint16 index) const
    {
        const ButtonRect& r = buttons->buttonRect(index);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // What the bar's window shows and what the back buffer holds.
    QImage windowImage() const
    {
        const gdi::Handle hdc = forms::getDC(barHwnd);
        const QImage image = gdi::toImage(hdc);
        forms::releaseDC(barHwnd, hdc);
        return image;
    }
    QImage backImage() const { return gdi::toImage(buttons->painter().backbuffer()); }
    static gdi::ColorRef at(const QImage& image, int x, int y) { return gdi::colorOf(image.pixel(x, y)); }
    // A button's rectangle of an image, as colours.
    QList<gdi::ColorRef> area(const QImage& image, qint16 index) const
    {
        const ButtonRect& r = buttons->buttonRect(index);
        return coloursOf(image.copy(r.left, r.top, r.right - r.left, r.bottom - r.top));
    }
    // The edge colours DrawEdge gives a raised and a sunken border at a
    // button's top-left pixel.
    static gdi::ColorRef edgeColour(qint32 edge)
    {
        DrawingTarget probe(8, 8, kWhite);
        gdi::drawEdge(probe.dc, {0, 0, 8, 8}, quint32(edge), gdi::BF_RECT);
        return probe.pixel(0, 0);
    }
    void moveCursorTo(const QPoint& barPoint) const
    {
        QCursor::setPos(forms::widgetOf(barHwnd)->mapToGlobal(barPoint));
    }

    StandIns libraries;
    QStringList calls;  // menu, factory and advertisement
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>(calls);
    host::DocumentWindow* window = nullptr;
    forms::Hwnd frame = 0;
    forms::Hwnd barHwnd = 0;
    std::unique_ptr<Buttons> buttons;
};

}  // namespace quillo::test
