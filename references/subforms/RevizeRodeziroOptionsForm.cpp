#include "references/subforms/RevizeRodeziroOptionsForm.h"

#include "addin/ProductInfo.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/ui/LoadedForms.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "references/Library.h"
#include "references/Product.h"
#include "references/controller/Collaborators.h"
#include "references/controller/KwRefController.h"
#include "services/tooltip/Tooltip.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace quillo::reference {

namespace {

const Module kModule("RevizeRodeziroOptionsForm");

const QString kChooseAnOption = QStringLiteral("Please choose an option");

qint16 mouseButtons(Qt::MouseButtons buttons)
{
    return qint16((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                  (buttons & Qt::MiddleButton ? 4 : 0));
}

qint16 shiftKeys(Qt::KeyboardModifiers modifiers)
{
    return qint16((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                  (modifiers & Qt::AltModifier ? 4 : 0));
}

std::shared_ptr<tooltip::IMain2> optionsTooltip()
{
    auto tip = CommonPropertyFunctions::tooltip(context());
    if (!tip)
        throw Error::objectNotSet(QStringLiteral("RevizeRodeziroOptionsForm"));
    return tip;
}

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                           int height)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(forms::tahoma());
    forms::setGeometryTwips(button, left, top, width, height);
    forms::setCaption(button, caption);
    return button;
}

}  // namespace

RevizeRodeziroOptionsForm::RevizeRodeziroOptionsForm(FootnoteFormSource form, KwRefControllerSource controller,
                                                     QWidget* parent)
    : forms::PopupForm(parent), mForm(std::move(form)), mController(std::move(controller))
{
    setObjectName(QString::fromLatin1(kFormName));
    setWindowTitle(QStringLiteral("Advanced Options for My RevizeRodeziro"));
    // Fixed single border, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(forms::tahoma());
    setFixedSize(forms::twipsSize(4455, 2310));

    mStatusLabel = new QLabel(this);
    mStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    QFont bold = forms::tahoma();
    bold.setBold(true);
    mStatusLabel->setFont(bold);
    forms::setGeometryTwips(mStatusLabel, 120, 120, 4200, 195);
    forms::setCaption(mStatusLabel, kChooseAnOption);

    // Outside the client area, yet shown and able to take the keyboard
    // focus, so that no visible button looks focused when the dialog opens.
    mTakeFocusButton = commandButton(this, QStringLiteral("TakeFocusButton"), QStringLiteral("TakeFocusButton"), -20000,
                                     2160, 1455, 375);
    mTakeFocusButton->setFocusPolicy(Qt::StrongFocus);
    mButton.add(0, commandButton(this, QStringLiteral("Button"), QStringLiteral("&Synchronize with server"), 120, 480,
                                 4215, 495));
    mButton.add(1, commandButton(this, QStringLiteral("Button"), QStringLiteral("&Rebuild RevizeRodeziro"), 120, 1080,
                                 4215, 495));
    mCloseButton = commandButton(this, QStringLiteral("CloseButton"), QStringLiteral("&Close"), 120, 1680, 4215, 495);
    // Esc presses Close, and so does the automatic answer: the dialog has
    // no default button of its own.
    setCancelButton(mCloseButton);

    setTabOrder(mTakeFocusButton, mButton(0));
    setTabOrder(mButton(0), mButton(1));
    setTabOrder(mButton(1), mCloseButton);

    mButton.onClick([this](int index) { Button_Click(qint16(index)); });
    for (const int index : mButton.indexes())
        forms::onMouseMove(mButton(index), [this, index](int button, int shift, int x, int y) {
            Button_MouseMove(qint16(index), qint16(button), qint16(shift), float(x), float(y));
        });
    connect(mCloseButton, &QPushButton::clicked, this, [this] { CloseButton_Click(); });

    // Moves reach the surface's handler only over the bare surface: a
    // control takes its own, or swallows them.
    setMouseTracking(true);
    forms::stopMouseMoves(this);

    loadedForms(context()).load(this, QString::fromLatin1(kFormName));
}

RevizeRodeziroOptionsForm::~RevizeRodeziroOptionsForm() { loadedForms(context()).unload(this); }

QString RevizeRodeziroOptionsForm::synchronizeTooltip(const QString& productName)
{
    return QStringLiteral("Synchronizes the master copy on the server with<br>the references that have been changed "
                          "in your<br>RevizeRodeziro.<br><br>") +
           productName + QStringLiteral(" does this for you when you exit Word.");
}

QString RevizeRodeziroOptionsForm::rebuildTooltip(const QString& productName)
{
    return QStringLiteral("Uploads your entire RevizeRodeziro to the<br>server, and then overwrites your "
                          "RevizeRodeziro<br>with the master copy on the server.<br><br>This is a good way to "
                          "import all the<br>references from an ") +
           productName + QStringLiteral(" document.");
}

void RevizeRodeziroOptionsForm::Form_Activate()
{
    Frame f(context(), kModule, "Form_Activate", {}, this);
    f.run([&] { forms::setCaption(mStatusLabel, kChooseAnOption); }) && f.run([&] {
        auto info = productInfo();
        if (!info)
            throw Error::objectNotSet(QStringLiteral("RevizeRodeziroOptionsForm"));
        CommonUIFunctions::SetFormIcon(context(), this, info->TopLeftFormIcon());
    });
}

void RevizeRodeziroOptionsForm::Button_Click(qint16 Index)
{
    Frame f(context(), kModule, "Button_Click", {{"Index", Index}}, this);
    f.run([&] {
        if (!requiredForm(mForm, QString::fromLatin1(kFormName))->clickUpdate())
            return;
        bool rebuild = Index != 0;
        bool isClosing = false;
        // The caption comes first: a status that arrives during the call wins.
        forms::setCaption(mStatusLabel, rebuild ? QStringLiteral("Rebuilding database...")
                                                : QStringLiteral("Synchronizing with server..."));
        requiredController(mController, QString::fromLatin1(kFormName))
            ->synchronizeRevizeRodeziroToServer(rebuild, isClosing);
    });
}

void RevizeRodeziroOptionsForm::PostComplete(QString statusMessage)
{
    Frame f(context(), kModule, "PostComplete", {{"statusMessage", statusMessage}}, this);
    f.run([&] {
        // The service's account states compare exactly, case included.
        const bool accountState =
            statusMessage == QLatin1String("no_email") || statusMessage == QLatin1String("account_disabled");
        forms::setCaption(mStatusLabel, accountState ? QStringLiteral("Please sign in again") : statusMessage);
    });
}

void RevizeRodeziroOptionsForm::Button_MouseMove(qint16 Index, qint16 Button, qint16 Shift, float X, float Y)
{
    Frame f(context(), kModule, "Button_MouseMove",
            {{"Index", Index}, {"Button", Button}, {"Shift", Shift}, {"X", X}, {"Y", Y}}, this);
    f.run([&] {
        const QString product = productName();
        optionsTooltip()->Show(forms::handleOf(this),
                               Index == 0 ? synchronizeTooltip(product) : rebuildTooltip(product));
    });
}

void RevizeRodeziroOptionsForm::Form_MouseMove(qint16 Button, qint16 Shift, float X, float Y)
{
    Frame f(context(), kModule, "Form_MouseMove", {{"Button", Button}, {"Shift", Shift}, {"X", X}, {"Y", Y}}, this);
    f.run([&] { optionsTooltip()->Hide(); });
}

void RevizeRodeziroOptionsForm::CloseButton_Click()
{
    Frame f(context(), kModule, "CloseButton_Click", {}, this);
    f.run([&] { Unload(); });
}

void RevizeRodeziroOptionsForm::Form_Unload(bool&)
{
    Frame f(context(), kModule, "Form_Unload", {}, this);
    f.run([&] { loadedForms(context()).unload(this); });
}

void RevizeRodeziroOptionsForm::setVisible(bool visible)
{
    // Placed and focused before the window shows, not from its show event:
    // on X11 a window moved and activated from its own show event can stay
    // unpainted until it is moved again.
    const bool opening = visible && !isVisible();
    if (opening) {
        centerOnOwner();
        mTakeFocusButton->setFocus(Qt::ActiveWindowFocusReason);
    }
    forms::PopupForm::setVisible(visible);
    // Showing makes the dialog the active window, as it did on Windows.
    if (opening)
        activateWindow();
}

void RevizeRodeziroOptionsForm::centerOnOwner()
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner)
        return;
    // A window's move places its frame. Before the first showing the window
    // system has not framed the dialog yet: its owner's frame, drawn by the
    // same window manager, stands for the dialog's.
    QSize frame = frameGeometry().size();
    if (frame == size()) {
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        frame += QSize(outer.width() - inner.width(), outer.height() - inner.height());
    }
    move(owner->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void RevizeRodeziroOptionsForm::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Form_MouseMove(mouseButtons(event->buttons()), shiftKeys(event->modifiers()), float(forms::pixelsToTwips(at.x())),
                   float(forms::pixelsToTwips(at.y())));
    event->accept();
}

void RevizeRodeziroOptionsForm::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("StatusLabel.Caption"), mStatusLabel ? mStatusLabel->text() : QString());
}

}  // namespace quillo::reference
