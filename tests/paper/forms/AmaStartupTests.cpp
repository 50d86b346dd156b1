// The start-up dialog with the AMA style library itself installed: its
// section boxes, title-page fields with their tips, default ticks and
// citation options.
#include "tests/paper/params/ParamsFixture.h"

#include "paper/builder/Library.h"
#include "paper/forms/StartupForm.h"
#include "paper/main/Callback.h"
#include "platform/forms/Appearance.h"
#include "styles/ama/Library.h"
#include "styles/turabian/Library.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <set>

namespace quillo::test {
namespace {

using paper::StartupForm;

class AmaStartupTest : public ParamsFixture {
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        registerQuilloFormatTurabian(ObjectFactory::instance());
        registerQuilloFormatAMA(ObjectFactory::instance());
        registerQuilloPaperBuilder(ObjectFactory::instance());
        newDocument();
        callback->onPaperParams = [this](std::shared_ptr<paper::PaperParams>& p) { p = params; };
        form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
        form->selectFormat(QStringLiteral("AMA"));
    }
    void TearDown() override
    {
        form->CancelButton_Click();
        form.reset();
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatAMA.Main2"));
        ParamsFixture::TearDown();
    }

    std::set<int> checkedSections() const
    {
        std::set<int> out;
        const Array<bool> values = form->sectionValues();
        for (int k = 0; k < int(values.size()); ++k)
            if (form->SectionCheckBox(k)->isChecked())
                out.insert(k);
        return out;
    }
    // The shown title fields as "caption|tip" (the tip as the dialog keeps it).
    QStringList visibleTitleFields() const
    {
        QStringList out;
        for (int i = 0; i < 7; ++i)
            if (form->titleLabel(i)->isVisibleTo(form.get()) && !form->titleLabel(i)->text().isEmpty())
                out << form->titleLabel(i)->text() + QLatin1Char('|') + forms::tag(form->titleText(i));
        return out;
    }

    std::shared_ptr<paper::Callback> callback = std::make_shared<paper::Callback>();
    std::shared_ptr<StartupForm> form = std::make_shared<StartupForm>();
};

TEST_F(AmaStartupTest, SevenBoxesWithTheDefaultTicksAndNoNoteOptions)
{
    EXPECT_TRUE(form->formatItems().contains(QStringLiteral("AMA")));
    EXPECT_EQ(form->formatText(), QStringLiteral("AMA"));
    ASSERT_EQ(form->sectionValues().size(), 7);
    const QStringList captions = {"Title Page", "Abstract", "Body of the paper", "Acknowledgements", "Appendix",
                                  "References", "Tables"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(form->SectionCheckBox(i)->text(), captions[i]) << i;
    EXPECT_EQ(checkedSections(), (std::set<int>{0, 1, 2, 3, 5}));
    // The style's output types, "citation" and "numbered reference", both
    // stand for the first option, which is chosen; the note options are off.
    EXPECT_EQ(form->outputType(), QStringLiteral("citation"));
    EXPECT_TRUE(form->citationEnabled(0));
    EXPECT_FALSE(form->citationEnabled(1));
    EXPECT_FALSE(form->citationEnabled(2));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(AmaStartupTest, TitleFieldsWithTheirTipsAndTicksByPaperType)
{
    const struct {
        qint16 paperType;
        QStringList captions;
    } cases[] = {
        {0, {"Title", "Author", "Affiliation", "College"}},
        {3,
         {"Title", "Author", "Affiliation", "Financial Disclosure", "Previous Presentation", "Disclaimer",
          "Corresponding Author"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paperType);
        form->PaperType_Click(c.paperType);
        const QStringList fields = visibleTitleFields();
        ASSERT_EQ(fields.size(), c.captions.size());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QString caption = fields[i].section(QLatin1Char('|'), 0, 0);
            const QString tip = fields[i].section(QLatin1Char('|'), 1);
            EXPECT_EQ(caption, c.captions[i]);
            // Title, Author, Affiliation and Corresponding Author carry tips.
            const bool hasTip = i < 3 || caption == QLatin1String("Corresponding Author");
            EXPECT_EQ(!tip.isEmpty(), hasTip) << caption.toStdString();
        }
        EXPECT_TRUE(fields[0].contains(QStringLiteral("(AMA 2.1)")));
        EXPECT_EQ(checkedSections(), (std::set<int>{0, 1, 2, 3, 5}));
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
