#include "tests/common/word/WordFixture.h"

#include "platform/automation/VbConvert.h"
#include "platform/word/om/Application.h"
#include "platform/word/om/Collections.h"
#include "platform/word/om/Document.h"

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

}  // namespace
