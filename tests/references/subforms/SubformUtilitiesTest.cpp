// The subform utilities: which editor a field control gets, opening and
// refreshing it beside the reference form, and normalising a field's text.
#include "platform/forms/Appearance.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "tests/references/subforms/SubformTestSupport.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

class SubformUtilitiesTest : public SubformFixture {
public:
    // A text box of the reference form's window with this Tag and text.
    QLineEdit* box(const QString& tag, const QString& text = QString())
    {
        auto* field = new QLineEdit(window);
        forms::setTag(field, tag);
        field->setText(text);
        field->show();
        return field;
    }
};

struct FieldClassCase {
    const char* tag;
    int second;  // -1 no second control, 0 an option that is off, 1 on
    qint16 code;
};

}  // namespace

TEST_F(SubformUtilitiesTest, FieldClassesGiveTheirEditorsCodes)
{
    const FieldClassCase cases[] = {
        {"Author,author", -1, 0},
        {"Author, author", -1, 0},
        {"CompilerOrEditor,editor", -1, 8},
        {"Edition,edition", -1, 7},
        {"PeriodicalTitle,headingTitleKey", 1, 14},
        {"PeriodicalTitle,headingTitleKey", 0, -1},
        {"ReferenceWork,headingTitleKey", -1, -1},
        {"WebTitle,headingTitleKey", -1, -1},
        {"MultiPartWork,multivol", -1, 9},
        {"Notes,notes", -1, 15},
        {"Publisher,publisher", -1, 4},
        {"Year,year", -1, 5},
        {"Page,page", -1, 6},
        {"PeriodicalPage,page", -1, -1},
        {"PeriodicalPageRange,page", -1, -1},
        {"PeriodicalSeries,series", 1, 10},
        {"PeriodicalSeries,series", 0, -1},
        {"Series,series", -1, -1},
        {"search", -1, 16},
        {"Title,title", -1, 1},
        {"PeriodicalArticleTitle,articletitle", -1, 2},
        {"v4_keywords", -1, 11},
        {"Author,Author", -1, -1},
        {"Online,online", -1, -1},
        {"AccessDate,accessDate", -1, -1},
        {"MultiPartComboBox,multi-vol", -1, -1},
        {"Place", -1, -1},
    };
    QRadioButton option(window);
    for (const FieldClassCase& c : cases) {
        QLineEdit* field = box(QString::fromLatin1(c.tag));
        option.setChecked(c.second == 1);
        const forms::ControlDefaultMember second(&option);
        EXPECT_EQ(utilities->getControlsOutputTemplate(field, c.second < 0 ? nullptr : &second), c.code)
            << c.tag << " second " << c.second;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformUtilitiesTest, ShowSubformOpensTheEditorBesideTheFormWithTheFieldsTemplates)
{
    EditorRegistration author(0);
    QLineEdit* field = box(QStringLiteral("Author,author"), QStringLiteral("Smith, John"));
    utilities->ShowSubform(field, nullptr, true);
    FixtureEditor* editor = author.last();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->refreshes, QStringList{QStringLiteral("Smith, John|")});
    EXPECT_EQ(editor->initializedWith, QStringLiteral("QuilloPaper"));
    EXPECT_EQ(editor->lastDefault, controller()->DefaultOutputTemplate(0));
    ASSERT_TRUE(editor->lastModel);
    EXPECT_EQ(editor->lastModel, controller()->model()->outputTemplate(0));
    EXPECT_EQ(utilities->parentWidget(), field);
    expectUnderTheForm(*editor, *window);
    // A new window was opened: the focus is back on the form and the field.
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), field);

    // A repeated call refreshes the open editor and leaves the focus alone.
    QLineEdit* other = box(QStringLiteral("Edition,edition"));
    other->setFocus();
    field->setText(QStringLiteral("Smith, Jane"));
    utilities->ShowSubform(field, nullptr, true);
    EXPECT_EQ(author.builtCount(), 1);
    EXPECT_EQ(editor->refreshes.last(), QStringLiteral("Smith, Jane|"));
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformUtilitiesTest, ControlsWithoutEditorOrDisabledChangeNothing)
{
    EditorRegistration author(0);
    EditorRegistration edition(7);
    QLineEdit* field = box(QStringLiteral("Author,author"), QStringLiteral("Smith"));
    utilities->ShowSubform(field, nullptr, false);
    ASSERT_EQ(author.builtCount(), 1);

    // No editor: the open one stays open and the edited control stays named.
    utilities->ShowSubform(box(QStringLiteral("Online,online"), QStringLiteral("x")), nullptr, true);
    utilities->ShowSubform(box(QStringLiteral("PeriodicalPage,page"), QStringLiteral("12")), nullptr, true);
    EXPECT_EQ(utilities->parentWidget(), field);
    EXPECT_TRUE(author.last()->isVisible());
    EXPECT_EQ(author.last()->refreshes.size(), 1);

    // A disabled control: nothing at all.
    QLineEdit* disabled = box(QStringLiteral("Edition,edition"), QStringLiteral("2nd"));
    disabled->setEnabled(false);
    utilities->ShowSubform(disabled, nullptr, true);
    EXPECT_EQ(utilities->parentWidget(), field);
    EXPECT_EQ(author.last()->refreshes.size(), 1);
    EXPECT_EQ(edition.builtCount(), 0);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformUtilitiesTest, PeriodicalTitleOpensTheNewspaperEditorOnlyForANewspaper)
{
    EditorRegistration newspaper(14);
    auto* periodical = frame<frames::Periodical>(1);
    ASSERT_TRUE(periodical);
    forms::setValue(periodical->OptionButton(0), true);  // journal
    type(periodical->TextBox(2), QStringLiteral("Pioneer Press"));
    EXPECT_EQ(newspaper.builtCount(), 0);
    forms::setValue(periodical->OptionButton(2), true);  // newspaper
    type(periodical->TextBox(2), QStringLiteral("Saint Paul Pioneer Press"));
    ASSERT_EQ(newspaper.builtCount(), 1);
    EXPECT_EQ(newspaper.last()->refreshes, QStringList{QStringLiteral("Saint Paul Pioneer Press|True")});
    EXPECT_EQ(newspaper.last()->lastDefault, nullptr);
    EXPECT_EQ(newspaper.last()->lastModel, nullptr);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformUtilitiesTest, SearchBoxOpensTheSearchFormWithItselfAsSecondText)
{
    SearchLibraryRegistration search;
    utilities.reset();
    utilities = std::make_unique<reference::SubformUtilities>(formSource(), controller);
    frameHost->utilities = utilities.get();
    QLineEdit* searchBox = box(QStringLiteral("search"), QStringLiteral("whale"));
    const forms::ControlDefaultMember itself(searchBox);
    utilities->ShowSubform(searchBox, &itself, false);
    ASSERT_TRUE(search.library->form);
    EXPECT_TRUE(search.library->form->isVisible());
    searchBox->setText(QStringLiteral("moby"));
    utilities->ShowSubform(searchBox, nullptr, false);
    EXPECT_EQ(search.library->form->refreshes, (QStringList{QStringLiteral("whale|whale"), QStringLiteral("moby|")}));
    EXPECT_EQ(utilities->SearchController(), search.library->controller);

    // Ending the utilities closes the search form (command 2); an ordinary
    // hide (command 0) would have left it open.
    utilities->HideSubform(0);
    EXPECT_TRUE(search.library->form->isVisible());
    utilities.reset();
    frameHost->utilities = nullptr;
    EXPECT_FALSE(search.library->form && search.library->form->isVisible());
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformUtilitiesTest, OnlineAddressesLoseTheirPrefixesOnceInOrder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"doi:http://x", "x"},
        {"http://doi:x", "doi:x"},
        {"doi: 10.1000/182", "10.1000/182"},
        {"HTTP://x", "HTTP://x"},
        {"https://x", "https://x"},
        {"news://  x", "x"},
        {"ftp://\tfiles.example.org", "files.example.org"},
        {"  http://example.org  ", "example.org"},
    };
    auto* book = frame<frames::Book>(0);
    ASSERT_TRUE(book);
    QLineEdit* online = book->TextBox(12);
    for (const auto& [typed, cleaned] : cases) {
        online->setText(QString::fromLatin1(typed));
        utilities->ProcessTextField(online, reference::fieldtype::OnlineAddress, false, true, QString());
        EXPECT_EQ(online->text(), QString::fromLatin1(cleaned)) << typed;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformUtilitiesTest, ProcessingHidesTheOpenEditorUnlessDisabledOrSuppressed)
{
    EditorRegistration author(0);
    QLineEdit* field = box(QStringLiteral("Author,author"), QStringLiteral("Smith, John"));
    QLineEdit* online = box(QStringLiteral("Online,online"), QStringLiteral(" http://x "));
    utilities->ShowSubform(field, nullptr, false);
    ASSERT_TRUE(author.last());

    // Disabled: not trimmed, not cleaned, no hide.
    online->setEnabled(false);
    utilities->ProcessTextField(online, reference::fieldtype::OnlineAddress, false, false, QString());
    EXPECT_EQ(online->text(), QStringLiteral(" http://x "));
    EXPECT_TRUE(author.last() && author.last()->isVisible());

    // Suppressed: trimmed, no hide.
    online->setEnabled(true);
    utilities->ProcessTextField(online, reference::fieldtype::None, false, true, QString());
    EXPECT_EQ(online->text(), QStringLiteral("http://x"));
    EXPECT_TRUE(author.last() && author.last()->isVisible());

    // Code -1 still hides with command 0.
    utilities->ProcessTextField(online, reference::fieldtype::None, true, false, QString());
    EXPECT_FALSE(author.last() && author.last()->isVisible());
    EXPECT_EQ(utilities->parentWidget(), nullptr);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformUtilitiesTest, TitleInHeadingCapitalisationTurnsRedAndBack)
{
    auto* book = frame<frames::Book>(0);
    QLineEdit* title = book->TextBox(1);
    title->setText(QStringLiteral("The War of the Worlds"));
    utilities->ProcessTextField(title, 1, false, true, QString());
    EXPECT_EQ(forms::foreColor(title), 255) << title->text().toStdString();
    title->setText(QStringLiteral("The war of the worlds"));
    utilities->ProcessTextField(title, 1, false, true, QString());
    EXPECT_EQ(forms::foreColor(title), forms::syscolor::WindowText) << title->text().toStdString();
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformUtilitiesTest, PublisherPlaceUsesThePublisherOnlyWhenGiven)
{
    auto* book = frame<frames::Book>(0);
    QLineEdit* place = book->TextBox(4);
    place->setText(QStringLiteral("Berkeley, CA"));
    utilities->ProcessTextField(place, 4, false, true, QStringLiteral("University of California Press"));
    const QString withPublisher = place->text();
    place->setText(QStringLiteral("Berkeley, CA"));
    utilities->ProcessTextField(place, 4, false, true, QString());
    const QString plain = place->text();
    EXPECT_EQ(withPublisher, QStringLiteral("Berkeley, California"));
    EXPECT_EQ(plain, QStringLiteral("Berkeley, CA"));
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(SubformUtilitiesTest, MultiPartWorkIsMultiVolumeOnlyForTheExactListEntry)
{
    // Typing into the field opens its editor: a stand-in here, since the
    // fixture's model has no style to give the real editor its options.
    EditorRegistration multiPart(9);
    auto* book = frame<frames::Book>(0);
    QLineEdit* work = book->TextBox(8);
    auto multiVol = std::dynamic_pointer_cast<reference::IMultiVolTemplate>(controller()->DefaultOutputTemplate(9));
    ASSERT_TRUE(multiVol);
    const std::pair<const char*, bool> cases[] = {
        {"Multi-vol.", true}, {"Series", false}, {"multi-vol.", false}, {"", false}};
    for (const auto& [secondary, isMultiVol] : cases) {
        work->setText(QStringLiteral("Vol. 2 of The History of England"));
        utilities->ProcessTextField(work, 9, false, true, QString::fromLatin1(secondary));
        EXPECT_EQ(multiVol->IsMultiVol(), isMultiVol) << secondary;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}
