// Keeping the current and unsaved entries around a step that replaces them.
#include "tests/references/model/ModelTestSupport.h"

#include "references/record/ModelWrapper.h"

using namespace quillo;
using namespace quillo::reference;

class ModelEntrySnapshot : public test::ModelFixture {};

namespace {

QString snapshotSlot0(const ModelWrapperPtr& entry)
{
    StringArray values;
    entry->getValues(values);
    return values(0);
}

void snapshotSetSlot0(const ModelWrapperPtr& entry, const QString& text)
{
    StringArray values;
    entry->getValues(values);
    values(0) = text;
    entry->Initialize(values);
}

}  // namespace

TEST_F(ModelEntrySnapshot, RestoreBringsBackBothEntriesTheirValuesAndTheDataSource)
{
    auto model = makeModel(test::kBook);
    // A stored reference selected in the form: the current entry is another
    // object than the unsaved one.
    const ModelWrapperPtr inserted = std::dynamic_pointer_cast<ModelWrapper>(model->currentItem()->clone());
    model->setCurrentItem(inserted);
    const ModelWrapperPtr typed = model->unsavedEntry();
    ASSERT_TRUE(inserted && typed);
    ASSERT_NE(inserted, typed);
    snapshotSetSlot0(inserted, QStringLiteral("Inserted Title"));
    snapshotSetSlot0(typed, QStringLiteral("Typed Title"));

    const KwRefModel::EntrySnapshot kept = model->snapshotEntries();
    // A parse into the unsaved entry that then becomes the current one, and
    // another value written into the old current entry.
    snapshotSetSlot0(typed, QStringLiteral("Parsed Title"));
    model->setCurrentItem(typed);
    snapshotSetSlot0(inserted, QString());
    model->restoreEntries(kept);

    EXPECT_EQ(model->currentItem(), inserted);
    EXPECT_EQ(model->unsavedEntry(), typed);
    EXPECT_EQ(snapshotSlot0(inserted), QStringLiteral("Inserted Title"));  // an emptied slot comes back too
    EXPECT_EQ(snapshotSlot0(typed), QStringLiteral("Typed Title"));
    ASSERT_TRUE(style->last);
    ASSERT_FALSE(style->last->dataSources.empty());
    EXPECT_EQ(style->last->dataSources.back(), inserted);
}
