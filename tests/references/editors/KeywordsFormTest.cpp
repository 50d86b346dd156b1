// The keywords editor built by the field-editor host: the list made from the
// parent text, the warnings while typing, Add keyword, what OK writes, the
// ways it ends, and its layout.
#include "platform/forms/Appearance.h"
#include "platform/forms/Line.h"
#include "platform/forms/AnswerButton.h"
#include "platform/forms/Twips.h"
#include "references/editors/KeywordsForm.h"
#include "tests/support/EditorHost.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace quillo;
using namespace quillo::test;
using quillo::template_::KeywordsForm;

namespace {

constexpr qint32 kKeywordsRed = 0x0000FF;

QString selectedKeywordRow(KeywordsForm* form)
{
    const auto selected = form->KeywordList()->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

bool isRed(QLabel* label) { return forms::foreColor(label) == kKeywordsRed; }

}  // namespace

TEST(KeywordsForm, ListTextBoxAndWarningsAfterEachStep)
{
    struct Case {
        const char* name;
        QString parent;
        std::function<void(KeywordsForm*)> act;  // typing or a button; may be empty
        QStringList rows;
        QString textBox;
        bool addEnabled, uniqueRed, searchableRed;
        QString selected;  // "" none
    };
    auto type = [](const char* text) {
        return [text](KeywordsForm* f) { f->TextBox()->setText(QString::fromUtf8(text)); };
    };
    auto typeAndAdd = [](const char* text) {
        return [text](KeywordsForm* f) {
            f->TextBox()->setText(QString::fromUtf8(text));
            f->AddKeywordButton()->click();
        };
    };
    const std::vector<Case> cases{
        {"empty parent", "", nullptr, {}, "", false, false, false, ""},
        {"a parent of which nothing is kept", "the", nullptr, {}, "the", false, false, true, ""},
        {"repeats, case and punctuation",
         "Mice, genetics; Mice",
         nullptr,
         {"genetics", "mice"},
         "",
         false,
         false,
         false,
         ""},
        {"a listed word typed in capitals",
         "genetics",
         type("Genetics"),
         {"genetics"},
         "Genetics",
         false,
         true,
         false,
         "genetics"},
        {"a noise word typed", "genetics", type("the"), {"genetics"}, "the", false, false, true, ""},
        {"a new word typed clears the selection",
         "genetics",
         [](KeywordsForm* f) {
             f->TextBox()->setText("genetics");
             f->TextBox()->setText("rats");
         },
         {"genetics"},
         "rats",
         true,
         false,
         false,
         ""},
        {"a word with a trailing space is a new row",
         "genetics",
         typeAndAdd("genetics "),
         {"genetics", "genetics "},
         "",
         false,
         false,
         false,
         "genetics "},
        {"a typed comma list is one row",
         "",
         typeAndAdd("apple, pear"),
         {"apple, pear"},
         "",
         false,
         false,
         false,
         "apple, pear"},
        {"Enter presses Add keyword",
         "mice",
         [](KeywordsForm* f) {
             f->TextBox()->setFocus();
             QTest::keyClicks(f->TextBox(), "Rats");
             QTest::keyClick(f->TextBox(), Qt::Key_Return);
         },
         {"mice", "rats"},
         "",
         false,
         false,
         false,
         "rats"},
        {"rows in code-unit order",
         "zebra, Zulu, apple",
         nullptr,
         {"apple", "zebra", "zulu"},
         "",
         false,
         false,
         false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorHost h;
        KeywordsForm* form = h.open<KeywordsForm>(11, c.parent);
        ASSERT_NE(form, nullptr);
        if (c.act)
            c.act(form);
        EXPECT_EQ(form->rows(), c.rows);
        EXPECT_EQ(form->TextBox()->text(), c.textBox);
        EXPECT_EQ(form->AddKeywordButton()->isEnabled(), c.addEnabled);
        EXPECT_EQ(isRed(form->UniqueLabel()), c.uniqueRed);
        EXPECT_EQ(isRed(form->SearchableLabel()), c.searchableRed);
        EXPECT_EQ(selectedKeywordRow(form), c.selected);
        if (!c.uniqueRed) {
            EXPECT_EQ(forms::foreColor(form->UniqueLabel()), forms::syscolor::ButtonText);
        }
        EXPECT_TRUE(h.fake->questions.isEmpty());
    }
}

TEST(KeywordsForm, OkWritesTheRowsJoinedAndEndsOnce)
{
    struct Case {
        const char* name;
        QString parent;
        QString typed;
        QString written;
    };
    const std::vector<Case> cases{
        {"two rows", "Mice, genetics", "", "genetics, mice"},
        {"a new typed word joins first", "genetics", "Rats", "genetics, rats"},
        {"a refused word is left out", "genetics", "the", "genetics"},
        {"no rows", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorHost h;
        KeywordsForm* form = h.open<KeywordsForm>(11, c.parent);
        ASSERT_NE(form, nullptr);
        form->TextBox()->setText(c.typed);
        form->OkButton()->click();
        EXPECT_EQ(h.stub->withoutPlacements(),
                  (QStringList{QStringLiteral("SetParentWidgetsValue(%1,)").arg(c.written),
                               "ProcessSubformWorkCompleted(11)", "{", "HideFormPostProcessing", "}"}));
    }
}

TEST(KeywordsForm, CancelEscAndCloseBoxWriteNothing)
{
    const std::vector<std::pair<const char*, std::function<void(KeywordsForm*)>>> ways{
        {"Cancel", [](KeywordsForm* f) { f->CancelButton()->click(); }},
        {"Esc", [](KeywordsForm* f) { QTest::keyClick(f, Qt::Key_Escape); }},
        {"close box", [](KeywordsForm* f) { f->close(); }},
        {"the host's unload", [](KeywordsForm* f) { f->Unload(); }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        EditorHost h;
        KeywordsForm* form = h.open<KeywordsForm>(11, "genetics");
        ASSERT_NE(form, nullptr);
        form->TextBox()->setText("mice");
        end(form);
        EXPECT_EQ(h.stub->withoutPlacements(),
                  (QStringList{"ProcessSubformWorkCompleted(11)", "{", "HideFormPostProcessing", "}"}));
    }
}

TEST(KeywordsForm, ASecondParentTextReplacesListAndTyping)
{
    EditorHost h;
    KeywordsForm* form = h.open<KeywordsForm>(11, "mice");
    ASSERT_NE(form, nullptr);
    form->TextBox()->setText("rats");
    h.show(11, "apple, pear");
    EXPECT_EQ(h.host->hwnd(), form->hwnd());
    EXPECT_EQ(form->rows(), (QStringList{"apple", "pear"}));
    EXPECT_EQ(form->TextBox()->text(), "");
    EXPECT_FALSE(form->AddKeywordButton()->isEnabled());
}

TEST(KeywordsForm, LayoutCaptionsAndFocusOrder)
{
    EditorHost h;
    KeywordsForm* form = h.open<KeywordsForm>(11, "");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Enter this reference entry's search keywords");
    EXPECT_EQ(form->size(), forms::twipsSize(4560, 5310));
    EXPECT_FALSE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    struct Place {
        QWidget* control;
        QString text;
        int left, top, width, height;
    };
    auto text = [](QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<QPushButton*>(w))
            return b->text();
        return QString();
    };
    const std::vector<Place> places{
        {form->Label(0), "Enter the", 120, 100, 735, 195},
        {form->UniqueLabel(), "unique", 840, 100, 480, 195},
        {form->Label(7), ",", 1320, 120, 60, 195},
        {form->SearchableLabel(), "searchable", 1440, 100, 840, 195},
        {form->Label(1), "keywords for this reference.", 2280, 100, 2055, 195},
        {form->Label(2), "Quillo Paper will add the author and title keywords for you.", 120, 360, 4335, 195},
        {form->Label(3), "Keyword", 120, 720, 615, 195},
        {form->TextBox(), "", 840, 660, 2175, 315},
        {form->AddKeywordButton(), "Add keyword", 3120, 660, 1335, 315},
        {form->Label(4), "Existing keywords", 120, 1080, 1410, 195},
        {form->KeywordList(), "", 120, 1440, 4335, 3180},
        {form->OkButton(), "OK", 2445, 4800, 960, 360},
        {form->CancelButton(), "Cancel", 3480, 4800, 960, 360},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        // At the forms' font a label can take more room than designed: it
        // grows to its caption, and the next piece of its sentence follows
        // where its caption ends, before or after its designed place.
        const QRect design = forms::twipsRect(p.left, p.top, p.width, p.height);
        const QRect g = p.control->geometry();
        EXPECT_EQ(g.top(), design.top());
        EXPECT_EQ(g.height(), design.height());
        const bool followsInSentence = p.control == form->UniqueLabel() || p.control == form->Label(7) ||
                                       p.control == form->SearchableLabel() || p.control == form->Label(1);
        if (!followsInSentence) {
            EXPECT_GE(g.left(), design.left());
            EXPECT_LE(g.left(), design.left() + 4);
        }
        EXPECT_GE(g.width(), design.width());
        EXPECT_LE(g.width(), std::max(design.width(), p.control->sizeHint().width()));
        EXPECT_EQ(text(p.control), p.text);
    }
    EXPECT_TRUE(form->AddKeywordButton()->isDefault());
    EXPECT_EQ(form->cancelButton(), form->CancelButton());
    // The automatic answer presses Cancel, never the writing default button.
    EXPECT_EQ(forms::answerButtonOf(form), form->CancelButton());
    const std::vector<QWidget*> order{form->TextBox(), form->AddKeywordButton(), form->KeywordList(), form->OkButton(),
                                      form->CancelButton()};
    for (size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << i;
    const struct {
        int x1, y1, x2, y2;
        qint32 color;
    } lines[] = {{1465, 1185, 6000, 1185, 0x808080},
                 {1465, 1205, 6000, 1205, 0xFFFFFF},
                 {-20, 1185, 70, 1185, 0x808080},
                 {-20, 1205, 70, 1205, 0xFFFFFF}};
    for (int i = 0; i < 4; ++i) {
        forms::Line* line = form->Line1(i);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(QList<int>({line->X1(), line->Y1(), line->X2(), line->Y2()}),
                  QList<int>({lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2}));
        EXPECT_EQ(line->BorderColor(), lines[i].color);
    }
    if (const QByteArray dir = qgetenv("QUILLO_GRAB_DIR"); !dir.isEmpty())
        form->grab().save(QString::fromLocal8Bit(dir) + "/KeywordsForm.png");
}
