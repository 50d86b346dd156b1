#include "references/frames/DepWidgetToggler.h"

#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/forms/ControlModel.h"
#include "references/frames/Library.h"

namespace quillo::frames {

namespace {

const Module kModule("DepWidgetToggler");

const QString kRuleSeparator = QStringLiteral("_~_");
const QChar kWidgetSeparator(0x0008);
const QString kAlwaysEnable = QStringLiteral("__ALWAYS_ENABLE__");
const QString kAlwaysDisable = QStringLiteral("__ALWAYS_DISABLE__");

Error ruleError(const QString& what) { return Error(5, what, QStringLiteral("QuilloReferenceFrame.DepWidgetToggler")); }

// The text before the first `sep` and the text after it; no second part
// when `sep` does not occur.
std::pair<QString, std::optional<QString>> splitFirst(const QString& text, const QString& sep)
{
    const qsizetype at = text.indexOf(sep);
    if (at < 0)
        return {text, std::nullopt};
    return {text.left(at), text.mid(at + sep.size())};
}

// "True", "TrueOnly": a true-only value loses "Only" and the blanks and
// control characters just before it.
QString withoutOnly(QString value)
{
    value.chop(4);
    while (!value.isEmpty() && value.back().unicode() < 33)
        value.chop(1);
    return value;
}

}  // namespace

void DepWidgetToggler::RuleMap::file(qint16 trigger, const QString& rule)
{
    auto it = rules.find(trigger);
    if (it == rules.end()) {
        order.append(trigger);
        rules.insert(trigger, rule);
    } else {
        *it += kRuleSeparator + rule;
    }
}

DepWidgetToggler::~DepWidgetToggler()
{
    Frame f(context(), kModule, "Class_Terminate", {}, this);
    f.run([&] { mToggleData.reset(); });
}

DepWidgetToggler::LookupKey DepWidgetToggler::convertToLookupKey(const QString& str, const QString& comparator,
                                                                 const Dictionary& keyToOverallIndex,
                                                                 const QString& dependentWidgets)
{
    const QStringList parts = str.split(comparator);
    if (parts.size() != 2)
        return {};
    const Variant key(parts.at(0));
    if (!keyToOverallIndex.Exists(key))
        return {};
    LookupKey result;
    result.trigger = vb::CInt(keyToOverallIndex.Item(key));
    QStringList references;
    for (const QString& item : dependentWidgets.split(QLatin1Char(','))) {
        const qsizetype open = item.indexOf(QLatin1Char('('));
        const QString widgetKey = open < 0 ? item : item.left(open);
        const QString captions = open < 0 ? QString() : item.mid(open);
        QString reference;
        if (!widgetKey.isEmpty() && keyToOverallIndex.Exists(Variant(widgetKey)))
            reference = QString::number(vb::CInt(keyToOverallIndex.Item(Variant(widgetKey))));
        references.append(reference + captions);
    }
    result.rule = QString::number(result.trigger) + comparator + parts.at(1) + kWidgetSeparator + references.join(',');
    return result;
}

void DepWidgetToggler::Add(const Dictionary& keyToOverallIndex, const QString& enableKey,
                           const QString& dependentWidgets, bool originalToggleData)
{
    Frame f(
        context(), kModule, "Add",
        {{"enableKey", enableKey}, {"dependentWidgets", dependentWidgets}, {"originalToggleData", originalToggleData}},
        this);
    for (const QString& alternative : enableKey.split(QStringLiteral("||"))) {
        // A failed alternative is skipped whole: its trigger and its rule.
        const bool goOn = f.run([&] {
            // "=" when it splits the alternative in two, else "<>".
            const QString comparator =
                alternative.count(QLatin1Char('=')) == 1 ? QStringLiteral("=") : QStringLiteral("<>");
            const LookupKey lookup = convertToLookupKey(alternative, comparator, keyToOverallIndex, dependentWidgets);
            if (lookup.rule.isEmpty())
                throw ruleError(QStringLiteral("The rule \"%1\" names no control of the frame or has no comparison.")
                                    .arg(alternative));
            if (originalToggleData) {
                mOriginalToggleData.file(lookup.trigger, lookup.rule);
            } else {
                if (!mToggleData)
                    mToggleData.emplace();
                mToggleData->file(lookup.trigger, lookup.rule);
            }
        });
        if (!goOn)
            return;
    }
}

void DepWidgetToggler::addBooleanToggler(const Dictionary& keyToOverallIndex, bool enable, const QString& key,
                                         const QString& dependentWidgets)
{
    Frame f(context(), kModule, "addBooleanToggler",
            {{"enable", enable}, {"key", key}, {"dependentWidgets", dependentWidgets}}, this);
    f.run([&] {
        const QString widgets = dependentWidgets.isEmpty() ? key : dependentWidgets;
        Add(keyToOverallIndex, key + QLatin1Char('=') + (enable ? kAlwaysEnable : kAlwaysDisable), widgets, false);
    });
}

void DepWidgetToggler::Reset()
{
    Frame f(context(), kModule, "Reset", {}, this);
    f.run([&] { mToggleData.emplace(); });
}

bool DepWidgetToggler::shouldEnableWidgets(const QString& command, IToggleControls& controls, bool& enable)
{
    if (command.isEmpty())
        return false;
    if (command.contains(QLatin1Char('='))) {
        const auto [index, rest] = splitFirst(command, QStringLiteral("="));
        QString value = *rest;
        if (value == kAlwaysEnable) {
            enable = true;
            return true;
        }
        if (value == kAlwaysDisable) {
            enable = false;
            return true;
        }
        const bool trueOnly = value.endsWith(QLatin1String("Only"));
        if (trueOnly)
            value = withoutOnly(value);
        const QString reads = controls.valueText(index.toInt());
        if (value == QLatin1String("True") && (reads == QLatin1String("1") || reads == QLatin1String("True"))) {
            enable = true;
            return true;
        }
        if (trueOnly)
            return false;
        enable = false;
        return true;
    }
    const auto [index, rest] = splitFirst(command, QStringLiteral("<>"));
    const QString value = rest.value_or(QString());
    const QString reads = controls.valueText(index.toInt());
    if (value == QLatin1String("TrueOnly")) {
        if (reads != QLatin1String("True"))
            return false;
        enable = false;
        return true;
    }
    enable = reads != value;
    return true;
}

DepWidgetToggler::Verdicts DepWidgetToggler::EnableCommands(const RuleMap* metaData, qint16 key,
                                                            IToggleControls& controls)
{
    Frame f(context(), kModule, "EnableCommands", {{"key", key}}, this);
    Verdicts verdicts;
    if (!metaData)
        return verdicts;
    const QString entry = metaData->at(key);
    if (entry.isEmpty())
        return verdicts;
    for (const QString& rule : entry.split(kRuleSeparator)) {
        if (rule.isEmpty())
            continue;
        bool applies = false;
        bool enable = false;
        const auto [condition, widgets] = splitFirst(rule, QString(kWidgetSeparator));
        if (!f.run([&] { applies = shouldEnableWidgets(condition, controls, enable); }))
            return verdicts;
        if (!applies || !widgets || widgets->isEmpty())
            continue;
        for (const QString& reference : widgets->split(QLatin1Char(','))) {
            // Each widget takes one verdict per set; a second is refused.
            const bool goOn = f.run([&] {
                for (const auto& [ref, verdict] : verdicts)
                    if (ref == reference)
                        throw Error(457,
                                    QStringLiteral("This key is already associated with an element of this collection"),
                                    QStringLiteral("QuilloReferenceFrame.DepWidgetToggler"));
                verdicts.append({reference, enable});
            });
            if (!goOn)
                return verdicts;
        }
    }
    return verdicts;
}

void DepWidgetToggler::toggleEnable(IToggleControls& controls, const QString& setIter, bool enable)
{
    const qsizetype open = setIter.indexOf(QLatin1Char('('));
    if (open < 0) {
        const int index = setIter.toInt();
        controls.setEnabled(index, enable);
        if (controls.isTextBox(index))
            controls.setBackColor(index, enable ? forms::syscolor::WindowBackground : forms::syscolor::InactiveBorder);
        return;
    }
    const QString indexText = setIter.left(open);
    bool numeric = false;
    const int index = indexText.toInt(&numeric);
    if (!numeric)
        throw ruleError(QStringLiteral("The caption rule \"%1\" names no control of the frame.").arg(setIter));
    const QStringList captions = setIter.mid(open + 1).split(QLatin1Char('|'));
    QString caption = captions.value(0);
    if (!enable) {
        caption = captions.value(1);
        caption.chop(1);
    }
    controls.setCaption(index, caption);
}

void DepWidgetToggler::Execute(IToggleControls& controls, qint16 index)
{
    Frame f(context(), kModule, "Execute", {{"index", index}}, this);
    Verdicts setA;
    Verdicts setB;
    if (!f.run([&] { setA = EnableCommands(mToggleData ? &*mToggleData : nullptr, index, controls); }) ||
        !f.run([&] { setB = EnableCommands(&mOriginalToggleData, index, controls); }))
        return;
    for (const auto& [reference, verdict] : setA) {
        if (reference.isEmpty())
            continue;
        bool both = verdict;
        for (qsizetype i = 0; i < setB.size(); ++i) {
            if (setB.at(i).first == reference) {
                both = verdict && setB.at(i).second;
                setB.removeAt(i);
                break;
            }
        }
        if (!f.run([&] { toggleEnable(controls, reference, both); }))
            return;
    }
    for (const auto& [reference, verdict] : setB) {
        if (reference.isEmpty())
            continue;
        if (!f.run([&] { toggleEnable(controls, reference, verdict); }))
            return;
    }
}

void DepWidgetToggler::ToggleFormatDependentWidgets(IToggleControls& controls)
{
    Frame f(context(), kModule, "ToggleFormatDependentWidgets", {}, this);
    QList<qint16> done;
    if (mToggleData) {
        for (qint16 trigger : mToggleData->order) {
            done.append(trigger);
            if (!f.run([&] { Execute(controls, trigger); }))
                return;
        }
    }
    for (qint16 trigger : mOriginalToggleData.order) {
        if (done.contains(trigger))
            continue;
        if (!f.run([&] { Execute(controls, trigger); }))
            return;
    }
}

QString DepWidgetToggler::styleRules(qint16 index) const { return mToggleData ? mToggleData->at(index) : QString(); }

QString DepWidgetToggler::fixedRules(qint16 index) const { return mOriginalToggleData.at(index); }

void DepWidgetToggler::dumpModuleVariables(DumpVariables& d) const
{
    QStringList style;
    if (mToggleData)
        for (qint16 trigger : mToggleData->order)
            style.append(QString::number(trigger) + QLatin1String(": ") + mToggleData->at(trigger));
    QStringList fixed;
    for (qint16 trigger : mOriginalToggleData.order)
        fixed.append(QString::number(trigger) + QLatin1String(": ") + mOriginalToggleData.at(trigger));
    d(QStringLiteral("mToggleData"), style);
    d(QStringLiteral("mOriginalToggleData"), fixed);
}

}  // namespace quillo::frames
