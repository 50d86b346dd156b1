#include "references/frames/Main2.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "references/frames/Book.h"
#include "references/frames/Email.h"
#include "references/frames/Library.h"
#include "references/frames/Periodical.h"
#include "references/frames/Reference.h"
#include "references/frames/Website.h"

#include <QMimeData>

namespace quillo {

void registerQuilloReferenceFrame(ObjectFactory& factory)
{
    factory.registerClass(QString::fromLatin1(frames::kContainerProgId), QString::fromLatin1(frames::kClassId),
                          [] { return frames::makeControlObject<frames::Main2>(); });
    // The five entry frames; a ProgID whose class is not registered here
    // creates nothing, and the container says which frame is missing.
    factory.registerClass(QStringLiteral("QuilloReferenceFrame.Book"), QString::fromLatin1(frames::kBookClassId),
                          [] { return frames::makeControlObject<frames::Book>(); });
    factory.registerClass(QStringLiteral("QuilloReferenceFrame.Periodical"),
                          QString::fromLatin1(frames::kPeriodicalClassId),
                          [] { return frames::makeControlObject<frames::Periodical>(); });
    factory.registerClass(QStringLiteral("QuilloReferenceFrame.Reference"),
                          QString::fromLatin1(frames::kReferenceClassId),
                          [] { return frames::makeControlObject<frames::Reference>(); });
    factory.registerClass(QStringLiteral("QuilloReferenceFrame.Website"), QString::fromLatin1(frames::kWebsiteClassId),
                          [] { return frames::makeControlObject<frames::Website>(); });
    factory.registerClass(QStringLiteral("QuilloReferenceFrame.Email"), QString::fromLatin1(frames::kEmailClassId),
                          [] { return frames::makeControlObject<frames::Email>(); });
    for (int kind = 0; kind < reference::kReferenceKindCount; ++kind) {
        const QString progId = QString::fromLatin1(frames::kFrameProgIdPrefix) + frames::Main2::modelName(kind);
        if (!factory.isRegistered(progId))
            factory.registerClass(progId, QString(), [] { return ObjectPtr(); });
    }
    factory.addLibrary(QString::fromLatin1(frames::kLibraryName), registerQuilloReferenceFrame);
}

}  // namespace quillo

namespace quillo::frames {

namespace {

const Module kModule("Main2");

constexpr int kWidthTwips = 9285;
constexpr int kHeightTwips = 3705;

const char* const kDisplayNames[reference::kReferenceKindCount] = {
    "Book", "Periodical", "Encyclopedia, Dictionary, or Atlas", "Website", "E-mail, or Electronic message"};

Error subscriptOutOfRange()
{
    return Error(9, QStringLiteral("Subscript out of range"), QStringLiteral("QuilloReferenceFrame.Main2"));
}

// The field type code and pre-processing flag of a text field's class.
struct FieldType {
    qint16 whichType = -1;
    bool alreadyPreprocessed = false;
};

FieldType fieldTypeOf(const QString& fieldClass, const QString& secondaryText)
{
    static const QHash<QString, FieldType> table{
        {"author", {0, false}},       {"emailAuthor", {0, false}},  {"title", {1, false}},
        {"articletitle", {2, false}}, {"headingTitle", {3, false}}, {"publisher", {4, false}},
        {"year", {5, false}},         {"page", {6, false}},         {"edition", {7, false}},
        {"multivol", {9, true}},      {"v4_keywords", {11, false}}, {"online", {13, false}},
        {"onlineKey", {13, false}},   {"notes", {-1, true}},
    };
    if (fieldClass == QLatin1String("series"))
        return {qint16(secondaryText == QLatin1String("True") ? 10 : -1), false};
    return table.value(fieldClass, FieldType{});
}

}  // namespace

Main2::Main2()
{
    resize(forms::twipsSize(kWidthTwips, kHeightTwips));
    forms::markAsParent(this);
    forms::onDrop(this, [this](const QMimeData* data) {
        Frame f(context(), kModule, "UserControl_OLEDragDrop", {}, this);
        f.run([&] { HandleDragDrop(data); });
    });
}

Main2::~Main2() { UserControl_Terminate(); }

QString Main2::modelName(int i)
{
    static const QStringList sModelNames{"Book", "Periodical", "Reference", "Website", "Email"};
    if (!reference::isReferenceKind(i))
        throw subscriptOutOfRange();
    return sModelNames.at(i);
}

QString Main2::frameName(int i) { return modelName(i) + QStringLiteral("Frame"); }

FrameProxy* Main2::existingProxy(int whichType) const
{
    return reference::isReferenceKind(whichType) ? mFrames[whichType].get() : nullptr;
}

qint16 Main2::kindHolding(const QWidget* theControl) const
{
    const QWidget* frame = forms::controlParent(theControl);
    for (int kind = 0; frame && kind < reference::kReferenceKindCount; ++kind)
        if (frameObjects_[kind] && frameObjects_[kind]->widget() == frame)
            return qint16(kind);
    return mCurrentFrame;
}

FrameProxy& Main2::frameControls(qint16 whichType)
{
    if (!reference::isReferenceKind(whichType))
        throw subscriptOutOfRange();
    if (!mFrames[whichType]) {
        const QString progId = QString::fromLatin1(kFrameProgIdPrefix) + modelName(whichType);
        auto frame = std::dynamic_pointer_cast<IEntryFrame>(ObjectFactory::instance().create(progId));
        if (!frame)
            throw Error(429, QStringLiteral("The entry frame %1 is not available.").arg(progId),
                        QStringLiteral("QuilloReferenceFrame.Main2"));
        QWidget* w = frame->widget();
        w->hide();
        w->setParent(this);
        w->setObjectName(frameName(whichType));
        w->move(0, 0);
        frameObjects_[whichType] = frame;
        auto proxy = std::make_unique<FrameProxy>();
        proxy->Initialize(frame.get());
        mFrames[whichType] = std::move(proxy);
    }
    return *mFrames[whichType];
}

IReferenceFrameHost& Main2::callback() const
{
    if (!mCallback)
        throw Error(91, QStringLiteral("Object variable or With block variable not set"),
                    QStringLiteral("QuilloReferenceFrame.Main2"));
    return *mCallback;
}

void Main2::Initialize(const std::shared_ptr<IReferenceFrameHost>& referenceFrameProxy, QStringList& displayNames)
{
    Frame f(context(), kModule, "Initialize", {{"displayNames", displayNames}}, this);
    f.run([&] { openLibraryLog(); }) && f.run([&] { mCallback = referenceFrameProxy; }) &&
        f.run([&] { mCurrentFrame = 0; }) && f.run([&] {
            displayNames.clear();
            for (const char* name : kDisplayNames)
                displayNames.append(QString::fromLatin1(name));
        });
}

void Main2::setReferenceListColumnNames(qint16 whichType, QStringList& columnNames)
{
    trap(context(), kModule, "setReferenceListColumnNames", {{"whichType", whichType}}, this,
         [&] { frameControls(whichType).setReferenceListColumnNames(columnNames); });
}

void Main2::SetVisibleFrame(qint16 theModelType)
{
    Frame f(context(), kModule, "SetVisibleFrame", {{"theModelType", theModelType}}, this);
    f.run([&] { frameControls(mCurrentFrame).setVisible(false); }) &&
        f.run([&] { frameControls(theModelType).setVisible(true); }) && f.run([&] { mCurrentFrame = theModelType; });
}

void Main2::FrameSettings(qint16 whichType, QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex,
                          qint16& keyIndex, QList<qint16>& controlIndicies,
                          std::shared_ptr<Dictionary>& keyToInternalIndex)
{
    Frame f(context(), kModule, "FrameSettings", {{"whichType", whichType}}, this);
    f.run([&] { mLastActiveCtrlPtr = 0; }) && f.run([&] {
        frameControls(whichType).FrameSettings(settings, ReferenceFormDisplayIndex, keyIndex, controlIndicies,
                                               keyToInternalIndex);
    });
}

void Main2::initializeFormatDependentWidgetToggler(
    qint16 whichType, const std::shared_ptr<reference::IFormatterSettings>& formatterSettings)
{
    trap(context(), kModule, "initializeFormatDependentWidgetToggler", {{"whichType", whichType}}, this,
         [&] { frameControls(whichType).initializeFormatDependentWidgetToggler(formatterSettings); });
}

void Main2::ToggleFormatDependentWidgets(qint16 whichType, const QString& outputType)
{
    trap(context(), kModule, "ToggleFormatDependentWidgets", {{"whichType", whichType}, {"outputType", outputType}},
         this, [&] { frameControls(whichType).ToggleFormatDependentWidgets(outputType); });
}

void Main2::SynchronizeFieldsWithModel(qint16 whichType, const QStringList& values)
{
    trap(context(), kModule, "SynchronizeFieldsWithModel", {{"whichType", whichType}, {"values", values}}, this,
         [&] { frameControls(whichType).SynchronizeFieldsWithModel(values); });
}

void Main2::HandleUnsupportedReferenceType(qint16 whichType, bool supported)
{
    trap(context(), kModule, "HandleUnsupportedReferenceType", {{"whichType", whichType}, {"supported", supported}},
         this, [&] { frameControls(whichType).HandleUnsupportedReferenceType(supported); });
}

void Main2::ExecuteDependentWidgetToggler(qint16 whichType, qint16 index)
{
    trap(context(), kModule, "ExecuteDependentWidgetToggler", {{"whichType", whichType}, {"index", index}}, this,
         [&] { frameControls(whichType).ExecuteDependentWidgetToggler(index); });
}

void Main2::Reset(qint16 whichType)
{
    trap(context(), kModule, "Reset", {{"whichType", whichType}}, this, [&] { frameControls(whichType).Reset(); });
}

void Main2::SetFocus()
{
    trap(context(), kModule, "SetFocus", {}, this, [&] { frameControls(mCurrentFrame).SetFocus(); });
}

ControlCollection* Main2::getControls()
{
    return trap(context(), kModule, "getControls", {}, this, [&]() -> ControlCollection* {
        const QString name = frameName(mCurrentFrame);
        auto* frame = dynamic_cast<IEntryFrame*>(findChild<QWidget*>(name, Qt::FindDirectChildrenOnly));
        if (!frame)
            throw Error(730, QStringLiteral("Control '%1' not found").arg(name),
                        QStringLiteral("QuilloReferenceFrame.Main2"));
        return &frame->getControls();
    });
}

qint32 Main2::activeCtrlPtr(QWidget* theControl)
{
    if (!theControl)
        return 0;
    qint32 identity = 0;
    resumeNext([&] {
        auto* frame = dynamic_cast<IEntryFrame*>(forms::controlParent(theControl));
        if (frame)
            identity = forms::identityOf(frame->GetActiveControl());
    });
    return identity;
}

bool Main2::subFormShouldBeHidden(QWidget* field)
{
    const qint32 active = activeCtrlPtr(field);
    if (active == mLastActiveCtrlPtr)
        return false;
    mLastActiveCtrlPtr = active;
    return true;
}

void Main2::widgetChangeHandler(QWidget* theControl, const forms::IDefaultMember* theSecondControl,
                                bool suppressShowSubform)
{
    Frame f(context(), kModule, "widgetChangeHandler", {{"suppressShowSubform", suppressShowSubform}}, this);
    bool isKeyField = false;
    qint16 index = 0;
    QString value;
    bool forceSuppress = false;
    bool read = false;
    // Each step can fail alone; the host hears of a change only when the
    // proxy could read the control (never a made-up slot 0 with "").
    f.run([&] { mLastActiveCtrlPtr = activeCtrlPtr(theControl); });
    // The control is read by the proxy of the frame that holds it: the form
    // writes a record into the frame of the model's kind, which need not be
    // the frame shown, and only that frame's proxy knows its fields' slots.
    f.run([&] {
        const std::optional<bool> key =
            frameControls(kindHolding(theControl)).widgetChangeHandler(theControl, index, value, forceSuppress);
        read = key.has_value();
        isKeyField = key.value_or(false);
    });
    if (!read)
        return;
    f.run([&] {
        callback().widgetChangeHandler(isKeyField, index, value, theControl, theSecondControl,
                                       suppressShowSubform || forceSuppress);
    });
}

void Main2::HandleMouseMove(QWidget* field, bool isNewspaperSection)
{
    trap(context(), kModule, "HandleMouseMove", {{"isNewspaperSection", isNewspaperSection}}, this,
         [&] { callback().HandleMouseMove(field, isNewspaperSection); });
}

void Main2::HandleDragDrop(const QMimeData* data)
{
    trap(context(), kModule, "HandleDragDrop", {}, this, [&] { callback().HandleDragDrop(data); });
}

void Main2::UserFormEnterFocus(QWidget* anyField)
{
    trap(context(), kModule, "UserFormEnterFocus", {}, this, [&] {
        if (subFormShouldBeHidden(anyField))
            callback().HideSubform();
    });
}

void Main2::ProcessTextField(QWidget* field, const QString& secondaryText)
{
    Frame f(context(), kModule, "ProcessTextField", {{"secondaryText", secondaryText}}, this);
    bool suppressSubformHiding = false;
    QString fieldClass;
    FieldType type;
    f.run([&] { suppressSubformHiding = !subFormShouldBeHidden(field); }) &&
        f.run([&] { fieldClass = CommonFormProcessingFunctions::GetTag(context(), field, true); }) &&
        f.run([&] { type = fieldTypeOf(fieldClass, secondaryText); }) && f.run([&] {
            callback().ProcessTextField(field, type.whichType, type.alreadyPreprocessed, suppressSubformHiding,
                                        secondaryText);
        }) &&
        f.run([&] {
            if (fieldClass == QLatin1String("accessDate"))
                callback().HandleDateExit(field, true);
            else if (fieldClass == QLatin1String("date"))
                callback().HandleDateExit(field, false);
        });
}

void Main2::UserControl_Terminate()
{
    Frame f(context(), kModule, "UserControl_Terminate", {}, this);
    for (int i = 0; i < reference::kReferenceKindCount; ++i) {
        if (!mFrames[i])
            continue;
        f.run([&] { frameObjects_[i].reset(); });
        f.run([&] { mFrames[i].reset(); });
    }
    f.run([&] { closeLibraryLog(); });
}

void Main2::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mCallback"), mCallback != nullptr);
    QStringList frames;
    for (const auto& proxy : mFrames)
        frames.append(proxy ? QStringLiteral("FrameProxy") : QStringLiteral("Nothing"));
    d(QStringLiteral("mFrames"), frames);
    d(QStringLiteral("mCurrentFrame"), mCurrentFrame);
    d(QStringLiteral("mLastActiveCtrlPtr"), mLastActiveCtrlPtr);
}

}  // namespace quillo::frames
