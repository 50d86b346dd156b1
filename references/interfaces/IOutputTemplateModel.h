#pragma once
// IOutputTemplateModel: the whole-reference template as the other libraries
// reach it. A style library's reference builder describes its kind once, in
// its getMetaData (Reset, then one Add per element in index order); the
// reference library renders records with it, the builder filling the
// elements. The template library's OutputTemplateModel implements it; the
// formatter settings hold one for full references and one for shortened
// notes.
//
//     auto t = settings->outputTemplate();
//     t->Reset({.maxElementIndex = 9, .blankFootnote = QStringLiteral("N.p., n.d."), .pageKey = 8});
//     t->Add(0, false, QString(), {"", ". ", ...});
//     t->ToFormattedString(*out, builder, record, false, true);
#include "platform/automation/Object.h"
#include "references/interfaces/IFormattedString.h"
#include "references/interfaces/IOutputTemplateImplementor.h"
#include "references/interfaces/IReferenceRecord.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quillo {
class Dictionary;
}

namespace quillo::reference {

// Reset's arguments by name, with their defaults: the highest element index,
// the note and bibliography texts that count as an empty rendering, and the
// element that holds the page (-1: none).
struct ModelResetOptions {
    int maxElementIndex = 0;
    QString blankFootnote{};
    QString blankBibliography{};
    int pageKey = -1;
};

class IOutputTemplateModel : public Object {
public:
    // formattedStr is scratch space the template makes its element texts
    // from; keyToInternalIndex maps an entry field's key to its value slot.
    virtual void Initialize(IFormattedStringPtr formattedStr, std::shared_ptr<Dictionary> keyToInternalIndex) = 0;
    virtual void Reset(const ModelResetOptions& options) = 0;
    // checkingKey: "" (none), a field key "=" a value, or
    // "=__CALLBACK_FOR_CHECKING__" (the builder's initChecking decides).
    // separators: one, two or, with a checking key, four rows back to back.
    virtual void Add(int index, bool isFormatted, const QString& checkingKey, const QStringList& separators) = 0;
    // Appends the rendering of model (a note when isFootnote) to formattedStr.
    virtual void ToFormattedString(IFormattedString& formattedStr, IOutputTemplateImplementor& implementor,
                                   const IReferenceRecord& model, bool shortenedVersion, bool isFootnote) = 0;
};

using IOutputTemplateModelPtr = std::shared_ptr<IOutputTemplateModel>;

}  // namespace quillo::reference
