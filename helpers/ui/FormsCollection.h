#pragma once
// FormsCollection: a library's loaded forms as it hands them to another
// library (the forms collection a VB library gave out): the form widgets in
// the order they were loaded, taken when the collection was made. A form
// closed since then reads as null.
//
//     auto forms = std::make_shared<FormsCollection>(loadedForms(ctx).widgets());
//     for (qint32 i = 0; i < forms->Count(); ++i)
//         if (QWidget* form = forms->Item(i))
//             form->hide();
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace quillo {

class FormsCollection : public Object, public TypeNamed {
public:
    explicit FormsCollection(const QList<QWidget*>& forms)
    {
        for (QWidget* form : forms)
            forms_.append(form);
    }

    qint32 Count() const { return qint32(forms_.size()); }
    // The form at `index` (from 0); null for a form that has gone, error 9
    // for an index outside the collection.
    QWidget* Item(qint32 index) const
    {
        if (index < 0 || index >= forms_.size())
            throw Error::subscriptOutOfRange(QStringLiteral("Collection"));
        return forms_.at(index);
    }
    QString vbTypeName() const override { return QStringLiteral("Collection"); }

private:
    QList<QPointer<QWidget>> forms_;
};

}  // namespace quillo
