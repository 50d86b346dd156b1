#pragma once
// A frame's controls collection: every child control of an entry frame, in
// the frame's own order, indexed from 0 (a control's "overall index"). The
// order is part of the stored format of references (the synchronisable
// controls' relative order gives the order a reference's values are
// stored in), and it is independent of the tab order.
//
// The rule engine (DepWidgetToggler) sees a collection through
// IToggleControls, so that it can be tested over plain values.
//
//     ControlCollection& c = frame->getControls();
//     QWidget* title = c.Item(3);                  // error 9 past the end
//     c.setEnabled(3, false);                      // a text box also turns grey
#include <QList>
#include <QString>
#include <QtGlobal>

class QWidget;

namespace quillo::frames {

// What the rule engine reads and changes of a frame's controls. An index
// outside 0 to Count - 1 is error 9 (subscript out of range).
class IToggleControls {
public:
    virtual ~IToggleControls() = default;
    virtual int Count() const = 0;
    // The control's value as a rule reads it: a text box's or combo box's
    // text, a check box's "0", "1" or "2", an option's "True" or "False",
    // "" for any other kind.
    virtual QString valueText(int index) const = 0;
    virtual bool isTextBox(int index) const = 0;
    virtual void setEnabled(int index, bool enabled) = 0;
    virtual void setBackColor(int index, qint32 color) = 0;
    virtual void setCaption(int index, const QString& caption) = 0;
};

class ControlCollection : public IToggleControls {
public:
    void append(QWidget* control) { items_.append(control); }
    QWidget* Item(int index) const;
    const QList<QWidget*>& items() const { return items_; }
    // The overall index of a control; -1 when it is not in the collection.
    int indexOf(const QWidget* control) const { return int(items_.indexOf(const_cast<QWidget*>(control))); }

    int Count() const override { return int(items_.size()); }
    QString valueText(int index) const override;
    bool isTextBox(int index) const override;
    void setEnabled(int index, bool enabled) override;
    void setBackColor(int index, qint32 color) override;
    void setCaption(int index, const QString& caption) override;

private:
    QList<QWidget*> items_;
};

}  // namespace quillo::frames
