#include "references/frames/Reference.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UpDown.h"
#include "references/frames/DepWidgetToggler.h"
#include "references/frames/FrameLayout.h"
#include "references/frames/FrameSettings.h"
#include "references/frames/Library.h"
#include "references/frames/SpinCheck.h"
#include "references/interfaces/IFormatterSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quillo::frames {

namespace {

const Module kReferenceModule("Reference");

constexpr int kReferenceWidthTwips = 9240;
constexpr int kReferenceHeightTwips = 3630;

// The edition number: a spin step up from nothing gives 2, a step down that
// lands on 1 empties the box; the leave check accepts 2 and more.
constexpr qint32 kEditionSpinUpFloor = 2;
constexpr qint32 kEditionSpinDownFloor = 1;
constexpr qint32 kEditionCheckFloor = 2;

// The groups of the table of text boxes.
enum ReferenceGroup { kOnFrame, kInEdition, kInPage };

// The text boxes in tab order; the array has no members 11 to 13.
const TextBoxRow kReferenceBoxes[] = {
    {0, "ReferenceAuthor,author", "Author(s)", 1335, 75, 3160, 315},
    {1, "ReferenceArticleTitle,title", "Title of the article", 1335, 525, 3160, 315},
    {2, "ReferenceWork,headingTitleKey", "e.g. Encyclopaedia Britannica", 1335, 990, 3161, 315},
    {3, "ReferenceOnline,online", "Website URL", 1335, 1455, 3161, 315},
    {4, "ReferenceAccessDate,accessDate", "Date that you accessed the website (e.g. January 3, 2004)", 1335, 1905, 3161,
     315},
    {5, "ReferenceWebsiteOwner", "e.g. Encylcopaedia Britannica", 1335, 2370, 3161, 315},
    {6, "ReferenceNotes,notes", "Store notes with this reference entry", 1335, 2835, 3161, 315},
    {14, "v4_keywords", kKeywordsToolTip, 1335, 3285, 3161, 315},
    {7, "ReferenceEditionEdTextBox", "A number greater than 1", 2140, 240, 1680, 315, kInEdition},
    {8, "ReferenceEditionYearTextBox", "Year in which edition was published", 2140, 701, 1970, 315, kInEdition},
    {9, "ReferencePageParticularTextBox", "Page number(s) of reference", 2140, 620, 1970, 315, kInPage},
    {10, "ReferencePublishDate", "Year in which the article was published", 6015, 2370, 3210, 315},
};

const LabelRow kReferenceLabels[] = {
    {"ReferenceAuthorLabel", "Author", 0, 135, 495, 195},
    {"Label28", "Article Title", 0, 585, 795, 195},
    {"Label29", "Reference Work", 0, 1050, 1170, 195},
    {"Label30", "Website", 0, 1515, 585, 195},
    {"Label32", " http://", 735, 1515, 525, 195},
    {"ReferenceAccessDateLabel", "Access date", 0, 1965, 870, 195},
    {"ReferenceWebsiteOwnerLabel", "Wesbite Owner", 0, 2430, 1110, 195},
    {"ReferencePublishDateLabel", "Publication Year", 4695, 2430, 1140, 195},
    {"Label41", "Notes", 0, 2895, 420, 195},
    {"Label8", "Keywords", 0, 3345, 705, 195},
};

// The order of the synchronised controls in the controls collection, which
// fixes the order a stored reference-work reference keeps its values in.
// 'T' a text box, 'K' a check box, 'O' an option.
const std::pair<char, int> kReferenceStoredOrder[] = {
    {'T', 14}, {'T', 0}, {'K', 0}, {'T', 2}, {'T', 1}, {'O', 2}, {'O', 3}, {'T', 9},  {'O', 0},
    {'O', 1},  {'T', 8}, {'T', 7}, {'T', 3}, {'T', 4}, {'T', 6}, {'T', 5}, {'T', 10},
};

}  // namespace

Reference::Reference()
    : EntryFrame("Reference", ReferenceKind::ReferenceWork, kReferenceWidthTwips, kReferenceHeightTwips)
{
    QGroupBox* edition = layoutGroup(this, "ReferenceEditionFrame", QStringLiteral("Edition"), 4680, -30, 4550, 1170);
    QGroupBox* page =
        layoutGroup(this, "ReferencePageFrame", QStringLiteral("Reference is to"), 4680, 1170, 4550, 1065);
    const QList<QLabel*> labels = layoutLabels(kReferenceLabels, {this});

    QRadioButton* byEdition = layoutOption(edition, QStringLiteral("ReferenceEditionEdOption"),
                                           QStringLiteral("By edition (preferred)"), 100, 217, 1980, 360);
    byEdition->setToolTip(QStringLiteral("Edition number if specified on the title page"));
    QRadioButton* byYear = layoutOption(edition, QStringLiteral("ReferenceEditionYearOption"),
                                        QStringLiteral("By year"), 100, 678, 1770, 360);
    byYear->setToolTip(QStringLiteral("Edition year if edition number is not specified"));
    options_.insert(0, byEdition);
    options_.insert(1, byYear);
    options_.insert(2, layoutOption(page, QStringLiteral("ReferencePageEntireArticleOption"),
                                    QStringLiteral("The entire article or the article is only one page long"), 100, 240,
                                    4140, 360));
    options_.insert(3, layoutOption(page, QStringLiteral("ReferencePageParticularOption"),
                                    QStringLiteral("A particular page"), 100, 597, 1650, 360));
    layoutTextBoxes(kReferenceBoxes, {this, edition, page}, boxes_);
    auto* spin = new forms::UpDown(edition);
    forms::setTag(spin, QStringLiteral("ReferenceEditionEdSpin"));
    forms::setGeometryTwips(spin, 3870, 240, 240, 315);
    spins_.insert(0, spin);
    checkBoxes_.insert(0,
                       layoutCheckBox(this, QStringLiteral("IncludeInFootnotesReference"),
                                      QStringLiteral("Include notes in footnotes"), QString(), 4680, 2850, 4515, 300));

    // Disabled at start; the rules enable them.
    for (int index : {4, 5, 10})
        boxes_.value(index)->setEnabled(false);
    for (const char* name : {"ReferenceAccessDateLabel", "ReferenceWebsiteOwnerLabel", "ReferencePublishDateLabel"})
        findChild<QLabel*>(QString::fromLatin1(name))->setEnabled(false);

    // Tab order of the controls that take the focus.
    const QList<QWidget*> tabOrder{boxes_[0], boxes_[1],   boxes_[2],   boxes_[3], boxes_[4],  boxes_[5],
                                   boxes_[6], boxes_[14],  options_[0], boxes_[7], spin,       options_[1],
                                   boxes_[8], options_[2], options_[3], boxes_[9], boxes_[10], checkBoxes_[0]};
    setTabChain(tabOrder);

    addStoredControls(kReferenceStoredOrder, boxes_, {{'K', widgetsOf(checkBoxes_)}, {'O', widgetsOf(options_)}});
    addControl(spin);
    addControl(edition);
    addControl(page);
    for (QLabel* l : labels)
        addControl(l);
    finishLayout();

    onEachGotFocus(boxes_, [this](qint16 index) { TextBox_GotFocus(index); });
    onEachChange(boxes_, [this](qint16 index) { TextBox_Change(index); });
    onEachLostFocus(boxes_, [this](qint16 index) { TextBox_LostFocus(index); });
    onEachClick(checkBoxes_, [this](qint16 index) { CheckBox_Click(index); });
    onEachClick(options_, [this](qint16 index) { OptionButton_Click(index); });
    connect(spin, &forms::UpDown::upClick, this, unlessReleasing([this] { UpDown_UpClick(0); }));
    connect(spin, &forms::UpDown::downClick, this, unlessReleasing([this] { UpDown_DownClick(0); }));
}

Reference::~Reference() { releaseControls(); }

void Reference::InitializeDependentWidgetToggler(DepWidgetToggler& dependentWidgetToggler,
                                                 Dictionary& keyToOverallIndex)
{
    Frame f(context(), kReferenceModule, "InitializeDependentWidgetToggler", {}, this);
    // The access date and the website owner need an address.
    f.run([&] {
        dependentWidgetToggler.Add(
            keyToOverallIndex, QStringLiteral("ReferenceOnline<>"),
            QStringLiteral(
                "ReferenceAccessDateLabel,ReferenceAccessDate,ReferenceWebsiteOwnerLabel,ReferenceWebsiteOwner"),
            true);
    });
}

void Reference::initializeFormatDependentWidgetToggler(
    const std::shared_ptr<reference::IFormatterSettings>& formatterSettings, DepWidgetToggler& dependentWidgetToggler,
    Dictionary& keyToOverallIndex)
{
    Frame f(context(), kReferenceModule, "initializeFormatDependentWidgetToggler",
            {{"formatterSettings", formatterSettings}}, this);
    const auto settings = [&]() -> reference::IFormatterSettings& { return settingsOrFail(formatterSettings); };
    const auto always = [&](bool enable, const char* key, const char* widgets) {
        dependentWidgetToggler.addBooleanToggler(keyToOverallIndex, enable, QString::fromLatin1(key),
                                                 QString::fromLatin1(widgets));
    };
    // Each registration with the read of its switch is one step.
    f.run([&] {
        always(settings().enablePublishDate(), "ReferencePublishDate",
               "ReferencePublishDate,ReferencePublishDateLabel");
    });
    f.run([&] {
        always(settings().enableWebsiteOwner(), "ReferenceOnline", "ReferenceWebsiteOwner,ReferenceWebsiteOwnerLabel");
    });
    f.run([&] {
        always(settings().enableEditionByYear(), "ReferenceEditionYearOption",
               "ReferenceEditionYearTextBox,ReferenceEditionYearOption");
    });
    f.run([&] {
        always(settings().enablePage(), "ReferencePageParticularOption",
               "ReferencePageParticularOption,ReferencePageParticularTextBox,ReferencePageEntireArticleOption,"
               "ReferencePageFrame");
    });
    f.run([&] { always(settings().enableAuthor(), "ReferenceAuthor", "ReferenceAuthor,ReferenceAuthorLabel"); });
}

void Reference::synchronizationPass(bool starting) { synchronizing_ = starting; }

QLineEdit* Reference::ReferenceEditionEdTextBox()
{
    return trap(context(), kReferenceModule, "ReferenceEditionEdTextBox[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), TextBox(7),
                                                               QStringLiteral("ReferenceEditionEdTextBox"));
    });
}

QLineEdit* Reference::ReferenceEditionYearTextBox()
{
    return trap(context(), kReferenceModule, "ReferenceEditionYearTextBox[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), TextBox(8),
                                                               QStringLiteral("ReferenceEditionYearTextBox"));
    });
}

QLineEdit* Reference::ReferencePageParticularTextBox()
{
    return trap(context(), kReferenceModule, "ReferencePageParticularTextBox[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), TextBox(9),
                                                               QStringLiteral("ReferencePageParticularTextBox"));
    });
}

bool Reference::ReferenceEditionEdOption()
{
    return trap(context(), kReferenceModule, "ReferenceEditionEdOption[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), OptionButton(0),
                                                               QStringLiteral("ReferenceEditionEdOption"))
            ->isChecked();
    });
}

void Reference::setReferenceEditionEdOption(bool value)
{
    trap(context(), kReferenceModule, "ReferenceEditionEdOption[Let]", {{"value", value}}, this, [&] {
        forms::setValue(CommonFormProcessingFunctions::getWidgetWithTag(context(), OptionButton(0),
                                                                        QStringLiteral("ReferenceEditionEdOption")),
                        value);
    });
}

void Reference::setReferenceEditionYearOption(bool value)
{
    trap(context(), kReferenceModule, "ReferenceEditionYearOption[Let]", {{"value", value}}, this, [&] {
        forms::setValue(CommonFormProcessingFunctions::getWidgetWithTag(context(), OptionButton(1),
                                                                        QStringLiteral("ReferenceEditionYearOption")),
                        value);
    });
}

bool Reference::ReferencePageParticularOption()
{
    return trap(context(), kReferenceModule, "ReferencePageParticularOption[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), OptionButton(3),
                                                               QStringLiteral("ReferencePageParticularOption"))
            ->isChecked();
    });
}

void Reference::setReferencePageParticularOption(bool value)
{
    trap(context(), kReferenceModule, "ReferencePageParticularOption[Let]", {{"value", value}}, this, [&] {
        forms::setValue(CommonFormProcessingFunctions::getWidgetWithTag(
                            context(), OptionButton(3), QStringLiteral("ReferencePageParticularOption")),
                        value);
    });
}

forms::UpDown* Reference::ReferenceEditionEdUpDown()
{
    return trap(context(), kReferenceModule, "ReferenceEditionEdUpDown[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), UpDown(0),
                                                               QStringLiteral("ReferenceEditionEdSpin"));
    });
}

void Reference::UpDown_UpClick(qint16 index)
{
    Frame f(context(), kReferenceModule, "UpDown_UpClick", {{"index", index}}, this);
    f.run([&] {
        CommonFormProcessingFunctions::processSpinUp(context(), ReferenceEditionEdTextBox(), kEditionSpinUpFloor);
    });
}

void Reference::UpDown_DownClick(qint16 index)
{
    Frame f(context(), kReferenceModule, "UpDown_DownClick", {{"index", index}}, this);
    f.run([&] {
        CommonFormProcessingFunctions::processSpinDown(context(), ReferenceEditionEdTextBox(), kEditionSpinDownFloor,
                                                       false);
    });
}

void Reference::TextBox_GotFocus(qint16 index)
{
    Frame f(context(), kReferenceModule, "TextBox_GotFocus", {{"index", index}}, this);
    QString str;
    f.locals({{"str", str}});
    // Entering a group's text box chooses its option (whose click handling
    // then toggles and reports the group); nothing is forwarded.
    f.run([&] { str = modelKey(TextBox(index)); }) && f.run([&] {
        if (str == QLatin1String("ReferenceEditionEdTextBox"))
            setReferenceEditionEdOption(true);
        else if (str == QLatin1String("ReferenceEditionYearTextBox"))
            setReferenceEditionYearOption(true);
        else if (str == QLatin1String("ReferencePageParticularTextBox"))
            setReferencePageParticularOption(true);
    });
}

void Reference::TextBox_Change(qint16 index)
{
    Frame f(context(), kReferenceModule, "TextBox_Change", {{"index", index}}, this);
    // An edition number the container writes for a record becomes the
    // remembered one when it would pass the leave check, else none is: a
    // refused entry never brings back another reference's number.
    f.run([&] {
        if (synchronizing_ && modelKey(TextBox(index)) == QLatin1String("ReferenceEditionEdTextBox"))
            oldSpinValue_ = spinNumberPassing(TextBox(index)->text(), kEditionCheckFloor).value_or(QString());
    });
    f.run([&] { container().widgetChangeHandler(TextBox(index)); });
}

void Reference::TextBox_LostFocus(qint16 index)
{
    Frame f(context(), kReferenceModule, "TextBox_LostFocus", {{"index", index}}, this);
    f.run([&] {
        QLineEdit* box = TextBox(index);
        if (modelKey(box) == QLatin1String("ReferenceEditionEdTextBox"))
            ReferenceEditionEdTextBox_LostFocus(box);
        else
            container().ProcessTextField(box);
    });
}

void Reference::ReferenceEditionEdTextBox_LostFocus(QLineEdit* ReferenceEditionEdTextBox)
{
    const QString boxText = ReferenceEditionEdTextBox ? ReferenceEditionEdTextBox->text() : QString();
    Frame f(context(), kReferenceModule, "ReferenceEditionEdTextBox_LostFocus",
            {{"ReferenceEditionEdTextBox", boxText}}, this);
    f.locals(
        {{"suppressReferenceEditionProcessing", suppressReferenceEditionProcessing_}, {"oldSpinValue", oldSpinValue_}});
    if (suppressReferenceEditionProcessing_)
        return;
    suppressReferenceEditionProcessing_ = true;
    f.run([&] { container().ProcessTextField(ReferenceEditionEdTextBox); });
    // A refused text is replaced by the last accepted number; the box's
    // change handling forwards that.
    f.run([&] {
        CommonFormProcessingFunctions::validateSpinChange(context(), ReferenceEditionEdTextBox, oldSpinValue_,
                                                          kEditionCheckFloor);
    });
    suppressReferenceEditionProcessing_ = false;
}

void Reference::OptionButton_Click(qint16 index)
{
    Frame f(context(), kReferenceModule, "OptionButton_Click", {{"index", index}}, this);
    qint16 Lower = 0;
    qint16 Upper = 0;
    qint16 i = 0;
    f.locals({{"Lower", Lower}, {"Upper", Upper}, {"i", i}});
    // The group's toggle first, then both of its options, in index order.
    Lower = index <= 1 ? 0 : 2;
    Upper = qint16(Lower + 1);
    f.run([&] {
        if (index <= 1)
            ToggleReferenceEditionOptions();
        else
            ToggleReferencePageWidgets();
    });
    for (i = Lower; i <= Upper; ++i)
        if (!f.run([&] { container().widgetChangeHandler(OptionButton(i)); }))
            return;
}

void Reference::ToggleReferenceEditionOptions()
{
    Frame f(context(), kReferenceModule, "ToggleReferenceEditionOptions", {}, this);
    bool e = false;
    // Only the spin's Enabled and the text colours change: no value, no
    // focus, no option.
    f.run([&] { e = ReferenceEditionEdOption(); });
    f.run([&] { ReferenceEditionEdUpDown()->setEnabled(e); });
    f.run([&] { CommonFormProcessingFunctions::ToggleWidgetFont(context(), ReferenceEditionEdTextBox(), e); });
    f.run([&] { CommonFormProcessingFunctions::ToggleWidgetFont(context(), ReferenceEditionYearTextBox(), !e); });
}

void Reference::ToggleReferencePageWidgets()
{
    Frame f(context(), kReferenceModule, "ToggleReferencePageWidgets", {}, this);
    f.run([&] {
        CommonFormProcessingFunctions::ToggleWidgetFont(context(), ReferencePageParticularTextBox(),
                                                        ReferencePageParticularOption());
    });
}

}  // namespace quillo::frames
