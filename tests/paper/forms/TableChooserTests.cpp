// The table chooser: its two layouts, what each button answers, the heading
// of a style without noncanonical tables, the column field and its arrows,
// and the tooltips; then the insert-table command with the real chooser,
// templates and generator in a paper of each style, and from the command
// line.
#include "tests/paper/params/ParamsFixture.h"

#include "paper/forms/TableChooser.h"
#include "platform/forms/ControlEvents.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UpDown.h"
#include "platform/forms/WindowHandles.h"
#include "platform/host/Program.h"
#include "platform/host/WordDialogs.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Paragraphs.h"
#include "platform/word/om/Range.h"
#include "platform/word/om/Styles.h"
#include "platform/word/om/TableFormat.h"
#include "platform/word/om/Tables.h"
#include "platform/word/om/TablesOfContents.h"
#include "services/string/KwString.h"
#include "styles/apa/SampleTables.h"
#include "tests/paper/forms/DialogDriving.h"
#include "tests/paper/forms/StyledProgram.h"
#include "tests/support/RecordingTooltip.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StyleSetting.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace quillo::test {
namespace {

using paper::TableChooser;

StringArray strings(const QStringList& list) { return StringArray::fromList(list); }

class TableChooserTest : public ParamsFixture {
protected:
    void SetUp() override
    {
        ParamsFixture::SetUp();
        store->Quit();
        store->Initialize(QStringLiteral("QuilloPaper"), tip, nullptr, nullptr);
        newDocument();
    }
    void TearDown() override
    {
        chooser.reset();
        ParamsFixture::TearDown();
    }

    // Runs the chooser over `names`; `inside` acts while it is open, and a
    // chooser it leaves open is cancelled.
    qint16 runWith(const QStringList& names, qint16& numNoncanonical, const std::function<void(TableChooser&)>& inside)
    {
        StringArray n = strings(names);
        QStringList tipTexts;
        for (const QString& name : names)
            tipTexts << name + QStringLiteral(" tip");
        StringArray t = strings(tipTexts);
        QTimer::singleShot(0, chooser.get(), [this, inside] {
            chooser->activateWindow();
            QApplication::processEvents();
            inside(*chooser);
            if (chooser->isVisible())
                chooser->CancelButton_Click();
        });
        return chooser->run(n, t, numNoncanonical, nullptr);
    }
    static void moveOver(QWidget* target, QPoint at = QPoint(3, 3))
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    std::shared_ptr<RecordingTooltip> tip = std::make_shared<RecordingTooltip>();
    std::shared_ptr<TableChooser> chooser = std::make_shared<TableChooser>();
};

// The places in pixels of the client area, and the dialog's outer height in
// twips, with one sample table and with APA's seven (one noncanonical).
TEST_F(TableChooserTest, TheTwoLayouts)
{
    StringArray apaNames, apaTips;
    const qint16 apaNoncanonical = apa::DocumentBuilder::TableFormMetaData(apaNames, apaTips);
    ASSERT_EQ(apaNoncanonical, 1);
    QStringList apa;
    for (qint32 i = apaNames.lBound(); i <= apaNames.uBound(); ++i)
        apa << apaNames(i);
    struct Case {
        QStringList names;
        qint16 noncanonical;
        QList<int> buttonTops;  // the style's buttons, then Word's table
        bool secondHeading;
        int frameTop, cancelTop, heightTwips;
    };
    const Case cases[] = {
        {{QStringLiteral("Comprehensive &Example")}, 0, {32, 112}, false, 72, 196, 4065},
        {apa, 1, {32, 72, 112, 152, 192, 232, 294, 374}, true, 334, 436, 7665},
    };
    for (const Case& c : cases) {
        chooser = std::make_shared<TableChooser>();
        qint16 k = c.noncanonical;
        QList<int> tops;
        QStringList captions;
        int frameTop = 0, cancelTop = 0, height = 0, secondHeadingTop = 0;
        bool secondHeading = false;
        runWith(c.names, k, [&](TableChooser& d) {
            for (int i = 0; i < d.buttonCount(); ++i) {
                tops << d.button(i)->y();
                captions << d.button(i)->text();
                EXPECT_EQ(d.button(i)->x(), 8);
                EXPECT_EQ(d.button(i)->size(), QSize(286, 33));
            }
            frameTop = d.simpleTableFrame()->y();
            cancelTop = d.cancelButton()->y();
            secondHeading = d.label(1)->isVisible();
            secondHeadingTop = d.label(1)->y();
            EXPECT_EQ(d.focusWidget(), d.button(0));
        });
        // The outer size, frame and title bar included, as the layout sets
        // it (the window system's own frame replaces them once shown).
        TableChooser laidOut;
        laidOut.InitializeForm(strings(c.names), c.noncanonical);
        height = forms::windowHeightTwips(&laidOut);
        EXPECT_EQ(forms::windowWidthTwips(&laidOut), 4545);
        EXPECT_EQ(tops, c.buttonTops) << c.names.size();
        EXPECT_EQ(captions.last(), TableChooser::kWordTableCaption);
        EXPECT_EQ(captions.mid(0, c.names.size()), c.names);
        EXPECT_EQ(frameTop, c.frameTop);
        EXPECT_EQ(cancelTop, c.cancelTop);
        EXPECT_EQ(height, c.heightTwips);
        EXPECT_EQ(secondHeading, c.secondHeading);
        if (c.secondHeading) {
            EXPECT_EQ(secondHeadingTop, 272);
            EXPECT_EQ(chooser->label(0)->text(), QStringLiteral("Canonical tables (standardized And preferred)"));
        }
        keepForLooking(chooser->grab().toImage(), QStringLiteral("table-chooser-%1.png").arg(c.names.size()));
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

// Every way out of the dialog and what it hands back.
TEST_F(TableChooserTest, EachChoiceAnswersItsCode)
{
    const QStringList names{QStringLiteral("&First"), QStringLiteral("&Second"), QStringLiteral("&Odd one")};
    struct Case {
        const char* what;
        std::function<void(TableChooser&)> act;
        qint16 answer, numNoncanonicalAfter;
    };
    const Case cases[] = {
        {"first table", [](TableChooser& d) { click(d.button(0)); }, 1, 1},
        {"last style table", [](TableChooser& d) { click(d.button(2)); }, 3, 1},
        {"Word's table", [](TableChooser& d) { click(d.button(3)); }, -1, 1},
        {"Enter", [](TableChooser& d) { QTest::keyClick(d.button(0), Qt::Key_Return); }, 1, 1},
        {"Esc", [](TableChooser& d) { QTest::keyClick(&d, Qt::Key_Escape); }, -3, 1},
        {"close box", [](TableChooser& d) { d.close(); }, -3, 1},
        {"Cancel", [](TableChooser& d) { click(d.cancelButton()); }, -3, 1},
        {"Insert", [](TableChooser& d) { click(d.simpleTableButton()); }, -2, 2},
    };
    for (const Case& c : cases) {
        chooser = std::make_shared<TableChooser>();
        qint16 k = 1;
        EXPECT_EQ(runWith(names, k, c.act), c.answer) << c.what;
        EXPECT_EQ(k, c.numNoncanonicalAfter) << c.what;
        EXPECT_FALSE(chooser->isVisible()) << c.what;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST(TableChooserHeading, CapitalVowelsTakeAn)
{
    const struct {
        const char* name;
        const char* heading;
    } cases[] = {
        {"AMA", "Insert an AMA table"},
        {"APA", "Insert an APA table"},
        {"MLA", "Insert a MLA table"},
        {"Turabian / Chicago Manual of Style", "Insert a Turabian / Chicago Manual of Style table"},
        {"apa", "Insert a apa table"},
        {"", "Insert a  table"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableChooser::headingFor(QString::fromUtf8(c.name)), QString::fromUtf8(c.heading)) << c.name;
}

TEST_F(TableChooserTest, TheHeadingNamesTheCurrentStyle)
{
    qint16 k = 0;
    QString heading;
    runWith({QStringLiteral("&One")}, k, [&](TableChooser& d) { heading = d.label(0)->text(); });
    EXPECT_EQ(heading, TableChooser::headingFor(CommonPropertyFunctions::formatType(paper::context())));
    EXPECT_TRUE(heading.startsWith(QStringLiteral("Insert a ")));
}

// The column field, one sequence of edits per case, then Insert: what the
// field shows and the count handed back. The edits are written as code
// writes them, with the focus elsewhere unless a case gives it the field.
TEST_F(TableChooserTest, TheColumnFieldAndItsArrows)
{
    enum Step { Focus, Type, Down, Up, Leave };
    struct Action {
        Step step;
        const char* text = "";
    };
    struct Case {
        const char* what;
        QList<Action> actions;
        const char* shown;  // before Insert
        qint16 count;       // after Insert
    };
    const Case cases[] = {
        {"down on 2", {{Down}}, "2", 2},
        {"up on 2", {{Up}}, "3", 3},
        {"up on empty", {{Type, ""}, {Up}}, "2", 2},
        {"down on empty", {{Type, ""}, {Down}}, "", 2},
        {"two and a half", {{Type, "2.5"}}, "2.5", 2},
        {"three and a half", {{Type, "3.5"}}, "3.5", 4},
        {"12 typed into an emptied field", {{Type, ""}, {Type, "1"}, {Type, "12"}}, "12", 12},
        {"a letter after an accepted number", {{Type, "5"}, {Type, "5a"}}, "5", 5},
        {"a first refused edit empties", {{Type, "abc"}}, "", 2},
        {"64 refused", {{Type, "6"}, {Type, "64"}}, "6", 6},
        {"up stops at 63", {{Type, "63"}, {Up}}, "63", 63},
        {"a long number refused", {{Type, "99999999999"}}, "", 2},
        {"1 corrected on leaving", {{Type, "1"}, {Leave}}, "2", 2},
        {"1 corrected by Insert", {{Type, "1"}}, "1", 2},
        {"down stops at 2", {{Type, "3"}, {Down}, {Down}}, "2", 2},
        // An arrow takes the focus: the field's leave check runs first.
        {"up on an emptied field with the focus", {{Focus}, {Type, ""}, {Up}}, "3", 3},
        {"down on an emptied field with the focus", {{Focus}, {Type, ""}, {Down}}, "2", 2},
    };
    for (const Case& c : cases) {
        chooser = std::make_shared<TableChooser>();
        qint16 k = 0;
        QString shown;
        const qint16 answer = runWith({QStringLiteral("&One")}, k, [&](TableChooser& d) {
            for (const Action& a : c.actions) {
                switch (a.step) {
                case Focus:
                    d.numSimpleColumns()->setFocus();
                    break;
                case Type:
                    forms::setText(d.numSimpleColumns(), QString::fromLatin1(a.text));
                    break;
                case Down:
                    d.upDown()->clickDown();
                    break;
                case Up:
                    d.upDown()->clickUp();
                    break;
                case Leave:
                    d.button(0)->setFocus();
                    d.numSimpleColumns_LostFocus();
                    break;
                }
            }
            shown = d.numSimpleColumns()->text();
            d.SimpleTableButton_Click();
        });
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.what;
        EXPECT_EQ(answer, -2) << c.what;
        EXPECT_EQ(k, c.count) << c.what;
    }
    EXPECT_TRUE(errors->questions.isEmpty());
}

TEST_F(TableChooserTest, TooltipsFollowTheMouse)
{
    const QString longTip = QStringLiteral(
        "Report the source, degrees of freedom, and ratios; identify the significant ones with probability asterisks.");
    StringArray names = strings({QStringLiteral("&ANOVA"), QStringLiteral("&Word")});
    StringArray tips = strings({longTip, QStringLiteral("Short tip.")});
    qint16 k = 0;
    QList<RecordingTooltip::Shown> over;
    QStringList overLabel;
    int hidesOnBackground = 0;
    QTimer::singleShot(0, chooser.get(), [&] {
        TableChooser& d = *chooser;
        moveOver(d.button(0));
        moveOver(d.button(1));
        moveOver(d.button(2));  // Word's table
        moveOver(d.simpleTableButton());
        moveOver(d.simpleTableFrame(), QPoint(d.simpleTableFrame()->width() - 2, 2));
        over = tip->shown;
        tip->shown.clear();
        moveOver(d.label(0));
        moveOver(d.numSimpleColumns());
        moveOver(d.cancelButton());
        for (const auto& s : tip->shown)
            overLabel << s.text;
        const int before = tip->hides;
        moveOver(&d, QPoint(2, d.height() - 3));
        hidesOnBackground = tip->hides - before;
        moveOver(d.simpleTableButton());
        d.CancelButton_Click();
    });
    chooser->run(names, tips, k, nullptr);
    const QString wrapped = kwstring::instanceFor(paper::context()).htmlWordWrap(longTip);
    ASSERT_EQ(over.size(), 5);
    EXPECT_TRUE(wrapped.contains(QStringLiteral(" <br>")));
    EXPECT_EQ(over[0].text, wrapped);
    EXPECT_EQ(over[1].text, QStringLiteral("Short tip."));
    EXPECT_EQ(over[2].text, TableChooser::kWordTableTooltip);
    EXPECT_EQ(over[3].text, TableChooser::kSimpleTableTooltip);
    EXPECT_EQ(over[4].text, TableChooser::kSimpleTableTooltip);
    EXPECT_EQ(over[0].parent, forms::handleOf(chooser.get()));
    EXPECT_EQ(overLabel, QStringList());
    EXPECT_EQ(hidesOnBackground, 1);
    EXPECT_FALSE(tip->showing);  // closing the dialog takes its tip away
    EXPECT_TRUE(errors->questions.isEmpty());
}

// ---- The command in a paper of each style ---------------------------------

struct StyleTables {
    const char* style;
    const char* caption;  // the first sample table's caption begins so
    int columns, rows;
    bool boldSimpleHeadings;
    bool thickLastRule = false;    // the simple table's closing rule
    bool italicTitleLine = false;  // the title on its own line, in italics
};

class TableCommandRoad : public StyledProgram, public ::testing::WithParamInterface<StyleTables> {
protected:
    TableCommandRoad() : StyledProgram(QString::fromLatin1(GetParam().style)) {}
    void SetUp() override
    {
        StyledProgram::SetUp();
        host_->Run(QStringLiteral("ApplyQuilloPaper"));
        QCoreApplication::processEvents();
        QDialog* startup = visibleDialog(QStringLiteral("Start your QuilloPaper"));
        ASSERT_NE(startup, nullptr);
        click(control<QPushButton>(startup, QStringLiteral("OK")));
        host::drainEvents(10000);
        ASSERT_FALSE(startup->isVisible());
        ASSERT_EQ(errorsReached(), QStringList());
    }
    void TearDown() override
    {
        host::setWordDialogAnswerer({});
        StyledProgram::TearDown();
    }
    void caretAtTheEnd()
    {
        const int end = doc->Content()->End() - 1;
        host_->engine()->Selection()->SetRange(end, end);
    }
    // Runs the command; `act` works the chooser once it shows (it is not
    // called when no chooser shows).
    QString insertTable(const std::function<void(TableChooser&)>& act, bool* shown = nullptr)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<TableChooser*>(visibleDialog(QStringLiteral("Please choose a table to insert")));
            seen = d != nullptr;
            if (d)
                act(*d);
        });
        const QString answer = host_->Run(QStringLiteral("InsertTable")).toString();
        host::drainEvents(200);
        if (shown)
            *shown = seen;
        return answer;
    }
    word::TablePtr lastTable() { return doc->Tables()->Item(doc->Tables()->Count()); }
    static QString cellText(const word::TablePtr& t, int row, int column)
    {
        QString s = t->Cell(row, column)->Range()->Text();
        s.chop(2);  // the end-of-cell mark
        return s;
    }
    TempDir dir;
};

TEST_P(TableCommandRoad, EveryChoiceOfTheChooser)
{
    const StyleTables& style = GetParam();
    caretAtTheEnd();
    const int before = doc->Tables()->Count();

    // The style's first sample table, under its caption.
    EXPECT_EQ(insertTable([](TableChooser& d) { click(d.button(0)); }), QString());
    ASSERT_EQ(doc->Tables()->Count(), before + 1);
    word::TablePtr sample = lastTable();
    EXPECT_EQ(sample->columnsCount(), style.columns);
    EXPECT_EQ(sample->rowsCount(), style.rows);
    const int captionEnd = sample->Range()->Start();
    const QString above = doc->Range(std::max(0, captionEnd - 200), captionEnd)->Text();
    EXPECT_TRUE(above.contains(QString::fromUtf8(style.caption))) << above.toStdString();
    EXPECT_EQ(errorsReached(), QStringList());

    // One Undo takes the caption and the table.
    doc->Undo(1);
    EXPECT_EQ(doc->Tables()->Count(), before);
    EXPECT_FALSE(doc->Content()->Text().contains(QString::fromUtf8(style.caption)));

    // The simple table of three columns with the style's flags.
    caretAtTheEnd();
    EXPECT_EQ(insertTable([](TableChooser& d) {
                  typeInto(d.numSimpleColumns(), QStringLiteral("3"));
                  click(d.simpleTableButton());
              }),
              QString());
    ASSERT_EQ(doc->Tables()->Count(), before + 1);
    word::TablePtr simple = lastTable();
    EXPECT_EQ(simple->columnsCount(), 3);
    EXPECT_EQ(simple->rowsCount(), 6);
    EXPECT_EQ(cellText(simple, 5, 1), QStringLiteral("Sandrock"));
    EXPECT_EQ(cellText(simple, 2, 1), QStringLiteral("Substance"));
    EXPECT_EQ(simple->Cell(2, 1)->Range()->Font()->Bold() != 0, style.boldSimpleHeadings);
    // The last character before the table ends the title line.
    const int tableStart = simple->Range()->Start();
    const auto titleEnd = doc->Range(tableStart - 2, tableStart - 1);
    EXPECT_EQ(titleEnd->Font()->Italic() != 0, style.italicTitleLine) << titleEnd->Text().toStdString();
    EXPECT_EQ(simple->Cell(5, 1)->Borders()->Item(word::wdBorderBottom)->LineWidth(),
              style.thickLastRule ? int(word::wdLineWidth150pt) : int(word::wdLineWidth025pt));

    // Word's own table, through Word's dialog: one table, and "Table".
    int wordDialogs = 0;
    host::setWordDialogAnswerer([&](host::WordDialog&) {
        ++wordDialogs;
        return -1;
    });
    caretAtTheEnd();
    EXPECT_EQ(insertTable([](TableChooser& d) { click(d.button(d.buttonCount() - 1)); }), QStringLiteral("Table"));
    EXPECT_EQ(wordDialogs, 1);
    EXPECT_EQ(doc->Tables()->Count(), before + 2);

    // Cancel changes nothing.
    const QString text = doc->Content()->Text();
    caretAtTheEnd();
    EXPECT_EQ(insertTable([](TableChooser& d) { click(d.cancelButton()); }), QString());
    EXPECT_EQ(doc->Content()->Text(), text);

    // Inside a table the command refuses and shows no chooser.
    const int inCell = simple->Cell(3, 2)->Range()->Start();
    host_->engine()->Selection()->SetRange(inCell, inCell);
    bool shown = true;
    insertTable([](TableChooser& d) { d.CancelButton_Click(); }, &shown);
    EXPECT_FALSE(shown);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last(), QStringLiteral("Put your cursor outside the table: You can only enter tables at least two "
                                           "lines outside of a table."));
    EXPECT_EQ(doc->Content()->Text(), text);

    // Saved and opened again: the same tables.
    const QString saved = dir.file(QStringLiteral("tables.docx"));
    doc->SaveAs(saved);
    word::DocumentPtr reopened = host_->Documents()->Open(saved);
    ASSERT_EQ(reopened->Tables()->Count(), before + 2);
    EXPECT_EQ(reopened->Content()->Text(), doc->Content()->Text());
    EXPECT_EQ(errorsReached(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Styles, TableCommandRoad,
    ::testing::Values(StyleTables{"Turabian / Chicago Manual of Style",
                                  "Table 1. SAMPLE: Election results in Gotefrith Province, 1950-60", 9, 15, false},
                      StyleTables{"MLA", "Table 1", 4, 12, false}, StyleTables{"AMA", "Table 1.", 6, 23, true},
                      StyleTables{"APA", "Table 1", 5, 13, false, true, true}),
    [](const ::testing::TestParamInfo<StyleTables>& info) { return std::string(info.param.style).substr(0, 3); });

// From the command line on a saved paper: the chooser answered with its
// default button, the style's first sample table at the caret.
TEST(TableCommandProgram, TheDefaultAnswerInsertsTheFirstSampleTable)
{
    const struct {
        const char* style;
        int columns, rows;
    } cases[] = {{"Turabian / Chicago Manual of Style", 9, 15}, {"AMA", 6, 23}, {"APA", 5, 13}};
    for (const auto& c : cases) {
        TempDir dir;
        nameStyle(dir, QString::fromLatin1(c.style));
        const QString paper = dir.file(QStringLiteral("paper.docx"));
        const ProgramRun setUp = runProgram(
            QStringLiteral(QUILLO_PROGRAM), dir,
            {dir.file(QStringLiteral("empty.docx")), QStringLiteral("--macro"), QStringLiteral("ApplyQuilloPaper"),
             QStringLiteral("--answer-dialogs=default"), QStringLiteral("--save-as"), paper, QStringLiteral("--exit")});
        ASSERT_TRUE(setUp.finished);
        ASSERT_EQ(setUp.exitCode, 0) << setUp.standardError.toStdString();

        const QString out = dir.file(QStringLiteral("out.docx"));
        const QString pdf = dir.file(QStringLiteral("out.pdf"));
        const ProgramRun insert = runProgram(QStringLiteral(QUILLO_PROGRAM), dir,
                                             {paper, QStringLiteral("--macro"), QStringLiteral("InsertTable"),
                                              QStringLiteral("--answer-dialogs=default"), QStringLiteral("--save-as"),
                                              out, QStringLiteral("--print-pdf"), pdf, QStringLiteral("--exit")});
        ASSERT_TRUE(insert.finished);
        ASSERT_EQ(insert.exitCode, 0) << insert.standardError.toStdString();
        ASSERT_EQ(insert.answers().size(), 1) << insert.standardError.toStdString();
        EXPECT_TRUE(insert.answers().first().startsWith(
            QStringLiteral("quillo.dialogs: answered form \"Please choose a table to insert\"")))
            << insert.standardError.toStdString();

        host::HostApplication word;
        auto before = word.Documents()->Open(paper);
        auto after = word.Documents()->Open(out);
        ASSERT_EQ(after->Tables()->Count(), before->Tables()->Count() + 1) << c.style;
        word::TablePtr t = after->Tables()->Item(after->Tables()->Count());
        EXPECT_EQ(t->columnsCount(), c.columns) << c.style;
        EXPECT_EQ(t->rowsCount(), c.rows) << c.style;
        // The caption's paragraphs above the table (label and title) are
        // kept with it, so that a page ends before the caption rather than
        // between it and the table.
        int captionParagraphs = 0;
        for (int at = t->Range()->Start() - 1; at > 0; ++captionParagraphs) {
            const word::ParagraphPtr p = after->Range(at, at)->Paragraphs()->Item(1);
            if (p->Style()->NameLocal() != QStringLiteral("Caption") &&
                !p->Range()->Text().contains(QStringLiteral("SAMPLE: ")))
                break;
            EXPECT_EQ(p->Range()->ParagraphFormat()->KeepWithNext(), -1)
                << c.style << ": " << p->Range()->Text().toStdString();
            at = p->Range()->Start() - 1;
        }
        EXPECT_GE(captionParagraphs, 1) << c.style;
        if (!qEnvironmentVariableIsEmpty("QUILLO_GRAB_DIR"))
            QFile::copy(pdf, qEnvironmentVariable("QUILLO_GRAB_DIR") + QStringLiteral("/table-") +
                                 QString::fromLatin1(c.style).left(3) + QStringLiteral(".pdf"));
    }
}

}  // namespace
}  // namespace quillo::test

namespace quillo::test {
namespace {

class TurabianTableListRoad : public TurabianProgram {};

// A sample table inserted into a Turabian thesis with a list of tables
// joins that list when the list is updated.
TEST_F(TurabianTableListRoad, TheNewCaptionJoinsTheListOfTables)
{
    host_->Run(QStringLiteral("ApplyQuilloPaper"));
    QCoreApplication::processEvents();
    QDialog* startup = visibleDialog(QStringLiteral("Start your QuilloPaper"));
    ASSERT_NE(startup, nullptr);
    click(control<QRadioButton>(startup, QStringLiteral("Masters Thesis")));
    QCheckBox* list = control<QCheckBox>(startup, QStringLiteral("List of Tables"));
    ASSERT_NE(list, nullptr);
    if (!list->isChecked())
        click(list);
    click(control<QPushButton>(startup, QStringLiteral("OK")));
    host::drainEvents(10000);
    ASSERT_EQ(errorsReached(), QStringList());
    ASSERT_GE(doc->TablesOfFigures()->Count(), 1);

    const int end = doc->Content()->End() - 1;
    host_->engine()->Selection()->SetRange(end, end);
    QTimer::singleShot(0, [] {
        if (auto* d = dynamic_cast<TableChooser*>(visibleDialog(QStringLiteral("Please choose a table to insert"))))
            click(d->button(0));
    });
    host_->Run(QStringLiteral("InsertTable"));
    host::drainEvents(200);
    EXPECT_EQ(errorsReached(), QStringList());

    QString lists;
    for (int i = 1; i <= doc->TablesOfFigures()->Count(); ++i) {
        doc->TablesOfFigures()->Item(i)->Update();
        lists += doc->TablesOfFigures()->Item(i)->Range()->Text();
    }
    EXPECT_TRUE(lists.contains(QStringLiteral("SAMPLE: Election results in Gotefrith Province, 1950-60")))
        << lists.toStdString();
}

}  // namespace
}  // namespace quillo::test
