// The reference form as its user meets it, with the real form, container,
// frames and (where named) the real Turabian library: every choice list of
// every frame reaches the entry, a series chosen for a book survives Add and
// a second selection, a kind the style cannot make yet is refused once, and
// a field's hint lets the next click through to the field beneath it.
#include "helpers/word/CommonPropertyFunctions.h"
#include "platform/word/om/Variables.h"
#include "references/Main2.h"
#include "references/controller/Collaborators.h"
#include "references/form/FootnoteForm.h"
#include "references/frames/Main2.h"
#include "services/tooltip/Main2.h"
#include "services/tooltip/TooltipPopup.h"
#include "styles/turabian/Library.h"
#include "styles/turabian/Main2.h"
#include "tests/references/form/FormFixture.h"
#include "tests/references/form/FormTestSupport.h"
#include "tests/support/StoredFieldLists.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace quillo::test {
namespace {

using reference::FootnoteForm;

const QString kTurabian = QStringLiteral("Turabian / Chicago Manual of Style");

// The record slot of a frame control's model key (the part of its tag
// before the comma), from the shared table of stored fields.
qint16 slotOfControl(ReferenceKind kind, const QWidget* control)
{
    const QString key = forms::tag(control).section(QLatin1Char(','), 0, 0).trimmed();
    for (const StoredField& field : storedFields(kind))
        if (key == QLatin1String(field.key))
            return field.slot;
    return -1;
}

// The entry frame of a kind inside the form's container.
QWidget* frameOf(FootnoteForm& form, int kind)
{
    return form.frameContainer()->widget()->findChild<QWidget*>(frames::Main2::frameName(kind),
                                                                Qt::FindDirectChildrenOnly);
}

// The form of the program with the real Turabian library as the document's
// style (the other three styles stay the fixture's stand-ins).
class TurabianForm : public FootnoteFormFixture {
public:
    void SetUp() override
    {
        FootnoteFormFixture::SetUp();
        ObjectFactory::instance().unregisterClass(kStyleProgIds[3]);
        ObjectFactory::instance().registerClass(kStyleProgIds[3], QString(),
                                                [] { return std::make_shared<turabian::Main2>(); });
        CommonPropertyFunctions::setFormatType(reference::context(), kTurabian);
    }

    QComboBox* bookList(int index) { return frameOf(form(), 0)->findChildren<QComboBox*>().value(index); }
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void clickRow(int position)
    {
        forms::ListView* list = form().ReferenceListView();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->row(position)).center());
    }
};

// Turabian as it was before it made its other kinds: books and periodicals
// only, the style a kind can be refused by.
class BooksAndPeriodicalsOnly : public turabian::TurabianModules {
public:
    static constexpr qint16 kKinds = 2;
    bool buildsReferenceKind(qint16 whichType) override { return whichType >= 0 && whichType < kKinds; }
    ObjectPtr createReferenceKind(qint16 whichType) override
    {
        return buildsReferenceKind(whichType) ? TurabianModules::createReferenceKind(whichType) : nullptr;
    }
};

class StyleWithTwoKinds : public TurabianForm {
public:
    void SetUp() override
    {
        TurabianForm::SetUp();
        ObjectFactory::instance().unregisterClass(kStyleProgIds[3]);
        ObjectFactory::instance().registerClass(kStyleProgIds[3], QString(), [] {
            return std::make_shared<styles::Main2>(turabian::context(), std::make_unique<BooksAndPeriodicalsOnly>());
        });
    }
};

class FormChoiceLists : public FootnoteFormFixture {};

}  // namespace

// Each item of each list of each frame, chosen as a user chooses it, is the
// value of the list's slot in the entry.
TEST_F(FormChoiceLists, EveryChoiceListOfEveryFrameReachesTheEntry)
{
    FootnoteForm& f = shownForm();
    int lists = 0;
    for (int kind = 0; kind < 5; ++kind) {
        forms::setListIndex(f.ReferenceTypeComboBox(), kind);
        ASSERT_EQ(controller()->currentModelType(), kind);
        for (QComboBox* list : frameOf(f, kind)->findChildren<QComboBox*>()) {
            ++lists;
            const qint16 slot = slotOfControl(ReferenceKind(kind), list);
            ASSERT_GE(slot, 0) << kind << ' ' << forms::tag(list).toStdString();
            // Every item once, each a change of item, the shown one last.
            const int count = list->count();
            const int shown = std::max(0, list->currentIndex());
            for (int step = 1; step <= count; ++step) {
                const int item = (shown + step) % count;
                forms::setListIndex(list, item);
                EXPECT_EQ(entry().value(slot), list->itemText(item))
                    << kind << ' ' << forms::tag(list).toStdString() << ' ' << item;
            }
        }
    }
    EXPECT_EQ(lists, 4);  // the book's three, the e-mail's protocols
    EXPECT_EQ(reportedErrors(), "");
}

// A series chosen beside the multi-part work is stored with the entry and
// chosen again when the stored entry is selected.
TEST_F(TurabianForm, ASeriesChosenForABookSurvivesAddAndSelection)
{
    FootnoteForm& f = shownFormOnANewEntry();
    QComboBox* multiPart = bookList(1);
    ASSERT_EQ(forms::tag(multiPart), QStringLiteral("MultiPartComboBox,multi-vol"));
    typeInto(bookBox(kBookTitle), QStringLiteral("Rivers of the North"));
    typeInto(bookBox(kBookAuthor), QStringLiteral("Smith, John"));
    ASSERT_EQ(multiPart->currentText(), QStringLiteral("Multi-vol."));
    ASSERT_EQ(entry().value(16), QStringLiteral("Multi-vol."));

    forms::setListIndex(multiPart, multiPart->findText(QStringLiteral("Series")));
    typeInto(bookBox(8), QStringLiteral("Harbor Studies in Cartography 4"));
    bookBox(kBookPublisher)->setFocus(Qt::OtherFocusReason);  // leaves the work field
    EXPECT_EQ(entry().value(16), QStringLiteral("Series"));
    const QString preview = paneText(1);
    EXPECT_TRUE(preview.contains(QStringLiteral("Harbor Studies in Cartography 4"))) << preview.toStdString();

    click(f.UpdateButton());
    ASSERT_EQ(rows().size(), 2);
    QStringList stored;
    const word::VariablesPtr vars = controller()->CurrentDocument()->Variables();
    for (int i = 1; i <= vars->Count(); ++i)
        stored << vars->Item(i)->Value();
    EXPECT_TRUE(stored.join(QLatin1Char('\n')).contains(QStringLiteral("Series")));

    clickRow(1);
    EXPECT_EQ(multiPart->currentText(), QStringLiteral("Multi-vol."));  // a new entry's default
    clickRow(2);
    EXPECT_EQ(entry().title(), QStringLiteral("Rivers of the North"));
    EXPECT_EQ(entry().value(16), QStringLiteral("Series"));
    EXPECT_EQ(multiPart->currentText(), QStringLiteral("Series"));
    EXPECT_EQ(bookBox(8)->text(), QStringLiteral("Harbor Studies in Cartography 4"));
    EXPECT_EQ(paneText(1), preview);
    EXPECT_EQ(reportedErrors(), "");
}

// In a style that makes books and periodicals only, each other kind is
// refused with one message, the list goes back to the kind shown, whose entry
// and buttons stay as they were.
TEST_F(StyleWithTwoKinds, AKindTheStyleCannotMakeIsRefusedOnceAndTheListGoesBack)
{
    FootnoteForm& f = shownFormOnANewEntry();
    styles::Main2 style(turabian::context(), std::make_unique<BooksAndPeriodicalsOnly>());
    typeInto(bookBox(kBookTitle), QStringLiteral("Rivers of the North"));
    for (const int kind : {2, 3, 4}) {
        ASSERT_FALSE(style.buildsReferenceKind(qint16(kind)));
        const QString caption = f.ReferenceTypeComboBox()->itemText(kind);
        boxes.clear();
        forms::setListIndex(f.ReferenceTypeComboBox(), kind);
        ASSERT_EQ(boxes.size(), 1u) << kind;
        EXPECT_EQ(boxes[0].prompt, QStringLiteral("The ") + kTurabian +
                                       QStringLiteral(" format cannot make references of the kind \"") + caption +
                                       QStringLiteral("\" yet. Please choose another kind of reference."));
        EXPECT_EQ(f.ReferenceTypeComboBox()->currentIndex(), 0);
        EXPECT_EQ(controller()->currentModelType(), 0);
        EXPECT_FALSE(frameOf(f, 0)->isHidden());
        EXPECT_EQ(entry().title(), QStringLiteral("Rivers of the North"));
        EXPECT_TRUE(f.UpdateButton()->isEnabled());
        EXPECT_TRUE(f.InsertButton()->isEnabled());
    }
    EXPECT_EQ(reportedErrors(), "");

    // An empty entry keeps its buttons disabled through a refusal.
    f.actions().clear(true);
    boxes.clear();
    forms::setListIndex(f.ReferenceTypeComboBox(), 3);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(f.UpdateButton()->isEnabled());
    EXPECT_FALSE(f.InsertButton()->isEnabled());
    EXPECT_FALSE(f.InsertAndCloseButton()->isEnabled());

    // A pasted reference of such a kind is refused the same way and writes
    // nothing into the entry shown.
    typeInto(bookBox(kBookTitle), QStringLiteral("Rivers of the North"));
    boxes.clear();
    QString text = QStringLiteral("Lake Survey. \"Old Harbors.\" Accessed May 3, 2005. http://example.org/harbors.");
    QString title;
    QString subTitle;
    f.SynchronizeToText(QString(), text, title, subTitle, 3, false, true);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(controller()->currentModelType(), 0);
    EXPECT_EQ(entry().title(), QStringLiteral("Rivers of the North"));
    EXPECT_TRUE(entry().author().isEmpty());

    // A kind the style makes is taken as before.
    ASSERT_TRUE(style.buildsReferenceKind(1));
    boxes.clear();
    forms::setListIndex(f.ReferenceTypeComboBox(), 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(controller()->currentModelType(), 1);
    EXPECT_FALSE(frameOf(f, 1)->isHidden());
    EXPECT_EQ(reportedErrors(), "");
}

namespace {

// The library's form with the real shared tooltip, which shows the fields'
// hints in its own popup window.
class FormWithHints : public FormFixture {
public:
    void SetUp() override
    {
        hints = std::make_shared<tooltip::Main2>();
        tooltipObject = hints;
        FormFixture::SetUp();
        hints->Initialize(QStringLiteral("QuilloPaper"), QStringLiteral("/nowhere/"), QStringLiteral("Icons.dll"));
        useLibraryForm();
        word->Documents()->Add();
    }

    // Where the window system sends a click at a screen point: to the
    // top-most shown window there that takes input (a tooltip window stays
    // above the others, the active window above the rest), and in it to the
    // widget at that point.
    static QWidget* clickTargetAt(const QPoint& global)
    {
        const auto rank = [](const QWidget* window) {
            return window->windowType() == Qt::ToolTip ? 2 : window == QApplication::activeWindow() ? 1 : 0;
        };
        QWidget* top = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->frameGeometry().contains(global))
                continue;
            if (window->windowHandle() && (window->windowHandle()->flags() & Qt::WindowTransparentForInput))
                continue;
            if (!top || rank(window) > rank(top))
                top = window;
        }
        if (!top)
            return nullptr;
        QWidget* child = top->childAt(top->mapFromGlobal(global));
        return child ? child : top;
    }

    std::shared_ptr<tooltip::Main2> hints;
};

}  // namespace

// Type in Author, rest the pointer there until the hint opens below it over
// Title, click Title at once and type: the text goes to Title.
TEST_F(FormWithHints, AClickOnTheFieldUnderTheHintGoesToThatField)
{
    auto* f = dynamic_cast<FootnoteForm*>(reference::footnoteForm().get());
    ASSERT_NE(f, nullptr);
    f->ShowForm(false);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QWidget* book = frameOf(*f, 0);
    QLineEdit* author = nullptr;
    QLineEdit* title = nullptr;
    for (QLineEdit* box : book->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (forms::tag(box) == QLatin1String("Author,author"))
            author = box;
        else if (forms::tag(box) == QLatin1String("Title,title"))
            title = box;
    }
    ASSERT_TRUE(author && title);

    author->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(author, QStringLiteral("Smith, John"));
    const QPoint rest = author->mapToGlobal(QPoint(author->width() / 2, author->height() - 4));
    QCursor::setPos(rest);
    QMouseEvent move(QEvent::MouseMove, author->mapFromGlobal(rest), rest, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(author, &move);
    const QPoint onTitle = title->mapToGlobal(title->rect().center());
    ASSERT_EQ(hints->popup()->state(), tooltip::TooltipPopup::Shown);
    ASSERT_TRUE(hints->popup()->frameGeometry().contains(onTitle));

    QWidget* target = clickTargetAt(onTitle);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(onTitle));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rivers of the North"));
    EXPECT_EQ(title->text(), QStringLiteral("Rivers of the North"));
    EXPECT_EQ(author->text(), QStringLiteral("Smith, John"));
    hints->Hide(true);
}

}  // namespace quillo::test
