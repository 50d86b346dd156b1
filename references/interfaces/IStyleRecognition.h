#pragma once
// IStyleRecognition: what the reference controller asks a style library's
// entry object when a reference arrives as text (pasted or dropped): whether
// the text is written in that style, which reference kind it is, and how the
// style reads an italic title and subtitle. styles::Main2 implements it.
//
//     auto style = std::dynamic_pointer_cast<IStyleRecognition>(CommonPropertyFunctions::formatter(ctx, name));
//     style->ReferenceIsInFormatType(entry, 1, templates);   // true: the entry is in this style
#include "platform/automation/Object.h"

#include <QList>
#include <QString>

namespace quillo::reference {

class IStyleRecognition {
public:
    virtual ~IStyleRecognition() = default;
    // Whether the entry is written in this style; `decoratedStrType` tells how
    // its title was marked (0 none, 1 italic, 2 underlined); `outputTemplates`
    // are the controller's twelve default part templates.
    virtual bool ReferenceIsInFormatType(QString str, qint16 decoratedStrType,
                                         const QList<ObjectPtr>& outputTemplates) = 0;
    // The reference kind (0 book ... 4 e-mail) the style finds for the entry,
    // -1 when it does not decide.
    virtual qint16 GetReferenceType(const QString& entry, QString& decoratedStr,
                                    const QList<ObjectPtr>& outputTemplates) = 0;
    // Whether an entry with a subtitle is a book in this style.
    virtual bool subTitleImpliesBookType() const = 0;
    // Whether the first italic run of a book entry is its title.
    virtual bool firstItalicizedInBookIsTitle(const QString& str) = 0;
};

}  // namespace quillo::reference
