#include "paper/forms/StartupForm.h"

#include "paper/forms/ConfigureForm.h"
#include "paper/forms/TableChooser.h"

#include "addin/ProductInfo.h"
#include "common/errortrap/rirProtector.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "helpers/ui/LoadedForms.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "helpers/word/CommonWordWindowFunctions.h"
#include "helpers/word/StyleMetadata.h"
#include "paper/builder/KwPDocument.h"
#include "paper/builder/Main2.h"
#include "paper/main/Callback.h"
#include "paper/params/PaperParams.h"
#include "paper/tables/TableGenerator.h"
#include "platform/automation/RequiredAs.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/automation/VbConvert.h"
#include "platform/word/om/Document.h"
#include "services/tooltip/Tooltip.h"
#include "styles/interface/Main2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

namespace quillo::paper {

namespace props = CommonPropertyFunctions;
namespace wordx = CommonWordInteractionFunctions;

namespace {

const Module kModule("StartupForm");

// The dialog is laid out in twips (platform/forms/Twips.h converts).
using forms::kTwipsPerPixel;
using forms::twipsRect;

const char* const kPaperTypes[] = {"Term Paper", "Masters Thesis", "PhD Dissertation", "Journal Article"};
const int kPaperTypeLefts[] = {120, 1400, 2910, 4540};
const int kPaperTypeWidths[] = {1215, 1455, 1605, 1335};
const char* const kCitationOptions[] = {"In text citiations", "Footnotes", "Endnotes"};
const int kCitationLefts[] = {120, 1700, 2900};
const int kCitationWidths[] = {1575, 1080, 1080};

// The step headings' design captions and where their rules run, in twips.
const char* const kAddCaption = "Add QuilloPaper to Document1";
const char* const kSectionsCaption = "Step 2: Choose which sections to insert into Document1";
constexpr int kAddRule[] = {2325, 6165, 100};
constexpr int kSectionsRule[] = {5099, 6165, 2145};

void placeRule(QFrame* line, int x1, int x2, int y)
{
    line->setGeometry(x1 / kTwipsPerPixel, y / kTwipsPerPixel - 1, (x2 - x1) / kTwipsPerPixel, 2);
}

// Where a step heading's etched rule may start: 2 points (40 twips) right of
// its caption.
int ruleStartAfter(const QLabel* label) { return label->x() + label->width() + forms::twipsToPixels(40); }

// A heading's rule at its design place, starting no sooner than its caption
// allows: the forms' font can draw the caption past the rule's design start.
void placeRuleAfter(QFrame* line, const QLabel* label, const int (&rule)[3])
{
    placeRule(line, rule[0], rule[1], rule[2]);
    const int left = std::max(line->x(), ruleStartAfter(label));
    const int right = line->x() + line->width();
    line->setGeometry(left, line->y(), std::max(0, right - left), line->height());
}

// An etched rule (grey over white) from x1 to x2 at y, in twips.
QFrame* etchedRule(QWidget* parent, int x1, int x2, int y)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    placeRule(line, x1, x2, y);
    return line;
}

QLabel* linkLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: blue;"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

StartupForm::StartupForm()
{
    setWindowTitle(QStringLiteral("Start your QuilloPaper"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(false);
    setFont(forms::tahoma());
    buildControls();
    setFixedSize(6165 / kTwipsPerPixel, 8670 / kTwipsPerPixel);
}

StartupForm::~StartupForm() = default;

void StartupForm::buildControls()
{
    QFont bold = font();
    bold.setBold(true);

    mAddLabel = new QLabel(QString::fromLatin1(kAddCaption), this);
    mAddLabel->move(120 / kTwipsPerPixel, 10 / kTwipsPerPixel);
    mAddLabel->adjustSize();
    etchedRule(this, -15, 75, 100);
    mAddLine = etchedRule(this, kAddRule[0], kAddRule[1], kAddRule[2]);
    placeRuleAfter(mAddLine, mAddLabel, kAddRule);

    auto* label3 = new QLabel(QStringLiteral("Format Style"), this);
    label3->setGeometry(twipsRect(120, 345, 615, 195));
    mFormatComboBox = new QComboBox(this);
    mFormatComboBox->setEditable(false);
    mFormatComboBox->setGeometry(twipsRect(800, 285, 3015, 315));
    mConfigureButton = new QPushButton(QStringLiteral("Configure..."), this);
    // Enter presses the button that has the focus, and OK otherwise.
    mConfigureButton->setAutoDefault(true);
    mConfigureButton->setGeometry(twipsRect(3900, 285, 1365, 315));
    // The caption is wider than its designed box in the fonts at hand: the
    // label takes the width it needs, the style list moves right by as much
    // and the button after it gives up that width, keeping its right edge.
    if (label3->sizeHint().width() > label3->width()) {
        const int shift = label3->sizeHint().width() - label3->width();
        label3->resize(label3->sizeHint().width(), label3->height());
        mFormatComboBox->move(mFormatComboBox->x() + shift, mFormatComboBox->y());
        mConfigureButton->setGeometry(mConfigureButton->x() + shift, mConfigureButton->y(),
                                      mConfigureButton->width() - shift, mConfigureButton->height());
    }
    // A style selected by code runs the list's Click as the user's pick does.
    forms::onClick(mFormatComboBox, [this] { FormatComboBox_Click(); });
    connect(mConfigureButton, &QPushButton::clicked, this, [this] { ConfigureButton_Click(); });
    mHelpLink = linkLabel(this, QStringLiteral("help"));
    mHelpLink->setGeometry(twipsRect(5767, 345, 300, 195));
    // As wide as its caption needs, inside the dialog.
    if (mHelpLink->sizeHint().width() > mHelpLink->width()) {
        const int width = mHelpLink->sizeHint().width();
        mHelpLink->setGeometry(std::min(mHelpLink->x(), 6165 / kTwipsPerPixel - width), mHelpLink->y(), width,
                               mHelpLink->height());
    }

    mFrame2 = new QGroupBox(QStringLiteral("Step 1: Choose the type of paper"), this);
    mFrame2->setFont(bold);
    mFrame2->setGeometry(twipsRect(105, 660, 5962, 620));
    for (int i = 0; i < 4; ++i) {
        mPaperType[i] = new QRadioButton(QString::fromLatin1(kPaperTypes[i]), mFrame2);
        // The frame's caption is bold, its options are not.
        QFont regular = font();
        regular.setBold(false);
        mPaperType[i]->setFont(regular);
        mPaperType[i]->setGeometry(twipsRect(kPaperTypeLefts[i], 215, kPaperTypeWidths[i], 375));
        // Selected by the user or by code, the option runs its Click.
        forms::onClick(mPaperType[i], [this, i] { PaperType_Click(i); });
    }
    {
        // The design value: no handler runs.
        const QSignalBlocker quiet(mPaperType[0]);
        mPaperType[0]->setChecked(true);
    }

    mFrame1 = new QGroupBox(QStringLiteral("Generate"), this);
    mFrame1->setGeometry(twipsRect(105, 1320, 5962, 640));
    for (int i = 0; i < 3; ++i) {
        mCitationOption[i] = new QRadioButton(QString::fromLatin1(kCitationOptions[i]), mFrame1);
        mCitationOption[i]->setGeometry(twipsRect(kCitationLefts[i], 270, kCitationWidths[i], 255));
    }
    mCitationOption[0]->setChecked(true);
    // A citation option selected by code re-captions the references box too.
    for (int i = 0; i < 3; ++i)
        forms::onClick(mCitationOption[i], [this, i] { CitationOption_Click(i); });

    mSectionsLabel = new QLabel(QString::fromLatin1(kSectionsCaption), this);
    mSectionsLabel->setFont(bold);
    mSectionsLabel->move(360 / kTwipsPerPixel, 2055 / kTwipsPerPixel);
    mSectionsLabel->adjustSize();
    etchedRule(this, -15, 75, 2145);
    mSectionsLine = etchedRule(this, kSectionsRule[0], kSectionsRule[1], kSectionsRule[2]);
    placeRuleAfter(mSectionsLine, mSectionsLabel, kSectionsRule);
    buildSectionControls();

    buildTitlePageControls();
}

void StartupForm::run(const std::shared_ptr<Callback>& callback, const QString& productName,
                      const PicturePtr& topleftFormIcon)
{
    Frame f(paper::context(), kModule, "run", {{"productName", productName}}, this);
    f.run([&] { mCallbackToMain = callback; }) && f.run([&] { InitializeForm(productName, topleftFormIcon); }) &&
        f.run([&] { CommonWordWindowFunctions::centerForm(paper::context(), this); });
    if (f.left())
        return;
    // A failure to show the dialog is not reported. Shown, it takes the
    // keyboard from the document window, also where no window manager
    // hands the focus to a window as it appears.
    try {
        show();
        raise();
        activateWindow();
    } catch (...) {
        // Nothing is lost: the document window stays as it was.
    }
}

void StartupForm::InitializeForm(const QString& productName, const PicturePtr& topleftFormIcon)
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "InitializeForm", {{"productName", productName}}, this);
    // Each opening loads the controls with their design values, as a newly
    // loaded form has them: nothing chosen at an earlier opening stays, and
    // setting them runs no handler.
    f.run([&] {
        mProductName = productName;
        discardSectionFrames();
        {
            const QSignalBlocker quietPaperType(mPaperType[0]);
            const QSignalBlocker quietCitation(mCitationOption[0]);
            mPaperType[0]->setChecked(true);
            mCitationOption[0]->setChecked(true);
        }
        for (QRadioButton* option : mCitationOption)
            option->setEnabled(true);
        mMarlowHints->setChecked(true);
        resetTitlePageBlock();
        forms::clear(mFormatComboBox);
        // The step headings come up with their design captions on a dialog
        // that is being loaded; on one already open they stay as they are.
        if (!mLoaded)
            designStepHeadings();
        mLoaded = true;
        loadedForms(paper::context()).load(this, QStringLiteral("StartupForm"));
    }) &&
        f.run([&] {
            if (topleftFormIcon)
                CommonUIFunctions::SetFormIcon(ctx, this, topleftFormIcon);
        }) &&
        f.run([&] { mLastComboClick.clear(); }) && f.run([&] {
            if (wordx::Documents(ctx)->Count() > 0) {
                const QString name = wordx::ActiveDocument(ctx)->Name();
                InitializeLabel(QStringLiteral("Add ") + productName + QStringLiteral(" to ") + name, mAddLabel,
                                mAddLine);
                InitializeLabel(QStringLiteral("Step 2: Choose which sections to insert into ") + name, mSectionsLabel,
                                mSectionsLine);
            }
        }) &&
        f.run([&] { InitializeFormatComboBox(); }) &&
        f.run([&] { setWindowTitle(QStringLiteral("Start your ") + productName); }) &&
        // Term Paper selected by code: its Click applies that paper type's
        // section defaults and title-page fields once more.
        f.run([&] { PaperType_Click(0); });
}

void StartupForm::designStepHeadings()
{
    if (mAddLabel->text() != QLatin1String(kAddCaption)) {
        mAddLabel->setText(QString::fromLatin1(kAddCaption));
        mAddLabel->adjustSize();
        placeRuleAfter(mAddLine, mAddLabel, kAddRule);
    }
    if (mSectionsLabel->text() != QLatin1String(kSectionsCaption)) {
        mSectionsLabel->setText(QString::fromLatin1(kSectionsCaption));
        mSectionsLabel->adjustSize();
        placeRuleAfter(mSectionsLine, mSectionsLabel, kSectionsRule);
    }
}

void StartupForm::InitializeLabel(const QString& text, QLabel* label, QFrame* line)
{
    Frame f(paper::context(), kModule, "InitializeLabel", {{"str", text}}, this);
    f.run([&] {
        if (label->text() == text)
            return;
        label->setText(text);
        label->adjustSize();
        // The etched rule starts right of the caption; its other end stays
        // where it is.
        const int left = ruleStartAfter(label);
        const int right = line->x() + line->width();
        line->setGeometry(left, line->y(), std::max(0, right - left), line->height());
    });
}

void StartupForm::InitializeFormatComboBox()
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "InitializeFormatComboBox", {}, this);
    QString current;
    f.run([&] {
        // Filling the list selects nothing: its text stays empty.
        for (const QString& name : props::formatDisplayNames(ctx))
            forms::addItem(mFormatComboBox, name);
    }) &&
        f.run([&] { current = props::formatType(ctx); }) && f.run([&] {
            // Selecting the current style runs the list's Click, and so the
            // change of style; either way the change of style runs once.
            if (formatText() != current)
                forms::setListIndex(mFormatComboBox, mFormatComboBox->findText(current));
            else
                changeOfStyle();
        });
}

QString StartupForm::formatText() const { return mFormatComboBox->currentText(); }

QStringList StartupForm::formatItems() const
{
    QStringList items;
    for (int i = 0; i < mFormatComboBox->count(); ++i)
        items << mFormatComboBox->itemText(i);
    return items;
}

void StartupForm::selectFormat(const QString& displayName)
{
    forms::setListIndex(mFormatComboBox, mFormatComboBox->findText(displayName));
}

void StartupForm::FormatComboBox_Click()
{
    Frame f(paper::context(), kModule, "FormatComboBox_Click", {}, this);
    f.run([&] {
        if (formatText() == mLastComboClick)
            return;
        mLastComboClick = formatText();
        changeOfStyle();
    });
}

void StartupForm::ReInitialize()
{
    Frame f(paper::context(), kModule, "ReInitialize", {}, this);
    f.run([&] {
        postGradIndices = {};
        proIndices = {};
        defaultAlwaysOn = {};
        defaultPostgrad = {};
        defaultPro = {};
        dependentControls = {};
    });
}

void StartupForm::changeOfStyle()
{
    Frame f(paper::context(), kModule, "FormatComboBox_Change", {}, this);
    f.run([&] {
        const QString key = formatText();
        const bool folded = sectionsFolded();
        ReInitialize();
        auto style = requiredAs<styles::Main2>(props::formatter(paper::context(), key),
                                               CastErrors::alike(CastError::ObjectNotSet));
        StringArray sectionInstructions;
        qint16 defaultPaperType = 0;
        style->getStartupFormSettings(sectionInstructions, mTitleInstructions, postGradIndices, proIndices,
                                      defaultAlwaysOn, defaultPostgrad, defaultPro, defaultPaperType);
        mSectionInstructions = sectionInstructions;
        const qsizetype count = sectionInstructions.hasStorage() ? sectionInstructions.size() : 0;
        InitializeActiveFrame(key, int(count) - 1);
        populateSectionsFrame(sectionInstructions);
        ResetToCitationFormats();
        PaperType_Click(PaperTypeAsEnum());
        keepSectionsFold(folded);
    });
}

int StartupForm::citationIndex(const QString& key) const
{
    if (key == QLatin1String("footnote"))
        return 1;
    if (key == QLatin1String("endnote"))
        return 2;
    return 0;
}

QString StartupForm::IndexToCitationKey(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("citation");
    case 1:
        return QStringLiteral("footnote");
    case 2:
        return QStringLiteral("endnote");
    default:
        return {};
    }
}

void StartupForm::ResetToCitationFormats()
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "ResetToCitationFormats", {}, this);
    const QString style = formatText();
    QStringList supported;
    // The selection comes first: a disabled option may stay selected. An
    // option that becomes selected re-captions the references box (its Click).
    f.run([&] { forms::setValue(mCitationOption[citationIndex(props::defaultOutputType(ctx, style))], true); }) &&
        f.run([&] { supported = props::outputTypes(ctx, style); }) && f.run([&] {
            for (QRadioButton* option : mCitationOption)
                option->setEnabled(false);
        }) &&
        f.run([&] {
            for (const QString& key : std::as_const(supported))
                mCitationOption[citationIndex(key)]->setEnabled(true);
        });
}

QString StartupForm::outputType() const
{
    for (int i = 0; i < 3; ++i)
        if (mCitationOption[i]->isChecked())
            return IndexToCitationKey(i);
    return {};
}

bool StartupForm::citationEnabled(int index) const { return mCitationOption[index]->isEnabled(); }

qint16 StartupForm::PaperTypeAsEnum() const
{
    for (int i = 0; i < 4; ++i)
        if (mPaperType[i]->isChecked())
            return qint16(i);
    return 0;
}

void StartupForm::PaperType_Click(int index)
{
    Frame f(paper::context(), kModule, "PaperType_Click", {{"index", index}}, this);
    // An option not yet selected is selected first, as a click does; that
    // selection runs this Click again, which applies the defaults.
    bool selecting = false;
    f.run([&] {
        if (index >= 0 && index < 4 && !mPaperType[index]->isChecked()) {
            selecting = true;
            forms::setValue(mPaperType[index], true);
        }
    });
    if (selecting)
        return;
    // The action works on the selected option, whichever index came in.
    f.run([&] { SetDefaultSettings(); }) && f.run([&] { SetUserConfigurationValuesWithDefaults(); });
}

void StartupForm::ConfigureButton_Click()
{
    Frame f(paper::context(), kModule, "ConfigureButton_Click", {}, this);
    f.run([&] {
        if (!mCallbackToMain)
            throw Error::objectNotSet();
        std::shared_ptr<IConfigureForm> form = mCallbackToMain->ConfigureForm();
        if (!form)
            throw Error::objectNotSet();
        // A configuration dialog already open is left as it is.
        if (auto* widget = dynamic_cast<QWidget*>(form.get()); widget && widget->isVisible())
            return;
        form->run(mCallbackToMain->PaperParams(), formatText(), mCallbackToMain->ServiceSettings(), mCallbackToMain);
    });
}

bool StartupForm::defaultPageNumberingIsCentered() const
{
    Frame f(paper::context(), kModule, "defaultPageNumberingIsCentered", {}, this);
    bool centered = false;
    f.run([&] {
        const std::shared_ptr<Dictionary> metaData = props::formatMetaData(paper::context(), QString());
        if (!metaData)
            throw Error::objectNotSet();
        // A missing entry reads as empty: not centred.
        centered = metadata::isTrue(metaData, metadata::kPageNumberingCentered);
    });
    return centered;
}

void StartupForm::OkButton_Click()
{
    LibraryContext& ctx = paper::context();
    Frame f(ctx, kModule, "OkButton_Click", {}, this);
    // Not opened, already unloaded, or an OK under way: nothing to do.
    if (!mCallbackToMain || mIsInOk)
        return;
    mIsInOk = true;
    const addin::ProductInfoPtr settings = mCallbackToMain->ServiceSettings();
    const QString productName = settings ? settings->productName() : mProductName;
    bool allowed = false;
    f.run([&] { allowed = wordx::OkToInsertTextBlock(ctx, productName + QStringLiteral(" template"), false); });
    if (f.left() || !allowed) {
        mIsInOk = false;
        return;
    }
    std::shared_ptr<Dictionary> titlePage;
    std::shared_ptr<PaperParams> params;
    ObjectPtr builder;
    const bool done =
        f.run([&] { titlePage = writeUserConfigurationValues(); }) &&
        f.run([&] { params = mCallbackToMain->PaperParams(); }) && f.run([&] {
            if (!params)
                throw Error::objectNotSet();
            QString style = formatText();
            params->reset(style);
        }) &&
        f.run([&] { params->setOutputType(outputType()); }) &&
        f.run([&] { params->setPaperType(PaperTypeAsEnum()); }) &&
        f.run([&] { params->writeToPermanentStorage(false); }) && f.run([&] {
            auto main =
                requiredAs<builder::Main2>(ObjectFactory::instance().create(QStringLiteral("QuilloPaperBuilder.Main2")),
                                           CastErrors::alike(CastError::CannotCreate));
            builder = main->Create(QStringLiteral("KwPDocument"));
        }) &&
        f.run([&] {
            if (!mMarlowHints->isChecked())
                mEditingHints = StringArray();
        }) &&
        f.run([&] {
            auto document = requiredAs<builder::KwPDocument>(builder, CastErrors::alike(CastError::TypeMismatch));
            document->Initialize(wordx::Application(ctx), paperTypeIndex(), sectionValues(), mEditingHints, titlePage,
                                 params->margins(), defaultPageNumberingIsCentered(), params->PageAtRight(),
                                 params->PageAtBottom(), params->outputType(), props::propertiesObject(ctx),
                                 editingURL());
        }) &&
        f.run([&] { props::ResetFormatter(ctx); }) && f.run([&] { hide(); }) &&
        f.run([&] { mCallbackToMain->StartupFormOkWasClicked(builder); });
    mIsInOk = false;
    if (done)
        doUnload();
}

void StartupForm::CancelButton_Click()
{
    Frame f(paper::context(), kModule, "CancelButton_Click", {}, this);
    f.run([&] { doUnload(); });
}

void StartupForm::unload() { doUnload(); }

bool StartupForm::doUnload()
{
    Frame f(paper::context(), kModule, "Form_Unload", {}, this);
    // Refused while an OK is carried out: everything stays as it is.
    if (mIsInOk)
        return false;
    f.run([&] {
        if (auto tip = props::tooltip(paper::context()))
            tip->Hide();
    });
    mTitleInstructions = StringArray();
    discardSectionFrames();
    mCallbackToMain.reset();
    hide();
    mLoaded = false;
    loadedForms(paper::context()).unload(this);
    return true;
}

void StartupForm::closeEvent(QCloseEvent* event)
{
    if (doUnload())
        event->accept();
    else
        event->ignore();
}

void StartupForm::reject() { doUnload(); }

void StartupForm::dumpModuleVariables(DumpVariables& d) const
{
    // Controls are named by their names; a control that is not set is Nothing.
    const auto control = [](const QWidget* w) -> Variant {
        return w ? Variant(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                     : w->objectName())
                 : Variant::nothing();
    };
    auto frames = std::make_shared<Dictionary>();
    for (auto it = sectionFrames.cbegin(); it != sectionFrames.cend(); ++it)
        frames->Add(Variant(it.key()), control(it.value()));
    d("mCallbackToMain", mCallbackToMain);
    d("mIsInOk", mIsInOk);
    d("mLastComboClick", mLastComboClick);
    d("sectionFrames", frames);
    d("mActiveFrame", control(mActiveFrame));
    d("mTitleInstructions", mTitleInstructions);
    d("postGradIndices", postGradIndices);
    d("proIndices", proIndices);
    d("defaultAlwaysOn", defaultAlwaysOn);
    d("defaultPostgrad", defaultPostgrad);
    d("defaultPro", defaultPro);
    d("dependentControls", dependentControls);
    Variant referenceBox = Variant::nothing();
    for (int i : Check.indexes())
        if (mReferenceCheckBox && Check(i) == mReferenceCheckBox)
            referenceBox = QStringLiteral("Check(%1)").arg(i);
    d("mReferenceCheckBox", referenceBox);
    d("mReferenceCaptions", mReferenceCaptions);
    d("mEditingHints", mEditingHints);
    d("uniqueNameGenerator", uniqueNameGenerator);
}

void installPaperForms()
{
    collaborators().startupForm = [] { return std::make_shared<StartupForm>(); };
    collaborators().configureForm = [] { return std::make_shared<ConfigureForm>(); };
    collaborators().tableChooser = [] { return std::make_shared<TableChooser>(); };
    collaborators().tableGenerator = [] { return std::make_shared<TableGenerator>(); };
}

}  // namespace quillo::paper
