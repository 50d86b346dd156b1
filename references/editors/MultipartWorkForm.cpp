#include "references/editors/MultipartWorkForm.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/ui/CommonUIFunctions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "references/editors/Callback.h"
#include "references/editors/SpinTyping.h"
#include "references/template/Library.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillo::template_ {

namespace {

const Module kModule("MultipartWorkForm");

// The elements of the option array.
enum : int { kSeriesOption = 0, kMultiVolumeOption = 1, kEditorOption = 2, kCompilerOption = 3 };
// The elements of the text box array.
enum : int { kWholeNumBox = 0, kYearBox = 1, kTitleBox = 2, kVolumeBox = 3, kNumberBox = 4, kAuthorBox = 5 };
// The support flags by what they govern.
enum : int { kTitleFlag = 0, kAuthorFlag = 1, kVolumeFlag = 2, kNumberFlag = 3, kYearFlag = 5 };

// The labels and tooltips of the title and author boxes under each reading.
struct ReadingTexts {
    const char* titleLabel;
    const char* titleTooltip;
    const char* authorLabel;
    const char* authorTooltip;
};
constexpr ReadingTexts kSeriesTexts{"Series title", "Book series title", "Series author",
                                    "The editor or compiler of the series"};
constexpr ReadingTexts kMultiVolumeTexts{
    "Subwork title", "Title of subwork within multi-volume book (if different than multi-volume title)",
    "Subwork author", "The author of the subwork in the multi-volume book (if different than multi-volume author)"};

// The rows of a label and a wide box below the frame: label name, caption,
// box index, tag, tooltip, top.
struct PartRow {
    const char* labelName;
    const char* caption;
    int box;
    const char* tag;
    const char* tooltip;
    int top;
};
constexpr PartRow kRows[] = {
    {"TitleLabel", "Title", kTitleBox, "Title", "Title of specific work", 1800},
    {"VolumeLabel", "Volume", kVolumeBox, "Volume", "Volume number", 2220},
    {"NumberLabel", "Number", kNumberBox, "Number", "Article number", 2640},
    {"AuthorLabel", "Subwork author", kAuthorBox, "Author",
     "Author of cited work within multi-volume book (if different than multi-volume author)", 3060},
};

}  // namespace

MultipartWorkForm::MultipartWorkForm() : TemplateFieldEditor(QStringLiteral("MultipartWorkForm"), kModule, kFieldType)
{
    setupEditorWindow(QStringLiteral("Enter Multi-part Work Information"), 5640, 5325);

    auto option = [this](QWidget* parent, int index, const QString& caption, const QString& tag, const QString& tooltip,
                         int top, int width) {
        auto* o = new QRadioButton(caption, parent);
        o->setObjectName(QStringLiteral("OptionButton(%1)").arg(index));
        forms::setTag(o, tag);
        if (!tooltip.isEmpty())
            o->setToolTip(tooltip);
        forms::setGeometryTwips(o, 60, top, width, 330);
        forms::fitCaption(o);
        optionButton_.add(index, o);
        return o;
    };
    auto box = [this](QWidget* parent, int index, const QString& tag, const QString& tooltip, int left, int top,
                      int width) {
        QLineEdit* t = forms::textBox(parent);
        t->setObjectName(QStringLiteral("TextBox(%1)").arg(index));
        forms::setTag(t, tag);
        if (!tooltip.isEmpty())
            t->setToolTip(tooltip);
        forms::setGeometryTwips(t, left, top, width, 315);
        textBox_.add(index, t);
        return t;
    };
    auto label = [](QWidget* parent, const QString& name, const QString& caption, int left, int top, int width) {
        auto* l = new QLabel(caption, parent);
        l->setObjectName(name);
        forms::setGeometryTwips(l, left, top, width, 195);
        forms::fitCaption(l);
        return l;
    };

    // The frame of the two readings and, as one sentence below them, the
    // whole work: "Reference [n] vols. as a whole  Year(s) [...]".
    frame1_ = new QGroupBox(QStringLiteral("Work is part of a:"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    forms::setGeometryTwips(frame1_, 60, 60, 5520, 1560);
    option(frame1_, kSeriesOption, QStringLiteral("Series (citation emphasis is on the specific book in the series)"),
           QStringLiteral("SeriesOption"), QStringLiteral("Citation emphasis is on the specific book, not the series"),
           240, 5400)
        ->setChecked(true);
    option(frame1_, kMultiVolumeOption,
           QStringLiteral("Multi-volume work (citation emphasis is on the larger multi-vol. work)"),
           QStringLiteral("MultiVolumeOption"),
           QStringLiteral("Citation emphasis is on the work as whole, not the specific volume"), 600, 5400);
    auto* wholeWork = new QCheckBox(QStringLiteral("Reference"), frame1_);
    wholeWork->setObjectName(QStringLiteral("CheckBox(0)"));
    forms::setTag(wholeWork, QStringLiteral("WholeNumCheckBox"));
    wholeWork->setToolTip(QStringLiteral("Reference all volumes of a multi-volume work"));
    forms::setGeometryTwips(wholeWork, 60, 1020, 1200, 315);
    forms::fitCaption(wholeWork);
    wholeWork->setEnabled(false);
    checkBox_.add(0, wholeWork);
    QLineEdit* count = box(frame1_, kWholeNumBox, QStringLiteral("WholeNum"),
                           QStringLiteral("Total number of volumes in multi-volume work"), 1260, 1020, 480);
    count->setEnabled(false);
    typing_ = new SpinTyping(count, kMaxTypedDigits);
    auto* spin = new forms::UpDown(frame1_);
    spin->setObjectName(QStringLiteral("UpDown(0)"));
    forms::setTag(spin, QStringLiteral("WholeNumSpin"));
    forms::setGeometryTwips(spin, 1740, 1020, 240, 315);
    upDown_.add(0, spin);
    wholeNumLabel_ =
        label(frame1_, QStringLiteral("WholeNumLabel"), QStringLiteral("vols. as a whole"), 2040, 1080, 1305);
    wholeNumLabel_->setEnabled(false);
    yearLabel_ = label(frame1_, QStringLiteral("YearLabel"), QStringLiteral("Year(s)"), 3405, 1080, 600);
    yearLabel_->setEnabled(false);
    box(frame1_, kYearBox, QStringLiteral("YearTextBox"), QString(), 4020, 1020, 1440)->setEnabled(false);

    QLabel* rowLabels[std::size(kRows)];
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const PartRow& r = kRows[i];
        rowLabels[i] =
            label(this, QString::fromLatin1(r.labelName), QString::fromLatin1(r.caption), 60, r.top + 60, 1395);
        box(this, r.box, QString::fromLatin1(r.tag), QString::fromLatin1(r.tooltip), 1500, r.top, 4080);
    }
    titleLabel_ = rowLabels[0];
    volumeLabel_ = rowLabels[1];
    numberLabel_ = rowLabels[2];
    authorLabel_ = rowLabels[3];

    seriesAuthorFrame_ = new QGroupBox(QStringLiteral("Series Author Type"), this);
    seriesAuthorFrame_->setObjectName(QStringLiteral("SeriesAuthorFrame"));
    forms::setGeometryTwips(seriesAuthorFrame_, 60, 3540, 2400, 1020);
    option(seriesAuthorFrame_, kEditorOption, QStringLiteral("Editor"), QStringLiteral("EditorOption"), QString(), 240,
           2040)
        ->setChecked(true);
    option(seriesAuthorFrame_, kCompilerOption, QStringLiteral("Compiler"), QStringLiteral("CompilerOption"), QString(),
           600, 2040);
    // The frame's options keep their own state when the frame is enabled
    // again, so each is disabled itself as well.
    seriesAuthorFrame_->setEnabled(false);
    optionButton_(kEditorOption)->setEnabled(false);
    optionButton_(kCompilerOption)->setEnabled(false);

    addOkCancel(commandButton_, 3540, 4620, 4800);
    commandButton_(0)->setEnabled(false);

    // Reading order, OK before Cancel; the title box holds the focus.
    QWidget* order[] = {optionButton_(kSeriesOption),
                        optionButton_(kMultiVolumeOption),
                        wholeWork,
                        count,
                        spin,
                        textBox_(kYearBox),
                        textBox_(kTitleBox),
                        textBox_(kVolumeBox),
                        textBox_(kNumberBox),
                        textBox_(kAuthorBox),
                        optionButton_(kEditorOption),
                        optionButton_(kCompilerOption),
                        commandButton_(0),
                        commandButton_(1)};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    textBox_(kTitleBox)->setFocus();

    optionButton_.onClick([this](int index) { OptionButton_Click(index); });
    checkBox_.onClick([this](int index) { CheckBox_Click(index); });
    for (int i = kWholeNumBox; i <= kAuthorBox; ++i) {
        forms::onChange(textBox_(i), [this, i] { TextBox_Change(i); });
        forms::onLostFocus(textBox_(i), [this, i] { TextBox_LostFocus(i); });
    }
    upDown_.on(&forms::UpDown::downClick, [this](int index) { UpDown_DownClick(index); });
    upDown_.on(&forms::UpDown::upClick, [this](int index) { UpDown_UpClick(index); });
}

void MultipartWorkForm::ParentWidgetChanged(const ObjectPtr& DefaultOutputTemplate,
                                            const ObjectPtr& modelOutputTemplate, const QString& parentText,
                                            const QString& secondaryText)
{
    trap(context(), kModule, "ParentWidgetChanged", {{"parentText", parentText}, {"secondaryText", secondaryText}},
         this, [&] {
             mDefaultOutputTemplate = templateOf(DefaultOutputTemplate);
             auto model = templateOf(modelOutputTemplate);
             mSupportSeriesOptions = model->SupportSeriesOptions();
             mSupportMultiVolumeOptions = model->SupportMultiVolumeOptions();
             mSupportYear = mSupportMultiVolumeOptions(kYearFlag);
             mSupportConcurrentVolsAndTextBoxes = model->SupportConcurrentVolsAndTextBoxes();
             // The template shortens the text as it takes its parts.
             QString text = parentText;
             mDefaultOutputTemplate->Parse(text);

             // The reading. An earlier text may have disabled one of the options.
             SeriesOption()->setEnabled(true);
             MultiVolumeOption()->setEnabled(true);
             if (!model->IsSeriesSupported()) {
                 forms::setValue(MultiVolumeOption(), true);
                 SeriesOption()->setEnabled(false);
                 mMultiVolSupported = true;
             } else if (!model->IsMultiVolSupported()) {
                 forms::setValue(SeriesOption(), true);
                 MultiVolumeOption()->setEnabled(false);
                 mMultiVolSupported = false;
             } else {
                 mMultiVolSupported = true;
                 forms::setValue(secondaryText == QLatin1String("Series") ? SeriesOption() : MultiVolumeOption(), true);
             }

             forms::setText(Volume(), mDefaultOutputTemplate->Volume());
             forms::setText(Number(), mDefaultOutputTemplate->Number());
             forms::setText(title(), mDefaultOutputTemplate->title());
             forms::setText(Author(), mDefaultOutputTemplate->author());
             // The count passes the spin check: a text that is no count of
             // at least 2 gives the last accepted count.
             const QString vols = mDefaultOutputTemplate->Vols();
             forms::setText(WholeNum(), vols);
             // An earlier text's whole work does not stay referenced.
             forms::setValue(WholeNumCheckBox(), !vols.isEmpty());
             forms::setText(YearTextBox(), mDefaultOutputTemplate->Year());
             const bool compiler = mDefaultOutputTemplate->isCompiler();
             forms::setValue(CompilerOption(), compiler);
             forms::setValue(EditorOption(), !compiler);

             // Selecting a selected option raises no click: the option
             // handling runs here for the reading shown.
             OptionButton_Click(SeriesOption()->isChecked() ? kSeriesOption : kMultiVolumeOption);
         });
}

// ---- The controls by their roles -------------------------------------------

template <class T>
T* MultipartWorkForm::widgetWithTag(const char* procedure, T* control, const char* tag)
{
    return trap(context(), kModule, procedure, {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), control, QString::fromLatin1(tag));
    });
}

QPushButton* MultipartWorkForm::OkButton() { return widgetWithTag("OkButton[Get]", commandButton_(0), "OkButton"); }
QRadioButton* MultipartWorkForm::MultiVolumeOption()
{
    return widgetWithTag("MultiVolumeOption[Get]", optionButton_(kMultiVolumeOption), "MultiVolumeOption");
}
QRadioButton* MultipartWorkForm::SeriesOption()
{
    return widgetWithTag("SeriesOption[Get]", optionButton_(kSeriesOption), "SeriesOption");
}
QCheckBox* MultipartWorkForm::WholeNumCheckBox()
{
    return widgetWithTag("WholeNumCheckBox[Get]", checkBox_(0), "WholeNumCheckBox");
}
QRadioButton* MultipartWorkForm::EditorOption()
{
    return widgetWithTag("EditorOption[Get]", optionButton_(kEditorOption), "EditorOption");
}
QRadioButton* MultipartWorkForm::CompilerOption()
{
    return widgetWithTag("CompilerOption[Get]", optionButton_(kCompilerOption), "CompilerOption");
}
QLineEdit* MultipartWorkForm::Author() { return widgetWithTag("Author[Get]", textBox_(kAuthorBox), "Author"); }
QLineEdit* MultipartWorkForm::title() { return widgetWithTag("title[Get]", textBox_(kTitleBox), "Title"); }
QLineEdit* MultipartWorkForm::Volume() { return widgetWithTag("Volume[Get]", textBox_(kVolumeBox), "Volume"); }
QLineEdit* MultipartWorkForm::Number() { return widgetWithTag("Number[Get]", textBox_(kNumberBox), "Number"); }
QLineEdit* MultipartWorkForm::YearTextBox()
{
    return widgetWithTag("YearTextBox[Get]", textBox_(kYearBox), "YearTextBox");
}
QLineEdit* MultipartWorkForm::WholeNum() { return widgetWithTag("WholeNum[Get]", textBox_(kWholeNumBox), "WholeNum"); }
forms::UpDown* MultipartWorkForm::WholeNumSpin()
{
    return widgetWithTag("WholeNumSpin[Get]", upDown_(0), "WholeNumSpin");
}

// ---- Enable rules ------------------------------------------------------------

bool MultipartWorkForm::wholeWorkChecked()
{
    // Any value but unchecked counts as checked.
    return WholeNumCheckBox()->checkState() != Qt::Unchecked;
}

void MultipartWorkForm::ToggleMultiVolWidgets()
{
    trap(context(), kModule, "ToggleMultiVolWidgets", {}, this, [&] {
        ToggleWholeVolWidgets();
        ToggleTextBoxes();
    });
}

void MultipartWorkForm::ToggleWholeVolWidgets()
{
    bool enable = false;
    Frame f(context(), kModule, "ToggleWholeVolWidgets", {}, this);
    f.locals({{"enable", enable}});
    f.run([&] {
        const bool multiVolume = MultiVolumeOption()->isChecked();
        WholeNumCheckBox()->setEnabled(multiVolume);
        enable = multiVolume && wholeWorkChecked();
        WholeNum()->setEnabled(enable);
        WholeNumSpin()->setEnabled(enable);
        wholeNumLabel_->setEnabled(enable);
        yearLabel_->setEnabled(enable && mSupportYear);
        YearTextBox()->setEnabled(enable && mSupportYear);
    });
}

void MultipartWorkForm::ToggleTextBoxes()
{
    bool enable = true;
    Array<bool> supportOptions;
    Frame f(context(), kModule, "ToggleTextBoxes", {}, this);
    f.locals({{"enable", enable}, {"supportOptions", supportOptions}});
    f.run([&] {
        if (MultiVolumeOption()->isChecked()) {
            supportOptions = mSupportMultiVolumeOptions;
            if (wholeWorkChecked())
                enable = mSupportConcurrentVolsAndTextBoxes;
        } else {
            supportOptions = mSupportSeriesOptions;
        }
        const bool titleOn = supportOptions(kTitleFlag) && enable;
        titleLabel_->setEnabled(titleOn);
        title()->setEnabled(titleOn);
        const bool volumeOn = supportOptions(kVolumeFlag) && enable;
        volumeLabel_->setEnabled(volumeOn);
        Volume()->setEnabled(volumeOn);
        const bool numberOn = supportOptions(kNumberFlag) && enable;
        numberLabel_->setEnabled(numberOn);
        Number()->setEnabled(numberOn);
        const bool authorOn = supportOptions(kAuthorFlag) && enable;
        authorLabel_->setEnabled(authorOn);
        Author()->setEnabled(authorOn);
        ToggleAuthorDependencies();
    });
}

void MultipartWorkForm::ToggleAuthorDependencies()
{
    bool enable = false;
    Frame f(context(), kModule, "ToggleAuthorDependencies", {}, this);
    f.locals({{"enable", enable}});
    f.run([&] {
        enable = Author()->isEnabled() && !Author()->text().isEmpty() && SeriesOption()->isChecked();
        // Disabled, Editor and Compiler keep their selection.
        seriesAuthorFrame_->setEnabled(enable);
        EditorOption()->setEnabled(enable);
        CompilerOption()->setEnabled(enable);
    });
}

void MultipartWorkForm::processOkButtonState()
{
    trap(context(), kModule, "processOkButtonState", {}, this, [&] {
        // The texts decide, not whether their boxes are enabled.
        bool enabled = true;
        if (SeriesOption()->isChecked())
            enabled = !title()->text().isEmpty() || (!mMultiVolSupported && !Volume()->text().isEmpty());
        else if (MultiVolumeOption()->isChecked())
            enabled = wholeWorkChecked() || !Volume()->text().isEmpty();
        OkButton()->setEnabled(enabled);
    });
}

QString MultipartWorkForm::RomanToArabic(QString& str)
{
    return trap(context(), kModule, "RomanToArabic", {{"str", str}}, this, [&] {
        if (!mDefaultOutputTemplate)
            throw Error::objectNotSet(kModule.name());
        return mDefaultOutputTemplate->RomanToArabic(str);
    });
}

// ---- Event handlers ---------------------------------------------------------

void MultipartWorkForm::OptionButton_Click(int index)
{
    if (!handlersActive() || !mDefaultOutputTemplate)
        return;
    trap(context(), kModule, "OptionButton_Click", {{"Index", index}}, this, [&] {
        ToggleMultiVolWidgets();
        const ReadingTexts& texts = SeriesOption()->isChecked() ? kSeriesTexts : kMultiVolumeTexts;
        titleLabel_->setText(QString::fromLatin1(texts.titleLabel));
        forms::fitCaption(titleLabel_);
        title()->setToolTip(QString::fromLatin1(texts.titleTooltip));
        authorLabel_->setText(QString::fromLatin1(texts.authorLabel));
        forms::fitCaption(authorLabel_);
        Author()->setToolTip(QString::fromLatin1(texts.authorTooltip));
        processOkButtonState();
    });
}

void MultipartWorkForm::CheckBox_Click(int index)
{
    if (!handlersActive() || !mDefaultOutputTemplate)
        return;
    trap(context(), kModule, "CheckBox_Click", {{"Index", index}}, this, [&] {
        ToggleMultiVolWidgets();
        processOkButtonState();
    });
}

void MultipartWorkForm::TextBox_Change(int index)
{
    if (!handlersActive() || !mDefaultOutputTemplate)
        return;
    trap(context(), kModule, "TextBox_Change", {{"Index", index}}, this, [&] {
        if (index == kAuthorBox)
            ToggleAuthorDependencies();
        else if (index == kWholeNumBox && !typing_->waitsForMore(kVolumesFloor))
            CommonFormProcessingFunctions::validateSpinChange(context(), WholeNum(), oldSpinValue_, kVolumesFloor);
        processOkButtonState();
    });
}

void MultipartWorkForm::checkWaitingCount()
{
    if (SpinTyping::isNumberBelowFloor(WholeNum()->text(), kVolumesFloor))
        CommonFormProcessingFunctions::validateSpinChange(context(), WholeNum(), oldSpinValue_, kVolumesFloor);
}

void MultipartWorkForm::TextBox_LostFocus(int index)
{
    if (!handlersActive() || !mDefaultOutputTemplate)
        return;
    trap(context(), kModule, "TextBox_LostFocus", {{"Index", index}}, this, [&] {
        QLineEdit* box = textBox_(index);
        CommonUIFunctions::PreprocessTextField(context(), box);
        if (index == kVolumeBox || index == kNumberBox) {
            QString text = box->text();
            forms::setText(box, RomanToArabic(text));
        } else if (index == kWholeNumBox) {
            checkWaitingCount();
        }
    });
}

void MultipartWorkForm::UpDown_DownClick(int)
{
    if (!handlersActive() || !mDefaultOutputTemplate)
        return;
    trap(context(), kModule, "UpDown_DownClick", {}, this, [&] {
        checkWaitingCount();
        CommonFormProcessingFunctions::processSpinDown(context(), WholeNum(), 1, false);
    });
}

void MultipartWorkForm::UpDown_UpClick(int)
{
    if (!handlersActive() || !mDefaultOutputTemplate)
        return;
    trap(context(), kModule, "UpDown_UpClick", {}, this, [&] {
        checkWaitingCount();
        CommonFormProcessingFunctions::processSpinUp(context(), WholeNum(), kVolumesFloor);
    });
}

MultipartWorkForm::FieldText MultipartWorkForm::okFields()
{
    const auto outputTemplate = fieldTemplate();
    checkWaitingCount();
    auto enabledText = [](QLineEdit* box) { return box->isEnabled() ? box->text() : QString(); };
    outputTemplate->setIsMultiVol(MultiVolumeOption()->isChecked());
    outputTemplate->setVolume(enabledText(Volume()));
    outputTemplate->setNumber(enabledText(Number()));
    outputTemplate->setTitle(enabledText(title()));
    outputTemplate->setAuthor(enabledText(Author()));
    // The whole work, when referenced, whether its boxes are enabled or not.
    const bool whole = wholeWorkChecked();
    outputTemplate->setVols(whole ? WholeNum()->text() : QString());
    outputTemplate->setYear(whole ? YearTextBox()->text() : QString());
    outputTemplate->setIsCompiler(CompilerOption()->isChecked());
    // The field's text first, then the second text, as the template makes them.
    const QString parentVal = outputTemplate->toString(false);
    return {parentVal, outputTemplate->secondaryOutput()};
}

void MultipartWorkForm::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("oldSpinValue"), oldSpinValue_);
    d(QStringLiteral("mSupportSeriesOptions"), mSupportSeriesOptions);
    d(QStringLiteral("mSupportMultiVolumeOptions"), mSupportMultiVolumeOptions);
    d(QStringLiteral("mSupportYear"), mSupportYear);
    d(QStringLiteral("mSupportConcurrentVolsAndTextBoxes"), mSupportConcurrentVolsAndTextBoxes);
    d(QStringLiteral("mMultiVolSupported"), mMultiVolSupported);
    dumpCallbackAndTemplate(d, QStringLiteral("OutputTemplateMultiVol"));
}

}  // namespace quillo::template_
