#include "references/template/OutputTemplateModel.h"

#include "platform/automation/Dictionary.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "references/template/Library.h"
#include "services/string/KwString.h"

namespace quillo::template_ {

namespace {

const Module kModule("OutputTemplateModel");

}  // namespace

void OutputTemplateModel::Initialize(IFormattedStringPtr formattedStr, std::shared_ptr<Dictionary> keyToInternalIndex)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    f.run([&] {
        mOutputTemplate = std::make_unique<OutputTemplate>();
        mOutputTemplate->Initialize(std::move(formattedStr));
        mKeyToInternalIndex = std::move(keyToInternalIndex);
    });
}

void OutputTemplateModel::Reset(const ModelResetOptions& options)
{
    Frame f(context(), kModule, "Reset",
            {{"maxElementIndex", options.maxElementIndex},
             {"blankFootnote", options.blankFootnote},
             {"blankBibliography", options.blankBibliography},
             {"pageKey", options.pageKey}},
            this);
    f.run([&] {
        mBlankFootnote = options.blankFootnote;
        mBlankBibliography = options.blankBibliography;
        mPageIndex = options.pageKey;
        mCheckingValues.clear();
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplateModel"));
        mOutputTemplate->Reset(options.maxElementIndex);
    });
}

void OutputTemplateModel::Add(int index, bool isFormatted, const QString& checkingKey, const QStringList& separators)
{
    Frame f(context(), kModule, "Add", {{"index", index}, {"isFormatted", isFormatted}, {"checkingKey", checkingKey}},
            this);
    f.run([&] {
        CheckingEntry entry;
        const bool checking = !checkingKey.isEmpty();
        if (checking) {
            const QStringList parts = checkingKey.split(QLatin1Char('='));
            if (parts.size() < 2)
                throw Error::subscriptOutOfRange(QStringLiteral("OutputTemplateModel"));
            // A key the collection lacks reads slot 0; the collection is not changed.
            if (mKeyToInternalIndex && mKeyToInternalIndex->Exists(parts[0]))
                entry.key = vb::CInt(mKeyToInternalIndex->Item(parts[0]));
            entry.value = parts[1];
        }
        mCheckingValues.push_back(entry);
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplateModel"));
        mOutputTemplate->Add(index, isFormatted, checking, separators);
    });
}

QString OutputTemplateModel::getNotes(const IReferenceRecord& model, bool isFootnote) const
{
    if (!isFootnote || model.value(7) != QStringLiteral("True"))
        return QString();
    QString notes = model.value(4);
    if (!notes.isEmpty() && !kwstring::instanceFor(context()).endsWith(notes, QStringLiteral(".")))
        notes += QLatin1Char('.');
    return notes;
}

void OutputTemplateModel::ToFormattedString(IFormattedString& formattedStr, IOutputTemplateImplementor& implementor,
                                            const IReferenceRecord& model, bool shortenedVersion, bool isFootnote)
{
    Frame f(context(), kModule, "ToFormattedString",
            {{"shortenedVersion", shortenedVersion}, {"isFootnote", isFootnote}}, this);
    QList<bool> checkingArray;
    bool callback = false;
    if (!f.run([&] {
            checkingArray = QList<bool>(qsizetype(mCheckingValues.size()) + 1, false);
            for (size_t i = 0; i < mCheckingValues.size(); ++i) {
                const CheckingEntry& entry = mCheckingValues[i];
                if (entry.value.isEmpty())
                    continue;
                if (entry.value == kCallback)
                    callback = true;
                else
                    checkingArray[qsizetype(i)] = model.value(entry.key) == entry.value;
            }
        }))
        return;
    // From the callback on, each step runs on its own.
    if (callback)
        f.run([&] { implementor.initChecking(checkingArray); });
    f.run([&] {
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplateModel"));
        mOutputTemplate->ToFormattedString(formattedStr, implementor, shortenedVersion, isFootnote, checkingArray);
    });
    QString notes;
    f.run([&] { notes = getNotes(model, isFootnote); });
    f.run([&] {
        if (notes.isEmpty() || notes == QStringLiteral(".")) {
            const QString text = formattedStr.toString();
            if (text == mBlankFootnote || text == mBlankBibliography)
                formattedStr.Reset();
        } else {
            formattedStr.add(QStringLiteral("  ") + notes, 0);
        }
    });
    f.run([&] { formattedStr.setPageIndex(qint16(mPageIndex * 2)); });
}

void OutputTemplateModel::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mBlankFootnote"), mBlankFootnote);
    d(QStringLiteral("mBlankBibliography"), mBlankBibliography);
    d(QStringLiteral("mPageIndex"), mPageIndex);
    d(QStringLiteral("mUboundCheckingValues"), int(mCheckingValues.size()));
    for (size_t i = 0; i < mCheckingValues.size(); ++i) {
        const QString name = QStringLiteral("mCheckingValues(%1)").arg(i);
        d(name + QStringLiteral(".key"), mCheckingValues[i].key);
        d(name + QStringLiteral(".value"), mCheckingValues[i].value);
    }
}

}  // namespace quillo::template_
