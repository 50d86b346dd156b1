// Search keywords of a reference: the title's words, ";", then the author's
// words and the keywords field, lower case, joined by ",".
//
//     title "The Origins of Totalitarianism", keywords "Politics, totalitarianism, history"
//     -> "origins,totalitarianism;politics,history"
#include "common/runtime/LanguageExtensions.h"
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "references/Library.h"
#include "references/interfaces/IAuthorTemplate.h"
#include "references/interfaces/IKeywordsTemplate.h"
#include "references/interfaces/IKwRefModelController.h"
#include "references/interfaces/PartTemplateCodes.h"
#include "references/model/KwRefModel.h"
#include "references/model/KwRefModelInternal.h"
#include "references/record/ModelWrapper.h"
#include "services/string/KwString.h"

#include <QStringList>

namespace quillo::reference {

namespace {

const QString kKeepOrder = QStringLiteral("KEEP_ORDER");

QString withoutSemicolons(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char(';'), QLatin1Char(' '));
    return out;
}

void addOnce(Dictionary& set, const QString& word)
{
    if (!set.Exists(word))
        set.Add(word, QString());
}

}  // namespace

QString KwRefModel::generateRevizeRodeziroSearchKeywords(const StringArray& words)
{
    return trap(context(), kKwRefModelModule, "generateRevizeRodeziroSearchKeywords", {}, this, [&] {
        IKwRefModelController& c = modelController();
        auto set = CommonPropertyFunctions::Dictionary();
        // The author's names.
        QString a = withoutSemicolons(words(kModelAuthorSlot));
        if (!a.isEmpty()) {
            auto author = defaultPartTemplate<kAuthorTemplateCode>(
                c, CastErrors::alike(CastError::ObjectNotSet, "KwRefController"));
            author->Parse(a);
            // An empty list has no pieces (not one empty piece).
            const QString list = author->toKeywordList();
            if (!list.isEmpty())
                for (const QString& piece : list.split(QLatin1Char(',')))
                    addOnce(*set, piece.toLower());
        }
        // The keywords field.
        const QString k = withoutSemicolons(words(kModelKeywordsSlot));
        if (!k.isEmpty())
            for (const QString& piece :
                 kwstring::instanceFor(context()).parseString(k.toLower(), QStringLiteral(","), -1))
                addOnce(*set, piece);
        // The title's words; no title, no title list at all.
        StringArray titleList;
        QString t = withoutSemicolons(words(kModelTitleSlot));
        if (!t.isEmpty()) {
            auto keywords = defaultPartTemplate<kKeywordsTemplateCode>(c);
            if (!keywords)
                throw Error::objectNotSet(QStringLiteral("KwRefController"));
            QString lowered = t.toLower();
            keywords->Parse(lowered, kKeepOrder);
            const QString joined = keywords->toString();
            titleList = StringArray::fromList(joined.isEmpty() ? QStringList() : joined.split(QLatin1Char(',')));
            for (const QString& word : titleList)
                if (set->Exists(word))
                    set->Remove(word);
        }
        if (isEmptyArrayString(context(), titleList))
            return set->Count() == 0 ? QString() : QStringLiteral(";") + dictionaryToList(*set);
        return titleList.values().join(QLatin1Char(',')) + QLatin1Char(';') + dictionaryToList(*set);
    });
}

QString KwRefModel::getRevizeRodeziroSearchKeywords(const QString& key)
{
    return trap(context(), kKwRefModelModule, "getRevizeRodeziroSearchKeywords", {{"key", key}}, this, [&] {
        const ModelWrapperPtr record = storedItem(key);
        if (!record)
            throw Error::objectRequired(QStringLiteral("KwRefModel"));
        StringArray values;
        record->getValues(values);
        return generateRevizeRodeziroSearchKeywords(values);
    });
}

QString KwRefModel::dictionaryToList(const Dictionary& keywordSet)
{
    return trap(context(), kKwRefModelModule, "dictionaryToList", {}, this, [&] {
        if (keywordSet.Count() == 0)
            return QString();
        QStringList keys;
        for (const Variant& key : keywordSet.Keys())
            keys << key.toString();
        return keys.join(QLatin1Char(','));
    });
}

}  // namespace quillo::reference
