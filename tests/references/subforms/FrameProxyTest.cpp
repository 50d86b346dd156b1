// The reference frame proxy's own jobs and its forwarding: the mouse-over
// help texts, the field change passed to the form and the editor, the
// rewriting of a left date field, and the members it hands on to the
// subform utilities and the drop import.
#include "references/controller/Collaborators.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/model/KwRefModel.h"
#include "references/record/KwRefFormatterSettings.h"
#include "tests/references/subforms/SubformTestSupport.h"

#include <QLineEdit>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;

namespace {

// The drop and paste import: records what it is handed and keeps the
// taker of its entries.
class RecordingDropImport : public reference::IDragDropHandler {
public:
    void HandleDragDrop(const QMimeData* Data, const reference::ImportedEntrySink& takeEntry) override
    {
        drops << Data;
        taker = takeEntry;
    }
    void ProcessClipboardPaste(const reference::ImportedEntrySink& takeEntry) override
    {
        ++pastes;
        taker = takeEntry;
    }
    QList<const QMimeData*> drops;
    int pastes = 0;
    reference::ImportedEntrySink taker;
};

class FrameProxyTest : public SubformFixture {
public:
    bool reportsToFrameProxy() const override { return true; }
    void SetUp() override
    {
        reference::collaborators().dragDropHandler = [this] { return dropImport; };
        SubformFixture::SetUp();
    }

    // A text box of the reference form's window with this Tag and text.
    QLineEdit* taggedBox(const QString& tag, const QString& text = QString())
    {
        auto* field = new QLineEdit(window);
        forms::setTag(field, tag);
        field->setText(text);
        field->show();
        return field;
    }

    // What one mouse move did to the tooltip: "hide", "nothing" or the text shown.
    QString tooltipAfterMove(QWidget* field, bool isNewspaperSection)
    {
        tooltip->shown.clear();
        tooltip->hides = 0;
        proxy->HandleMouseMove(field, isNewspaperSection);
        if (tooltip->hides == 1 && tooltip->shown.isEmpty())
            return QStringLiteral("hide");
        if (tooltip->hides == 0 && tooltip->shown.isEmpty())
            return QStringLiteral("nothing");
        if (tooltip->hides != 0 || tooltip->shown.size() != 1)
            return QStringLiteral("%1 hides, %2 shows").arg(tooltip->hides).arg(tooltip->shown.size());
        if (tooltip->shown[0].parent != form->hWnd() || !tooltip->shown[0].addBackground)
            return QStringLiteral("shown elsewhere or without background");
        return QStringLiteral("show:") + tooltip->shown[0].text;
    }

    std::shared_ptr<RecordingDropImport> dropImport = std::make_shared<RecordingDropImport>();
};

struct HelpTextCase {
    const char* tag;  // nullptr: no field
    bool red;
    bool newspaper;
    const char* expected;
};

}  // namespace

TEST_F(FrameProxyTest, HelpTextsByFieldClassKeyAndColour)
{
    const char* author = "show:Do not include degrees or titles, like PhD";
    const char* range = "show:Page number(s) of the entire article";
    const char* cited = "show:Page number(s) of the cited source";
    // The section text is longer than 70 characters: it arrives wrapped.
    const char* section = "show:The section where the article is found. 1st example 1: N. 2nd example: <br>1A";
    const HelpTextCase cases[] = {
        {nullptr, false, false, "hide"},
        {"Author,author", false, false, author},
        {"Author,author", false, true, author},
        {"EmailAuthor,emailAuthor", false, false, author},
        {"Author,Author", false, false, "show:"},  // the class compares exactly
        {"Title,title", false, false, "nothing"},
        {"Title,title", false, true, "nothing"},
        {"PeriodicalPage,page", false, false, cited},
        {"PeriodicalPage,page", false, true, cited},
        {"PeriodicalPageRange,page", false, true, section},
        {"PeriodicalPageRange,page", false, false, range},
        {"PeriodicalPageRange,page", true, false, range},
        {"periodicalPageRange,page", false, true, "show:"},  // the key compares exactly
        {"Page,page", false, false, "show:"},
        {"Notes,notes", false, false, "show:"},
        {"Edition,edition", false, false, "show:"},
        {"PeriodicalPageRange,pages", false, true, "show:"},
    };
    for (const HelpTextCase& c : cases) {
        QLineEdit* field = c.tag ? taggedBox(QString::fromLatin1(c.tag)) : nullptr;
        if (field && c.red)
            forms::setForeColor(field, 255);
        EXPECT_EQ(tooltipAfterMove(field, c.newspaper), QString::fromLatin1(c.expected))
            << (c.tag ? c.tag : "no field") << " red " << c.red << " newspaper " << c.newspaper;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(FrameProxyTest, RedTitleGivesTheCurrentStylesRuleWrapped)
{
    const QString rule = QStringLiteral(
        "Capitalize the first and last words and every principal word; lower-case articles and short prepositions.");
    auto title = std::dynamic_pointer_cast<reference::ITitleTemplate>(controller()->currentModel()->outputTemplate(1));
    ASSERT_TRUE(title);
    title->Reset({.useItalicFont = true,
                  .squareBracketsForTranslation = false,
                  .sentenceCapitalization = false,
                  .capitalizeHyphenatedWord = true,
                  .BookAndArticleRule = rule,
                  .SupportPeriodicalTypes = false,
                  .supportBookTypes = true});
    const auto defaultTitle =
        std::dynamic_pointer_cast<reference::ITitleTemplate>(controller()->DefaultOutputTemplate(1));
    ASSERT_TRUE(defaultTitle);
    ASSERT_NE(defaultTitle->BookAndArticleRule(), rule);

    QLineEdit* field = taggedBox(QStringLiteral("Title,title"), QStringLiteral("The War of the Worlds"));
    forms::setForeColor(field, 255);
    const QString shown = tooltipAfterMove(field, false);
    ASSERT_TRUE(shown.startsWith(QLatin1String("show:"))) << shown.toStdString();
    const QString text = shown.mid(5);
    EXPECT_TRUE(text.contains(QLatin1String(" <br>"))) << text.toStdString();
    for (const QString& line : text.split(QStringLiteral(" <br>")))
        EXPECT_LE(line.size(), 80) << line.toStdString();
    // Without the wrapping's breaks, the hint reads as joined.
    QString joined = text;
    joined.replace(QStringLiteral(" <br>"), QStringLiteral(" "));
    joined.replace(QStringLiteral("  "), QStringLiteral(" "));
    EXPECT_TRUE(joined.startsWith(QStringLiteral("Capitalize only the first word and proper nouns of your title. "
                                                 "Uncapitalize the rest. QuilloPaper will then capitalize your "
                                                 "title according to this rule:")))
        << joined.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("<br><br>")) || text.contains(QLatin1String("<br> <br>")))
        << text.toStdString();
    for (const QString& word : rule.split(u' '))
        EXPECT_TRUE(text.contains(word)) << word.toStdString();
    EXPECT_FALSE(text.contains(defaultTitle->BookAndArticleRule().left(30))) << text.toStdString();

    // ShowTooltip wraps the same way and shows over the reference form.
    tooltip->shown.clear();
    proxy->ShowTooltip(QStringLiteral("short"));
    ASSERT_EQ(tooltip->shown.size(), 1);
    EXPECT_EQ(tooltip->shown[0].text, QStringLiteral("short"));
    EXPECT_EQ(tooltip->shown[0].parent, form->hWnd());
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(FrameProxyTest, ChangeGoesToTheFormThenOpensTheEditorUnlessRefusedOrSuppressed)
{
    EditorRegistration author(0);
    QLineEdit* field = taggedBox(QStringLiteral("Author,author"), QStringLiteral("Jones"));
    QLineEdit* second = taggedBox(QStringLiteral("Role,role"), QStringLiteral("Compiler"));
    const forms::ControlDefaultMember secondControl(second);
    struct Case {
        bool formTakes;
        bool suppress;
        bool editorShown;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        proxy->HideSubform(0);
        form->calls.clear();
        form->widgetChangeAnswer = c.formTakes;
        const int refreshesBefore = author.last() ? int(author.last()->refreshes.size()) : 0;
        proxy->widgetChangeHandler(true, 3, QStringLiteral("Jones"), field, &secondControl, c.suppress);
        // The form hears of the second control only.
        EXPECT_EQ(form->callsOf(QStringLiteral("widgetChangeHandler")),
                  QStringList{QStringLiteral("widgetChangeHandler key 3=Jones Compiler")})
            << c.formTakes << c.suppress;
        const bool shown = author.last() && author.last()->isVisible();
        EXPECT_EQ(shown, c.editorShown) << c.formTakes << c.suppress;
        if (c.editorShown) {
            // The editor of the first control's class, with the second's value.
            ASSERT_EQ(author.last()->refreshes.size(), refreshesBefore + 1);
            EXPECT_EQ(author.last()->refreshes.last(), QStringLiteral("Jones|Compiler"));
            EXPECT_EQ(proxy->subformUtilities()->parentWidget(), field);
        }
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(FrameProxyTest, DateExitRewritesWithTheDefaultFormats)
{
    controller()->currentModel()->formatterSettings()->setAccessDateFormat(QStringLiteral("d mmmm yyyy"));
    QLineEdit* field = taggedBox(QStringLiteral("AccessDate,accessDate"));
    const struct {
        const char* typed;
        bool isAccessDate;
        const char* written;
    } cases[] = {
        {"Jan 5 2005", true, "January 5, 2005"},
        {"5 Jan 2005", true, "January 5, 2005"},
        {"soon", true, "soon"},
        {"2005", false, "2005"},
        {"n.d.", false, "n.d."},
    };
    for (const auto& c : cases) {
        field->setText(QString::fromLatin1(c.typed));
        proxy->HandleDateExit(field, c.isAccessDate);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.written)) << c.typed;
    }
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(FrameProxyTest, DefaultsAndForwardsReachTheUtilities)
{
    EditorRegistration author(0);
    QLineEdit* edited = taggedBox(QStringLiteral("Author,author"), QStringLiteral("Jones"));
    proxy->ShowSubform(edited, nullptr, false);
    ASSERT_TRUE(author.last() && author.last()->isVisible());
    EXPECT_EQ(author.last()->refreshes, QStringList{QStringLiteral("Jones|")});
    EXPECT_EQ(proxy->subformUtilities()->parentWidget(), edited);

    // ProcessTextField(field): code -1 (trimmed only, not the author
    // template's normal form), not preprocessed, the editor hidden.
    QLineEdit* left = taggedBox(QStringLiteral("Author,author"), QStringLiteral("  Mary Jones  "));
    proxy->ProcessTextField(left);
    EXPECT_EQ(left->text(), QStringLiteral("Mary Jones"));
    EXPECT_FALSE(author.last() && author.last()->isVisible());
    EXPECT_EQ(proxy->subformUtilities()->parentWidget(), nullptr);

    // No search library: no search controller.
    EXPECT_EQ(proxy->SearchController(), nullptr);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(FrameProxyTest, HideWithoutCommandLeavesTheSearchFormAndTheLastHolderClosesIt)
{
    SearchLibraryRegistration search;
    auto own = std::make_shared<reference::ReferenceFrameProxy>(formSource(), controller);
    QLineEdit* searchBox = taggedBox(QStringLiteral("search"), QStringLiteral("whale"));
    const forms::ControlDefaultMember itself(searchBox);
    own->ShowSubform(searchBox, &itself, false);
    ASSERT_TRUE(search.library->form);
    EXPECT_TRUE(search.library->form->isVisible());
    EXPECT_EQ(own->SearchController(), search.library->controller);

    // HideSubform() is an ordinary hide (command 0): the search form stays.
    own->HideSubform();
    EXPECT_TRUE(search.library->form->isVisible());
    // A second holder keeps it; the last one to let go closes it (command 2).
    std::shared_ptr<frames::IReferenceFrameHost> container = own;
    own.reset();
    EXPECT_TRUE(search.library->form && search.library->form->isVisible());
    container.reset();
    EXPECT_FALSE(search.library->form && search.library->form->isVisible());
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}

TEST_F(FrameProxyTest, DropsAndPastesGoToItsOwnImport)
{
    ASSERT_EQ(proxy->dragDropHandler(), dropImport);
    QMimeData data;
    data.setText(QStringLiteral("Jones, Mary. A Book. 2005."));
    proxy->HandleDragDrop(&data);
    EXPECT_EQ(dropImport->drops, QList<const QMimeData*>{&data});
    EXPECT_EQ(dropImport->pastes, 0);
    proxy->ProcessClipboardPaste();
    EXPECT_EQ(dropImport->pastes, 1);
    EXPECT_EQ(dropImport->drops.size(), 1);
    // The references the import reads go into the form.
    ASSERT_TRUE(dropImport->taker);
    reference::ImportedEntry entry{QStringLiteral("Jones, Mary. A Book. 2005."),
                                   QStringLiteral("A Book"),
                                   {},
                                   2,
                                   QStringLiteral("Roe, Ann"),
                                   true,
                                   false};
    dropImport->taker(entry);
    EXPECT_EQ(
        form->callsOf(QStringLiteral("SynchronizeToText")),
        QStringList{QStringLiteral("SynchronizeToText Roe, Ann|Jones, Mary. A Book. 2005.|A Book| 2 store quiet")});

    // Without an installed import a drop and a paste do nothing.
    reference::collaborators().dragDropHandler = nullptr;
    auto bare = std::make_shared<reference::ReferenceFrameProxy>(formSource(), controller);
    EXPECT_EQ(bare->dragDropHandler(), nullptr);
    bare->HandleDragDrop(&data);
    bare->ProcessClipboardPaste();
    EXPECT_EQ(dropImport->drops.size(), 1);
    EXPECT_EQ(dropImport->pastes, 1);
    EXPECT_TRUE(errors->questions.isEmpty()) << errorText();
}
