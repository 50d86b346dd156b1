#include "platform/host/CommandBars.h"

#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/KeyboardHook.h"
#include "platform/host/MacrosDialog.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/TemplateModule.h"
#include "platform/word/om/Range.h"
#include "tests/platform/host/TemplateTestSupport.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;
using quillo::host::fixtures::FakeGlue;
using quillo::host::fixtures::TemplateTest;

TEST(CommandBarsTest, BarsAndControlsByNameAndIndex)
{
    QStringList ran;
    CommandBars bars([&](const QString& m) { ran << m; });
    CommandBarPtr bar = bars.Add(QStringLiteral("Mine"));
    EXPECT_EQ(bars.Item(QStringLiteral("MINE")), bar);
    EXPECT_EQ(bars.Item(1), bar);
    EXPECT_THROW(bars.Add(QStringLiteral("mine")), Error);
    EXPECT_THROW(bars.Item(QStringLiteral("Other")), Error);
    EXPECT_THROW(bars.Item(2), Error);

    CommandBarControlPtr b = bar->Controls()->Add();
    CommandBarControlPtr a = bar->Controls()->Add(msoControlButton, std::nullopt, {}, 1);
    a->setCaption(QStringLiteral("&Alpha"));
    EXPECT_EQ(a->Index(), 1);
    EXPECT_EQ(b->Index(), 2);
    EXPECT_EQ(bar->Controls()->Item(QStringLiteral("alpha")), a);
    EXPECT_EQ(a->TooltipText(), QStringLiteral("Alpha"));
    EXPECT_THROW(a->Controls(), Error);
    EXPECT_THROW(a->setState(5), Error);
    // A control not shown anywhere has the standard size.
    EXPECT_EQ(a->Width(), 23);
    EXPECT_EQ(a->Height(), 22);
    EXPECT_FALSE(a->isPriorityDropped());

    CommandBarControlPtr popup = bar->Controls()->Add(msoControlPopup);
    popup->Controls()->Add()->setCaption(QStringLiteral("Item"));
    EXPECT_EQ(popup->Controls()->Count(), 1);
    a->Delete();
    EXPECT_EQ(bar->Controls()->Count(), 2);
    EXPECT_EQ(b->Index(), 1);
    bar->Delete();
    EXPECT_EQ(bars.Count(), 0);
}

// A window shows a dock's bars in rows by RowIndex (the last row after the
// numbered ones) and within a row by their place from the left.
TEST(CommandBarsTest, BarsStandInRowsAndWithinARowByTheirPlace)
{
    CommandBars bars([](const QString&) {});
    struct Placed {
        const char* name;
        int row, left;
    } placed[] = {{"Last", kLastRowIndex, 0}, {"Right", 1, 300}, {"Left", 1, 10}, {"Second", 2, 0}};
    for (const Placed& p : placed) {
        CommandBarPtr bar = bars.Add(QString::fromLatin1(p.name), msoBarTop);
        bar->Controls()->Add()->setCaption(QString::fromLatin1(p.name));
        bar->setRowIndex(p.row);
        bar->setLeft(p.left);
        bar->setVisible(true);
    }
    QMainWindow window;
    showCommandBars(bars, window);
    QStringList order;
    QStringList breaks;
    for (QToolBar* t : window.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        order << t->objectName();
        if (window.toolBarBreak(t))
            breaks << t->objectName();
    }
    EXPECT_EQ(order, (QStringList{"Left", "Right", "Second", "Last"}));
    EXPECT_EQ(breaks, (QStringList{"Second", "Last"}));
    EXPECT_EQ(bars.Item(QStringLiteral("Last"))->RowIndex(), kLastRowIndex);
}

// A pop-up control without a macro drops its menu at the control; with
// dialogs answered automatically the menu closes at once.
TEST(CommandBarsTest, APopupControlsExecuteDropsItsMenu)
{
    QStringList ran;
    CommandBars bars([&](const QString& m) { ran << m; });
    CommandBarControlPtr popup = bars.Add(QStringLiteral("Mine"))->Controls()->Add(msoControlPopup);
    popup->setCaption(QStringLiteral("&Menu"));
    CommandBarControlPtr item = popup->Controls()->Add();
    item->setCaption(QStringLiteral("Item"));
    item->setOnAction(QStringLiteral("ItemMacro"));
    QStringList seen;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                seen << a->text();
            menu->close();
        }
    });
    popup->Execute();
    EXPECT_EQ(seen, QStringList{"Item"});
    EXPECT_TRUE(ran.isEmpty());

    setAnswerDialogsWithDefaults(true);
    popup->Execute();  // returns at once
    setAnswerDialogsWithDefaults(false);
    EXPECT_TRUE(ran.isEmpty());
}

TEST(CommandBarsTest, ExecuteRunsTheActionWithActionControlSetOnlyMeanwhile)
{
    std::shared_ptr<CommandBars> bars;
    QString seenParameter;
    bars = std::make_shared<CommandBars>([&](const QString& macro) {
        seenParameter = bars->ActionControl() ? bars->ActionControl()->Parameter() : QString();
        if (macro == QLatin1String("Fail"))
            throw Error(5, QStringLiteral("failed"));
    });
    CommandBarControlPtr c = bars->Add(QStringLiteral("Bar"))
                                 ->Controls()
                                 ->Add(msoControlButton, std::nullopt, QStringLiteral("KeyvantClick"));
    c->setOnAction(QStringLiteral("ExecuteKwP"));
    c->Execute();
    EXPECT_EQ(seenParameter, QStringLiteral("KeyvantClick"));
    EXPECT_EQ(bars->ActionControl(), nullptr);

    c->setOnAction(QStringLiteral("Fail"));
    EXPECT_THROW(c->Execute(), Error);
    EXPECT_EQ(bars->ActionControl(), nullptr);

    // A disabled control does nothing.
    seenParameter.clear();
    c->setOnAction(QStringLiteral("ExecuteKwP"));
    c->setEnabled(false);
    c->Execute();
    EXPECT_TRUE(seenParameter.isEmpty());
}

TEST(CommandBarsTest, PasteFaceTakesTheClipboardPicture)
{
    CommandBars bars([](const QString&) {});
    CommandBarControlPtr c = bars.Add(QStringLiteral("Bar"))->Controls()->Add();
    QApplication::clipboard()->clear();
    EXPECT_THROW(c->PasteFace(), Error);
    QImage face(16, 16, QImage::Format_ARGB32);
    face.fill(Qt::red);
    QApplication::clipboard()->setImage(face);
    c->PasteFace();
    EXPECT_EQ(c->Picture().size(), QSize(16, 16));
}

TEST_F(TemplateTest, TemplateIsListedAndInstalledWithItsCommandBar)
{
    EXPECT_EQ(host->Templates()->Item(1)->Name(), QStringLiteral("QuilloPaper.dotm"));
    EXPECT_EQ(host->Templates()->Item(QStringLiteral("quillopaper.dotm")), host->templateModule().templateObject());
    host->Templates()->Item(1)->setSaved(false);
    EXPECT_FALSE(host->templateModule().templateObject()->Saved());
    EXPECT_EQ(host->AddIns()->Item(1)->Name(), QStringLiteral("QuilloPaper.dotm"));
    EXPECT_TRUE(host->AddIns()->Item(1)->Installed());
    EXPECT_THROW(host->Templates()->Item(9), Error);

    CommandBarPtr bar = host->CommandBars()->Item(QStringLiteral("QuilloPaper"));
    ASSERT_EQ(bar->Controls()->Count(), 16);
    CommandBarControlPtr menu = bar->Controls()->Item(1);
    ASSERT_EQ(menu->Type(), int(msoControlPopup));
    CommandBarControlsPtr items = menu->Controls();
    ASSERT_EQ(items->Count(), 20);
    EXPECT_TRUE(items->Item(1)->Caption().startsWith(QStringLiteral("Start QuilloLibrary or &Insert ")));
    EXPECT_TRUE(items->Item(2)->Caption().startsWith(QStringLiteral("&Paste ")));
    EXPECT_EQ(items->Item(18)->Caption(), QStringLiteral("&Apply QuilloPaper to this document..."));
    EXPECT_EQ(items->Item(19)->Caption(), QStringLiteral("C&onfigure QuilloPaper..."));
    EXPECT_EQ(items->Item(20)->Caption(), QStringLiteral("&Turn on QuilloXray"));
    for (const QString& caption : {QStringLiteral("Go to quick bookmark"), QStringLiteral("&Shrink Toolbar"),
                                   QStringLiteral("Open User &Manual")}) {
        CommandBarControlPtr item = items->Item(caption);
        EXPECT_EQ(item->Caption(), caption);
        EXPECT_TRUE(host->templateModule().hasMacro(item->OnAction())) << item->OnAction().toStdString();
    }
    for (int i = 2; i <= 15; ++i)
        EXPECT_TRUE(host->templateModule().hasMacro(bar->Controls()->Item(i)->OnAction())) << i;
    EXPECT_EQ(bar->Controls()->Item(14)->OnAction(), QStringLiteral("ToggleQuilloXray"));
}

TEST_F(TemplateTest, StartMacroCreatesTheGlueAndCommandMacrosHandOverTheirNames)
{
    host->templateModule().start();
    host->templateModule().start();  // once only
    EXPECT_EQ(FakeGlue::calls, QStringList{QStringLiteral("HookIntoWord")});

    FakeGlue::answers.insert(QStringLiteral("InsertTable"), Variant(QStringLiteral("Table")));
    EXPECT_EQ(host->Run(QStringLiteral("InsertTable")).toString(), QStringLiteral("Table"));
    host->Run(QStringLiteral("Project.Module.ToggleQuilloXray"));
    EXPECT_EQ(FakeGlue::calls.mid(1), (QStringList{QStringLiteral("InsertTable"), QStringLiteral("ToggleQuilloXRay")}));
    EXPECT_EQ(host->Documents()->Count(), 0);  // "Table": nothing added by the template

    try {
        host->Run(QStringLiteral("NoSuchMacro"));
        FAIL() << "ran";
    } catch (const Error& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Unable to run the specified macro"));
    }
}

// The file the program was started with opens before the template starts;
// its open event still reaches the glue, once, after the start macro, as
// Word's does. A document opened later is forwarded as it opens.
TEST_F(TemplateTest, DocumentsOpenedBeforeTheStartReachTheGlueOnce)
{
    test::TempDir dir;
    const QString first = dir.file(QStringLiteral("first.docx"));
    const QString second = dir.file(QStringLiteral("second.docx"));
    host->Documents()->Add()->SaveAs(first);
    host->Documents()->Add()->SaveAs(second);
    host->Documents()->Close();
    ASSERT_EQ(host->Documents()->Count(), 0);

    host->Documents()->Open(first);
    host->templateModule().start();
    host->Documents()->Open(second);
    host->templateModule().start();
    EXPECT_EQ(FakeGlue::calls, (QStringList{QStringLiteral("HookIntoWord"), QStringLiteral("DocumentOpen first.docx"),
                                            QStringLiteral("DocumentOpen second.docx")}));
}

TEST_F(TemplateTest, ExecuteKwPRunsTheActionControlsParameterAndTheSignallerPassesValues)
{
    CommandBarControlPtr c = host->CommandBars()
                                 ->Add(QStringLiteral("Popup"), msoBarPopup)
                                 ->Controls()
                                 ->Add(msoControlButton, std::nullopt, QStringLiteral("KeyvantClick"));
    c->setOnAction(QStringLiteral("ExecuteKwP"));
    c->Execute();
    EXPECT_EQ(FakeGlue::calls, QStringList{QStringLiteral("KeyvantClick")});
    EXPECT_THROW(host->Run(QStringLiteral("ExecuteKwP")), Error);  // outside an action

    EXPECT_EQ(host->templateModule()
                  .ExecuteKwPCommand(QStringLiteral("Style"), Variant(QStringLiteral("Chapter")))
                  .toString(),
              QStringLiteral("with"));
    host->templateModule().ExecuteKwPCommand(QStringLiteral("InsertReference"));
    EXPECT_EQ(FakeGlue::calls.mid(1),
              (QStringList{QStringLiteral("Style=Chapter"), QStringLiteral("InsertReference")}));
}

TEST(TemplateWithoutGlueTest, CommandsFailClearlyWhenTheGlueIsMissing)
{
    HostApplication host;
    host.templateModule().start();  // logged, not thrown
    try {
        host.Run(QStringLiteral("ApplyQuilloPaper"));
        FAIL() << "ran";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 429);
    }
}

TEST_F(TemplateTest, MacrosDialogListsTheMacrosAndAnswersTheChosenOne)
{
    MacrosDialog dialog(host->templateModule());
    QStringList listed;
    for (int i = 0; i < dialog.list()->count(); ++i)
        listed << dialog.list()->item(i)->text();
    EXPECT_EQ(listed, host->templateModule().macroNames());
    EXPECT_TRUE(listed.contains(QStringLiteral("ExecuteKwP")));
    EXPECT_TRUE(listed.contains(QStringLiteral("InsertFigure")));
    dialog.list()->setCurrentRow(int(listed.indexOf(QStringLiteral("GotoPage"))));
    EXPECT_EQ(dialog.chosenMacro(), QStringLiteral("GotoPage"));
}

// A pop-up bar shows as a top-level menu with the bar's name as caption; a
// message posted before ShowPopup runs inside its loop, and the chosen
// control's action has run when ShowPopup returns.
TEST_F(TemplateTest, ShowPopupRunsPostedMessagesAndTheChosenAction)
{
    word::DocumentPtr doc = host->Documents()->Add();
    CommandBarPtr popup = host->CommandBars()->Add(QStringLiteral("Keyvant"), msoBarPopup);
    CommandBarControlPtr c = popup->Controls()->Add(msoControlButton, std::nullopt, QStringLiteral("KeyvantClick"));
    c->setCaption(QStringLiteral("scholar"));
    c->setOnAction(QStringLiteral("ExecuteKwP"));
    const forms::Hwnd hwnd = forms::handleOf(host->windowOf(doc));
    QString caption;
    bool visibleInside = false;
    ASSERT_TRUE(forms::setWindowSubclass(
        hwnd, 77, [&](forms::Hwnd, const forms::WindowMessage& m, const std::function<qint32()>& next) -> qint32 {
            if (m.uMsg != forms::wm::User + 1)
                return next();
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                caption = menu->windowTitle();
                visibleInside = popup->Visible();
                menu->actions().first()->trigger();
                menu->close();
            }
            return 0;
        }));
    ASSERT_TRUE(forms::postMessage(hwnd, {forms::wm::User + 1, 0, 0}));
    popup->ShowPopup(200, 200);
    forms::removeWindowSubclass(hwnd, 77);
    EXPECT_EQ(caption, QStringLiteral("Keyvant"));
    EXPECT_TRUE(visibleInside);
    EXPECT_FALSE(popup->Visible());
    EXPECT_EQ(FakeGlue::calls, QStringList{QStringLiteral("KeyvantClick")});
    EXPECT_EQ(host->CommandBars()->ActionControl(), nullptr);

    // Only pop-up bars pop up.
    EXPECT_THROW(host->CommandBars()->Item(QStringLiteral("QuilloPaper"))->ShowPopup(), Error);
    // Answered automatically, it closes at once with nothing chosen.
    setAnswerDialogsWithDefaults(true);
    popup->ShowPopup();
    setAnswerDialogsWithDefaults(false);
    EXPECT_EQ(FakeGlue::calls.size(), 1);
}

// The keyboard hook sees each press and release before the window does,
// newest hook first; a hook that answers non-zero swallows the key.
TEST(KeyboardHookTest, HooksSeeKeysAndMaySwallowThem)
{
    HostApplication host;
    word::DocumentPtr doc = host.Documents()->Add();
    DocumentView* view = host.windowOf(doc)->view();
    view->setFocus();
    QList<QPair<qint32, qint32>> older, newer;
    HookHandle first = 0, second = 0;
    bool swallow = false;
    first = setWindowsHookEx(WH_KEYBOARD, [&](int code, qint32 w, qint32 l) {
        older.append({w, l});
        return callNextHookEx(first, code, w, l);
    });
    second = setWindowsHookEx(WH_KEYBOARD, [&](int code, qint32 w, qint32 l) {
        newer.append({w, l});
        return swallow ? 1 : callNextHookEx(second, code, w, l);
    });
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_EQ(setWindowsHookEx(13, [](int, qint32, qint32) { return 0; }), 0);
    QTest::keyClick(view, Qt::Key_A);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("a\r"));
    ASSERT_EQ(newer.size(), 2);  // press and release
    EXPECT_EQ(newer[0].first, 0x41);
    EXPECT_EQ(quint32(newer[1].second) >> 30, 3u);  // a release
    EXPECT_EQ(older, newer);
    swallow = true;
    QTest::keyClick(view, Qt::Key_B);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("a\r"));
    EXPECT_EQ(older.size(), 2);
    EXPECT_TRUE(unhookWindowsHookEx(second));
    EXPECT_FALSE(unhookWindowsHookEx(second));
    QTest::keyClick(view, Qt::Key_C);
    EXPECT_EQ(doc->Content()->Text(), QStringLiteral("ac\r"));
    EXPECT_EQ(older.size(), 4);
    EXPECT_TRUE(unhookWindowsHookEx(first));
}

// A window whose messages are watched still hands each key to the hook once.
TEST(KeyboardHookTest, KeysOfASubclassedWindowReachTheHookOnce)
{
    QLineEdit edit;
    edit.show();
    forms::setWindowSubclass(forms::handleOf(&edit), 1,
                             [](forms::Hwnd, const forms::WindowMessage&, const auto& next) { return next(); });
    int keys = 0;
    HookHandle hook = setWindowsHookEx(WH_KEYBOARD, [&](int code, qint32 w, qint32 l) {
        ++keys;
        return callNextHookEx(hook, code, w, l);
    });
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(keys, 2);  // press and release
    EXPECT_EQ(edit.text(), QStringLiteral("a"));
    unhookWindowsHookEx(hook);
}
