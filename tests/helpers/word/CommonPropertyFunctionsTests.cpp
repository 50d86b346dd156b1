#include "tests/helpers/word/WordFixture.h"

#include "platform/automation/VbConvert.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Document.h"
#include "platform/registry/RegistryStore.h"
#include "platform/word/om/Variables.h"
#include "tests/support/RecordingTooltip.h"

using namespace quillo;
using namespace quillo::test;
namespace P = quillo::CommonPropertyFunctions;
namespace W = quillo::CommonWordInteractionFunctions;

namespace {

class PropertyFunctionsTest : public WordFixture {};

TEST_F(PropertyFunctionsTest, DocumentValueWritesTheVariableAndTheSharedMap)
{
    auto doc = newDocument();
    P::setDocumentValue(ctx, QStringLiteral("FormatType"), QStringLiteral("MLA"));
    EXPECT_EQ(doc->Variables()->Item(QStringLiteral("FormatType"))->Value(), QStringLiteral("MLA"));
    EXPECT_EQ(store->DocumentValue(QStringLiteral("FormatType"), P::docId(doc)), QStringLiteral("MLA"));
    EXPECT_EQ(P::DocumentValue(ctx, QStringLiteral("FormatType")), QStringLiteral("MLA"));
    EXPECT_EQ(P::DocumentValue(ctx, QStringLiteral("Missing")), QString());
}

TEST_F(PropertyFunctionsTest, ValueMapIsFilledFromTheDocumentsVariables)
{
    auto doc = newDocument();
    doc->Variables()->Add(QStringLiteral("OutputType"), QStringLiteral("endnote"));
    doc->Variables()->Add(QStringLiteral("FileFormat"), QStringLiteral("4.1"));
    EXPECT_FALSE(store->DocumentValueMapExists(P::docId(doc)));
    EXPECT_EQ(P::FileFormatVersion(ctx, doc), QStringLiteral("4.1"));
    EXPECT_TRUE(store->DocumentValueMapExists(P::docId(doc)));
    EXPECT_EQ(store->DocumentValue(QStringLiteral("OutputType"), P::docId(doc)), QStringLiteral("endnote"));
}

TEST_F(PropertyFunctionsTest, NoDocumentOpenReadsEmptyAndWritesNothing)
{
    P::setDocumentValue(ctx, QStringLiteral("PaperType"), QStringLiteral("3"));
    EXPECT_EQ(P::DocumentValue(ctx, QStringLiteral("PaperType")), QString());
    EXPECT_EQ(P::PaperType(ctx), 0);
    EXPECT_EQ(P::FileFormatVersion(ctx, nullptr), QString());
}

TEST_F(PropertyFunctionsTest, DocIdIsNonzeroStableAndNeverShared)
{
    auto a = newDocument();
    auto b = newDocument();
    const QString idA = P::docId(a);
    bool ok = false;
    const qint32 n = idA.toInt(&ok);
    EXPECT_TRUE(ok);
    EXPECT_NE(n, 0);
    EXPECT_EQ(P::docId(a), idA);
    EXPECT_NE(P::docId(b), idA);
    a->Close();
    a.reset();
    EXPECT_NE(P::docId(newDocument()), idA);
    EXPECT_EQ(P::docId(nullptr), QString());
}

TEST_F(PropertyFunctionsTest, FormatterComesFromTheInstalledLibraryOnly)
{
    StandInLibrary turabian(QStringLiteral("QuilloFormatTurabian"), kTurabian);
    newDocument();
    EXPECT_EQ(P::formatDisplayNames(ctx), QStringList{kTurabian});
    // The user default "APA" is not installed: the first installed style.
    EXPECT_EQ(P::formatType(ctx), kTurabian);
    const ObjectPtr f = P::formatter(ctx);
    ASSERT_TRUE(f);
    EXPECT_EQ(f, turabian.last);
    EXPECT_EQ(P::formatter(ctx, kTurabian), f);
    EXPECT_EQ(P::formatter(ctx, QStringLiteral("APA")), nullptr);
}

TEST_F(PropertyFunctionsTest, ResetFormatterInOneLibraryLeavesAnotherAlone)
{
    StandInLibrary turabian(QStringLiteral("QuilloFormatTurabian"), kTurabian);
    StandInLibrary mla(QStringLiteral("QuilloFormatMLA"), QStringLiteral("MLA"));
    LibraryContext other(QStringLiteral("QuilloReference"));
    W::Initialize(other, word.get());
    P::setProperties(other, store);
    newDocument();
    P::setFormatType(ctx, QStringLiteral("MLA"));
    const ObjectPtr mine = P::formatter(ctx);
    const ObjectPtr theirs = P::formatter(other);
    EXPECT_EQ(mine, P::formatter(ctx, QStringLiteral("MLA")));
    // Each library created its own entry objects.
    EXPECT_NE(mine, theirs);

    // The style changes; only the library that resets sees it.
    P::setFormatType(ctx, kTurabian);
    P::ResetFormatter(ctx);
    EXPECT_EQ(P::formatter(ctx), P::formatter(ctx, kTurabian));
    EXPECT_EQ(P::formatter(other), theirs);

    P::Terminate(ctx);
    W::Terminate(ctx);
    EXPECT_EQ(P::properties(ctx), nullptr);
    EXPECT_EQ(W::Application(ctx), nullptr);
    EXPECT_EQ(P::properties(other), store);
    EXPECT_EQ(W::Application(other), word.get());
    EXPECT_EQ(P::formatter(other), theirs);
    P::Terminate(other);
    W::Terminate(other);
}

TEST_F(PropertyFunctionsTest, FormatTypeFallsBackFromDocumentToUserSettingToFirstInstalled)
{
    StandInLibrary turabian(QStringLiteral("QuilloFormatTurabian"), kTurabian);
    StandInLibrary apa(QStringLiteral("QuilloFormatAPA"), QStringLiteral("APA"));
    StandInLibrary mla(QStringLiteral("QuilloFormatMLA"), QStringLiteral("MLA"));
    // No document: the user default "APA".
    EXPECT_EQ(P::formatType(ctx), QStringLiteral("APA"));
    newDocument();
    EXPECT_EQ(P::formatType(ctx), QStringLiteral("APA"));
    EXPECT_EQ(P::formatTypeFromDocument(ctx), QString());
    store->setGlobalUserValue(QStringLiteral("FormatType"), QStringLiteral("MLA"));
    EXPECT_EQ(P::formatType(ctx), QStringLiteral("MLA"));
    // A document style that is not installed falls back too, but is kept as stored.
    P::setDocumentValue(ctx, QStringLiteral("FormatType"), QStringLiteral("AMA"));
    EXPECT_EQ(P::formatType(ctx), QStringLiteral("MLA"));
    EXPECT_EQ(P::formatTypeFromDocument(ctx), QStringLiteral("AMA"));
    P::setDocumentValue(ctx, QStringLiteral("FormatType"), kTurabian);
    EXPECT_EQ(P::formatType(ctx), kTurabian);
    // Neither installed: the first installed style in ascending order of
    // names, whatever order the libraries are probed in.
    P::setDocumentValue(ctx, QStringLiteral("FormatType"), QStringLiteral("AMA"));
    store->setGlobalUserValue(QStringLiteral("FormatType"), QStringLiteral("AMA"));
    EXPECT_EQ(P::formatType(ctx), QStringLiteral("APA"));
    EXPECT_EQ(P::formatDisplayNames(ctx), (QStringList{QStringLiteral("APA"), QStringLiteral("MLA"), kTurabian}));
}

TEST_F(PropertyFunctionsTest, SettingFormatTypeWritesTheUserSettingOnlyForADocumentWithoutOne)
{
    newDocument();
    P::setFormatType(ctx, QStringLiteral("MLA"));
    EXPECT_EQ(P::formatTypeFromDocument(ctx), QStringLiteral("MLA"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("FormatType")), QStringLiteral("MLA"));
    P::setFormatType(ctx, QStringLiteral("APA"));
    EXPECT_EQ(P::formatTypeFromDocument(ctx), QStringLiteral("APA"));
    EXPECT_EQ(store->GlobalUserValue(QStringLiteral("FormatType")), QStringLiteral("MLA"));
}

TEST_F(PropertyFunctionsTest, MissingStyleLibrariesAreProbedOnceWithoutAnyErrorDialog)
{
    StandInLibrary turabian(QStringLiteral("QuilloFormatTurabian"), kTurabian);
    newDocument();
    EXPECT_EQ(P::formatDisplayNames(ctx), QStringList{kTurabian});
    P::formatType(ctx);
    P::formatMetaData(ctx, kTurabian);
    EXPECT_EQ(turabian.creations, 1);
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_TRUE(boxes.empty());
    // ReInitialize probes again.
    P::ReInitialize(ctx);
    EXPECT_EQ(P::formatDisplayNames(ctx), QStringList{kTurabian});
    EXPECT_EQ(turabian.creations, 2);
}

TEST_F(PropertyFunctionsTest, NoStyleLibraryInstalledGivesNoStyle)
{
    newDocument();
    EXPECT_TRUE(P::formatDisplayNames(ctx).isEmpty());
    EXPECT_EQ(P::formatType(ctx), QString());
    EXPECT_EQ(P::formatter(ctx), nullptr);
    EXPECT_EQ(P::outputType(ctx), QString());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PropertyFunctionsTest, MetaDataOfTheCurrentStyleReplacesAnEmptyKey)
{
    StandInLibrary turabian(QStringLiteral("QuilloFormatTurabian"), kTurabian, QStringLiteral("numbered reference"),
                            {QStringLiteral("numbered reference"), QStringLiteral("citation")});
    newDocument();
    QString key;
    const auto meta = P::formatMetaData(ctx, key);
    ASSERT_TRUE(meta);
    EXPECT_EQ(key, kTurabian);
    EXPECT_EQ(vb::CStr(meta->Item(qint16(0))), QStringLiteral("True"));
    EXPECT_EQ(P::formatMetaData(ctx, kTurabian), meta);
    EXPECT_EQ(P::formatMetaData(ctx, QStringLiteral("APA")), nullptr);

    EXPECT_EQ(P::defaultOutputType(ctx), QStringLiteral("numbered reference"));
    EXPECT_EQ(P::outputTypes(ctx, kTurabian),
              (QStringList{QStringLiteral("numbered reference"), QStringLiteral("citation")}));
    QString numberedKey;
    EXPECT_TRUE(P::UseNumberedReferenceStyle(ctx, numberedKey));
    EXPECT_EQ(numberedKey, kTurabian);
}

TEST_F(PropertyFunctionsTest, OutputTypeIsTheDocumentsWhenValidElseTheStylesDefault)
{
    StandInLibrary turabian(QStringLiteral("QuilloFormatTurabian"), kTurabian, QStringLiteral("footnote"));
    newDocument();
    EXPECT_EQ(P::outputType(ctx), QStringLiteral("footnote"));
    P::setOutputType(ctx, QStringLiteral("endnote"));
    EXPECT_EQ(P::DocumentValue(ctx, QStringLiteral("OutputType")), QStringLiteral("endnote"));
    EXPECT_EQ(P::outputType(ctx), QStringLiteral("endnote"));
    P::setOutputType(ctx, QStringLiteral("Endnote"));
    EXPECT_EQ(P::outputType(ctx), QStringLiteral("footnote"));
    EXPECT_FALSE(P::UseNumberedReferenceStyle(ctx));
}

TEST_F(PropertyFunctionsTest, PaperTypeReadsNumbersOnly)
{
    newDocument();
    const std::pair<QString, qint16> cases[] = {
        {QStringLiteral("3"), 3}, {QStringLiteral(" 12 "), 12}, {QStringLiteral("abc"), 0},
        {QString(), 0},           {QStringLiteral("99999"), 0}, {QStringLiteral("-2"), -2},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        P::setDocumentValue(ctx, QStringLiteral("PaperType"), text);
        EXPECT_EQ(P::PaperType(ctx), expected);
    }
    P::setPaperType(ctx, 7);
    EXPECT_EQ(P::DocumentValue(ctx, QStringLiteral("PaperType")), QStringLiteral("7"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(PropertyFunctionsTest, BooleanDocumentValueIsTrueOnlyForExactlyTrue)
{
    newDocument();
    P::setBooleanDocumentValue(ctx, QStringLiteral("Flag"), true);
    EXPECT_EQ(P::DocumentValue(ctx, QStringLiteral("Flag")), QStringLiteral("true"));
    EXPECT_TRUE(P::BooleanDocumentValue(ctx, QStringLiteral("Flag")));
    P::setDocumentValue(ctx, QStringLiteral("Flag"), QStringLiteral("True"));
    EXPECT_FALSE(P::BooleanDocumentValue(ctx, QStringLiteral("Flag")));
    P::setBooleanDocumentValue(ctx, QStringLiteral("Flag"), false);
    EXPECT_EQ(P::DocumentValue(ctx, QStringLiteral("Flag")), QStringLiteral("false"));
}

TEST_F(PropertyFunctionsTest, PropertyValuePrefersDocumentThenUserThenMachine)
{
    registry::RegistryStore::Options options = registry::RegistryStore::defaultOptions();
    options.writableMachineHive = true;
    registry::RegistryStore machine(options);
    machine.deleteTree(registry::Hive::LocalMachine, QStringLiteral("Software"));
    machine.setValue(registry::Hive::LocalMachine, QStringLiteral("Software\\QuilloPaper"), QStringLiteral("Filter"),
                     registry::Value::fromString(QStringLiteral("machine")));
    EXPECT_EQ(P::PropertyValue(ctx, QStringLiteral("Filter")), QStringLiteral("machine"));
    store->setGlobalUserValue(QStringLiteral("Filter"), QStringLiteral("user"));
    EXPECT_EQ(P::PropertyValue(ctx, QStringLiteral("Filter")), QStringLiteral("user"));
    newDocument();
    EXPECT_EQ(P::PropertyValue(ctx, QStringLiteral("Filter")), QStringLiteral("user"));
    P::setDocumentValue(ctx, QStringLiteral("Filter"), QStringLiteral("document"));
    EXPECT_EQ(P::PropertyValue(ctx, QStringLiteral("Filter")), QStringLiteral("document"));
    EXPECT_EQ(P::PropertyValue(ctx, QStringLiteral("Unset")), QString());
    machine.deleteTree(registry::Hive::LocalMachine, QStringLiteral("Software"));
}

TEST_F(PropertyFunctionsTest, IsKwPDocumentComparesTheFileFormatAsText)
{
    try {
        P::isKwPDocument(ctx);
        ADD_FAILURE() << "no error without a document";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 4248);
    }
    auto doc = newDocument();
    const std::pair<QString, bool> cases[] = {
        {QString(), false},
        {QStringLiteral("1.9"), false},
        {QStringLiteral("2.0"), true},
        {QStringLiteral("4.1"), true},
        {QStringLiteral("2"), false},
        {QStringLiteral("10.0"), false},
    };
    for (const auto& [version, expected] : cases) {
        SCOPED_TRACE(version.toStdString());
        P::setFileFormatVersion(ctx, doc, version);
        EXPECT_EQ(P::FileFormatVersion(ctx, doc), version);
        EXPECT_EQ(P::isKwPDocument(ctx), expected);
    }
}

TEST_F(PropertyFunctionsTest, ValuesOfOneDocumentStayWithIt)
{
    auto first = newDocument();
    auto second = newDocument();
    P::setFileFormatVersion(ctx, first, QStringLiteral("4.1"));
    EXPECT_EQ(P::FileFormatVersion(ctx, second), QString());
    EXPECT_EQ(P::DocumentValue(ctx, QStringLiteral("FileFormat"), first), QStringLiteral("4.1"));
    // The active document is the second one.
    EXPECT_EQ(P::DocumentValue(ctx, QStringLiteral("FileFormat")), QString());
    EXPECT_FALSE(second->Variables()->names().contains(QStringLiteral("FileFormat")));
}

class Signaller : public Object, public properties::ITemplateSignaller {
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

TEST_F(PropertyFunctionsTest, SharedObjectsAndCommandsComeFromTheSettingsStore)
{
    auto signaller = std::make_shared<Signaller>();
    auto tooltipObject = std::make_shared<test::RecordingTooltip>();
    auto httpObject = std::make_shared<Object>();
    auto other = std::make_shared<properties::Main2>();
    other->Initialize(QStringLiteral("QuilloPaper"), tooltipObject, httpObject, signaller);
    P::setProperties(ctx, other);
    EXPECT_EQ(P::tooltip(ctx), tooltipObject);
    EXPECT_EQ(P::http(ctx), httpObject);
    EXPECT_EQ(P::ExecuteKwPCommand(ctx, QStringLiteral("Style"), QVariant(QStringLiteral("Heading 1"))),
              signaller->answer);
    EXPECT_EQ(P::ExecuteKwPCommand(ctx, QStringLiteral("InsertReference")), signaller->answer);
    EXPECT_EQ(signaller->commands, (QStringList{QStringLiteral("Style"), QStringLiteral("InsertReference")}));
    ASSERT_EQ(signaller->params.size(), 2u);
    EXPECT_EQ(signaller->params[0], QVariant(QStringLiteral("Heading 1")));
    EXPECT_FALSE(signaller->params[1].has_value());
    other->Quit();
}

TEST_F(PropertyFunctionsTest, SettingsStoreMembersNeedAStore)
{
    EXPECT_EQ(P::propertiesObject(ctx), store);
    EXPECT_EQ(P::InstallPath(ctx), store->InstallPath());
    EXPECT_EQ(P::CommonAppPath(ctx), store->CommonAppPath());
    P::Terminate(ctx);
    EXPECT_EQ(P::propertiesObject(ctx), nullptr);
    // A value read without a store reaches the error-trapping layer and reads empty.
    newDocument();
    EXPECT_EQ(P::DocumentValue(ctx, QStringLiteral("FormatType")), QString());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].number, 91);
    EXPECT_EQ(errors->questions[0].source, QStringLiteral("CommonPropertyFunctions"));
}

TEST_F(PropertyFunctionsTest, DictionaryIsNewEmptyExactAndOrdered)
{
    auto a = P::Dictionary();
    auto b = P::Dictionary();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Count(), 0);
    a->Add(QStringLiteral("b"), 1);
    a->Add(QStringLiteral("B"), 2);
    a->Add(QStringLiteral("a"), 3);
    EXPECT_EQ(a->Count(), 3);
    EXPECT_EQ(vb::CStr(a->Keys().values().at(0)), QStringLiteral("b"));
    EXPECT_EQ(vb::CStr(a->Keys().values().at(2)), QStringLiteral("a"));
}

}  // namespace
