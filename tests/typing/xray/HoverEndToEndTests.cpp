// The hover feature end to end in the running program, offscreen: the
// setting switched on and announced to the reference library as the toolbar
// library announces it, a rest on a footnote mark shows the note in the
// display's tooltip, a rest on a plain word opens the synonym popup, whose
// definitions show beside it and whose synonym chosen with Enter goes
// through Word's menu, the glue, the reference library and the display to
// the typing assistant; switched off, the hovers stop.
#include "addin/Main2.h"
#include "addin/ProductInfo.h"
#include "services/properties/Properties.h"
#include "platform/forms/WindowHandles.h"
#include "platform/forms/WindowMessages.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/TemplateModule.h"
#include "platform/word/om/Bookmarks.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Fields.h"
#include "platform/word/om/Footnotes.h"
#include "platform/word/om/Range.h"
#include "services/tooltip/TooltipPopup.h"
#include "tests/paper/forms/RunningProgram.h"
#include "typing/keyvant/Main2.h"

#include <QClipboard>
#include <QCursor>
#include <QMimeData>
#include <QDir>
#include <QMenu>
#include <QTest>

namespace quillo::xray {
namespace {

class HoverEndToEnd : public test::RunningProgram {
protected:
    void SetUp() override
    {
        RunningProgram::SetUp();
        doc->Content()->InsertAfter(QStringLiteral("The house is large."));
        doc->Footnotes()->Add(doc->Range(19, 19), {}, QStringLiteral("Smith, A History, 12."));
        window = host_->windowOf(doc);
        window->setGeometry(60, 40, 900, 700);
        window->show();
        activate();
        typingHwnd = forms::handleOf(window->view());
        switchHover(true);
    }
    void activate()
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // The setting flipped in the settings store and announced to the
    // reference library, as the toolbar library does it.
    void switchHover(bool on)
    {
        auto glue = std::dynamic_pointer_cast<addin::Main2>(host_->templateModule().glue());
        ASSERT_TRUE(glue);
        glue->properties()->setBooleanUserValue(QString::fromLatin1(addin::kXRaySetting), on);
        host_->templateModule().ExecuteKwPCommand(QStringLiteral("QuilloXRayToggled"));
    }
    QRect rectOf(int start, int end)
    {
        int left = 0, top = 0, width = 0, height = 0;
        window->GetPoint(left, top, width, height, doc->Range(start, end));
        return {left, top, width, height};
    }
    void restAt(QPoint at)
    {
        QCursor::setPos(at);
        forms::sendMessage(typingHwnd, {forms::wm::MouseHover, 0, 0});
    }
    // The display's tooltip, when it shows.
    static tooltip::TooltipPopup* shownTooltip()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* tip = qobject_cast<tooltip::TooltipPopup*>(w); tip && tip->isVisible())
                return tip;
        return nullptr;
    }
    // Rests on a word; `inside` runs while its popup is open.
    bool restWithPopup(QPoint at, const std::function<void(QMenu*)>& inside)
    {
        bool opened = false;
        forms::setWindowSubclass(typingHwnd, 0x5852, [&](forms::Hwnd, const forms::WindowMessage& m, const auto& next) {
            const qint32 result = next();
            if (m.uMsg == keyvant::UM_ATTACH_POPUP_LISTENER && !opened) {
                opened = true;
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu)
                    inside(menu);
                if (auto* still = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                    still->close();
            }
            return result;
        });
        restAt(at);
        QCoreApplication::processEvents();
        forms::removeWindowSubclass(typingHwnd, 0x5852);
        activate();
        return opened;
    }

    host::DocumentWindow* window = nullptr;
    forms::Hwnd typingHwnd = 0;
};

// A cross-reference to a deleted bookmark is taken and shows nothing; the
// note shows its text; the user's clipboard stays as it was.
TEST_F(HoverEndToEnd, ACrossReferenceToNothingShowsNothingAndTheClipboardStays)
{
    auto* data = new QMimeData;
    data->setText(QStringLiteral("clipboard text"));
    data->setHtml(QStringLiteral("<b>clipboard html</b>"));
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    data->setImageData(picture);
    QApplication::clipboard()->setMimeData(data);

    const int end = doc->Content()->End() - 1;
    doc->Range(end, end)->InsertAfter(QStringLiteral(" See "));
    const int at = doc->Content()->End() - 1;
    // A cross-reference to "house" whose bookmark was deleted afterwards.
    doc->Bookmarks()->Add(QStringLiteral("_Ref9"), doc->Range(4, 9));
    doc->Fields()->Add(doc->Range(at, at), word::wdFieldRef, QStringLiteral("REF _Ref9 \\h"), false);
    doc->Fields()->Update();
    doc->Bookmarks()->Item(QStringLiteral("_Ref9"))->Delete();
    window->refresh();
    const word::RangePtr result = doc->Fields()->Item(1)->Result();
    ASSERT_GT(result->End(), result->Start());
    const QPoint onField = rectOf(result->Start(), result->Start() + 2).center();
    const word::RangePtr under = window->RangeFromPoint(onField.x(), onField.y());
    ASSERT_TRUE(under);  // the rest is over the field's text, which a plain word's rest would open
    EXPECT_GE(under->Start(), result->Start());
    const bool opened = restWithPopup(onField, [](QMenu*) {});
    EXPECT_FALSE(opened);
    EXPECT_FALSE(shownTooltip());

    restAt(rectOf(19, 20).center());
    ASSERT_TRUE(shownTooltip());
    EXPECT_TRUE(shownTooltip()->markup().contains(QStringLiteral("Smith, A History, 12.")));

    const QMimeData* now = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->text(), QStringLiteral("clipboard text"));
    EXPECT_TRUE(now->html().contains(QStringLiteral("clipboard html")));
    EXPECT_EQ(qvariant_cast<QImage>(now->imageData()).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(errorsReached().isEmpty()) << errorsReached().join(QLatin1Char('\n')).toStdString();
}

TEST_F(HoverEndToEnd, ANoteMarkShowsTheNoteAndAPlainWordTheSynonyms)
{
    // The note: its text in the display's tooltip.
    restAt(rectOf(19, 20).center());
    tooltip::TooltipPopup* tip = shownTooltip();
    ASSERT_TRUE(tip) << errorsReached().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tip->markup().contains(QStringLiteral("Smith, A History, 12."))) << tip->markup().toStdString();
    tip->grab().save(QDir::tempPath() + QStringLiteral("/xray-note-tooltip.png"));

    // A plain word: the popup, a definition beside it, then Enter on a synonym.
    QString chosen;
    bool definitionShown = false;
    const bool opened = restWithPopup(rectOf(4, 9).center(), [&](QMenu* menu) {
        forms::sendMessage(forms::handleOf(menu), {forms::wm::MouseMove, 0, forms::makeLParam(10, 5)});
        QCoreApplication::processEvents();
        if (tooltip::TooltipPopup* definition = shownTooltip()) {
            definitionShown = true;
            QImage both(QSize(std::max(menu->width(), definition->width()), menu->height() + definition->height()),
                        QImage::Format_ARGB32);
            both.fill(Qt::white);
            QPainter p(&both);
            p.drawPixmap(0, 0, definition->grab());
            p.drawPixmap(0, definition->height(), menu->grab());
            p.end();
            both.save(QDir::tempPath() + QStringLiteral("/xray-popup-with-definition.png"));
        }
        QMenu* sub = menu->actions().at(0)->menu();
        if (!sub)
            return;
        menu->setActiveAction(menu->actions().at(0));
        sub->popup(QPoint(menu->geometry().right() + 1, menu->geometry().top()));
        sub->setActiveAction(sub->actions().at(0));
        chosen = sub->actions().at(0)->text().section(QLatin1Char(' '), 1);
        QTest::keyClick(sub, Qt::Key_Return);
        QCoreApplication::processEvents();
    });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(definitionShown);
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_TRUE(doc->Content()->Text().startsWith(QStringLiteral("The ") + chosen + QStringLiteral(" is large.")))
        << doc->Content()->Text().toStdString();
    EXPECT_TRUE(errorsReached().isEmpty()) << errorsReached().join(QLatin1Char('\n')).toStdString();
}

// The popup for "house" offers no meaning as "house" itself and no two
// items that read alike; its definition shows beside it and hides with it
// when Escape, pressed in the popup that has the keyboard, closes it.
TEST_F(HoverEndToEnd, ThePopupsItemsDifferAndItsDefinitionHidesWithIt)
{
    QStringList captions;
    bool definitionShown = false;
    const bool opened = restWithPopup(rectOf(4, 9).center(), [&](QMenu* menu) {
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                captions << a->text().section(QLatin1Char(' '), 1);
        forms::sendMessage(forms::handleOf(menu), {forms::wm::MouseMove, 0, forms::makeLParam(10, 5)});
        QCoreApplication::processEvents();
        definitionShown = shownTooltip() != nullptr;
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(definitionShown);
    EXPECT_FALSE(shownTooltip());
    ASSERT_GT(captions.size(), 2);
    EXPECT_FALSE(captions.contains(QStringLiteral("house (noun)"))) << captions.join('|').toStdString();
    EXPECT_FALSE(captions.contains(QStringLiteral("house (verb)"))) << captions.join('|').toStdString();
    QStringList distinct = captions;
    distinct.removeDuplicates();
    EXPECT_EQ(distinct, captions) << captions.join('|').toStdString();
    EXPECT_TRUE(errorsReached().isEmpty()) << errorsReached().join(QLatin1Char('\n')).toStdString();
}

// Switched off and announced: the watching ends at the tooltip's forced
// hide, and later rests show neither a popup nor a tooltip.
TEST_F(HoverEndToEnd, SwitchedOffTheHoversStop)
{
    switchHover(false);
    const bool opened = restWithPopup(rectOf(4, 9).center() + QPoint(1, 0), [](QMenu*) {});
    EXPECT_FALSE(opened);
    restAt(rectOf(19, 20).center());
    EXPECT_FALSE(shownTooltip());
    EXPECT_TRUE(errorsReached().isEmpty()) << errorsReached().join(QLatin1Char('\n')).toStdString();
}

// The popup's turn-off entry runs the template's "ToggleQuilloXray", which
// the real toolbar library answers: the setting goes off, the reference
// library is told, and the hovers stop.
TEST_F(HoverEndToEnd, TheTurnOffEntryGoesRoundThroughTheToolbarLibrary)
{
    auto glue = std::dynamic_pointer_cast<addin::Main2>(host_->templateModule().glue());
    ASSERT_TRUE(glue);
    QString caption;
    const bool opened = restWithPopup(rectOf(4, 9).center(), [&](QMenu* menu) {
        QAction* turnOff = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().endsWith(QStringLiteral("Turn off QuilloXray")))
                turnOff = a;
        if (!turnOff)
            return;
        caption = turnOff->text();
        menu->setActiveAction(turnOff);
        QTest::keyClick(menu, Qt::Key_Return);
        QCoreApplication::processEvents();
    });
    ASSERT_TRUE(opened);
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_FALSE(glue->properties()->BooleanUserValue(QString::fromLatin1(addin::kXRaySetting)));
    EXPECT_TRUE(doc->Content()->Text().startsWith(QStringLiteral("The house is large.")));

    EXPECT_FALSE(restWithPopup(rectOf(4, 9).center() + QPoint(1, 0), [](QMenu*) {}));
    restAt(rectOf(19, 20).center());
    EXPECT_FALSE(shownTooltip());
    EXPECT_TRUE(errorsReached().isEmpty()) << errorsReached().join(QLatin1Char('\n')).toStdString();
}

// The toolbar's toggle runs the same macro: off stops the hovers, on again
// brings them back.
TEST_F(HoverEndToEnd, TheToolbarsToggleSwitchesTheHoversOffAndOnAgain)
{
    auto glue = std::dynamic_pointer_cast<addin::Main2>(host_->templateModule().glue());
    ASSERT_TRUE(glue);
    const QString setting = QString::fromLatin1(addin::kXRaySetting);

    host_->Run(QStringLiteral("ToggleQuilloXray"));
    EXPECT_FALSE(glue->properties()->BooleanUserValue(setting));
    restAt(rectOf(19, 20).center());
    EXPECT_FALSE(shownTooltip());
    EXPECT_FALSE(restWithPopup(rectOf(4, 9).center(), [](QMenu*) {}));

    host_->Run(QStringLiteral("ToggleQuilloXray"));
    EXPECT_TRUE(glue->properties()->BooleanUserValue(setting));
    EXPECT_TRUE(restWithPopup(rectOf(4, 9).center() + QPoint(1, 0), [](QMenu*) {}));
    restAt(rectOf(19, 20).center());
    tooltip::TooltipPopup* tip = shownTooltip();
    ASSERT_TRUE(tip) << errorsReached().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(tip->markup().contains(QStringLiteral("Smith, A History, 12.")));
    EXPECT_TRUE(errorsReached().isEmpty()) << errorsReached().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quillo::xray
