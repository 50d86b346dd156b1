// The accessible-tree walk (find by role and name, list the elements below a
// container) on small trees, the tab index rule, and the tab search on the
// host's ribbon.
#include "platform/host/CommandBars.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "tests/support/FakeErrorReport.h"
#include "tests/toolbar/ribbon/RibbonTestSupport.h"
#include "toolbar/ribbon/Accessibility.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::test;
using host::Accessible;
using host::AccessiblePtr;

namespace {

AccessiblePtr node(int role, const QString& name) { return std::make_shared<Accessible>(role, name); }

QStringList namesOf(const ribbon::ChildList& list)
{
    QStringList names;
    for (qsizetype i = 0; i < list.Elements.size(); ++i)
        names.append(std::dynamic_pointer_cast<Accessible>(list.Elements.values()[i])->accName(0) + QLatin1Char('@') +
                     QString::number(list.Levels.values()[i]));
    return names;
}

// page tab list -> client -> three childless tabs
struct TabListTree {
    AccessiblePtr tabList = node(host::ROLE_SYSTEM_PAGETABLIST, QStringLiteral("Ribbon Tabs"));
    AccessiblePtr client = tabList->add(node(host::ROLE_SYSTEM_GROUPING, QString()));
    TabListTree()
    {
        for (const char* name : {"Home", "References", "QuilloPaper"})
            client->add(node(host::ROLE_SYSTEM_PAGETAB, QLatin1String(name)));
    }
};

}  // namespace

TEST(Accessibility, GetAccessibleFindsDepthFirstAndTheClientStep)
{
    // root(22) -> [a(38 "X") -> [c1(20 "first")], b(38 "X")]
    AccessiblePtr root = node(host::ROLE_SYSTEM_TOOLBAR, QStringLiteral("Ribbon"));
    AccessiblePtr a = root->add(node(host::ROLE_SYSTEM_PROPERTYPAGE, QStringLiteral("X")));
    AccessiblePtr c1 = a->add(node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("first")));
    AccessiblePtr b = root->add(node(host::ROLE_SYSTEM_PROPERTYPAGE, QStringLiteral("X")));
    AccessiblePtr ids = node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("ids"));
    ids->addSimpleChild();
    ids->addSimpleChild();
    struct Case {
        const char* what;
        ObjectPtr from;
        int role;
        QString name;
        bool client;
        ObjectPtr expected;
    };
    const Case cases[] = {
        {"the element itself", root, host::ROLE_SYSTEM_TOOLBAR, QStringLiteral("Ribbon"), false, root},
        {"the element's first child", root, host::ROLE_SYSTEM_TOOLBAR, QStringLiteral("Ribbon"), true, a},
        {"the earlier of two matches", root, host::ROLE_SYSTEM_PROPERTYPAGE, QStringLiteral("X"), false, a},
        {"its first child", root, host::ROLE_SYSTEM_PROPERTYPAGE, QStringLiteral("X"), true, c1},
        {"a match without children keeps itself", b, host::ROLE_SYSTEM_PROPERTYPAGE, QStringLiteral("X"), true, b},
        {"no match", root, host::ROLE_SYSTEM_PAGETAB, QStringLiteral("X"), false, nullptr},
        {"no match, client step", root, host::ROLE_SYSTEM_PAGETAB, QStringLiteral("X"), true, nullptr},
        {"name compared exactly", root, host::ROLE_SYSTEM_PROPERTYPAGE, QStringLiteral("x"), false, nullptr},
        {"plain child ids only", ids, host::ROLE_SYSTEM_PAGETAB, QString(), false, nullptr},
        {"not an element", std::make_shared<Dictionary>(), host::ROLE_SYSTEM_TOOLBAR, QString(), true, nullptr},
        {"nothing", nullptr, host::ROLE_SYSTEM_TOOLBAR, QStringLiteral("Ribbon"), true, nullptr},
    };
    FakeErrorReport::Installation fake;
    for (const Case& c : cases)
        EXPECT_EQ(ribbon::GetAccessible(c.from, c.role, c.name, c.client), c.expected) << c.what;
    EXPECT_TRUE(fake->questions.isEmpty());
}

TEST(Accessibility, ListOfChildrenLeavesOutHiddenAndTextualSubtrees)
{
    TabListTree tree;
    struct Case {
        const char* what;
        AccessiblePtr from;
        bool descendants;
        QStringList expected;
    };
    // parent -> [t1, text(41) -> [x], hidden(0x8000) -> [y], off(0x1), box -> [inner -> [leaf]], t2]
    AccessiblePtr parent = node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("parent"));
    parent->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("t1")));
    parent->add(node(host::ROLE_SYSTEM_STATICTEXT, QStringLiteral("text")))
        ->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("x")));
    AccessiblePtr hidden = parent->add(node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("hidden")));
    hidden->setState(host::STATE_SYSTEM_INVISIBLE);
    hidden->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("y")));
    parent->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("off")))->setState(host::STATE_SYSTEM_UNAVAILABLE);
    parent->add(node(host::ROLE_SYSTEM_GRAPHIC, QStringLiteral("picture")));
    parent->add(node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("box")))
        ->add(node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("inner")))
        ->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("leaf")));
    parent->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("t2")));
    const Case cases[] = {
        {"three tabs from the client", tree.client, true, {"Home@0", "References@0", "QuilloPaper@0"}},
        {"the same from the tab list", tree.tabList, true, {"Home@1", "References@1", "QuilloPaper@1"}},
        {"no children", node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("alone")), true, {}},
        {"descendants", parent, true, {"t1@0", "leaf@2", "t2@0"}},
        {"children only", parent, false, {"t1@0", "box@0", "t2@0"}},
    };
    for (const Case& c : cases) {
        bool isOK = false;
        const ribbon::ChildList list = ribbon::GetListOfChildren(c.from, c.descendants, isOK);
        EXPECT_TRUE(isOK) << c.what;
        EXPECT_EQ(namesOf(list), c.expected) << c.what;
        EXPECT_EQ(list.Elements.hasStorage(), !c.expected.isEmpty()) << c.what;
        EXPECT_EQ(list.Levels.hasStorage(), !c.expected.isEmpty()) << c.what;
    }
    // A plain child id among the outermost children ends the listing.
    AccessiblePtr mixed = node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("mixed"));
    mixed->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("t")));
    mixed->addSimpleChild();
    bool isOK = false;
    const ribbon::ChildList list = ribbon::GetListOfChildren(mixed, true, isOK);
    EXPECT_FALSE(isOK);
    EXPECT_FALSE(list.Elements.hasStorage());
    // Deeper down it only drops that subtree.
    AccessiblePtr outer = node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("outer"));
    outer->add(mixed);
    outer->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("after")));
    EXPECT_EQ(namesOf(ribbon::GetListOfChildren(outer, true, isOK)), QStringList{"after@0"});
    EXPECT_TRUE(isOK);
}

TEST(Accessibility, TabIndexFollowsTheAncestorNames)
{
    RibbonFixture r;
    // top -> [Same -> [Same], Other -> [QuilloPaper]]; the list holds the
    // two leaves at level 1.
    AccessiblePtr top = node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("top"));
    AccessiblePtr same = top->add(node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("Same")));
    AccessiblePtr repeat = same->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("Same")));
    AccessiblePtr other = top->add(node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("Other")));
    AccessiblePtr named = other->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("QuilloPaper")));
    ribbon::ChildList list;
    ribbon::AddChildToList(repeat, list);
    list.Levels.values().last() = 1;
    ribbon::AddChildToList(named, list);
    list.Levels.values().last() = 1;
    struct Case {
        const char* tab;
        qint32 index;
    };
    const Case cases[] = {
        {"QuilloPaper", 1},  // a leaf named like the product under a parent of another name
        {"Same", 0},         // the leaf repeats its parent's name; the parent, topmost, matches by name alone
        {"Other", 1},        // the topmost element of a chain matches by name alone
        {"top", -1},         // above every chain's level
        {"Nothing", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.handler->TabIndex(list, QString::fromLatin1(c.tab)), c.index) << c.tab;
    // Under a parent of its own name at level 2, the leaf is passed over and
    // the parent (whose parent differs) is the match: index of that leaf.
    ribbon::ChildList deep;
    AccessiblePtr tabs = node(host::ROLE_SYSTEM_GROUPING, QStringLiteral("Tabs"));
    AccessiblePtr tab = tabs->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("Tab")));
    AccessiblePtr again = tab->add(node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("Tab")));
    ribbon::AddChildToList(again, deep);
    deep.Levels.values().last() = 2;
    EXPECT_EQ(r.handler->TabIndex(deep, QStringLiteral("Tab")), 0);
    EXPECT_EQ(r.handler->TabIndex(deep, QStringLiteral("Tabs")), 0);
    AccessiblePtr lone = node(host::ROLE_SYSTEM_PAGETAB, QStringLiteral("Lone"));
    ribbon::ChildList broken;
    ribbon::AddChildToList(lone, broken);
    broken.Levels.values().last() = 1;  // no parent to climb to: a failure
    EXPECT_EQ(r.handler->TabIndex(broken, QStringLiteral("Lone")), -1);
}

TEST(Accessibility, ProductTabComesToTheFrontWithinTheBound)
{
    RibbonFixture r;
    r.handler->setTabSearchBound(300, 10);
    host::HostApplication host;
    const ObjectPtr bar = host.CommandBars()->Item(QStringLiteral("Ribbon"));
    ASSERT_NE(bar, nullptr);

    // No document window: nothing to find, back within the bound.
    QElapsedTimer clock;
    clock.start();
    r.handler->activateQuilloPaperTab(bar);
    EXPECT_LT(clock.elapsed(), 2000);

    word::DocumentPtr doc = host.Documents()->Add();
    host::Ribbon* area = host.windowOf(doc)->ribbon();
    ASSERT_NE(area, nullptr);
    area->load(r.handler->GetRibbonXML(), r.handler);
    EXPECT_EQ(area->currentTab(), QStringLiteral("References"));
    r.handler->activateQuilloPaperTab(bar);
    EXPECT_EQ(area->currentTab(), QStringLiteral("QuilloPaper"));

    // A renamed product: the tab keeps its first name, the search gives up.
    area->selectTab(QStringLiteral("References"));
    r.handler->productNameChanged(QStringLiteral("Other"));
    clock.restart();
    r.handler->activateQuilloPaperTab(bar);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(area->currentTab(), QStringLiteral("References"));
}

TEST(Accessibility, AQueuedLoadIsFoundOnALaterAttempt)
{
    RibbonFixture r;
    r.handler->setTabSearchBound(3000, 10);
    host::HostApplication host;
    const ObjectPtr bar = host.CommandBars()->Item(QStringLiteral("Ribbon"));
    host::Ribbon* area = nullptr;
    QTimer::singleShot(100, [&] {
        word::DocumentPtr doc = host.Documents()->Add();
        area = host.windowOf(doc)->ribbon();
        area->load(r.handler->GetRibbonXML(), r.handler);
    });
    r.handler->activateQuilloPaperTab(bar);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->currentTab(), QStringLiteral("QuilloPaper"));
}
