#include "references/frames/EntryFrame.h"

#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "platform/automation/Error.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UpDown.h"
#include "references/frames/FrameSettings.h"
#include "references/frames/Library.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>

namespace quillo::frames {

namespace {

// A parent that is no container lacks the members a frame calls.
IFrameParent& parentOrFail(IFrameParent* parent)
{
    if (!parent)
        throw Error(438, QStringLiteral("Object doesn't support this property or method"),
                    QStringLiteral("QuilloReferenceFrame"));
    return *parent;
}

qint16 vbButtons(Qt::MouseButtons buttons)
{
    return qint16((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                  (buttons & Qt::MiddleButton ? 4 : 0));
}

qint16 vbShift(Qt::KeyboardModifiers modifiers)
{
    return qint16((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                  (modifiers & Qt::AltModifier ? 4 : 0));
}

const char* const kArrayIndex = "quilloArrayIndex";

}  // namespace

EntryFrame::EntryFrame(const char* className, reference::ReferenceKind kind, int widthTwips, int heightTwips)
    : module_(className), kind_(kind)
{
    forms::markAsParent(this);
    resize(forms::twipsSize(widthTwips, heightTwips));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    addDropSurface(this, "UserControl_OLEDragDrop");
    connect(qApp, &QApplication::focusChanged, this, &EntryFrame::onFocusChanged);
}

EntryFrame::~EntryFrame()
{
    // QWidget's own destructor moves the focus off the frame's children; by
    // then this frame's part is gone, so it must hear no more focus changes.
    releasing_ = true;
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void EntryFrame::releaseControls()
{
    releasing_ = true;
    dropSurfaces_.clear();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
}

forms::Handler EntryFrame::unlessReleasing(forms::Handler handler) const
{
    return [this, handler = std::move(handler)] {
        if (!releasing())
            handler();
    };
}

void EntryFrame::getSynchronizableKeys(QStringList& words)
{
    trap(context(), module_, "getSynchronizableKeys", {{"words", words}}, this,
         [&] { fillSynchronizableKeys(kindNumber(kind_), words); });
}

void EntryFrame::Initialize(QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex)
{
    trap(context(), module_, "Initialize", {{"settings", settings}, {"keyIndex", keyIndex}}, this,
         [&] { fillSettings(kindNumber(kind_), settings, ReferenceFormDisplayIndex, keyIndex); });
}

void EntryFrame::setReferenceListColumnNames(QStringList& columnNames)
{
    trap(context(), module_, "setReferenceListColumnNames", {{"columnNames", columnNames}}, this,
         [&] { fillColumnNames(kindNumber(kind_), columnNames); });
}

QLineEdit* EntryFrame::TextBox(int index) const { return arrayMember(boxes_, index, "TextBox"); }
QComboBox* EntryFrame::ComboBox(int index) const { return arrayMember(lists_, index, "ComboBox"); }
QCheckBox* EntryFrame::CheckBox(int index) const { return arrayMember(checkBoxes_, index, "CheckBox"); }
QRadioButton* EntryFrame::OptionButton(int index) const { return arrayMember(options_, index, "OptionButton"); }
forms::UpDown* EntryFrame::UpDown(int index) const { return arrayMember(spins_, index, "UpDown"); }

QWidget* EntryFrame::control(const char* name) const { return namedControl(name); }

void EntryFrame::TextBox_Change(qint16 index)
{
    // A change the container cannot take is reported, not lost in silence.
    Frame f(context(), module_, "TextBox_Change", {{indexParameter(), index}}, this);
    f.run([&] { container().widgetChangeHandler(TextBox(index)); });
}

void EntryFrame::TextBox_LostFocus(qint16 index)
{
    Frame f(context(), module_, "TextBox_LostFocus", {{indexParameter(), index}}, this);
    f.run([&] { container().ProcessTextField(TextBox(index)); });
}

void EntryFrame::CheckBox_Click(qint16 index)
{
    Frame f(context(), module_, "CheckBox_Click", {{indexParameter(), index}}, this);
    f.run([&] { container().widgetChangeHandler(CheckBox(index)); });
}

void EntryFrame::OptionButton_Click(qint16 index)
{
    Frame f(context(), module_, "OptionButton_Click", {{indexParameter(), index}}, this);
    qint16 i = 0;
    f.locals({{"i", i}});
    for (i = 0; i < qint16(options_.size()); ++i)
        if (!f.run([&] { container().widgetChangeHandler(OptionButton(i)); }))
            return;
}

void EntryFrame::addStoredControls(std::span<const std::pair<char, int>> order, const QMap<int, QLineEdit*>& boxes,
                                   const QHash<char, QMap<int, QWidget*>>& arrays)
{
    for (const auto& [kind, index] : order) {
        if (kind == 'T')
            addControl(boxes.value(index), index);
        else
            addControl(arrays.value(kind).value(index));
    }
}

void EntryFrame::setTabChain(const QList<QWidget*>& order)
{
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

QString EntryFrame::modelKey(const QWidget* control)
{
    return CommonFormProcessingFunctions::GetTag(context(), control, false);
}

reference::IFormatterSettings&
EntryFrame::settingsOrFail(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings)
{
    if (!formatterSettings)
        raiseNotSet();
    return *formatterSettings;
}

void EntryFrame::raiseNoArrayMember(int index, const char* name)
{
    throw Error(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index), QString::fromLatin1(name));
}

void EntryFrame::raiseNoNamedControl(const char* name)
{
    throw Error(730, QStringLiteral("Control '%1' not found").arg(QString::fromLatin1(name)),
                QStringLiteral("QuilloReferenceFrame"));
}

void EntryFrame::raiseNotSet()
{
    throw Error(91, QStringLiteral("Object variable or With block variable not set"),
                QStringLiteral("QuilloReferenceFrame"));
}

ControlCollection& EntryFrame::getControls()
{
    Frame f(context(), module_, "getControls", {}, this);
    return controls_;
}

QWidget* EntryFrame::GetActiveControl()
{
    return trap(context(), module_, "GetActiveControl", {}, this, [&]() -> QWidget* {
        QWidget* focus = QApplication::focusWidget();
        // While another window of the program is active (a field editor
        // beside the form), the control that has the focus within the form's
        // own window, the one that gets it back when the form is active
        // again: a key handed to the form meanwhile is typed into it.
        if (QApplication::activeWindow() != window())
            focus = window()->focusWidget();
        // The focused child, or the control of the collection that holds it
        // (a combo box's inner parts).
        for (QWidget* w = focus; w && w != this; w = w->parentWidget())
            if (controls_.indexOf(w) >= 0)
                return w;
        return nullptr;
    });
}

void EntryFrame::dumpModuleVariables(DumpVariables&) const {}

IFrameParent* EntryFrame::parentControl() const { return dynamic_cast<IFrameParent*>(parentWidget()); }

void EntryFrame::addControl(QWidget* control, int arrayIndex)
{
    if (qobject_cast<QLineEdit*>(control)) {
        const int index = arrayIndex >= 0 ? arrayIndex : int(textBoxes_.size());
        control->setProperty(kArrayIndex, index);
        textBoxes_.insert(index, control);
    }
    controls_.append(control);
}

IFrameParent& EntryFrame::container() const { return parentOrFail(parentControl()); }

void EntryFrame::finishLayout()
{
    for (QWidget* control : controls_.items()) {
        if (!qobject_cast<forms::UpDown*>(control))
            control->setFont(forms::tahoma());
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            forms::keepWholeText(box);
            forms::onMouseMove(box, [this, box](int button, int shift, int x, int y) {
                TextBox_MouseMove(qint16(box->property(kArrayIndex).toInt()), qint16(button), qint16(shift), float(x),
                                  float(y));
            });
        }
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control))
            forms::leaveDropsToForm(control);
        else if (!control->property("quilloDropSurface").toBool())
            control->setAcceptDrops(false);
    }
    forms::stopMouseMoves(this);
}

void EntryFrame::addDropSurface(QWidget* surface, const char* handlerName)
{
    // Manual drop mode: the surface takes every drag (the platform's
    // proposed effect stands) and its handler gets each drop.
    surface->setProperty("quilloDropSurface", true);
    surface->setAcceptDrops(true);
    dropSurfaces_.insert(surface, handlerName);
    surface->installEventFilter(this);
}

bool EntryFrame::eventFilter(QObject* watched, QEvent* event)
{
    const char* handlerName = dropSurfaces_.value(watched);
    if (!handlerName)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        return true;
    case QEvent::DragLeave:
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->acceptProposedAction();
        const Qt::DropActions actions = drop->possibleActions();
        const qint32 effect = (actions & Qt::CopyAction ? 1 : 0) | (actions & Qt::MoveAction ? 2 : 0) |
                              (actions & Qt::LinkAction ? 4 : 0);
        const QPointF at = drop->position();
        UserControl_OLEDragDrop(drop->mimeData(), effect, vbButtons(drop->buttons()), vbShift(drop->modifiers()),
                                float(at.x()), float(at.y()), handlerName);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void EntryFrame::onFocusChanged(QWidget* old, QWidget* now)
{
    if (releasing_)
        return;
    const bool inside = now && (now == this || isAncestorOf(now));
    const bool wasInside = old && (old == this || isAncestorOf(old));
    if (inside && !wasInside)
        UserControl_EnterFocus();
}

void EntryFrame::UserControl_EnterFocus()
{
    Frame f(context(), module_, "UserControl_EnterFocus", {}, this);
    f.run([&] { parentOrFail(parentControl()).UserFormEnterFocus(GetActiveControl()); });
}

void EntryFrame::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    UserControl_MouseMove(vbButtons(event->buttons()), vbShift(event->modifiers()), float(at.x()), float(at.y()));
    event->accept();
}

void EntryFrame::UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y)
{
    Frame f(context(), module_, "UserControl_MouseMove", {{"Button", Button}, {"Shift", Shift}, {"X", X}, {"Y", Y}},
            this);
    f.run([&] { parentOrFail(parentControl()).HandleMouseMove(); });
}

void EntryFrame::TextBox_MouseMove(qint16 index, qint16 Button, qint16 Shift, float X, float Y)
{
    Frame f(context(), module_, "TextBox_MouseMove",
            {{"index", index}, {"Button", Button}, {"Shift", Shift}, {"X", X}, {"Y", Y}}, this);
    f.run([&] { parentOrFail(parentControl()).HandleMouseMove(textBoxes_.value(index), newspaperSection()); });
}

void EntryFrame::UserControl_OLEDragDrop(const QMimeData* Data, qint32 Effect, qint16 Button, qint16 Shift, float X,
                                         float Y, const char* handlerName)
{
    const QStringList formats = Data ? Data->formats() : QStringList();
    Frame f(context(), module_, handlerName,
            {{"Effect", Effect}, {"Button", Button}, {"Shift", Shift}, {"X", X}, {"Y", Y}, {"Data", formats}}, this);
    f.run([&] { parentOrFail(parentControl()).HandleDragDrop(Data); });
}

}  // namespace quillo::frames
