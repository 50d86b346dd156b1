#pragma once
// The full-size toolbar on its whole road: Word 11 with the product's bar in
// its full-size form, the toolbar library's entry class started for tests
// with the registry's real toolbars (each hooked on its window's bar window,
// with its real buttons and the library's advertisement factory), and the
// bar's commands reaching the recording stand-ins through the template glue.
//
//     TEST_F(ToolbarRoadTest, ...) {
//         host::DocumentWindow* second = addDocument();
//         QTest::mouseClick(barWindowOf(second), Qt::LeftButton, {}, centreOf(second, 2));
//     }
#include "platform/host/CommandBarWindow.h"
#include "services/blend/Blend.h"
#include "tests/toolbar/painting/ButtonsTestSupport.h"
#include "toolbar/download/Main2.h"
#include "toolbar/main/Main2.h"
#include "toolbar/painting/Toolbar.h"

#include <QApplication>

namespace quillo::test {

class ToolbarRoadTest : public ButtonsTest {
protected:
    void SetUp() override
    {
        ButtonsTest::SetUp();
        // What the library's advertisement factory makes: the package's
        // verifier and the cross-fade engine.
        registerQuilloToolbarDownload(ObjectFactory::instance());
        blend::registerQuilloBlend(ObjectFactory::instance());
        beforeStart();
        entry->startForTests(word.get(), properties(), info, QStringLiteral("QuilloPaper"), {});
        entry->HandleCreateDocument(false);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        entry->Quit();
        entry.reset();
        ButtonsTest::TearDown();
    }

    // What a test prepares before the entry class starts, and the settings
    // store the entry class is given.
    virtual void beforeStart() {}
    virtual addin::PropertiesPtr properties() const { return store; }

    // A new document, its window shown and active, announced as the glue does.
    host::DocumentWindow* addDocument()
    {
        word->Documents()->Add();
        host::DocumentWindow* w = word->ActiveWindow();
        w->resize(1400, 500);
        // Below the windows before it, so that the mouse finds it.
        w->move(0, 520 * (word->Documents()->Count() - 1));
        w->show();
        w->activateWindow();
        QApplication::processEvents();
        entry->HandleCreateDocument(false);
        QApplication::processEvents();
        return w;
    }
    std::shared_ptr<Toolbar> toolbarOf(host::DocumentWindow* w) const
    {
        return std::dynamic_pointer_cast<Toolbar>(entry->registry().Toolbars(forms::handleOf(w)));
    }
    host::CommandBarWindow* barWindowOf(host::DocumentWindow* w) const
    {
        const std::shared_ptr<Toolbar> t = toolbarOf(w);
        return t ? qobject_cast<host::CommandBarWindow*>(forms::widgetOf(t->hwnd())) : nullptr;
    }
    // The middle of a button as the window's toolbar reads its place.
    QPoint centreOf(host::DocumentWindow* w, qint16 index) const
    {
        const ButtonRect& r = toolbarOf(w)->buttons()->buttonRect(index);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // What a bar window shows, from its surface.
    static QImage surfaceOf(forms::Hwnd hwnd)
    {
        const gdi::Handle hdc = forms::getDC(hwnd);
        const QImage image = gdi::toImage(hdc);
        forms::releaseDC(hwnd, hdc);
        return image;
    }

    std::shared_ptr<toolbar::Main2> entry = std::make_shared<toolbar::Main2>();
};

}  // namespace quillo::test
