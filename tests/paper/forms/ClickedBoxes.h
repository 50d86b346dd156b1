#pragma once
// Boxes of the reference form clicked into and typed at once, as a person
// fills in an APA book chapter and a newspaper article with the form at the
// screen's right side: each click lands where the box shows on the screen,
// whatever window stands there, and the keys go to the widget with the focus.
// The editors that the typing opens stand beside the form, so every click
// reaches its box and every key its text. Shared by the test that sends
// events to the focus widget and the one that clicks and types through the
// X server under a window manager.
//
//     putAtTheScreensRightSide(form);
//     typeTheChapterByClicks(hands, form);    // Hands of TypedNames.h
//     typeTheNewspaperSectionAtOnce(hands, form);
#include "tests/paper/forms/TypedNames.h"

#include <QRadioButton>
#include <QScreen>

namespace quillo::test {

struct ClickedBox {
    const char* tag;    // the field's tag
    const char* typed;  // the keys typed right after the click
};

// A chapter in an edited book (APA 7, 10.3), typed box by box.
inline const ClickedBox kChapterBoxes[] = {
    {"Author,author", "Bjork, Robert A."},
    {"Title,title", "Metacognition: Knowing about knowing"},
    {"SubWork,title", "Memory and metamemory considerations in the training of human beings"},
    {"Publisher,publisher", "MIT Press"},
    {"Place", "Cambridge, MA"},
    {"Year,year", "1994"},
    {"CompilerOrEditor,editor", "Metcalfe, Janet; Shimamura, Arthur P."},
    {"PageRange,page", "185-205"},
    {"Page,page", "190"},
};

// A newspaper article: its title opens the newspaper editor, and the
// Section box is clicked while that editor is open.
inline const ClickedBox kNewspaperBoxes[] = {
    {"PeriodicalAuthor,author", "Carey, Benedict"},
    {"PeriodicalArticleTitle,articletitle", "Forget what you know about good study habits"},
    {"PeriodicalTitle,headingTitleKey", "The New York Times"},
    {"PeriodicalPageRange,page", "D1"},
};

// The form's frame against the screen's right side, near its top, as a
// person drags it out of the paper's way.
inline void putAtTheScreensRightSide(QWidget* form)
{
    const QRect room = form->screen()->availableGeometry();
    form->move(room.right() + 1 - form->frameGeometry().width(), room.top() + 40);
    QTest::qWait(300);
}

// The field editor shown now over any part of the form's frame, or none.
inline QWidget* editorOverTheForm(QWidget* form)
{
    QWidget* editor = shownFieldEditor();
    return editor && editor->frameGeometry().intersects(form->frameGeometry()) ? editor : nullptr;
}

// Clicks into each box and types its text at once: the box shows exactly the
// keys, and no editor stands over the form.
inline void typeBoxesByClicks(const Hands& hands, QWidget* form, const ClickedBox* boxes, int count)
{
    for (int i = 0; i < count; ++i) {
        const ClickedBox& c = boxes[i];
        SCOPED_TRACE(c.tag);
        QLineEdit* field = entryField(form, QString::fromUtf8(c.tag));
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isEnabled());
        hands.click(field);
        hands.type(QString::fromUtf8(c.typed));
        (void)QTest::qWaitFor([&] { return field->text().size() >= qsizetype(qstrlen(c.typed)); }, 2000);
        EXPECT_EQ(field->text().toStdString(), std::string(c.typed)) << "the box holds the keys typed into it";
        QTest::qWait(300);
        if (QWidget* over = editorOverTheForm(form)) {
            const QRect e = over->frameGeometry();
            const QRect f = form->frameGeometry();
            ADD_FAILURE() << "an editor at " << e.x() << "," << e.y() << " " << e.width() << "x" << e.height()
                          << " covers the form at " << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
        }
    }
}

inline void typeTheChapterByClicks(const Hands& hands, QWidget* form)
{
    chooseKind(form, kTypedNamesBookKind);
    typeBoxesByClicks(hands, form, kChapterBoxes, int(std::size(kChapterBoxes)));
}

inline void typeTheNewspaperSectionAtOnce(const Hands& hands, QWidget* form)
{
    chooseKind(form, 1);
    QRadioButton* newspaper = nullptr;
    for (QRadioButton* option : form->findChildren<QRadioButton*>())
        if (option->isVisibleTo(form) && forms::tag(option) == QLatin1String("PeriodicalNewspaperOption"))
            newspaper = option;
    ASSERT_NE(newspaper, nullptr);
    hands.click(newspaper);
    ASSERT_TRUE(QTest::qWaitFor([newspaper] { return newspaper->isChecked(); }, 2000));
    typeBoxesByClicks(hands, form, kNewspaperBoxes, int(std::size(kNewspaperBoxes)));
}

}  // namespace quillo::test
