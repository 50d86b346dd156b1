#include "paper/forms/TableChooser.h"

#include "common/errortrap/rirProtector.h"
#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/ui/LoadedForms.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "paper/params/PaperParams.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UpDown.h"
#include "platform/forms/WindowHandles.h"
#include "services/string/KwString.h"
#include "services/tooltip/Tooltip.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace quillo::paper {

namespace props = CommonPropertyFunctions;
namespace spin = CommonFormProcessingFunctions;

namespace {

const Module kModule("TableChooser");

// Design places in twips (inside the simple-table row: from its corner).
constexpr int kChooserWidth = 4545;
constexpr int kChooserButtonWidth = 4290, kChooserButtonHeight = 495;
// The run-time layout, in pixels of the client area.
constexpr int kChooserButtonLeft = 8;
constexpr int kChooserFirstTop = 32;
constexpr int kChooserRowPitch = 40;
constexpr int kNoncanonicalRowOffset = 22;
constexpr int kChooserBelowCancel = 42;

const QString kCanonicalHeading = QStringLiteral("Canonical tables (standardized And preferred)");
const QString kNoncanonicalHeading = QStringLiteral("Noncanonical tables (customized for special cases)");

// A control whose mouse moves the form does not handle: a move over it
// leaves the tooltip as it is, rather than reaching the form's background.
void keepChooserMovesToItself(QWidget* control) { control->setAttribute(Qt::WA_NoMousePropagation); }

QLabel* chooserBoldLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    keepChooserMovesToItself(label);
    return label;
}

}  // namespace

const QString TableChooser::kWordTableCaption = QStringLiteral("M&icrosoft Word's default table");
const QString TableChooser::kWordTableTooltip = QStringLiteral("Insert a regular Microsoft Word table.");
const QString TableChooser::kSimpleTableTooltip =
    QStringLiteral("Insert a plain table suitable for simple presentations of data.");

TableChooser::TableChooser()
{
    setWindowTitle(QStringLiteral("Please choose a table to insert"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(forms::tahoma());
    setMouseTracking(true);
    buildControls();
}

TableChooser::~TableChooser()
{
    // Taking the focus from the column field runs its check on leaving; not
    // while the controls are going.
    forms::detachEventHooks(this);
}

void TableChooser::buildControls()
{
    mLabel[0] = chooserBoldLabel(this);
    forms::setGeometryTwips(mLabel[0], 120, 120, 4200, 195);
    mLabel[1] = chooserBoldLabel(this);
    mLabel[1]->setText(kNoncanonicalHeading);
    forms::setGeometryTwips(mLabel[1], 120, 4080, 4290, 195);

    // The design element of the button array; every other one copies it.
    auto* design = new QPushButton(this);
    forms::setGeometryTwips(design, 120, 480, kChooserButtonWidth, kChooserButtonHeight);
    keepChooserMovesToItself(design);
    forms::onClick(design, [this] { Button_Click(0); });
    forms::onMouseMove(design, [this](int, int, int, int) { Button_MouseMove(0); });
    mButtons.push_back(design);

    mSimpleTableFrame = new QFrame(this);
    mSimpleTableFrame->setFrameShape(QFrame::NoFrame);
    forms::setGeometryTwips(mSimpleTableFrame, 120, 2760, 4305, 495);
    keepChooserMovesToItself(mSimpleTableFrame);
    forms::onMouseMove(mSimpleTableFrame, [this](int, int, int, int) { SimpleTableFrame_MouseMove(); });

    mLabel1[0] = new QLabel(QStringLiteral("Simple table with"), mSimpleTableFrame);
    forms::setGeometryTwips(mLabel1[0], 0, 150, 1200, 195);
    keepChooserMovesToItself(mLabel1[0]);
    mNumSimpleColumns = new QLineEdit(mSimpleTableFrame);
    mNumSimpleColumns->setAlignment(Qt::AlignCenter);
    // The design text: it raises no change, so the change check's last
    // accepted text starts empty.
    mNumSimpleColumns->setText(QStringLiteral("2"));
    forms::setGeometryTwips(mNumSimpleColumns, 1260, 90, 315, 315);
    keepChooserMovesToItself(mNumSimpleColumns);
    mUpDown = new forms::UpDown(mSimpleTableFrame);
    mUpDown->setObjectName(QStringLiteral("UpDown(0)"));
    forms::setGeometryTwips(mUpDown, 1605, 90, 255, 315);
    keepChooserMovesToItself(mUpDown);
    mLabel1[1] = new QLabel(QStringLiteral("columns"), mSimpleTableFrame);
    forms::setGeometryTwips(mLabel1[1], 1930, 150, 570, 195);
    keepChooserMovesToItself(mLabel1[1]);
    // Where the forms' font draws wider than the designed face, the two
    // captions take the room they need rather than lose their last letters.
    for (QLabel* caption : mLabel1)
        forms::fitCaption(caption);
    mSimpleTableButton = new QPushButton(QStringLiteral("Insert"), mSimpleTableFrame);
    forms::setGeometryTwips(mSimpleTableButton, 2640, 0, 1650, 495);
    keepChooserMovesToItself(mSimpleTableButton);

    mCancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    forms::setGeometryTwips(mCancelButton, 120, 6000, kChooserButtonWidth, kChooserButtonHeight);
    keepChooserMovesToItself(mCancelButton);

    forms::onChange(mNumSimpleColumns, [this] { numSimpleColumns_Change(); });
    forms::onLostFocus(mNumSimpleColumns, [this] { numSimpleColumns_LostFocus(); });
    QObject::connect(mUpDown, &forms::UpDown::downClick, this, [this] { UpDown_DownClick(); });
    QObject::connect(mUpDown, &forms::UpDown::upClick, this, [this] { UpDown_UpClick(); });
    forms::onClick(mSimpleTableButton, [this] { SimpleTableButton_Click(); });
    forms::onMouseMove(mSimpleTableButton, [this](int, int, int, int) { SimpleTableButton_MouseMove(); });
    forms::onClick(mCancelButton, [this] { CancelButton_Click(); });
}

// ---- Running ---------------------------------------------------------------

qint16 TableChooser::run(StringArray& buttonNames, StringArray& buttonTooltips, qint16& numNoncanonical,
                         const PicturePtr& topleftFormIcon)
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "run", {{"NumNoncanonical", numNoncanonical}});
    f.run([&] {
        if (topleftFormIcon) {
            try {
                CommonUIFunctions::SetFormIcon(ctx, this, topleftFormIcon);
            } catch (const std::exception&) {
                // The default icon stays.
            }
        }
        mNumColumnsForSimpleTable = numNoncanonical;
        InitializeForm(buttonNames, numNoncanonical);
        InitializeButtonTooltips(buttonTooltips);
        mButtonClicked = -3;
        loadedForms(ctx).load(this, QStringLiteral("TableChooser"));
        CommonWordWindowFunctions::centerForm(ctx, this);
        // Enter chooses the style's first table, as the focus starts there.
        mButtons.front()->setDefault(true);
        mButtons.front()->setFocus();
        exec();
        // A tip shown over the dialog goes with it.
        if (auto tip = props::tooltip(ctx))
            tip->Hide();
        loadedForms(ctx).unload(this);
    });
    numNoncanonical = mNumColumnsForSimpleTable;
    return mButtonClicked;
}

void TableChooser::unload()
{
    if (isVisible())
        reject();
}

void TableChooser::InitializeButtonTooltips(const StringArray& buttonTooltips)
{
    const qint32 lower = buttonTooltips.hasStorage() ? buttonTooltips.lBound() : 0;
    const qint32 upper = buttonTooltips.hasStorage() ? buttonTooltips.uBound() : -1;
    mButtonTooltips = StringArray(lower, upper + 1);
    for (qint32 i = lower; i <= upper; ++i)
        mButtonTooltips(i) = buttonTooltips(i);
    mButtonTooltips(upper + 1) = kWordTableTooltip;
}

// ---- Layout ------------------------------------------------------------

QString TableChooser::headingFor(const QString& displayName)
{
    const bool vowel = !displayName.isEmpty() && QStringLiteral("AEIOU").contains(displayName.front());
    return (vowel ? QStringLiteral("Insert an ") : QStringLiteral("Insert a ")) + displayName +
           QStringLiteral(" table");
}

QString TableChooser::DetermineFormCaption() const { return headingFor(props::formatType(paper::context())); }

void TableChooser::InitializeForm(const StringArray& buttonNames, qint16 numNoncanonical)
{
    Frame f(paper::context(), kModule, "InitializeForm", {{"NumNoncanonical", numNoncanonical}});
    f.run([&] {
        const qint32 lower = buttonNames.lBound();
        const int n = int(buttonNames.uBound() - lower + 1);
        const int k = numNoncanonical;
        int offsetForInsertWordTableButton = 0;
        if (k == 0) {
            mLabel[0]->setText(DetermineFormCaption());
            mLabel[1]->hide();
        } else {
            mLabel[0]->setText(kCanonicalHeading);
            mLabel[1]->setText(kNoncanonicalHeading);
            mLabel[1]->show();
            offsetForInsertWordTableButton = kNoncanonicalRowOffset;
        }
        for (int i = 0; i < n - k; ++i)
            CreateButton(i, buttonNames(lower + i), 0, false);
        for (int i = n - k; i < n; ++i)
            CreateButton(i, buttonNames(lower + i), kNoncanonicalRowOffset, false);
        PlaceSimpleTableFrame(offsetForInsertWordTableButton, n);
        CreateButton(n + 1, kWordTableCaption, offsetForInsertWordTableButton, true);
        mCancelButton->move(mCancelButton->x(), kChooserRowPitch * (n + 2) + 76);
        const int height = mCancelButton->y() + mCancelButton->height() + kChooserBelowCancel;
        forms::setWindowSizeTwips(this, kChooserWidth, forms::pixelsToTwips(height));
        setFixedSize(size());
        // The table buttons from the top, then the simple-table row, Word's
        // table and Cancel.
        QWidget* previous = nullptr;
        auto next = [&](QWidget* w) {
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        };
        for (int i = 0; i < n; ++i)
            next(mButtons[size_t(i)]);
        next(mNumSimpleColumns);
        next(mSimpleTableButton);
        next(mButtons[size_t(n)]);
        next(mCancelButton);
    });
}

QPushButton* TableChooser::createActiveButtonTemplate()
{
    if (!alreadyCalled) {
        alreadyCalled = true;
        return mButtons.front();
    }
    const int index = int(mButtons.size());
    auto* b = new QPushButton(this);
    b->setFont(mButtons.front()->font());
    b->resize(mButtons.front()->size());
    b->hide();
    keepChooserMovesToItself(b);
    forms::onClick(b, [this, index] { Button_Click(index); });
    forms::onMouseMove(b, [this, index](int, int, int, int) { Button_MouseMove(index); });
    mButtons.push_back(b);
    return b;
}

void TableChooser::CreateButton(int index, const QString& caption, int offset, bool lastButton)
{
    Frame f(paper::context(), kModule, "CreateButton",
            {{"index", index}, {"caption", caption}, {"offset", offset}, {"lastButton", lastButton}});
    f.run([&] {
        createActiveButtonTemplate();
        const int element = lastButton ? index - 1 : index;
        if (element < 0 || size_t(element) >= mButtons.size())
            throw Error::subscriptOutOfRange();
        QPushButton* b = mButtons[size_t(element)];
        b->move(kChooserButtonLeft, offset + kChooserFirstTop + kChooserRowPitch * index);
        b->setText(caption);
        b->show();
    });
}

void TableChooser::PlaceSimpleTableFrame(int offset, int buttons)
{
    mSimpleTableFrame->move(mSimpleTableFrame->x(), offset + kChooserFirstTop + kChooserRowPitch * buttons);
}

// ---- Choices -----------------------------------------------------------

void TableChooser::Button_Click(int index)
{
    Frame f(paper::context(), kModule, "Button_Click", {{"Index", index}});
    f.run([&] {
        mButtonClicked = index == buttonCount() - 1 ? qint16(-1) : qint16(index + 1);
        accept();
    });
}

void TableChooser::SimpleTableButton_Click()
{
    Frame f(paper::context(), kModule, "SimpleTableButton_Click");
    f.run([&] {
        // Enter on the button does not always move the focus out of the
        // field first: its leave check runs here too, so the count handed
        // on is never below 2.
        numSimpleColumns_LostFocus();
        mButtonClicked = -2;
        mNumColumnsForSimpleTable = vb::CInt(Variant(mNumSimpleColumns->text()));
        accept();
    });
}

void TableChooser::CancelButton_Click()
{
    Frame f(paper::context(), kModule, "CancelButton_Click");
    f.run([&] { reject(); });
}

// ---- Tooltips -------------------------------------------------------------

void TableChooser::showTooltip(const QString& text)
{
    LibraryContext& ctx = paper::context();
    if (auto tip = props::tooltip(ctx))
        tip->Show(forms::handleOf(this), kwstring::instanceFor(ctx).htmlWordWrap(text));
}

void TableChooser::Button_MouseMove(int index)
{
    Frame f(paper::context(), kModule, "Button_MouseMove", {{"Index", index}});
    f.run([&] { showTooltip(mButtonTooltips(index)); });
}

void TableChooser::SimpleTableButton_MouseMove()
{
    Frame f(paper::context(), kModule, "SimpleTableButton_MouseMove");
    f.run([&] { showTooltip(kSimpleTableTooltip); });
}

void TableChooser::SimpleTableFrame_MouseMove()
{
    Frame f(paper::context(), kModule, "SimpleTableFrame_MouseMove");
    f.run([&] { showTooltip(kSimpleTableTooltip); });
}

void TableChooser::Form_MouseMove()
{
    Frame f(paper::context(), kModule, "Form_MouseMove");
    f.run([&] {
        if (auto tip = props::tooltip(paper::context()))
            tip->Hide();
    });
}

void TableChooser::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

// ---- The column field -------------------------------------------------------

void TableChooser::numSimpleColumns_Change()
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "numSimpleColumns_Change");
    f.run([&] {
        // More columns than a Word table holds are put back like any other
        // refused text (before the check, whose 32-bit reading would fail
        // on a long number).
        const QString text = mNumSimpleColumns->text().trimmed();
        if (!text.isEmpty() && vb::IsNumeric(Variant(text)) &&
            vb::roundHalfEven(vb::CDbl(Variant(text))) > double(kMaxColumns)) {
            forms::setText(mNumSimpleColumns, oldSpinValue);
            return;
        }
        // Whole numbers from 1 pass while typing, so that 12 can be typed
        // into an emptied field; leaving the field puts a 1 right.
        spin::validateSpinChange(ctx, mNumSimpleColumns, oldSpinValue, 1);
    });
}

void TableChooser::numSimpleColumns_LostFocus()
{
    Frame f(paper::context(), kModule, "numSimpleColumns_LostFocus");
    f.run([&] {
        const QString text = mNumSimpleColumns->text();
        if (text.isEmpty() || !vb::IsNumeric(Variant(text)) || vb::CDbl(Variant(text)) < 2)
            forms::setText(mNumSimpleColumns, QStringLiteral("2"));
    });
}

void TableChooser::UpDown_DownClick()
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "UpDown_DownClick");
    f.run([&] { spin::processSpinDown(ctx, mNumSimpleColumns, 1, true); });
}

void TableChooser::UpDown_UpClick()
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "UpDown_UpClick");
    f.run([&] { spin::processSpinUp(ctx, mNumSimpleColumns, 2); });
}

}  // namespace quillo::paper
