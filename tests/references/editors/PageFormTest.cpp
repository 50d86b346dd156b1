// The locator editor built by the field-editor host with the controller's
// page template and a style's: what a field text loads, the note rule in
// both directions, the preview, the focus handed back on every load, what
// OK sends, and the note box's tooltip.
#include "platform/forms/Twips.h"
#include "references/editors/PageForm.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"
#include "styles/turabian/References.h"
#include "references/template/Library.h"
#include "tests/references/editors/EditorFormFixture.h"
#include "tests/support/EditorHost.h"
#include "tests/support/EditorTemplates.h"
#include "tests/support/TestController.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::PageForm;

namespace {

class PageFormTest : public EditorFormFixture<PageForm> {
protected:
    static int checkedKind(PageForm* f)
    {
        for (int i = 0; i <= reference::MAX_PAGE_TYPE; ++i)
            if (f->OptionButton(i)->isChecked())
                return i;
        return -1;
    }
    QStringList sent() const
    {
        QStringList s;
        for (const QString& c : h.stub->calls)
            if (c.startsWith(QLatin1String("SetParentWidgetsValue")))
                s << c;
        return s;
    }
};

TEST_F(PageFormTest, FieldTextsLoadAsTheTemplateParsesThem)
{
    struct Case {
        const char* parent;
        int kind;
        QString locator, note, sentOnOk;
    };
    const std::vector<Case> cases{
        {"", reference::PAGE_NORMAL, "", "", ""},
        {"201", reference::PAGE_NORMAL, "201", "", "201"},
        {"201-5", reference::PAGE_NORMAL, "201-205", "", "201-205"},
        // "n" or "nn" follows the page text, not the note.
        {"201nn16-17", reference::PAGE_NORMAL, "201", "16-17", "201n16-17"},
        {"201n16", reference::PAGE_NORMAL, "201", "16", "201n16"},
        // Sent with the controller's own prefixes, which have no dot.
        {"chap. 3", reference::PAGE_CHAPTER, "3", "", "chap 3"},
        {"fig. 2", reference::PAGE_FIGURE, "2", "", "fig 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        h.stub->calls.clear();
        PageForm* f = open(QString::fromUtf8(c.parent), turabianTemplate());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(checkedKind(f), c.kind);
        EXPECT_EQ(f->pageType(), c.kind);
        EXPECT_EQ(f->Page()->text(), c.locator);
        EXPECT_EQ(f->Note()->text(), c.note);
        // Every load hands the focus back, a plain page on a new form too.
        EXPECT_EQ(h.countOf("ReturnFocus"), 1);
        f->CommandButton(0)->click();
        EXPECT_EQ(sent(), QStringList{QStringLiteral("SetParentWidgetsValue(%1,)").arg(c.sentOnOk)});
        EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(6)"), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PageFormTest, TheNoteRuleShowsOrHidesTheNoteAndSizesTheLocatorBox)
{
    // Notes supported, then not, then supported again, in one open form.
    PageForm* f = open(QStringLiteral("201nn16-17"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Note()->isHidden());
    EXPECT_FALSE(f->NoteLabel()->isHidden());
    EXPECT_EQ(forms::pixelsToTwips(f->Page()->width()), 1680);

    EXPECT_TRUE(h.show(6, QStringLiteral("201nn16-17"), defaultTemplate(), pageTemplate(apaPageOptions()), QString()));
    EXPECT_TRUE(f->Note()->isHidden());
    EXPECT_TRUE(f->NoteLabel()->isHidden());
    EXPECT_EQ(forms::pixelsToTwips(f->Page()->width()), 2145);
    // The hidden box keeps the note; it is previewed and sent.
    EXPECT_EQ(f->Page()->text(), "201");
    EXPECT_EQ(f->Note()->text(), "16-17");
    EXPECT_EQ(f->OutputLabel()->text(), "201n16-17");

    EXPECT_TRUE(h.show(6, QStringLiteral("12"), defaultTemplate(), turabianTemplate(), QString()));
    EXPECT_FALSE(f->Note()->isHidden());
    EXPECT_EQ(forms::pixelsToTwips(f->Page()->width()), 1680);
    EXPECT_EQ(h.countOf("ReturnFocus"), 3);  // each load, the same kind too
}

TEST_F(PageFormTest, TheCheckFromOutsideApaHiddenNoteIsStillSent)
{
    PageForm* f = open(QStringLiteral("201nn16-17"), pageTemplate(apaPageOptions()));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->OptionButton(0)->isChecked());
    EXPECT_EQ(f->Page()->text(), "201");
    EXPECT_TRUE(f->Note()->isHidden());
    EXPECT_TRUE(f->NoteLabel()->isHidden());
    EXPECT_EQ(f->Note()->text(), "16-17");
    EXPECT_EQ(forms::pixelsToTwips(f->Page()->width()), 2145);
    f->CommandButton(0)->click();
    // A single page takes "n" before the note, whatever the note holds.
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(201n16-17,)"});
}

TEST_F(PageFormTest, ThePreviewFollowsEachBoxAndEveryOptionClick)
{
    PageForm* f = open(QStringLiteral("201"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->OutputLabel()->text(), "201");
    f->Page()->setText(QStringLiteral("321-328"));
    EXPECT_EQ(f->OutputLabel()->text(), "321-28");  // Turabian shortens ranges
    f->Note()->setText(QStringLiteral("4"));
    EXPECT_EQ(f->OutputLabel()->text(), "321-28nn4");
    f->OptionButton(reference::PAGE_CHAPTER)->click();
    EXPECT_EQ(f->OutputLabel()->text(), "chaps. 321-28nn4");
    f->OptionButton(reference::PAGE_TABLE)->click();
    EXPECT_EQ(f->OutputLabel()->text(), "tables 321-28nn4");
    // An empty locator renders nothing, a note or not.
    f->Page()->setText(QString());
    EXPECT_EQ(f->OutputLabel()->text(), "");
    f->CommandButton(0)->click();
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(,)"});
}

TEST_F(PageFormTest, LeavingTheLocatorTrimsItTheNoteStaysAsTyped)
{
    PageForm* f = open(QString(), turabianTemplate());
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->Page()->setFocus();
    QTest::keyClicks(f->Page(), QStringLiteral(" 12 "));
    f->Note()->setFocus();
    EXPECT_EQ(f->Page()->text(), "12");
    QTest::keyClicks(f->Note(), QStringLiteral(" 3 "));
    f->Page()->setFocus();
    EXPECT_EQ(f->Note()->text(), " 3 ");
    QTest::keyClick(f->Page(), Qt::Key_Return);
    EXPECT_EQ(sent(), QStringList{"SetParentWidgetsValue(12n 3 ,)"});
}

TEST_F(PageFormTest, TheNoteTooltipIsWrappedAndHiddenWhenTheMouseLeavesTheBox)
{
    PageForm* f = open(QStringLiteral("201"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    h.stub->calls.clear();
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), f->Note()->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(f->Note(), &move);
    const QString wrapped = kwstring::instanceFor(template_::context()).htmlWordWrap(PageForm::noteTooltip());
    ASSERT_FALSE(h.stub->calls.isEmpty());
    EXPECT_EQ(h.stub->calls.first(), QStringLiteral("TooltipShow(%1)").arg(wrapped));
    EXPECT_NE(wrapped, PageForm::noteTooltip());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f->Note(), &leave);
    EXPECT_EQ(h.stub->calls.last(), "TooltipHide");
}

TEST_F(PageFormTest, LayoutCaptionsAndTabOrder)
{
    PageForm* f = open(QStringLiteral("201"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Locator Information");
    EXPECT_EQ(f->Name(), "PageForm");
    EXPECT_EQ(f->size(), forms::twipsSize(3735, 3135));
    EXPECT_EQ(f->LocatorTypeFrame()->title(), "Locator Type");
    const char* captions[] = {"Page", "Chapter", "Paragraph", "Line",  "Folio", "Section",
                              "Book", "Part",    "Figure",    "Table", "Map",   "Plate"};
    for (int i = 0; i <= reference::MAX_PAGE_TYPE; ++i) {
        EXPECT_EQ(f->OptionButton(i)->text(), captions[i]);
        EXPECT_EQ(f->OptionButton(i)->parentWidget(), f->LocatorTypeFrame());
    }
    EXPECT_EQ(f->OptionButton(0)->geometry(), forms::twipsRect(120, 240, 810, 360));
    EXPECT_EQ(f->OptionButton(11)->geometry(), forms::twipsRect(2400, 1320, 930, 360));
    EXPECT_EQ(nextTabStop(f->Page()), f->Note());
    EXPECT_EQ(f->cancelButton(), f->CommandButton(1));
}

TEST_F(PageFormTest, CloseBoxIsCancelAndAKindOutsideTheOptionsReachesTheLayer)
{
    PageForm* f = open(QStringLiteral("201"), turabianTemplate());
    ASSERT_NE(f, nullptr);
    f->setPageType(12);
    ASSERT_FALSE(h.fake->questions.isEmpty());
    EXPECT_EQ(h.fake->questions.first().number, 340);
    EXPECT_EQ(h.fake->questions.first().procedure, "pageType[Let]");
    f->close();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(h.countOf("ProcessSubformWorkCompleted(6)"), 1);
}

}  // namespace
