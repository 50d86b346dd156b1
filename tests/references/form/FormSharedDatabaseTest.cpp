// The service's answer end to end: the reference form, the controller, the
// models and keyword index, the database adapter and the local store over a
// data folder of the test's own, the HTTP client and the stand-in service.
// What another computer changes reaches the paper's models; changes of the
// kind on show wait for the form's link.
#include "references/database/DatabaseSettings.h"
#include "references/Main2.h"
#include "references/database/SerializerKwDb.h"
#include "references/interfaces/OwnDatabase.h"
#include "references/shareddb/SerializerRevizeRodeziro.h"
#include "references/subforms/RevizeRodeziroOptionsForm.h"
#include "services/http/HttpComponent.h"
#include "services/http/Main2.h"
#include "tests/references/form/FormTestSupport.h"
#include "tests/support/SharedDatabasePeer.h"
#include "tests/support/TempDir.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::SerializerKwDb;

// The product whose service address is the stand-in service's.
class PeerProduct : public StandInProduct {
public:
    explicit PeerProduct(QString page) : page_(std::move(page)) {}
    QString WebsiteAddress(bool, const QString&) const override { return page_; }

private:
    QString page_;
};

// A users' stub for a store of another computer: it hears the status only.
class StatusListener : public reference::IKwDbCallbackEvents {
public:
    explicit StatusListener(QString page) : page_(std::move(page)) {}
    void getHttpPrefix(QString& retValue) override { retValue = page_; }
    void RevizeRodeziroPostComplete(QString& message) override { statuses << message; }
    QStringList statuses;

private:
    QString page_;
};

class FormSharedDatabaseTest : public FootnoteFormFixture {
protected:
    FormSharedDatabaseTest()
    {
        qputenv("XDG_DATA_HOME", dataFolder.path().toLocal8Bit());
        product = std::make_shared<PeerProduct>(peer.pageAddress());
    }
    ~FormSharedDatabaseTest() override { qputenv("XDG_DATA_HOME", previousDataHome); }

    void SetUp() override
    {
        FootnoteFormFixture::SetUp();
        // The library again, on the real adapter over the real store, with
        // the HTTP client in the settings store.
        reference::terminateLibrary();
        store->Initialize(QStringLiteral("QuilloPaper"), tooltipObject, client, templateSignaller);
        reference::serializerKwDbFactory() = [this]() -> reference::ISerializerKwDbPtr {
            auto s = std::make_shared<SerializerKwDb>(reference::context());
            database = s;
            return s;
        };
        reference::collaborators().revizeRodeziroSerializer = [this](auto controller) {
            realAdapter = std::make_shared<reference::SerializerRevizeRodeziro>(std::move(controller));
            return realAdapter;
        };
        reference::initializeLibrary(word.get(), store, product);
        controller()->HandleCreateDocument();
        // The hand-off at the end starts no program.
        reference::synchroniserStarter(reference::context()) = [](const QString&, const QString&) { return true; };
        controller()->ReInitialize();  // the load's synchronisation
        ASSERT_TRUE(replied(1));
    }
    void TearDown() override
    {
        realAdapter.reset();  // the store goes with the library
        FootnoteFormFixture::TearDown();
        reference::serializerKwDbFactory() = {};
    }

    std::shared_ptr<SerializerKwDb> db() const { return database.lock(); }
    // Waits until the store has handled `n` replies in all.
    bool replied(qsizetype n) const
    {
        return QTest::qWaitFor([&] { return db() && db()->handledReplies().size() >= n; }, 10000);
    }
    qsizetype handled() const { return db()->handledReplies().size(); }
    // One synchronisation from the controller, waited for.
    void synchronize(bool rebuild = false)
    {
        const qsizetype before = handled();
        controller()->synchronizeRevizeRodeziroToServer(rebuild, false);
        ASSERT_TRUE(replied(before + (rebuild ? 2 : 1)));
    }

    // A reference of the kind stored through the controller; its internal key.
    QString storeReference(qint32 kind, const QString& title)
    {
        const auto c = controller();
        StringArray keys;
        c->changeModel(kind, keys, false);
        c->currentModel()->currentItem()->setTitle(title);
        c->currentModel()->currentItem()->setAuthor(QStringLiteral("Doe, Jane"));
        bool existing = false;
        c->UpdateModel(existing);
        return c->currentModel()->KeyStr(*c->currentModel()->currentItem(), 1);
    }
    reference::KwRefModelPtr modelOf(qint32 kind) { return controller()->ModelForReferenceType(QString::number(kind)); }
    QString kwdbKeyOf(qint32 kind, const QString& key)
    {
        return modelOf(kind)->KeyStr(*modelOf(kind)->storedItem(key), 2);
    }
    // The payload of the reference with these notes, as the paper stores it.
    QString payloadOf(qint32 kind, const QString& title, const QString& notes,
                      const QString& location = QStringLiteral("Document1"))
    {
        const reference::KwRefModelPtr m = modelOf(kind);
        const reference::ModelWrapperPtr r = m->build();
        r->setTitle(title);
        r->setAuthor(QStringLiteral("Doe, Jane"));
        r->setLocation(location);
        r->setNotes(notes);
        StringArray values;
        r->getValues(values);
        return m->serializer()->valuesToSerializationString(values);
    }
    QStringList recordOf(const QString& kwdbKey) const
    {
        if (!db()->values()->Exists(kwdbKey))
            return {};
        return db()->values()->Item(kwdbKey).toString().split(QStringLiteral("^^^"));
    }
    // Another computer changes the reference's notes at the service.
    void changeAtTheService(qint32 kind, const QString& kwdbKey, const QString& title, const QString& notes)
    {
        peer.hold(kwdbKey, {QString::number(kind), payloadOf(kind, title, notes), recordOf(kwdbKey).value(4), 0});
    }
    QString notesOf(qint32 kind, const QString& key)
    {
        const reference::ModelWrapperPtr r = modelOf(kind)->storedItem(key);
        return r ? r->Notes() : QStringLiteral("<none>");
    }

    QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    TempDir dataFolder;
    SharedDatabasePeer peer;
    std::shared_ptr<http::Main2> client = std::make_shared<http::Main2>();
    std::weak_ptr<SerializerKwDb> database;
    std::shared_ptr<reference::SerializerRevizeRodeziro> realAdapter;
};

TEST_F(FormSharedDatabaseTest, ChangesOfTheKindOnShowWaitForTheLinkOthersReachTheirModelAtOnce)
{
    // The fresh client's first post, the load's synchronisation, was answered.
    EXPECT_EQ(db()->handledReplies().value(0), QStringLiteral("0|0"));
    const QString book = storeReference(0, QStringLiteral("Paper Mills"));
    const QString first = storeReference(1, QStringLiteral("Pulp Weekly"));
    const QString second = storeReference(1, QStringLiteral("Ink Quarterly"));
    synchronize();
    const QString bookKw = kwdbKeyOf(0, book);
    const QString firstKw = kwdbKeyOf(1, first);
    const QString secondKw = kwdbKeyOf(1, second);
    ASSERT_EQ(peer.keys().size(), 3);
    for (const QString& k : {bookKw, firstKw, secondKw}) {
        EXPECT_EQ(recordOf(k).value(5), QStringLiteral("0")) << k.toStdString();
        EXPECT_NE(recordOf(k).value(2), QStringLiteral("0")) << k.toStdString();
    }

    changeAtTheService(0, bookKw, QStringLiteral("Paper Mills"), QStringLiteral("Revised book"));
    changeAtTheService(1, firstKw, QStringLiteral("Pulp Weekly"), QStringLiteral("Revised first"));
    changeAtTheService(1, secondKw, QStringLiteral("Ink Quarterly"), QStringLiteral("Revised second"));

    reference::FootnoteForm& f = shownForm();
    forms::setListIndex(f.ReferenceTypeComboBox(), 1);
    ASSERT_EQ(controller()->currentModelType(), 1);
    synchronize();

    EXPECT_EQ(notesOf(0, book), QStringLiteral("Revised book"));
    EXPECT_EQ(notesOf(1, first), QString());
    EXPECT_EQ(notesOf(1, second), QString());
    EXPECT_EQ(f.RevizeRodeziroOptions()->text(), QStringLiteral("Synchronization complete: click to update 2 records"));
    EXPECT_TRUE(db()->hasDeferredRevizeRodeziroUpdates());

    QTest::mouseClick(f.RevizeRodeziroOptions(), Qt::LeftButton);
    EXPECT_EQ(notesOf(1, first), QStringLiteral("Revised first"));
    EXPECT_EQ(notesOf(1, second), QStringLiteral("Revised second"));
    EXPECT_FALSE(db()->hasDeferredRevizeRodeziroUpdates());
    EXPECT_FALSE(controller()->formIsLoaded(QStringLiteral("RevizeRodeziroOptionsForm")));
    EXPECT_EQ(recordOf(firstKw).value(5), QStringLiteral("0"));
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FormSharedDatabaseTest, SynchronizeInTheOptionsDialogEndsWithTheCountOfWhatWasApplied)
{
    storeReference(0, QStringLiteral("Paper Mills"));
    reference::FootnoteForm& f = shownForm();
    QTest::mouseClick(f.RevizeRodeziroOptions(), Qt::LeftButton);
    QPointer<reference::RevizeRodeziroOptionsForm> dialog = f.revizeRodeziroOptionsForm();
    ASSERT_TRUE(dialog);
    const qsizetype before = handled();
    dialog->Button(0)->click();
    ASSERT_TRUE(replied(before + 1));
    EXPECT_EQ(dialog->StatusLabel()->text(), QStringLiteral("Complete: 1 record updated"));

    // A record of a kind no model knows is refused; the reply's other
    // records are stored.
    peer.hold(QStringLiteral("4800"), {QStringLiteral("abc"), QStringLiteral("P"), QStringLiteral("kw"), 0});
    peer.hold(QStringLiteral("4801"),
              {QStringLiteral("1"), payloadOf(1, QStringLiteral("Kept"), QString()), QStringLiteral("kept"), 0});
    dialog->Button(0)->click();
    ASSERT_TRUE(replied(before + 2));
    EXPECT_TRUE(recordOf(QStringLiteral("4800")).isEmpty());
    EXPECT_EQ(recordOf(QStringLiteral("4801")).value(1), QStringLiteral("1"));
    // The service counted two; one was applied.
    EXPECT_TRUE(peer.replies().last().startsWith(QStringLiteral("2~~~")));
    EXPECT_EQ(dialog->StatusLabel()->text(), QStringLiteral("Complete: 1 record updated"));

    // A service that turns the user away.
    peer.answerStatus(QStringLiteral("no_email"));
    dialog->Button(0)->click();
    ASSERT_TRUE(replied(before + 3));
    EXPECT_EQ(dialog->StatusLabel()->text(), QStringLiteral("Please sign in again"));
    dialog->hide();
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FormSharedDatabaseTest, AnAnswerBeyondTheReplyLimitFailsTheSynchronisationWhileTheFormTakesKeys)
{
    storeReference(0, QStringLiteral("Paper Mills"));  // a request of its own, not the load's again
    reference::FootnoteForm& f = shownForm();
    QTest::mouseClick(f.RevizeRodeziroOptions(), Qt::LeftButton);
    QPointer<reference::RevizeRodeziroOptionsForm> dialog = f.revizeRodeziroOptionsForm();
    ASSERT_TRUE(dialog);
    // Sixteen times what a reply may hold, without a declared length, a
    // chunk a millisecond; the service holds it half-way to the limit until
    // the test lets it go on.
    constexpr qint64 limit = http::HttpComponent::kReplyLimit;
    FakeResponse huge = FakeResponse::stream(16 * limit, "1~~~", "x", false);
    huge.holdAtBytes = limit / 2;
    huge.paceMs = 1;
    peer.answerNext(huge);
    const qsizetype before = handled();
    dialog->Button(0)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer.service().streamedBytes() >= huge.holdAtBytes; }, 10000));

    // The user types on in the form while the answer is coming in: each key
    // waits in the event queue, as a person's does, for the focused field.
    f.activateWindow();
    QLineEdit* title = bookBox(kBookTitle);
    title->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == title; }));
    const QString typed = title->text() + QStringLiteral("MILLS");
    for (const QChar c : QStringLiteral("MILLS")) {
        const int key = c.unicode();
        QCoreApplication::postEvent(QApplication::focusWidget(),
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c)));
        QCoreApplication::postEvent(QApplication::focusWidget(),
                                    new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(c)));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return title->text() == typed; }, 10000));
    EXPECT_EQ(handled(), before);

    // The rest comes: refused beyond the limit, the synchronisation fails
    // and the service is not read to its end.
    peer.service().releaseStreams();
    ASSERT_TRUE(replied(before + 1));
    EXPECT_EQ(dialog->StatusLabel()->text(), QStringLiteral("Could not connect to server"));
    EXPECT_FALSE(peer.service().streamEnded());
    EXPECT_LT(peer.service().streamedBytes(), 16 * limit);
    EXPECT_EQ(title->text(), typed);
    dialog->hide();
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FormSharedDatabaseTest, ARemovalOnAnotherComputerReachesThisOnesModelAndIndex)
{
    // Computer A: a store of its own data folder, with a users' stub.
    TempDir folderA;
    qputenv("XDG_DATA_HOME", folderA.path().toLocal8Bit());
    StatusListener listenerA(peer.pageAddress());
    auto stubA = std::make_shared<reference::KwDbCallbackStub>(reference::context());
    stubA->connect(&listenerA);
    auto a = std::make_unique<SerializerKwDb>(reference::context());
    a->Initialize(QString(), stubA, client);
    a->LoadDatabase(false, false);
    qputenv("XDG_DATA_HOME", dataFolder.path().toLocal8Bit());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listenerA.statuses.size() == 1; }, 10000));

    // Kept in A's own database, in no paper of B's, under the shared key
    // the reference's values give.
    const QString payload =
        payloadOf(0, QStringLiteral("Watermarks"), QStringLiteral("from A"), reference::kOwnDatabaseLocation);
    reference::ModelWrapperPtr entry;
    const QString key = modelOf(0)->getInternalKeyForPayload(payload, entry);
    ASSERT_NE(entry, nullptr);
    const QString shared = modelOf(0)->KeyStr(*entry, 2);
    QString keywords = QStringLiteral("watermarks");
    a->add(key, shared, payload, 0, keywords, false, false, false);
    ASSERT_EQ(a->values()->Count(), 1);
    a->synchronize(false, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listenerA.statuses.size() == 2; }, 10000));
    EXPECT_EQ(listenerA.statuses.last(), QStringLiteral("Complete: 1 record updated"));

    // Computer B, the periodicals on show, takes it in: the books' model and
    // the keyword index hold it.
    StringArray keys;
    controller()->changeModel(1, keys, false);
    synchronize();
    ASSERT_EQ(recordOf(shared).value(3), payload);
    EXPECT_EQ(notesOf(0, key), QStringLiteral("from A"));
    StringArray found;
    realAdapter->callbackStub()->search(QStringLiteral("watermarks"), found);
    EXPECT_EQ(found.values().size(), 1);

    // A removes it; B's next synchronisation removes it there too.
    ASSERT_TRUE(a->remove(shared));
    a->synchronize(false, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return listenerA.statuses.size() == 3; }, 10000));
    EXPECT_FALSE(peer.record(shared).has_value());
    synchronize();
    EXPECT_TRUE(recordOf(shared).isEmpty());
    EXPECT_EQ(notesOf(0, key), QStringLiteral("<none>"));
    StringArray none;
    realAdapter->callbackStub()->search(QStringLiteral("watermarks"), none);
    EXPECT_TRUE(none.values().isEmpty());
    stubA->connect(nullptr);
    EXPECT_EQ(reportedErrors(), "");
}

TEST_F(FormSharedDatabaseTest, ARebuildTakesTheServicesListAndKeepsWhatItHasNotYetReceived)
{
    const QString kept = storeReference(0, QStringLiteral("Paper Mills"));
    synchronize();
    const QString keptKw = kwdbKeyOf(0, kept);
    // A clean record the service no longer holds, and a changed one that
    // cannot go out (it has no keywords).
    const QString gone = payloadOf(0, QStringLiteral("Gone"), QString());
    db()->values()->Add(QStringLiteral("4713"),
                        QStringLiteral("4713^^^0^^^77^^^") + gone + QStringLiteral("^^^gone^^^0^^^"));
    const QString waiting = QStringLiteral("4712^^^0^^^0^^^") + payloadOf(0, QStringLiteral("Waiting"), QString()) +
                            QStringLiteral("^^^^^^1^^^");
    db()->values()->Add(QStringLiteral("4712"), waiting);
    const QString sent = storeReference(0, QStringLiteral("Not Yet Sent"));
    const QString sentKw = kwdbKeyOf(0, sent);

    struct Round {
        const char* what;
        bool secondRebuild;
        qsizetype replies;
    };
    // Rebuild clicked twice, and a rebuild followed by Synchronize, each
    // while the first upload's reply is still out.
    for (const Round& r : {Round{"rebuild twice", true, 4}, Round{"rebuild, then synchronise", false, 3}}) {
        const qsizetype before = handled();
        controller()->synchronizeRevizeRodeziroToServer(true, false);
        controller()->synchronizeRevizeRodeziroToServer(r.secondRebuild, false);
        ASSERT_TRUE(replied(before + r.replies)) << r.what;
        ASSERT_TRUE(QTest::qWaitFor([&] { return db()->state() == 0; }, 10000)) << r.what;
        EXPECT_TRUE(recordOf(QStringLiteral("4713")).isEmpty()) << r.what;
        EXPECT_EQ(recordOf(QStringLiteral("4712")).join(QStringLiteral("^^^")), waiting) << r.what;
        EXPECT_EQ(recordOf(keptKw).value(5), QStringLiteral("0")) << r.what;
        EXPECT_EQ(recordOf(sentKw).value(5), QStringLiteral("0")) << r.what;
        EXPECT_TRUE(peer.record(sentKw).has_value()) << r.what;
        EXPECT_NE(notesOf(0, kept), QStringLiteral("<none>")) << r.what;
        EXPECT_NE(notesOf(0, sent), QStringLiteral("<none>")) << r.what;
    }
    EXPECT_EQ(reportedErrors(), "");
}

// While an earlier session's synchroniser still sends (it holds the
// synchronisation lock), the form opens with the database as the file holds
// it, its link says the synchronisation goes on and nothing is sent; once
// the synchroniser has ended the database is read again, the link is back
// and the one request of this session goes out.
TEST_F(FormSharedDatabaseTest, TheFormOpensAtOnceWhileAnEarlierSynchronisationGoesOn)
{
    reference::context().state<reference::DatabaseLockConfig>().pollMs = 20;
    const QString lockPath = dataFolder.path() + QStringLiteral("/Vendrake/QuilloPaper/database.qdb") +
                             QLatin1String(reference::kSynchronisationLockSuffix);
    storeReference(0, QStringLiteral("Paper Mills"));
    controller()->writeToPermanentStorage();
    QLockFile synchroniser(lockPath);
    ASSERT_TRUE(synchroniser.tryLock(0));
    const qsizetype requests = peer.service().requestCount();
    const qsizetype before = handled();
    controller()->ReInitialize();
    reference::FootnoteForm& f = shownForm();
    EXPECT_EQ(f.RevizeRodeziroOptions()->text(), QString::fromLatin1(reference::kSynchroniserStillRunningText));
    QTest::qWait(200);
    EXPECT_EQ(peer.service().requestCount(), requests);

    synchroniser.unlock();
    ASSERT_TRUE(replied(before + 1));
    EXPECT_EQ(f.RevizeRodeziroOptions()->text(), QStringLiteral("options"));
    EXPECT_EQ(peer.service().requestCount(), requests + 1);
    EXPECT_TRUE(peer.payloads().last().contains(QStringLiteral("Paper Mills")));
    EXPECT_EQ(reportedErrors(), "");
}

}  // namespace
}  // namespace quillo::test
