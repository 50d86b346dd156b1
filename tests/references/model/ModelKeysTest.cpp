// Reference keys and identity: the three key forms, completeness of the key
// field, bookmark names, the display list and re-keying on load.
#include "common/runtime/LanguageExtensions.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Range.h"
#include "references/store/Serializer.h"
#include "tests/references/model/ModelTestSupport.h"

#include <QRegularExpression>

using namespace quillo;
using namespace quillo::reference;

class ModelKeys : public test::ModelFixture {};

namespace {

StringArray keyValues(const QString& a, const QString& b, const QString& c) { return StringArray::fromList({a, b, c}); }

// Restores the process's generator when the test ends.
struct ChosenDraw {
    explicit ChosenDraw(float r)
    {
        setRandomNumberDraw([r] { return r; });
    }
    ~ChosenDraw() { setRandomNumberDraw({}); }
};

}  // namespace

TEST_F(ModelKeys, TheBookTitledAbcHasTheWorkedKeys)
{
    auto model = makeModel(test::kBook);
    ModelWrapper& book = *model->currentItem();
    book.setTitle(QStringLiteral("abc"));
    EXPECT_EQ(model->KeyStr(book, 1), QStringLiteral("B_-865304595"));
    EXPECT_EQ(model->KeyStr(book, 2), QStringLiteral("-50410763"));
    EXPECT_EQ(model->encodeKeyStr(StringArray::fromList({"abc", "", "", "0"}), 2), QStringLiteral("-50410763"))
        << "the text checksummed is \"b abc   0\"";
    EXPECT_EQ(model->KeyStr(book, 0), QStringLiteral("Book\babc~~~~~~~~~"));
    const QString mark = model->bookmarkName(keyValues("abc", "", ""));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^B_VV865304595MM(\\d+)$")).match(mark);
    ASSERT_TRUE(m.hasMatch()) << mark.toStdString();
    EXPECT_LE(m.captured(1).toInt(), 32768);

    StringArray recordValues;
    book.getValues(recordValues);
    EXPECT_EQ(model->ValuesToInternalKey(recordValues), QStringLiteral("B_-865304595"));

    // Case is ignored in every key and in isSameEntry.
    EXPECT_EQ(model->encodeKeyStr(keyValues("Abc", "", ""), 1), QStringLiteral("B_-865304595"));
    EXPECT_TRUE(model->isSameEntry(keyValues("ABC", "", "")));
    EXPECT_FALSE(model->isSameEntry(keyValues("abd", "", "")));

    // Three empty values still make a key: two U+0008 after "B_".
    EXPECT_EQ(model->encodeKeyStr(keyValues("", "", ""), 1), QStringLiteral("B_740916731"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelKeys, StringToByteArrayIsUtf16LowByteFirst)
{
    EXPECT_EQ(KwRefModel::StringToByteArray(QStringLiteral("a\u00e9\u4e2d")), QByteArray("a\0\xe9\0\x2d\x4e", 6));
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_TRUE(KwRefModel::StringToByteArray(QString()).isEmpty());
    EXPECT_EQ(errors->questions.size(), 1) << "an empty text has no byte array";
}

TEST_F(ModelKeys, RandomNumberReachesBothBounds)
{
    auto model = makeModel(test::kBook);
    {
        ChosenDraw zero(0.0f);
        EXPECT_EQ(model->RandomNumber(32768, 0), 0);
        EXPECT_EQ(model->RandomNumber(10, 3), 3);
    }
    {
        ChosenDraw top(1.0f - 1.0f / float(1 << 24));
        EXPECT_EQ(model->RandomNumber(32768, 0), 32768);
        EXPECT_EQ(model->RandomNumber(10, 3), 10);
    }
}

TEST_F(ModelKeys, ABookmarkNameTheDocumentHasIsDrawnAgain)
{
    auto model = makeModel(test::kBook);
    int draws = 0;
    setRandomNumberDraw([&] { return ++draws == 1 ? 0.0f : 0.5f; });
    doc->Bookmarks()->Add(QStringLiteral("B_VV865304595MM0"), doc->Range(0, 0));
    const QString name = model->bookmarkName(keyValues("abc", "", ""));
    setRandomNumberDraw({});
    EXPECT_EQ(name, QStringLiteral("B_VV865304595MM16384"));
    EXPECT_EQ(draws, 2);
}

TEST_F(ModelKeys, TheKeyFieldIsCompleteWhenItHoldsANonSpace)
{
    // A keywords template whose hasWords is true after any non-blank text.
    controller->templates[11] = std::make_shared<test::AllocatingKeywordsTemplate>();
    struct Case {
        test::ReferenceKind kind;
        qint16 slot;
        const char* text;
        bool complete;
    };
    const Case cases[] = {
        {test::kBook, 0, "", false},          {test::kBook, 0, "   ", false},      {test::kBook, 0, "x", true},
        {test::kBook, 0, ",", true},          {test::kBook, 0, "the", true},       {test::kPeriodical, 0, "A", true},
        {test::kReferenceWork, 0, "", false}, {test::kWebPage, 0, "Title", false}, {test::kWebPage, 5, "site", true},
        {test::kEmail, 0, "Subject", false},  {test::kEmail, 1, "Doe", true},
    };
    for (const Case& c : cases) {
        auto model = makeModel(c.kind);
        model->currentItem()->setValue(c.slot, QString::fromUtf8(c.text));
        EXPECT_EQ(model->KeyIsCompletelyInitialized(), c.complete) << c.kind << " '" << c.text << "'";
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelKeys, ExistsAndDisplayKeysFollowTheStoredReferences)
{
    auto model = makeModel(test::kWebPage);
    StringArray list = StringArray::fromList({"untouched"});
    model->DisplayKeyStrings(list);
    EXPECT_EQ(list.values(), QStringList{"untouched"});
    bool existing = false;
    for (const char* title : {"Zeta", "Alpha"}) {
        model->currentItem()->setTitle(QString::fromUtf8(title));
        model->currentItem()->setWebSite(QStringLiteral("example.org"));
        model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, existing);
    }
    model->DisplayKeyStrings(list);
    EXPECT_EQ(list.values(),
              QStringList({"Website\bZeta~~~~~~example.org~~~Paper1", "Website\bAlpha~~~~~~example.org~~~Paper1"}));
    EXPECT_FALSE(model->exists(QString()));
    EXPECT_TRUE(model->exists(model->KeyStr(*model->currentItem(), 1)));
    EXPECT_FALSE(model->exists(model->KeyStr(*model->currentItem(), 1).toLower()));
}

TEST_F(ModelKeys, ResetsToAStoredKeyTakeACopy)
{
    auto model = makeModel(test::kBook);
    model->currentItem()->setTitle(QStringLiteral("Stored"));
    bool existing = false;
    model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, existing);
    model->currentItem()->setValue(19, QStringLiteral("Harvard"));
    model->ResetCurrentEntryToOldValues();
    EXPECT_EQ(model->currentItem()->value(19), QString()) << "unsaved edits dropped";
    model->clearUnsavedEntry();
    model->ResetModel(QString(), false);
    model->ResetModelToThisKey(keyValues("STORED", "", ""), false);
    EXPECT_EQ(model->currentItem()->title(), QStringLiteral("Stored"));
    EXPECT_NE(model->currentItem(), model->storedItem(model->KeyStr(*model->currentItem(), 1)));
}

namespace {

struct RekeyCase {
    const char* name;
    test::ReferenceKind kind;
    const char* title;
    const char* author;
    bool storedUnderOwnKey;
    const char* authorAfter;
    bool rekeyed;
};

}  // namespace

TEST_F(ModelKeys, ReKeyingOnLoadKeepsTypedAuthorsAndStoresAtMostOnce)
{
    controller->templates[11] = std::make_shared<test::AllocatingKeywordsTemplate>();
    const RekeyCase cases[] = {
        {"complete, own key: left alone", test::kBook, "Title", "Doe", true, "Doe", false},
        {"complete, old key: stored under the new key", test::kBook, "Title", "Doe", false, "Doe", true},
        {"e-mail without author: Unknown", test::kEmail, "Subject", "", true, "Unknown", true},
        {"book without title keeps its author", test::kBook, "  ", "Doe", true, "Doe", false},
        {"book without title or author: Unknown once", test::kBook, "", " ", true, "Unknown", true},
    };
    for (const RekeyCase& c : cases) {
        for (const QString& name : doc->Variables()->names())
            doc->Variables()->Item(name)->Delete();
        auto model = makeModel(c.kind);
        ModelWrapper& entry = *model->currentItem();
        entry.setTitle(QString::fromUtf8(c.title));
        entry.setAuthor(QString::fromUtf8(c.author));
        entry.setLocation(QStringLiteral("Paper1"));
        StringArray values;
        entry.getValues(values);
        const QString ownKey = model->KeyStr(entry, 1);
        const QString oldKey = c.storedUnderOwnKey ? ownKey : QStringLiteral("B_1");
        model->serializer()->serialize(oldKey, QString(), values, QString(), QString(), c.kind, kCurrentFileVersion);
        const auto before = variables();

        QString key = oldKey;
        model->UpdateKeyIfNecessary(key, entry, kCurrentFileVersion);
        EXPECT_EQ(entry.author(), QString::fromUtf8(c.authorAfter)) << c.name;
        if (!c.rekeyed) {
            EXPECT_EQ(key, oldKey) << c.name;
            EXPECT_EQ(variables(), before) << c.name;
            continue;
        }
        EXPECT_EQ(key, model->KeyStr(entry, 1)) << c.name;
        EXPECT_TRUE(variables().contains(key)) << c.name;
        if (key != oldKey) {
            EXPECT_FALSE(variables().contains(oldKey)) << c.name;
        }
        // The next load leaves it alone.
        const auto after = variables();
        QString again = key;
        model->UpdateKeyIfNecessary(again, entry, kCurrentFileVersion);
        EXPECT_EQ(again, key) << c.name;
        EXPECT_EQ(variables(), after) << c.name;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelKeys, ReKeyingRemovesTheOldChainInTheLayoutItWasReadIn)
{
    controller->templates[11] = std::make_shared<test::AllocatingKeywordsTemplate>();
    auto model = makeModel(test::kBook);
    ModelWrapper& entry = *model->currentItem();
    entry.setTitle(QString(700, QLatin1Char('t')));
    entry.setLocation(QStringLiteral("Paper1"));
    StringArray values;
    entry.getValues(values);
    model->serializer()->serialize(QStringLiteral("B_1"), QString(), values, QString(), QString(), 0,
                                   kCurrentFileVersion);
    ASSERT_TRUE(variables().contains(QStringLiteral("@|2B_1")));
    QString key = QStringLiteral("B_1");
    model->UpdateKeyIfNecessary(key, entry, kCurrentFileVersion);
    for (const QString& name : variables().keys())
        EXPECT_FALSE(name.endsWith(QStringLiteral("B_1"))) << name.toStdString();
}
