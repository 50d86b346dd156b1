// How callers reach the string library's object.
#include "platform/automation/LibraryContext.h"
#include "platform/automation/ObjectFactory.h"
#include "services/string/KwString.h"
#include "tests/services/string/StringTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace kwstring;

TEST(KwStringLibrary, OneObjectPerThread)
{
    Main2* mine = &instance();
    EXPECT_EQ(mine, &instance());
    Main2* other = nullptr;
    std::thread([&] { other = &instance(); }).join();
    EXPECT_NE(other, mine);
}

TEST(KwStringLibrary, OneObjectPerCallingLibraryAndThread)
{
    quillo::LibraryContext paper(QStringLiteral("QuilloPaper"));
    quillo::LibraryContext reference(QStringLiteral("QuilloReference"));
    Main2& a = instanceFor(paper);
    EXPECT_EQ(&a, &instanceFor(paper));
    EXPECT_NE(&a, &instanceFor(reference));
    Main2* otherThread = nullptr;
    std::thread([&] { otherThread = &instanceFor(paper); }).join();
    EXPECT_NE(otherThread, &a);

    // Libraries asking in turn, two or three of them, each get their own
    // object whatever asked before.
    quillo::LibraryContext templates(QStringLiteral("QuilloTemplate"));
    quillo::LibraryContext* const contexts[] = {&paper, &reference, &templates};
    Main2* const own[] = {&instanceFor(paper), &instanceFor(reference), &instanceFor(templates)};
    EXPECT_NE(own[1], own[2]);
    EXPECT_NE(own[0], own[2]);
    for (const int k : {0, 1, 0, 1, 2, 1, 2, 0, 2, 2, 1, 0, 0, 2, 1})
        EXPECT_EQ(&instanceFor(*contexts[k]), own[k]) << k;
}

TEST(KwStringLibrary, CreatedByClassIdentifierThroughTheFactory)
{
    quillo::ObjectFactory factory;
    EXPECT_EQ(factory.createAs<Main2>(QString::fromLatin1(kMain2ClassId)), nullptr);
    registerKwStringFunctions(factory);
    auto first = factory.createAs<Main2>(QStringLiteral("{0b203e72-2159-4051-a54e-b13a36f30c22}"));
    auto second = factory.createAs<Main2>(QStringLiteral("KwString.Main2"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Objects are independent: dropping one leaves the other working.
    first.reset();
    EXPECT_EQ(second->FastReplace("a-b", "-", "+"), "a+b");
    EXPECT_EQ(second->parseString("a,b", ",").values(), (QStringList{"a", "b"}));
}

TEST(KwStringLibrary, NullTextBehavesAsEmptyText)
{
    Main2 kw;
    const QString null;
    const QString empty = QStringLiteral("");
    ASSERT_TRUE(null.isNull());
    ASSERT_FALSE(empty.isNull());
    for (const QString& e : {null, empty}) {
        EXPECT_EQ(kw.FastReplace("abc", e, "x"), "abc");
        EXPECT_EQ(kw.FastReplace(e, "a", "x"), "");
        EXPECT_EQ(kw.FastReplace("abc", "b", e), "ac");
        EXPECT_EQ(kw.parseString(e, ",").values(), QStringList{""});
        EXPECT_EQ(kw.parseString("a b", e).values(), QStringList{"a b"});
        EXPECT_EQ(kw.parseString(e, ":", 2).values(), (QStringList{"", ""}));
        EXPECT_TRUE(kw.startsWith("abc", e));
        EXPECT_TRUE(kw.endsWith(e, e));
        EXPECT_EQ(kw.removePrefix(e, "p."), "");
        EXPECT_EQ(kw.removePostfix("abc ", e), "abc");
        EXPECT_EQ(kw.trimSpaces(e), "");
        EXPECT_EQ(kw.superTrim(e), "");
        EXPECT_EQ(kw.removeDelimiters(e), "");
        EXPECT_EQ(kw.htmlWordWrap(e), "");
        EXPECT_EQ(kw.Replicate(3, e), "");
        EXPECT_FALSE(kw.isLetter(e));
        EXPECT_FALSE(kw.endsWithALetter(e));
        EXPECT_FALSE(kw.isStandAloneWord(e, 1, 1));
        qint32 index = 1;
        EXPECT_FALSE(kw.hasString(e, "a", index));
        QString str = e;
        EXPECT_TRUE(kw.removePrefix2(str, e));
        EXPECT_TRUE(str.isEmpty());
    }
}

TEST(KwStringLibrary, DumpListsTheMembersVariablesThenTheEngines)
{
    quillo::test::FakeErrorReport::Installation fake;
    fake->answers = {quillo::rirDoDumpVariable, quillo::rirIgnoreLine};
    Main2 kw;
    kw.isDelimiter("");  // fails: an empty text has no first character
    ASSERT_EQ(fake->questions.size(), 2);
    EXPECT_EQ(fake->questions[0].number, 5);
    EXPECT_EQ(fake->questions[1].number, -1);  // asked again after the dump

    QStringList names;
    for (const auto& v : fake->variables)
        names << v.name;
    // The member's own variables, then the object's two engines.
    const qsizetype str = names.indexOf("str");
    const qsizetype code = names.indexOf("asciiEquiv");
    const qsizetype replaceEngine = names.indexOf("mReplaceAll");
    ASSERT_GE(str, 0);
    ASSERT_GE(code, 0);
    ASSERT_GE(replaceEngine, 0);
    EXPECT_LT(str, replaceEngine);
    EXPECT_LT(code, replaceEngine);
    EXPECT_EQ(names.indexOf("mInstr"), replaceEngine + 1);
}
