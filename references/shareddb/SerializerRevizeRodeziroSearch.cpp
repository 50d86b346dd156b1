// The adapter's keyword index and the search of the user's own database.
//
// The index maps each lower-case keyword to the set of shared keys of the
// references that carry it; both levels keep insertion order, so a search's
// results come in the order the references entered its first keyword's set.
// A reference's keywords are its keyword text ("title,words;other,words")
// and its location, taken whole as one more keyword, so the lower-cased
// name of the user's own database lists every reference held only there.
// The index lives in memory only and is rebuilt at every database load.
#include "references/Library.h"
#include "references/model/KwRefModel.h"
#include "references/interfaces/OwnDatabase.h"
#include "references/shareddb/ISharedDbController.h"
#include "references/shareddb/SerializerRevizeRodeziro.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::reference {

namespace {

const Module kIndexModule("SerializerRevizeRodeziro");

const QString kQuote = QStringLiteral("\"");
// Between a keyword text's title list and its other keywords.
const QString kListSeparator = QStringLiteral(";");
const QChar kWordSeparator = QLatin1Char(',');
// Between the kind and the document key of a registration.
const QString kRegistrationSeparator = QStringLiteral("^^^");

// The user's own database as a keyword: its location, lower-cased.
const QString& ownDatabaseKeyword()
{
    static const QString keyword = kOwnDatabaseLocation.toLower();
    return keyword;
}

// The words of a keyword text: every list between ";" cut at ",". Empty
// lists (and empty words) give nothing.
QStringList wordsOfKeywordText(const QString& keywords)
{
    QStringList words;
    for (const QString& list : keywords.split(kListSeparator))
        for (const QString& word : list.split(kWordSeparator))
            if (!word.isEmpty())
                words << word;
    return words;
}

// The text without spaces at either end (other blanks stay).
QString trimmedOfSpaces(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

std::shared_ptr<Dictionary> keySetOf(const Dictionary& index, const QString& keyword)
{
    return std::dynamic_pointer_cast<Dictionary>(index.Item(keyword).object());
}

}  // namespace

// ---- The keyword index -------------------------------------------------------

void SerializerRevizeRodeziro::updateSearchIndex(QString& kwdbKey, QString& newKeywords, QString& oldKeywords,
                                                 QString& oldLocation, QString& newLocation)
{
    trap(context(), kIndexModule, "updateSearchIndex",
         {{"kwdbKey", kwdbKey},
          {"newKeywords", newKeywords},
          {"oldKeywords", oldKeywords},
          {"oldLocation", oldLocation},
          {"newLocation", newLocation}},
         this, [&] {
             const QString newWords = newKeywords.toLower();
             const QString oldWords = oldKeywords.toLower();
             const bool keywordsChanged = newWords != oldWords;
             Dictionary addSet;
             if (keywordsChanged)
                 addNewKeywordsToSet(addSet, newWords);
             const QString oldPlace = oldLocation.toLower();
             const QString newPlace = newLocation.toLower();
             const bool locationChanged = oldPlace != newPlace;
             if (!newPlace.isEmpty() && locationChanged && !addSet.Exists(newPlace))
                 addSet.Add(newPlace, QString());
             // Old words the reference keeps leave the add set: their
             // entries stay where they are.
             if (keywordsChanged)
                 removeOldKeywordsFromSet(addSet, oldWords, kwdbKey);
             // The old location goes even when it is also one of the keywords.
             if (!oldPlace.isEmpty() && locationChanged)
                 updateSearchIndexImpl(kwdbKey, oldPlace, false);
             for (const Variant& word : addSet.Keys())
                 updateSearchIndexImpl(kwdbKey, word.toString(), true);
         });
}

void SerializerRevizeRodeziro::updateSearchIndex(QString& kwdbKey, QString& newKeywords, QString& oldKeywords)
{
    trap(context(), kIndexModule, "mCallbackToMe_updateSearchIndex",
         {{"kwdbKey", kwdbKey}, {"newKeywords", newKeywords}, {"oldKeywords", oldKeywords}}, this, [&] {
             QString oldLocation;
             QString newLocation;
             updateSearchIndex(kwdbKey, newKeywords, oldKeywords, oldLocation, newLocation);
         });
}

void SerializerRevizeRodeziro::updateSearchIndexImpl(const QString& kwdbKey, const QString& keyword, bool add)
{
    trap(context(), kIndexModule, "updateSearchIndexImpl", {{"kwdbKey", kwdbKey}, {"keyword", keyword}, {"add", add}},
         this, [&] {
             if (!mSearchIndex)
                 mSearchIndex = std::make_shared<Dictionary>();
             if (const auto keys = keySetOf(*mSearchIndex, keyword)) {
                 if (add && !keys->Exists(kwdbKey))
                     keys->Add(kwdbKey, QString());
                 else if (!add && keys->Exists(kwdbKey))
                     keys->Remove(kwdbKey);  // the set stays, even empty
                 return;
             }
             if (!add)
                 return;
             auto keys = std::make_shared<Dictionary>();
             keys->Add(kwdbKey, QString());
             mSearchIndex->Add(keyword, Variant(keys));
         });
}

void SerializerRevizeRodeziro::addNewKeywordsToSet(Dictionary& addSet, const QString& newKeywords)
{
    trap(context(), kIndexModule, "addNewKeywordsToSet", {{"newKeywords", newKeywords}}, this, [&] {
        for (const QString& word : wordsOfKeywordText(newKeywords))
            if (!addSet.Exists(word))
                addSet.Add(word, QString());
    });
}

void SerializerRevizeRodeziro::removeOldKeywordsFromSet(Dictionary& addSet, const QString& oldKeywords,
                                                        const QString& kwdbKey)
{
    trap(context(), kIndexModule, "removeOldKeywordsFromSet", {{"oldKeywords", oldKeywords}, {"kwdbKey", kwdbKey}},
         this, [&] {
             for (const QString& word : wordsOfKeywordText(oldKeywords)) {
                 if (addSet.Exists(word))
                     addSet.Remove(word);  // the key already carries it
                 else
                     updateSearchIndexImpl(kwdbKey, word, false);
             }
         });
}

// ---- The search --------------------------------------------------------------

void SerializerRevizeRodeziro::search(QString& searchTerm, StringArray& records)
{
    trap(context(), kIndexModule, "mCallbackToMe_search", {{"searchTerm", searchTerm}}, this, [&] {
        if (searchTerm.isEmpty())
            return;
        QStringList tokens;
        if (!generateSearchTokens(searchTerm, tokens))
            return;
        const std::shared_ptr<Dictionary> results = getIntersectionSearchResults(tokens);
        if (!results || results->Count() == 0)
            return;
        const VariantArray keys = results->Keys();
        // Room for every result after the entries already there.
        qint32 next = 0;
        if (records.hasStorage()) {
            next = records.uBound() + 1;
            records.reDimPreserve(records.uBound() + qint32(keys.size()));
        } else {
            records.reDim(0, qint32(keys.size()) - 1);
        }
        for (const Variant& key : keys) {
            QString noReplacement;
            records(next++) = getPayload(key.toString(), noReplacement);
        }
    });
}

bool SerializerRevizeRodeziro::generateSearchTokens(const QString& searchTerm, QStringList& tokens)
{
    return trap(context(), kIndexModule, "generateSearchTokens", {{"searchTerm", searchTerm}}, this, [&] {
        tokens.clear();
        QString term = searchTerm;
        term.replace(kWordSeparator, QLatin1Char(' '));
        term = trimmedOfSpaces(term);
        if (term.isEmpty())
            return false;
        // The user's own database is one keyword with a space in it: it is
        // lifted out whole and searched last.
        const QString& own = ownDatabaseKeyword();
        const bool hadOwnDatabase = term.contains(own);
        term.remove(own);
        kwstring::Main2& strings = kwstring::instanceFor(context());
        if (!trimmedOfSpaces(term).isEmpty())
            for (const QString& token : strings.parseString(term, QStringLiteral(" "), -1))
                if (!token.isEmpty())
                    tokens << token;
        if (hadOwnDatabase)
            tokens << own;
        return !tokens.isEmpty();
    });
}

std::shared_ptr<Dictionary> SerializerRevizeRodeziro::getIntersectionSearchResults(QStringList& tokens)
{
    return trap(context(), kIndexModule, "getIntersectionSearchResults", {}, this,
                [&]() -> std::shared_ptr<Dictionary> {
                    if (tokens.isEmpty() || !mSearchIndex)
                        return nullptr;
                    kwstring::Main2& strings = kwstring::instanceFor(context());
                    strings.removePrefix2(tokens[0], kQuote);
                    // A first word closed by its own quote is a phrase of one word.
                    qint32 phraseStart = strings.removePostfix2(tokens[0], kQuote) ? 1 : 0;
                    std::shared_ptr<Dictionary> running = keySetOf(*mSearchIndex, tokens[0]);
                    if (!running || running->Count() == 0)
                        return nullptr;
                    for (qint32 i = 1; i < qint32(tokens.size()); ++i) {
                        if (strings.removePrefix2(tokens[i], kQuote))
                            phraseStart = i;
                        const bool phraseEnds = strings.removePostfix2(tokens[i], kQuote);
                        const std::shared_ptr<Dictionary> keys = keySetOf(*mSearchIndex, tokens[i]);
                        if (!keys)
                            return nullptr;
                        auto narrowed = std::make_shared<Dictionary>();
                        for (const Variant& key : running->Keys())
                            if (keys->Exists(key))
                                narrowed->Add(key, QString());
                        if (phraseEnds) {
                            narrowed = forceOrdering(tokens, phraseStart, i, narrowed);
                            phraseStart = i + 1;
                        }
                        if (!narrowed || narrowed->Count() == 0)
                            return nullptr;
                        running = narrowed;
                    }
                    return running;
                });
}

std::shared_ptr<Dictionary> SerializerRevizeRodeziro::forceOrdering(const QStringList& tokens, qint32 startIndex,
                                                                    qint32 endIndex,
                                                                    const std::shared_ptr<Dictionary>& theSet)
{
    return trap(context(), kIndexModule, "forceOrdering", {{"startIndex", startIndex}, {"endIndex", endIndex}}, this,
                [&]() -> std::shared_ptr<Dictionary> {
                    if (startIndex == endIndex)
                        return theSet;
                    QStringList ordered;
                    generateOrderedSearchTokens(tokens, startIndex, endIndex, ordered);
                    auto kept = std::make_shared<Dictionary>();
                    for (const Variant& key : theSet->Keys()) {
                        // A reference its model no longer holds fails the phrase.
                        const std::optional<QString> title = getKeywordsInTitle(key.toString());
                        if (title && keywordsInSameOrder(*title, ordered))
                            kept->Add(key, theSet->Item(key));
                    }
                    return kept;
                });
}

void SerializerRevizeRodeziro::generateOrderedSearchTokens(const QStringList& tokens, qint32 startIndex,
                                                           qint32 endIndex, QStringList& results)
{
    trap(context(), kIndexModule, "generateOrderedSearchTokens", {{"startIndex", startIndex}, {"endIndex", endIndex}},
         this, [&] {
             if (startIndex < 0 || endIndex >= qint32(tokens.size()) || startIndex > endIndex)
                 throw Error::subscriptOutOfRange(QStringLiteral("SerializerRevizeRodeziro"));
             results = tokens.mid(startIndex, endIndex - startIndex + 1);
         });
}

std::optional<QString> SerializerRevizeRodeziro::getKeywordsInTitle(const QString& kwdbKey)
{
    return trap(context(), kIndexModule, "getKeywordsInTitle", {{"kwdbKey", kwdbKey}}, this,
                [&]() -> std::optional<QString> {
                    // Looked up without adding a registration.
                    if (!mReferenceForKwDbKey || !mReferenceForKwDbKey->Exists(kwdbKey))
                        return QString();
                    const QString registration = mReferenceForKwDbKey->Item(kwdbKey).toString();
                    if (registration.isEmpty())
                        return QString();
                    const qsizetype at = registration.indexOf(kRegistrationSeparator);
                    const QString kind = registration.left(at);
                    const QString key = at < 0 ? QString() : registration.mid(at + kRegistrationSeparator.size());
                    const auto c = sharedDbController();
                    if (!c)
                        throw Error::objectNotSet(QStringLiteral("SerializerRevizeRodeziro"));
                    const KwRefModelPtr model = c->ModelForReferenceType(kind);
                    if (!model)
                        throw Error::objectNotSet(QStringLiteral("SerializerRevizeRodeziro"));
                    // The model computes keywords only for references it holds.
                    if (!model->exists(key))
                        return std::nullopt;
                    QString keywords = model->getRevizeRodeziroSearchKeywords(key);
                    kwstring::instanceFor(context()).removeAfter(keywords, kListSeparator, true);
                    return keywords;
                });
}

bool SerializerRevizeRodeziro::keywordsInSameOrder(const QString& titleKeywords, const QStringList& orderedSearchTokens)
{
    return trap(context(), kIndexModule, "keywordsInSameOrder", {{"titleKeywords", titleKeywords}}, this, [&] {
        if (titleKeywords.isEmpty())
            return true;
        const QStringList titleWords = titleKeywords.split(kWordSeparator);
        qsizetype place = 0;
        for (const QString& token : orderedSearchTokens) {
            const qsizetype found = titleWords.indexOf(token, place);
            if (found < 0)
                return false;
            place = found + 1;
        }
        return true;
    });
}

}  // namespace quillo::reference
