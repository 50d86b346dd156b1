// The typing assistant end to end, with the dictionary as the program makes
// it (the outside dictionary over WordNet first, its word list shipped): a
// rest on "house" opens the numbered popup, and a synonym chosen with the
// mouse or with Enter through Word's menu replaces the word.
#include "tests/typing/keyvant/AssistantTestSupport.h"

#include "addin/Library.h"
#include "helpers/word/CommonWordInteractionFunctions.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/host/TemplateModule.h"
#include "platform/wordnet/WordNetDictionary.h"
#include "platform/word/om/Selection.h"
#include "services/defer/QuilloDefer.h"
#include "services/http/Main2.h"
#include "services/properties/Properties.h"
#include "services/tooltip/Tooltip.h"
#include "tests/addin/StandIns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

namespace quillo::keyvant {
namespace {

class AssistantEndToEnd : public test::AssistantOnDocument {
protected:
    void SetUp() override
    {
        auto& f = ObjectFactory::instance();
        registerQuilloWordNet(f);
        properties::registerProperties(f);
        tooltip::registerTooltip(f);
        registerHTTP(f);
        registerQuilloDefer(f);
        registerQuilloPaperDot(f);
        dictionaryBackEnds() = defaultDictionaryBackEnds();
        open();
        host.templateModule().start();
        // The reference library's stand-in hands "KeyvantClick" on as the
        // hover display does.
        quillo::test::Journal::get().onExecute = [this](const QString& command) {
            if (command == QLatin1String("KeyvantClick"))
                keyvant->KeyvantClick();
        };
        startAssistant();
        keyvant->HandleDocumentChange();
    }
    void TearDown() override
    {
        ObjectFactory::instance().unregisterClass(QString::fromLatin1(wordnet::kWordWebProgId));
    }

    static QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // An action's caption without its "&N " shortcut.
    static QString wordOf(const QAction* action) { return action->text().section(QLatin1Char(' '), 1); }

    quillo::test::StandIns libraries;
};

TEST_F(AssistantEndToEnd, TheMouseChoosesASynonymFromTheSubmenu)
{
    QString chosen;
    QStringList captions;
    restOnWithPopup(4, 9, [&] {
        QMenu* main = openPopup();
        ASSERT_TRUE(main);
        EXPECT_EQ(main->title(), QStringLiteral("Keyvant"));
        for (const QAction* a : main->actions())
            captions << a->text();
        main->grab().save(QDir::tempPath() + QStringLiteral("/keyvant-popup.png"));
        // The mouse enters the first row, its submenu opens beside it, and
        // the button is released over the submenu's first synonym.
        forms::sendMessage(forms::handleOf(main), {forms::wm::MouseMove, 0, forms::makeLParam(10, 5)});
        QMenu* sub = main->actions().at(0)->menu();
        ASSERT_TRUE(sub);
        sub->popup(QPoint(main->geometry().right() + 1, main->geometry().top()));
        chosen = wordOf(sub->actions().at(0));
        forms::sendMessage(forms::handleOf(sub), {forms::wm::MouseMove, 0, forms::makeLParam(10, 5)});
        QTest::mouseClick(sub, Qt::LeftButton, {}, QPoint(10, 5));
        QCoreApplication::processEvents();
    });
    ASSERT_TRUE(popupRan);
    ASSERT_GE(captions.size(), 2);
    EXPECT_TRUE(captions.first().startsWith(QStringLiteral("&1 "))) << captions.first().toStdString();
    EXPECT_TRUE(captions.last().endsWith(QStringLiteral(" Turn off QuilloXray")));
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(text(), QStringLiteral("The ") + chosen + QStringLiteral(" is large.\r"));
    const word::SelectionPtr selection = CommonWordInteractionFunctions::Selection(context());
    EXPECT_EQ(selection->Start(), 4 + chosen.size());
    EXPECT_EQ(selection->End(), 4 + chosen.size());
    EXPECT_EQ(questions(), 0);
}

// The meanings WordNet gives "large" and "special" are headed by the same
// word more than once ("big", "particular"): each row of the popup reads
// otherwise, the meaning's next word or its gloss added.
TEST_F(AssistantEndToEnd, NoTwoRowsOfThePopupReadAlike)
{
    struct Case {
        const char* text;
        int start, end;
        const char* repeated;  // the word that heads several meanings
    };
    for (const Case& c : {Case{"The house is large.", 13, 18, "big (adj.)"},
                          Case{"The house is special.", 13, 20, "particular (adj.)"}}) {
        SCOPED_TRACE(c.text);
        doc->Content()->setText(QString::fromLatin1(c.text));
        keyvant->HandleDocumentChange();
        QStringList rows;
        restOnWithPopup(c.start, c.end, [&] {
            if (QMenu* main = openPopup())
                for (const QAction* a : main->actions())
                    rows << a->text().section(QLatin1Char(' '), 1);
        });
        ASSERT_TRUE(popupRan);
        ASSERT_GE(rows.size(), 3);
        EXPECT_EQ(QSet<QString>(rows.begin(), rows.end()).size(), rows.size()) << rows.join(u'|').toStdString();
        const QString repeated = QString::fromLatin1(c.repeated);
        const QString word = repeated.section(QLatin1Char(' '), 0, 0);
        // The word still heads its meanings, each told by what follows it.
        EXPECT_GE(rows.filter(QRegularExpression(QStringLiteral("^") + word + QStringLiteral("\\b"))).size(), 2)
            << rows.join(u'|').toStdString();
        EXPECT_FALSE(rows.contains(repeated)) << rows.join(u'|').toStdString();
    }
    EXPECT_EQ(questions(), 0);
}

// Enter on a highlighted synonym: Word runs "ExecuteKwP" with the synonym's
// button as ActionControl, and the command comes back as KeyvantClick.
TEST_F(AssistantEndToEnd, EnterOnAHighlightedSynonymGoesThroughWordsMenu)
{
    QString chosen;
    restOnWithPopup(4, 9, [&] {
        QMenu* main = openPopup();
        ASSERT_TRUE(main);
        QMenu* sub = main->actions().at(0)->menu();
        ASSERT_TRUE(sub);
        main->setActiveAction(main->actions().at(0));
        sub->popup(QPoint(main->geometry().right() + 1, main->geometry().top()));
        sub->setActiveAction(sub->actions().at(0));
        chosen = wordOf(sub->actions().at(0));
        QTest::keyClick(sub, Qt::Key_Return);
        QCoreApplication::processEvents();
    });
    ASSERT_TRUE(popupRan);
    EXPECT_TRUE(quillo::test::Journal::get().calls.contains(QStringLiteral("reference.Execute(KeyvantClick)")));
    EXPECT_EQ(text(), QStringLiteral("The ") + chosen + QStringLiteral(" is large.\r"));
    EXPECT_EQ(questions(), 0);
}

// A real rest: the forms layer reports the hover after 400 ms without a move.
TEST_F(AssistantEndToEnd, ARealRestOpensThePopup)
{
    bool opened = false;
    forms::setWindowSubclass(typingHwnd, kInsideId, [&](forms::Hwnd, const forms::WindowMessage& m, const auto& next) {
        const qint32 result = next();
        if (m.uMsg == UM_ATTACH_POPUP_LISTENER && !opened) {
            opened = openPopup() != nullptr;
            if (QMenu* menu = openPopup())
                menu->close();
        }
        return result;
    });
    const QPoint at = rectOf(4, 9).center();
    QCursor::setPos(at);
    QMouseEvent move(QEvent::MouseMove, window->view()->mapFromGlobal(at), at, Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window->view(), &move);
    QElapsedTimer t;
    t.start();
    while (!opened && t.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace quillo::keyvant
