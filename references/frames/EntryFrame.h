#pragma once
// EntryFrame: the base the five entry frames share. It is the frame's
// surface and its controls collection, answers the frame's active control,
// and forwards what happens on the frame to the container that holds it:
// focus arriving from outside the frame (UserFormEnterFocus), the mouse over
// the bare surface or over a text box (HandleMouseMove), and drops on the
// frame or on a field (HandleDragDrop, the data handed on unchanged, once).
// Every forwarding handler runs under the error trap with the frame's class
// name as module.
//
// The base holds what every frame has: its reference kind, whose stored
// keys, settings and list columns it answers (a frame with more to do first
// overrides Initialize); the control arrays (TextBox, ComboBox, CheckBox,
// OptionButton, UpDown) with their accessors; and the handlers of controls
// that report to the container as they stand. A frame builds its controls
// into the arrays, adds each to the collection in its stored order, calls
// `finishLayout`, then wires its control arrays' events (none of which runs
// while the frame releases its controls) to the base's handlers or to its
// own, which hide the base's:
//
//     class Website : public EntryFrame {
//     public:
//         Website() : EntryFrame("Website", ReferenceKind::WebPage, 9285, 2985) {
//             boxes_.insert(0, layoutTextBox(this, "WebAuthor,author", ...));
//             ...
//             addStoredControls(kWebsiteStoredOrder, boxes_, {{'K', widgetsOf(checkBoxes_)}});
//             finishLayout();
//             onEachChange(boxes_, [this](qint16 index) { TextBox_Change(index); });
//         }
//     };
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/forms/ControlEvents.h"
#include "references/frames/EntryFrames.h"
#include "references/interfaces/ReferenceKind.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMimeData;
class QRadioButton;

namespace quillo::forms {
class UpDown;
}

namespace quillo::frames {

class EntryFrame : public QWidget, public Object, public IEntryFrame, public ModuleVariables {
    Q_OBJECT
public:
    // `className` names the frame in its error reports ("Book"); `kind` is
    // the reference kind it enters; the size is its design size in twips.
    EntryFrame(const char* className, reference::ReferenceKind kind, int widthTwips, int heightTwips);
    ~EntryFrame() override;

    QWidget* widget() override { return this; }
    ControlCollection& getControls() override;
    QWidget* GetActiveControl() override;
    // The stored keys, settings and list columns of the frame's kind, each
    // under the error trap in the frame's name.
    void getSynchronizableKeys(QStringList& words) override;
    void Initialize(QStringList& settings, QList<qint16>& ReferenceFormDisplayIndex, qint16& keyIndex) override;
    void setReferenceListColumnNames(QStringList& columnNames) override;

    // The control arrays by index; error 340 naming the array where it has
    // no such member (arrays may have gaps, and a frame may have no member
    // of an array at all).
    QLineEdit* TextBox(int index) const;
    QComboBox* ComboBox(int index) const;
    QCheckBox* CheckBox(int index) const;
    QRadioButton* OptionButton(int index) const;
    forms::UpDown* UpDown(int index) const;
    // A label, group box or other child by its Name (error 730 for none).
    QWidget* control(const char* name) const;

    // Module variables of the frame itself (none here).
    void dumpModuleVariables(DumpVariables& d) const override;

    // The container this frame reports to (its parent widget, once the
    // container has added it); null while it has none.
    IFrameParent* parentControl() const;

protected:
    // Adds a control to the collection (the next overall index). A text box
    // takes the next index of the frame's TextBox array unless given its own
    // (arrays may have gaps); its mouse moves report that index.
    void addControl(QWidget* control, int arrayIndex = -1);
    reference::ReferenceKind kind() const { return kind_; }
    // Adds the synchronised controls in their stored order: each pair names
    // a kind letter and an array index; 'T' is a member of `boxes` (added
    // with its TextBox index), any other letter a member of the array
    // `arrays` holds for it (see `widgetsOf`).
    void addStoredControls(std::span<const std::pair<char, int>> order, const QMap<int, QLineEdit*>& boxes,
                           const QHash<char, QMap<int, QWidget*>>& arrays);
    template <class T>
    static QMap<int, QWidget*> widgetsOf(const QMap<int, T*>& array)
    {
        QMap<int, QWidget*> widgets;
        for (auto it = array.cbegin(); it != array.cend(); ++it)
            widgets.insert(it.key(), it.value());
        return widgets;
    }
    // The container this frame reports to; error 438 while it has none.
    IFrameParent& container() const;
    // Once every control is built and added: the frame's font on each child
    // but the spin buttons, text boxes that keep long text and report mouse
    // moves, drops left to the frame for every field, moves over other
    // controls reported to nobody.
    void finishLayout();
    // A second surface that takes drops itself (a group box); controls inside
    // it leave their drops to it. Its handler is named after it.
    void addDropSurface(QWidget* surface, const char* handlerName);
    // Called first thing by a frame's destructor, while the frame is whole:
    // its controls are deleted, and the focus and change events that this
    // raises reach no handler (releasing() is true from here on).
    void releaseControls();
    bool releasing() const { return releasing_; }

    // `handler`, to be run only while the frame is whole: once its controls
    // are being released, the events they raise are dropped.
    forms::Handler unlessReleasing(forms::Handler handler) const;
    // Wires an event of every member of a control array to `handler`, which
    // receives the member's index; none runs while the frame is releasing.
    template <class T, class Handler>
    void onEachChange(const QMap<int, T*>& array, Handler handler)
    {
        wireEach(
            array, [](T* c, forms::Handler h) { forms::onChange(c, std::move(h)); }, handler);
    }
    template <class T, class Handler>
    void onEachClick(const QMap<int, T*>& array, Handler handler)
    {
        wireEach(
            array, [](T* c, forms::Handler h) { forms::onClick(c, std::move(h)); }, handler);
    }
    template <class T, class Handler>
    void onEachGotFocus(const QMap<int, T*>& array, Handler handler)
    {
        wireEach(
            array, [](T* c, forms::Handler h) { forms::onGotFocus(c, std::move(h)); }, handler);
    }
    template <class T, class Handler>
    void onEachLostFocus(const QMap<int, T*>& array, Handler handler)
    {
        wireEach(
            array, [](T* c, forms::Handler h) { forms::onLostFocus(c, std::move(h)); }, handler);
    }

    // A member of a control array by index; error 340 naming the array
    // (`name`, "TextBox") where it has no such member.
    template <class T>
    static T* arrayMember(const QMap<int, T*>& array, int index, const char* name)
    {
        T* control = array.value(index);
        if (!control)
            raiseNoArrayMember(index, name);
        return control;
    }
    // A child control by its Name (at any depth, or only the frame's own
    // children); error 730 where there is none.
    template <class T = QWidget>
    T* namedControl(const char* name, Qt::FindChildOptions options = Qt::FindChildrenRecursively) const
    {
        T* control = findChild<T*>(QString::fromLatin1(name), options);
        if (!control)
            raiseNoNamedControl(name);
        return control;
    }
    // The controls that take the focus, chained in this tab order.
    void setTabChain(const QList<QWidget*>& order);
    // The model key of a control: its Tag's first part.
    static QString modelKey(const QWidget* control);
    // The style's settings a format toggler reads; error 91 where none were
    // given.
    static reference::IFormatterSettings&
    settingsOrFail(const std::shared_ptr<reference::IFormatterSettings>& formatterSettings);
    // A control an accessor gave; error 91 where it gave none (its own error
    // has gone to the layer).
    template <class T>
    static T* present(T* control)
    {
        if (!control)
            raiseNotSet();
        return control;
    }

    // What the periodical frame passes as isNewspaperSection over a text box.
    virtual bool newspaperSection() const { return false; }

    const Module& module() const { return module_; }

    // The handlers of controls that report to the container as they stand,
    // each under the error trap in its own name with the member's index: a
    // text box's change (widgetChangeHandler) and its leaving
    // (ProcessTextField), a check box's click, and an option's click, which
    // reports every option in index order, the cleared ones too, so that the
    // record receives each option's value; a failed report ends the round.
    void TextBox_Change(qint16 index);
    void TextBox_LostFocus(qint16 index);
    void CheckBox_Click(qint16 index);
    void OptionButton_Click(qint16 index);
    // The name those handlers give the index in their trace.
    virtual const char* indexParameter() const { return "index"; }

    // The control arrays, by the index each member has on the frame.
    QMap<int, QLineEdit*> boxes_;
    QMap<int, QComboBox*> lists_;
    QMap<int, QCheckBox*> checkBoxes_;
    QMap<int, QRadioButton*> options_;
    QMap<int, forms::UpDown*> spins_;

    // The forwarding handlers.
    void UserControl_EnterFocus();
    void UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void TextBox_MouseMove(qint16 index, qint16 Button, qint16 Shift, float X, float Y);
    // Data: the dropped data object; Effect: the proposed drop effect (1 copy,
    // 2 move, 4 link); the buttons, shift keys and drop point as VB gave them.
    void UserControl_OLEDragDrop(const QMimeData* Data, qint32 Effect, qint16 Button, qint16 Shift, float X, float Y,
                                 const char* handlerName = "UserControl_OLEDragDrop");

    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class T, class Bind, class Handler>
    void wireEach(const QMap<int, T*>& array, Bind bind, Handler handler)
    {
        for (auto it = array.cbegin(); it != array.cend(); ++it) {
            const auto index = qint16(it.key());
            bind(it.value(), unlessReleasing([handler, index] { handler(index); }));
        }
    }
    [[noreturn]] static void raiseNoArrayMember(int index, const char* name);
    [[noreturn]] static void raiseNoNamedControl(const char* name);
    [[noreturn]] static void raiseNotSet();

    void onFocusChanged(QWidget* old, QWidget* now);

    Module module_;
    reference::ReferenceKind kind_;
    ControlCollection controls_;
    QHash<int, QWidget*> textBoxes_;             // TextBox array index -> box
    QHash<QObject*, const char*> dropSurfaces_;  // surface -> its handler's name
    bool releasing_ = false;
};

}  // namespace quillo::frames
