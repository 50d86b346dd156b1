// The controller's reference kinds: the key rule of stored references,
// loading a document's references, the file version, storing the current
// entry into older documents, and keeping the current kind and the form in
// step.
#include "references/Main2.h"
#include "tests/references/controller/ControllerTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ControllerModels : public test::ControllerFixture {
public:
    word::DocumentPtr registeredDocument()
    {
        word::DocumentPtr doc = word->Documents()->Add();
        controller()->HandleCreateDocument();
        return doc;
    }
};

TEST_F(ControllerModels, KeyRuleDecidesWhichVariablesReachAModel)
{
    registeredDocument();
    const struct {
        QString name;
        qint32 kind;  // -1: no model
    } cases[] = {
        {QStringLiteral("FileFormat"), -1},
        {QStringLiteral("PaperType"), -1},
        {QStringLiteral("b_x"), -1},
        {QStringLiteral("B"), -1},
        {QStringLiteral("X_1"), -1},
        {QStringLiteral("@|1B_1"), -1},
        {QString(QChar(6)) + QStringLiteral("01B_1"), -1},
        {QStringLiteral("B_anything at all"), 0},
        {QStringLiteral("P_1"), 1},
        {QStringLiteral("R_1"), 2},
        {QStringLiteral("W_1"), 3},
        {QStringLiteral("E_1"), 4},
    };
    for (const auto& c : cases) {
        const KwRefModelPtr m = controller()->ModelForKey(c.name);
        if (c.kind == -1)
            EXPECT_EQ(m, nullptr) << c.name.toStdString();
        else
            EXPECT_EQ(m, controller()->modelEntry(c.kind)) << c.name.toStdString();
    }
    EXPECT_EQ(controller()->ModelTypeForKey(QString()), -1);
    EXPECT_EQ(controller()->ModelTypeForKey(QStringLiteral("Book")), 0);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerModels, LoadingSkipsSettingsAndContinuationsAndLoadsTheDatabaseLast)
{
    const word::DocumentPtr doc = word->Documents()->Add();
    for (const QString& name : {QStringLiteral("FileFormat"), QStringLiteral("PaperType"), QStringLiteral("b_x"),
                                QStringLiteral("X_1"), QStringLiteral("@|1B_1"), QStringLiteral("B")})
        doc->Variables()->Add(name, QStringLiteral("4.1"));
    controller()->HandleCreateDocument();
    controller()->Initialize();
    EXPECT_FALSE(controller()->isLoaded());
    EXPECT_EQ(adapter->calls, (QStringList{QStringLiteral("Reset"), QStringLiteral("LoadDatabase")}));

    // A document without variables still loads the local database.
    adapter->calls.clear();
    word->Documents()->Add();
    controller()->Initialize();
    EXPECT_EQ(adapter->calls, (QStringList{QStringLiteral("Reset"), QStringLiteral("LoadDatabase")}));
    StringArray fresh;
    controller()->getPropNames(word->ActiveDocument()->Variables(), fresh);
    EXPECT_FALSE(fresh.hasStorage());
}

TEST_F(ControllerModels, DocumentFileVersionTable)
{
    const word::DocumentPtr doc = registeredDocument();
    const struct {
        const char* stored;
        const char* expected;
    } cases[] = {{"4.1", "4.1"}, {"2.0", "2"}, {"", "4.1"}, {"abc", "4.1"}, {"4.10", "4.1"}, {"3.9", "3.9"}};
    for (const auto& c : cases) {
        CommonPropertyFunctions::setFileFormatVersion(reference::context(), doc, QString::fromLatin1(c.stored));
        EXPECT_EQ(controller()->DocumentFileVersion(doc), QString::fromLatin1(c.expected)) << c.stored;
    }
}

TEST_F(ControllerModels, StoringIntoAnOlderDocument)
{
    const struct {
        const char* name;
        const char* version;
        QList<int> answers;
        bool stored;
        int questions;
    } cases[] = {
        {"version 2 declined", "2.0", {host::vbNo}, false, 1},
        {"version 2 accepted", "2.0", {host::vbYes}, true, 1},
        {"another older version upgrades silently", "3.0", {}, true, 0},
        {"current", "4.1", {}, true, 0},
        {"none yet", "", {}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = word->Documents()->Count(); i >= 1; --i)
            word->Documents()->Item(i)->Close();
        reinitializeController();
        boxes.clear();
        answers = c.answers;
        const word::DocumentPtr doc = registeredDocument();
        CommonPropertyFunctions::setFileFormatVersion(reference::context(), doc, QString::fromLatin1(c.version));
        const QString shown = storeBook(QStringLiteral("abc"));
        EXPECT_EQ(!shown.isEmpty(), c.stored);
        EXPECT_EQ(int(boxes.size()), c.questions);
        EXPECT_EQ(CommonPropertyFunctions::FileFormatVersion(reference::context(), doc),
                  c.stored ? QStringLiteral("4.1") : QString::fromLatin1(c.version));
        const QStringList keys = doc->Variables()->names().filter(QRegularExpression(QStringLiteral("^B_")));
        EXPECT_EQ(keys.size(), c.stored ? 1 : 0);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerModels, ChangeModelWithoutGuiSyncStillGivesTheDisplayKeys)
{
    registeredDocument();
    storeBook(QStringLiteral("abc"));
    auto search = std::make_shared<test::RecordingSearchController>();
    controller()->setSearchController(search);
    controller()->currentModel()->currentItem()->setValue(4, QStringLiteral("unsaved note"));

    StringArray keys;
    form->calls.clear();
    controller()->changeModel(0, keys, false);
    EXPECT_TRUE(form->callsOf(QStringLiteral("SynchronizeFieldsWithModel")).isEmpty());
    EXPECT_EQ(controller()->currentModel()->currentItem()->value(4), QStringLiteral("unsaved note"));
    ASSERT_EQ(keys.size(), 1);
    EXPECT_TRUE(keys(0).startsWith(QStringLiteral("Book\babc")));
    EXPECT_TRUE(search->calls.isEmpty());

    // With the form in step: the edit is dropped, the form refreshed and the
    // entry selected in the search results.
    form->calls.clear();
    controller()->changeModel(0, keys, true);
    EXPECT_EQ(controller()->currentModel()->currentItem()->value(4), QString());
    EXPECT_EQ(form->callsOf(QStringLiteral("SynchronizeFieldsWithModel")).size(), 1);
    EXPECT_EQ(search->calls, QStringList{QStringLiteral("SelectItem Doe, Jane|abc")});

    StringArray none;
    controller()->changeModel(1, none, true);
    EXPECT_EQ(controller()->currentModelType(), 1);
    EXPECT_FALSE(none.hasStorage()) << "no periodical is stored";
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerModels, ResetModelWithNoRowSelectedHandsThreeEmptyValues)
{
    registeredDocument();
    makeInUse();
    form->calls.clear();
    controller()->ResetModel(false, false);
    EXPECT_EQ(form->calls, QStringList{QStringLiteral("SelectedKeyValues")}) << "the form is not refreshed";
    EXPECT_EQ(controller()->currentModel()->currentItem(), controller()->currentModel()->unsavedEntry());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ControllerModels, ModelsAreMadeOnFirstUseWithTheFormsSettingsAndTheStyle)
{
    registeredDocument();
    EXPECT_FALSE(controller()->isLoaded());
    const KwRefModelPtr web = controller()->ModelForReferenceType(QStringLiteral("3"));
    ASSERT_TRUE(web);
    EXPECT_TRUE(controller()->isLoaded());
    EXPECT_EQ(web, controller()->models(3));
    EXPECT_EQ(web->name(), QStringLiteral("Website"));
    EXPECT_EQ(form->callsOf(QStringLiteral("FrameSettings")), QStringList{QStringLiteral("FrameSettings 3")});
    EXPECT_EQ(form->callsOf(QStringLiteral("toggler")), QStringList{QStringLiteral("toggler 3 settings")});
    EXPECT_EQ(controller()->modelEntry(0), nullptr);

    // Outside 0 to 4 the caller's error reaches the layer.
    EXPECT_EQ(controller()->models(5), nullptr);
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 9);
}
