// The reference form says why it refuses: whenever Add, Insert and "Insert
// and Close" are off, its instructions line names the field the entry still
// lacks, or says that the style has no template for the kind (whose author
// box then holds a hint no key edits); a form a style's rule refuses shows
// the rule's reason and stays out of the document; keys typed while the form
// has the focus stay in the form and never reach the document. Driven by
// mouse and key events to the focused widget.
#include "platform/forms/ControlEvents.h"
#include "platform/word/om/Range.h"
#include "references/frames/Book.h"
#include "references/frames/FrameProxy.h"
#include "references/frames/Main2.h"
#include "references/frames/Periodical.h"
#include "references/frames/Website.h"
#include "references/frames/Reference.h"
#include "styles/ama/Main2.h"
#include "styles/apa/Main2.h"
#include "styles/mla/Main2.h"
#include "tests/references/form/TurabianFormFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace quillo;
using namespace quillo::test;

namespace {

class InsertReason : public TurabianFormFixture {
public:
    reference::FootnoteForm& shown()
    {
        reference::FootnoteForm& form = realForm();
        form.ShowForm(false);
        if (!QTest::qWaitForWindowExposed(&form))
            throw std::runtime_error("the reference form was not exposed");
        return form;
    }
    template <class Pane>
    Pane* pane(int kind)
    {
        return realForm().frameContainer()->widget()->findChild<Pane*>(frames::Main2::frameName(kind),
                                                                       Qt::FindDirectChildrenOnly);
    }
    QString instructions() { return realForm().ReferenceInstructionsLabel()->text(); }
    bool buttonsOn()
    {
        reference::FootnoteForm& f = realForm();
        const bool on = f.InsertButton()->isEnabled();
        EXPECT_EQ(f.InsertAndCloseButton()->isEnabled(), on);
        EXPECT_EQ(f.UpdateButton()->isEnabled(), on);
        return on;
    }
};

}  // namespace

TEST_F(InsertReason, TheInstructionsLineNamesTheMissingFieldWhileTheButtonsAreOff)
{
    reference::FootnoteForm& form = shown();
    form.actions().clear(true);
    ASSERT_EQ(controller()->currentModelType(), 0);
    EXPECT_FALSE(buttonsOn());
    EXPECT_EQ(instructions(), QStringLiteral("Enter the Title to add or insert this reference"));

    auto* book = pane<frames::Book>(0);
    ASSERT_NE(book, nullptr);
    clickAndType(book->TextBox(kBookAuthor), QStringLiteral("Jane Doe"));
    EXPECT_FALSE(buttonsOn());
    clickAndType(book->TextBox(kBookTitle), QStringLiteral("Rivers of the North"));
    EXPECT_TRUE(buttonsOn());
    EXPECT_EQ(instructions(), QString::fromLatin1(reference::FootnoteForm::kInstructionsCaption));

    // A web page is keyed by its address: a title alone is not enough.
    forms::setListIndex(form.ReferenceTypeComboBox(), 3);
    ASSERT_EQ(controller()->currentModelType(), 3);
    auto* web = pane<frames::Website>(3);
    ASSERT_NE(web, nullptr);
    clickAndType(web->TextBox(1), QStringLiteral("River Stories"));
    EXPECT_FALSE(buttonsOn());
    EXPECT_EQ(instructions(), QStringLiteral("Enter the Website to add or insert this reference"));
    clickAndType(web->TextBox(5), QStringLiteral("rivers.example.org"));
    EXPECT_TRUE(buttonsOn());
}

TEST_F(InsertReason, AKindTheStyleCannotWriteSaysSo)
{
    useStyle<apa::Main2>(1, QStringLiteral("APA"));
    reference::FootnoteForm& form = shown();
    forms::setListIndex(form.ReferenceTypeComboBox(), 2);
    ASSERT_EQ(controller()->currentModelType(), 2);
    controller()->currentModel()->currentItem()->setTitle(QStringLiteral("Atlas of Harbors"));
    form.ToggleInsertButtons();
    EXPECT_FALSE(buttonsOn());
    EXPECT_EQ(instructions(),
              QStringLiteral("The chosen style has no template for this kind of reference: choose another kind"));
}

TEST_F(InsertReason, KeysTypedInTheFormNeverReachTheDocument)
{
    doc->Content()->setText(QStringLiteral("My paper."));
    const QString before = doc->Content()->Text();
    reference::FootnoteForm& form = shown();
    form.actions().clear(true);
    auto* book = pane<frames::Book>(0);
    ASSERT_NE(book, nullptr);
    clickAndType(book->TextBox(kBookTitle), QStringLiteral("Rivers of the North. A sentence typed on."));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space})
        QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(doc->Content()->Text(), before);
    EXPECT_TRUE(book->TextBox(kBookTitle)->text().startsWith(QStringLiteral("Rivers of the North")));
}

// AMA enters a reference work as a book: the author box of the kind shows
// the hint, greyed, and no key typed into the form changes it.
TEST_F(InsertReason, TheUnsupportedKindsHintIsNoTextToEdit)
{
    useStyle<ama::Main2>(0, QStringLiteral("AMA"));
    reference::FootnoteForm& form = shown();
    forms::setListIndex(form.ReferenceTypeComboBox(), 2);
    ASSERT_EQ(controller()->currentModelType(), 2);
    auto* work = pane<frames::Reference>(2);
    ASSERT_NE(work, nullptr);
    QLineEdit* author = nullptr;
    for (QLineEdit* box : work->findChildren<QLineEdit*>())
        if (box->text().contains(QStringLiteral("template instead")))
            author = box;
    ASSERT_NE(author, nullptr);
    EXPECT_FALSE(author->isEnabled());
    // A click and keys leave the hint as it is.
    QTest::mouseClick(author, Qt::LeftButton);
    if (QApplication::focusWidget())
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Smith"));
    EXPECT_EQ(author->text(), frames::kUnsupportedReferenceText);
    // Back to books the author box is free again, and still refused after.
    forms::setListIndex(form.ReferenceTypeComboBox(), 0);
    EXPECT_TRUE(pane<frames::Book>(0)->TextBox(kBookAuthor)->isEnabled());
    forms::setListIndex(form.ReferenceTypeComboBox(), 2);
    EXPECT_FALSE(author->isEnabled());
    EXPECT_EQ(author->text(), frames::kUnsupportedReferenceText);
}

// Each style's disable rules as a person meets them: the refused form's pane
// shows the style's reason and its "Generate this" box is off, so nothing of
// that form reaches the document.
TEST_F(InsertReason, EveryRefusedFormShowsItsReasonAndStaysOutOfTheDocument)
{
    const QString lq = QString(QChar(0x201C));
    reference::FootnoteForm& form = shown();
    // Turabian: a newspaper article is cited in notes only.
    forms::setListIndex(form.ReferenceTypeComboBox(), 1);
    auto* periodical = pane<frames::Periodical>(1);
    ASSERT_NE(periodical, nullptr);
    QTest::mouseClick(periodical->OptionButton(2), Qt::LeftButton);
    EXPECT_TRUE(form.RichTextBox()(1)->Text().trimmed().startsWith(lq + QStringLiteral("You generally need not")))
        << form.RichTextBox()(1)->Text().toStdString();
    EXPECT_FALSE(form.shouldOutput(true));
    EXPECT_TRUE(form.shouldOutput(false));
    // Turabian: an e-mail message is cited in notes only.
    forms::setListIndex(form.ReferenceTypeComboBox(), 4);
    EXPECT_TRUE(form.RichTextBox()(1)->Text().trimmed().startsWith(lq + QStringLiteral("Cite conversations")))
        << form.RichTextBox()(1)->Text().toStdString();
    EXPECT_FALSE(form.shouldOutput(true));
}

// An MLA web page is cited in the text like every kind: no rule refuses it.
TEST_F(InsertReason, AnMlaWebPageIsCitedByItsTitle)
{
    useStyle<mla::Main2>(2, QStringLiteral("MLA"));
    reference::FootnoteForm& form = shown();
    forms::setListIndex(form.ReferenceTypeComboBox(), 3);
    ASSERT_EQ(controller()->currentModelType(), 3);
    auto* web = pane<frames::Website>(3);
    ASSERT_NE(web, nullptr);
    clickAndType(web->TextBox(1), QStringLiteral("River Stories"));
    clickAndType(web->TextBox(5), QStringLiteral("rivers.example.org"));
    EXPECT_EQ(form.RichTextBox()(0)->Text().trimmed(), QStringLiteral("(\u201CRiver Stories\u201D)"));
    EXPECT_TRUE(form.shouldOutput(false));
    EXPECT_TRUE(form.shouldOutput(true));
}
