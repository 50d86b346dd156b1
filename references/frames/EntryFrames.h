#pragma once
// The entry-frame control library's contracts (QuilloReferenceFrame): the
// container as the reference form drives it, the members an entry frame
// offers the container, the members the frames call on the container that
// holds them, and the bridge through which the container reports field
// events to the reference form (the reference library's
// ReferenceFrameProxy implements it).
//
//     auto container = factory.createAs<frames::IEntryFrameContainer>("QuilloReferenceFrame.Main2");
//     QStringList names;
//     container->Initialize(bridge, names);        // "Book", "Periodical", ...
//     container->FrameSettings(0, settings, displayIndex, keyIndex, slots, keyToInternalIndex);
//     container->SynchronizeFieldsWithModel(0, values);
//
// Kinds (whichType): 0 book, 1 periodical, 2 reference work, 3 website,
// 4 e-mail; any other kind is error 9 before anything is created.
#include "platform/automation/Object.h"
#include "platform/forms/ControlModel.h"
#include "references/frames/ControlCollection.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>

#include <memory>

class QMimeData;

namespace quillo {
class Dictionary;
}
namespace quillo::reference {
class IFormatterSettings;
}

namespace quillo::frames {

class DepWidgetToggler;

inline constexpr const char* kContainerProgId = "QuilloReferenceFrame.Main2";
inline constexpr const char* kFrameProgIdPrefix = "QuilloReferenceFrame.";

// The reference form's bridge (ReferenceFrameProxy). The container reads
// no result of these calls.
class IReferenceFrameHost {
public:
    virtual ~IReferenceFrameHost() = default;
    // A field changed: record slot `index` now holds `value`. The form opens
    // the field's editor beside `theControl` unless suppressShowSubform; it
    // reads only the default value of theSecondControl (may be null).
    virtual void widgetChangeHandler(bool isKeyField, qint16 index, const QString& value, QWidget* theControl,
                                     const forms::IDefaultMember* theSecondControl, bool suppressShowSubform) = 0;
    // The mouse is over `field` (null: over no field, hide the hint).
    virtual void HandleMouseMove(QWidget* field = nullptr, bool isNewspaperSection = false) = 0;
    // Something was dropped on the entry area.
    virtual void HandleDragDrop(const QMimeData* data) = 0;
    virtual void HideSubform(qint16 command = 0) = 0;
    // A text field was left: tidy its text by its field type code.
    virtual void ProcessTextField(QWidget* field, qint16 whichType = -1, bool alreadyPreprocessed = false,
                                  bool suppressSubformHiding = false, const QString& secondaryText = QString()) = 0;
    virtual void HandleDateExit(QWidget* theControl, bool isAccessDate = false) = 0;
};

// What a frame calls on the container that holds it.
class IFrameParent {
public:
    virtual ~IFrameParent() = default;
    virtual void widgetChangeHandler(QWidget* theControl, const forms::IDefaultMember* theSecondControl = nullptr,
                                     bool suppressShowSubform = false) = 0;
    virtual void HandleMouseMove(QWidget* field = nullptr, bool isNewspaperSection = false) = 0;
    virtual void HandleDragDrop(const QMimeData* data) = 0;
    virtual void UserFormEnterFocus(QWidget* anyField) = 0;
    virtual void ProcessTextField(QWidget* field, const QString& secondaryText = QString()) = 0;
};

// The seven members every entry frame offers the container.
class IEntryFrame {
public:
    virtual ~IEntryFrame() = default;
    // The frame as a widget (shown, hidden, placed and focused by the container).
    virtual QWidget* widget() = 0;
    // The frame's own controls collection, the same object for its life.
    virtual ControlCollection& getControls() = 0;
    // The frame's focused child; null when none has the focus.
    virtual QWidget* GetActiveControl() = 0;
    // One model key per record slot; slots 2, 3 and 9 are the container's.
    virtual void getSynchronizableKeys(QStringList& words) = 0;
    virtual void Initialize(QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex) = 0;
    virtual void setReferenceListColumnNames(QStringList& columnNames) = 0;
    virtual void InitializeDependentWidgetToggler(DepWidgetToggler& dependentWidgetToggler,
                                                  Dictionary& keyToOverallIndex) = 0;
    virtual void
    initializeFormatDependentWidgetToggler(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings,
                                           DepWidgetToggler& dependentWidgetToggler, Dictionary& keyToOverallIndex) = 0;

    // Inside the library: the container's proxy starts (true) and ends
    // (false) a pass that writes a record into the fields. Nothing by
    // default; a frame whose own change handlers must not act on values
    // written by that pass listens here.
    virtual void synchronizationPass(bool /*starting*/) {}
};

// The container as the reference form drives it.
class IEntryFrameContainer {
public:
    virtual ~IEntryFrameContainer() = default;
    virtual QWidget* widget() = 0;
    virtual void Initialize(const std::shared_ptr<IReferenceFrameHost>& referenceFrameProxy,
                            QStringList& displayNames) = 0;
    virtual void setReferenceListColumnNames(qint16 whichType, QStringList& columnNames) = 0;
    virtual void SetVisibleFrame(qint16 theModelType) = 0;
    virtual void FrameSettings(qint16 whichType, QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex,
                               qint16& keyIndex, QList<qint16>& controlIndicies,
                               std::shared_ptr<Dictionary>& keyToInternalIndex) = 0;
    virtual void
    initializeFormatDependentWidgetToggler(qint16 whichType,
                                           const std::shared_ptr<reference::IFormatterSettings>& formatterSettings) = 0;
    virtual void ToggleFormatDependentWidgets(qint16 whichType, const QString& outputType) = 0;
    virtual void SynchronizeFieldsWithModel(qint16 whichType, const QStringList& values) = 0;
    virtual void HandleUnsupportedReferenceType(qint16 whichType, bool supported) = 0;
    virtual void ExecuteDependentWidgetToggler(qint16 whichType, qint16 index) = 0;
    virtual void Reset(qint16 whichType) = 0;
    virtual void SetFocus() = 0;
    // The current kind's controls collection; null (after the error layer
    // had it) when that kind's frame does not exist yet.
    virtual ControlCollection* getControls() = 0;
};

// A control object for the factory: the shared pointer and Qt's parent may
// both end the widget; whichever comes first, the other finds it gone.
template <class T, class... Args>
std::shared_ptr<T> makeControlObject(Args&&... args)
{
    T* control = new T(std::forward<Args>(args)...);
    QPointer<QWidget> guard(control);
    return std::shared_ptr<T>(control, [guard](T*) { delete guard.data(); });
}

}  // namespace quillo::frames
