// The enabling cascade of the seven name boxes that the author and the
// editor-list editors share, as one table: which boxes and labels open or
// close after a change, what the cascade reports for "more than seven",
// and that closed boxes keep their texts.
#include "references/editors/NameBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace quillo;
using quillo::template_::NameBoxes;

namespace {

struct NameColumn {
    NameColumn()
    {
        for (int i = 0; i < NameBoxes::kCount; ++i) {
            auto* box = new QLineEdit(&window);
            auto* label = new QLabel(&window);
            column.add(i, box, label);
        }
    }
    // Texts as letters, "_" for an empty box; "1" and "0" for open and closed.
    void set(const QString& texts, const QString& open)
    {
        for (int i = 0; i < NameBoxes::kCount; ++i) {
            column.box(i)->setText(texts[i] == QLatin1Char('_') ? QString() : QString(texts[i]));
            column.box(i)->setEnabled(open[i] == QLatin1Char('1'));
            column.label(i)->setEnabled(open[i] == QLatin1Char('1'));
        }
    }
    QString texts() const
    {
        QString s;
        for (int i = 0; i < NameBoxes::kCount; ++i)
            s += column.box(i)->text().isEmpty() ? QStringLiteral("_") : column.box(i)->text();
        return s;
    }
    QString openBoxes() const
    {
        QString s;
        for (int i = 0; i < NameBoxes::kCount; ++i)
            s += column.box(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    QString openLabels() const
    {
        QString s;
        for (int i = 0; i < NameBoxes::kCount; ++i)
            s += column.label(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }

    QWidget window;
    NameBoxes column;
};

TEST(NameBoxes, TheCascadeOpensDownToTheFirstEmptyBoxAndClosesEverythingBelowAnEmptiedOne)
{
    using Outcome = NameBoxes::Outcome;
    struct Case {
        const char* what;
        const char* texts;
        const char* before;
        int index;
        bool enable;
        const char* after;
        Outcome outcome;
    };
    const std::vector<Case> cases{
        {"box 3 emptied: 4 to 7 close, texts stay", "ab_defg", "1111111", 2, false, "1110000", Outcome::Closed},
        {"box 1 emptied closes all below it", "_bcdefg", "1111111", 0, false, "1000000", Outcome::Closed},
        {"a name in box 2 opens the empty box 3", "ab_____", "1100000", 1, true, "1110000", Outcome::NextEmpty},
        {"box 3 typed again: 4 opens, stops at empty 5", "abcd_fg", "1110000", 2, true, "1111100",
         Outcome::StoppedAtEmpty},
        {"box 3 typed again, all below filled", "abcdefg", "1110000", 2, true, "1111111", Outcome::AllFilled},
        {"box 6 filled, box 7 filled", "abcdefg", "1111110", 5, true, "1111111", Outcome::AllFilled},
        {"box 6 filled, box 7 empty", "abcdef_", "1111110", 5, true, "1111111", Outcome::NextEmpty},
        // Only boxes below the changed one are touched, open ones too.
        {"box 1 filled with box 2 empty leaves 3 to 7 alone", "a_cdefg", "1011111", 0, true, "1111111",
         Outcome::NextEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NameColumn n;
        n.set(QString::fromLatin1(c.texts), QString::fromLatin1(c.before));
        EXPECT_EQ(n.column.enableNext(c.index, c.enable), c.outcome);
        EXPECT_EQ(n.openBoxes(), QString::fromLatin1(c.after));
        EXPECT_EQ(n.openLabels(), QString::fromLatin1(c.after));
        EXPECT_EQ(n.texts(), QString::fromLatin1(c.texts));
    }
}

TEST(NameBoxes, FillingWritesNamesTwoToSevenAndEmptiesTheBoxesAfterTheLast)
{
    NameColumn n;
    n.set(QStringLiteral("abcdefg"), QStringLiteral("1111111"));
    n.column.fillBelowFirst(StringArray::fromList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(n.texts(), "aBC____");  // box 1 is the caller's
    n.column.fillBelowFirst(StringArray());
    EXPECT_EQ(n.texts(), "a______");
    const StringArray texts = n.column.texts();
    ASSERT_EQ(texts.lBound(), 0);
    ASSERT_EQ(texts.uBound(), 6);
    EXPECT_EQ(texts(0), "a");
    EXPECT_EQ(texts(6), "");
}

}  // namespace
