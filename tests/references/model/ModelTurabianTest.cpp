// A Turabian book note and a periodical bibliography entry pasted through
// the model with the real Turabian library bound: the fields the entry form
// receives.
#include "tests/references/model/TurabianModelSupport.h"

using namespace quillo;
using namespace quillo::reference;

class ModelTurabianPaste : public test::TurabianModelFixture {
protected:
    // The form's last values, checked against the current entry's.
    QStringList formValuesOf(const KwRefModel& model)
    {
        StringArray values;
        model.currentItem()->getValues(values);
        EXPECT_FALSE(controller->formValues.empty());
        if (controller->formValues.empty())
            return {};
        EXPECT_EQ(controller->formValues.back(), values.values());
        return controller->formValues.back();
    }
};

TEST_F(ModelTurabianPaste, ABookNoteFillsTheForm)
{
    auto model = currentModelOf(test::kBook);
    QString text =
        QStringLiteral("John Smith, \u201CWinds of Change,\u201D in A History of Maps, ed. Jane Doe (Boston: "
                       "Harbor Press, 1999), 2:45.");
    QString title = QStringLiteral("A History of Maps");
    QString subTitle;
    model->SynchronizeToText(QString(), text, title, subTitle, true);

    const QStringList form = formValuesOf(*model);
    ASSERT_EQ(form.size(), 22);
    EXPECT_EQ(form[0], QStringLiteral("A History of Maps"));
    EXPECT_EQ(form[1], QStringLiteral("Smith, John"));
    const ModelWrapperPtr entry = model->currentItem();
    EXPECT_EQ(entry, model->unsavedEntry());
    EXPECT_EQ(entry->SubWork(), QStringLiteral("Winds of Change"));
    EXPECT_EQ(entry->CompilerOrEditor(), QStringLiteral("Jane Doe"));
    EXPECT_EQ(entry->Place(), QStringLiteral("Boston"));
    EXPECT_EQ(entry->Publisher(), QStringLiteral("Harbor Press"));
    EXPECT_EQ(entry->PublishDate(), QStringLiteral("1999"));
    EXPECT_EQ(entry->Page(), QStringLiteral("45"));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ModelTurabianPaste, APeriodicalBibliographyEntryFillsTheForm)
{
    auto model = currentModelOf(test::kPeriodical);
    QString text = QStringLiteral("Writer, A. \"Rivers of Ice.\" Review of Glacial Studies 12, no. 3 (Spring 1999): "
                                  "33\u201345.");
    QString title = QStringLiteral("Rivers of Ice");
    QString subTitle;
    model->SynchronizeToText(QString(), text, title, subTitle, true);

    const QStringList form = formValuesOf(*model);
    ASSERT_EQ(form.size(), 20);
    EXPECT_EQ(form[0], QStringLiteral("Rivers of Ice"));
    EXPECT_EQ(form[1], QStringLiteral("Writer, A."));
    const ModelWrapperPtr entry = model->currentItem();
    EXPECT_EQ(entry->PeriodicalType(), QStringLiteral("Journal"));
    EXPECT_EQ(entry->Periodical(), QStringLiteral("Review of Glacial Studies"));
    EXPECT_EQ(entry->Volume(), QStringLiteral("12"));
    EXPECT_EQ(entry->Number(), QStringLiteral("3"));
    // The season date is stored canonical and shown in the style's form.
    EXPECT_EQ(entry->value(8), QStringLiteral("1999, Spring"));
    EXPECT_EQ(entry->PublishDate(), QStringLiteral("Spring 1999"));
    EXPECT_TRUE(errors->questions.isEmpty());
}
