// A reference's personal notes keep their line breaks, control characters
// and length through the store, a save and a reopen of the document.
#include "tests/references/store/StoreTestSupport.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/support/ReferenceKinds.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::reference;

TEST(NotesStore, LineBreaksAndLongNotesSurviveASave)
{
    test::FakeErrorReport::Installation fake;
    test::TempDir dir;
    const QString file = dir.file(QStringLiteral("notes.docx"));
    const qint32 notesSlot = qint32(test::entryFrameKeys(test::kBook).indexOf(QStringLiteral("Notes")));
    ASSERT_GE(notesSlot, 0);

    for (const QString& notes : {QStringLiteral("a\r\nb"), QStringLiteral("line\r\n\r\nafter a blank line\tand a tab"),
                                 QString(4000, QLatin1Char('n')) + QStringLiteral("\r\nend")}) {
        test::StoreDocument d;
        StringArray values = d.valuesWithPayloadLength(100);
        values(notesSlot) = notes;
        ASSERT_TRUE(d.store->serialize(QStringLiteral("B_42"), {}, values, {}, {}, 0, kCurrentFileVersion));
        d.doc->SaveAs(file);

        test::StoreDocument reopened;
        reopened.doc = reopened.app->Documents()->Open(file);
        reopened.bind(test::storedSlotList(test::kBook));
        auto entry = reopened.newRecord();
        ASSERT_TRUE(reopened.store->Read(QStringLiteral("B_42"), *entry, kCurrentFileVersion));
        StringArray read;
        entry->getValues(read);
        EXPECT_EQ(read(notesSlot), notes);
    }
    EXPECT_TRUE(fake->questions.isEmpty());
}
