#include "paper/forms/ConfigureForm.h"

#include "addin/ProductInfo.h"
#include "common/errortrap/rirProtector.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/ui/LoadedForms.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "helpers/word/StyleMetadata.h"
#include "paper/main/Callback.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/Dictionary.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "services/tooltip/Tooltip.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quillo::paper {

namespace props = CommonPropertyFunctions;
namespace wordx = CommonWordInteractionFunctions;

namespace {

const Module kModule("ConfigureForm");

const char* const kHeadingCaptions[] = {"Chapter", "Heading 1", "Heading 2", "Heading 3", "Heading 4"};
const char* const kPositionCaptions[] = {"Flush left", "Centered", "Indented"};
const char* const kFontStyleCaptions[] = {"Bold", "Italic", "Underline"};

const QString kCenteredTip = QStringLiteral("This format does not allow for centered page numbers.");
const QString kBottomCenteredTip = QStringLiteral("This format does not allow for bottom centered page numbers.");
const QString kDoubleSpaceTip = QStringLiteral(
    "This double spaces references that wrap to two or more lines.<br>It does not affect the spacing BETWEEN "
    "references.");

// An etched rule (grey over white), stretching across its row.
QFrame* etchedRule(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

bool documentOpen()
{
    const word::DocumentsPtr documents = wordx::Documents(paper::context());
    return documents && documents->Count() > 0;
}

}  // namespace

ConfigureForm::ConfigureForm()
{
    setWindowTitle(QStringLiteral("Configure QuilloPaper"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(forms::tahoma());
    buildControls();
    connectHandlers();
    layout()->activate();
    setFixedSize(sizeHint());
}

ConfigureForm::~ConfigureForm()
{
    // Taking the focus from a box runs its check on leaving; not while the
    // controls are going.
    mDestroying = true;
    for (QLineEdit* box : mMargin)
        box->clearFocus();
}

// ---- Layout ------------------------------------------------------------

void ConfigureForm::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 10);
    outer->setSpacing(6);

    // A section caption followed by an etched rule to the right edge; the
    // caption of the current document's settings ends in the help link.
    auto sectionHeader = [&](const QString& caption, QLabel* trailing = nullptr) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(new QLabel(caption, this));
        row->addWidget(etchedRule(this), 1);
        if (trailing)
            row->addWidget(trailing);
        outer->addLayout(row);
    };

    sectionHeader(QStringLiteral("Settings that affect all QuilloPaper documents"));
    auto* displayRow = new QHBoxLayout;
    displayRow->setContentsMargins(12, 0, 0, 0);
    mShowOutlineCheckBox = new QCheckBox(QStringLiteral("Outline in left hand pane"), this);
    mShowQuickBookmarkCheckBox = new QCheckBox(QStringLiteral("Show bookmark locations"), this);
    displayRow->addWidget(mShowOutlineCheckBox);
    displayRow->addSpacing(16);
    displayRow->addWidget(mShowQuickBookmarkCheckBox);
    displayRow->addStretch(1);
    outer->addLayout(displayRow);
    outer->addSpacing(4);

    mHelpLink = new QLabel(QStringLiteral("help"), this);
    QFont linkFont = mHelpLink->font();
    linkFont.setUnderline(true);
    mHelpLink->setFont(linkFont);
    mHelpLink->setStyleSheet(QStringLiteral("color: blue;"));
    mHelpLink->setCursor(Qt::PointingHandCursor);
    sectionHeader(QStringLiteral("Settings that affect only this QuilloPaper document"), mHelpLink);

    outer->addWidget(buildMarginSection());
    outer->addWidget(etchedRule(this));
    outer->addWidget(buildPageNumberSection());
    outer->addWidget(etchedRule(this));
    outer->addWidget(buildHeadingSection());
    outer->addWidget(etchedRule(this));

    mDoubleSpaceReferences =
        new QCheckBox(QStringLiteral("Double space references in Reference List/Bibliography "), this);
    outer->addWidget(mDoubleSpaceReferences);
    outer->addSpacing(6);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    mOkButton = new QPushButton(QStringLiteral("OK"), this);
    mOkButton->setDefault(true);
    mOkButton->setAutoDefault(true);
    mOkButton->setMinimumWidth(88);
    mCancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    // Enter presses the button that has the focus, and OK otherwise.
    mCancelButton->setAutoDefault(true);
    mCancelButton->setMinimumWidth(88);
    buttons->addWidget(mOkButton);
    buttons->addWidget(mCancelButton);
    outer->addLayout(buttons);
}

QWidget* ConfigureForm::buildMarginSection()
{
    auto* section = new QWidget(this);
    mSurfaces << section;
    auto* grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    grid->addWidget(new QLabel(QStringLiteral("Set Margins"), section), 0, 0, 1, 3);
    auto* startHead = new QLabel(QStringLiteral("Start of a major section"), section);
    auto* restHead = new QLabel(QStringLiteral("Rest of the section"), section);
    startHead->setAlignment(Qt::AlignCenter);
    restHead->setAlignment(Qt::AlignCenter);
    grid->addWidget(startHead, 1, 1);
    grid->addWidget(restHead, 1, 2);
    const char* const rows[] = {"Top", "Left", "Bottom", "Right"};
    for (int r = 0; r < 4; ++r) {
        auto* head = new QLabel(QString::fromLatin1(rows[r]), section);
        grid->addWidget(head, r + 2, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 0; i < 5; ++i) {
        mMargin[i] = new QLineEdit(section);
        mMargin[i]->setAlignment(Qt::AlignCenter);
        mMargin[i]->setObjectName(QStringLiteral("Margin%1").arg(i));
    }
    // Top row: the start of a major section (4) left of the rest (0); the
    // other boxes span both columns.
    grid->addWidget(mMargin[4], 2, 1);
    grid->addWidget(mMargin[0], 2, 2);
    grid->addWidget(mMargin[1], 3, 1, 1, 2);
    grid->addWidget(mMargin[2], 4, 1, 1, 2);
    grid->addWidget(mMargin[3], 5, 1, 1, 2);
    grid->setColumnMinimumWidth(0, 60);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return section;
}

QWidget* ConfigureForm::buildPageNumberSection()
{
    auto* section = new QWidget(this);
    mSurfaces << section;
    auto* grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(QStringLiteral("Place page numbers at"), section), 0, 0, 1, 2);
    grid->setColumnMinimumWidth(0, 12);
    // The caption-less labels lie beneath the options they cover, a little
    // larger than them (eventFilter keeps them there); created first, they
    // stay below them.
    mCenterMouseMoveHack = new QLabel(section);
    mCenterBottomMoveHack = new QLabel(section);
    mPageCenter = new QRadioButton(QStringLiteral("Upper center of page"), section);
    mPageUpperRight = new QRadioButton(QStringLiteral("Upper right hand corner"), section);
    mPageBottomCenter = new QRadioButton(QStringLiteral("Bottom center of page"), section);
    grid->addWidget(mPageCenter, 1, 1);
    grid->addWidget(mPageUpperRight, 2, 1);
    grid->addWidget(mPageBottomCenter, 3, 1);
    mCenterMouseMoveHack->lower();
    mCenterBottomMoveHack->lower();
    mPageCenter->installEventFilter(this);
    mPageBottomCenter->installEventFilter(this);
    grid->setColumnStretch(1, 1);
    return section;
}

QWidget* ConfigureForm::buildHeadingSection()
{
    auto* section = new QWidget(this);
    mSurfaces << section;
    auto* grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(0, 12);
    grid->addWidget(new QLabel(QStringLiteral("Change heading"), section), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Position"), section), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Font style"), section), 0, 3);
    // Each option group in a container of its own, so that the groups do
    // not share one exclusive selection.
    auto group = [&](int column, int rows) {
        auto* box = new QWidget(section);
        mSurfaces << box;
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        grid->addWidget(box, 1, column, rows, 1, Qt::AlignTop);
        return std::make_pair(box, v);
    };
    auto [headingBox, headingLayout] = group(1, 1);
    for (int i = 0; i < 5; ++i) {
        mHeadingOption[i] = new QRadioButton(QString::fromLatin1(kHeadingCaptions[i]), headingBox);
        headingLayout->addWidget(mHeadingOption[i]);
    }
    auto [positionBox, positionLayout] = group(2, 1);
    for (int i = 0; i < 3; ++i) {
        mFontOption[i] = new QRadioButton(QString::fromLatin1(kPositionCaptions[i]), positionBox);
        positionLayout->addWidget(mFontOption[i]);
    }
    auto [fontBox, fontLayout] = group(3, 1);
    for (int i = 0; i < 3; ++i) {
        mFontCheckBox[i] = new QCheckBox(QString::fromLatin1(kFontStyleCaptions[i]), fontBox);
        fontLayout->addWidget(mFontCheckBox[i]);
    }
    grid->setColumnStretch(4, 1);
    return section;
}

void ConfigureForm::connectHandlers()
{
    forms::onClick(mOkButton, [this] { OkButton_Click(); });
    forms::onClick(mCancelButton, [this] { CancelButton_Click(); });
    forms::onClick(mShowOutlineCheckBox, [this] { ShowOutlineCheckBox_Click(); });
    forms::onClick(mShowQuickBookmarkCheckBox, [this] { ShowQuickBookmarkCheckBox_Click(); });
    for (int i = 0; i < 5; ++i)
        forms::onClick(mHeadingOption[i], [this, i] { HeadingOption_Click(i); });
    for (int i = 0; i < 3; ++i) {
        forms::onClick(mFontOption[i], [this, i] { FontOption_Click(i); });
        forms::onClick(mFontCheckBox[i], [this, i] { FontCheckBox_Click(i); });
    }
    for (QLineEdit* box : mMargin) {
        forms::onChange(box, [this, box] { HandleTextFieldChange(box); });
        // Leaving a box is moving the focus within the dialog: not the
        // dialog losing the active window to another one, nor its end.
        forms::onLostFocus(box, [this, box] {
            if (!mDestroying && isVisible() && isActiveWindow())
                HandleTextFieldExit(box);
        });
    }
    forms::onMouseMove(mCenterMouseMoveHack, [this](int, int, int, int) { CenterMouseMoveHack_MouseMove(); });
    forms::onMouseMove(mCenterBottomMoveHack, [this](int, int, int, int) { CenterBottomMoveHack_MouseMove(); });
    forms::onMouseMove(mDoubleSpaceReferences, [this](int, int, int, int) { DoubleSpaceReferences_MouseMove(); });
    forms::onMouseMove(mHelpLink, [this](int, int, int, int) { helpLink_MouseMove(); });
    forms::onClick(mHelpLink, [this] { helpLink_Click(); });
    forms::onMouseMove(this, [this](int, int, int x, int y) { Form_MouseMove(x, y); });
}

// ---- Life cycle ----------------------------------------------------------

void ConfigureForm::resetControls()
{
    // Every opening starts from the controls' design values, as a freshly
    // loaded form does; no handler runs for them.
    QList<QObject*> controls{mShowOutlineCheckBox, mShowQuickBookmarkCheckBox, mPageCenter,
                             mPageUpperRight,      mPageBottomCenter,          mDoubleSpaceReferences};
    for (QLineEdit* box : mMargin)
        controls << box;
    for (QRadioButton* option : mHeadingOption)
        controls << option;
    for (int i = 0; i < 3; ++i)
        controls << mFontOption[i] << mFontCheckBox[i];
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject* control : controls)
        blockers.push_back(std::make_unique<QSignalBlocker>(control));
    mShowOutlineCheckBox->setChecked(false);
    mShowQuickBookmarkCheckBox->setChecked(false);
    mPageCenter->setChecked(true);
    setPageOptionEnabled(mPageCenter, true);
    setPageOptionEnabled(mPageBottomCenter, true);
    mDoubleSpaceReferences->setChecked(false);
    for (QLineEdit* box : mMargin) {
        box->clear();
        setTextColor(box, false);
    }
    mHeadingOption[0]->setChecked(true);
    mFontOption[0]->setChecked(true);
    for (QCheckBox* box : mFontCheckBox)
        box->setChecked(false);
    mOkButton->setEnabled(true);
    // The focus starts on the first control, as on a form just loaded.
    mShowOutlineCheckBox->setFocus();
}

bool ConfigureForm::run(const std::shared_ptr<PaperParams>& params, const QString& format,
                        const addin::ProductInfoPtr& serviceSettings, const std::shared_ptr<Callback>& callbackToMain)
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "run", {{"format", format}});
    bool result = false;
    f.run([&] {
        if (isVisible())
            return;
        loadedForms(ctx).load(this, QStringLiteral("ConfigureForm"));
        resetControls();
        mGaveChapterWarning = false;
        mFormat = format;
        const QString productName = serviceSettings ? serviceSettings->productName() : QString();
        setWindowTitle(QStringLiteral("Configure ") + productName);
        mCallbackToMain = callbackToMain;
        if (serviceSettings)
            if (const std::shared_ptr<Picture> icon = serviceSettings->TopLeftFormIcon())
                CommonUIFunctions::SetFormIcon(ctx, this, icon);
        mPaperParams = params;
        QString style = format;
        must(mPaperParams)->reset(style);
        loadSettings();
        CommonWordWindowFunctions::centerForm(ctx, this);
        exec();
        result = mPaperParams != nullptr;
        mPaperParams.reset();
        // Unloading the form by code: the shared tip goes with it, and so
        // does the callback.
        Form_QueryUnload(kUnloadByCode);
        Form_Unload();
    });
    if (f.left())
        mPaperParams.reset();
    return result;
}

void ConfigureForm::loadSettings()
{
    // Both boxes start unchecked: checking one runs its click handling,
    // which shows the stored setting in the window at once.
    forms::setValue(mShowOutlineCheckBox, asInt(mPaperParams->showOutline()) != 0);
    mOldShowOutline = asInt(mShowOutlineCheckBox->isChecked());
    forms::setValue(mShowQuickBookmarkCheckBox, asInt(mPaperParams->showQuickBookmark()) != 0);
    mOldShowQuickBookmark = asInt(mShowQuickBookmarkCheckBox->isChecked());

    // The stored position is selected even where the style disables it.
    if (mPaperParams->PageAtRight())
        forms::setValue(mPageUpperRight, true);
    else if (mPaperParams->PageAtBottom())
        forms::setValue(mPageBottomCenter, true);
    else
        forms::setValue(mPageCenter, true);
    setPageOptionEnabled(mPageCenter, mPaperParams->pageNumberCanBeCentered());
    setPageOptionEnabled(mPageBottomCenter, mPaperParams->pageNumberCanBeBottomCentered());

    forms::setValue(mDoubleSpaceReferences, asInt(mPaperParams->DoubleSpaceReferences()) != 0);

    forms::setText(mMargin[0], GetMarginString(mPaperParams->Margin(0)));
    forms::setText(mMargin[1], GetMarginString(mPaperParams->Margin(mPaperParams->IsPostgrad() ? 5 : 1)));
    for (int i = 2; i <= 4; ++i)
        forms::setText(mMargin[i], GetMarginString(mPaperParams->Margin(qint16(i))));

    mHeadings = mPaperParams->headings();
    HeadingOption_Click(0);
}

bool ConfigureForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // The label beneath "Upper center" reaches a little above and below
        // it; the one beneath "Bottom center" a little beyond its right and
        // lower edges.
        if (watched == mPageCenter)
            mCenterMouseMoveHack->setGeometry(mPageCenter->geometry().adjusted(0, -2, 0, 2));
        else if (watched == mPageBottomCenter)
            mCenterBottomMoveHack->setGeometry(mPageBottomCenter->geometry().adjusted(0, 0, 4, 4));
    }
    return QDialog::eventFilter(watched, event);
}

void ConfigureForm::setPageOptionEnabled(QRadioButton* option, bool enabled)
{
    option->setEnabled(enabled);
    option->setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void ConfigureForm::applyDocumentMap(bool on)
{
    if (!documentOpen())
        return;
    if (host::DocumentWindow* window = wordx::activeWindow(paper::context()))
        window->setDocumentMap(on);
}

void ConfigureForm::applyShowBookmarks(bool on)
{
    if (!documentOpen())
        return;
    if (host::DocumentWindow* window = wordx::activeWindow(paper::context()))
        window->View()->setShowBookmarks(on);
}

void ConfigureForm::ShowOutlineCheckBox_Click()
{
    Frame f(paper::context(), kModule, "ShowOutlineCheckBox_Click");
    f.run([&] { applyDocumentMap(mShowOutlineCheckBox->isChecked()); });
}

void ConfigureForm::ShowQuickBookmarkCheckBox_Click()
{
    Frame f(paper::context(), kModule, "ShowQuickBookmarkCheckBox_Click");
    f.run([&] { applyShowBookmarks(mShowQuickBookmarkCheckBox->isChecked()); });
}

void ConfigureForm::OkButton_Click()
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "OkButton_Click");
    f.run([&] {
        if (!mPaperParams || !isVisible())
            return;
        // Enter presses OK while the focus may still be in a margin box
        // whose text was never checked on leaving: check it now, as leaving
        // the box would have done.
        for (QLineEdit* box : mMargin)
            if (box == focusWidget())
                HandleTextFieldExit(box);
        // Every box must hold a valid margin before its value is read; a
        // failing one is marked and the dialog stays open.
        for (QLineEdit* box : mMargin) {
            if (!ValidateTextFieldSingle(box, kInchMark)) {
                mOkButton->setEnabled(false);
                return;
            }
        }
        if (!mOkButton->isEnabled())
            return;

        const float topStart = asPoints(mMargin[4]);
        const float top = asPoints(mMargin[0]);
        if (topStart < top) {
            host::msgBox(QStringLiteral("The \"Rest of the section\" Top margin (") + mMargin[0]->text() +
                             QStringLiteral(") cannot be") + QStringLiteral("\r\n") +
                             QStringLiteral("larger than the \"Start of a major section\" Top margin (") +
                             mMargin[4]->text() + QStringLiteral(")"),
                         host::vbExclamation | host::vbOKOnly, QStringLiteral("Invalid margin"));
            return;
        }
        const float left = asPoints(mMargin[1]);
        const float bottom = asPoints(mMargin[2]);
        const float right = asPoints(mMargin[3]);

        // The numbered-references flag belongs to the style being configured;
        // the spacing and table-of-contents flags to the document's style.
        const bool numbered = props::UseNumberedReferenceStyle(ctx, mFormat);
        const std::shared_ptr<Dictionary> meta = props::formatMetaData(ctx, QString());
        mPaperParams->Initialize(
            top, left, bottom, right, topStart, left, mShowOutlineCheckBox->isChecked(),
            mShowQuickBookmarkCheckBox->isChecked(), mPageUpperRight->isChecked(), mPageBottomCenter->isChecked(),
            mPageCenter->isEnabled(), mPageBottomCenter->isEnabled(), Variant(mHeadings),
            mDoubleSpaceReferences->isChecked(), numbered, metadata::isTrue(meta, metadata::kSpaceBeforeReferences),
            metadata::isTrue(meta, metadata::kSpaceAfterReferences),
            metadata::isTrue(meta, metadata::kUpdateTOCWithChapterNames), QString(), QString(),
            mPaperParams->PaperType());
        done(QDialog::Accepted);
        wordx::DisplayPageBoundaries(ctx);
    });
}

void ConfigureForm::cancelSteps()
{
    if ((asInt(mShowOutlineCheckBox->isChecked()) != mOldShowOutline ||
         asInt(mShowQuickBookmarkCheckBox->isChecked()) != mOldShowQuickBookmark) &&
        documentOpen()) {
        // Both go back to the stored settings, even when one box changed.
        applyDocumentMap(mOldShowOutline != 0);
        applyShowBookmarks(mOldShowQuickBookmark != 0);
    }
    mPaperParams.reset();
}

void ConfigureForm::CancelButton_Click()
{
    Frame f(paper::context(), kModule, "CancelButton_Click");
    f.run([&] { cancelSteps(); }) && f.run([&] { done(QDialog::Rejected); });
}

void ConfigureForm::reject() { CancelButton_Click(); }

void ConfigureForm::closeEvent(QCloseEvent* event)
{
    // The window's close box or system menu: not unloaded here, but
    // cancelled; `run` unloads the form once it is hidden.
    if (Form_QueryUnload(kUnloadByUser))
        event->ignore();
}

bool ConfigureForm::Form_QueryUnload(int unloadMode)
{
    Frame f(paper::context(), kModule, "Form_QueryUnload", {{"UnloadMode", unloadMode}});
    bool cancel = false;
    f.run([&] {
        if (unloadMode == kUnloadByUser) {
            cancel = true;
            if (isVisible())
                CancelButton_Click();
        }
    });
    hideTooltip();
    return cancel;
}

void ConfigureForm::Form_Unload()
{
    Frame f(paper::context(), kModule, "Form_Unload");
    f.run([&] { mCallbackToMain.reset(); });
    loadedForms(paper::context()).unload(this);
}

void ConfigureForm::unload()
{
    Frame f(paper::context(), kModule, "unload");
    f.run([&] {
        // A dialog still open is cancelled: its run unloads it on the way
        // out. One that is closed is unloaded here.
        if (isVisible()) {
            CancelButton_Click();
            return;
        }
        Form_QueryUnload(kUnloadByCode);
        Form_Unload();
    });
}

// ---- Tips and help -------------------------------------------------------

void ConfigureForm::hideTooltip()
{
    Frame f(paper::context(), kModule, "hideTooltip");
    f.run([&] {
        if (auto tip = props::tooltip(paper::context()))
            tip->Hide();
    });
}

void ConfigureForm::showTip(const QString& text)
{
    if (auto tip = props::tooltip(paper::context()))
        tip->Show(forms::handleOf(this), text);
}

void ConfigureForm::CenterMouseMoveHack_MouseMove()
{
    Frame f(paper::context(), kModule, "CenterMouseMoveHack_MouseMove");
    f.run([&] {
        if (!mPageCenter->isEnabled())
            showTip(kCenteredTip);
    });
}

void ConfigureForm::CenterBottomMoveHack_MouseMove()
{
    Frame f(paper::context(), kModule, "CenterBottomMoveHack_MouseMove");
    f.run([&] {
        if (!mPageBottomCenter->isEnabled())
            showTip(kBottomCenteredTip);
    });
}

void ConfigureForm::DoubleSpaceReferences_MouseMove()
{
    Frame f(paper::context(), kModule, "DoubleSpaceReferences_MouseMove");
    f.run([&] { showTip(kDoubleSpaceTip); });
}

void ConfigureForm::Form_MouseMove(int x, int y)
{
    Frame f(paper::context(), kModule, "Form_MouseMove");
    f.run([&] {
        // Moves over a control reach the form too (Qt passes on what a
        // control does not take): only the bare surface hides the tip.
        QWidget* under = childAt(forms::twipsToPixels(x), forms::twipsToPixels(y));
        const bool rule = qobject_cast<QFrame*>(under) && !qobject_cast<QLabel*>(under);
        const bool bare = !under || rule || mSurfaces.contains(under);
        if (bare)
            hideTooltip();
    });
}

void ConfigureForm::helpLink_MouseMove()
{
    Frame f(paper::context(), kModule, "helpLink_MouseMove");
    f.run([&] { CommonUIFunctions::SetCursor(paper::context(), CommonUIFunctions::cursor::Hand); });
}

void ConfigureForm::helpLink_Click()
{
    Frame f(paper::context(), kModule, "helpLink_Click");
    f.run([&] {
        if (mCallbackToMain)
            mCallbackToMain->ShowHelp(2);
    });
}

}  // namespace quillo::paper
