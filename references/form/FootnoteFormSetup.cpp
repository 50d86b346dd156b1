// The reference form's one-time set-up, what it does for the controller
// (frame settings, filling the fields) and the placement beside the document
// window.
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/host/DocumentWindow.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Selection.h"
#include "references/Library.h"
#include "references/controller/KwRefController.h"
#include "references/form/FootnoteForm.h"
#include "references/form/FormController.h"
#include "references/frames/EntryFrames.h"
#include "references/subforms/PaneControls.h"
#include "references/subforms/RTFBoxWrapper.h"
#include "references/subforms/ReferenceFrameProxy.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace quillo::reference {

namespace {

const Module kModule("FootnoteForm");

// The entry-frame container's place on the form, in pixels.
constexpr int kContainerLeftPixels = 8;
constexpr int kContainerTopPixels = 56;
constexpr int kContainerTabIndex = 6;

}  // namespace

bool FootnoteForm::ReInitialize()
{
    bool ran = false;
    Frame f(context(), kModule, "ReInitialize", {}, this);
    f.run([&] {
        if (mReferenceFrameProxy)
            return;
        QStringList displayNames;
        initializeRTFBoxWrappers();
        initializeFrameContainer(displayNames);
        initializeComboBoxes(displayNames);
        InitializeHidingControls();
        ran = true;
    });
    return ran;
}

void FootnoteForm::initializeRTFBoxWrappers()
{
    Frame f(context(), kModule, "initializeRTFBoxWrappers", {}, this);
    f.run([&] {
        const char* checkTags[] = {"FootnoteCheckBox", "BibliographyCheckBox"};
        const char* pasteTags[] = {"FootnotePasteButton", "BibliographyPasteButton"};
        for (int i = 0; i < 2; ++i) {
            auto pane = std::make_shared<RTFBoxWrapper>(mController.source(), mInserters);
            pane->Initialize(
                i == 0, std::make_shared<RichTextBoxControl>(mRichTextBox(i)),
                std::make_shared<CheckBoxControl>(static_cast<QCheckBox*>(GetTag(QString::fromLatin1(checkTags[i])))),
                std::make_shared<CommandButtonControl>(
                    static_cast<QPushButton*>(GetTag(QString::fromLatin1(pasteTags[i])))),
                std::make_shared<ComboBoxControl>(ChooseOutputTypeComboBox()));
            mRtfBox.at(size_t(i)) = pane;
        }
    });
}

void FootnoteForm::initializeFrameContainer(QStringList& displayNames)
{
    Frame f(context(), kModule, "initializeFrameContainer", {}, this);
    f.run([&] {
        mReferenceFrameProxy = std::make_shared<ReferenceFrameProxy>(asSource(), mController.source());
        auto container = ObjectFactory::instance().createAs<frames::IEntryFrameContainer>(
            QString::fromLatin1(frames::kContainerProgId));
        if (!container)
            throw Error(429, QStringLiteral("ActiveX component can't create object"), QString::fromLatin1(kFormName));
        QWidget* control = container->widget();
        control->setParent(this);
        control->setObjectName(QStringLiteral("FrameContainer"));
        // An opaque control: the design's lines under its area stay hidden.
        control->setAutoFillBackground(true);
        control->move(kContainerLeftPixels, kContainerTopPixels);
        control->setVisible(true);
        // Tab index 6: after the top row's controls, before the preview row.
        setTabOrder(mComboBox(1), control);
        setTabOrder(control, mCommandButton(0));
        container->Initialize(mReferenceFrameProxy, displayNames);
        mFrameContainer = container;
    });
}

void FootnoteForm::initializeComboBoxes(const QStringList& displayNames)
{
    Frame f(context(), kModule, "initializeComboBoxes", {}, this);
    f.run([&] {
        suppressReferenceListViewChange = true;
        suppressUpdatePreviewPanes = true;
        QComboBox* styles = ChooseFormatComboBox();
        for (const QString& name : CommonPropertyFunctions::formatDisplayNames(context()))
            forms::addItem(styles, name);
        forms::setListIndex(styles, styles->findText(CommonPropertyFunctions::formatType(context())));
        initializeReferenceTypeComboBox(displayNames);
        suppressReferenceListViewChange = false;
        suppressUpdatePreviewPanes = false;
    });
}

void FootnoteForm::initializeReferenceTypeComboBox(const QStringList& displayNames)
{
    Frame f(context(), kModule, "initializeReferenceTypeComboBox", {}, this);
    f.run([&] {
        QComboBox* kinds = ReferenceTypeComboBox();
        for (const QString& name : displayNames)
            forms::addItem(kinds, name);
        mIsInitializing = true;
        forms::setListIndex(kinds, kinds->findText(displayNames.value(0)));
        mIsInitializing = false;
    });
}

void FootnoteForm::InitializeHidingControls()
{
    Frame f(context(), kModule, "InitializeHidingControls", {}, this);
    f.run([&] {
        mButtons = {UpdateButton(), RemoveButton(), InsertButton(), InsertAndCloseButton(), CloseButton()};
        mReferenceControls = {
            mLine4(0),        mLine4(1),  HideReferenceListButton(), mRevizeRodeziroLine,    mSearchButton,
            mQuilloHuntLabel, mSearchBox, mRevizeRodeziroLabel,      mRevizeRodeziroOptions, mReferenceListView};
        mReferenceControls += mButtons;
    });
}

void FootnoteForm::FrameSettings(qint32 whichType, StringArray& settings, Array<qint16>& ReferenceFormDisplayIndex,
                                 qint16& keyIndex, Array<qint16>& controlIndicies,
                                 std::shared_ptr<Dictionary>& keyToInternalIndex)
{
    Frame f(context(), kModule, "FrameSettings", {{"whichType", whichType}}, this);
    f.run([&] { ReInitialize(); }) && f.run([&] {
        if (!mFrameContainer)
            throw Error::objectNotSet(QString::fromLatin1(kFormName));
        QStringList settingsList = settings.values();
        QList<qint16> displayIndex = ReferenceFormDisplayIndex.values();
        QList<qint16> stored = controlIndicies.values();
        mFrameContainer->FrameSettings(qint16(whichType), settingsList, displayIndex, keyIndex, stored,
                                       keyToInternalIndex);
        settings = StringArray::fromList(settingsList);
        ReferenceFormDisplayIndex = Array<qint16>::fromList(displayIndex);
        controlIndicies = Array<qint16>::fromList(stored);
    });
}

void FootnoteForm::SynchronizeFieldsWithModel(const StringArray& values)
{
    Frame f(context(), kModule, "SynchronizeFieldsWithModel", {}, this);
    f.run([&] {
        if (!mFrameContainer)
            throw Error::objectNotSet(QString::fromLatin1(kFormName));
        // Restored afterwards, not cleared: a style change that clears the
        // entry on its way, and the kind switch of a paste, keep their
        // previews suppressed until their end.
        const bool wasSuppressing = suppressUpdatePreviewPanes;
        suppressUpdatePreviewPanes = true;
        const qint16 kind = qint16(formController()->currentModelType());
        try {
            mFrameContainer->SynchronizeFieldsWithModel(kind, values.values());
        } catch (...) {
            suppressUpdatePreviewPanes = wasSuppressing;
            throw;
        }
        suppressUpdatePreviewPanes = wasSuppressing;
    });
}

int FootnoteForm::screenHeightTwips() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? forms::pixelsToTwips(screen->geometry().height()) : 0;
}

bool FootnoteForm::documentWorkArea(QRect& workArea) const
{
    bool isMailEditor = false;
    QWidget* window = forms::widgetOf(CommonWordWindowFunctions::ActiveDocumentHandle(context(), isMailEditor));
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    workArea = screen->availableGeometry();
    return true;
}

void FootnoteForm::keepClearOfCaretLine(const QRect& work)
{
    // The caret's line on screen, with a margin of a line's height or so.
    host::DocumentWindow* window = CommonWordInteractionFunctions::activeWindow(context());
    const word::SelectionPtr selection = CommonWordInteractionFunctions::Selection(context());
    if (!window || !selection || !window->isVisible())
        return;
    const word::RangePtr at = selection->Range()->Duplicate();
    at->SetRange(selection->Start(), selection->Start());
    int left = 0, top = 0, width = 0, height = 0;
    window->GetPoint(left, top, width, height, at);
    if (height <= 0)
        return;
    constexpr int kMargin = 12;
    // The outer frame, title bar included: before the form's first showing
    // the window manager has not told its frame yet, so the frame is the
    // estimate the twips geometry uses; a bare client rectangle would put
    // the form's bottom, its buttons, a title bar's height below the screen.
    const QMargins border = forms::windowFrame(this);
    const QRect frame(frameGeometry().topLeft(), QSize(this->width() + border.left() + border.right(),
                                                       this->height() + border.top() + border.bottom()));
    const QRect band(window->geometry().left(), top - kMargin, window->geometry().width(), height + 2 * kMargin);
    if (!frame.intersects(band))
        return;
    // Below the line when the form fits there, else above it; else on the
    // side with more room, inside the screen, and the text scrolls so that
    // the line shows beside the form.
    const int roomBelow = work.bottom() - band.bottom();
    const int roomAbove = band.top() - work.top();
    int y = frame.top();
    if (roomBelow >= frame.height())
        y = band.bottom() + 1;
    else if (roomAbove >= frame.height())
        y = band.top() - frame.height();
    else
        y = roomBelow >= roomAbove ? work.bottom() + 1 - frame.height() : work.top();
    y = std::clamp(y, work.top(), std::max(work.top(), work.bottom() + 1 - frame.height()));
    // move() places the frame, as frameGeometry() gives it.
    move(x(), y);
    const QRect placed(frame.left(), y, frame.width(), frame.height());
    if (!placed.intersects(band))
        return;
    auto* scroll = window->findChild<QScrollArea*>();
    if (!scroll)
        return;
    QScrollBar* bar = scroll->verticalScrollBar();
    // Positive moves the text up: the line above a form in the lower part.
    const int delta =
        placed.center().y() > band.center().y() ? band.bottom() - placed.top() + 1 : band.top() - placed.bottom() - 1;
    bar->setValue(bar->value() + delta);
}

void FootnoteForm::PositionWindow()
{
    Frame f(context(), kModule, "PositionWindow", {}, this);
    QRect work;
    bool found = false;
    // Each step can fail alone: a screen that cannot be asked leaves the
    // fallback below.
    f.run([&] { found = documentWorkArea(work); });
    if (found) {
        f.run([&] {
            const int top = (forms::pixelsToTwips(work.height()) - forms::windowHeightTwips(this)) / 2 +
                            forms::pixelsToTwips(work.top());
            const int left = forms::pixelsToTwips(work.left());
            move(forms::twipsToPixels(left), forms::twipsToPixels(top));
        });
        // A placement over the line being written would hide it.
        resumeNext([&] { keepClearOfCaretLine(work); });
        return;
    }
    f.run([&] {
        if (windowState() == Qt::WindowNoState) {
            const int top = (screenHeightTwips() - forms::windowHeightTwips(this)) / 2;
            move(x(), forms::twipsToPixels(top));
        }
    });
}

}  // namespace quillo::reference
