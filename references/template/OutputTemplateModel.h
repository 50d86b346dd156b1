#pragma once
// OutputTemplateModel: the whole-reference template. It renders one
// reference record as a note or a bibliography entry through an output
// template engine whose items are the reference's elements, and adds:
// checking keys (an element's check rows switched on by a field's value, or
// by the reference class's initChecking), blank texts (a rendering that is
// only the style's text for an empty reference is dropped), the record's
// notes after a note, and the page position of the result.
//
//     OutputTemplateModel t;
//     t.Initialize(scratch, keys);                 // keys: field key → value slot
//     t.Reset({.maxElementIndex = 2, .pageKey = 2});
//     t.Add(0, false, QString(), {"", ", ", ", ", "."});
//     t.Add(1, true, QStringLiteral("SubWorkComboBox=Chapter title"), {...});
//     t.ToFormattedString(*out, referenceClass, record, false, true);
#include "common/errortrap/rirProtector.h"
#include "references/interfaces/IOutputTemplateModel.h"
#include "references/template/OutputTemplate.h"

#include <memory>
#include <vector>

namespace quillo::template_ {

using reference::IReferenceRecord;
using reference::ModelResetOptions;

class OutputTemplateModel : public reference::IOutputTemplateModel, public ModuleVariables {
public:
    struct CheckingEntry {
        qint16 key = 0;  // the record's value slot
        QString value;   // "" when the element has no checking key
    };
    // The value that leaves the decision to the reference class.
    static inline const QString kCallback = QStringLiteral("__CALLBACK_FOR_CHECKING__");

    void Initialize(IFormattedStringPtr formattedStr, std::shared_ptr<Dictionary> keyToInternalIndex) override;
    void Reset(const ModelResetOptions& options) override;
    // checkingKey: "" (none), a field key "=" a value, or "=__CALLBACK_FOR_CHECKING__".
    void Add(int index, bool isFormatted, const QString& checkingKey, const QStringList& separators) override;
    void ToFormattedString(IFormattedString& formattedStr, IOutputTemplateImplementor& implementor,
                           const IReferenceRecord& model, bool shortenedVersion, bool isFootnote) override;

    const std::vector<CheckingEntry>& checkingValues() const { return mCheckingValues; }
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    QString getNotes(const IReferenceRecord& model, bool isFootnote) const;

    QString mBlankFootnote;
    QString mBlankBibliography;
    int mPageIndex = -1;
    // One entry per Add since the last Reset (no fixed size).
    std::vector<CheckingEntry> mCheckingValues;
    std::shared_ptr<Dictionary> mKeyToInternalIndex;
    std::unique_ptr<OutputTemplate> mOutputTemplate;
};

}  // namespace quillo::template_
