#include "references/frames/Periodical.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "references/frames/DepWidgetToggler.h"
#include "references/frames/FrameLayout.h"
#include "references/frames/FrameSettings.h"
#include "references/frames/Library.h"
#include "references/interfaces/IFormatterSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace quillo::frames {

namespace {

const Module kPeriodicalModule("Periodical");

constexpr int kPeriodicalWidthTwips = 9270;
constexpr int kPeriodicalHeightTwips = 3405;

// The text boxes in tab order; the array has no members 12 and 13.
const TextBoxRow kPeriodicalBoxes[] = {
    {0, "PeriodicalAuthor,author", "Author(s)", 1200, 345, 3280, 315},
    {1, "PeriodicalArticleTitle,articletitle", "Title of the article", 1200, 795, 3280, 315},
    {2, "PeriodicalTitle,headingTitleKey", "Title of the periodical that contains the article", 1200, 1245, 3280, 315},
    {3, "PeriodicalDate,date", "Format: June 1944, summer 1944, or 1944", 1200, 1695, 3280, 315},
    {4, "PeriodicalSeries,series", "Series number or type", 1200, 2145, 3280, 315},
    {5, "PeriodicalNotes,notes", "Store notes with this reference entry", 1200, 2595, 3280, 315},
    {14, "v4_keywords", kKeywordsToolTip, 1200, 3045, 3280, 315},
    {6, "PeriodicalVolume", "Volume number", 5850, 345, 3375, 315},
    {7, "PeriodicalNumber", "Issue number", 5850, 795, 1560, 315},
    {8, "PeriodicalPage,page", "", 5850, 1245, 1245, 315},
    {9, "PeriodicalPageRange,page", "", 8250, 1245, 975, 315},
    {10, "PeriodicalOnline,online", "Website URL", 5850, 1695, 3375, 315},
    {11, "PeriodicalAccessDate,accessDate", "Date that you accessed the website (e.g. 3 January 2004)", 5850, 2145,
     3375, 315},
};

const LabelRow kPeriodicalLabels[] = {
    {"Label17", "Periodical Type", 0, 8, 1095, 195},
    {"Label16", "Author", 0, 405, 510, 195},
    {"PeriodicalVolumeLabel", "Volume", 4680, 405, 525, 195},
    {"Label18", "Article Title", 0, 855, 810, 195},
    {"PeriodicalNumberLabel", "Issue Number", 4680, 855, 1005, 195},
    {"PeriodicalTitleLabel", "Journal Title", 0, 1305, 885, 195},
    {"PeriodicalPageLabel", "Page Number", 4680, 1305, 960, 195},
    {"PeriodicalPageRangeLabel", "Page Range", 7275, 1305, 870, 195, 0, true},
    {"Label22", "Date", 0, 1755, 345, 195},
    {"Label37", "Website or DOI", 4680, 1755, 1185, 195},
    {"PeriodicalSeriesLabel", "Series", 0, 2205, 810, 195},
    {"PeriodicalAccessDateLabel", "Access date", 4680, 2205, 885, 195},
    {"Label38", "Notes", 0, 2655, 435, 195},
    {"Label8", "Keywords", 0, 3105, 705, 195},
};

// The order of the synchronised controls in the controls collection, which
// fixes the order a stored periodical reference keeps its values in.
// 'T' a text box, 'K' a check box, 'O' an option.
const std::pair<char, int> kPeriodicalStoredOrder[] = {
    {'T', 14}, {'T', 6}, {'T', 0}, {'K', 1}, {'O', 0}, {'T', 7}, {'T', 2}, {'T', 1},  {'T', 8},
    {'O', 1},  {'O', 2}, {'T', 9}, {'T', 4}, {'K', 0}, {'T', 3}, {'T', 5}, {'T', 10}, {'T', 11},
};

}  // namespace

Periodical::Periodical()
    : EntryFrame("Periodical", ReferenceKind::Periodical, kPeriodicalWidthTwips, kPeriodicalHeightTwips)
{
    const QList<QLabel*> labels = layoutLabels(kPeriodicalLabels, {this});
    label("Label37")->setToolTip(QStringLiteral("Website or Digital Object Identifier"));

    options_.insert(0, layoutOption(this, QStringLiteral("PeriodicalJournalOption"), QStringLiteral("Journal"), 1275,
                                    -60, 915, 360));
    options_.insert(1, layoutOption(this, QStringLiteral("PeriodicalMagazineOption"), QStringLiteral("Magazine"), 2295,
                                    -60, 1020, 360));
    options_.insert(2, layoutOption(this, QStringLiteral("PeriodicalNewspaperOption"), QStringLiteral("Newspaper"),
                                    3435, -60, 1245, 360));
    layoutTextBoxes(kPeriodicalBoxes, {this}, boxes_);
    checkBoxes_.insert(
        0, layoutCheckBox(this, QStringLiteral("PeriodicalSupplementalCheckBox"), QStringLiteral("Supplemental issue"),
                          QStringLiteral("Periodical is a supplemental or special issue"), 7590, 772, 1710, 360));
    checkBoxes_.insert(1,
                       layoutCheckBox(this, QStringLiteral("IncludeInFootnotesPeriodical"),
                                      QStringLiteral("Include notes in footnotes"), QString(), 4665, 2572, 4560, 360));

    // Disabled at start; the style's rules enable them.
    boxes_.value(11)->setEnabled(false);
    label("PeriodicalAccessDateLabel")->setEnabled(false);

    // Tab order: the layout's Tab column.
    const QList<QWidget*> tabOrder{options_[0],    options_[1], options_[2], boxes_[0],  boxes_[1],  boxes_[2],
                                   boxes_[3],      boxes_[4],   boxes_[5],   boxes_[14], boxes_[6],  boxes_[7],
                                   checkBoxes_[0], boxes_[8],   boxes_[9],   boxes_[10], boxes_[11], checkBoxes_[1]};
    setTabChain(tabOrder);

    addStoredControls(kPeriodicalStoredOrder, boxes_, {{'K', widgetsOf(checkBoxes_)}, {'O', widgetsOf(options_)}});
    for (QLabel* l : labels)
        addControl(l);
    finishLayout();

    onEachChange(boxes_, [this](qint16 index) { TextBox_Change(index); });
    onEachLostFocus(boxes_, [this](qint16 index) { TextBox_LostFocus(index); });
    onEachClick(checkBoxes_, [this](qint16 index) { CheckBox_Click(index); });
    onEachClick(options_, [this](qint16 index) { OptionButton_Click(index); });
}

Periodical::~Periodical() { releaseControls(); }

QLabel* Periodical::label(const char* name) const { return namedControl<QLabel>(name, Qt::FindDirectChildrenOnly); }

void Periodical::InitializeDependentWidgetToggler(DepWidgetToggler&, Dictionary&)
{
    // The periodical has no rules between its own fields.
    Frame f(context(), kPeriodicalModule, "InitializeDependentWidgetToggler", {}, this);
}

void Periodical::initializeFormatDependentWidgetToggler(
    const std::shared_ptr<reference::IFormatterSettings>& formatterSettings, DepWidgetToggler& dependentWidgetToggler,
    Dictionary& keyToOverallIndex)
{
    Frame f(context(), kPeriodicalModule, "initializeFormatDependentWidgetToggler",
            {{"formatterSettings", formatterSettings}}, this);
    const auto settings = [&]() -> reference::IFormatterSettings& { return settingsOrFail(formatterSettings); };
    const auto add = [&](const char* enableKey, const char* widgets) {
        dependentWidgetToggler.Add(keyToOverallIndex, QString::fromLatin1(enableKey), QString::fromLatin1(widgets));
    };
    const auto always = [&](bool enable, const char* key, const char* widgets = "") {
        dependentWidgetToggler.addBooleanToggler(keyToOverallIndex, enable, QString::fromLatin1(key),
                                                 QString::fromLatin1(widgets));
    };

    // The style's switches the frame's own handlers read.
    f.run([&] { mHasPeriodicalPageNumbers = settings().hasPeriodicalPageNumbers(); });
    f.run([&] { mTooltipTextJournal = settings().tooltipTextJournal(); });
    f.run([&] { mTooltipTextPeriodical = settings().tooltipTextPeriodical(); });

    // Each registration with the read of its switch is one step: a failed
    // step is skipped whole and the next one runs.
    f.run([&] {
        if (settings().accessDateFormat().size() > 0)
            add("PeriodicalOnline<>", "PeriodicalAccessDateLabel,PeriodicalAccessDate");
        else
            add("PeriodicalAccessDate=__ALWAYS_DISABLE__", "PeriodicalAccessDateLabel,PeriodicalAccessDate");
    });

    // Page fields: always on with newspaper pages; off for a newspaper
    // without them; the page alone off without periodical page numbers.
    enum { kNone, kNewspaperPages, kNoNewspaperPages, kNoPageNumbers } pages = kNone;
    f.run([&] {
        pages = !mHasPeriodicalPageNumbers      ? kNoPageNumbers
                : settings().useNewspaperPage() ? kNewspaperPages
                                                : kNoNewspaperPages;
    });
    if (pages == kNewspaperPages) {
        f.run([&] { always(true, "PeriodicalNewspaperOption", "PeriodicalPageRangeLabel,PeriodicalPageRange"); });
        f.run([&] { always(true, "PeriodicalPageLabel"); });
        f.run([&] { always(true, "PeriodicalPage"); });
    } else if (pages == kNoNewspaperPages) {
        f.run([&] {
            add("PeriodicalNewspaperOption<>True",
                "PeriodicalPageLabel,PeriodicalPage,PeriodicalPageRangeLabel,PeriodicalPageRange");
        });
    } else if (pages == kNoPageNumbers) {
        f.run([&] { always(false, "PeriodicalNewspaperOption", "PeriodicalPageLabel,PeriodicalPage"); });
    }

    f.run([&] {
        if (settings().useSeries() && settings().useEdition())
            add("PeriodicalNewspaperOption=TrueOnly||PeriodicalJournalOption=TrueOnly||PeriodicalMagazineOption<>"
                "TrueOnly",
                "PeriodicalSeriesLabel,PeriodicalSeries");
        else if (settings().useSeries())
            add("PeriodicalJournalOption=True", "PeriodicalSeriesLabel,PeriodicalSeries");
        else
            add("PeriodicalJournalOption=__ALWAYS_DISABLE__", "PeriodicalSeriesLabel,PeriodicalSeries");
    });
    f.run([&] {
        if (settings().useSupplementalIssue())
            add("PeriodicalJournalOption=True", "PeriodicalSupplementalCheckBox");
        else
            add("PeriodicalJournalOption=__ALWAYS_DISABLE__", "PeriodicalSupplementalCheckBox");
    });

    // A switch that cannot be read registers neither branch.
    std::optional<bool> volumeAlways;
    f.run([&] { volumeAlways = settings().alwaysEnableVolume(); });
    if (volumeAlways == true) {
        f.run([&] { add("PeriodicalJournalOption=__ALWAYS_ENABLE__", "PeriodicalVolumeLabel,PeriodicalVolume"); });
        f.run([&] { add("PeriodicalMagazineOption=__ALWAYS_ENABLE__", "PeriodicalVolumeLabel,PeriodicalVolume"); });
        f.run([&] { add("PeriodicalNewspaperOption=__ALWAYS_ENABLE__", "PeriodicalVolumeLabel,PeriodicalVolume"); });
    } else if (volumeAlways == false) {
        f.run([&] { add("PeriodicalJournalOption=True", "PeriodicalVolumeLabel,PeriodicalVolume"); });
    }

    f.run([&] {
        if (settings().alwaysEnableNumber())
            add("PeriodicalJournalOption=__ALWAYS_ENABLE__", "PeriodicalNumberLabel,PeriodicalNumber");
        else
            add("PeriodicalJournalOption=True", "PeriodicalNumberLabel,PeriodicalNumber");
    });
    f.run([&] {
        if (settings().underForOnline())
            add("PeriodicalOnline<>", "PeriodicalPageLabel(Under|Page Number)");
        else
            add("PeriodicalOnline=__ALWAYS_ENABLE__", "PeriodicalPageLabel(Page Number|Page Number)");
    });
}

QLineEdit* Periodical::PeriodicalDate()
{
    return trap(context(), kPeriodicalModule, "PeriodicalDate[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), TextBox(3), QStringLiteral("PeriodicalDate"));
    });
}

QLineEdit* Periodical::PeriodicalSeries()
{
    return trap(context(), kPeriodicalModule, "PeriodicalSeries[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), TextBox(4),
                                                               QStringLiteral("PeriodicalSeries"));
    });
}

QRadioButton* Periodical::PeriodicalJournalOption()
{
    return trap(context(), kPeriodicalModule, "PeriodicalJournalOption[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), OptionButton(0),
                                                               QStringLiteral("PeriodicalJournalOption"));
    });
}

QRadioButton* Periodical::PeriodicalNewspaperOption()
{
    return trap(context(), kPeriodicalModule, "PeriodicalNewspaperOption[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), OptionButton(2),
                                                               QStringLiteral("PeriodicalNewspaperOption"));
    });
}

void Periodical::TextBox_Change(qint16 index)
{
    Frame f(context(), kPeriodicalModule, "TextBox_Change", {{"index", index}}, this);
    QString key;
    QWidget* secondControl = nullptr;
    f.run([&] { key = modelKey(TextBox(index)); }) && f.run([&] {
        // The option goes along whatever its state: the form reads it to
        // choose the field's editor.
        if (key == QLatin1String("PeriodicalTitle"))
            secondControl = PeriodicalNewspaperOption();
        else if (key == QLatin1String("PeriodicalSeries"))
            secondControl = PeriodicalJournalOption();
    }) &&
        f.run([&] {
            if (secondControl) {
                const forms::ControlDefaultMember second(secondControl);
                container().widgetChangeHandler(TextBox(index), &second);
            } else {
                container().widgetChangeHandler(TextBox(index));
            }
        });
}

void Periodical::TextBox_LostFocus(qint16 index)
{
    Frame f(context(), kPeriodicalModule, "TextBox_LostFocus", {{"index", index}}, this);
    QString key;
    f.run([&] { key = modelKey(TextBox(index)); }) && f.run([&] {
        if (key == QLatin1String("PeriodicalSeries")) {
            QRadioButton* journal = PeriodicalJournalOption();
            const bool isJournal = journal && journal->isChecked();
            container().ProcessTextField(TextBox(index), isJournal ? QStringLiteral("True") : QStringLiteral("False"));
        } else {
            container().ProcessTextField(TextBox(index));
        }
    });
}

void Periodical::OptionButton_Click(qint16 index)
{
    Frame f(context(), kPeriodicalModule, "OptionButton_Click", {{"index", index}}, this);
    qint16 selectedIndex = 0;
    qint16 i = 0;
    f.locals({{"selectedIndex", selectedIndex}, {"i", i}});
    // Every option is reported, the cleared ones too, so that the record
    // receives all three values; then the type selected now applies.
    for (i = 0; i < qint16(options_.size()); ++i) {
        const bool goOn = f.run([&] {
            container().widgetChangeHandler(OptionButton(i));
            if (OptionButton(i)->isChecked())
                selectedIndex = i;
        });
        if (!goOn)
            return;
    }
    f.run([&] { TogglePeriodicalOptionWidgets(selectedIndex); });
}

void Periodical::TogglePeriodicalOptionWidgets(const qint16& selectedIndex)
{
    Frame f(context(), kPeriodicalModule, "TogglePeriodicalOptionWidgets", {{"selectedIndex", selectedIndex}}, this);
    QString optionType;
    bool isJournal = false;
    f.locals({{"optionType", optionType}, {"isJournal", isJournal}});
    f.run([&] {
        const QString key = modelKey(OptionButton(selectedIndex));
        isJournal = key == QLatin1String("PeriodicalJournalOption");
        optionType = isJournal                                          ? QStringLiteral("Journal")
                     : key == QLatin1String("PeriodicalMagazineOption") ? QStringLiteral("Magazine")
                                                                        : QStringLiteral("Newspaper");
        mIsNewspaper = optionType == QLatin1String("Newspaper");
    }) &&
        f.run([&] {
            QLabel* title = label("PeriodicalTitleLabel");
            forms::setCaption(title, optionType + QStringLiteral(" Title"));
            fitCaption(title);
        }) &&
        f.run([&] {
            QLineEdit* date = PeriodicalDate();
            if (date)
                date->setToolTip(isJournal ? mTooltipTextJournal : mTooltipTextPeriodical);
        }) &&
        f.run([&] {
            const bool section = mIsNewspaper && mHasPeriodicalPageNumbers;
            QLabel* pageRange = label("PeriodicalPageRangeLabel");
            QLabel* series = label("PeriodicalSeriesLabel");
            forms::setCaption(pageRange, section ? QStringLiteral("Section") : QStringLiteral("Page Range"));
            forms::setCaption(series, section ? QStringLiteral("Edition") : QStringLiteral("Series"));
            fitCaption(pageRange);
            fitCaption(series);
            if (QLineEdit* box = PeriodicalSeries())
                box->setToolTip(section ? QStringLiteral("Newspaper edition")
                                        : QStringLiteral("Series number or type"));
        });
}

void Periodical::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mHasPeriodicalPageNumbers"), mHasPeriodicalPageNumbers);
    d(QStringLiteral("mTooltipTextJournal"), mTooltipTextJournal);
    d(QStringLiteral("mTooltipTextPeriodical"), mTooltipTextPeriodical);
    d(QStringLiteral("mIsNewspaper"), mIsNewspaper);
}

}  // namespace quillo::frames
