#include "references/frames/Book.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "references/frames/DepWidgetToggler.h"
#include "references/frames/FrameLayout.h"
#include "references/frames/FrameSettings.h"
#include "references/frames/Library.h"
#include "references/interfaces/IFormatterSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace quillo::frames {

namespace {

const Module kBookModule("Book");

constexpr int kBookWidthTwips = 9285;
constexpr int kBookHeightTwips = 3495;

// The text boxes in tab order.
const TextBoxRow kBookBoxes[] = {
    {0, "Author,author", "Author of the work", 795, 0, 3675, 315},
    {1, "Title,title", "Title of the work", 795, 450, 3675, 315},
    {2, "SubWork,title", "Title of the chapter or of the work within the book", 1560, 900, 2910, 315},
    {3, "Publisher,publisher", "Publisher name", 795, 1350, 3675, 315},
    {4, "Place", "Place where book was published (City, State)", 795, 1800, 1960, 315},
    {5, "Year,year", "Year when the book was published", 3495, 1800, 975, 315},
    {6, "Edition,edition", "Edition information given on title or copyright page", 795, 2250, 3675, 315},
    {7, "Notes,notes", "Store notes with this reference entry", 795, 2700, 3675, 315},
    {14, "v4_keywords", kKeywordsToolTip, 795, 3150, 3675, 315},
    {8, "MultiPartWork,multivol", "Volume or series", 5880, 0, 3339, 315},
    {9, "CompilerOrEditor,editor", "Editor or compiler", 5880, 450, 3339, 315},
    {10, "Translator,editor", "Translator", 5880, 900, 3339, 315},
    {11, "Page,page", "Page number", 5880, 1350, 3340, 315},
    {12, "Online,online", "Website URL", 5880, 1800, 3340, 315},
    {13, "AccessDate,accessDate", "Date that you accessed the website (e.g. 3 January 2004)", 5880, 2250, 3339, 315},
    {15, "PageRange,page", "Pages of the chapter or of the work within the book (e.g. 171-93)", 5880, 3150, 3340, 315},
};

const LabelRow kBookLabels[] = {
    {"Label1", "Author", 0, 60, 495, 195},
    {"Label2", "Title", 0, 510, 300, 195},
    {"Label9", "Translator", 4665, 960, 735, 195},
    {"Label3", "Publisher", 0, 1410, 645, 195},
    {"PageLabel", "Page Number", 4665, 1410, 960, 195},
    {"Label4", "Place", 0, 1860, 375, 195},
    {"Label5", "Year", 3000, 1860, 330, 195},
    {"Label11", "Website or DOI", 4665, 1860, 1110, 195},
    {"Label6", "Edition", 0, 2310, 480, 195},
    {"AccessDateLabel", "Access date", 4665, 2310, 870, 195},
    {"Label7", "Notes", 0, 2760, 420, 195},
    {"Label8", "Keywords", 0, 3210, 705, 195},
    {"PageRangeLabel", "Page Range", 4665, 3210, 870, 195},
};

// The order of the synchronised controls in the controls collection: it
// fixes the order in which a stored book reference keeps its values, so it
// never changes. 'T' a text box, 'C' a list, 'K' the check box.
const std::pair<char, int> kBookStoredOrder[] = {
    {'T', 14}, {'T', 1}, {'T', 0}, {'K', 0}, {'T', 10}, {'T', 6}, {'T', 11}, {'T', 8}, {'T', 4}, {'T', 5},
    {'T', 3},  {'C', 2}, {'T', 9}, {'C', 1}, {'T', 12}, {'T', 7}, {'T', 13}, {'T', 2}, {'C', 0}, {'T', 15},
};

}  // namespace

Book::Book() : EntryFrame("Book", ReferenceKind::Book, kBookWidthTwips, kBookHeightTwips)
{
    const QList<QLabel*> labels = layoutLabels(kBookLabels, {this});
    layoutTextBoxes(kBookBoxes, {this}, boxes_);
    lists_.insert(0, layoutList(this, QStringLiteral("SubWorkComboBox"),
                                QStringLiteral("If the reference is to an entire work within a book, use Subwork "
                                               "title.  Otherwise, use Chapter title."),
                                120, 900, 1320, 315));
    lists_.insert(1, layoutList(this, QStringLiteral("MultiPartComboBox,multi-vol"), QString(), 4665, 0, 1080, 315));
    lists_.insert(2, layoutList(this, QStringLiteral("CompilerOrEditorComboBox"), QString(), 4665, 450, 1080, 315));
    checkBoxes_.insert(0,
                       layoutCheckBox(this, QStringLiteral("IncludeInFootnotesBook"),
                                      QStringLiteral("Include notes in footnotes"), QString(), 4650, 2692, 4575, 330));

    // Disabled at start; the style's rules enable them.
    boxes_.value(13)->setEnabled(false);
    findChild<QLabel*>(QStringLiteral("AccessDateLabel"))->setEnabled(false);
    // The part's own pages matter only for a part of the book: enabled
    // while the sub-work title holds text.
    boxes_.value(15)->setEnabled(false);
    findChild<QLabel*>(QStringLiteral("PageRangeLabel"))->setEnabled(false);

    // Tab order: the layout's Tab column.
    const QList<QWidget*> tabOrder{boxes_[0],  boxes_[1],  lists_[0],  boxes_[2],  boxes_[3],  boxes_[4],     boxes_[5],
                                   boxes_[6],  boxes_[7],  boxes_[14], lists_[1],  boxes_[8],  lists_[2],     boxes_[9],
                                   boxes_[10], boxes_[11], boxes_[15], boxes_[12], boxes_[13], checkBoxes_[0]};
    setTabChain(tabOrder);

    addStoredControls(kBookStoredOrder, boxes_, {{'C', widgetsOf(lists_)}, {'K', widgetsOf(checkBoxes_)}});
    for (QLabel* label : labels)
        addControl(label);
    finishLayout();

    onEachChange(boxes_, [this](qint16 index) { TextBox_Change(index); });
    onEachLostFocus(boxes_, [this](qint16 index) { TextBox_LostFocus(index); });
    onEachClick(lists_, [this](qint16 index) { ComboBox_Click(index); });
    onEachLostFocus(lists_, [this](qint16 index) { ComboBox_LostFocus(index); });
    onEachClick(checkBoxes_, [this](qint16 index) { CheckBox_Click(index); });
}

Book::~Book() { releaseControls(); }

void Book::Initialize(QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex)
{
    Frame f(context(), kBookModule, "Initialize", {{"settings", settings}, {"keyIndex", keyIndex}}, this);
    f.run([&] { WorkAroundForAvoidingActxFileDependencyWhenPopulatingComboboxesAtDesignTime(); }) &&
        f.run([&] { fillSettings(kindNumber(kind()), settings, ReferenceFormDisplayIndex, keyIndex); });
}

void Book::InitializeDependentWidgetToggler(DepWidgetToggler& dependentWidgetToggler, Dictionary& keyToOverallIndex)
{
    Frame f(context(), kBookModule, "InitializeDependentWidgetToggler", {}, this);
    f.run([&] {
        dependentWidgetToggler.Add(keyToOverallIndex, QStringLiteral("SubWork<>"),
                                   QStringLiteral("PageRangeLabel,PageRange"), true);
    });
}

void Book::initializeFormatDependentWidgetToggler(
    const std::shared_ptr<reference::IFormatterSettings>& formatterSettings, DepWidgetToggler& dependentWidgetToggler,
    Dictionary& keyToOverallIndex)
{
    Frame f(context(), kBookModule, "initializeFormatDependentWidgetToggler",
            {{"formatterSettings", formatterSettings}}, this);
    const auto settings = [&]() -> reference::IFormatterSettings& { return settingsOrFail(formatterSettings); };
    // Each registration with the read of its switch is one step: a failed
    // step is skipped whole and the next one runs.
    f.run([&] {
        if (settings().accessDateFormat().size() > 0)
            dependentWidgetToggler.Add(keyToOverallIndex, QStringLiteral("Online<>"),
                                       QStringLiteral("AccessDateLabel,AccessDate"));
        else
            dependentWidgetToggler.Add(keyToOverallIndex, QStringLiteral("AccessDate=__ALWAYS_DISABLE__"),
                                       QStringLiteral("AccessDateLabel,AccessDate"));
    });
    f.run([&] {
        if (settings().underForOnline())
            dependentWidgetToggler.Add(keyToOverallIndex, QStringLiteral("Online<>"),
                                       QStringLiteral("PageLabel(Under|Page Number)"));
        else
            dependentWidgetToggler.Add(keyToOverallIndex, QStringLiteral("Online=__ALWAYS_ENABLE__"),
                                       QStringLiteral("PageLabel(Page Number|Page Number)"));
    });
}

void Book::WorkAroundForAvoidingActxFileDependencyWhenPopulatingComboboxesAtDesignTime()
{
    Frame f(context(), kBookModule, "WorkAroundForAvoidingActxFileDependencyWhenPopulatingComboboxesAtDesignTime", {},
            this);
    int i = 0;
    f.locals({{"i", i}});
    for (i = 0; i < lists_.size(); ++i) {
        bool leave = false;
        const bool goOn = f.run([&] {
            QComboBox* list = ComboBox(i);
            const QString key = modelKey(list);
            if (key == QLatin1String("SubWorkComboBox")) {
                // Filled before: the lists were filled once and stay so.
                if (list->count() > 0) {
                    leave = true;
                    return;
                }
                forms::addItem(list, QStringLiteral("Chapter title"));
                forms::addItem(list, QStringLiteral("Excerpt from"));
            } else if (key == QLatin1String("MultiPartComboBox")) {
                forms::addItem(list, QStringLiteral("Multi-vol."));
                forms::addItem(list, QStringLiteral("Series"));
            } else if (key == QLatin1String("CompilerOrEditorComboBox")) {
                forms::addItem(list, QStringLiteral("Compiler"));
                forms::addItem(list, QStringLiteral("Editor"));
                forms::addItem(list, QStringLiteral("Comp & Editor"));
            }
        });
        if (!goOn || leave)
            return;
    }
}

QLineEdit* Book::Publisher()
{
    return trap(context(), kBookModule, "Publisher[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), TextBox(3), QStringLiteral("Publisher"));
    });
}

QComboBox* Book::MultiPartComboBox()
{
    return trap(context(), kBookModule, "MultiPartComboBox[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), ComboBox(1),
                                                               QStringLiteral("MultiPartComboBox"));
    });
}

QLineEdit* Book::MultiPartWork()
{
    return trap(context(), kBookModule, "MultiPartWork[Get]", {}, this, [&] {
        return CommonFormProcessingFunctions::getWidgetWithTag(context(), TextBox(8), QStringLiteral("MultiPartWork"));
    });
}

QComboBox* Book::CompilerOrEditor()
{
    return trap(context(), kBookModule, "CompilerOrEditor[Get]", {}, this, [&] { return ComboBox(2); });
}

void Book::TextBox_Change(qint16 index)
{
    Frame f(context(), kBookModule, "TextBox_Change", {{"index", index}}, this);
    QString tag;
    f.locals({{"tag", tag}, {"TranslatorWrapper", translatorWrapper_}});
    // Every step reports its failure to the error layer: a change that
    // cannot reach the container is never lost without a word.
    if (!f.run([&] { tag = modelKey(TextBox(index)); }))
        return;
    if (tag == QLatin1String("MultiPartWork")) {
        f.run([&] {
            const forms::ControlDefaultMember list(MultiPartComboBox());
            container().widgetChangeHandler(TextBox(index), &list, mSimulateMultiPartWorkFocusLost);
        });
        // Cleared once the change was reported, whatever its outcome.
        mSimulateMultiPartWorkFocusLost = false;
    } else if (tag == QLatin1String("CompilerOrEditor")) {
        f.run([&] {
            const forms::ControlDefaultMember list(CompilerOrEditor());
            container().widgetChangeHandler(TextBox(index), &list);
        });
    } else if (tag == QLatin1String("Translator")) {
        f.run([&] {
            if (!translatorWrapper_)
                translatorWrapper_ = std::make_shared<TranslatorWrapper>();
        }) &&
            f.run([&] { container().widgetChangeHandler(TextBox(index), translatorWrapper_.get()); });
    } else {
        f.run([&] { container().widgetChangeHandler(TextBox(index)); });
    }
}

void Book::TextBox_LostFocus(qint16 index)
{
    Frame f(context(), kBookModule, "TextBox_LostFocus", {{"index", index}}, this);
    QString tag;
    f.run([&] { mSimulateMultiPartWorkFocusLost = false; }) && f.run([&] { tag = modelKey(TextBox(index)); }) &&
        f.run([&] {
            if (tag == QLatin1String("MultiPartWork"))
                container().ProcessTextField(TextBox(index), present(MultiPartComboBox())->currentText());
            else if (tag == QLatin1String("Place"))
                container().ProcessTextField(TextBox(index), present(Publisher())->text());
            else
                container().ProcessTextField(TextBox(index));
        });
}

void Book::ComboBox_Click(qint16 index)
{
    Frame f(context(), kBookModule, "ComboBox_Click", {{"index", index}}, this);
    QString tag;
    f.run([&] { tag = modelKey(ComboBox(index)); }) && f.run([&] {
        if (tag == QLatin1String("MultiPartComboBox")) {
            // Processing the field may rewrite it; that change is reported
            // without opening the field's editor.
            mSimulateMultiPartWorkFocusLost = true;
            // The choice itself goes to the record first ("Series" or
            // "Multi-vol."), so that the work field is tidied and rendered
            // as the kind now chosen.
            container().widgetChangeHandler(ComboBox(index));
            container().ProcessTextField(present(MultiPartWork()), ComboBox(index)->currentText());
        } else {
            container().widgetChangeHandler(ComboBox(index));
        }
    });
}

void Book::ComboBox_LostFocus(qint16 index)
{
    Frame f(context(), kBookModule, "ComboBox_LostFocus", {{"index", index}}, this);
    f.run([&] { mSimulateMultiPartWorkFocusLost = false; });
}

void Book::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mSimulateMultiPartWorkFocusLost"), mSimulateMultiPartWorkFocusLost);
}

}  // namespace quillo::frames
