// The title editor built by the field-editor host with the controller's
// title templates and a style's: the Refers-to list of one-type and
// book-type styles, what a field text loads and OK sends, the translation
// box's text through type switches, the boxes' change and leaving rules,
// the list that each style gets from the controller's long-lived template,
// the layout, and the ways of ending.
#include "platform/forms/Appearance.h"
#include "platform/forms/Twips.h"
#include "references/editors/TitleForm.h"
#include "tests/references/editors/EditorFormFixture.h"
#include "tests/support/EditorHost.h"
#include "tests/support/TitleTemplates.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::TitleForm;

namespace {

class TitleFormTest : public EditorFormFixture<TitleForm> {
protected:
    ObjectPtr apa() { return titleTemplateWith(apaTitleOptions()); }
    ObjectPtr ama() { return titleTemplateWith(amaTitleOptions()); }
    std::shared_ptr<reference::ITitleTemplate> fieldTemplate(qint16 code = TitleForm::kFieldType)
    {
        return std::dynamic_pointer_cast<reference::ITitleTemplate>(controller.DefaultOutputTemplate(code));
    }
    static QStringList items(const TitleForm* f)
    {
        QStringList out;
        for (int i = 0; i < f->BracketCombo()->count(); ++i)
            out << f->BracketCombo()->itemText(i);
        return out;
    }
    QStringList sentValues() const
    {
        QStringList s;
        for (const QString& c : h.stub->calls)
            if (c.startsWith(QLatin1String("SetParentWidgetsValue")))
                s << c;
        return s;
    }
    // Ends the open editor from the host and lets it go.
    void closeEditor()
    {
        h.host->HideForm(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Makes the editor the active window, so that focus moves within it.
    static void activate(TitleForm* f)
    {
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }
};

TEST_F(TitleFormTest, AOneTypeStyleHidesTheListAndWidensTheTranslationBox)
{
    for (const char* style : {"turabian", "ama"}) {
        SCOPED_TRACE(style);
        h.stub->calls.clear();
        const ObjectPtr model = QString::fromLatin1(style) == "ama" ? ama() : turabianTemplate();
        TitleForm* f = open(QStringLiteral("Il principe (The Prince)"), model);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->BracketCombo()->isHidden());
        EXPECT_EQ(f->BracketCombo()->count(), 0);
        EXPECT_FALSE(f->Labels(2)->isHidden()) << "\"Refers to\" stays";
        forms::RichTextBox* translation = f->RichTextBox(2);
        EXPECT_TRUE(translation->Visible());
        EXPECT_EQ(translation->Text(), "The Prince");
        EXPECT_EQ(forms::leftTwips(translation), 915);
        EXPECT_EQ(forms::leftTwips(translation) + forms::widthTwips(translation), 5655);
        EXPECT_EQ(f->RichTextBox(0)->Text(), "Il principe");

        // A later load keeps the widened place.
        EXPECT_TRUE(h.show(TitleForm::kFieldType, QStringLiteral("War (Guerre)"), defaultTemplate(), model, QString()));
        EXPECT_EQ(translation->Text(), "Guerre");
        EXPECT_EQ(forms::leftTwips(translation), 915);
        EXPECT_EQ(forms::widthTwips(translation), 4740);

        // OK writes the box as the translation, a type name included.
        forms::setText(translation, QStringLiteral("Monograph"));
        f->OKButton()->click();
        EXPECT_EQ(fieldTemplate()->translation(), "Monograph");
        EXPECT_EQ(sentValues(), QStringList{"SetParentWidgetsValue(War [Monograph],)"});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TitleFormTest, BookTypesSelectTheBracketedTypeOrTheTranslation)
{
    struct Case {
        const char* field;
        const char* title;
        const char* subTitle;
        const char* selected;
        bool translationShown;
        const char* translationBox;
        const char* sentOnOk;
        const char* translationOnOk;
    };
    const Case cases[] = {
        {"The Prince: A Study [Monograph]", "The Prince", "A Study", "Monograph", false, "",
         "The Prince: A Study [Monograph]", "Monograph"},
        {"Il principe (The Prince)", "Il principe", "", "English translation", true, "The Prince",
         "Il principe [The Prince]", "The Prince"},
        {"Il principe [monograph]", "Il principe", "", "Monograph", false, "", "Il principe [Monograph]", "Monograph"},
        {"Il principe", "Il principe", "", "English translation", true, "", "Il principe", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        h.stub->calls.clear();
        TitleForm* f = open(QString::fromUtf8(c.field), apa());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->RichTextBox(0)->Text(), c.title);
        EXPECT_EQ(f->RichTextBox(1)->Text(), c.subTitle);
        EXPECT_FALSE(f->BracketCombo()->isHidden());
        EXPECT_EQ(items(f), (QStringList{"English translation", "Monograph"}));
        EXPECT_EQ(f->BracketCombo()->currentText(), c.selected);
        EXPECT_EQ(f->RichTextBox(2)->Visible(), c.translationShown);
        EXPECT_EQ(f->RichTextBox(2)->Text(), c.translationBox);
        EXPECT_EQ(forms::leftTwips(f->RichTextBox(2)), 2910);
        EXPECT_EQ(f->CorrectedTitle()->text(), c.sentOnOk) << "the preview renders as OK does";
        EXPECT_EQ(f->RuleLabel()->text(), apaTitleOptions().BookAndArticleRule);
        if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty() && &c == cases)
            f->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/title-editor-book-types.png"));
        f->OKButton()->click();
        EXPECT_EQ(sentValues(), QStringList{QStringLiteral("SetParentWidgetsValue(%1,)").arg(c.sentOnOk)});
        EXPECT_EQ(fieldTemplate()->translation(), c.translationOnOk);
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(1)"), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TitleFormTest, ATypedTranslationReachesThePreviewAndOkAndSurvivesTypeSwitches)
{
    TitleForm* f = open(QStringLiteral("Il principe"), apa());
    ASSERT_NE(f, nullptr);
    activate(f);
    f->RichTextBox(2)->setFocus();
    QTest::keyClicks(f->RichTextBox(2), QStringLiteral("The Ruler"));
    EXPECT_EQ(f->CorrectedTitle()->text(), "Il principe [The Ruler]");

    // Monograph hides the box, keeping its text; the translation comes back with it.
    f->BracketCombo()->setCurrentIndex(1);
    EXPECT_FALSE(f->RichTextBox(2)->Visible());
    EXPECT_EQ(f->RichTextBox(2)->Text(), "The Ruler");
    EXPECT_EQ(f->CorrectedTitle()->text(), "Il principe [Monograph]");
    f->BracketCombo()->setCurrentIndex(0);
    EXPECT_TRUE(f->RichTextBox(2)->Visible());
    EXPECT_EQ(f->RichTextBox(2)->Text(), "The Ruler");
    EXPECT_EQ(f->CorrectedTitle()->text(), "Il principe [The Ruler]");

    f->OKButton()->click();
    EXPECT_EQ(sentValues(), QStringList{"SetParentWidgetsValue(Il principe [The Ruler],)"});
    EXPECT_EQ(fieldTemplate()->translation(), "The Ruler");
}

TEST_F(TitleFormTest, OkWithATypeOtherThanTranslationSendsTheTypeWhateverTheHiddenBoxHolds)
{
    TitleForm* f = open(QStringLiteral("Il principe (The Prince)"), apa());
    ASSERT_NE(f, nullptr);
    f->BracketCombo()->setCurrentIndex(1);
    f->OKButton()->click();
    EXPECT_EQ(sentValues(), QStringList{"SetParentWidgetsValue(Il principe [Monograph],)"});
    EXPECT_EQ(fieldTemplate()->TitleType(), "Monograph");
}

TEST_F(TitleFormTest, TheTitleBoxAloneEnablesTheSubtitleWhichKeepsItsText)
{
    TitleForm* f = open(QStringLiteral("W: A Study"), apa());
    ASSERT_NE(f, nullptr);
    activate(f);
    forms::RichTextBox* title = f->RichTextBox(0);
    EXPECT_TRUE(f->RichTextBox(1)->Enabled());
    title->setFocus();
    QTest::keyClick(title, Qt::Key_End);
    QTest::keyClick(title, Qt::Key_Backspace);
    EXPECT_FALSE(f->RichTextBox(1)->Enabled());
    EXPECT_FALSE(f->Labels(1)->isEnabled());
    EXPECT_EQ(f->RichTextBox(1)->Text(), "A Study");
    QTest::keyClicks(title, QStringLiteral("R"));
    EXPECT_TRUE(f->RichTextBox(1)->Enabled());
    EXPECT_TRUE(f->Labels(1)->isEnabled());
    EXPECT_EQ(f->CorrectedTitle()->text(), "R: A Study");

    // An empty field: the subtitle starts disabled; its text stays out of the way.
    EXPECT_TRUE(h.show(TitleForm::kFieldType, QString(), defaultTemplate(), apa(), QString()));
    EXPECT_FALSE(f->RichTextBox(1)->Enabled());
    EXPECT_FALSE(f->Labels(1)->isEnabled());
}

TEST_F(TitleFormTest, APastedLineBreakBecomesOneBlankInEveryBox)
{
    TitleForm* f = open(QStringLiteral("Il principe"), apa());
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        forms::RichTextBox* box = f->RichTextBox(i);
        forms::setText(box, QStringLiteral("x"));
        QTextCursor c = box->textCursor();
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("War\nand Peace"));  // a paste of two lines
        EXPECT_EQ(box->Text(), "xWar and Peace");
    }
    // A word typed with a small letter and a capital inside keeps them.
    EXPECT_EQ(f->CorrectedTitle()->text(), "xWar and Peace: xWar and Peace [xWar and Peace]");
}

TEST_F(TitleFormTest, LeavingABoxTrimsItAndCapitalisesItsFirstLetterOkDoesNeither)
{
    TitleForm* f = open(QString(), apa());
    ASSERT_NE(f, nullptr);
    activate(f);
    forms::RichTextBox* title = f->RichTextBox(0);
    title->setFocus();
    QTest::keyClicks(title, QStringLiteral("  the age of reason "));
    f->RichTextBox(2)->setFocus();
    EXPECT_EQ(title->Text(), "The age of reason");

    // Enter presses OK without leaving the box.
    QTest::keyClicks(f->RichTextBox(2), QStringLiteral(" la raison"));
    QTest::keyClick(f->RichTextBox(2), Qt::Key_Return);
    EXPECT_EQ(fieldTemplate()->translation(), " la raison");
    EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(1)"), 1);
}

TEST_F(TitleFormTest, EachStyleGetsItsOwnListFromTheControllersLongLivedTemplate)
{
    struct Step {
        const char* style;
        QStringList items;
        bool listHidden;
    };
    const Step steps[] = {{"apa", {"English translation", "Monograph"}, false},
                          {"turabian", {}, true},
                          {"apa", {"English translation", "Monograph"}, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.style);
        const bool apaStyle = QString::fromLatin1(s.style) == "apa";
        TitleForm* f = open(QStringLiteral("Il principe [Monograph]"), apaStyle ? apa() : turabianTemplate());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(items(f), s.items);
        EXPECT_EQ(f->BracketCombo()->isHidden(), s.listHidden);
        // Without book types the bracketed "Monograph" is a translation.
        EXPECT_EQ(f->RichTextBox(2)->Text(), apaStyle ? "" : "Monograph");
        closeEditor();
    }
}

TEST_F(TitleFormTest, APeriodicalTitleListsTheNineTypesAndEndsWithCodeOne)
{
    TitleForm* f =
        h.open<TitleForm>(TitleForm::kPeriodicalFieldType, QStringLiteral("Vaccines [editorial]"),
                          controller.DefaultOutputTemplate(TitleForm::kPeriodicalFieldType), apa(), QString());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(items(f).size(), 9);
    EXPECT_EQ(f->BracketCombo()->currentText(), "Editorial");
    EXPECT_FALSE(f->RichTextBox(2)->Visible());
    f->OKButton()->click();
    EXPECT_EQ(sentValues(), QStringList{"SetParentWidgetsValue(Vaccines [Editorial],)"});
    EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(1)"), 1);
    EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(2)"), 0);
}

TEST_F(TitleFormTest, ATypeTheKeptListLacksIsAddedAndSelected)
{
    // The list is filled once, from the first style's types; a later
    // template of another style names a type it lacks.
    TitleForm* f = open(QStringLiteral("War [Monograph]"), apa());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(h.show(TitleForm::kFieldType, QStringLiteral("Vaccines [Editorial]"),
                       controller.DefaultOutputTemplate(TitleForm::kPeriodicalFieldType), apa(), QString()));
    EXPECT_EQ(items(f), (QStringList{"English translation", "Monograph", "Editorial"}));
    EXPECT_EQ(f->BracketCombo()->currentText(), "Editorial");
    // The style's template knows no such type: its preview leaves it out,
    // while OK writes it into the field's template, which lists it.
    EXPECT_EQ(f->CorrectedTitle()->text(), "Vaccines");
    f->OKButton()->click();
    EXPECT_EQ(sentValues(), QStringList{"SetParentWidgetsValue(Vaccines [Editorial],)"});
}

TEST_F(TitleFormTest, EveryWayOfEndingReportsTerminateOneAndOnlyOkWrites)
{
    struct Case {
        const char* name;
        qint16 code;
        std::function<void(TitleForm*)> end;
        bool writes;
    };
    const Case cases[] = {
        {"OK", 1, [](TitleForm* f) { f->OKButton()->click(); }, true},
        {"OK on a periodical title", 2, [](TitleForm* f) { f->OKButton()->click(); }, true},
        {"Cancel", 2, [](TitleForm* f) { f->CancelButton()->click(); }, false},
        {"Esc", 1, [](TitleForm* f) { QTest::keyClick(f->RichTextBox(0), Qt::Key_Escape); }, false},
        {"close box", 1, [](TitleForm* f) { f->close(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.stub->calls.clear();
        TitleForm* f = h.open<TitleForm>(c.code, QStringLiteral("War"), controller.DefaultOutputTemplate(c.code), apa(),
                                         QString());
        ASSERT_NE(f, nullptr);
        c.end(f);
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(1)"), 1);
        EXPECT_EQ(sentValues(), c.writes ? QStringList{"SetParentWidgetsValue(War,)"} : QStringList());
        EXPECT_EQ(forms::widgetOf(h.host->hwnd()), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TitleFormTest, LayoutCaptionsFontsAndTabOrder)
{
    TitleForm* f = open(QStringLiteral("War"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Enter Title Information");
    EXPECT_EQ(f->size(), forms::twipsSize(5775, 5775));
    EXPECT_EQ(f->TitleLabel(2)->text(), "Step 2) Let Quillo Paper do the rest");
    EXPECT_EQ(f->Labels(9)->text(), "Quillo Paper has corrected your title according to the following rule. Click "
                                    "OK when you are satisfied with your title.");
    EXPECT_TRUE(f->Labels(9)->wordWrap());
    EXPECT_TRUE(f->RuleLabel()->wordWrap());
    EXPECT_TRUE(f->CorrectedTitle()->font().underline());
    EXPECT_EQ(f->TitleLabel(0)->font().pixelSize(), 16);
    EXPECT_EQ(f->TitleLabel(1)->font().pixelSize(), 13);
    EXPECT_TRUE(f->TitleLabel(1)->font().bold());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(forms::foreColor(f->HighlightLabel(i)), forms::rgb(0, 0, 0)) << "black once initialised";
    // Every one-line caption is drawn whole, whichever face stands in.
    for (QLabel* label : f->findChildren<QLabel*>()) {
        if (!label->wordWrap() && !label->text().isEmpty()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->objectName().toStdString();
        }
    }
    EXPECT_EQ(f->TitleLabel(0)->pos(), forms::twipsPoint(120, 1440));
    EXPECT_EQ(f->Line1(0)->BorderColor(), forms::rgb(128, 128, 128));
    EXPECT_EQ(f->Line1(1)->Y1(), 1340);
    EXPECT_FALSE(f->BracketCombo()->isEditable());
    EXPECT_TRUE(f->OKButton()->isDefault());
    EXPECT_EQ(f->cancelButton(), f->CancelButton());
    EXPECT_EQ(f->focusWidget(), f->RichTextBox(0));
    EXPECT_EQ(nextTabStop(f->RichTextBox(0)), f->RichTextBox(1));
    EXPECT_EQ(nextTabStop(f->RichTextBox(1)), f->BracketCombo());
    EXPECT_EQ(nextTabStop(f->BracketCombo()), f->RichTextBox(2));
    EXPECT_EQ(nextTabStop(f->RichTextBox(2)), f->OKButton());
    EXPECT_EQ(nextTabStop(f->OKButton()), f->CancelButton());
    DumpVariables dump;
    f->dumpModuleVariables(dump);
    QStringList dumped;
    for (const DumpVariables::Entry& e : dump.entries())
        dumped << e.name;
    EXPECT_EQ(dumped, (QStringList{"mSuppressChanging", "mX", "mY", "mCallback", "mDefaultOutputTemplate",
                                   "mModelOutputTemplate"}));
    if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty())
        f->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/title-editor.png"));
}

// The instruction's lines read as sentences: between the end of one
// piece's words and the next piece's first word stands one blank, never
// two or a gap ("Note that the  first word  of your title").
TEST_F(TitleFormTest, TheInstructionsWordsStandOneBlankApart)
{
    TitleForm* f = open(QStringLiteral("War"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    const QList<QList<QLabel*>> lines = {{f->Labels(4), f->HighlightLabel(0), f->Labels(5)},
                                         {f->HighlightLabel(1), f->Labels(6), f->HighlightLabel(2), f->Labels(7)}};
    for (const QList<QLabel*>& line : lines) {
        for (qsizetype i = 1; i < line.size(); ++i) {
            const QLabel* before = line.at(i - 1);
            const QLabel* label = line.at(i);
            SCOPED_TRACE(before->text().toStdString() + "|" + label->text().toStdString());
            // From the last letter of one piece to the first of the next.
            const QString ending = before->text();
            const QString beginning = label->text();
            const qsizetype trailing =
                ending.size() - QString(ending).remove(QRegularExpression(QStringLiteral(" +$"))).size();
            const int wordsEnd =
                before->x() + before->fontMetrics().horizontalAdvance(ending.left(ending.size() - trailing));
            const qsizetype leading =
                beginning.size() - QString(beginning).remove(QRegularExpression(QStringLiteral("^ +"))).size();
            const int wordsStart = label->x() + label->fontMetrics().horizontalAdvance(beginning.left(leading));
            const int blank = label->fontMetrics().horizontalAdvance(u' ');
            EXPECT_GE(wordsStart - wordsEnd, 0);
            EXPECT_LE(wordsStart - wordsEnd, blank + 1);
        }
    }
}

TEST_F(TitleFormTest, AYearTemplateIsAnErrorOfTheLayerNotACrash)
{
    const ObjectPtr year = controller.DefaultOutputTemplate(5);
    TitleForm* f = h.open<TitleForm>(TitleForm::kFieldType, QStringLiteral("War"), year, year, QString());
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(h.fake->questions.isEmpty());
    EXPECT_EQ(h.fake->questions.first().number, 91);
    EXPECT_EQ(h.fake->questions.first().source, "TitleForm");
    EXPECT_EQ(h.fake->questions.first().procedure, "ParentWidgetChanged");
    f->CancelButton()->click();
    EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(1)"), 1);
}

}  // namespace
