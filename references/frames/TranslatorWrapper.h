#pragma once
// TranslatorWrapper: what the book frame passes as the second control of
// its translator field. The reference form reads only a second control's
// default value, and this one always answers "Translator", which makes the
// form open the editor for a translator rather than an editor. A write of
// the default value is refused (error 438), as from any object that has no
// writable default member.
//
//     static const TranslatorWrapper translator;
//     parent->widgetChangeHandler(translatorBox, &translator);
#include "platform/automation/Object.h"
#include "platform/forms/ControlModel.h"

namespace quillo::frames {

class TranslatorWrapper : public Object, public forms::IDefaultMember {
public:
    // The default member: "Translator".
    QVariant value() const { return QStringLiteral("Translator"); }
    QVariant defaultValue() const override { return value(); }
    std::shared_ptr<forms::IDefaultMember> keep() const override { return std::make_shared<TranslatorWrapper>(); }
};

}  // namespace quillo::frames
