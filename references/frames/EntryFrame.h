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
// A frame builds its controls, adds each to the collection in its stored
// order, then calls `finishLayout`:
//
//     class Website : public EntryFrame {
//     public:
//         Website() : EntryFrame("Website", 9285, 2985) {
//             title = addTextBox(0, "WebTitle,headingTitleKey", ...);
//             ...
//             finishLayout();
//         }
//     };
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "references/frames/EntryFrames.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QMimeData;

namespace quillo::frames {

class EntryFrame : public QWidget, public Object, public IEntryFrame, public ModuleVariables {
    Q_OBJECT
public:
    // `className` names the frame in its error reports ("Book"); the size is
    // its design size in twips.
    EntryFrame(const char* className, int widthTwips, int heightTwips);
    ~EntryFrame() override;

    QWidget* widget() override { return this; }
    ControlCollection& getControls() override;
    QWidget* GetActiveControl() override;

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
    // What the periodical frame passes as isNewspaperSection over a text box.
    virtual bool newspaperSection() const { return false; }

    const Module& module() const { return module_; }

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
    void onFocusChanged(QWidget* old, QWidget* now);

    Module module_;
    ControlCollection controls_;
    QHash<int, QWidget*> textBoxes_;             // TextBox array index -> box
    QHash<QObject*, const char*> dropSurfaces_;  // surface -> its handler's name
    bool releasing_ = false;
};

}  // namespace quillo::frames
