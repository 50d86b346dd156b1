// The five kinds' settings tables, and the stored field order and settings
// the five frames give through the container.
#include "references/frames/Book.h"
#include "references/frames/Email.h"
#include "references/frames/FrameSettings.h"
#include "references/frames/Periodical.h"
#include "references/frames/Reference.h"
#include "references/frames/Website.h"
#include "tests/support/EntryFrameHarness.h"
#include "tests/support/StoredFieldLists.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::frames;

// Keys, settings, display slots, key slot and captions of every kind, as
// the shared tables of the store, container and model tests hold them.
TEST(KindSettingsTables, EveryKindMatchesTheSharedTables)
{
    const int upperBounds[5] = {21, 19, 18, 14, 15};
    const QStringList captions[5] = {{"Title", "Author", "Date", "Location"},
                                     {"Article Title", "Author", "Date", "Location"},
                                     {"Article Title", "Author", "Reference", "Location"},
                                     {"Title", "Author", "Website", "Location"},
                                     {"To", "From", "Date", "Location"}};
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kind);
        const auto shared = test::ReferenceKind(kind);

        QStringList words(30, QStringLiteral("left over"));
        fillSynchronizableKeys(kind, words);
        ASSERT_EQ(words.size(), upperBounds[kind] + 1);
        for (int i = 0; i < words.size(); ++i)
            EXPECT_EQ(words.at(i), (i == 2 || i == 3 || i == 9) ? QString() : test::entryFrameKeys(shared).at(i)) << i;

        QStringList settings(3, QStringLiteral("left over"));
        QList<qint16> display{9, 9, 9, 9, 9, 9};
        qint16 keyIndex = -7;
        fillSettings(kind, settings, display, keyIndex);
        QStringList expected = test::frameSettings(shared);
        // The frames name the string-match field by key; the container
        // turns it into the slot the shared table holds.
        if (kind == kindNumber(ReferenceKind::ReferenceWork))
            expected[5] = QStringLiteral("ReferenceWork");
        if (kind == kindNumber(ReferenceKind::WebPage))
            expected[5] = QStringLiteral("WebTitle");
        EXPECT_EQ(settings, expected);
        EXPECT_EQ(display, test::referenceFormDisplayIndex(shared));
        EXPECT_EQ(keyIndex, test::keyIndex(shared));

        QStringList columns{QStringLiteral("left over")};
        fillColumnNames(kind, columns);
        EXPECT_EQ(columns, captions[kind]);
    }
    EXPECT_EQ(newEntryTemplate(kindNumber(ReferenceKind::Book)),
              QStringLiteral("15,Chapter title,16,Multi-vol.,12,Editor,7,False"));
    EXPECT_THROW(kindSettings(5), Error);
}

namespace {

struct SettledFrames : ::testing::Test {
    test::EntryFrameHarness h;
};

}  // namespace

// Through the container: the stored slot list of each kind (its controls'
// collection order), the settings with element 5 as the model receives it,
// and the key map.
TEST_F(SettledFrames, EveryFrameGivesTheStoredFieldOrder)
{
    ASSERT_NE(h.frame<Book>(0), nullptr);
    ASSERT_NE(h.frame<Periodical>(1), nullptr);
    ASSERT_NE(h.frame<Reference>(2), nullptr);
    ASSERT_NE(h.frame<Website>(3), nullptr);
    ASSERT_NE(h.frame<Email>(4), nullptr);
    for (int kind : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        const auto shared = test::ReferenceKind(kind);
        const auto& s = h.settled[kind];
        EXPECT_EQ(s.storedSlots, test::storedSlotList(shared).values());
        EXPECT_EQ(s.settings, test::frameSettings(shared));
        EXPECT_EQ(s.displayIndex, test::referenceFormDisplayIndex(shared));
        EXPECT_EQ(s.keyIndex, test::keyIndex(shared));
        ASSERT_NE(s.keyToInternalIndex, nullptr);
        const QStringList& keys = test::entryFrameKeys(shared);
        EXPECT_EQ(s.keyToInternalIndex->Count(), keys.size());
        for (int i = 0; i < keys.size(); ++i)
            EXPECT_EQ(h.slotOf(qint16(kind), keys.at(i)), i) << keys.at(i).toStdString();

        QStringList columns;
        h.container->setReferenceListColumnNames(qint16(kind), columns);
        EXPECT_EQ(columns.size(), 4);
    }
    EXPECT_TRUE(h.errors->questions.isEmpty());
}
