// The start-up dialog with the APA style library itself installed: its
// place in the style list, the citation option, the section boxes with the
// four hidden ones, the title-page fields with their help, the default
// ticks, and a long title's warning handed to the builder.
#include "tests/paper/params/ParamsFixture.h"

#include "paper/builder/KwPDocument.h"
#include "paper/builder/Library.h"
#include "paper/forms/StartupForm.h"
#include "paper/main/Callback.h"
#include "platform/forms/Appearance.h"
#include "platform/word/om/DocumentProperty.h"
#include "services/string/KwString.h"
#include "styles/apa/Library.h"
#include "styles/mla/Library.h"
#include "styles/turabian/Library.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <set>

namespace quillo::test {
namespace {

using paper::StartupForm;

class ApaStartupTest : public ParamsFixture {
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        registerQuilloFormatTurabian(ObjectFactory::instance());
        registerQuilloFormatMLA(ObjectFactory::instance());
        registerQuilloFormatAPA(ObjectFactory::instance());
        registerQuilloPaperBuilder(ObjectFactory::instance());
        newDocument();
        callback->onPaperParams = [this](std::shared_ptr<paper::PaperParams>& p) { p = params; };
        callback->onStartupFormOkWasClicked = [this](const ObjectPtr& b) {
            builder = std::dynamic_pointer_cast<builder::KwPDocument>(b);
        };
        form->run(callback, QStringLiteral("QuilloPaper"), nullptr);
        form->selectFormat(QStringLiteral("APA"));
    }
    void TearDown() override
    {
        form->CancelButton_Click();
        form.reset();
        ObjectFactory::instance().unregisterClass(QStringLiteral("QuilloFormatAPA.Main2"));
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
            if (form->titleLabel(i)->isVisibleTo(form.get()) && form->titleText(i)->isVisibleTo(form.get()))
                out << form->titleLabel(i)->text();
        return out;
    }
    // The help a title field shows when the mouse is over it.
    QString helpOf(int field) const { return forms::tag(form->titleText(field)); }
    static QString help(const QString& text) { return kwstring::instance().htmlWordWrap(text); }

    std::shared_ptr<paper::Callback> callback = std::make_shared<paper::Callback>();
    std::shared_ptr<StartupForm> form = std::make_shared<StartupForm>();
    std::shared_ptr<builder::KwPDocument> builder;
};

TEST_F(ApaStartupTest, ApaComesFirstOffersCitationsOnlyAndHidesTheFourMainTextParts)
{
    EXPECT_EQ(form->formatItems(), (QStringList{"APA", "MLA", "Turabian / Chicago Manual of Style"}));
    EXPECT_EQ(form->formatText(), QStringLiteral("APA"));
    EXPECT_EQ(form->outputType(), QStringLiteral("citation"));
    EXPECT_TRUE(form->citationEnabled(0));
    EXPECT_FALSE(form->citationEnabled(1));
    EXPECT_FALSE(form->citationEnabled(2));

    const QStringList captions = {"Title Page", "Table of Contents", "List of Tables", "List of Figures",
                                  "Abstract",   "Body of the paper", "Introduction",   "Method",
                                  "Results",    "Discussion",        "References",     "Tables",
                                  "Figures",    "Appendix"};
    ASSERT_EQ(form->sectionValues().size(), 14);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form->SectionCheckBox(i)->text(), captions[i]);
        EXPECT_EQ(form->SectionCheckBox(i)->isVisibleTo(form.get()), i < 6 || i > 9);
    }
    // The hidden parts are ticked by the defaults and count at OK.
    for (int i = 6; i <= 9; ++i)
        EXPECT_TRUE(form->sectionValues()(i)) << i;
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ApaStartupTest, TitleFieldsWithTheirHelpAndDefaultTicksFollowThePaperType)
{
    const QString title = QStringLiteral("The recommended length for a title is no more than words. (APA 2.01)");
    const QString author = QStringLiteral(
        "The preferred form of an author's name is first name, middle initial(s), and last name... Omit all titles "
        "(e.g., Dr, Professor) and degrees (e.g. PhD, PsyD, EdD). (APA 2.02)");
    const QString affiliation = QStringLiteral(
        "Identifies the location where the author or authors were when the research was conducted. When an author "
        "has no institutional affiliation, list the city and state of residence. (APA 2.02)");
    const std::set<int> alwaysOn = {0, 4, 5, 6, 7, 8, 9, 10};
    std::set<int> graduate = alwaysOn, professional = alwaysOn;
    graduate.insert({1, 2, 3});
    professional.insert({11, 12});
    const QStringList shortForm = {"Title", "Author", "College"};
    const struct {
        qint16 paperType;
        QStringList fields;
        QStringList helps;
        std::set<int> checked;
    } cases[] = {
        {3,
         {"Title", "Author", "Affiliation", "2nd Author", "2nd Author's Affil."},
         {help(title), help(author), help(affiliation), help(author), help(affiliation)},
         professional},
        {1, shortForm, {help(title), help(author), QString()}, graduate},
        {0, shortForm, {help(title), help(author), QString()}, alwaysOn},
        {2, shortForm, {help(title), help(author), QString()}, graduate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paperType);
        form->SectionCheckBox(13)->click();  // ticked by hand: the paper type's defaults undo it
        form->PaperType_Click(c.paperType);
        EXPECT_EQ(visibleTitleFields(), c.fields);
        for (int i = 0; i < int(c.helps.size()); ++i)
            EXPECT_EQ(helpOf(i), c.helps[i]) << i;
        EXPECT_EQ(checkedSections(), c.checked);
        EXPECT_FALSE(form->sectionValues()(13));  // "Appendix" is never ticked by default
    }
    EXPECT_FALSE(help(title).isEmpty());
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(ApaStartupTest, ALongTitleReachesTheBuilderWithItsWarningAndIsKeptAsTyped)
{
    form->PaperType_Click(0);
    const QString typed = QStringLiteral("Effects of Sleep Deprivation on Memory in Adolescents");  // 53
    ASSERT_EQ(typed.size(), 53);
    form->titleText(0)->insert(typed);
    form->titleText(1)->insert(QStringLiteral("A. B. Student"));
    form->okButton()->click();

    ASSERT_TRUE(builder);
    EXPECT_EQ(builder->UserConfigurationValue(QStringLiteral("Title")),
              typed + QStringLiteral("\r\nWarning: Do not exceed 50 characters, including punctuation and spaces. "
                                     "(APA 5.15) Your running head is 53 characters long; you need to provide a "
                                     "shortened form of your title for the running head."));
    EXPECT_EQ(builder->UserConfigurationValue(QStringLiteral("Author")), QStringLiteral("A. B. Student"));
    EXPECT_EQ(word->ActiveDocument()->BuiltInDocumentProperties(QStringLiteral("Title"))->Value(), typed);
    for (int i = 6; i <= 9; ++i)
        EXPECT_TRUE(builder->part(qint16(i))) << i;
    EXPECT_FALSE(builder->part(13));
    EXPECT_TRUE(errors->questions.isEmpty());
}

}  // namespace
}  // namespace quillo::test
