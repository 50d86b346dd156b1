#include "references/frames/FrameLayout.h"

#include "platform/forms/Appearance.h"
#include "platform/forms/Captions.h"
#include "platform/forms/ControlModel.h"
#include "platform/forms/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quillo::frames {

QLabel* layoutLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height,
                    bool alignRight)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(forms::tahoma());
    label->setAlignment((alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    forms::setGeometryTwips(label, left, top, width, height);
    fitCaption(label);
    return label;
}

QLineEdit* layoutTextBox(QWidget* parent, const QString& tag, const QString& toolTip, int left, int top, int width,
                         int height)
{
    QLineEdit* box = forms::textBox(parent);
    forms::setTag(box, tag);
    box->setToolTip(toolTip);
    forms::setGeometryTwips(box, left, top, width, height);
    return box;
}

QComboBox* layoutList(QWidget* parent, const QString& tag, const QString& toolTip, int left, int top, int width,
                      int height)
{
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    forms::dropBelow(list);
    forms::setTag(list, tag);
    list->setToolTip(toolTip);
    forms::setGeometryTwips(list, left, top, width, height);
    return list;
}

QCheckBox* layoutCheckBox(QWidget* parent, const QString& tag, const QString& caption, const QString& toolTip, int left,
                          int top, int width, int height)
{
    auto* box = new QCheckBox(caption, parent);
    forms::setTag(box, tag);
    box->setToolTip(toolTip);
    box->setFont(forms::tahoma());
    forms::setGeometryTwips(box, left, top, width, height);
    fitCaption(box);
    return box;
}

QRadioButton* layoutOption(QWidget* parent, const QString& tag, const QString& caption, int left, int top, int width,
                           int height)
{
    auto* option = new QRadioButton(caption, parent);
    forms::setTag(option, tag);
    option->setFont(forms::tahoma());
    forms::setGeometryTwips(option, left, top, width, height);
    fitCaption(option);
    return option;
}

QGroupBox* layoutGroup(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                       int height)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setFont(forms::tahoma());
    forms::setGeometryTwips(group, left, top, width, height);
    forms::keepBelowParentTop(group);
    return group;
}

void layoutTextBoxes(std::span<const TextBoxRow> rows, std::initializer_list<QWidget*> parents,
                     QMap<int, QLineEdit*>& boxes)
{
    for (const TextBoxRow& b : rows)
        boxes.insert(b.index, layoutTextBox(std::data(parents)[b.group], QString::fromLatin1(b.tag),
                                            QString::fromLatin1(b.toolTip), b.left, b.top, b.width, b.height));
}

QList<QLabel*> layoutLabels(std::span<const LabelRow> rows, std::initializer_list<QWidget*> parents)
{
    QList<QLabel*> labels;
    for (const LabelRow& l : rows)
        labels << layoutLabel(std::data(parents)[l.group], l.name, QString::fromLatin1(l.caption), l.left, l.top,
                              l.width, l.height, l.alignRight);
    return labels;
}

}  // namespace quillo::frames
