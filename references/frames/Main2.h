#pragma once
// Main2: the entry-frame container ("QuilloReferenceFrame.Main2"), the
// control the reference form hosts as its entry area. It creates each
// kind's entry frame the first time the kind is needed (through the object
// factory, at 0,0, hidden), keeps one FrameProxy per frame, shows one frame
// at a time, forwards the form's per-kind requests to the kind's proxy, and
// passes the frames' field events on to the form's bridge, adding the field
// type code of a text field and deciding when the field editor must hide.
//
//     auto c = frames::makeControlObject<frames::Main2>();
//     c->Initialize(bridge, names);
//     c->SetVisibleFrame(3);                   // creates the book frame too, hidden
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/frames/EntryFrames.h"
#include "references/frames/FrameProxy.h"
#include "references/interfaces/ReferenceKind.h"

#include <QWidget>

#include <array>
#include <memory>

namespace quillo {
class ObjectFactory;

// Registers "QuilloReferenceFrame.Main2" and the five frame ProgIDs.
void registerQuilloReferenceFrame(ObjectFactory& factory);
}  // namespace quillo

namespace quillo::frames {

inline constexpr const char* kClassId = "{2F6B1C8E-7D4A-4E39-9A51-C0B8E3D2F714}";

class Main2 : public QWidget, public Object, public IEntryFrameContainer, public IFrameParent, public ModuleVariables {
    Q_OBJECT
public:
    Main2();
    ~Main2() override;

    QWidget* widget() override { return this; }

    // The form's requests.
    void Initialize(const std::shared_ptr<IReferenceFrameHost>& referenceFrameProxy,
                    QStringList& displayNames) override;
    void setReferenceListColumnNames(qint16 whichType, QStringList& columnNames) override;
    void SetVisibleFrame(qint16 theModelType) override;
    void FrameSettings(qint16 whichType, QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex,
                       qint16& keyIndex, QList<qint16>& controlIndicies,
                       std::shared_ptr<Dictionary>& keyToInternalIndex) override;
    void initializeFormatDependentWidgetToggler(
        qint16 whichType, const std::shared_ptr<reference::IFormatterSettings>& formatterSettings) override;
    void ToggleFormatDependentWidgets(qint16 whichType, const QString& outputType) override;
    void SynchronizeFieldsWithModel(qint16 whichType, const QStringList& values) override;
    void HandleUnsupportedReferenceType(qint16 whichType, bool supported) override;
    void ExecuteDependentWidgetToggler(qint16 whichType, qint16 index) override;
    void Reset(qint16 whichType) override;
    void SetFocus() override;
    ControlCollection* getControls() override;

    // The frames' events.
    void widgetChangeHandler(QWidget* theControl, const forms::IDefaultMember* theSecondControl = nullptr,
                             bool suppressShowSubform = false) override;
    void HandleMouseMove(QWidget* field = nullptr, bool isNewspaperSection = false) override;
    void HandleDragDrop(const QMimeData* data) override;
    void UserFormEnterFocus(QWidget* anyField) override;
    void ProcessTextField(QWidget* field, const QString& secondaryText = QString()) override;

    // The display names of the five kinds, and a kind's model name
    // ("Book", "Periodical", "Reference", "Website", "Email").
    static QString modelName(int i);
    static QString frameName(int i);

    // The proxy of a kind that exists (no creation); null otherwise.
    FrameProxy* existingProxy(int whichType) const;
    qint32 lastActiveControl() const { return mLastActiveCtrlPtr; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    FrameProxy& frameControls(qint16 whichType);
    // The kind of the created frame that holds the control; the current
    // kind for a control of no such frame.
    qint16 kindHolding(const QWidget* theControl) const;
    IReferenceFrameHost& callback() const;
    qint32 activeCtrlPtr(QWidget* theControl);
    bool subFormShouldBeHidden(QWidget* field);
    void UserControl_Terminate();

    std::shared_ptr<IReferenceFrameHost> mCallback;
    std::array<std::unique_ptr<FrameProxy>, reference::kReferenceKindCount> mFrames;
    qint16 mCurrentFrame = 0;
    qint32 mLastActiveCtrlPtr = 0;
    // The frame objects the factory made, released with their proxies.
    std::array<std::shared_ptr<IEntryFrame>, reference::kReferenceKindCount> frameObjects_;
};

}  // namespace quillo::frames
