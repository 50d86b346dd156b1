// The handler's ribbon as the host's ribbon area shows it: Word's References
// tab with the product's group, the product's tab with its five groups, the
// split button's menu, pictures, states, clicks and refreshes.
#include "tests/toolbar/ribbon/RibbonTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillo;
using namespace quillo::test;

namespace {

// Counts how often each callback is asked, on the way to the handler.
class CountingAddIn : public Object, public host::IRibbonExtensibility {
public:
    explicit CountingAddIn(std::shared_ptr<ribbon::Main2> handler) : handler_(std::move(handler)) {}
    QStringList calls;
    QString GetCustomUI(const QString& ribbonId) override { return handler_->GetCustomUI(ribbonId); }
    Variant RibbonCallback(const QString& callback, const QList<Variant>& arguments) override
    {
        const Variant first = arguments.value(0);
        calls.append(callback + QLatin1Char(' ') + (first.isObject() ? QString() : first.toString()));
        return handler_->RibbonCallback(callback, arguments);
    }

private:
    std::shared_ptr<ribbon::Main2> handler_;
};

// The group boxes of the tab page holding `button`, with their captions.
QStringList groupCaptionsAround(QWidget* button)
{
    QWidget* page = button->parentWidget();
    while (page && !page->objectName().isEmpty())
        page = page->parentWidget();
    QStringList captions;
    if (!page)
        return captions;
    for (QObject* child : page->children()) {
        auto* box = qobject_cast<QWidget*>(child);
        if (!box || box->objectName().isEmpty())
            continue;
        const QList<QLabel*> labels = box->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        captions.append(labels.isEmpty() ? QString() : labels.last()->text());
    }
    return captions;
}

}  // namespace

TEST(RibbonInHost, ProductTabAndGroupReadAsDesigned)
{
    RibbonFixture r;
    host::Ribbon area;
    area.load(r.handler->GetRibbonXML(), r.handler);
    EXPECT_EQ(area.tabLabels(), (QStringList{"References", "QuilloPaper"}));

    QToolButton* use = area.button(QStringLiteral("KwP26"));
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->text(), QStringLiteral("Use QuilloPaper"));
    EXPECT_FALSE(use->icon().isNull());
    EXPECT_EQ(use->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // Word's citation group, which the product's group is placed after,
    // holds no control here: it is not drawn as an empty box.
    EXPECT_EQ(groupCaptionsAround(use), (QStringList{"Table of Contents", "Footnotes", "QuilloPaper", "Captions"}));
    for (QWidget* page : area.findChildren<QWidget*>(QStringLiteral("GroupCitationsAndBibliography")))
        ADD_FAILURE() << "an empty group is drawn: " << page->objectName().toStdString();
    QToolButton* insert = area.button(QStringLiteral("KwP5"));
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(groupCaptionsAround(insert), (QStringList{"QuilloPaper Core Features", "Styles and Headings",
                                                        "Navigation", "Tables and Figures", "QuilloXray"}));

    // The drop-down shows its first item and holds the five menu items.
    QToolButton* split = area.button(QStringLiteral("SplitApplyQuilloPaper"));
    ASSERT_NE(split, nullptr);
    ASSERT_NE(split->menu(), nullptr);
    EXPECT_EQ(split->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(split->text(), QStringLiteral("Apply QuilloPaper"));
    EXPECT_FALSE(split->icon().isNull());
    QStringList items;
    for (QAction* a : split->menu()->actions())
        items.append(a->text());
    EXPECT_EQ(items, (QStringList{"Apply QuilloPaper", "Configure QuilloPaper", "Submit Paper for Grading or Editing",
                                  "Browse QuilloSupport", "Delete Hints from Professor Marlow"}));
    ASSERT_NE(area.menuItem(QStringLiteral("KwP1")), nullptr);
    EXPECT_TRUE(area.menuItem(QStringLiteral("KwP1"))->icon().isNull());  // Configure has no picture
    EXPECT_TRUE(area.menuItem(QStringLiteral("KwP24"))->icon().isNull());
    EXPECT_EQ(area.menuItem(QStringLiteral("KwP24"))->toolTip(),
              QStringLiteral("Browse the FAQ database, and log a support request."));

    // Sizes: large with the label under the picture, small beside it, the
    // heading row pictures only.
    EXPECT_EQ(insert->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(area.button(QStringLiteral("KwP6"))->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(area.button(QStringLiteral("KwP6"))->iconSize(), QSize(16, 16));
    for (const char* id : {"KwP8", "KwP9", "KwP10", "KwP11", "KwP12"}) {
        QToolButton* b = area.button(QLatin1String(id));
        ASSERT_NE(b, nullptr) << id;
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly) << id;
        EXPECT_EQ(b->parentWidget()->objectName(), QStringLiteral("ButtonGroupQuilloPaperFormatting")) << id;
        EXPECT_FALSE(b->icon().isNull()) << id;
    }
    EXPECT_EQ(area.button(QStringLiteral("KwP13"))->text(), QStringLiteral("Set as Paragraph"));

    // States, tips and clicks.
    EXPECT_FALSE(area.button(QStringLiteral("KwP16"))->isEnabled());
    EXPECT_TRUE(area.button(QStringLiteral("KwP19"))->isEnabled());
    EXPECT_EQ(area.button(QStringLiteral("KwP19"))->toolTip(),
              QStringLiteral("Go to User Manual\nOpen the user manual."));
    area.button(QStringLiteral("KwP9"))->click();
    area.menuItem(QStringLiteral("KwP25"))->trigger();
    split->click();
    QToolButton* xray = area.button(QStringLiteral("KwP23"));
    ASSERT_NE(xray, nullptr);
    EXPECT_FALSE(xray->isChecked());
    EXPECT_TRUE(xray->toolTip().startsWith(QStringLiteral("Turn QuilloXray on\n")));
    xray->click();
    EXPECT_EQ(r.signaller->commands,
              (QStringList{"ApplyHeading1Format", "DeleteEditingHints", "ApplyQuilloPaper", "ToggleQuilloXRay"}));
    r.handler->UpdateQuilloXRayIcon(true);
    EXPECT_TRUE(xray->isChecked());
    EXPECT_EQ(xray->toolTip(), QStringLiteral("Turn QuilloXray off\nShow synonyms and dictionary definitions of any "
                                              "word in your document (Ctrl+Shift+X)."));
    r.handler->EnableGotoQuickBookmark(true);
    EXPECT_TRUE(area.button(QStringLiteral("KwP16"))->isEnabled());
    r.handler->EnableToolbar(false);
    EXPECT_FALSE(split->isEnabled());
    EXPECT_FALSE(area.menuItem(QStringLiteral("KwP2"))->isEnabled());
    EXPECT_TRUE(area.button(QStringLiteral("KwP19"))->isEnabled());
    r.handler->productNameChanged(QStringLiteral("Other"));
    EXPECT_EQ(use->text(), QStringLiteral("Use Other"));
    EXPECT_EQ(split->text(), QStringLiteral("Apply Other"));
    EXPECT_EQ(area.tabLabels(), (QStringList{"References", "QuilloPaper"}));

    const QString dir = qEnvironmentVariable("QUILLO_GRAB_DIR");
    if (!dir.isEmpty()) {
        r.handler->EnableToolbar(true);
        area.resize(1300, 120);
        area.selectTab(QStringLiteral("QuilloPaper"));
        area.grab().save(dir + QStringLiteral("/product-tab.png"));
        area.selectTab(QStringLiteral("References"));
        area.grab().save(dir + QStringLiteral("/references-tab.png"));
    }
}

TEST(RibbonInHost, NamedPicturesAreAskedOncePerLoad)
{
    RibbonFixture r;
    auto addIn = std::make_shared<CountingAddIn>(r.handler);
    host::Ribbon area;
    area.load(addIn->GetCustomUI(QStringLiteral("Microsoft.Word.Document")), addIn);
    EXPECT_EQ(addIn->calls.count(QStringLiteral("loadImage 9")), 1);
    r.handler->EnableToolbar(false);
    r.handler->EnableToolbar(true);
    EXPECT_EQ(addIn->calls.count(QStringLiteral("loadImage 9")), 1);
    EXPECT_EQ(addIn->calls.count(QStringLiteral("loadImage 23")), 1);
    // Every control is asked whether it is enabled at the load and at each refresh of all.
    const auto enabledAsked = std::count_if(addIn->calls.cbegin(), addIn->calls.cend(), [](const QString& c) {
        return c.startsWith(QStringLiteral("GetEnabled "));
    });
    EXPECT_EQ(enabledAsked, 25 * 3);
}

// On a screen 1,000 pixels wide the product's tab folds groups from the
// right so that it fits; each folded group opens its controls from a button
// with its caption, and a command there runs by mouse clicks.
TEST(RibbonInHost, GroupsFoldToFitANarrowWindowAndStayReachable)
{
    RibbonFixture r;
    host::Ribbon area;
    const QString xml = r.handler->GetRibbonXML();
    area.load(xml, r.handler);
    area.selectTab(QStringLiteral("QuilloPaper"));
    area.resize(1000, 150);
    area.show();
    QCoreApplication::processEvents();
    ASSERT_GT(area.sizeHint().width(), 1000);  // the full tab is wider than the screen
    EXPECT_LE(area.minimumSizeHint().width(), 1024);
    EXPECT_LE(area.minimumSizeHint().width(), area.width());

    // The tab's commands, by the ids the XML gives its buttons.
    const qsizetype from = xml.indexOf(QStringLiteral("<tab id=\"QuilloPaper\""));
    ASSERT_GE(from, 0);
    QStringList ids;
    QRegularExpression control(QStringLiteral("<(?:button|toggleButton|splitButton) id=\"([^\"]+)\""));
    for (auto m = control.globalMatch(xml.mid(from)); m.hasNext();)
        if (const QString id = m.next().captured(1); area.button(id))
            ids.append(id);
    ASSERT_GE(ids.size(), 10);

    // What shows at once, and what each folded group's button opens.
    QStringList reachable, openers;
    for (const QString& id : ids)
        if (area.button(id)->isVisible())
            reachable.append(id);
    for (QToolButton* opener : area.findChildren<QToolButton*>()) {
        if (!opener->isVisible() || ids.contains(opener->text()) ||
            std::any_of(ids.begin(), ids.end(), [&](const QString& id) { return area.button(id) == opener; }))
            continue;
        QTest::mouseClick(opener, Qt::LeftButton);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << opener->text().toStdString();
        openers.append(opener->text());
        for (const QString& id : ids)
            if (area.button(id)->isVisible() && area.button(id)->window() == popup)
                reachable.append(id);
        popup->hide();
    }
    EXPECT_FALSE(openers.isEmpty());
    EXPECT_FALSE(openers.contains(QStringLiteral("QuilloPaper Core Features")));  // the leftmost stays open
    reachable.sort();
    ids.sort();
    EXPECT_EQ(reachable, ids);

    // QuilloXray, the rightmost group, folds first; its toggle runs from
    // the open group, which then closes.
    QToolButton* xray = area.button(QStringLiteral("KwP23"));
    ASSERT_FALSE(xray->isVisible());
    QToolButton* opener = nullptr;
    for (QToolButton* b : area.findChildren<QToolButton*>())
        if (b->isVisible() && b->text() == QStringLiteral("QuilloXray"))
            opener = b;
    ASSERT_NE(opener, nullptr);
    QTest::mouseClick(opener, Qt::LeftButton);
    ASSERT_TRUE(xray->isVisible());
    QTest::mouseClick(xray, Qt::LeftButton);
    EXPECT_EQ(r.signaller->commands, QStringList{QStringLiteral("ToggleQuilloXRay")});
    EXPECT_FALSE(xray->isVisible());

    // With room again every group unfolds.
    area.resize(area.sizeHint().width() + 20, 150);
    QCoreApplication::processEvents();
    EXPECT_TRUE(xray->isVisible());
    EXPECT_FALSE(opener->isVisible());
}
