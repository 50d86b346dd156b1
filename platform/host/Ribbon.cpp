#include "platform/host/Ribbon.h"

#include "platform/graphics/Picture.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/word/WordError.h"

#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QResizeEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QXmlStreamReader>

Q_LOGGING_CATEGORY(quilloRibbon, "quillo.ribbon")

namespace quillo::host {

// ------------------------------------------------------------ accessibility

int Accessible::accRole(int) const { return role_; }
QString Accessible::accName(int) const { return name_; }
int Accessible::accState(int) const { return state_; }

std::shared_ptr<Accessible> Accessible::accNavigate(int direction, int) const
{
    if (direction != NAVDIR_FIRSTCHILD)
        throw Error(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("Accessible"));
    return children_.empty() ? nullptr : children_.front();
}

void Accessible::accDoDefaultAction(int)
{
    if (!action_)
        throw Error(-2147352573, QStringLiteral("The element has no default action."), QStringLiteral("Accessible"));
    action_();
}

std::shared_ptr<Accessible> Accessible::add(std::shared_ptr<Accessible> child)
{
    child->parent_ = weak_from_this();
    children_.push_back(child);
    return child;
}

int AccessibleChildren(const AccessiblePtr& element, int start, int count, std::vector<Variant>& children)
{
    int returned = 0;
    if (!element)
        return 0;
    for (int i = start; i < element->accChildCount() && returned < count; ++i, ++returned) {
        if (size_t(returned) >= children.size())
            children.resize(size_t(returned) + 1);
        const AccessiblePtr& child = element->children()[size_t(i)];
        children[size_t(returned)] = child ? Variant(child) : Variant(qint32(i + 1));
    }
    return returned;
}

// ------------------------------------------------------------ IRibbonUI

void RibbonUI::Invalidate()
{
    if (ribbon_)
        ribbon_->invalidate();
}

void RibbonUI::InvalidateControl(const QString& controlId)
{
    if (ribbon_)
        ribbon_->invalidateControl(controlId);
}

// ------------------------------------------------------------ pictures

namespace {

QImage drawnFace(const QString& name, int size)
{
    // Simple drawn faces for the built-in pictures the add-in names.
    struct Face {
        const char* name;
        const char* glyph;
        QColor color;
    };
    static const Face faces[] = {
        {"BookmarkInsert", "\u2691", QColor(0x2b, 0x57, 0x9a)},
        {"HeaderFooterPageNumberInsert", "#", QColor(0x2b, 0x57, 0x9a)},
        {"Help", "?", QColor(0x1e, 0x88, 0xe5)},
        {"TableInsertGallery", "\u25a6", QColor(0x2b, 0x57, 0x9a)},
        {"CaptionInsert", "\u2263", QColor(0x2b, 0x57, 0x9a)},
        {"CrossReferenceInsert", "\u21c4", QColor(0x2b, 0x57, 0x9a)},
        {"TableOfContentsUpdate", "\u21bb", QColor(0x2b, 0x57, 0x9a)},
        {"FootnoteInsert", "ab\u00b9", QColor(0x2b, 0x57, 0x9a)},
    };
    for (const Face& f : faces) {
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) != 0)
            continue;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont font = QApplication::font();
        font.setPixelSize(size * 2 / 3);
        font.setBold(true);
        p.setFont(font);
        p.setPen(f.color);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::fromUtf8(f.glyph));
        return image;
    }
    return {};
}

}  // namespace

QImage imageMso(const QString& name, int size)
{
    // Each face is drawn once: every window's ribbon shows the same ones,
    // and a ribbon is built again when the add-in loads into it.
    static QHash<QPair<QString, int>, QImage> drawn;
    const QPair<QString, int> key(name.toLower(), size);
    if (auto it = drawn.constFind(key); it != drawn.constEnd())
        return it.value();
    return drawn.insert(key, drawnFace(name, size)).value();
}

namespace {

QImage pictureOf(const Variant& v)
{
    if (auto picture = std::dynamic_pointer_cast<Picture>(v.object()))
        return picture->image();
    return {};
}

// A tab's row of groups. Where the row is narrower than its groups' full
// width, groups fold from the right, as Office's do: a folded group stands as
// one button with its caption, which opens the group's controls below it; a
// group unfolds again when there is room for it.
class GroupRow : public QWidget {
public:
    GroupRow()
    {
        row_ = new QHBoxLayout(this);
        row_->setContentsMargins(4, 2, 4, 2);
        row_->setSpacing(6);
    }

    // Adds a group's box, with the picture its folded button shows.
    void addGroup(QWidget* box, const QString& label, const QIcon& icon)
    {
        Fold f;
        f.box = box;
        f.folded = new QToolButton;
        f.folded->setText(label);
        f.folded->setAccessibleName(label);
        f.folded->setToolTip(label);
        f.folded->setIcon(icon.isNull() ? style()->standardIcon(QStyle::SP_TitleBarUnshadeButton) : icon);
        f.folded->setIconSize(QSize(32, 32));
        f.folded->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        f.folded->setAutoRaise(true);
        f.folded->hide();
        f.popup = new QFrame(this, Qt::Popup);
        f.popup->setFrameShape(QFrame::StyledPanel);
        auto* inside = new QHBoxLayout(f.popup);
        inside->setContentsMargins(2, 2, 2, 2);
        f.line = new QFrame;
        f.line->setFrameShape(QFrame::VLine);
        f.line->setFrameShadow(QFrame::Sunken);
        row_->addWidget(f.folded, 0, Qt::AlignTop);
        row_->addWidget(box);
        row_->addWidget(f.line);
        QFrame* popup = f.popup;
        QToolButton* folded = f.folded;
        QObject::connect(folded, &QToolButton::clicked, popup, [popup, folded] {
            popup->adjustSize();
            popup->move(folded->mapToGlobal(QPoint(0, folded->height())));
            popup->show();
        });
        // A command chosen in the open group closes it.
        for (QToolButton* b : box->findChildren<QToolButton*>())
            QObject::connect(b, &QToolButton::clicked, popup, &QWidget::hide);
        for (QMenu* m : box->findChildren<QMenu*>())
            QObject::connect(m, &QMenu::triggered, popup, &QWidget::hide);
        folds_.push_back(f);
    }
    void finish() { row_->addStretch(1); }

    QSize sizeHint() const override { return {widthWith(0), height()}; }
    QSize minimumSizeHint() const override { return {widthWith(int(folds_.size())), height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        int folded = 0;
        while (folded < int(folds_.size()) && widthWith(folded) > width())
            ++folded;
        for (int i = 0; i < int(folds_.size()); ++i)
            setFolded(folds_[size_t(i)], i >= int(folds_.size()) - folded);
    }

private:
    struct Fold {
        QWidget* box = nullptr;
        QToolButton* folded = nullptr;
        QFrame* popup = nullptr;
        QFrame* line = nullptr;
        bool isFolded = false;
    };

    // The row's width with the last `folded` groups folded.
    int widthWith(int folded) const
    {
        const QMargins m = row_->contentsMargins();
        int w = m.left() + m.right();
        const int n = int(folds_.size());
        for (int i = 0; i < n; ++i) {
            const Fold& f = folds_[size_t(i)];
            w += (i >= n - folded ? f.folded->sizeHint().width() : f.box->sizeHint().width()) +
                 f.line->sizeHint().width() + 2 * row_->spacing();
        }
        return w;
    }
    int height() const
    {
        int h = 0;
        for (const Fold& f : folds_)
            h = std::max({h, f.box->sizeHint().height(), f.folded->sizeHint().height()});
        const QMargins m = row_->contentsMargins();
        return h + m.top() + m.bottom();
    }
    void setFolded(Fold& f, bool fold)
    {
        if (f.isFolded == fold)
            return;
        f.isFolded = fold;
        if (fold) {
            row_->removeWidget(f.box);
            f.popup->layout()->addWidget(f.box);
            f.box->show();
            f.folded->show();
        } else {
            f.popup->hide();
            f.popup->layout()->removeWidget(f.box);
            row_->insertWidget(row_->indexOf(f.folded) + 1, f.box);
            f.box->show();
            f.folded->hide();
        }
    }

    QHBoxLayout* row_ = nullptr;
    std::vector<Fold> folds_;
};

}  // namespace

// ------------------------------------------------------------ the ribbon

struct Ribbon::Control {
    enum Kind { Button, Toggle, Split, ButtonGroup };
    Kind kind = Button;
    QString id;  // the add-in's id, or the built-in idMso
    bool builtIn = false;
    QString tag, label, screentip, supertip, description, keytip, imageMso, image;
    QHash<QString, QString> callbacks;  // attribute ("getLabel", "onAction", ...) -> callback name
    bool large = false;
    bool showLabel = true;
    // A split button's menu items, a button group's buttons.
    std::vector<Control> items;
};

// What a control shows, as its callbacks and attributes give it.
struct Ribbon::Face {
    QString label;
    QImage picture;
    QString tip;
    bool enabled = true;
    bool pressed = false;
};

struct Ribbon::Group {
    QString id, label, insertAfterMso;
    std::vector<Control> controls;
};

struct Ribbon::Tab {
    QString id, label;
    bool builtIn = false;
    std::vector<Group> groups;
};

Ribbon::Ribbon(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget;
    tabs_->setDocumentMode(true);
    layout->addWidget(tabs_);
    ui_ = std::make_shared<RibbonUI>(this);

    // Word's References tab, with the groups the add-in's group joins.
    auto references = std::make_unique<Tab>();
    references->id = QStringLiteral("TabReferences");
    references->label = QStringLiteral("References");
    references->builtIn = true;
    auto builtInGroup = [](const QString& id, const QString& label,
                           std::initializer_list<std::pair<const char*, const char*>> buttons) {
        Group g;
        g.id = id;
        g.label = label;
        for (const auto& [idMso, text] : buttons) {
            Control c;
            c.id = QLatin1String(idMso);
            c.builtIn = true;
            c.label = QLatin1String(text);
            c.imageMso = c.id;
            c.large = true;
            g.controls.push_back(c);
        }
        return g;
    };
    references->groups.push_back(builtInGroup(QStringLiteral("GroupTableOfContents"),
                                              QStringLiteral("Table of Contents"),
                                              {{"TableOfContentsUpdate", "Update Table"}}));
    references->groups.push_back(builtInGroup(QStringLiteral("GroupFootnotes"), QStringLiteral("Footnotes"),
                                              {{"FootnoteInsert", "Insert Footnote"}}));
    references->groups.push_back(
        builtInGroup(QStringLiteral("GroupCitationsAndBibliography"), QStringLiteral("Citations & Bibliography"), {}));
    references->groups.push_back(
        builtInGroup(QStringLiteral("GroupCaptions"), QStringLiteral("Captions"),
                     {{"CaptionInsert", "Insert Caption"}, {"CrossReferenceInsert", "Cross-reference"}}));
    model_.push_back(std::move(references));
    build();
}

Ribbon::~Ribbon() { ui_->detach(); }

void Ribbon::load(const QString& customUi, std::shared_ptr<IRibbonExtensibility> addIn)
{
    QXmlStreamReader xml(customUi);
    std::vector<std::unique_ptr<Tab>> added;
    Tab* tab = nullptr;
    Group* group = nullptr;
    Control* container = nullptr;  // the split button or button group being read
    QString onLoad, loadImage;
    bool sawCustomUi = false;
    auto attr = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toString(); };
    auto readControl = [&](Control::Kind kind) {
        Control c;
        c.kind = kind;
        c.id = attr("id").isEmpty() ? attr("idMso") : attr("id");
        c.builtIn = attr("id").isEmpty();
        c.tag = attr("tag");
        c.label = attr("label");
        c.screentip = attr("screentip");
        c.supertip = attr("supertip");
        c.description = attr("description");
        c.keytip = attr("keytip");  // kept, not shown
        c.imageMso = attr("imageMso");
        c.image = attr("image");
        c.large = attr("size") == QLatin1String("large");
        c.showLabel = attr("showLabel") != QLatin1String("false");
        for (const char* cb : {"getLabel", "getImage", "getEnabled", "getPressed", "getScreentip", "onAction"})
            if (!attr(cb).isEmpty())
                c.callbacks.insert(QLatin1String(cb), attr(cb));
        return c;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("splitButton") || xml.name() == QLatin1String("buttonGroup"))
                container = nullptr;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringView element = xml.name();
        if (element == QLatin1String("customUI")) {
            sawCustomUi = true;
            onLoad = attr("onLoad");
            loadImage = attr("loadImage");
        } else if (element == QLatin1String("tab")) {
            const QString idMso = attr("idMso");
            tab = nullptr;
            group = nullptr;
            for (auto& t : model_)
                if (!idMso.isEmpty() && t->id == idMso)
                    tab = t.get();
            if (!tab) {
                added.push_back(std::make_unique<Tab>());
                tab = added.back().get();
                tab->id = idMso.isEmpty() ? attr("id") : idMso;
                tab->label = attr("label").isEmpty() ? tab->id : attr("label");
            }
        } else if (element == QLatin1String("group") && tab) {
            Group g;
            g.id = attr("id").isEmpty() ? attr("idMso") : attr("id");
            g.label = attr("label");
            g.insertAfterMso = attr("insertAfterMso");
            auto at = tab->groups.end();
            for (auto it = tab->groups.begin(); it != tab->groups.end(); ++it)
                if (!g.insertAfterMso.isEmpty() && it->id == g.insertAfterMso)
                    at = it + 1;
            group = &*tab->groups.insert(at, g);
            container = nullptr;
        } else if ((element == QLatin1String("splitButton") || element == QLatin1String("buttonGroup")) && group &&
                   !container) {
            group->controls.push_back(
                readControl(element == QLatin1String("splitButton") ? Control::Split : Control::ButtonGroup));
            container = &group->controls.back();
        } else if ((element == QLatin1String("button") || element == QLatin1String("toggleButton")) && group) {
            Control c = readControl(element == QLatin1String("toggleButton") ? Control::Toggle : Control::Button);
            (container ? container->items : group->controls).push_back(c);
        }
    }
    if (xml.hasError() || !sawCustomUi)
        throw word::wordError(word::wdErrCommandFailed,
                              QStringLiteral("The add-in's ribbon description cannot be read: %1")
                                  .arg(xml.hasError() ? xml.errorString() : QStringLiteral("no customUI element")));
    addIn_ = std::move(addIn);
    loadImage_ = loadImage;
    // Pictures by name come through the loadImage callback, once per name
    // for each load.
    loadedImages_.clear();
    for (auto& t : added)
        model_.push_back(std::move(t));
    if (!onLoad.isEmpty())
        call(onLoad, {Variant(std::static_pointer_cast<Object>(ui_))});
    build();
}

Variant Ribbon::call(const QString& callback, const QList<Variant>& arguments)
{
    if (!addIn_ || callback.isEmpty())
        return Variant();
    try {
        return addIn_->RibbonCallback(callback, arguments);
    } catch (const Error& e) {
        // Office shows an add-in's failing callback as a message and goes on.
        qCWarning(quilloRibbon).noquote() << "callback" << callback << "failed:" << e.description();
        return Variant();
    }
}

Ribbon::Face Ribbon::query(const Control& c)
{
    Face face;
    const Variant control(std::static_pointer_cast<Object>(std::make_shared<RibbonControl>(c.id, c.tag)));
    face.label = c.label;
    if (c.callbacks.contains(QStringLiteral("getLabel")))
        face.label = call(c.callbacks.value(QStringLiteral("getLabel")), {control}).toString();
    if (c.callbacks.contains(QStringLiteral("getImage"))) {
        face.picture = pictureOf(call(c.callbacks.value(QStringLiteral("getImage")), {control}));
    } else if (!c.image.isEmpty()) {
        if (!loadedImages_.contains(c.image))
            loadedImages_.insert(c.image, pictureOf(call(loadImage_, {Variant(c.image)})));
        face.picture = loadedImages_.value(c.image);
    } else if (!c.imageMso.isEmpty()) {
        face.picture = imageMso(c.imageMso, c.large ? 32 : 16);
    }
    QString tip = c.screentip;
    if (c.callbacks.contains(QStringLiteral("getScreentip")))
        tip = call(c.callbacks.value(QStringLiteral("getScreentip")), {control}).toString();
    face.tip = tip.isEmpty() ? face.label : tip;
    if (!c.supertip.isEmpty())
        face.tip += QLatin1Char('\n') + c.supertip;
    if (c.callbacks.contains(QStringLiteral("getEnabled"))) {
        const Variant v = call(c.callbacks.value(QStringLiteral("getEnabled")), {control});
        face.enabled = v.isEmpty() || vb::CBool(v);
    }
    if (c.kind == Control::Toggle && c.callbacks.contains(QStringLiteral("getPressed"))) {
        const Variant v = call(c.callbacks.value(QStringLiteral("getPressed")), {control});
        face.pressed = !v.isEmpty() && vb::CBool(v);
    }
    return face;
}

void Ribbon::refresh(const Control& c)
{
    QToolButton* b = buttons_.value(c.id);
    QAction* item = menuItems_.value(c.id);
    QToolButton* split = splitFaces_.value(c.id);
    if (!b && !item && !split)
        return;
    const Face face = query(c);
    const QIcon icon = face.picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(face.picture));
    for (QToolButton* button : {b, split}) {
        if (!button)
            continue;
        button->setText(face.label);
        button->setIcon(icon);
        button->setToolTip(face.tip);
        button->setEnabled(face.enabled);
        if (c.kind == Control::Toggle)
            button->setChecked(face.pressed);
    }
    if (item) {
        item->setText(face.label);
        item->setIcon(icon);
        // A menu item's tip is its description.
        item->setToolTip(c.description.isEmpty() ? face.tip : c.description);
        item->setEnabled(face.enabled);
    }
}

void Ribbon::forEachControl(const std::function<void(const Control&)>& visit) const
{
    std::function<void(const Control&)> walk = [&](const Control& c) {
        visit(c);
        for (const Control& child : c.items)
            walk(child);
    };
    for (const auto& tab : model_)
        for (const Group& g : tab->groups)
            for (const Control& c : g.controls)
                walk(c);
}

void Ribbon::clicked(const Control& c, bool checked)
{
    if (c.builtIn && !c.callbacks.contains(QStringLiteral("onAction"))) {
        if (builtIn_)
            builtIn_(c.id);
        return;
    }
    QList<Variant> args{Variant(std::static_pointer_cast<Object>(std::make_shared<RibbonControl>(c.id, c.tag)))};
    if (c.kind == Control::Toggle)
        args.append(Variant(checked));
    const QString onAction = c.callbacks.value(QStringLiteral("onAction"));
    if (runner_)
        runner_(c.id, [&] { call(onAction, args); });
    else
        call(onAction, args);
}

QToolButton* Ribbon::makeButton(const Control& c, bool large)
{
    auto* b = new QToolButton;
    b->setObjectName(c.id);
    // Large: a 32-pixel picture above the label; small: a 16-pixel picture
    // beside it; without its label the picture alone.
    if (!c.showLabel)
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    else
        b->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    b->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
    if (large)
        b->setMinimumHeight(66);
    b->setAutoRaise(true);
    b->setCheckable(c.kind == Control::Toggle);
    b->setText(c.label);
    const QString id = c.id;
    connect(b, &QToolButton::clicked, this, [this, id](bool checked) {
        forEachControl([&](const Control& ct) {
            if (ct.id == id && ct.kind != Control::Split && ct.kind != Control::ButtonGroup)
                clicked(ct, checked);
        });
    });
    return b;
}

QToolButton* Ribbon::makeSplitButton(const Control& split)
{
    auto* b = new QToolButton;
    b->setObjectName(split.id);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIconSize(QSize(32, 32));
    b->setMinimumHeight(66);
    b->setAutoRaise(true);
    b->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(b);
    menu->setToolTipsVisible(true);
    for (const Control& item : split.items) {
        QAction* action = menu->addAction(item.label);
        action->setObjectName(item.id);
        const QString id = item.id;
        connect(action, &QAction::triggered, this, [this, id] {
            forEachControl([&](const Control& ct) {
                if (ct.id == id)
                    clicked(ct, false);
            });
        });
        menuItems_.insert(item.id, action);
    }
    b->setMenu(menu);
    // The button's own part is the menu's first item.
    if (!split.items.empty()) {
        splitFaces_.insert(split.items.front().id, b);
        QAction* first = menuItems_.value(split.items.front().id);
        connect(b, &QToolButton::clicked, first, &QAction::trigger);
    }
    return b;
}

void Ribbon::build()
{
    const QString current = currentTab();
    while (tabs_->count() > 0) {
        QWidget* page = tabs_->widget(0);
        tabs_->removeTab(0);
        delete page;
    }
    buttons_.clear();
    menuItems_.clear();
    splitFaces_.clear();
    root_ = std::make_shared<Accessible>(ROLE_SYSTEM_TOOLBAR, QStringLiteral("Ribbon"));
    AccessiblePtr ribbon = root_->add(std::make_shared<Accessible>(ROLE_SYSTEM_PROPERTYPAGE, QStringLiteral("Ribbon")));
    AccessiblePtr tabList =
        ribbon->add(std::make_shared<Accessible>(ROLE_SYSTEM_PAGETABLIST, QStringLiteral("Ribbon Tabs")));
    AccessiblePtr tabItems = tabList->add(std::make_shared<Accessible>(ROLE_SYSTEM_GROUPING, QString()));

    // Small controls stack in columns of three, as Office lays them out.
    constexpr int kSmallPerColumn = 3;
    for (auto& tab : model_) {
        auto* page = new GroupRow;
        for (Group& g : tab->groups) {
            // A group that holds no control (Word's own citation group,
            // which the add-in's group is placed beside) is not drawn: an
            // empty box with a caption offers nothing to click.
            if (g.controls.empty())
                continue;
            auto* box = new QWidget;
            box->setObjectName(g.id);
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(2, 0, 2, 0);
            auto* buttons = new QHBoxLayout;
            buttons->setSpacing(2);
            QVBoxLayout* smallColumn = nullptr;
            int inColumn = 0;
            auto placeSmall = [&](QWidget* w) {
                if (!smallColumn || inColumn == kSmallPerColumn) {
                    smallColumn = new QVBoxLayout;
                    smallColumn->setSpacing(0);
                    smallColumn->setAlignment(Qt::AlignTop);
                    buttons->addLayout(smallColumn);
                    inColumn = 0;
                }
                smallColumn->addWidget(w, 0, Qt::AlignLeft);
                ++inColumn;
            };
            auto placeLarge = [&](QWidget* w) {
                buttons->addWidget(w, 0, Qt::AlignTop);
                smallColumn = nullptr;
            };
            for (Control& c : g.controls) {
                switch (c.kind) {
                case Control::Split: {
                    QToolButton* b = makeSplitButton(c);
                    buttons_.insert(c.id, b);
                    placeLarge(b);
                    for (Control& item : c.items)
                        refresh(item);
                    break;
                }
                case Control::ButtonGroup: {
                    auto* strip = new QWidget;
                    strip->setObjectName(c.id);
                    auto* line = new QHBoxLayout(strip);
                    line->setContentsMargins(0, 0, 0, 0);
                    line->setSpacing(0);
                    for (Control& item : c.items) {
                        QToolButton* b = makeButton(item, false);
                        buttons_.insert(item.id, b);
                        line->addWidget(b);
                        refresh(item);
                    }
                    placeSmall(strip);
                    break;
                }
                case Control::Button:
                case Control::Toggle: {
                    QToolButton* b = makeButton(c, c.large);
                    buttons_.insert(c.id, b);
                    if (c.large)
                        placeLarge(b);
                    else
                        placeSmall(b);
                    refresh(c);
                    break;
                }
                }
            }
            if (g.controls.empty()) {
                auto* none = new QLabel(QStringLiteral(" "));
                none->setMinimumWidth(40);
                buttons->addWidget(none);
            }
            column->addLayout(buttons);
            column->addStretch(1);
            auto* caption = new QLabel(g.label);
            caption->setAlignment(Qt::AlignCenter);
            caption->setStyleSheet(QStringLiteral("color: #555555; font-size: 8pt;"));
            column->addWidget(caption);
            QIcon icon;
            for (QToolButton* b : box->findChildren<QToolButton*>())
                if (!b->icon().isNull()) {
                    icon = b->icon();
                    break;
                }
            page->addGroup(box, g.label, icon);
        }
        page->finish();
        tabs_->addTab(page, tab->label);
        const QString label = tab->label;
        tabItems->add(std::make_shared<Accessible>(ROLE_SYSTEM_PAGETAB, label, [this, label] { selectTab(label); }));
    }
    if (!current.isEmpty())
        selectTab(current);
}

QStringList Ribbon::tabLabels() const
{
    QStringList labels;
    for (int i = 0; i < tabs_->count(); ++i)
        labels.append(tabs_->tabText(i));
    return labels;
}

QString Ribbon::currentTab() const { return tabs_->count() ? tabs_->tabText(tabs_->currentIndex()) : QString(); }

void Ribbon::selectTab(const QString& label)
{
    const int index = int(tabLabels().indexOf(label));
    if (index >= 0)
        tabs_->setCurrentIndex(index);
}

QToolButton* Ribbon::button(const QString& id) const { return buttons_.value(id); }

QAction* Ribbon::menuItem(const QString& id) const { return menuItems_.value(id); }

void Ribbon::invalidate()
{
    forEachControl([this](const Control& c) { refresh(c); });
}

void Ribbon::invalidateControl(const QString& id)
{
    forEachControl([&](const Control& c) {
        if (c.id == id)
            refresh(c);
    });
}

}  // namespace quillo::host
