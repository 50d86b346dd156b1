#pragma once
// The ribbon area of a document window (Word 12 and later): Word's built-in
// References tab, with its "Citations & Bibliography" group
// (GroupCitationsAndBibliography), and the tabs and groups an add-in
// describes in customUI XML (2006/01 namespace). The add-in's controls get
// their labels, pictures, screen tips, enabled and pressed states through
// the callbacks the XML names, and report clicks through onAction; the
// IRibbonUI handed to onLoad refreshes them (Invalidate, InvalidateControl).
//
// Controls are shown as Office shows them: size="large" is a 32-pixel
// picture above the label, any other a 16-pixel picture beside it (small
// controls stack three to a column), showLabel="false" the picture alone; a
// splitButton is one large drop-down button showing its menu's first item,
// the menu holding the menu's buttons (each item's description as its tip);
// a buttonGroup is a row of small buttons. A tip is the screen tip
// (getScreentip or screentip, else the label) followed by the supertip on a
// line of its own. A picture named by `image` comes from the callback the
// customUI element names in `loadImage`, asked once per name for each load.
// Key tips are read but not shown. A group with no control (the built-in
// citation group when no add-in control joins it) is not drawn.
//
// The ribbon is also reachable the way accessibility tools reach Word's: the
// command bar "Ribbon" stands for a tree of accessible elements, made anew at
// every load: the ribbon (role 22, "Ribbon") -> its property page (role 38,
// "Ribbon") -> the tab list (role 60, "Ribbon Tabs") -> a client (role 20, no
// name) -> one page tab (role 37) per tab, named by its label, whose default
// action brings it to the front.
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QTabWidget;
class QToolButton;

namespace quillo::host {

// Microsoft Active Accessibility numbers the ribbon uses.
enum AccRole : int {
    ROLE_SYSTEM_TOOLBAR = 22,
    ROLE_SYSTEM_GROUPING = 20,
    ROLE_SYSTEM_PUSHBUTTON = 43,
    ROLE_SYSTEM_PAGETAB = 37,
    ROLE_SYSTEM_PROPERTYPAGE = 38,
    ROLE_SYSTEM_GRAPHIC = 40,
    ROLE_SYSTEM_STATICTEXT = 41,
    ROLE_SYSTEM_PAGETABLIST = 60,
};
inline constexpr int STATE_SYSTEM_UNAVAILABLE = 0x1;
inline constexpr int STATE_SYSTEM_SELECTED = 0x2;
inline constexpr int STATE_SYSTEM_INVISIBLE = 0x8000;
inline constexpr int NAVDIR_FIRSTCHILD = 7;

// One accessible element, with the members callers use by name (child id 0,
// the element itself, is the only one asked for). As in Windows, a child may
// be a plain child id instead of an object (a simple child: counted by
// accChildCount, listed by AccessibleChildren as its number, from 1).
class Accessible : public Object, public std::enable_shared_from_this<Accessible> {
public:
    Accessible(int role, QString name, std::function<void()> defaultAction = {})
        : role_(role), name_(std::move(name)), action_(std::move(defaultAction))
    {
    }
    int accRole(int child = 0) const;
    QString accName(int child = 0) const;
    int accState(int child = 0) const;
    void setState(int state) { state_ = state; }
    int accChildCount() const { return int(children_.size()); }
    std::shared_ptr<Accessible> accParent() const { return parent_.lock(); }
    // NAVDIR_FIRSTCHILD only; nothing when there is no child.
    std::shared_ptr<Accessible> accNavigate(int direction, int start = 0) const;
    void accDoDefaultAction(int child = 0);
    std::shared_ptr<Accessible> add(std::shared_ptr<Accessible> child);
    // Adds a simple child; its child id is its position among the children, from 1.
    void addSimpleChild() { children_.push_back(nullptr); }
    // The children in order; a simple child is an empty pointer.
    const std::vector<std::shared_ptr<Accessible>>& children() const { return children_; }

private:
    int role_;
    QString name_;
    int state_ = 0;
    std::function<void()> action_;
    std::weak_ptr<Accessible> parent_;
    std::vector<std::shared_ptr<Accessible>> children_;
};
using AccessiblePtr = std::shared_ptr<Accessible>;

// The system's AccessibleChildren: the children of `element` from
// `start` (0-based), at most `count`, as Variants holding the objects (a
// simple child as its child id); answers how many it returned.
int AccessibleChildren(const AccessiblePtr& element, int start, int count, std::vector<Variant>& children);

// What an add-in implements for the ribbon (its IRibbonExtensibility and
// the callbacks its XML names, which Office calls by name).
class IRibbonExtensibility {
public:
    virtual ~IRibbonExtensibility() = default;
    // The customUI XML for Word's document windows ("Microsoft.Word.Document").
    virtual QString GetCustomUI(const QString& ribbonId) = 0;
    // Calls the callback by name with Office's arguments: onLoad gets the
    // IRibbonUI; loadImage the image name; getLabel, getImage, getEnabled,
    // getPressed and getScreentip the IRibbonControl; onAction the control,
    // and for a toggle button also whether it is now pressed.
    virtual Variant RibbonCallback(const QString& callback, const QList<Variant>& arguments) = 0;
};

class Ribbon;

// IRibbonControl: the control a callback is about.
class RibbonControl : public Object {
public:
    RibbonControl(QString id, QString tag) : id_(std::move(id)), tag_(std::move(tag)) {}
    QString Id() const { return id_; }
    QString Tag() const { return tag_; }

private:
    QString id_, tag_;
};

// IRibbonUI: asks the ribbon to query the add-in's callbacks again.
class RibbonUI : public Object {
public:
    explicit RibbonUI(Ribbon* ribbon) : ribbon_(ribbon) {}
    // Virtual so that a test can record the requests.
    virtual void Invalidate();
    virtual void InvalidateControl(const QString& controlId);
    void detach() { ribbon_ = nullptr; }

private:
    Ribbon* ribbon_;
};
using RibbonUIPtr = std::shared_ptr<RibbonUI>;

// The picture an imageMso name stands for; a null image for an unknown one.
QImage imageMso(const QString& name, int size = 32);

class Ribbon : public QWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget* parent = nullptr);
    ~Ribbon() override;

    // Loads an add-in's customUI; its tabs and groups join the built-in ones
    // and onLoad runs. Word's error 4198 for XML that is no customUI.
    void load(const QString& customUi, std::shared_ptr<IRibbonExtensibility> addIn);
    // What the built-in controls do, by their idMso ("UpdateTableOfContents",
    // "CaptionInsert", "CrossReferenceInsert", "FootnoteInsert").
    void setBuiltInAction(std::function<void(const QString& idMso)> action) { builtIn_ = std::move(action); }
    // Runs each click's command (an add-in's onAction) inside what the
    // window wraps commands in (one undo step of their own), by control id.
    using CommandRunner = std::function<void(const QString& id, const std::function<void()>& command)>;
    void setCommandRunner(CommandRunner runner) { runner_ = std::move(runner); }

    // The tabs by label, in order, and the one in front.
    QStringList tabLabels() const;
    QString currentTab() const;
    void selectTab(const QString& label);
    // The button of a control id (an add-in's id or a built-in idMso); a
    // split button is one button whose menu holds its items.
    QToolButton* button(const QString& id) const;
    // The menu item of a control inside a split button's menu.
    QAction* menuItem(const QString& id) const;
    // The accessible tree, rooted at the command bar "Ribbon".
    AccessiblePtr accessible() const { return root_; }

    void invalidate();
    void invalidateControl(const QString& id);

private:
    struct Control;
    struct Face;
    struct Group;
    struct Tab;
    void build();
    QToolButton* makeButton(const Control& c, bool large);
    QToolButton* makeSplitButton(const Control& split);
    Face query(const Control& c);
    void refresh(const Control& c);
    void clicked(const Control& c, bool checked);
    void forEachControl(const std::function<void(const Control&)>& visit) const;
    Variant call(const QString& callback, const QList<Variant>& arguments);

    QTabWidget* tabs_ = nullptr;
    std::vector<std::unique_ptr<Tab>> model_;
    std::shared_ptr<IRibbonExtensibility> addIn_;
    RibbonUIPtr ui_;
    AccessiblePtr root_;
    std::function<void(const QString&)> builtIn_;
    CommandRunner runner_;
    QHash<QString, QPointer<QToolButton>> buttons_;
    QHash<QString, QPointer<QAction>> menuItems_;
    // The split button that shows a menu's first item, by that item's id.
    QHash<QString, QPointer<QToolButton>> splitFaces_;
    QString loadImage_;                    // the customUI's loadImage callback
    QHash<QString, QImage> loadedImages_;  // its answers, by image name, for this load
};

}  // namespace quillo::host
