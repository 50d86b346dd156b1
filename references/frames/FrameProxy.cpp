#include "references/frames/FrameProxy.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/dialogs/Dialogs.h"
#include "references/frames/FrameSettings.h"
#include "references/frames/Library.h"
#include "references/interfaces/IFormatterSettings.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace quillo::frames {

namespace {

const Module kModule("FrameProxy");

const QString kKeywordsKey = QStringLiteral("v4_keywords");

bool isSynchronizable(const QString& kind)
{
    return kind == QLatin1String("TextBox") || kind == QLatin1String("ComboBox") ||
           kind == QLatin1String("OptionButton") || kind == QLatin1String("CheckBox");
}

QString modelKey(const QWidget* control) { return CommonFormProcessingFunctions::GetTag(context(), control, false); }
QString fieldClass(const QWidget* control) { return CommonFormProcessingFunctions::GetTag(context(), control, true); }

qint16 itemOf(const Dictionary& d, const QString& key) { return vb::CInt(d.Item(Variant(key))); }

// A record value read as a Boolean: "True"/"False" in any letter case or a
// number (non-zero is true); an empty value reads as false.
bool readsTrue(const QString& v) { return v.isEmpty() ? false : vb::CBool(Variant(v)); }

void unknownKind(const QWidget* control)
{
    host::msgBox(QStringLiteral("Unknown ") + forms::controlKind(control), host::vbOKOnly);
}

QString capitalize(const QString& str) { return str.isEmpty() ? str : str.left(1).toUpper() + str.mid(1); }

}  // namespace

FrameProxy::FrameProxy()
{
    Frame f(context(), kModule, "Class_Initialize", {}, this);
    f.run([&] { openLibraryLog(); });
}

FrameProxy::~FrameProxy()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { closeLibraryLog(); });
}

void FrameProxy::Initialize(IEntryFrame* frame)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    f.run([&] {
        mFrame = frame;
        mControls = &frame->getControls();
    });
}

void FrameProxy::setVisible(bool value)
{
    trap(context(), kModule, "Visible", {{"value", value}}, this, [&] { mFrame->widget()->setVisible(value); });
}

void FrameProxy::SetFocus()
{
    trap(context(), kModule, "SetFocus", {}, this, [&] {
        // As a user control passes the focus to its first control: the
        // first field in the frame's tab order that can take it, so that
        // typing goes there at once.
        QWidget* frame = mFrame->widget();
        QWidget* target = frame;
        for (QWidget* w = frame->nextInFocusChain(); w && w != frame; w = w->nextInFocusChain()) {
            if (frame->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->isVisibleTo(frame)) {
                target = w;
                break;
            }
        }
        target->setFocus(Qt::TabFocusReason);
    });
}

void FrameProxy::setReferenceListColumnNames(QStringList& columnNames)
{
    trap(context(), kModule, "setReferenceListColumnNames", {{"columnNames", columnNames}}, this,
         [&] { mFrame->setReferenceListColumnNames(columnNames); });
}

void FrameProxy::FrameSettings(QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex,
                               QList<qint16>& controlIndicies, std::shared_ptr<Dictionary>& keyToInternalIndex)
{
    Frame f(context(), kModule, "FrameSettings", {{"settings", settings}, {"keyIndex", keyIndex}}, this);
    QStringList words;
    QList<qint16> hiddenMap;
    QList<qint16> collectionOrder;
    f.run([&] { mFrame->getSynchronizableKeys(words); }) && f.run([&] {
        if (words.size() < 10)
            throw Error(9, QStringLiteral("Subscript out of range"), QStringLiteral("QuilloReferenceFrame.FrameProxy"));
        words[2] = kKeywordsKey;
    }) &&
        f.run([&] { AddHiddenControls(words, hiddenMap); }) &&
        f.run([&] { getSynchronizableControlIndicies(collectionOrder); }) && f.run([&] {
            initializeKeyToInternalIndex(words);
            keyToInternalIndex = mKeyToInternalIndex;
        }) &&
        f.run([&] { initSynchronizableToInternal(collectionOrder, controlIndicies, hiddenMap); }) &&
        f.run([&] { mFrame->Initialize(settings, ReferenceFormDisplayIndex, keyIndex); }) && f.run([&] {
            mAuthor = mControls->Item(itemOf(*mKeyToOverallIndex, words.at(1)));
            mIncludeInFootnotesWidget = mControls->Item(itemOf(*mKeyToOverallIndex, words.at(7)));
        }) &&
        f.run([&] {
            // The string-match field: a model key becomes its record slot.
            if (settings.size() > 5 && !vb::IsNumeric(Variant(settings.at(5)))) {
                if (!mKeyToInternalIndex->Exists(Variant(settings.at(5))))
                    throw Error(
                        5,
                        QStringLiteral("The string-match field \"%1\" is no field of the frame.").arg(settings.at(5)),
                        QStringLiteral("QuilloReferenceFrame.FrameProxy"));
                settings[5] = QString::number(itemOf(*mKeyToInternalIndex, settings.at(5)));
            }
        }) &&
        f.run([&] { mDependentWidgetToggler = std::make_unique<DepWidgetToggler>(); }) &&
        f.run([&] { mFrame->InitializeDependentWidgetToggler(*mDependentWidgetToggler, *mKeyToOverallIndex); });
}

void FrameProxy::AddHiddenControls(QStringList& words, QList<qint16>& hiddenMap)
{
    words[3] = QStringLiteral("v4_location_hidden");
    words[9] = QStringLiteral("v4_votes_hidden");
    hiddenMap = {3, 9};
}

void FrameProxy::getSynchronizableControlIndicies(QList<qint16>& collectionOrder)
{
    QStringList synchronizableControlNames;
    mSynchronizableControlIndices.clear();
    mTooltips.clear();
    mKeyToOverallIndex = std::make_shared<Dictionary>();
    for (int i = 0; i < mControls->Count(); ++i) {
        QWidget* control = mControls->Item(i);
        const QString kind = forms::controlKind(control);
        QString key;
        if (kind == QLatin1String("UpDown")) {
            key = modelKey(control);
        } else if (isSynchronizable(kind)) {
            key = modelKey(control);
            synchronizableControlNames.append(key);
            mSynchronizableControlIndices.append(qint16(i));
            mTooltips.append(control->toolTip());
        } else {
            key = control->objectName();
        }
        mKeyToOverallIndex->Add(Variant(key), Variant(qint16(i)));
    }
    collectionOrder = mSynchronizableControlIndices;
    QuickSortStringWithIndex(synchronizableControlNames, mSynchronizableControlIndices, mTooltips, 0,
                             int(synchronizableControlNames.size()) - 1);
}

void QuickSortStringWithIndex(QStringList& strArray, QList<qint16>& intArray, QStringList& tooltips, int intBottom,
                              int intTop)
{
    if (intTop < intBottom)
        return;
    int lo = intBottom;
    int hi = intTop;
    const QString strPivot = strArray.at((intBottom + intTop) / 2);
    // Ordinal comparison of UTF-16 code units, as a binary string compare.
    const auto less = [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; };
    while (lo <= hi) {
        while (less(strArray.at(lo), strPivot) && lo < intTop)
            ++lo;
        while (less(strPivot, strArray.at(hi)) && hi > intBottom)
            --hi;
        if (lo < hi) {
            strArray.swapItemsAt(lo, hi);
            intArray.swapItemsAt(lo, hi);
            tooltips.swapItemsAt(lo, hi);
        }
        if (lo <= hi) {
            ++lo;
            --hi;
        }
    }
    if (intBottom < hi)
        QuickSortStringWithIndex(strArray, intArray, tooltips, intBottom, hi);
    if (lo < intTop)
        QuickSortStringWithIndex(strArray, intArray, tooltips, lo, intTop);
}

void FrameProxy::initializeKeyToInternalIndex(const QStringList& words)
{
    mKeyToInternalIndex = std::make_shared<Dictionary>();
    mInternalKeyToControlKey = QList<qint16>(words.size(), 0);
    ::kwstring::Main2& strings = ::kwstring::instanceFor(context());
    for (int i = 0; i < words.size(); ++i) {
        mKeyToInternalIndex->Add(Variant(words.at(i)), Variant(qint16(i)));
        if (!strings.endsWith(words.at(i), QStringLiteral("_hidden"))) {
            if (!mKeyToOverallIndex->Exists(Variant(words.at(i))))
                throw Error(5, QStringLiteral("The frame has no control for the field \"%1\".").arg(words.at(i)),
                            QStringLiteral("QuilloReferenceFrame.FrameProxy"));
            mInternalKeyToControlKey[i] = itemOf(*mKeyToOverallIndex, words.at(i));
        }
    }
}

void FrameProxy::initSynchronizableToInternal(const QList<qint16>& collectionOrder, QList<qint16>& controlIndicies,
                                              const QList<qint16>& hiddenMap)
{
    const int n = int(mSynchronizableControlIndices.size());
    const QStringList sortedTooltips = mTooltips;
    mSynchronizableToInternalIndex = QList<qint16>(n, 0);
    mTooltips = QStringList(mKeyToInternalIndex->Count(), QString());
    const auto slotOf = [&](qint16 overall) {
        const QString key = modelKey(mControls->Item(overall));
        if (!mKeyToInternalIndex->Exists(Variant(key)))
            throw Error(5, QStringLiteral("The field \"%1\" is in no slot of the record.").arg(key),
                        QStringLiteral("QuilloReferenceFrame.FrameProxy"));
        return itemOf(*mKeyToInternalIndex, key);
    };
    for (int i = 0; i < n; ++i) {
        const qint16 slot = slotOf(mSynchronizableControlIndices.at(i));
        mSynchronizableToInternalIndex[i] = slot;
        mTooltips[slot] = sortedTooltips.at(i);
    }
    mDesignedTooltips = mTooltips;
    // The stored order: collection order, then the hidden slots, then the
    // slots added after that layout, so that a payload written before them
    // lacks only its last values.
    controlIndicies.clear();
    QList<qint16> appended;
    for (qint16 overall : collectionOrder) {
        const bool later = isKeyAppendedAfterVersion41(modelKey(mControls->Item(overall)));
        (later ? appended : controlIndicies).append(slotOf(overall));
    }
    controlIndicies.append(hiddenMap);
    controlIndicies.append(appended);
}

void FrameProxy::initializeFormatDependentWidgetToggler(
    const std::shared_ptr<reference::IFormatterSettings>& formatterSettings)
{
    Frame f(context(), kModule, "initializeFormatDependentWidgetToggler", {}, this);
    f.run([&] { mDependentWidgetToggler->Reset(); }) && f.run([&] {
        mFrame->initializeFormatDependentWidgetToggler(formatterSettings, *mDependentWidgetToggler,
                                                       *mKeyToOverallIndex);
    });
    f.run([&] { updateTitleHints(formatterSettings); });
}

namespace {

// Which rule of the style a title box follows.
enum class TitleRule {
    Work,        // the book's own title: the style's title template
    Part,        // an article's, a chapter's, an entry's or a web page's title
    Periodical,  // the name of a journal, magazine or newspaper
};

struct TitleBox {
    const char* key;
    TitleRule rule;
};

constexpr TitleBox kTitleBoxes[] = {
    {"Title", TitleRule::Work},
    {"SubWork", TitleRule::Part},
    {"PeriodicalArticleTitle", TitleRule::Part},
    {"ReferenceArticleTitle", TitleRule::Part},
    {"WebTitle", TitleRule::Part},
    {"PeriodicalTitle", TitleRule::Periodical},
};

const QString kHeadlineHint = QStringLiteral(
    "The current style writes this title in headline style (capitalize the first, last and principal words).");
// Headline style is made from whatever was typed; sentence case keeps the
// capitals as typed (a proper noun cannot be told from a word in headline
// style), so its hint tells the student to type it so.
const QString kSentenceHint =
    QStringLiteral("The current style writes this title in sentence case: type it with a capital only for the "
                   "first word, proper nouns and the first word after a colon.");

// Whether the style of `settings` writes a title of `rule` in sentence case.
// A part's title follows the article title template where the style gives
// that template a rule of its own in sentence case (AMA writes an article in
// sentence case and a book in headline style); otherwise it follows the
// style's title template, as a book's title does. Every style writes a
// periodical's name in headline style.
bool inSentenceCase(reference::IFormatterSettings& settings, TitleRule rule)
{
    using namespace reference;
    if (rule == TitleRule::Periodical)
        return false;
    if (rule == TitleRule::Part) {
        const auto article =
            asPartTemplate<kArticleTitleTemplateCode>(settings.OutputTemplates(kArticleTitleTemplateCode));
        if (article && article->sentenceCapitalization() && !article->BookAndArticleRule().isEmpty())
            return true;
    }
    const auto title = asPartTemplate<kTitleTemplateCode>(settings.OutputTemplates(kTitleTemplateCode));
    return title && title->sentenceCapitalization();
}

}  // namespace

void FrameProxy::updateTitleHints(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings)
{
    if (!formatterSettings || !mKeyToInternalIndex)
        return;
    for (const TitleBox& box : kTitleBoxes) {
        const QString key = QString::fromLatin1(box.key);
        if (!mKeyToInternalIndex->Exists(Variant(key)))
            continue;
        const qint16 slot = itemOf(*mKeyToInternalIndex, key);
        if (slot < 0 || slot >= mTooltips.size())
            continue;
        const QString designed = mDesignedTooltips.value(slot);
        const QString hint = inSentenceCase(*formatterSettings, box.rule) ? kSentenceHint : kHeadlineHint;
        mTooltips[slot] = designed.isEmpty() ? hint : designed + QStringLiteral(". ") + hint;
        // A box that holds text shows its text as its tool tip (see
        // SynchronizeFieldsWithModel); an empty one shows the hint at once.
        const qint32 overall =
            mKeyToOverallIndex && mKeyToOverallIndex->Exists(Variant(key)) ? itemOf(*mKeyToOverallIndex, key) : -1;
        if (QWidget* ctrl = overall >= 0 ? mControls->Item(overall) : nullptr)
            if (forms::valueText(ctrl).isEmpty())
                ctrl->setToolTip(mTooltips.at(slot));
    }
}

void FrameProxy::ToggleFormatDependentWidgets(const QString& outputType)
{
    Frame f(context(), kModule, "ToggleFormatDependentWidgets", {{"outputType", outputType}}, this);
    f.run([&] { updateIncludeInFootnotesWidget(outputType); }) &&
        f.run([&] { mDependentWidgetToggler->ToggleFormatDependentWidgets(*mControls); }) && f.run([&] {
            // The hint of an unsupported kind is no text to edit.
            if (mUnsupported && mAuthor)
                mAuthor->setEnabled(false);
        }) &&
        f.run([&] { keepPageNumberCaptionForDoi(); });
}

void FrameProxy::updateIncludeInFootnotesWidget(const QString& outputType)
{
    Frame f(context(), kModule, "updateIncludeInFootnotesWidget", {{"outputType", outputType}}, this);
    f.run([&] {
        auto* box = qobject_cast<QCheckBox*>(mIncludeInFootnotesWidget);
        if (outputType == QLatin1String("citation") || outputType == QLatin1String("numbered reference")) {
            forms::setCaption(mIncludeInFootnotesWidget,
                              capitalize(outputType) + QStringLiteral("s cannot include personal notes"));
            mIncludeInFootnotesWidget->setEnabled(false);
            if (box)
                forms::setValue(box, false);
        } else {
            forms::setCaption(mIncludeInFootnotesWidget,
                              QStringLiteral("Include personal notes in ") + outputType + QStringLiteral("s"));
            mIncludeInFootnotesWidget->setEnabled(true);
        }
    });
}

void FrameProxy::writeField(QWidget* ctrl, const QString& v)
{
    if (auto* box = qobject_cast<QLineEdit*>(ctrl)) {
        forms::setText(box, v);
    } else if (auto* list = qobject_cast<QComboBox*>(ctrl)) {
        if (list->isEditable()) {
            forms::setText(list, v);
        } else {
            const int at = v.isEmpty() ? -1 : list->findText(v, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (at < 0 && !v.isEmpty())
                throw Error(383, QStringLiteral("'Text' property is read-only"),
                            QStringLiteral("QuilloReferenceFrame.FrameProxy"));
            forms::setListIndex(list, at);
        }
    } else if (auto* option = qobject_cast<QRadioButton*>(ctrl)) {
        forms::setValue(option, readsTrue(v));
    } else if (auto* check = qobject_cast<QCheckBox*>(ctrl)) {
        forms::setValue(check, readsTrue(v));
    } else {
        unknownKind(ctrl);
    }
}

void FrameProxy::SynchronizeFieldsWithModel(const QStringList& values)
{
    Frame f(context(), kModule, "SynchronizeFieldsWithModel", {{"values", values}}, this);
    f.run([&] { mFrame->synchronizationPass(true); });
    // Each control on its own: a value that cannot be written goes to the
    // error layer and the pass goes on with the next control.
    for (int i = 0; i < mSynchronizableControlIndices.size(); ++i) {
        const bool goOn = f.run([&] {
            QWidget* ctrl = mControls->Item(mSynchronizableControlIndices.at(i));
            const qint16 slot = mSynchronizableToInternalIndex.at(i);
            const QString v = values.value(slot);
            ctrl->setToolTip(v.isEmpty() ? mTooltips.value(slot) : v);
            writeField(ctrl, v);
        });
        if (!goOn)
            break;
    }
    f.run([&] { mFrame->synchronizationPass(false); });
    f.run([&] { mDependentWidgetToggler->ToggleFormatDependentWidgets(*mControls); }) &&
        f.run([&] { keepPageNumberCaptionForDoi(); });
}

std::optional<bool> FrameProxy::widgetChangeHandler(QWidget* theControl, qint16& index, QString& value,
                                                    bool& suppressShowForm)
{
    Frame f(context(), kModule, "widgetChangeHandler", {{"index", index}, {"value", value}}, this);
    std::optional<bool> result;
    f.run([&] {
        const QString key = modelKey(theControl);
        if (!mKeyToInternalIndex || !mKeyToInternalIndex->Exists(Variant(key)))
            throw Error(5, QStringLiteral("The control \"%1\" shows no field of the record.").arg(key),
                        QStringLiteral("QuilloReferenceFrame.FrameProxy"));
        index = itemOf(*mKeyToInternalIndex, key);
        const QString kind = forms::controlKind(theControl);
        if (kind == QLatin1String("TextBox")) {
            value = forms::valueText(theControl);
            theControl->setToolTip(value.isEmpty() ? mTooltips.value(index) : value);
        } else if (kind == QLatin1String("ComboBox")) {
            value = forms::valueText(theControl);
        } else if (kind == QLatin1String("OptionButton") || kind == QLatin1String("CheckBox")) {
            const QString v = forms::valueText(theControl);
            value = v == QLatin1String("1")   ? QStringLiteral("True")
                    : v == QLatin1String("0") ? QStringLiteral("False")
                                              : v;
        } else {
            unknownKind(theControl);
        }
        suppressShowForm = !theControl->isEnabled();
        result = isKeyField(fieldClass(theControl));
    });
    return result;
}

bool FrameProxy::isKeyField(const QString& str)
{
    static const QStringList keyClasses{"key",    "date",      "year",        "title",
                                        "author", "onlineKey", "emailAuthor", "headingTitleKey"};
    return keyClasses.contains(str, Qt::CaseSensitive);
}

void FrameProxy::HandleUnsupportedReferenceType(bool supported)
{
    Frame f(context(), kModule, "HandleUnsupportedReferenceType", {{"supported", supported}}, this);
    f.run([&] {
        mUnsupported = !supported;
        if (supported) {
            mAuthor->setEnabled(true);
            if (forms::controlText(mAuthor) == kUnsupportedReferenceText)
                forms::setControlText(mAuthor, QString());
        } else {
            mAuthor->setEnabled(false);
            forms::setControlText(mAuthor, kUnsupportedReferenceText);
        }
    });
}

void FrameProxy::ExecuteDependentWidgetToggler(qint16 index)
{
    Frame f(context(), kModule, "ExecuteDependentWidgetToggler", {{"index", index}}, this);
    f.run([&] {
        if (index < 0 || index >= mInternalKeyToControlKey.size())
            throw Error(9, QStringLiteral("Subscript out of range"), QStringLiteral("QuilloReferenceFrame.FrameProxy"));
        mDependentWidgetToggler->Execute(*mControls, mInternalKeyToControlKey.at(index));
    });
    f.run([&] { keepPageNumberCaptionForDoi(); });
}

// The style's caption rule reads "Under" beside the cited page of a work read
// online, whose part is cited by the heading it stands under. A DOI names a
// work of record, which has pages: its cited place is a page number, so
// its label stays "Page Number" whichever field's change ran the rules.
void FrameProxy::keepPageNumberCaptionForDoi()
{
    static const QStringList onlineKeys{QStringLiteral("Online"), QStringLiteral("PeriodicalOnline")};
    static const QStringList labelKeys{QStringLiteral("PageLabel"), QStringLiteral("PeriodicalPageLabel")};
    QWidget* online = nullptr;
    QWidget* label = nullptr;
    // A field is known by its tag's key, a label (which has no tag) by its name.
    for (QWidget* control : mControls->items()) {
        if (onlineKeys.contains(modelKey(control)))
            online = control;
        else if (labelKeys.contains(control->objectName()))
            label = control;
    }
    if (online && label && forms::caption(label) == QLatin1String("Under") &&
        CommonTestingFunctions::isDoiAddress(forms::valueText(online)))
        forms::setCaption(label, QStringLiteral("Page Number"));
}

void FrameProxy::Reset()
{
    Frame f(context(), kModule, "Reset", {}, this);
    f.run([&] {
        for (QWidget* control : mControls->items())
            if (forms::controlKind(control) == QLatin1String("TextBox"))
                forms::setForeColor(control, forms::syscolor::WindowText);
    });
}

void FrameProxy::dumpModuleVariables(DumpVariables& d) const
{
    const auto numbers = [](const QList<qint16>& list) {
        QStringList out;
        for (qint16 v : list)
            out.append(QString::number(v));
        return out;
    };
    d(QStringLiteral("mSynchronizableControlIndices"), numbers(mSynchronizableControlIndices));
    d(QStringLiteral("mInternalKeyToControlKey"), numbers(mInternalKeyToControlKey));
    d(QStringLiteral("mTooltips"), mTooltips);
    d(QStringLiteral("mSynchronizableToInternalIndex"), numbers(mSynchronizableToInternalIndex));
    d(QStringLiteral("mFrame"), mFrame ? mFrame->widget()->objectName() : QString());
    d(QStringLiteral("mControls"), mControls ? mControls->Count() : 0);
    d(QStringLiteral("mKeyToInternalIndex"), mKeyToInternalIndex ? mKeyToInternalIndex->Count() : 0);
    d(QStringLiteral("mKeyToOverallIndex"), mKeyToOverallIndex ? mKeyToOverallIndex->Count() : 0);
    d(QStringLiteral("mDependentWidgetToggler"), mDependentWidgetToggler != nullptr);
    d(QStringLiteral("mAuthor"), mAuthor ? mAuthor->objectName() : QString());
    d(QStringLiteral("mIncludeInFootnotesWidget"),
      mIncludeInFootnotesWidget ? mIncludeInFootnotesWidget->objectName() : QString());
}

}  // namespace quillo::frames
