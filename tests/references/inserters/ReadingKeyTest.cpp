// The key a walk keeps an entry's or a note's answers under: equal only
// when every part and the kind are equal, and equal keys hash alike.
#include "references/inserters/ReadingKey.h"

#include <gtest/gtest.h>

using quillo::reference::ReadingKey;

TEST(ReadingKey, EqualOnlyWhenKindAndEveryPartAreEqual)
{
    const QString text = QStringLiteral("Adams, Ann. Zebras. Chicago: Press, 1990.");
    const QString formatting = QStringLiteral("run 1, 2; para 3");
    struct Case {
        const char* name;
        ReadingKey a;
        ReadingKey b;
        bool equal;
    };
    const Case cases[] = {
        {"the same text and formatting", ReadingKey::formatted(text, formatting),
         ReadingKey::formatted(QString(text), QString(formatting)), true},
        {"the same text and decorated parts", ReadingKey::decorated(text, QStringLiteral("Zebras"), QString()),
         ReadingKey::decorated(text, QStringLiteral("Zebras"), QString()), true},
        {"another formatting", ReadingKey::formatted(text, formatting),
         ReadingKey::formatted(text, formatting + QChar(3)), false},
        {"another text", ReadingKey::formatted(text, formatting), ReadingKey::formatted(text + QChar(' '), formatting),
         false},
        {"the same characters cut elsewhere", ReadingKey::formatted(QStringLiteral("ab"), QStringLiteral("c")),
         ReadingKey::formatted(QStringLiteral("a"), QStringLiteral("bc")), false},
        {"a title against a subtitle", ReadingKey::decorated(text, QStringLiteral("Zebras"), QString()),
         ReadingKey::decorated(text, QString(), QStringLiteral("Zebras")), false},
        {"another subtitle", ReadingKey::decorated(text, QStringLiteral("Zebras"), QStringLiteral("A Tale")),
         ReadingKey::decorated(text, QStringLiteral("Zebras"), QStringLiteral("A Fable")), false},
        {"formatting against decorated parts", ReadingKey::formatted(text, QStringLiteral("Zebras")),
         ReadingKey::decorated(text, QStringLiteral("Zebras"), QString()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        if (c.equal) {
            EXPECT_EQ(qHash(c.a, 7), qHash(c.b, 7));
        }
        EXPECT_FALSE(c.a.isEmpty());
    }
    EXPECT_TRUE(ReadingKey().isEmpty());

    QHash<ReadingKey, int> kept;
    kept.insert(ReadingKey::formatted(text, formatting), 1);
    kept.insert(ReadingKey::decorated(text, formatting, QString()), 2);
    EXPECT_EQ(kept.value(ReadingKey::formatted(QString(text), formatting)), 1);
    EXPECT_EQ(kept.value(ReadingKey::decorated(text, formatting, QString())), 2);
    EXPECT_EQ(kept.size(), 2);
}
