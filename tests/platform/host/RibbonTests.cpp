#include "platform/host/Ribbon.h"

#include "common/runtime/LoadImageFromResource.h"
#include "platform/automation/Error.h"
#include "platform/automation/ObjectFactory.h"
#include "platform/host/DocumentWindow.h"
#include "platform/host/HostApplication.h"
#include "platform/host/TemplateModule.h"

#include <QImage>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace quillo;
using namespace quillo::host;

namespace {

const char* const kCustomUi =
    R"(<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui" onLoad="ribbonLoaded" loadImage="loadImage">
  <ribbon>
    <tabs>
      <tab id="KwPTab" label="QuilloPaper">
        <group id="KwPCore" label="QuilloPaper Core Features">
          <button id="KwP0" getLabel="getLabel" getImage="getImage" onAction="onAction" size="large"/>
          <toggleButton id="KwP14" label="QuilloXray" getPressed="getPressed" onAction="onAction" imageMso="Help"/>
        </group>
      </tab>
      <tab idMso="TabReferences">
        <group id="KwPRefs" label="QuilloPaper" insertAfterMso="GroupCitationsAndBibliography">
          <button id="KwP3" label="Insert Reference" getEnabled="getEnabled" onAction="onAction" imageMso="BookmarkInsert"/>
        </group>
      </tab>
    </tabs>
  </ribbon>
</customUI>)";

// The add-in side: answers the callbacks and records them.
class FakeRibbonAddIn : public Object, public IRibbonExtensibility {
public:
    QStringList calls;
    RibbonUIPtr ui;
    QString label = QStringLiteral("Apply QuilloPaper");
    bool enabled = false;
    bool pressed = true;
    QString GetCustomUI(const QString& ribbonId) override
    {
        calls << QStringLiteral("GetCustomUI ") + ribbonId;
        return QString::fromUtf8(kCustomUi);
    }
    Variant RibbonCallback(const QString& callback, const QList<Variant>& args) override
    {
        auto control = args.isEmpty() ? nullptr : std::dynamic_pointer_cast<RibbonControl>(args.first().object());
        calls << callback + (control ? QLatin1Char(' ') + control->Id() : QString()) +
                     (args.size() > 1 ? QLatin1Char(' ') + args[1].toString() : QString());
        if (callback == QLatin1String("ribbonLoaded"))
            ui = std::dynamic_pointer_cast<RibbonUI>(args.first().object());
        if (callback == QLatin1String("getLabel"))
            return Variant(label);
        if (callback == QLatin1String("getEnabled"))
            return Variant(enabled);
        if (callback == QLatin1String("getPressed"))
            return Variant(pressed);
        if (callback == QLatin1String("getImage")) {
            QImage face(32, 32, QImage::Format_RGB32);
            face.fill(Qt::red);
            return Variant(std::static_pointer_cast<Object>(std::make_shared<Picture>(face, QByteArray(), "bmp")));
        }
        return Variant();
    }
};

// A glue whose start macro answers the ribbon add-in.
class RibbonGlue : public Object, public ITemplateGlue {
public:
    static inline std::shared_ptr<FakeRibbonAddIn> addIn;
    ObjectPtr HookIntoWord(HostApplication&) override { return addIn; }
    void Initialize(HostApplication&) override {}
    Variant Execute(const QString&) override { return Variant(QString()); }
    Variant ExecuteWithParameter(const QString&, const Variant&) override { return Variant(); }
};

// GetAccessible of the accessibility walk: depth first, the element first.
AccessiblePtr find(const AccessiblePtr& e, int role, const QString& name)
{
    if (e->accRole(0) == role && e->accName(0) == name)
        return e;
    std::vector<Variant> children;
    AccessibleChildren(e, 0, e->accChildCount(), children);
    for (const Variant& v : children)
        if (auto child = std::dynamic_pointer_cast<Accessible>(v.object()))
            if (auto found = find(child, role, name))
                return found;
    return nullptr;
}

}  // namespace

// The add-in's customUI comes from the template's ribbon handler: its tab
// follows the built-in ones, its group stands right after "Citations &
// Bibliography", and each control asks its callbacks; clicks and
// invalidation reach the add-in.
TEST(RibbonTest, CustomUiThroughCallbacks)
{
    RibbonGlue::addIn = std::make_shared<FakeRibbonAddIn>();
    ObjectFactory::instance().registerClass(QString::fromLatin1(kTemplateGlueProgId), {},
                                            [] { return std::make_shared<RibbonGlue>(); });
    {
        HostApplication host;
        word::DocumentPtr doc = host.Documents()->Add();
        host.templateModule().start();
        FakeRibbonAddIn& addIn = *RibbonGlue::addIn;
        Ribbon* ribbon = host.windowOf(doc)->ribbon();
        ASSERT_NE(ribbon, nullptr);
        EXPECT_EQ(ribbon->tabLabels(), (QStringList{QStringLiteral("References"), QStringLiteral("QuilloPaper")}));
        EXPECT_TRUE(addIn.calls.contains(QStringLiteral("GetCustomUI Microsoft.Word.Document")));
        ASSERT_NE(addIn.ui, nullptr);

        QToolButton* apply = ribbon->button(QStringLiteral("KwP0"));
        ASSERT_NE(apply, nullptr);
        EXPECT_EQ(apply->text(), QStringLiteral("Apply QuilloPaper"));
        EXPECT_FALSE(apply->icon().isNull());
        QToolButton* insert = ribbon->button(QStringLiteral("KwP3"));
        ASSERT_NE(insert, nullptr);
        EXPECT_FALSE(insert->isEnabled());
        EXPECT_TRUE(ribbon->button(QStringLiteral("KwP14"))->isChecked());
        // The product's group right after the built-in one (Footnotes
        // here: the citation group it is placed after holds no control and
        // is not drawn).
        QWidget* refs = insert->parentWidget();
        QWidget* page = refs->parentWidget();
        QStringList groups;
        for (QObject* child : page->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->objectName().isEmpty())
                groups.append(w->objectName());
        EXPECT_FALSE(groups.contains(QStringLiteral("GroupCitationsAndBibliography")));
        const qsizetype at = groups.indexOf(QStringLiteral("GroupFootnotes"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(groups.value(at + 1), QStringLiteral("KwPRefs"));

        // A state change reported through IRibbonUI reaches the buttons.
        addIn.enabled = true;
        addIn.label = QStringLiteral("Apply MyPaper");
        addIn.ui->InvalidateControl(QStringLiteral("KwP3"));
        EXPECT_TRUE(insert->isEnabled());
        EXPECT_EQ(apply->text(), QStringLiteral("Apply QuilloPaper"));
        addIn.ui->Invalidate();
        EXPECT_EQ(apply->text(), QStringLiteral("Apply MyPaper"));
        addIn.calls.clear();
        insert->click();
        ribbon->button(QStringLiteral("KwP14"))->click();  // the toggle now released
        EXPECT_EQ(addIn.calls, (QStringList{QStringLiteral("onAction KwP3"), QStringLiteral("onAction KwP14 False")}));

        // The accessibility walk from Word's command bar "Ribbon" finds the
        // product's tab and its default action brings it to the front.
        auto root =
            std::dynamic_pointer_cast<Accessible>(host.CommandBars()->Item(QStringLiteral("Ribbon"))->accessible());
        ASSERT_NE(root, nullptr);
        AccessiblePtr page38 = find(root, ROLE_SYSTEM_PROPERTYPAGE, QStringLiteral("Ribbon"));
        ASSERT_NE(page38, nullptr);
        AccessiblePtr tabList = find(page38, ROLE_SYSTEM_PAGETABLIST, QStringLiteral("Ribbon Tabs"));
        ASSERT_NE(tabList, nullptr);
        AccessiblePtr client = tabList->accNavigate(NAVDIR_FIRSTCHILD, 0);
        ASSERT_NE(client, nullptr);
        AccessiblePtr tab = find(client, ROLE_SYSTEM_PAGETAB, QStringLiteral("QuilloPaper"));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->accParent(), client);
        EXPECT_EQ(ribbon->currentTab(), QStringLiteral("References"));
        tab->accDoDefaultAction(0);
        EXPECT_EQ(ribbon->currentTab(), QStringLiteral("QuilloPaper"));
        EXPECT_THROW(client->accDoDefaultAction(0), Error);

        DocumentWindow* window = host.windowOf(doc);
        window->resize(1100, 500);
        const QString dir = qEnvironmentVariable("QUILLO_GRAB_DIR");
        if (!dir.isEmpty()) {
            window->grab().toImage().save(dir + QStringLiteral("/ribbon.png"));
            ribbon->selectTab(QStringLiteral("References"));
            window->grab().toImage().save(dir + QStringLiteral("/ribbon-references.png"));
        }
    }
    ObjectFactory::instance().unregisterClass(QString::fromLatin1(kTemplateGlueProgId));
    RibbonGlue::addIn.reset();
}

// Word 11 shows no ribbon; customUI that is no customUI is refused.
TEST(RibbonTest, NoRibbonBeforeWord12AndBadXmlRefused)
{
    Ribbon ribbon;
    auto addIn = std::make_shared<FakeRibbonAddIn>();
    EXPECT_THROW(ribbon.load(QStringLiteral("<notcustomui/>"), addIn), Error);
    EXPECT_THROW(ribbon.load(QStringLiteral("<customUI><ribbon>"), addIn), Error);
    EXPECT_EQ(ribbon.tabLabels(), QStringList{QStringLiteral("References")});
    for (const char* name : {"BookmarkInsert", "HeaderFooterPageNumberInsert", "Help", "TableInsertGallery",
                             "CaptionInsert", "CrossReferenceInsert"})
        EXPECT_FALSE(imageMso(QLatin1String(name)).isNull()) << name;
    EXPECT_TRUE(imageMso(QStringLiteral("NoSuchPicture")).isNull());
}
