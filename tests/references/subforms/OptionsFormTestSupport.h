#pragma once
// Shared pieces of the database options dialog's tests: the library started
// through its globals (a recording controller's adapter, or the shared
// database link's scripted worker), a recording tooltip, a product with an
// icon, and a stand-in reference form whose shown window owns the dialog and
// which passes the service's status to the dialog while it is loaded and
// visible, as the reference form does.
//
//     class MyTest : public test::OptionsFormFixture<test::ControllerFixture> {};
//     TEST_F(MyTest, X) {
//         RevizeRodeziroOptionsForm* dialog = open();
//         dialog->Button_Click(0);
//     }
#include "platform/graphics/Picture.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/controller/KwRefController.h"
#include "references/subforms/RevizeRodeziroOptionsForm.h"
#include "tests/references/controller/ControllerTestSupport.h"
#include "tests/support/RecordingTooltip.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace quillo::test {

class OptionsOwnerForm : public RecordingForm {
public:
    void RevizeRodeziroPostComplete(const QString& m) override
    {
        RecordingForm::RevizeRodeziroPostComplete(m);
        if (dialog && loadedForms(reference::context()).isLoaded(dialog) && dialog->isVisible())
            dialog->PostComplete(m);
    }
    QPointer<reference::RevizeRodeziroOptionsForm> dialog;
};

// The controller's adapter, which may answer during a synchronisation the
// dialog starts. The closing one the controller runs as it ends (at the
// fixture's tear-down, with no controller left to answer through) is only
// recorded.
class AnsweringAdapter : public RecordingAdapter {
public:
    void synchronize(bool rebuild, bool isClosing) override
    {
        RecordingAdapter::synchronize(rebuild, isClosing);
        if (onSynchronize && !isClosing)
            onSynchronize();
    }
    std::function<void()> onSynchronize;
};

class IconProduct : public StandInProduct {
public:
    IconProduct()
    {
        QImage face(16, 16, QImage::Format_ARGB32);
        face.fill(Qt::darkGreen);
        icon_ = std::make_shared<Picture>(face, QByteArray(), QByteArray("bmp"));
    }
    std::shared_ptr<Picture> TopLeftFormIcon() const override { return icon_; }

private:
    std::shared_ptr<Picture> icon_;
};

template <class Base>
class OptionsFormFixture : public Base {
public:
    OptionsFormFixture()
    {
        this->tooltipObject = tip;
        this->product = std::make_shared<IconProduct>();
        this->adapter = answering;
    }
    void SetUp() override
    {
        Base::SetUp();
        reference::collaborators().footnoteForm = [this] {
            owner = std::make_shared<OptionsOwnerForm>();
            this->form = owner;
            return owner;
        };
        reference::footnoteForm();
        owner->window->setWindowTitle(QStringLiteral("Reference form"));
        owner->window->setGeometry(100, 100, 600, 400);
        owner->window->show();
        owner->window->activateWindow();
        ASSERT_TRUE(hasFocusWindow(owner->window.get()));
    }
    void TearDown() override
    {
        delete dialog.data();
        Base::TearDown();
        owner.reset();
    }

    // A new dialog shown modeless over the stand-in form, as the form opens it.
    reference::RevizeRodeziroOptionsForm* open()
    {
        dialog = new reference::RevizeRodeziroOptionsForm(this->formSource(), Base::controller);
        owner->dialog = dialog;
        dialog->Show(0, owner->window.get());
        EXPECT_TRUE(hasFocusWindow(dialog.data()));
        return dialog;
    }
    QString caption() const { return dialog->StatusLabel()->text(); }
    static bool loaded()
    {
        return reference::installedController()->formIsLoaded(QStringLiteral("RevizeRodeziroOptionsForm"));
    }
    // Whether the window becomes the program's focus window (a dialog
    // counts as active in Qt's sense while its owner is, so that test
    // cannot tell).
    static bool hasFocusWindow(QWidget* window)
    {
        return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
    }
    // Makes a window of the program the active one and waits until it is.
    static void activate(QWidget* window)
    {
        window->activateWindow();
        EXPECT_TRUE(hasFocusWindow(window));
    }
    static void moveOver(QWidget* widget, QPoint at = {5, 5})
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    std::shared_ptr<AnsweringAdapter> answering = std::make_shared<AnsweringAdapter>();
    std::shared_ptr<RecordingTooltip> tip = std::make_shared<RecordingTooltip>();
    std::shared_ptr<OptionsOwnerForm> owner;
    QPointer<reference::RevizeRodeziroOptionsForm> dialog;
};

}  // namespace quillo::test
