#include "services/properties/Main2.h"

#include "platform/automation/ObjectFactory.h"
#include "platform/automation/ObjectIdentity.h"
#include "platform/automation/VbConvert.h"
#include "platform/registry/RegistryStore.h"
#include "tests/support/FakeErrorReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Inside the library's namespace, so that its names need no qualification
// and this file's own names stay apart from the other files of its program.
namespace quillo::properties {

using quillo::registry::Hive;
using quillo::registry::RegistryStore;
using quillo::registry::Value;

namespace {

struct Call {
    QString who, key, value;
    friend bool operator==(const Call&, const Call&) = default;
};

// A listener that records its calls in a shared log and may act on them.
class Listener : public Object, public IValueChangedListener {
public:
    Listener(QString name, std::vector<Call>* log) : name_(std::move(name)), log_(log) {}
    void ValueChanged(const QString& key, const QString& value) override
    {
        log_->push_back({name_, key, value});
        if (onCall)
            onCall(key, value);
    }
    std::function<void(const QString&, const QString&)> onCall;

private:
    QString name_;
    std::vector<Call>* log_;
};

class Signaller : public Object, public ITemplateSignaller {
public:
    ObjectPtr ExecuteKwPCommand(const QString& command, const std::optional<QVariant>& param) override
    {
        commands << command;
        params.push_back(param);
        return answer;
    }
    QStringList commands;
    std::vector<std::optional<QVariant>> params;
    ObjectPtr answer = std::make_shared<Object>();
};

class PropertiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts from empty hives.
        RegistryStore::shared().deleteTree(Hive::CurrentUser, QStringLiteral("SOFTWARE"));
        machine().deleteTree(Hive::LocalMachine, QStringLiteral("Software"));
        store.Initialize(QStringLiteral("QuilloPaper"), tooltip, http, signaller);
    }
    static RegistryStore& machine()
    {
        static RegistryStore writable([] {
            auto o = RegistryStore::defaultOptions();
            o.writableMachineHive = true;
            return o;
        }());
        return writable;
    }
    static void putUser(const QString& path, const QString& name, const QString& text)
    {
        RegistryStore::shared().setValue(Hive::CurrentUser, path, name, Value::fromString(text));
    }
    static std::optional<QString> userValue(const QString& path, const QString& name)
    {
        const auto v = RegistryStore::shared().value(Hive::CurrentUser, path, name);
        return v ? v->toString() : std::nullopt;
    }
    std::shared_ptr<Listener> listener(const QString& name, const QString& key)
    {
        auto l = std::make_shared<Listener>(name, &calls);
        store.AddListener(key, l);
        return l;
    }

    ObjectPtr tooltip = std::make_shared<Object>();
    ObjectPtr http = std::make_shared<Object>();
    std::shared_ptr<Signaller> signaller = std::make_shared<Signaller>();
    Main2 store;
    std::vector<Call> calls;
};

const QString kUserKey = QStringLiteral("SOFTWARE\\QuilloPaper");

}  // namespace

TEST(PropertiesEntry, EmptyBeforeInitialize)
{
    test::FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine};
    Main2 store;
    EXPECT_EQ(store.InstallPath(), QString());
    EXPECT_EQ(store.CommonAppPath(), QString());
    EXPECT_FALSE(store.tooltip());
    EXPECT_FALSE(store.HTTP());
    store.Quit();
    EXPECT_TRUE(fake->questions.isEmpty());
    EXPECT_EQ(store.GlobalUserValue(QStringLiteral("x")), QString());
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(fake->questions[0].number, 91);
    EXPECT_EQ(fake->questions[0].procedure, QStringLiteral("GlobalUserValue[Get]"));
}

TEST_F(PropertiesTest, InitializeKeepsObjectsAndBuildsPaths)
{
    EXPECT_EQ(store.tooltip(), tooltip);
    EXPECT_EQ(store.HTTP(), http);
    EXPECT_TRUE(store.InstallPath().endsWith(QStringLiteral("/Vendrake/QuilloPaper/")));
    EXPECT_TRUE(store.CommonAppPath().endsWith(QStringLiteral("/Vendrake/QuilloPaper/")));
    EXPECT_NE(store.InstallPath(), store.CommonAppPath());
}

TEST_F(PropertiesTest, UserValuesAreReadOnceAndCached)
{
    putUser(kUserKey, QStringLiteral("Style"), QStringLiteral("MLA"));
    EXPECT_EQ(store.GlobalUserValue(QStringLiteral("Style")), QStringLiteral("MLA"));
    putUser(kUserKey, QStringLiteral("Style"), QStringLiteral("APA"));
    EXPECT_EQ(store.GlobalUserValue(QStringLiteral("Style")), QStringLiteral("MLA"));
    store.Quit();
    EXPECT_EQ(store.GlobalUserValue(QStringLiteral("Style")), QStringLiteral("APA"));

    // A missing setting: the default every time, never written.
    EXPECT_EQ(store.GlobalUserValueWithDefault(QStringLiteral("Missing"), QStringLiteral("d")), "d");
    EXPECT_EQ(store.GlobalUserValueWithDefault(QStringLiteral("Missing"), QStringLiteral("e")), "e");
    EXPECT_FALSE(userValue(kUserKey, QStringLiteral("Missing")));
}

TEST_F(PropertiesTest, KeyNameFollowsTheProductName)
{
    store.setGlobalUserValue(QStringLiteral("A"), QStringLiteral("1"));
    EXPECT_EQ(userValue(kUserKey, QStringLiteral("A")), QStringLiteral("1"));
    Main2 other;
    other.Initialize(QStringLiteral("Other"), nullptr, nullptr, nullptr);
    other.setGlobalUserValue(QStringLiteral("A"), QStringLiteral("2"));
    EXPECT_EQ(userValue(QStringLiteral("SOFTWARE\\Vendrake\\Other"), QStringLiteral("A")), QStringLiteral("2"));
    EXPECT_TRUE(other.InstallPath().endsWith(QStringLiteral("/Vendrake/Other/")));
}

TEST_F(PropertiesTest, BooleanValuesCompareExactly)
{
    putUser(kUserKey, QStringLiteral("Upper"), QStringLiteral("True"));
    putUser(kUserKey, QStringLiteral("Lower"), QStringLiteral("true"));
    putUser(kUserKey, QStringLiteral("One"), QStringLiteral("1"));
    EXPECT_FALSE(store.BooleanUserValue(QStringLiteral("Upper")));
    EXPECT_TRUE(store.BooleanUserValue(QStringLiteral("Lower")));
    EXPECT_FALSE(store.BooleanUserValue(QStringLiteral("One")));
    EXPECT_FALSE(store.BooleanUserValue(QStringLiteral("Nothing")));
    store.setBooleanUserValue(QStringLiteral("Flag"), true);
    EXPECT_EQ(userValue(kUserKey, QStringLiteral("Flag")), QStringLiteral("true"));
    store.setBooleanUserValue(QStringLiteral("Flag"), false);
    EXPECT_EQ(userValue(kUserKey, QStringLiteral("Flag")), QStringLiteral("false"));
}

TEST_F(PropertiesTest, WritesOnlyRealChanges)
{
    listener(QStringLiteral("L"), QStringLiteral("Key"));
    store.setGlobalUserValue(QStringLiteral("Key"), QStringLiteral("a"));
    store.setGlobalUserValue(QStringLiteral("Key"), QStringLiteral("a"));
    EXPECT_EQ(calls, (std::vector<Call>{{"L", "Key", "a"}}));
    EXPECT_EQ(userValue(kUserKey, QStringLiteral("Key")), QStringLiteral("a"));

    // Clearing a stored value that was never read since Initialize is a change.
    putUser(kUserKey, QStringLiteral("Stored"), QStringLiteral("kept"));
    listener(QStringLiteral("S"), QStringLiteral("Stored"));
    store.setGlobalUserValue(QStringLiteral("Stored"), QString());
    EXPECT_EQ(calls.back(), (Call{"S", "Stored", ""}));
    EXPECT_EQ(userValue(kUserKey, QStringLiteral("Stored")), QString());

    // Clearing a value that is missing is none, and writes nothing.
    calls.clear();
    listener(QStringLiteral("M"), QStringLiteral("Missing"));
    store.setGlobalUserValue(QStringLiteral("Missing"), QString());
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(userValue(kUserKey, QStringLiteral("Missing")));
}

TEST_F(PropertiesTest, KeysDifferingInCaseShareTheRegistryValueButNotTheCache)
{
    listener(QStringLiteral("L"), QStringLiteral("key"));
    store.setGlobalUserValue(QStringLiteral("Key"), QStringLiteral("1"));
    EXPECT_TRUE(calls.empty());                                                    // another key for the listeners
    EXPECT_EQ(store.GlobalUserValue(QStringLiteral("KEY")), QStringLiteral("1"));  // same registry value
    store.setGlobalUserValue(QStringLiteral("Key"), QStringLiteral("2"));
    EXPECT_EQ(store.GlobalUserValue(QStringLiteral("KEY")), QStringLiteral("1"));  // its own cache
}

TEST_F(PropertiesTest, MachineValuesAreReadFromTheFixedKey)
{
    machine().setValue(Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"), QStringLiteral("Server"),
                       Value::fromString(QStringLiteral("https://example.test")));
    Main2 other;
    other.Initialize(QStringLiteral("Other"), nullptr, nullptr, nullptr);
    EXPECT_EQ(other.GlobalValue(QStringLiteral("Server")), QStringLiteral("https://example.test"));
    EXPECT_EQ(store.GlobalValue(QStringLiteral("Server")), QStringLiteral("https://example.test"));
    EXPECT_EQ(store.GlobalValue(QStringLiteral("None")), QString());
}

TEST_F(PropertiesTest, ListenersAreCalledInOrderOfFirstRegistration)
{
    auto a = listener(QStringLiteral("A"), QStringLiteral("K"));
    auto b = listener(QStringLiteral("B"), QStringLiteral("K"));
    store.AddListener(QStringLiteral("K"), a);  // a duplicate keeps its place
    store.AddListener(QStringLiteral("Other"), a);
    store.setGlobalUserValue(QStringLiteral("K"), QStringLiteral("1"));
    EXPECT_EQ(calls, (std::vector<Call>{{"A", "K", "1"}, {"B", "K", "1"}}));

    calls.clear();
    store.RemoveListener(objectIdentity(a));
    store.RemoveListener(123456);  // not registered: nothing changes
    store.AddListener(QStringLiteral("K"), a);
    store.setGlobalUserValue(QStringLiteral("K"), QStringLiteral("2"));
    store.setGlobalUserValue(QStringLiteral("Other"), QStringLiteral("x"));  // a left that key too
    EXPECT_EQ(calls, (std::vector<Call>{{"B", "K", "2"}, {"A", "K", "2"}}));

    calls.clear();
    store.Quit();
    store.setGlobalUserValue(QStringLiteral("K"), QStringLiteral("3"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(PropertiesTest, NestedChangeRunsItsPassFirst)
{
    auto a = listener(QStringLiteral("A"), QStringLiteral("K"));
    auto b = listener(QStringLiteral("B"), QStringLiteral("K"));
    a->onCall = [this](const QString&, const QString& value) {
        if (value == QLatin1String("V1"))
            store.setGlobalUserValue(QStringLiteral("K"), QStringLiteral("V2"));
    };
    store.setGlobalUserValue(QStringLiteral("K"), QStringLiteral("V1"));
    EXPECT_EQ(calls, (std::vector<Call>{{"A", "K", "V1"}, {"A", "K", "V2"}, {"B", "K", "V2"}, {"B", "K", "V1"}}));
}

TEST_F(PropertiesTest, ListenerChangesDuringAPassWaitForTheNext)
{
    auto a = listener(QStringLiteral("A"), QStringLiteral("K"));
    auto b = listener(QStringLiteral("B"), QStringLiteral("K"));
    std::shared_ptr<Listener> c;
    a->onCall = [&, this](const QString&, const QString&) {
        store.RemoveListener(objectIdentity(b));
        if (!c)
            c = listener(QStringLiteral("C"), QStringLiteral("K"));
    };
    store.setGlobalUserValue(QStringLiteral("K"), QStringLiteral("1"));
    EXPECT_EQ(calls, (std::vector<Call>{{"A", "K", "1"}, {"B", "K", "1"}}));
    calls.clear();
    store.setGlobalUserValue(QStringLiteral("K"), QStringLiteral("2"));
    EXPECT_EQ(calls, (std::vector<Call>{{"A", "K", "2"}, {"C", "K", "2"}}));
}

TEST_F(PropertiesTest, AFailingListenerDoesNotStopTheOthers)
{
    test::FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine, rirIgnoreLine};
    auto failing = listener(QStringLiteral("F"), QStringLiteral("K"));
    failing->onCall = [](const QString&, const QString&) { throw Error(5, QStringLiteral("listener failed")); };
    store.AddListener(QStringLiteral("K"), std::make_shared<Object>());  // answers no ValueChanged
    listener(QStringLiteral("B"), QStringLiteral("K"));
    store.setGlobalUserValue(QStringLiteral("K"), QStringLiteral("1"));
    EXPECT_EQ(calls, (std::vector<Call>{{"F", "K", "1"}, {"B", "K", "1"}}));
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].number, 5);
    EXPECT_EQ(fake->questions[1].number, 438);
}

TEST(PropertiesLifetime, EndingTheStoreReleasesItsListeners)
{
    std::vector<Call> calls;
    auto l = std::make_shared<Listener>(QStringLiteral("L"), &calls);
    std::weak_ptr<Listener> weak = l;
    {
        Main2 store;
        store.Initialize(QStringLiteral("QuilloPaper"), nullptr, nullptr, nullptr);
        store.AddListener(QStringLiteral("K"), l);
        l.reset();
        EXPECT_FALSE(weak.expired());
    }
    EXPECT_TRUE(weak.expired());
}

TEST_F(PropertiesTest, DocumentMapsAreSharedWithTheCaller)
{
    auto map = std::make_shared<Dictionary>();
    map->Add(QStringLiteral("Format"), QStringLiteral("MLA"));
    EXPECT_FALSE(store.DocumentValueMapExists(QStringLiteral("doc1")));
    store.setDocumentValueMap(QStringLiteral("doc1"), map);
    EXPECT_TRUE(store.DocumentValueMapExists(QStringLiteral("doc1")));
    EXPECT_EQ(store.DocumentValue(QStringLiteral("Format"), QStringLiteral("doc1")), QStringLiteral("MLA"));

    map->Add(QStringLiteral("Later"), QStringLiteral("seen"));
    EXPECT_EQ(store.DocumentValue(QStringLiteral("Later"), QStringLiteral("doc1")), QStringLiteral("seen"));
    store.setDocumentValue(QStringLiteral("New"), QStringLiteral("doc1"), QStringLiteral("v"));
    EXPECT_EQ(vb::CStr(map->Item(QStringLiteral("New"))), QStringLiteral("v"));

    EXPECT_FALSE(store.DocumentValueExists(QStringLiteral("format"), QStringLiteral("doc1")));
    EXPECT_EQ(store.DocumentValue(QStringLiteral("format"), QStringLiteral("doc1")), QString());

    auto replacement = std::make_shared<Dictionary>();
    store.setDocumentValueMap(QStringLiteral("doc1"), replacement);
    EXPECT_FALSE(store.DocumentValueExists(QStringLiteral("Format"), QStringLiteral("doc1")));
    store.setDocumentValueMap(QStringLiteral("doc1"), nullptr);
    EXPECT_FALSE(store.DocumentValueMapExists(QStringLiteral("doc1")));
    store.setDocumentValueMap(QStringLiteral("none"), nullptr);  // nothing to remove: no change
    EXPECT_FALSE(store.DocumentValueMapExists(QStringLiteral("none")));
}

TEST_F(PropertiesTest, DocumentValueChangesReachListenersOfTheKey)
{
    auto map1 = std::make_shared<Dictionary>();
    auto map2 = std::make_shared<Dictionary>();
    map1->Add(QStringLiteral("Format"), QStringLiteral("MLA"));
    store.setDocumentValueMap(QStringLiteral("d1"), map1);
    store.setDocumentValueMap(QStringLiteral("d2"), map2);
    listener(QStringLiteral("L"), QStringLiteral("Format"));

    store.setDocumentValue(QStringLiteral("Format"), QStringLiteral("d1"), QStringLiteral("MLA"));
    store.setDocumentValue(QStringLiteral("Format"), QStringLiteral("d2"), QString());  // missing, empty
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(map2->Exists(QStringLiteral("Format")));

    store.setDocumentValue(QStringLiteral("Format"), QStringLiteral("d1"), QStringLiteral("mla"));
    store.setDocumentValue(QStringLiteral("Format"), QStringLiteral("d2"), QStringLiteral("APA"));
    EXPECT_EQ(calls, (std::vector<Call>{{"L", "Format", "mla"}, {"L", "Format", "APA"}}));
}

TEST_F(PropertiesTest, DocumentWithoutAMapFailsThroughTheErrorLayer)
{
    test::FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine, rirIgnoreLine, rirIgnoreLine};
    EXPECT_FALSE(store.DocumentValueExists(QStringLiteral("k"), QStringLiteral("ghost")));
    EXPECT_EQ(store.DocumentValue(QStringLiteral("k"), QStringLiteral("ghost")), QString());
    store.setDocumentValue(QStringLiteral("k"), QStringLiteral("ghost"), QStringLiteral("v"));
    ASSERT_EQ(fake->questions.size(), 3);
    for (const auto& q : fake->questions)
        EXPECT_EQ(q.number, 424);
    EXPECT_FALSE(store.DocumentValueMapExists(QStringLiteral("ghost")));
}

TEST_F(PropertiesTest, CommandsGoToTheSignaller)
{
    EXPECT_EQ(store.ExecuteKwPCommand(QStringLiteral("InsertReference")), signaller->answer);
    store.ExecuteKwPCommand(QStringLiteral("Style"), QVariant(QStringLiteral("Heading 1")));
    EXPECT_EQ(signaller->commands, (QStringList{"InsertReference", "Style"}));
    EXPECT_FALSE(signaller->params[0].has_value());  // missing, not empty
    EXPECT_EQ(signaller->params[1]->toString(), QStringLiteral("Heading 1"));

    test::FakeErrorReport::Installation fake;
    fake->answers = {rirIgnoreLine};
    Main2 bare;
    EXPECT_FALSE(bare.ExecuteKwPCommand(QStringLiteral("X")));
    ASSERT_EQ(fake->questions.size(), 1);
}

TEST(PropertiesFactory, CreatesByProgId)
{
    ObjectFactory factory;
    registerProperties(factory);
    EXPECT_TRUE(factory.createAs<IMain2>(QStringLiteral("Properties.Main2")));
    EXPECT_TRUE(factory.createAs<IMain2>(QStringLiteral("{F28337B2-6547-485B-AAEE-D8D7298261A2}")));
}

}  // namespace quillo::properties
