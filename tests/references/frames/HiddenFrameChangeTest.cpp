// The container with two real frames: a record written into the frame of a
// kind that is not the one shown (the model's kind may differ from the
// shown frame) reaches the form with that kind's slots, and the shown
// frame's own changes keep theirs.
#include "helpers/ui/CommonFormProcessingFunctions.h"
#include "platform/forms/ControlEvents.h"
#include "references/frames/Book.h"
#include "references/frames/Email.h"
#include "references/frames/Library.h"
#include "tests/support/EntryFrameHarness.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;

namespace {

struct HiddenFrameChange : ::testing::Test {
    test::EntryFrameHarness h;
    Email* email = h.frame<Email>(4);
    // Made last, so the book frame is the one shown.
    Book* book = h.frame<Book>(0);

    // The changes the form heard, "key slot value key-field", in order.
    QStringList heard() const
    {
        QStringList out;
        for (const auto& c : h.host->changes)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(CommonFormProcessingFunctions::GetTag(context(), c.control, false))
                       .arg(c.index)
                       .arg(c.value)
                       .arg(c.isKeyField ? QStringLiteral("key") : QStringLiteral("-"));
        return out;
    }
};

}  // namespace

TEST_F(HiddenFrameChange, ARecordWrittenIntoAHiddenFrameIsReadWithThatFramesSlots)
{
    ASSERT_NE(email, nullptr);
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->isVisibleTo(h.container.get()));
    ASSERT_FALSE(email->isVisibleTo(h.container.get()));

    // Each field's value, and whether its field class makes it a key field.
    const struct {
        const char* key;
        const char* value;
        bool keyField;
    } fields[] = {
        {"EmailRecipient", "Jane", true},     {"EmailAuthor", "Rick", true},
        {"EmailDate", "2001", true},          {"EmailListOnlineProtocol", "news://", false},
        {"EmailListArchived", "True", false},
    };
    QStringList values(16);
    for (const auto& field : fields)
        values[h.slotOf(4, QLatin1String(field.key))] = QLatin1String(field.value);
    h.container->SynchronizeFieldsWithModel(4, values);

    EXPECT_TRUE(h.errors->questions.isEmpty());
    const QStringList changes = heard();
    for (const auto& field : fields) {
        const QString change = QStringLiteral("%1 %2 %3 %4")
                                   .arg(QLatin1String(field.key))
                                   .arg(h.slotOf(4, QLatin1String(field.key)))
                                   .arg(QLatin1String(field.value))
                                   .arg(field.keyField ? QStringLiteral("key") : QStringLiteral("-"));
        EXPECT_TRUE(changes.contains(change)) << change.toStdString() << " not in\n"
                                              << changes.join(u'\n').toStdString();
    }

    // The shown frame's typed change keeps its own slot.
    h.host->changes.clear();
    forms::setText(book->TextBox(1), QStringLiteral("Emma"));
    EXPECT_EQ(heard(), QStringList{QStringLiteral("Title %1 Emma key").arg(h.slotOf(0, QStringLiteral("Title")))});
    EXPECT_TRUE(h.errors->questions.isEmpty());
}
