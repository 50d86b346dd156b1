#pragma once
// FrameProxy: the container's helper for one entry frame. It alone knows how
// three numberings of the frame's fields relate:
// - the overall index: a control's position in the frame's controls
//   collection (labels and group boxes included);
// - the internal index: the slot of the reference record a field shows;
// - the sorted position: a synchronisable control's place among them after
//   a sort by key (ordinal, UTF-16 code units: "Year" before "v4_keywords").
//
// With these maps it writes a record's values into the fields (in sorted
// order), turns a changed field into (slot, value) for the form, hands the
// form the stored slot list of the kind, and drives the frame's rule engine.
//
// The stored slot list (`controlIndicies` of FrameSettings) is the slots of
// the synchronisable controls in controls-collection order, then the hidden
// slots 3 and 9: every stored reference of a document keeps its values in
// that order, so it never changes with the key sort.
//
//     FrameProxy p;
//     p.Initialize(frame);
//     p.FrameSettings(settings, displayIndex, keyIndex, slots, keyToInternalIndex);
//     p.SynchronizeFieldsWithModel(values);       // values by record slot
//     std::optional<bool> key = p.widgetChangeHandler(field, index, value, suppress);
#include "common/errortrap/rirProtector.h"
#include "references/frames/DepWidgetToggler.h"
#include "references/frames/EntryFrames.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillo::frames {

// The text the author field shows while the style does not support the kind.
inline const QString kUnsupportedReferenceText = QStringLiteral(" Use the \"Book\" template instead");

class FrameProxy : public ModuleVariables {
public:
    FrameProxy();
    ~FrameProxy() override;

    void Initialize(IEntryFrame* frame);
    void setVisible(bool value);
    void SetFocus();
    void setReferenceListColumnNames(QStringList& columnNames);
    void FrameSettings(QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex,
                       QList<qint16>& controlIndicies, std::shared_ptr<Dictionary>& keyToInternalIndex);
    void
    initializeFormatDependentWidgetToggler(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings);
    void ToggleFormatDependentWidgets(const QString& outputType);
    void SynchronizeFieldsWithModel(const QStringList& values);
    // The changed control's slot, value and disabled state; the result is
    // whether it is a key field, nothing when the control could not be read
    // (the failure went to the error layer).
    std::optional<bool> widgetChangeHandler(QWidget* theControl, qint16& index, QString& value, bool& suppressShowForm);
    void HandleUnsupportedReferenceType(bool supported);
    void ExecuteDependentWidgetToggler(qint16 index);
    void Reset();

    // What the maps hold, for the container and for inspection.
    IEntryFrame* frame() const { return mFrame; }
    const QList<qint16>& synchronizableControlIndices() const { return mSynchronizableControlIndices; }
    const QList<qint16>& internalKeyToControlKey() const { return mInternalKeyToControlKey; }
    const QStringList& tooltips() const { return mTooltips; }
    const std::shared_ptr<Dictionary>& keyToOverallIndex() const { return mKeyToOverallIndex; }
    DepWidgetToggler* toggler() const { return mDependentWidgetToggler.get(); }

    // The field class of a key field ("title", "author", ...).
    static bool isKeyField(const QString& str);

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void AddHiddenControls(QStringList& words, QList<qint16>& hiddenMap);
    void getSynchronizableControlIndicies(QList<qint16>& collectionOrder);
    void initializeKeyToInternalIndex(const QStringList& words);
    void initSynchronizableToInternal(const QList<qint16>& collectionOrder, QList<qint16>& controlIndicies,
                                      const QList<qint16>& hiddenMap);
    void updateIncludeInFootnotesWidget(const QString& outputType);
    void keepPageNumberCaptionForDoi();
    // The tool tips of the frame's title boxes name how the style of
    // `formatterSettings` writes each title (titleCaseHint).
    void updateTitleHints(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings);
    void writeField(QWidget* ctrl, const QString& v);

    QList<qint16> mSynchronizableControlIndices;
    QList<qint16> mInternalKeyToControlKey;
    QStringList mTooltips;
    QStringList mDesignedTooltips;  // by slot, as the frame's layout gives them
    QList<qint16> mSynchronizableToInternalIndex;
    IEntryFrame* mFrame = nullptr;
    ControlCollection* mControls = nullptr;
    std::shared_ptr<Dictionary> mKeyToInternalIndex;
    std::shared_ptr<Dictionary> mKeyToOverallIndex;
    std::unique_ptr<DepWidgetToggler> mDependentWidgetToggler;
    QWidget* mAuthor = nullptr;
    // The style has no template for the kind: the author field holds the
    // hint and stays disabled whatever the format rules enable.
    bool mUnsupported = false;
    QWidget* mIncludeInFootnotesWidget = nullptr;
};

// The ordinal quicksort of the keys, swapping indices and tooltips along.
void QuickSortStringWithIndex(QStringList& strArray, QList<qint16>& intArray, QStringList& tooltips, int intBottom,
                              int intTop);

}  // namespace quillo::frames
