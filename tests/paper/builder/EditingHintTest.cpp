// Editing hints: their four instructions, the reminder on the first hint,
// expansion in place, and the built-in texts.
#include "BuilderFixture.h"

using namespace quillo;
using namespace quillo::builder;
using quillo::test::instr;
using quillo::test::kUrl;
using quillo::test::recorded;

namespace {

const QString kText6 = QStringLiteral(
    "Make sure you describe your sampling procedures with enough detail so that others can replicate your study.");
const QString kReminder = QStringLiteral(
    "  Make sure you \"Delete Hints from Professor Marlow\" from the Quillo menu before you hand in your paper!");

}  // namespace

using EditingHints = quillo::test::BuilderFixture;

TEST_F(EditingHints, AHintIsFourInstructionsAndOnlyTheFirstCarriesTheReminder)
{
    KwPPage p;
    QString product;
    QString hint = p.editingHints(6);
    EXPECT_EQ(hint, kText6);
    p.AddEditingHintImpl(kUrl, hint, product, -1);
    const QStringList plain{instr(0, QStringLiteral("\r")), instr(0, QStringLiteral("Hint from ")),
                            instr(7, QStringLiteral("Professor Marlow^^^") + kUrl),
                            instr(0, QStringLiteral(": ") + kText6)};
    EXPECT_EQ(recorded(p), plain);

    KwPPage q;
    product = QStringLiteral("Quillo");
    hint = kText6;
    q.AddEditingHintImpl(kUrl, hint, product, -1);
    EXPECT_EQ(q.instruction(4), instr(0, QStringLiteral(": ") + kText6 + kReminder));
    EXPECT_EQ(hint, kText6 + kReminder);
    EXPECT_TRUE(product.isEmpty());
    hint = kText6;
    q.AddEditingHintImpl(kUrl, hint, product, -1);
    EXPECT_EQ(q.instruction(8), instr(0, QStringLiteral(": ") + kText6));
}

TEST_F(EditingHints, ExpansionReplacesTheHintInstructionAndMovesTheRestOn)
{
    struct Case {
        int count;
        qint16 at;
    } cases[] = {{5, 3}, {5, 5}, {1, 1}};
    for (const auto& c : cases) {
        KwPPage p;
        for (int i = 1; i <= c.count; ++i) {
            if (i == c.at)
                p.AddEditingHint(0);
            else
                p.addText(QString::number(i));
        }
        const qint32 storage = p.storageSize();
        QString hint = QStringLiteral("H");
        QString product;
        p.AddEditingHintImpl(kUrl, hint, product, c.at);
        ASSERT_EQ(p.instructionCount(), c.count + 3);
        EXPECT_EQ(p.storageSize(), storage + 4);
        EXPECT_EQ(p.instruction(c.at), instr(0, QStringLiteral("\r")));
        EXPECT_EQ(p.instruction(qint16(c.at + 3)), instr(0, QStringLiteral(": H")));
        for (int i = 1; i <= c.count; ++i) {
            if (i < c.at) {
                EXPECT_EQ(p.instruction(qint16(i)), instr(0, QString::number(i)));
            } else if (i > c.at) {
                EXPECT_EQ(p.instruction(qint16(i + 3)), instr(0, QString::number(i)));
            }
        }
    }
}

TEST_F(EditingHints, TheThirteenTextsAreStoredExactly)
{
    KwPPage p;
    EXPECT_EQ(p.editingHints(0), QStringLiteral("As you introduce the problem, help the reader understand the "
                                                "importance of the problem to you and to others in the world."));
    EXPECT_TRUE(p.editingHints(4).contains(QStringLiteral("Method\u2019s section")));
    EXPECT_TRUE(
        p.editingHints(7).startsWith(QStringLiteral("Be careful in using the word \"significant,\" especially")));
    EXPECT_TRUE(p.editingHints(9).contains(QStringLiteral("university's policies")));
    EXPECT_TRUE(p.editingHints(12).endsWith(QStringLiteral("what might lay beyond the scope of your research.")));
    for (int i = 0; i <= 12; ++i) {
        EXPECT_FALSE(p.editingHints(i).isEmpty()) << i;
        EXPECT_FALSE(p.editingHints(i).contains(QChar(13))) << i;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
    EXPECT_EQ(p.editingHints(13), QString());
    ASSERT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(errors->questions[0].procedure, QStringLiteral("editingHints[Get]"));
    EXPECT_EQ(errors->questions[0].number, 9);
}
