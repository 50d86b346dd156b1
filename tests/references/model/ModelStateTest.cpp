// The reference model's set-up, style binding, resets and termination.
#include "tests/references/model/ModelTestSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ModelState : public test::ModelFixture {};

namespace {

struct KindDefaults {
    test::ReferenceKind kind;
    int slotCount;
    QList<std::pair<qint16, const char*>> defaults;
};

}  // namespace

TEST_F(ModelState, NewRecordsHaveTheKindsSlotsAndDefaults)
{
    const KindDefaults cases[] = {
        {test::kBook, 22, {{15, "Chapter title"}, {16, "Multi-vol."}, {12, "Editor"}, {7, "False"}}},
        {test::kPeriodical, 20, {{14, "True"}, {15, "False"}, {16, "False"}, {13, "False"}, {7, "False"}}},
        {test::kReferenceWork, 19, {{16, "True"}, {17, "False"}, {12, "True"}, {11, "False"}, {7, "False"}}},
        {test::kWebPage, 15, {{12, "True"}, {13, "False"}, {14, "False"}, {7, "False"}}},
        {test::kEmail, 16, {{15, "True"}, {14, "True"}, {13, "False"}, {12, "http://"}, {7, "False"}}},
    };
    for (const KindDefaults& c : cases) {
        auto model = makeModel(c.kind);
        const ModelWrapperPtr record = model->build();
        StringArray values;
        record->getValues(values);
        ASSERT_EQ(values.size(), c.slotCount) << c.kind;
        for (qint16 slot = 0; slot < c.slotCount; ++slot) {
            QString expected;
            for (const auto& [s, text] : c.defaults)
                if (s == slot)
                    expected = QString::fromUtf8(text);
            EXPECT_EQ(values(slot), expected) << "kind " << c.kind << " slot " << slot;
        }
        EXPECT_NE(record, model->build()) << "each record is a new clone";
    }
}

TEST_F(ModelState, InitializeAndBindingLeaveOneEntryBoundAndTheStylesDefaults)
{
    auto model = makeModel(test::kBook);
    EXPECT_EQ(model->name(), QStringLiteral("Book"));
    EXPECT_EQ(model->referenceListitemIndex(), -1);
    EXPECT_FALSE(model->hasReferenceDatabase());
    EXPECT_EQ(model->currentItem(), model->unsavedEntry());
    ASSERT_TRUE(style->last);
    EXPECT_EQ(style->last->kind, 0);
    ASSERT_EQ(style->last->dataSources.size(), 1u);
    EXPECT_EQ(style->last->dataSources[0], model->currentItem());
    EXPECT_EQ(model->OutputTypeOverride(), QString());
    EXPECT_EQ(model->rangeOfElidingCitations(), 4);
    EXPECT_TRUE(model->supported());
    EXPECT_FALSE(model->restartingFootnoteNumberingAtEachChapter());
    EXPECT_EQ(model->outputTemplate(5), model->formatterSettings()->OutputTemplates(5));
    EXPECT_EQ(model->datesWithPeriods().values(),
              QStringList({"Jan.", "Feb.", "Mar.", "Apr.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."}));

    // A style's switches show; binding again resets them first.
    style->switches = [](KwRefFormatterSettings& s) {
        s.setSupported(false);
        s.setOutputTypeOverride(QStringLiteral("footnote"));
        s.setRangeOfElidingCitations(2);
    };
    const auto settings = model->ChangeFormatType();
    EXPECT_EQ(settings, model->formatterSettings());
    EXPECT_FALSE(model->supported());
    EXPECT_EQ(model->OutputTypeOverride(), QStringLiteral("footnote"));
    EXPECT_EQ(model->rangeOfElidingCitations(), 2);
    style->switches = nullptr;
    model->ChangeFormatType();
    EXPECT_TRUE(model->supported());
    EXPECT_EQ(model->OutputTypeOverride(), QString());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelState, ABindingThatFailsGivesNoSettings)
{
    style->failBuilding = true;
    auto model = makeModel(test::kPeriodical, false);
    EXPECT_EQ(model->ChangeFormatType(), nullptr);
    EXPECT_FALSE(errors->questions.isEmpty());
}

TEST_F(ModelState, OnlyEmailsAreStoredWithoutTheDatabaseAdapter)
{
    for (test::ReferenceKind kind : {test::kBook, test::kWebPage, test::kEmail}) {
        adapter->calls.clear();
        auto model = makeModel(kind);
        model->currentItem()->setTitle(QStringLiteral("T"));
        model->currentItem()->setAuthor(QStringLiteral("A"));
        bool existing = false;
        EXPECT_FALSE(model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, existing).isEmpty());
        EXPECT_EQ(adapter->calls.isEmpty(), kind == test::kEmail) << kind;
    }
}

TEST_F(ModelState, ASettingThatDoesNotConvertStopsTheSetUpAtItsStep)
{
    // Entry 4 (compare authors) is read after entry 6 and before entry 3.
    QStringList settings = test::frameSettings(test::kBook);
    settings[4] = QStringLiteral("maybe");
    auto model = std::make_shared<KwRefModel>(controller);
    model->Initialize(0, doc->Variables(), adapter, StringArray::fromList(settings),
                      Array<qint16>::fromList(test::referenceFormDisplayIndex(test::kBook)), 0,
                      test::storedSlotList(test::kBook), test::keyToInternalIndex(test::kBook));
    EXPECT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(model->name(), QStringLiteral("Book")) << "steps 1 and 2 ran";
    EXPECT_EQ(model->cloningTemplate(), nullptr) << "step 4 did not";
    EXPECT_EQ(model->currentItem(), nullptr);
    EXPECT_EQ(model->referenceItems(), nullptr);

    // VB's conversions: any letter case and surrounding blanks.
    settings = test::frameSettings(test::kBook);
    settings[3] = QStringLiteral(" tRUE ");
    settings[2] = QStringLiteral(" 7 ");
    auto lenient = std::make_shared<KwRefModel>(controller);
    lenient->Initialize(0, doc->Variables(), adapter, StringArray::fromList(settings),
                        Array<qint16>::fromList(test::referenceFormDisplayIndex(test::kBook)), 0,
                        test::storedSlotList(test::kBook), test::keyToInternalIndex(test::kBook));
    EXPECT_EQ(errors->questions.size(), 1);
    EXPECT_EQ(lenient->referenceListitemIndex(), 7);
    EXPECT_NE(lenient->serializer(), nullptr);
}

TEST_F(ModelState, ResetModelFollowsItsFourRows)
{
    auto model = makeModel(test::kBook);
    const ModelWrapperPtr unsaved = model->unsavedEntry();
    unsaved->setTitle(QStringLiteral("Stored"));
    unsaved->setVotes(5);
    bool existing = false;
    model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, existing);
    const QString key = model->KeyStr(*unsaved, 1);
    const ModelWrapperPtr held = model->storedItem(key);
    ASSERT_TRUE(held);
    const qint16 heldVotes = held->Votes();
    unsaved->setTitle(QStringLiteral("Typed"));
    const size_t bindings = style->last->dataSources.size();

    // Stored key, keepOldValues false: a clone becomes current and is bound.
    model->ResetModel(key, false);
    EXPECT_NE(model->currentItem(), held);
    EXPECT_EQ(model->currentItem()->title(), QStringLiteral("Stored"));
    EXPECT_EQ(style->last->dataSources.back(), model->currentItem());
    model->currentItem()->setTitle(QStringLiteral("Edited"));
    EXPECT_EQ(held->title(), QStringLiteral("Stored"));
    EXPECT_EQ(model->unsavedEntry()->title(), QStringLiteral("Typed"));

    // Stored key, keepOldValues true: only the votes.
    model->currentItem()->setVotes(0);
    const ModelWrapperPtr current = model->currentItem();
    model->ResetModel(key, true);
    EXPECT_EQ(model->currentItem(), current);
    EXPECT_EQ(model->currentItem()->Votes(), heldVotes);
    EXPECT_EQ(model->currentItem()->title(), QStringLiteral("Edited"));

    // Unknown key, keepOldValues true: the current entry becomes the unsaved one, votes 0.
    const size_t before = style->last->dataSources.size();
    model->ResetModel(QStringLiteral("B_0"), true);
    EXPECT_EQ(model->unsavedEntry(), current);
    EXPECT_EQ(current->Votes(), 0);
    EXPECT_EQ(style->last->dataSources.size(), before) << "no binding";

    // Empty key, keepOldValues false: the unsaved entry becomes current and is bound.
    model->ResetModel(QString(), false);
    EXPECT_EQ(model->currentItem(), model->unsavedEntry());
    EXPECT_EQ(style->last->dataSources.back(), model->currentItem());
    EXPECT_GT(style->last->dataSources.size(), bindings);
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelState, ClearUnsavedEntryLeavesTheCurrentEntryAlone)
{
    auto model = makeModel(test::kBook);
    const ModelWrapperPtr old = model->currentItem();
    old->setTitle(QStringLiteral("Typed"));
    model->clearUnsavedEntry();
    EXPECT_EQ(model->currentItem(), old);
    EXPECT_EQ(style->last->dataSources.back(), old);
    EXPECT_NE(model->unsavedEntry(), old);
    EXPECT_EQ(model->unsavedEntry()->title(), QString());
    EXPECT_EQ(model->unsavedEntry()->value(15), QStringLiteral("Chapter title"));
    model->ResetModel(QString(), false);
    EXPECT_EQ(model->currentItem(), model->unsavedEntry());
    EXPECT_EQ(style->last->dataSources.back(), model->unsavedEntry());
}

TEST_F(ModelState, TerminationEmptiesTheRecords)
{
    auto model = makeModel(test::kBook);
    model->currentItem()->setTitle(QStringLiteral("Kept"));
    bool existing = false;
    model->UpdateModel(QStringLiteral("Paper1"), false, false, 0, existing);
    const auto records = model->referenceItems();
    ASSERT_EQ(records->Count(), 1);
    models.clear();
    model.reset();
    EXPECT_EQ(records->Count(), 0);
}
