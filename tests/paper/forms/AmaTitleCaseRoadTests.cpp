// Titles typed into an AMA paper's reference form as a student types them,
// in lower case: a book's title is written in headline style, each major
// word capitalised, and the title editor that opens beside the form says
// so; an article's title and a chapter's stay in sentence style, as typed.
// The entry is read in the list and in the saved .docx; the expected texts
// are written by hand from AMA 10 (3.9.1).
#include "references/editors/TitleForm.h"
#include "tests/paper/forms/PaperWalkRoad.h"

#include <QLabel>

namespace quillo::test {
namespace {

class AmaTitleCaseRoad : public PaperWalkRoad {
protected:
    // Types `text` into the title field of the open form as a person does
    // (a click, then keys to the focused box) and answers the rule the
    // title editor shows beside the form, closing the editor with OK.
    QString typeTitle(QDialog* form, const QString& tag, const QString& text)
    {
        QLineEdit* field = entryField(form, tag);
        if (!field) {
            ADD_FAILURE() << "no visible field " << tag.toStdString();
            return {};
        }
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form, 1000);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        (void)QTest::qWaitFor([field] { return field->hasFocus(); }, 1000);
        typeKeys(text);
        (void)QTest::qWaitFor([] { return shownFieldEditor() != nullptr; }, 1000);
        auto* editor = dynamic_cast<template_::TitleForm*>(shownFieldEditor());
        if (!editor) {
            ADD_FAILURE() << "no title editor beside the form";
            return {};
        }
        const QString rule = editor->RuleLabel()->text();
        press(editor->OKButton());
        host::drainEvents(2000);
        return rule;
    }
};

TEST_F(AmaTitleCaseRoad, ABookTitleIsInHeadlineStyleAndItsEditorSaysSo)
{
    setUpPaper(QStringLiteral("AMA"));
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    typeField(entryField(form, QStringLiteral("Author,author")), QStringLiteral("Garfield, S"));
    const QString rule =
        typeTitle(form, QStringLiteral("Title,title"), QStringLiteral("just my type: a book about fonts"));
    EXPECT_TRUE(rule.contains(QLatin1String("capitalize the first letter of each major word"))) << rule.toStdString();
    typeField(entryField(form, QStringLiteral("Place")), QStringLiteral("New York, NY"));
    typeField(entryField(form, QStringLiteral("Publisher,publisher")), QStringLiteral("Gotham Books"));
    typeField(entryField(form, QStringLiteral("Year,year")), QStringLiteral("2010"));
    insertShown();
    // "About", a preposition of more than three letters, takes its capital.
    const QString expected =
        QStringLiteral("Garfield S. Just My Type: A Book About Fonts. New York, NY: Gotham Books; 2010.");
    EXPECT_EQ(listEntries(), QStringList{expected});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("ama-book-title.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(expected)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// A chapter keeps its sentence style in a book whose title is in headline
// style ("In: ... eds. Title In Headline Style").
TEST_F(AmaTitleCaseRoad, AChapterTitleStaysInSentenceStyleBeforeItsBookInHeadlineStyle)
{
    setUpPaper(QStringLiteral("AMA"));
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    typeField(entryField(form, QStringLiteral("Author,author")), QStringLiteral("Haybron, DM"));
    typeField(entryField(form, QStringLiteral("SubWork,title")),
              QStringLiteral("philosophy and the science of subjective well-being"));
    typeTitle(form, QStringLiteral("Title,title"), QStringLiteral("the science of subjective well-being"));
    typeField(entryField(form, QStringLiteral("CompilerOrEditor,editor")), QStringLiteral("Eid M, Larsen RJ"));
    typeField(entryField(form, QStringLiteral("Place")), QStringLiteral("New York, NY"));
    typeField(entryField(form, QStringLiteral("Publisher,publisher")), QStringLiteral("Guilford Press"));
    typeField(entryField(form, QStringLiteral("Year,year")), QStringLiteral("2008"));
    typeField(entryField(form, QStringLiteral("Page,page")), QStringLiteral("17-43"));
    insertShown();
    const QString expected = QStringLiteral(
        "Haybron DM. Philosophy and the science of subjective well-being. In: Eid M, Larsen RJ, eds. The Science of "
        "Subjective Well-Being. New York, NY: Guilford Press; 2008:17-43.");
    EXPECT_EQ(listEntries(), QStringList{expected});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("ama-chapter-title.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(expected)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// A chapter's subtitle keeps the small letter typed after the colon, as an
// article's does (AMA 10, 3.13.2: "Drug allergy: desensitization and
// treatment of reactions to antibiotics and aspirin"), typed key by key into
// the chapter's box and through its title editor's OK; the book's title
// beside it stays in headline style.
TEST_F(AmaTitleCaseRoad, AChapterSubtitleAfterAColonStaysInLowerCase)
{
    setUpPaper(QStringLiteral("AMA"));
    QDialog* form = openNewEntry(0);
    ASSERT_NE(form, nullptr);
    typeField(entryField(form, QStringLiteral("Author,author")), QStringLiteral("Solensky, R"));
    const QString rule = typeTitle(
        form, QStringLiteral("SubWork,title"),
        QStringLiteral("drug allergy: desensitization and treatment of reactions to antibiotics and aspirin"));
    EXPECT_TRUE(rule.contains(QLatin1String("capitalize only (1) the first letter of the first word")))
        << rule.toStdString();
    typeTitle(form, QStringLiteral("Title,title"), QStringLiteral("allergens and allergen immunotherapy"));
    typeField(entryField(form, QStringLiteral("CompilerOrEditor,editor")),
              QStringLiteral("Lockey RF, Bukantz SC, Bousquet J"));
    typeField(entryField(form, QStringLiteral("Edition,edition")), QStringLiteral("3rd"));
    typeField(entryField(form, QStringLiteral("Place")), QStringLiteral("New York, NY"));
    typeField(entryField(form, QStringLiteral("Publisher,publisher")), QStringLiteral("Marcel Dekker"));
    typeField(entryField(form, QStringLiteral("Year,year")), QStringLiteral("2004"));
    typeField(entryField(form, QStringLiteral("Page,page")), QStringLiteral("585-606"));
    insertShown();
    const QString expected = QStringLiteral(
        "Solensky R. Drug allergy: desensitization and treatment of reactions to antibiotics and aspirin. In: Lockey "
        "RF, Bukantz SC, Bousquet J, eds. Allergens and Allergen Immunotherapy. 3rd ed. New York, NY: Marcel Dekker; "
        "2004:585-606.");
    EXPECT_EQ(listEntries(), QStringList{expected});
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("ama-chapter-subtitle.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(expected)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

TEST_F(AmaTitleCaseRoad, AnArticleTitleStaysInSentenceStyle)
{
    setUpPaper(QStringLiteral("AMA"));
    const auto [citation, entry] =
        typeWork(1,
                 {{"PeriodicalAuthor,author", "Karpicke, JD, and Roediger, HL"},
                  {"PeriodicalArticleTitle,articletitle", "the critical importance of retrieval for learning"},
                  {"PeriodicalTitle,headingTitleKey", "Science"},
                  {"PeriodicalDate,date", "2008"},
                  {"PeriodicalVolume", "319"},
                  {"PeriodicalNumber", "5865"},
                  {"PeriodicalPageRange,page", "966-968"}},
                 QStringLiteral("Journal"));
    const QString expected = QStringLiteral("Karpicke JD, Roediger HL. The critical importance of retrieval for "
                                            "learning. Science. 2008;319(5865):966-968.");
    EXPECT_EQ(listEntries(), QStringList{expected});
    const QStringList paragraphs = partParagraphs(saved(QStringLiteral("ama-article-title.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(expected)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

// The article box keeps the subtitle's first word as typed, in lower case
// after the colon; its title editor shows AMA's rule and its OK stores the
// title as the rule gives it.
TEST_F(AmaTitleCaseRoad, AnArticleSubtitleAfterAColonStaysInLowerCase)
{
    setUpPaper(QStringLiteral("AMA"));
    QDialog* form = openNewEntry(1, QStringLiteral("Journal"));
    ASSERT_NE(form, nullptr);
    typeField(entryField(form, QStringLiteral("PeriodicalAuthor,author")),
              QStringLiteral("Tversky, A, and Kahneman, D"));
    const QString rule = typeTitle(form, QStringLiteral("PeriodicalArticleTitle,articletitle"),
                                   QStringLiteral("judgment under uncertainty: heuristics and biases"));
    EXPECT_TRUE(rule.contains(QLatin1String("(AMA 3.9.1)"))) << rule.toStdString();
    typeField(entryField(form, QStringLiteral("PeriodicalTitle,headingTitleKey")), QStringLiteral("Science"));
    typeField(entryField(form, QStringLiteral("PeriodicalDate,date")), QStringLiteral("1974"));
    typeField(entryField(form, QStringLiteral("PeriodicalVolume")), QStringLiteral("185"));
    typeField(entryField(form, QStringLiteral("PeriodicalPageRange,page")), QStringLiteral("1124-1131"));
    insertShown();
    const QString expected = QStringLiteral(
        "Tversky A, Kahneman D. Judgment under uncertainty: heuristics and biases. Science. 1974;185:1124-1131.");
    EXPECT_EQ(listEntries(), QStringList{expected});
    const QStringList paragraphs =
        partParagraphs(saved(QStringLiteral("ama-article-subtitle.docx")), "word/document.xml");
    EXPECT_TRUE(paragraphs.contains(expected)) << paragraphs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::test
