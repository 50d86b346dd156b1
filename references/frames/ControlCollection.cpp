#include "references/frames/ControlCollection.h"

#include "platform/automation/Error.h"
#include "platform/forms/ControlModel.h"

#include <QWidget>

namespace quillo::frames {

QWidget* ControlCollection::Item(int index) const
{
    if (index < 0 || index >= items_.size())
        throw Error(9, QStringLiteral("Subscript out of range"), QStringLiteral("QuilloReferenceFrame"));
    return items_.at(index);
}

QString ControlCollection::valueText(int index) const { return forms::valueText(Item(index)); }

bool ControlCollection::isTextBox(int index) const
{
    return forms::controlKind(Item(index)) == QLatin1String("TextBox");
}

void ControlCollection::setEnabled(int index, bool enabled) { Item(index)->setEnabled(enabled); }

void ControlCollection::setBackColor(int index, qint32 color) { forms::setBackColor(Item(index), color); }

void ControlCollection::setCaption(int index, const QString& caption) { forms::setCaption(Item(index), caption); }

}  // namespace quillo::frames
