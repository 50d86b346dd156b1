#include "platform/forms/ControlEvents.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace quillo::forms {

namespace {

// The text a multi-line box had when its Change handler last ran, so that
// formatting-only notifications of QPlainTextEdit run nothing.
const char* const kLastText = "quilloLastText";

}  // namespace

void onClick(QAbstractButton* button, Handler handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [h = std::move(handler)] { h(); });
}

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

void onChange(QComboBox* combo, Handler handler)
{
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

void press(QAbstractButton* button)
{
    emit button->clicked(button->isChecked());
}

void setValue(QCheckBox* box, bool checked)
{
    box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void setValue(QRadioButton* option, bool selected)
{
    option->setChecked(selected);
}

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
    if (combo->currentText() != value)
        combo->setEditText(value);
}

int listIndex(const QComboBox* list) { return list->currentIndex(); }

void setListIndex(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
}

void setListIndex(QListWidget* list, int index)
{
    list->setCurrentRow(index);
}

void addItem(QComboBox* list, const QString& item)
{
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

}  // namespace quillo::forms
