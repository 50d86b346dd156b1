// The adapter's keyword index and the search of the user's own database,
// over a few references held by the book model, registered, kept by the
// scripted worker and indexed through the adapter's index update.
#include "tests/references/shareddb/SharedDbTestSupport.h"

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::kOwnDatabaseLocation;

struct IndexedReference {
    QString kwdbKey, title, author, keywords, location;
    QString keywordText;  // what the model makes of them, written out
};

class SharedDbSearchTest : public SharedDbFixture {
public:
    void SetUp() override
    {
        SharedDbFixture::SetUp();
        realAdapter->indexing = true;
    }

    // Holds the reference in the book model, registers it, keeps it in the
    // worker and indexes its keyword text and location.
    void holdAndIndex(const IndexedReference& r)
    {
        const reference::KwRefModelPtr m = modelOf(0);
        const reference::ModelWrapperPtr record = m->build();
        record->setTitle(r.title);
        record->setAuthor(r.author);
        record->setKeywords(r.keywords);
        record->setLocation(r.location);
        StringArray values;
        record->getValues(values);
        const QString payload = m->serializer()->valuesToSerializationString(values);
        QString key, location;
        ASSERT_TRUE(m->AddEntryFromRevizeRodeziro(key, payload, location)) << r.kwdbKey.toStdString();
        ASSERT_EQ(m->getRevizeRodeziroSearchKeywords(key), r.keywordText) << r.kwdbKey.toStdString();
        realAdapter->registerKwDbKey(key, r.kwdbKey, 0);
        worker->records[r.kwdbKey] = {QStringLiteral("0"), payload, r.keywordText};
        payloads[r.kwdbKey] = payload;
        documentKeys[r.kwdbKey] = key;
        realAdapter->indexReference(r.kwdbKey, r.keywordText, {}, {}, r.location);
    }

    void holdAll()
    {
        // Indexed in this order: every key set lists them so.
        for (const IndexedReference& r : library)
            holdAndIndex(r);
    }

    // The keys a search finds, each found by its record text.
    QStringList found(const QString& term)
    {
        StringArray records;
        realAdapter->callbackStub()->search(term, records);
        QStringList keys;
        for (const QString& record : records) {
            QString key;
            for (auto it = payloads.begin(); it != payloads.end(); ++it)
                if (record.endsWith(QStringLiteral("^^^") + it->second))
                    key = it->first;
            keys << (key.isEmpty() ? QStringLiteral("?") + record : key);
        }
        return keys;
    }

    // A keyword's key set as "A,B", "-" when the keyword is not indexed.
    QString keysOf(const QString& keyword)
    {
        const auto& index = realAdapter->searchIndex();
        if (!index || !index->Exists(keyword))
            return QStringLiteral("-");
        QStringList keys;
        for (const Variant& k : std::dynamic_pointer_cast<Dictionary>(index->Item(keyword).object())->Keys())
            keys << k.toString();
        return keys.join(QLatin1Char(','));
    }

    // The whole index, keyword by keyword, in its order.
    QString indexDump()
    {
        QStringList lines;
        for (const Variant& word : realAdapter->searchIndex()->Keys())
            lines << word.toString() + QLatin1Char('=') + keysOf(word.toString());
        return lines.join(QLatin1Char(' '));
    }

    const std::vector<IndexedReference> library = {
        {"A", "The History of Modern Poetry", "Eliot, Thomas", "verse", kOwnDatabaseLocation,
         "history,modern,poetry;eliot,thomas,verse"},
        {"B", "Poetry and Modern History", "Pound, Ezra", "", "Essay1", "poetry,modern,history;pound,ezra"},
        {"C", "", "Eliot, Thomas", "history, modern", kOwnDatabaseLocation, ";eliot,thomas,history,modern"},
        {"D", "Modern Poetry Revisited", "Eliot, Thomas", "", kOwnDatabaseLocation,
         "modern,poetry,revisited;eliot,thomas"},
    };
    // The worker's record text of a reference: "0", its votes, its kind, its payload.
    QString recordOf(const QString& kwdbKey) { return QStringLiteral("0^^^0^^^0^^^") + payloads[kwdbKey]; }

    std::map<QString, QString> payloads;
    std::map<QString, QString> documentKeys;
};

TEST_F(SharedDbSearchTest, TermsFindTheReferencesCarryingEveryToken)
{
    holdAll();
    struct Case {
        const char* term;
        QStringList keys;
    };
    const QList<Case> cases = {
        // The user's own database, alone and with more keywords, always last.
        {"my revizerodeziro", {"A", "C", "D"}},
        {"history,my revizerodeziro", {"A", "C"}},
        {"my revizerodeziro,history", {"A", "C"}},
        {"my revizerodeziro history", {"A", "C"}},
        {"essay1", {"B"}},
        // Commas and spaces alike; order of the first token's key set.
        {"history,modern", {"A", "B", "C"}},
        {"history modern", {"A", "B", "C"}},
        {" , history ,  modern , ", {"A", "B", "C"}},
        {"poetry,history", {"A", "B"}},
        {"poetry,modern", {"A", "B", "D"}},
        // One unknown token spoils the rest.
        {"history,modern,zebra", {}},
        {"zebra", {}},
        {"History", {}},  // the search changes no case
        {"", {}},
        {" , ", {}},
        // Phrases: title words in order, others allowed between.
        {"\"modern,poetry\"", {"A", "D"}},
        {"\"history,poetry\"", {"A"}},
        {"\"poetry,history\"", {"B"}},
        {"\"poetry,eliot\"", {}},                   // last word no title keyword
        {"\"eliot,poetry\"", {}},                   // first word no title keyword
        {"\"eliot,thomas\"", {"C"}},                // author words: only without title keywords
        {"\"eliot\",\"thomas\"", {"A", "C", "D"}},  // single quoted words are plain words
        {"\"poetry\"", {"A", "B", "D"}},
        {"modern,\"poetry\"", {"A", "B", "D"}},
        {"\"poetry,modern", {"A", "B", "D"}},         // never closed: no phrase
        {"modern,poetry\"", {"A", "D"}},              // never opened: from the first token
        {"history,modern,poetry\"", {"A"}},           // one phrase of three
        {"history,\"modern\",poetry\"", {"A", "B"}},  // a phrase after the previous one, of one word
        {"\"modern,poetry\",my revizerodeziro", {"A", "D"}},
        {"\"modern,poetry\",essay1", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(found(QString::fromUtf8(c.term)), c.keys) << c.term;
}

TEST_F(SharedDbSearchTest, AParsedTermMeetsTheLocationWordOfTheOwnDatabase)
{
    holdAll();
    const auto stub = realAdapter->callbackStub();
    // Either name of the user's database becomes the location's keyword.
    for (const char* typed : {"My RevizeRodeziro, Modern History", "History of my QuilloDatabase"}) {
        QString text = QString::fromUtf8(typed);
        const QString term = stub->parseKeywords(text);
        EXPECT_TRUE(term.contains(kOwnDatabaseLocation.toLower())) << term.toStdString();
        EXPECT_EQ(found(term), (QStringList{"A", "C"})) << typed;
    }
    QString phrase = QStringLiteral("\"Modern Poetry\" My RevizeRodeziro");
    EXPECT_EQ(found(stub->parseKeywords(phrase)), (QStringList{"A", "D"}));
}

TEST_F(SharedDbSearchTest, ResultsAreRecordTextsAppendedAfterExistingEntries)
{
    holdAll();
    QString term = QStringLiteral("modern,revisited");
    StringArray never;
    realAdapter->callbackStub()->search(term, never);
    ASSERT_TRUE(never.hasStorage());
    EXPECT_EQ(never.lBound(), 0);
    EXPECT_EQ(never.uBound(), 0);
    EXPECT_EQ(never(0), recordOf("D"));

    StringArray held(2, 3);
    held(2) = QStringLiteral("x");
    held(3) = QStringLiteral("y");
    term = QStringLiteral("poetry");
    realAdapter->callbackStub()->search(term, held);
    EXPECT_EQ(held.lBound(), 2);
    EXPECT_EQ(held.values(), (QStringList{"x", "y", recordOf("A"), recordOf("B"), recordOf("D")}));

    // No result leaves the array as it was; a record the database lost is an empty entry.
    const QStringList before = held.values();
    term = QStringLiteral("zebra");
    realAdapter->callbackStub()->search(term, held);
    EXPECT_EQ(held.values(), before);
    worker->records.erase(QStringLiteral("B"));
    StringArray lost;
    term = QStringLiteral("essay1");
    realAdapter->callbackStub()->search(term, lost);
    EXPECT_EQ(lost.values(), QStringList{QString()});
}

TEST_F(SharedDbSearchTest, AReferenceAddedAgainComesLast)
{
    holdAll();
    realAdapter->indexReference("A", {}, library[0].keywordText, kOwnDatabaseLocation, {});
    EXPECT_EQ(found("poetry"), (QStringList{"B", "D"}));
    realAdapter->indexReference("A", library[0].keywordText, {}, {}, kOwnDatabaseLocation);
    EXPECT_EQ(found("poetry"), (QStringList{"B", "D", "A"}));
    EXPECT_EQ(found("poetry,history"), (QStringList{"B", "A"}));
}

TEST_F(SharedDbSearchTest, AReferenceItsModelNoLongerHoldsFailsEveryPhraseWithoutAnError)
{
    holdAll();
    modelOf(0)->RevizeRodeziroDelete(payloads["D"]);
    ASSERT_FALSE(modelOf(0)->exists(documentKeys["D"]));
    ASSERT_TRUE(realAdapter->referenceForKwDbKey()->Exists(QStringLiteral("D")));
    errors->questions.clear();
    EXPECT_EQ(found("\"modern,poetry\""), QStringList{"A"});
    EXPECT_TRUE(errors->questions.isEmpty());
    // Without any registration a reference counts as having no title keywords.
    realAdapter->referenceForKwDbKey()->Remove(QStringLiteral("B"));
    EXPECT_EQ(found("\"history,poetry\""), (QStringList{"A", "B"}));
    EXPECT_FALSE(realAdapter->referenceForKwDbKey()->Exists(QStringLiteral("B")));
}

// ---- The index itself

TEST_F(SharedDbSearchTest, IndexHoldsLowerCasedWordsAndTheWholeLocationInOrder)
{
    realAdapter->indexReference("K", "Title,Words;Other", {}, {}, "Essay 1");
    realAdapter->indexReference("L", ";other,words", {}, {}, "Essay 1");
    EXPECT_EQ(indexDump(), QStringLiteral("title=K words=K,L other=K,L essay 1=K,L"));
    // The worker's removal of a record: its keywords go, no location given.
    QString key = QStringLiteral("K"), none, old = QStringLiteral("title,words;other");
    realAdapter->callbackStub()->updateSearchIndex(key, none, old);
    EXPECT_EQ(indexDump(), QStringLiteral("title= words=L other=L essay 1=K,L"));
}

TEST_F(SharedDbSearchTest, IndexUpdatesMoveOnlyWhatChanged)
{
    struct Case {
        const char* name;
        QString newKeywords, oldKeywords, oldLocation, newLocation;
        QString index;
        QString before = QStringLiteral("a,b;c");
    };
    // Before each: K holds `before` at "Essay1", L holds "b" at "Essay2".
    const QList<Case> cases = {
        {"same words, other case", "A,B;C", "a,b;c", "Essay1", "ESSAY1", "a=K b=K,L c=K essay1=K essay2=L"},
        {"shared word kept, others moved", "b,d", "a,b;c", "Essay1", "Essay1", "a= b=K,L c= essay1=K essay2=L d=K"},
        {"all keywords dropped", "", "a,b;c", "Essay1", "Essay1", "a= b=L c= essay1=K essay2=L"},
        {"location moved", "a,b;c", "a,b;c", "Essay1", "Essay2", "a=K b=K,L c=K essay1= essay2=L,K"},
        // The old location word goes even when the unchanged keywords hold it...
        {"location moved off a kept keyword", "a,essay1", "a,essay1", "Essay1", "Essay2", "a=K essay1= b=L essay2=L,K",
         "a,essay1"},
        // ...while a keyword taken on in the same update comes back.
        {"location moved onto a new keyword", "a,essay1;c", "a,b;c", "Essay1", "Essay2",
         "a=K b=L c=K essay1=K essay2=L,K"},
        {"location dropped", "a,b;c", "a,b;c", "Essay1", "", "a=K b=K,L c=K essay1= essay2=L"},
    };
    for (const Case& c : cases) {
        realAdapter->Reset();
        realAdapter->indexReference("K", c.before, {}, {}, "Essay1");
        realAdapter->indexReference("L", "b", {}, {}, "Essay2");
        realAdapter->indexReference("K", c.newKeywords, c.oldKeywords, c.oldLocation, c.newLocation);
        EXPECT_EQ(indexDump(), c.index) << c.name;
    }
}

}  // namespace
}  // namespace quillo::test
