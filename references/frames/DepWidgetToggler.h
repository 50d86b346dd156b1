#pragma once
// DepWidgetToggler: an entry frame's rule engine. The frame registers rules
// of the form "trigger control, comparison, value -> controls to enable or
// disable, or a label whose caption switches"; the engine evaluates them
// against the controls' current values and applies the verdicts.
//
// Two rule sets: fixed rules, registered once when the frame is set up
// (`Add` with originalToggleData true), and style rules, registered each
// time a style is applied after `Reset` threw the previous style's away.
// A control both sets speak about for one trigger is enabled only when both
// say so.
//
//     toggler.Add(keyToOverallIndex, "EmailListArchived=True", "EmailListOnline,EmailAccessDate", true);
//     toggler.addBooleanToggler(keyToOverallIndex, false, "EmailListArchived", "EmailAccessDate");
//     toggler.Execute(controls, 7);     // the "Archived at" box at overall index 7
//
// Rule text, as stored (one per alternative): the trigger's overall index,
// the comparator ("=" or "<>"), the value, U+0008, and the widget references
// joined by ",": an overall index, or an index followed by a caption pair
// "12(Under|Page Number)". Rules of one trigger are joined by "_~_".
//
// Conditions (the value after the comparator):
// | comparator | value               | trigger reads       | verdict           |
// |------------|---------------------|---------------------|-------------------|
// | =          | __ALWAYS_ENABLE__   | anything            | enable            |
// | =          | __ALWAYS_DISABLE__  | anything            | disable           |
// | =          | True / TrueOnly     | "1" or "True"       | enable            |
// | =          | True                | anything else       | disable           |
// | =          | TrueOnly, ...Only   | anything else       | (does not apply)  |
// | =          | any other text      | anything            | disable           |
// | <>         | TrueOnly            | "True"              | disable           |
// | <>         | TrueOnly            | anything else       | (does not apply)  |
// | <>         | any other text      | differs / equal     | enable / disable  |
//
// Errors: an alternative with neither exactly one "=" nor exactly one "<>",
// or whose trigger key the map does not hold, fails to register (error 5);
// a caption reference whose key was unknown fails when applied (error 5);
// two applying rules of one set and trigger naming the same widget: the
// second verdict is refused (error 457) and the first stands.
#include "common/errortrap/rirProtector.h"
#include "references/frames/ControlCollection.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace quillo {
class Dictionary;
}

namespace quillo::frames {

class DepWidgetToggler : public ModuleVariables {
public:
    DepWidgetToggler() = default;
    ~DepWidgetToggler() override;

    void Add(const Dictionary& keyToOverallIndex, const QString& enableKey, const QString& dependentWidgets,
             bool originalToggleData = false);
    void addBooleanToggler(const Dictionary& keyToOverallIndex, bool enable, const QString& key,
                           const QString& dependentWidgets = QString());
    // A new, empty style-rule set; the fixed rules stay.
    void Reset();
    // Every trigger: the style set's in their order of first registration,
    // then the fixed set's that were not among them.
    void ToggleFormatDependentWidgets(IToggleControls& controls);
    // The rules filed under one trigger (an overall index), both sets.
    void Execute(IToggleControls& controls, qint16 index);

    // The stored rule texts of a trigger ("" when none), for inspection.
    QString styleRules(qint16 index) const;
    QString fixedRules(qint16 index) const;

    void dumpModuleVariables(DumpVariables& d) const override;

    // A rule set: trigger index -> its rule texts joined by "_~_", in the
    // order each trigger was first registered.
    struct RuleMap {
        QList<qint16> order;
        QHash<qint16, QString> rules;
        void file(qint16 trigger, const QString& rule);
        QString at(qint16 trigger) const { return rules.value(trigger); }
    };

private:
    using Verdicts = QList<std::pair<QString, bool>>;

    struct LookupKey {
        QString rule;
        qint16 trigger = -1;
    };
    LookupKey convertToLookupKey(const QString& str, const QString& comparator, const Dictionary& keyToOverallIndex,
                                 const QString& dependentWidgets);
    Verdicts EnableCommands(const RuleMap* metaData, qint16 key, IToggleControls& controls);
    bool shouldEnableWidgets(const QString& command, IToggleControls& controls, bool& enable);
    void toggleEnable(IToggleControls& controls, const QString& setIter, bool enable);

    std::optional<RuleMap> mToggleData;  // absent until the first Reset
    RuleMap mOriginalToggleData;
};

}  // namespace quillo::frames
