// Storing, loading, upgrading and removing references, checked in the
// variables of an engine document and in the calls that reach the local
// database's adapter and the controller.
#include "references/store/Serializer.h"
#include "tests/references/model/ModelTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ModelStore : public test::ModelFixture {
protected:
    // A book entry with the given title, author "Doe, Jane".
    std::shared_ptr<KwRefModel> bookWith(const QString& title, test::ReferenceKind kind = test::kBook)
    {
        auto model = makeModel(kind);
        model->currentItem()->setTitle(title);
        model->currentItem()->setAuthor(QStringLiteral("Doe, Jane"));
        return model;
    }
    QString store(KwRefModel& model, const QString& documentName = QStringLiteral("Paper1"), bool firstLoad = false)
    {
        bool existing = false;
        return model.UpdateModel(documentName, firstLoad, false, 0, existing);
    }
};

TEST_F(ModelStore, UpdateModelStoresACopyAndReportsTheMove)
{
    auto model = bookWith(QStringLiteral("abc"));
    bool existing = true;
    const QString shown = model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, existing);
    EXPECT_EQ(shown, QStringLiteral("Book\babc~~~Doe, Jane~~~~~~Paper1"));
    EXPECT_FALSE(existing);
    const QString key = model->KeyStr(*model->currentItem(), 1);
    ASSERT_TRUE(model->exists(key));
    const ModelWrapperPtr held = model->storedItem(key);
    EXPECT_NE(held, model->currentItem()) << "the model keeps a clone";
    EXPECT_EQ(held->Votes(), 1) << "no search controller: one vote";
    EXPECT_TRUE(variables().contains(key));
    const QString kwdbKey = model->KeyStr(*held, 2);
    EXPECT_EQ(controller->callsOf(QStringLiteral("register")),
              QStringList{QStringLiteral("register %1 %2 0").arg(key, kwdbKey)});
    const QStringList moves = controller->callsOf(QStringLiteral("location"));
    ASSERT_EQ(moves.size(), 1);
    EXPECT_TRUE(moves[0].startsWith(QStringLiteral("location [Doe, Jane|abc|abc;doe,jane|record|Paper1|1] 0  Paper1")))
        << moves[0].toStdString();
    ASSERT_EQ(adapter->calls.filter(QStringLiteral("add ")).size(), 1);
    EXPECT_TRUE(adapter->calls.filter(QStringLiteral("add "))[0].endsWith(QStringLiteral(" 0 abc;doe,jane 000")));

    // Stored again: an existing entry, the held record replaced by a new clone.
    model->currentItem()->setValue(19, QStringLiteral("Harvard"));
    model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, existing);
    EXPECT_TRUE(existing);
    EXPECT_NE(model->storedItem(key), held);
    EXPECT_EQ(model->storedItem(key)->value(19), QStringLiteral("Harvard"));
    EXPECT_EQ(controller->callsOf(QStringLiteral("register")).size(), 1);
    EXPECT_TRUE(controller->callsOf(QStringLiteral("location"))[1].contains(QStringLiteral("] 1 Paper1 Paper1")));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelStore, RefusalsShowTheirMessageStoreNothingAndGiveTheVotesBack)
{
    struct Case {
        const char* name;
        QString title;
        qint16 slot;  // a further slot and its text
        QString text;
        const char* boxTitle;
    };
    const Case cases[] = {
        {"keywords of 257 characters", QString(256, QLatin1Char('k')), 19, QString(), "Your Keywords are too long"},
        {"a value holding the store's separator", QStringLiteral("abc"), 19, QStringLiteral("Harvard @| UP"),
         "Your reference cannot be stored"},
        {"a payload over 8000 characters", QStringLiteral("abc"), 4, QString(8001, QLatin1Char('n')),
         "Your reference is too long"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        adapter->calls.clear();
        auto model = makeModel(test::kBook);
        model->currentItem()->setTitle(c.title);
        model->currentItem()->setValue(c.slot, c.text);
        model->currentItem()->setVotes(3);
        controller->searchVotes = 4;
        const auto before = variables();
        bool existing = true;
        EXPECT_EQ(model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, existing), QString()) << c.name;
        EXPECT_FALSE(existing) << c.name;
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].title, QString::fromUtf8(c.boxTitle)) << c.name;
        EXPECT_EQ(boxes[0].buttons, host::vbOKOnly) << c.name;
        EXPECT_EQ(model->currentItem()->Votes(), 3) << c.name;
        EXPECT_EQ(variables(), before) << c.name;
        EXPECT_TRUE(adapter->calls.filter(QStringLiteral("add ")).isEmpty()) << c.name;
        EXPECT_FALSE(model->hasReferenceDatabase()) << c.name;
    }
    EXPECT_EQ(boxes.back().prompt,
              QStringLiteral("The reference is too long to store in the database, please shorten it."));

    // 256 characters of keywords are stored.
    auto model = makeModel(test::kBook);
    model->currentItem()->setTitle(QString(255, QLatin1Char('k')));
    boxes.clear();
    EXPECT_FALSE(store(*model).isEmpty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelStore, EmailsAndKeptLocationsReportNoMove)
{
    auto email = bookWith(QStringLiteral("Hello"), test::kEmail);
    email->currentItem()->setVotes(2);
    EXPECT_FALSE(store(*email).isEmpty());
    EXPECT_EQ(email->currentItem()->Votes(), 2) << "e-mails are not voted for";
    EXPECT_TRUE(controller->callsOf(QStringLiteral("votes")).isEmpty());
    EXPECT_TRUE(controller->callsOf(QStringLiteral("location")).isEmpty());

    auto book = bookWith(QStringLiteral("abc"));
    book->currentItem()->setLocation(QStringLiteral("Other paper"));
    controller->databaseKeys.insert(book->KeyStr(*book->currentItem(), 2));
    EXPECT_FALSE(store(*book, kUseOldLocation).isEmpty());
    EXPECT_EQ(book->currentItem()->location(), QStringLiteral("Other paper"));
    EXPECT_EQ(book->currentItem()->Votes(), 0) << "the local database holds it: no votes raised";
    EXPECT_TRUE(controller->callsOf(QStringLiteral("location")).isEmpty());
}

TEST_F(ModelStore, AFirstLoadWritesNothingAndPassesNoOldLocation)
{
    auto model = bookWith(QStringLiteral("abc"));
    store(*model);
    adapter->calls.clear();
    const auto before = variables();
    model->currentItem()->setValue(19, QStringLiteral("Harvard"));
    store(*model, kUseOldLocation, true);
    EXPECT_EQ(variables(), before);
    const QStringList adds = adapter->calls.filter(QStringLiteral("add "));
    ASSERT_EQ(adds.size(), 1);
    EXPECT_TRUE(adds[0].contains(QStringLiteral("@|1@|  Paper1 0 "))) << adds[0].toStdString();
    EXPECT_TRUE(adds[0].endsWith(QStringLiteral(" 100")));
}

TEST_F(ModelStore, RemovingReferencesFromThePaperAndTheDatabase)
{
    // In the paper, a shared kind: the record stays as one of the local database.
    auto book = bookWith(QStringLiteral("abc"));
    store(*book);
    const QString key = book->KeyStr(*book->currentItem(), 1);
    adapter->calls.clear();
    EXPECT_TRUE(book->RemoveCurrentEntry());
    EXPECT_FALSE(variables().contains(key));
    EXPECT_EQ(book->storedItem(key)->value(3), kOwnDatabaseLocation);
    EXPECT_EQ(book->currentItem()->location(), kOwnDatabaseLocation);
    EXPECT_EQ(adapter->calls.filter(QStringLiteral("add ")).size(), 1) << "the database keeps the reference";
    EXPECT_TRUE(adapter->calls.filter(QStringLiteral("remove")).isEmpty());
    EXPECT_TRUE(controller->callsOf(QStringLiteral("location"))
                    .last()
                    .endsWith(QStringLiteral("] 1 Paper1 My RevizeRodeziro")));

    // Held only in the local database, with 0 votes: 0 is written, then it leaves.
    book->storedItem(key)->setVotes(0);
    adapter->calls.clear();
    EXPECT_FALSE(book->removeEntry(key, false));
    EXPECT_FALSE(book->exists(key));
    ASSERT_EQ(adapter->calls.size(), 3);
    EXPECT_TRUE(adapter->calls[0].startsWith(QStringLiteral("update ")));
    EXPECT_TRUE(adapter->calls[0].endsWith(QStringLiteral("@|0@|")));
    EXPECT_TRUE(adapter->calls[1].startsWith(QStringLiteral("getPayload ")));
    EXPECT_TRUE(adapter->calls[2].startsWith(QStringLiteral("remove ")));
    EXPECT_TRUE(controller->callsOf(QStringLiteral("location"))
                    .last()
                    .contains(QStringLiteral("|RevizeRodeziro|0] 0 My RevizeRodeziro ")));

    // An e-mail leaves the model; a missing key changes nothing.
    auto email = bookWith(QStringLiteral("Hello"), test::kEmail);
    store(*email);
    const QString emailKey = email->KeyStr(*email->currentItem(), 1);
    EXPECT_FALSE(email->removeEntry(emailKey, true));
    EXPECT_FALSE(email->exists(emailKey));
    EXPECT_FALSE(variables().contains(emailKey));
    const auto before = variables();
    EXPECT_FALSE(email->removeEntry(QStringLiteral("E_1"), false));
    EXPECT_EQ(variables(), before);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelStore, AddImplKeepsAHeldRecord)
{
    auto model = bookWith(QStringLiteral("abc"));
    const ModelWrapperPtr first = model->build();
    const ModelWrapperPtr second = model->build();
    model->addImpl(QStringLiteral("B_1"), first);
    model->addImpl(QStringLiteral("B_1"), second);
    EXPECT_EQ(model->storedItem(QStringLiteral("B_1")), first) << "the object given, not a copy";
    EXPECT_EQ(controller->callsOf(QStringLiteral("register")).size(), 1);
}

TEST_F(ModelStore, AddEntryLoadsWhatTheDocumentHolds)
{
    auto writer = bookWith(QStringLiteral("abc"));
    store(*writer);
    const QString key = writer->KeyStr(*writer->currentItem(), 1);

    auto model = makeModel(test::kBook);
    const ModelWrapperPtr current = model->currentItem();
    adapter->calls.clear();
    const auto before = variables();
    model->addEntry(key, kCurrentFileVersion, kUseOldLocation);
    ASSERT_TRUE(model->exists(key));
    EXPECT_EQ(model->currentItem(), current);
    EXPECT_EQ(model->storedItem(key)->location(), QStringLiteral("Paper1"));
    EXPECT_EQ(variables(), before);
    ASSERT_EQ(adapter->calls.filter(QStringLiteral("add ")).size(), 1);
    EXPECT_TRUE(adapter->calls.filter(QStringLiteral("add "))[0].endsWith(QStringLiteral(" 100")));

    // The document's variable changed: loading it again replaces the held record.
    writer->currentItem()->setValue(19, QStringLiteral("Harvard"));
    store(*writer);
    const auto changed = variables();
    model->addEntry(key, kCurrentFileVersion, kUseOldLocation);
    EXPECT_EQ(model->storedItem(key)->value(19), QStringLiteral("Harvard"));
    EXPECT_EQ(model->referenceItems()->Count(), 1);
    EXPECT_EQ(variables(), changed);

    // A variable that cannot be read loads nothing.
    model->addEntry(QStringLiteral("B_404"), kCurrentFileVersion, kUseOldLocation);
    EXPECT_FALSE(model->exists(QStringLiteral("B_404")));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelStore, UpgradeDatabaseRewritesOnlyWhatTheDocumentHolds)
{
    auto model = bookWith(QStringLiteral("abc"));
    store(*model);
    model->currentItem()->setTitle(QStringLiteral("only in the model"));
    model->addImpl(model->KeyStr(*model->currentItem(), 1), model->build());
    model->storedItem(model->KeyStr(*model->currentItem(), 1))->setTitle(QStringLiteral("only in the model"));
    adapter->calls.clear();
    model->upgradeDatabase(QStringLiteral("Paper2"), 2.0f);
    const QStringList adds = adapter->calls.filter(QStringLiteral("add "));
    ASSERT_EQ(adds.size(), 1);
    EXPECT_TRUE(adds[0].contains(QStringLiteral(" Paper1 Paper2 0 "))) << adds[0].toStdString();
    EXPECT_TRUE(adds[0].endsWith(QStringLiteral(" 001")));
    EXPECT_TRUE(boxes.empty());
}
