#include "platform/forms/ControlEvents.h"

#include "platform/automation/Error.h"
#include "platform/forms/ListView.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/Twips.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

#include <vector>

namespace quillo::forms {

namespace {

// The text a multi-line box had when its Change handler last ran, so that
// formatting-only notifications of QPlainTextEdit run nothing.
const char* const kLastText = "quilloLastText";
// Set on a combo box that makeHistoryBox made a history box.
const char* const kHistoryBox = "quilloHistoryBox";
// Set on a check box once code has grayed it.
const char* const kGrayedHook = "quilloGrayedHook";

// An event filter that hands the events of one widget to a function; the
// function returns true to stop the event there.
class EventHook : public QObject {
public:
    EventHook(QObject* watched, std::function<bool(QEvent*)> hook) : QObject(watched), hook_(std::move(hook))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return hook_(event); }

private:
    std::function<bool(QEvent*)> hook_;
};

// VB's Button and Shift arguments of mouse events.
int vbButtons(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int vbShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

// The widgets of a control that take part in drag and drop: the control,
// the viewport of a scrolling text box and the edit field of a combo box.
QList<QWidget*> dropParts(QWidget* control)
{
    QList<QWidget*> parts{control};
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        parts.append(area->viewport());
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        parts.append(combo->lineEdit());
    return parts;
}

// The Change handlers of a history box, run for the user's typing and for
// setText only (never for the text a selection brings).
class HistoryChange : public QObject {
public:
    explicit HistoryChange(QComboBox* combo) : QObject(combo) { setObjectName(QStringLiteral("quilloHistoryChange")); }
    static HistoryChange* of(QComboBox* combo)
    {
        return combo->findChild<HistoryChange*>(QStringLiteral("quilloHistoryChange"), Qt::FindDirectChildrenOnly);
    }
    void run()
    {
        const auto handlers = handlers_;  // a handler may add another
        for (const Handler& h : handlers)
            h();
    }
    std::vector<Handler> handlers_;
};

// The mouse-button handlers of one control, run in VB's order whatever order
// the form connected them in: MouseDown on the press; MouseUp on the release,
// then Click when a left press and its release were both on the control.
class MouseButtonHandlers : public EventHook {
public:
    static MouseButtonHandlers* of(QWidget* control)
    {
        for (QObject* child : control->children())
            if (auto* found = dynamic_cast<MouseButtonHandlers*>(child))
                return found;
        return new MouseButtonHandlers(control);
    }
    std::vector<MouseHandler> downs;
    std::vector<MouseHandler> ups;
    std::vector<Handler> clicks;

private:
    explicit MouseButtonHandlers(QWidget* control)
        : EventHook(control, [this, control](QEvent* event) { return handle(control, event); })
    {
    }
    bool handle(QWidget* control, QEvent* event)
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const int button = vbButtons(mouse->button());
        const int shift = vbShift(mouse->modifiers());
        QPointer<QWidget> alive(control);
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = mouse->button() == Qt::LeftButton;
            for (const MouseHandler& h : std::vector(downs))
                h(button, shift, pixelsToTwips(at.x()), pixelsToTwips(at.y()));
            return false;
        }
        const bool click = pressed_ && mouse->button() == Qt::LeftButton && control->rect().contains(at);
        pressed_ = false;
        for (const MouseHandler& h : std::vector(ups))
            h(button, shift, pixelsToTwips(at.x()), pixelsToTwips(at.y()));
        if (click && alive)
            for (const Handler& h : std::vector(clicks))
                h();
        return false;
    }
    bool pressed_ = false;
};

bool isHistoryBox(const QComboBox* combo) { return combo->property(kHistoryBox).toBool(); }

// Leaves no entry selected while keeping the edit text and the caret, with
// no handler running.
void deselectKeepingText(QComboBox* combo)
{
    QLineEdit* edit = combo->lineEdit();
    const QString text = edit->text();
    const int caret = edit->cursorPosition();
    QSignalBlocker block(combo);
    QSignalBlocker blockEdit(edit);
    combo->setCurrentIndex(-1);
    edit->setText(text);
    edit->setCursorPosition(caret);
}

}  // namespace

void onClick(QAbstractButton* button, Handler handler)
{
    if (button->isCheckable())
        QObject::connect(button, &QAbstractButton::toggled, button, [h = std::move(handler)](bool) { h(); });
    else
        QObject::connect(button, &QAbstractButton::clicked, button, [h = std::move(handler)] { h(); });
}

void onClick(QLabel* label, Handler handler) { MouseButtonHandlers::of(label)->clicks.push_back(std::move(handler)); }

void onClick(QCheckBox* box, Handler handler)
{
    QObject::connect(box, &QCheckBox::stateChanged, box, [h = std::move(handler)](int) { h(); });
}

void onClick(QRadioButton* option, Handler handler)
{
    QObject::connect(option, &QRadioButton::toggled, option, [h = std::move(handler)](bool on) {
        if (on)
            h();
    });
}

void onClick(QComboBox* list, Handler handler)
{
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [h = std::move(handler)](int index) {
        if (index >= 0)
            h();
    });
}

void onItemClick(ListView* list, ItemHandler handler)
{
    auto shared = std::make_shared<ItemHandler>(std::move(handler));
    QObject::connect(list, &QTreeWidget::itemClicked, list, [shared](QTreeWidgetItem* item, int) { (*shared)(item); });
    // The list handles each key here, so that a row the key selects is told
    // as the list control reported it: the row the user sees selected.
    new EventHook(list, [list, shared](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        QPointer<QObject> alive(list);
        QTreeWidgetItem* before = list->currentItem();
        static_cast<QObject*>(list)->event(event);
        if (!alive)
            return true;
        QTreeWidgetItem* after = list->currentItem();
        if (after && after != before && after->isSelected())
            (*shared)(after);
        return true;
    });
}

void onClick(QListWidget* list, Handler handler)
{
    QObject::connect(list, &QListWidget::currentRowChanged, list, [h = std::move(handler)](int row) {
        if (row >= 0)
            h();
    });
}

void onChange(QLineEdit* text, Handler handler)
{
    QObject::connect(text, &QLineEdit::textChanged, text, [h = std::move(handler)](const QString&) { h(); });
}

void onChange(QPlainTextEdit* text, Handler handler)
{
    text->setProperty(kLastText, text->toPlainText());
    QObject::connect(text, &QPlainTextEdit::textChanged, text, [text, h = std::move(handler)] {
        const QString now = text->toPlainText();
        if (text->property(kLastText).toString() == now)
            return;
        text->setProperty(kLastText, now);
        h();
    });
}

void onChange(QTextEdit* text, Handler handler)
{
    text->setProperty(kLastText, text->toPlainText());
    QObject::connect(text, &QTextEdit::textChanged, text, [text, h = std::move(handler)] {
        const QString now = text->toPlainText();
        if (text->property(kLastText).toString() == now)
            return;
        text->setProperty(kLastText, now);
        h();
    });
}

void onChange(QComboBox* combo, Handler handler)
{
    if (HistoryChange* history = isHistoryBox(combo) ? HistoryChange::of(combo) : nullptr) {
        history->handlers_.push_back(std::move(handler));
        return;
    }
    QObject::connect(combo, &QComboBox::editTextChanged, combo, [h = std::move(handler)](const QString&) { h(); });
}

void onChange(QAbstractSlider* slider, Handler handler)
{
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [h = std::move(handler)](int) { h(); });
}

void onChange(QSpinBox* spin, Handler handler)
{
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [h = std::move(handler)](int) { h(); });
}

void press(QAbstractButton* button) { emit button->clicked(button->isChecked()); }

void setValue(QCheckBox* box, bool checked) { box->setCheckState(checked ? Qt::Checked : Qt::Unchecked); }

int checkValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    return 0;
}

void setCheckValue(QCheckBox* box, int value)
{
    static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    if (value < 0 || value > 2)
        throw Error(380, QStringLiteral("Invalid property value"));
    // A grayed value needs the third state; the user's own clicks still
    // toggle between clear and ticked only, so the third state goes once the
    // box has left it.
    if (value == 2 && !box->property(kGrayedHook).toBool()) {
        box->setProperty(kGrayedHook, true);
        QObject::connect(box, &QCheckBox::stateChanged, box, [box](int state) {
            if (state != Qt::PartiallyChecked)
                box->setTristate(false);
        });
    }
    box->setCheckState(kStates[value]);
}

void setValue(QRadioButton* option, bool selected)
{
    if (selected || !option->isChecked()) {
        option->setChecked(selected);
        return;
    }
    // Qt's exclusive groups refuse to clear their selected member; VB clears
    // it and leaves the group with no option chosen.
    QButtonGroup* group = option->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = option->autoExclusive();
    if (groupExclusive)
        group->setExclusive(false);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(autoExclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

void setValue(QAbstractButton* toggle, bool checked) { toggle->setChecked(checked); }

void setValue(QAbstractSlider* slider, int value) { slider->setValue(value); }
void setValue(QSpinBox* spin, int value) { spin->setValue(value); }

void setText(QLineEdit* text, const QString& value)
{
    if (text->text() != value)
        text->setText(value);
}

void setText(QPlainTextEdit* text, const QString& value)
{
    if (text->toPlainText() != value)
        text->setPlainText(value);
}

void setText(QComboBox* combo, const QString& value)
{
    if (isHistoryBox(combo)) {
        if (combo->currentText() == value)
            return;
        {
            QSignalBlocker block(combo);
            QSignalBlocker blockEdit(combo->lineEdit());
            combo->setCurrentIndex(-1);
            combo->lineEdit()->setText(value);
        }
        HistoryChange::of(combo)->run();
        return;
    }
    if (combo->currentText() != value)
        combo->setEditText(value);
}

void setText(QTextEdit* text, const QString& value)
{
    if (text->toPlainText() != value)
        text->setPlainText(value);
}

QString controlText(const QWidget* control)
{
    if (auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* box = qobject_cast<const RichTextBox*>(control))
        return box->Text();
    if (auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->toPlainText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    throw Error::notSupported(QStringLiteral("Text"));
}

void setControlText(QWidget* control, const QString& value)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        setText(line, value);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        setText(combo, value);
    else if (auto* box = qobject_cast<RichTextBox*>(control))
        setText(box, value);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        setText(rich, value);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        setText(plain, value);
    else
        throw Error::notSupported(QStringLiteral("Text"));
}

namespace {

// A focus change inside a window; Qt also reports the focus widget of a
// window that another window of the program activates or deactivates, which
// VB never reported as GotFocus or LostFocus.
bool isFocusWithinWindow(QEvent* event)
{
    return static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace

void onGotFocus(QWidget* control, Handler handler)
{
    new EventHook(control, [h = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::FocusIn && isFocusWithinWindow(event))
            h();
        return false;
    });
}

void onLostFocus(QWidget* control, Handler handler)
{
    new EventHook(control, [h = std::move(handler)](QEvent* event) {
        if (event->type() == QEvent::FocusOut && isFocusWithinWindow(event))
            h();
        return false;
    });
}

void detachEventHooks(QWidget* root)
{
    QList<EventHook*> hooks;
    for (QObject* object : root->findChildren<QObject*>())
        if (auto* hook = dynamic_cast<EventHook*>(object))
            hooks.append(hook);
    qDeleteAll(hooks);
}

void onMouseMove(QWidget* control, MouseHandler handler)
{
    auto shared = std::make_shared<MouseHandler>(std::move(handler));
    QWidget* target = control;
    QList<QWidget*> parts{control};
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        parts.append(area->viewport());
    for (QWidget* part : parts) {
        part->setMouseTracking(true);
        new EventHook(part, [part, target, shared](QEvent* event) {
            if (event->type() == QEvent::MouseMove) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                const QPoint pos = mouse->position().toPoint();
                const QPoint at = part == target ? pos : part->mapTo(target, pos);
                (*shared)(vbButtons(mouse->buttons()), vbShift(mouse->modifiers()), pixelsToTwips(at.x()),
                          pixelsToTwips(at.y()));
            }
            return false;
        });
    }
}

void onMouseDown(QWidget* control, MouseHandler handler)
{
    MouseButtonHandlers::of(control)->downs.push_back(std::move(handler));
}

void onMouseUp(QWidget* control, MouseHandler handler)
{
    MouseButtonHandlers::of(control)->ups.push_back(std::move(handler));
}

void onDrop(QWidget* control, DropHandler handler)
{
    auto shared = std::make_shared<DropHandler>(std::move(handler));
    for (QWidget* part : dropParts(control)) {
        part->setAcceptDrops(true);
        new EventHook(part, [shared](QEvent* event) {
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
                (*shared)(drop->mimeData());
                return true;
            }
            default:
                return false;
            }
        });
    }
}

void leaveDropsToForm(QWidget* field)
{
    for (QWidget* part : dropParts(field))
        part->setAcceptDrops(false);
}

int listIndex(const QComboBox* list) { return list->currentIndex(); }

void setListIndex(QComboBox* list, int index) { list->setCurrentIndex(index); }

void setListIndex(QListWidget* list, int index) { list->setCurrentRow(index); }

void addItem(QComboBox* list, const QString& item)
{
    if (isHistoryBox(list)) {
        QLineEdit* edit = list->lineEdit();
        const QString text = edit->text();
        const int caret = edit->cursorPosition();
        const int before = list->currentIndex();
        int at = 0;
        while (at < list->count() && ListView::compareTexts(list->itemText(at), item) <= 0)
            ++at;
        QSignalBlocker block(list);
        QSignalBlocker blockEdit(edit);
        list->insertItem(at, item);
        list->setCurrentIndex(before < 0 ? -1 : (at <= before ? before + 1 : before));
        edit->setText(text);
        edit->setCursorPosition(caret);
        return;
    }
    const int before = list->currentIndex();
    QSignalBlocker block(list);
    list->addItem(item);
    if (list->currentIndex() != before)
        list->setCurrentIndex(before);
}

void removeItem(QComboBox* list, int index)
{
    const int before = list->currentIndex();
    QSignalBlocker block(list);
    list->removeItem(index);
    if (index == before)
        list->setCurrentIndex(-1);
    else if (index < before)
        list->setCurrentIndex(before - 1);
}

void clear(QComboBox* list)
{
    QSignalBlocker block(list);
    list->clear();
}

void makeHistoryBox(QComboBox* combo)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setProperty(kHistoryBox, true);
    // Qt selects an entry equal to the text when editing ends (focus out,
    // Enter); a history box selects only when the user or code chooses one.
    QObject::disconnect(combo->lineEdit(), SIGNAL(editingFinished()), combo, nullptr);
    auto* history = new HistoryChange(combo);
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, history, [combo, history](const QString&) {
        deselectKeepingText(combo);
        history->run();
    });
}

int selStart(const QComboBox* combo) { return combo->lineEdit() ? combo->lineEdit()->cursorPosition() : 0; }

void setSelStart(QComboBox* combo, int position)
{
    if (QLineEdit* edit = combo->lineEdit())
        edit->setCursorPosition(position);
}

}  // namespace quillo::forms
