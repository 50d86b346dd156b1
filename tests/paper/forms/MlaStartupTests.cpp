// The start-up dialog with the MLA style library itself installed: its
// section boxes, title-page fields, default ticks and citation options.
#include "tests/paper/params/ParamsFixture.h"

#include "paper/builder/Library.h"
#include "paper/forms/StartupForm.h"
#include "paper/main/Callback.h"
#include "styles/mla/Library.h"
#include "styles/turabian/Library.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <set>

namespace quillo::test {
namespace {

using paper::StartupForm;

class MlaStartupTest : public ParamsFixture {
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        registerQuilloFormatTurabian(ObjectFactory::instance());
        registerQuilloFormatMLA(ObjectFactory::instance());
        registerQuilloPaperBuilder(ObjectFactory::instance());
        newDocument();
        callback->onPaperParams = [this](std::shared_ptr<paper::PaperParams>& p) { p = params; };
        form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
        form->selectFormat(QStringLiteral("MLA"));
    }
    void TearDown() override
    {
        form->CancelButton_Click();
        form.reset();
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatMLA.Main2"));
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
    QStringList visibleTitleFields() const
    {
        QStringList out;
        for (int i = 0; i < 7; ++i)
            if (form->titleLabel(i)->isVisibleTo(form.get()) && !form->titleLabel(i)->text().isEmpty())
                out << form->titleLabel(i)->text();
        return out;
    }

    std::shared_ptr<paper::Callback> callback = std::make_shared<paper::Callback>();
    std::shared_ptr<StartupForm> form = std::make_shared<StartupForm>();
};

TEST_F(MlaStartupTest, EighteenBoxesWithWorksCitedAndInTextCitationsOnly)
{
    EXPECT_TRUE(form->formatItems().contains(QStringLiteral("MLA")));
    EXPECT_EQ(form->formatText(), QStringLiteral("MLA"));
    EXPECT_EQ(form->sectionValues().size(), 18);
    const QStringList captions = {
        "Title Page",   "Approval",         "Abstract",          "Biography",       "Generate \u00A9 notice",
        "Dedication",   "Epigraph",         "Table of Contents", "List of Figures", "List of Tables",
        "Preface",      "Acknowledgements", "Introduction",      "Appendix",        "Glossary",
        "Contributors", "Works Cited",      "Endnotes"};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(form->SectionCheckBox(i)->text(), captions[i]) << i;
    EXPECT_EQ(form->referenceCheckBox(), form->SectionCheckBox(16));
    EXPECT_EQ(form->outputType(), QStringLiteral("citation"));
    EXPECT_TRUE(form->citationEnabled(0));
    EXPECT_FALSE(form->citationEnabled(1));
    EXPECT_FALSE(form->citationEnabled(2));
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(MlaStartupTest, TitleFieldsAndDefaultTicksFollowThePaperType)
{
    const QStringList thesis = {"Title", "Author", "College", "Faculty", "Degree", "Advisor", "Committee members"};
    const struct {
        qint16 paperType;
        QStringList fields;
        std::set<int> checked;
    } cases[] = {
        {0, {"Title", "Author", "Course Code", "Instructor"}, {12, 16}},
        {1, thesis, {0, 1, 2, 7, 12, 16}},
        {2, thesis, {0, 1, 2, 7, 12, 16}},
        {3,
         {"Title", "Research Institution", "Department", "City, State", "Email address", "Phone Number", "Fax Number"},
         {12, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paperType);
        form->PaperType_Click(c.paperType);
        EXPECT_EQ(visibleTitleFields(), c.fields);
        EXPECT_EQ(checkedSections(), c.checked);
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
