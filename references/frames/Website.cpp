#include "references/frames/Website.h"

#include "platform/forms/Captions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"
#include "references/frames/DepWidgetToggler.h"
#include "references/frames/FrameLayout.h"
#include "references/frames/FrameSettings.h"
#include "references/frames/Library.h"
#include "references/interfaces/IFormatterSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quillo::frames {

namespace {

const Module kWebsiteModule("Website");

constexpr int kWebsiteWidthTwips = 9285;
constexpr int kWebsiteHeightTwips = 2985;

// The article group (group 1 of the tables).
constexpr int kInArticle = 1;

// The text boxes in tab order; the array has no members 8 to 13.
const TextBoxRow kWebsiteBoxes[] = {
    {0, "WebAuthor,author", "e.g. Evanston Public Library Board of Trustees", 780, 0, 3750, 315},
    {1, "WebTitle,headingTitleKey", "The author's description of the web page", 100, 600, 4200, 315, kInArticle},
    {2, "WebArticleDate,date", "The date of the article", 1180, 1050, 3120, 315, kInArticle},
    {3, "WebNotes,notes", "Store notes with this reference entry", 780, 2205, 3750, 315},
    {14, "v4_keywords", kKeywordsToolTip, 780, 2640, 3750, 315},
    {4, "WebOwner,headingTitle", "e.g. Evanston Public Library", 5985, 0, 3240, 315},
    {5, "WebOnline,onlineKey", "Website URL", 5985, 450, 3240, 315},
    {6, "WebAccessDate,accessDate", "Date that you accessed the website (e.g. January 3, 2004)", 5985, 900, 3240, 315},
    {7, "WebVersion", "The version of the site (if available)", 5985, 1365, 3240, 315},
};

const LabelRow kWebsiteLabels[] = {
    {"Label48", "Author", 0, 60, 495, 195},
    {"WebOwnerLabel", "Title or Owner of the Web site", 4680, -45, 1185, 495},
    {"Label50", "Article Date", 105, 1110, 840, 195, kInArticle},
    {"Label44", "Website", 4680, 510, 660, 195},
    {"Label45", " http://", 5385, 510, 525, 195},
    {"WebAccessDateLabel", "Access date", 4680, 960, 870, 195},
    {"WebVersionLabel", "Version", 4680, 1425, 525, 195},
    {"Label42", "Notes", 0, 2242, 480, 240},
    {"Label8", "Keywords", 0, 2715, 705, 195},
};

// The order of the synchronised controls in the controls collection, which
// fixes the order a stored website reference keeps its values in.
// 'T' a text box, 'K' a check box, 'O' an option.
const std::pair<char, int> kWebsiteStoredOrder[] = {
    {'T', 14}, {'K', 1}, {'T', 3}, {'T', 6}, {'T', 5}, {'T', 0}, {'T', 4},
    {'K', 0},  {'O', 1}, {'O', 0}, {'T', 1}, {'T', 2}, {'T', 7},
};

}  // namespace

Website::Website() : EntryFrame("Website", ReferenceKind::WebPage, kWebsiteWidthTwips, kWebsiteHeightTwips)
{
    QGroupBox* group = layoutGroup(this, "WebsiteArticleFrame", QStringLiteral("Website article title or description"),
                                   0, 390, 4530, 1700);
    const QList<QLabel*> labels = layoutLabels(kWebsiteLabels, {this, group});
    // The owner's caption runs over two lines in its designed box.
    QLabel* owner = findChild<QLabel*>(QStringLiteral("WebOwnerLabel"));
    owner->setWordWrap(true);
    forms::setGeometryTwips(owner, 4680, -45, 1185, 495);
    forms::keepBelowParentTop(owner);

    QRadioButton* titleOption = layoutOption(group, QStringLiteral("WebTitleOption"),
                                             QStringLiteral("Web author supplied title"), 100, 240, 2160, 360);
    titleOption->setToolTip(
        QStringLiteral("Web page author supplied an adequately descriptive title of the site (preferred)"));
    QRadioButton* phraseOption = layoutOption(group, QStringLiteral("WebDescriptivePhraseOption"),
                                              QStringLiteral("Your description"), 2335, 240, 1530, 360);
    phraseOption->setToolTip(QStringLiteral("Your supplied description of the website"));
    options_.insert(0, titleOption);
    options_.insert(1, phraseOption);
    layoutTextBoxes(kWebsiteBoxes, {this, group}, boxes_);
    checkBoxes_.insert(0, layoutCheckBox(this, QStringLiteral("WebPageDiscontinued"),
                                         QStringLiteral("Website ceased to exist before publication"), QString(), 4665,
                                         1815, 3585, 360));
    checkBoxes_.insert(1,
                       layoutCheckBox(this, QStringLiteral("IncludeInFootnotesWeb"),
                                      QStringLiteral("Include notes in footnotes"), QString(), 4665, 2182, 4545, 360));

    // Disabled at start; the rules enable them.
    for (int index : {4, 6, 7})
        boxes_.value(index)->setEnabled(false);
    for (const char* name : {"WebOwnerLabel", "WebAccessDateLabel", "WebVersionLabel"})
        findChild<QLabel*>(QString::fromLatin1(name))->setEnabled(false);

    // Tab order of the controls that take the focus.
    const QList<QWidget*> tabOrder{boxes_[0], options_[0],    options_[1],   boxes_[1], boxes_[2],
                                   boxes_[3], boxes_[14],     boxes_[4],     boxes_[5], boxes_[6],
                                   boxes_[7], checkBoxes_[0], checkBoxes_[1]};
    setTabChain(tabOrder);

    addStoredControls(kWebsiteStoredOrder, boxes_, {{'K', widgetsOf(checkBoxes_)}, {'O', widgetsOf(options_)}});
    addControl(group);
    for (QLabel* l : labels)
        addControl(l);
    finishLayout();

    onEachChange(boxes_, [this](qint16 index) { TextBox_Change(index); });
    onEachLostFocus(boxes_, [this](qint16 index) { TextBox_LostFocus(index); });
    onEachClick(checkBoxes_, [this](qint16 index) { CheckBox_Click(index); });
    onEachClick(options_, [this](qint16 index) { OptionButton_Click(index); });
}

Website::~Website() { releaseControls(); }

void Website::InitializeDependentWidgetToggler(DepWidgetToggler& dependentWidgetToggler, Dictionary& keyToOverallIndex)
{
    Frame f(context(), kWebsiteModule, "InitializeDependentWidgetToggler", {}, this);
    // The discontinued box and the version need an address.
    f.run([&] {
        dependentWidgetToggler.Add(keyToOverallIndex, QStringLiteral("WebOnline<>"),
                                   QStringLiteral("WebPageDiscontinued,WebVersion,WebVersionLabel"), true);
    });
}

void Website::initializeFormatDependentWidgetToggler(
    const std::shared_ptr<reference::IFormatterSettings>& formatterSettings, DepWidgetToggler& dependentWidgetToggler,
    Dictionary& keyToOverallIndex)
{
    Frame f(context(), kWebsiteModule, "initializeFormatDependentWidgetToggler",
            {{"formatterSettings", formatterSettings}}, this);
    const auto settings = [&]() -> reference::IFormatterSettings& { return settingsOrFail(formatterSettings); };
    const auto add = [&](const char* enableKey, const char* widgets) {
        dependentWidgetToggler.Add(keyToOverallIndex, QString::fromLatin1(enableKey), QString::fromLatin1(widgets));
    };
    const auto always = [&](bool enable, const char* key, const char* widgets) {
        dependentWidgetToggler.addBooleanToggler(keyToOverallIndex, enable, QString::fromLatin1(key),
                                                 QString::fromLatin1(widgets));
    };
    // Each registration with the read of its switch is one step.
    f.run([&] {
        if (settings().accessDateFormat().size() > 0)
            add("WebOnline<>", "WebAccessDateLabel,WebAccessDate");
        else
            add("WebAccessDate=__ALWAYS_DISABLE__", "WebAccessDateLabel,WebAccessDate");
    });
    f.run([&] {
        if (settings().ownerTiedToAuthor())
            add("WebAuthor<>", "WebOwnerLabel,WebOwner");
        else
            add("WebAuthor=__ALWAYS_ENABLE__", "WebOwnerLabel,WebOwner");
    });
    f.run([&] { always(settings().enableWebPageDiscontinued(), "WebOnline", "WebPageDiscontinued"); });
    f.run([&] { always(settings().enableVersion(), "WebOnline", "WebVersion,WebVersionLabel"); });
}

}  // namespace quillo::frames
