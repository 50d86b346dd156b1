// The start-up dialog's step 3 and its folding: the title-page fields with
// their remembered values, the arrow buttons that fold the sections block
// and the title-page block away, the hover tips, the help and editing
// links, and folding on screens shorter than the dialog.
//
// Units: the dialog's own surface measures in points (20 twips), controls
// inside the frames in twips, the dialog's outer height in twips.
#include "paper/forms/StartupForm.h"

#include "addin/ProductInfo.h"
#include "common/errortrap/rirProtector.h"
#include "common/runtime/RegistryFunctions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "paper/main/Callback.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/RequiredAs.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowHandles.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/DocumentProperty.h"
#include "services/http/IHttp.h"
#include "services/string/KwString.h"
#include "services/tooltip/Tooltip.h"
#include "styles/interface/Main2.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <climits>
#include <cmath>

namespace quillo::paper {

namespace props = CommonPropertyFunctions;
namespace wordx = CommonWordInteractionFunctions;

namespace {

const Module kModule("StartupForm");

using forms::heightTwips;
using forms::setGeometryTwips;
using forms::topTwips;

constexpr int kTwipsPerPoint = 20;
// Where the title-page block sits below the sections block, in points.
constexpr int kWrapperTopPoints = 225;
// Where OK and Cancel sit below the hint check box, in twips inside the
// title-page block: their place when that block shows.
constexpr int kButtonsTop = 3615;
constexpr int kTitleFields = 7;
// The dialog's designed height, in twips.
constexpr int kDesignHeight = 8670;
constexpr qint32 kHandCursor = 32649;
const QString kTipSeparator = QStringLiteral("^^^");
const QChar kDependencySeparator(8);

// An etched rule (grey over white) from x1 to x2 at y, in twips.
QFrame* titleEtchedRule(QWidget* parent, int x1, int x2, int y)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(forms::twipsToPixels(x1), forms::twipsToPixels(y) - 1, forms::twipsToPixels(x2 - x1), 2);
    return line;
}

QLabel* hyperlink(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    forms::makeHyperlink(label);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// A borderless frame that holds other controls.
QFrame* plainFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

std::shared_ptr<tooltip::IMain2> sharedTooltip()
{
    auto tip = props::tooltip(paper::context());
    if (!tip)
        throw Error::objectNotSet();
    return tip;
}

bool titleDocumentOpen() { return wordx::Documents(paper::context())->Count() > 0; }

}  // namespace

// ---- Building ---------------------------------------------------------------

QImage StartupForm::arrowGlyph(int index)
{
    // 7 x 6 pixels, the top two rows transparent, the triangle in rows of
    // 1, 3, 5 and 7 pixels below: apex up for 0, down for 1.
    QImage glyph(7, 6, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    for (int row = 0; row < 4; ++row) {
        const int width = index == 0 ? 2 * row + 1 : 7 - 2 * row;
        const int left = (7 - width) / 2;
        for (int x = left; x < left + width; ++x)
            glyph.setPixelColor(x, row + 2, Qt::black);
    }
    return glyph;
}

void StartupForm::buildTitlePageControls()
{
    QFont bold = font();
    bold.setBold(true);

    // The two arrow pictures the fold buttons take theirs from.
    for (int i = 0; i < 2; ++i) {
        mArrow[i] = new QLabel(this);
        mArrow[i]->setPixmap(QPixmap::fromImage(arrowGlyph(i)));
        setGeometryTwips(mArrow[i], i == 0 ? 3960 : 4320, 60, 495, 255);
        mArrow[i]->hide();
    }
    auto foldButton = [this](QWidget* parent) {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(true);
        button->setIcon(QIcon(mArrow[0]->pixmap()));
        button->setIconSize(QSize(7, 6));
        button->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
        return button;
    };

    // Step 2's fold button, left of its heading.
    mHideSectionsFrame = foldButton(this);
    setGeometryTwips(mHideSectionsFrame, 120, 2055, 180, 195);

    // Step 3: everything below the sections block moves as one piece.
    mTitlePageWrapperFrame = plainFrame(this);
    setGeometryTwips(mTitlePageWrapperFrame, 0, kWrapperTopPoints * kTwipsPerPoint, 6375, 4065);
    QWidget* wrapper = mTitlePageWrapperFrame;

    mHideTitlePageFrame = foldButton(wrapper);
    setGeometryTwips(mHideTitlePageFrame, 120, 0, 180, 195);
    mTitleFrameLabel = new QLabel(QStringLiteral("Step 3: Enter the title page information (optional)"), wrapper);
    mTitleFrameLabel->setFont(bold);
    forms::moveTwips(mTitleFrameLabel, 360, 0);
    mTitleFrameLabel->adjustSize();
    titleEtchedRule(wrapper, 0, 76, 90);
    titleEtchedRule(wrapper, forms::pixelsToTwips(mTitleFrameLabel->geometry().right()) + 60, 6165, 90);

    mTitleFrame = plainFrame(wrapper);
    setGeometryTwips(mTitleFrame, 109, 300, 6015, 2835);
    for (int i = 0; i < kTitleFields; ++i) {
        mTitleLabel[i] = new QLabel(QStringLiteral("Label"), mTitleFrame);
        forms::setAutoSize(mTitleLabel[i], true);
        setGeometryTwips(mTitleLabel[i], 0, 60 + 420 * i, 375, 195);
        mTitleLabel[i]->hide();
        mText[i] = new QLineEdit(mTitleFrame);
        setGeometryTwips(mText[i], 1660, 420 * i, 4300, 315);
        mText[i]->hide();
        forms::onChange(mText[i], [this, i] { Text_Change(i); });
        // Leaving a field is moving the focus within the dialog: not the
        // dialog losing the active window to another one, nor its hiding.
        forms::onLostFocus(mText[i], [this, i] {
            if (isVisible() && isActiveWindow())
                Text_LostFocus(i);
        });
        forms::onMouseMove(mText[i], [this, i](int, int, int, int) { Text_MouseMove(i); });
    }

    mMarlowHints = new QCheckBox(QStringLiteral("Add Professor Marlow's hints to each section"), wrapper);
    mMarlowHints->setChecked(true);
    setGeometryTwips(mMarlowHints, 560, 3240, 3495, 255);
    mEditingLink = hyperlink(wrapper, QStringLiteral("who's Professor Marlow?"));
    setGeometryTwips(mEditingLink, 4050, 3250, 1725, 195);
    // The check box's caption is wider in our font than in the designed
    // one: the box takes the width its caption needs and the link moves
    // right of it, as far as the dialog's edge allows.
    mMarlowHints->resize(std::max(mMarlowHints->width(), mMarlowHints->sizeHint().width()), mMarlowHints->height());
    mEditingLink->adjustSize();
    const int linkLeft = std::min(std::max(mEditingLink->x(), mMarlowHints->geometry().right() + 4),
                                  forms::twipsToPixels(6165) - mEditingLink->width() - 2);
    mEditingLink->move(linkLeft, mEditingLink->y());

    mOk = new QPushButton(QStringLiteral("OK"), wrapper);
    setGeometryTwips(mOk, 560, kButtonsTop, 3855, 375);
    mOk->setDefault(true);
    mOk->setAutoDefault(true);
    connect(mOk, &QPushButton::clicked, this, [this] { OkButton_Click(); });
    mCancel = new QPushButton(QStringLiteral("Cancel"), wrapper);
    // Enter presses the button that has the focus, and OK otherwise.
    mCancel->setAutoDefault(true);
    setGeometryTwips(mCancel, 4500, kButtonsTop, 1575, 375);
    connect(mCancel, &QPushButton::clicked, this, [this] { CancelButton_Click(); });

    // Folding.
    connect(mHideSectionsFrame, &QPushButton::clicked, this, [this] { HideSectionsFrame_Click(); });
    connect(mHideTitlePageFrame, &QPushButton::clicked, this, [this] { HideTitlePageFrame_Click(); });

    // Hover tips over the fold buttons; the surfaces around them hide the tip.
    auto hoverTip = [this](const char* procedure, auto caption) {
        return [this, procedure, caption](int, int, int, int) {
            Frame f(paper::context(), kModule, procedure, {}, this);
            f.run([&] { sharedTooltip()->Show(forms::handleOf(this), caption()); });
        };
    };
    forms::onMouseMove(mHideSectionsFrame, hoverTip("HideSectionsFrame_MouseMove", [this] {
                           return tooltipCaption(foldableSectionsFrame(), QStringLiteral("sections"));
                       }));
    forms::onMouseMove(mHideTitlePageFrame, hoverTip("HideTitlePageFrame_MouseMove", [this] {
                           return tooltipCaption(mTitleFrame, QStringLiteral("title page"));
                       }));
    auto hider = [this](const char* procedure) {
        return [this, procedure](int, int, int, int) { hideTip(procedure); };
    };
    forms::onMouseMove(mOk, hider("OkButton_MouseMove"));
    forms::onMouseMove(mSectionsLabel, hider("SectionsLabel_MouseMove"));
    forms::onMouseMove(mTitleFrameLabel, hider("TitleFrameLabel_MouseMove"));
    // The dialog's and the title frame's own surfaces: a move that a control
    // on them passed on is not one over the bare surface.
    auto bareSurfaceHider = [this](QWidget* surface, const char* procedure) {
        return [this, surface, procedure](int, int, int x, int y) {
            if (!surface->childAt(x / forms::kTwipsPerPixel, y / forms::kTwipsPerPixel))
                hideTip(procedure);
        };
    };
    forms::onMouseMove(this, bareSurfaceHider(this, "Form_MouseMove"));
    forms::onMouseMove(mTitleFrame, bareSurfaceHider(mTitleFrame, "TitleFrame_MouseMove"));

    // The links show the hand cursor.
    auto handCursor = [this](const char* procedure) {
        return [this, procedure](int, int, int, int) {
            Frame f(paper::context(), kModule, procedure, {}, this);
            f.run([&] { CommonUIFunctions::SetCursor(paper::context(), kHandCursor); });
        };
    };
    forms::onMouseMove(mEditingLink, handCursor("EditingLink_MouseMove"));
    forms::onMouseMove(mHelpLink, handCursor("helpLink_MouseMove"));
    forms::onClick(mEditingLink, [this] {
        Frame f(paper::context(), kModule, "EditingLink_Click", {}, this);
        f.run([&] {
            auto http = requiredAs<http::IHttp>(ObjectFactory::instance().create(QString::fromLatin1(http::kProgId)),
                                                CastErrors::alike(CastError::CannotCreate));
            QString address = editingURL();
            http->Browse(address);
        });
    });
    forms::onClick(mHelpLink, [this] {
        Frame f(paper::context(), kModule, "helpLink_Click", {}, this);
        f.run([&] {
            if (!mCallbackToMain)
                throw Error::objectNotSet();
            mCallbackToMain->ShowHelp(2);
        });
    });
}

// A freshly opened dialog: both blocks unfolded with up arrows, the buttons
// at their designed place and empty, hidden title-page fields.
void StartupForm::resetTitlePageBlock()
{
    mTitleFrame->show();
    for (QPushButton* button : {mHideSectionsFrame, mHideTitlePageFrame})
        button->setIcon(QIcon(mArrow[0]->pixmap()));
    forms::moveTwips(mTitlePageWrapperFrame, 0, kWrapperTopPoints * kTwipsPerPoint);
    forms::moveTwips(mOk, forms::leftTwips(mOk), kButtonsTop);
    forms::moveTwips(mCancel, forms::leftTwips(mCancel), kButtonsTop);
    setFixedHeight(forms::twipsToPixels(kDesignHeight));
    for (int i = 0; i < kTitleFields; ++i) {
        // Not a change: the fields come up empty, as a newly loaded form's.
        const QSignalBlocker quiet(mText[i]);
        mText[i]->clear();
        forms::setTag(mText[i], QString());
        forms::setCaption(mTitleLabel[i], QStringLiteral("Label"));
        mTitleLabel[i]->hide();
        mText[i]->hide();
    }
}

// ---- The title-page fields ---------------------------------------------------

namespace {

// The instruction of field `field` for paper type `paperType`; empty where
// the style gave none.
QString titleInstruction(const StringArray& instructions, int paperType, int field)
{
    if (!instructions.hasStorage() || instructions.dimensions() != 2)
        return {};
    if (paperType < instructions.lBound(1) || paperType > instructions.uBound(1) || field < instructions.lBound(2) ||
        field > instructions.uBound(2))
        return {};
    return instructions(paperType, field);
}

}  // namespace

void StartupForm::setTitleFrame()
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "setTitleFrame", {}, this);
    f.run([&] {
        kwstring::Main2& strings = kwstring::instanceFor(ctx);
        const int paperType = PaperTypeAsEnum();
        int i = 0;
        for (; i < kTitleFields; ++i) {
            const QString instruction = titleInstruction(mTitleInstructions, paperType, i);
            if (instruction.isEmpty())
                break;
            const StringArray words = strings.parseString(instruction, kTipSeparator, 2);
            QString caption = words(words.lBound());
            strings.removeAfter(caption, QString(kDependencySeparator), true);
            forms::setCaption(mTitleLabel[i], caption);
            mTitleLabel[i]->show();
            mText[i]->show();
            forms::setTag(mText[i], strings.htmlWordWrap(words(words.lBound() + 1)));
        }
        // The rest are hidden; their text and tip stay as they are.
        for (; i < kTitleFields; ++i) {
            mTitleLabel[i]->hide();
            forms::setCaption(mTitleLabel[i], QString());
            mText[i]->hide();
        }
    });
}

void StartupForm::SetUserConfigurationValuesWithDefaults()
{
    Frame f(paper::context(), kModule, "SetUserConfigurationValuesWithDefaults", {}, this);
    // Each field that changes runs its change handling before the next loads.
    for (int i = 0; i < kTitleFields; ++i)
        f.run([&] { forms::setText(mText[i], GetUserConfigurationValue(mTitleLabel[i]->text())); });
}

QString StartupForm::GetUserConfigurationValue(const QString& key)
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "GetUserConfigurationValue", {{"key", key}}, this);
    QString value;
    f.run([&] {
        // A hidden field has no caption and so nothing remembered.
        if (key.isEmpty())
            return;
        if (key == QLatin1String("Title")) {
            if (titleDocumentOpen())
                value = wordx::ActiveDocument(ctx)->BuiltInDocumentProperties(key)->Value();
            return;
        }
        auto store = props::properties(ctx);
        if (!store)
            throw Error::objectNotSet();
        value = store->GlobalUserValue(key);
        if (key == QLatin1String("Author") && value.isEmpty() && titleDocumentOpen())
            value = wordx::ActiveDocument(ctx)->BuiltInDocumentProperties(key)->Value();
    });
    return value;
}

void StartupForm::SetUserConfigurationValue(const QString& key, const QString& value)
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "SetUserConfigurationValue", {{"key", key}, {"value", value}}, this);
    f.run([&] {
        if (key.isEmpty())
            return;
        if (key == QLatin1String("Title")) {
            if (titleDocumentOpen())
                wordx::ActiveDocument(ctx)->BuiltInDocumentProperties(key)->setValue(value);
            return;
        }
        auto store = props::properties(ctx);
        if (!store)
            throw Error::objectNotSet();
        store->setGlobalUserValue(key, value);
        if (key == QLatin1String("Author") && titleDocumentOpen())
            wordx::ActiveDocument(ctx)->BuiltInDocumentProperties(key)->setValue(value);
    });
}

// What a dependent field held when the field naming it had `typedValue` is
// kept apart from the settings, in a subkey of its own: a value typed by the
// user is never the name of a setting.
QString StartupForm::titlePageMemoryKey() { return QStringLiteral("SOFTWARE\\QuilloPaper\\Title Page Entries"); }

QString StartupForm::GetRememberedEntry(const QString& typedValue)
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "GetRememberedEntry", {{"typedValue", typedValue}}, this);
    QString value;
    f.run([&] {
        if (!typedValue.isEmpty())
            value = ReadRegistryString(ctx, HKEY_CURRENT_USER, titlePageMemoryKey(), typedValue);
    });
    return value;
}

void StartupForm::SetRememberedEntry(const QString& typedValue, const QString& value)
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "SetRememberedEntry", {{"typedValue", typedValue}, {"value", value}}, this);
    f.run([&] {
        if (!typedValue.isEmpty())
            WriteRegistry(ctx, HKEY_CURRENT_USER, titlePageMemoryKey(), typedValue, REG_SZ, Variant(value));
    });
}

int StartupForm::dependentControlIndex(int index) const
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "dependentControlIndex", {{"index", index}}, this);
    int dependent = -1;
    f.run([&] {
        QString instruction = titleInstruction(mTitleInstructions, PaperTypeAsEnum(), index);
        kwstring::instanceFor(ctx).removeAfter(instruction, kTipSeparator, true);
        if (instruction.isEmpty())
            return;
        const QStringList parts = instruction.split(kDependencySeparator);
        if (parts.size() != 2)
            return;
        for (int i = 0; i < kTitleFields; ++i)
            if (mTitleLabel[i]->text() == parts[1]) {
                dependent = i;
                return;
            }
    });
    return dependent;
}

void StartupForm::Text_Change(int index)
{
    Frame f(paper::context(), kModule, "Text_Change", {{"Index", index}}, this);
    f.run([&] {
        const QString text = mText[index]->text();
        SetUserConfigurationValue(mTitleLabel[index]->text(), text);
        const int dependent = dependentControlIndex(index);
        if (dependent == -1)
            return;
        const QString cached = GetRememberedEntry(text);
        // A dependent field that already holds text is never overwritten.
        if (!cached.isEmpty() && mText[dependent]->text().isEmpty())
            forms::setText(mText[dependent], cached);
    });
}

void StartupForm::Text_LostFocus(int index)
{
    Frame f(paper::context(), kModule, "Text_LostFocus", {{"Index", index}}, this);
    f.run([&] { CommonUIFunctions::PreprocessTextField(paper::context(), mText[index]); });
}

void StartupForm::Text_MouseMove(int index)
{
    Frame f(paper::context(), kModule, "Text_MouseMove", {{"Index", index}}, this);
    f.run([&] {
        const QString tip = forms::tag(mText[index]);
        if (tip.isEmpty())
            return;
        sharedTooltip()->Show(forms::handleOf(this), tip, true);
    });
}

std::shared_ptr<Dictionary> StartupForm::writeUserConfigurationValues()
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "writeUserConfigurationValues", {}, this);
    std::shared_ptr<Dictionary> dict = props::Dictionary();
    for (int i = 0; i < kTitleFields; ++i) {
        const QString key = mTitleLabel[i]->text();
        if (key.isEmpty())
            break;
        QString value;
        const bool added = f.run([&] {
            auto style = requiredAs<styles::Main2>(props::formatter(ctx, formatText()),
                                                   CastErrors::alike(CastError::ObjectNotSet));
            value = style->titlePageEntryPostProcessing(key, mText[i]->text());
        }) && f.run([&] { dict->Add(Variant(key), Variant(value)); });
        if (!added)
            break;
        f.run([&] {
            const int dependent = dependentControlIndex(i);
            if (dependent != -1)
                SetRememberedEntry(value, mText[dependent]->text());
        });
    }
    return dict;
}

// ---- Folding -----------------------------------------------------------------

QWidget* StartupForm::foldableSectionsFrame() const { return activeSectionsFrame(); }

bool StartupForm::sectionsFolded() const
{
    const QWidget* frame = foldableSectionsFrame();
    return frame && frame->isHidden();
}

// After a change of style the new sections block keeps the fold the old one
// had: a folded block stays folded under its down arrow.
void StartupForm::keepSectionsFold(bool wasFolded)
{
    QWidget* frame = foldableSectionsFrame();
    if (!wasFolded || !frame)
        return;
    frame->hide();
    mHideSectionsFrame->setIcon(QIcon(mArrow[1]->pixmap()));
}

QString StartupForm::tooltipCaption(const QWidget* theFrame, const QString& description) const
{
    Frame f(paper::context(), kModule, "tooltipCaption", {{"description", description}}, this);
    QString caption;
    f.run([&] {
        // No block (no style could be read) counts as a folded one.
        const bool shown = theFrame && !theFrame->isHidden();
        caption = (shown ? QStringLiteral("Hide ") : QStringLiteral("Show ")) + description + QStringLiteral(" frame");
    });
    return caption;
}

qint16 StartupForm::HandleHideFrameClick(QWidget* theFrame, QPushButton* hidingButton, const QString& description)
{
    Frame f(paper::context(), kModule, "HandleHideFrameClick", {{"description", description}}, this);
    qint16 top = 0;
    f.run([&] {
        if (!theFrame || !hidingButton)
            throw Error::objectNotSet();
        // A frame on the dialog's surface measures in points, one inside
        // another frame in twips.
        const double unit = theFrame->parentWidget() == this ? kTwipsPerPoint : 1;
        double place;
        QString caption;
        if (!theFrame->isHidden()) {
            hidingButton->setIcon(QIcon(mArrow[1]->pixmap()));
            place = topTwips(theFrame) / unit;
            caption = QStringLiteral("Hide ") + description + QStringLiteral(" frame");
        } else {
            hidingButton->setIcon(QIcon(mArrow[0]->pixmap()));
            place = (topTwips(theFrame) + heightTwips(theFrame)) / unit + 4;
            caption = QStringLiteral("Show ") + description + QStringLiteral(" frame");
        }
        top = qint16(std::nearbyint(place));  // halves to the even neighbour
        // The tip tells what the click did, before the frame changes.
        sharedTooltip()->Show(forms::handleOf(this), caption, true, true);
    }) &&
        f.run([&] { theFrame->setVisible(theFrame->isHidden()); }) && f.run([&] { mOk->setFocus(); });
    return top;
}

void StartupForm::HideSectionsFrame_Click()
{
    Frame f(paper::context(), kModule, "HideSectionsFrame_Click", {}, this);
    qint16 top = 0;
    f.run(
        [&] { top = HandleHideFrameClick(foldableSectionsFrame(), mHideSectionsFrame, QStringLiteral("sections")); }) &&
        f.run([&] { forms::moveTwips(mTitlePageWrapperFrame, 0, top * kTwipsPerPoint); }) &&
        f.run([&] { setDialogHeight(); });
}

void StartupForm::HideTitlePageFrame_Click()
{
    Frame f(paper::context(), kModule, "HideTitlePageFrame_Click", {}, this);
    qint16 top = 0;
    f.run([&] { top = HandleHideFrameClick(mTitleFrame, mHideTitlePageFrame, QStringLiteral("title page")); }) &&
        f.run([&] {
            // Unfolded, the buttons go back below the hint check box and the
            // editing link rather than onto them.
            if (!mTitleFrame->isHidden())
                top = kButtonsTop;
            forms::moveTwips(mOk, forms::leftTwips(mOk), top);
            forms::moveTwips(mCancel, forms::leftTwips(mCancel), top);
        }) &&
        f.run([&] { setDialogHeight(); });
}

// The dialog ends 30 points below the buttons.
void StartupForm::setDialogHeight()
{
    const int wrapperTopPoints = topTwips(mTitlePageWrapperFrame) / kTwipsPerPoint;
    const int height = topTwips(mOk) + heightTwips(mOk) + int(TwipsToPoints(float(wrapperTopPoints + 30)));
    const QMargins frame = forms::windowFrame(this);
    setFixedHeight(std::max(0, forms::twipsToPixels(height) - frame.top() - frame.bottom()));
}

int StartupForm::screenHeightTwips() const
{
    const QScreen* s = screen();
    return s ? forms::pixelsToTwips(s->geometry().height()) : INT_MAX;
}

void StartupForm::HandleLowResolutionMonitors()
{
    Frame f(paper::context(), kModule, "HandleLowResolutionMonitors", {}, this);
    // Only blocks that show are folded: a block the user already folded is
    // not unfolded again, which would make the dialog taller still.
    f.run([&] {
        if (forms::windowHeightTwips(this) > screenHeightTwips() && !mTitleFrame->isHidden())
            HideTitlePageFrame_Click();
    }) &&
        f.run([&] {
            if (forms::windowHeightTwips(this) > screenHeightTwips() && !sectionsFolded())
                HideSectionsFrame_Click();
        });
}

void StartupForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Frame f(paper::context(), kModule, "Form_Activate", {}, this);
        f.run([&] { HandleLowResolutionMonitors(); });
    }
}

// ---- Tips and links -----------------------------------------------------------

// A mouse move over one of the surfaces around the tips hides the tip.
void StartupForm::hideTip(const char* procedure)
{
    Frame f(paper::context(), kModule, procedure, {}, this);
    f.run([&] { sharedTooltip()->Hide(); });
}

QString StartupForm::editingURL() const
{
    Frame f(paper::context(), kModule, "editingURL", {}, this);
    QString url;
    f.run([&] {
        // Without the service's settings there is no address to give.
        const addin::ProductInfoPtr settings = mCallbackToMain ? mCallbackToMain->ServiceSettings() : nullptr;
        if (!settings)
            return;
        url = settings->WebsiteAddress(true, QString()) + QStringLiteral("/editing.cfm?whosMarlow=1");
    });
    return url;
}

}  // namespace quillo::paper
