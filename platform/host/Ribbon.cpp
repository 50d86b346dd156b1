#include "platform/host/Ribbon.h"

#include "platform/graphics/Picture.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "platform/host/Dialogs.h"
#include "platform/word/WordError.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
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
        children[size_t(returned)] = Variant(element->children()[size_t(i)]);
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

QImage imageMso(const QString& name, int size)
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

namespace {

QImage pictureOf(const Variant& v)
{
    if (auto picture = std::dynamic_pointer_cast<Picture>(v.object()))
        return picture->image();
    return {};
}

}  // namespace

// ------------------------------------------------------------ the ribbon

struct Ribbon::Control {
    QString id;  // the add-in's id, or the built-in idMso
    bool builtIn = false;
    bool toggle = false;
    QString tag, label, screentip, imageMso, image;
    QHash<QString, QString> callbacks;  // attribute ("getLabel", "onAction", ...) -> callback name
    bool large = false;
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
    QString onLoad;
    bool sawCustomUi = false;
    auto attr = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toString(); };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView element = xml.name();
        if (element == QLatin1String("customUI")) {
            sawCustomUi = true;
            onLoad = attr("onLoad");
        } else if (element == QLatin1String("tab")) {
            const QString idMso = attr("idMso");
            tab = nullptr;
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
        } else if ((element == QLatin1String("button") || element == QLatin1String("toggleButton")) && group) {
            Control c;
            c.id = attr("id").isEmpty() ? attr("idMso") : attr("id");
            c.builtIn = attr("id").isEmpty();
            c.toggle = element == QLatin1String("toggleButton");
            c.tag = attr("tag");
            c.label = attr("label");
            c.screentip = attr("screentip");
            c.imageMso = attr("imageMso");
            c.image = attr("image");
            c.large = attr("size") == QLatin1String("large");
            for (const char* cb : {"getLabel", "getImage", "getEnabled", "getPressed", "getScreentip", "onAction"})
                if (!attr(cb).isEmpty())
                    c.callbacks.insert(QLatin1String(cb), attr(cb));
            group->controls.push_back(c);
        }
    }
    if (xml.hasError() || !sawCustomUi)
        throw word::wordError(word::wdErrCommandFailed,
                              QStringLiteral("The add-in's ribbon description cannot be read: %1")
                                  .arg(xml.hasError() ? xml.errorString() : QStringLiteral("no customUI element")));
    // Images by name come through loadImage, once per name.
    addIn_ = std::move(addIn);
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

void Ribbon::refresh(Control& c)
{
    QToolButton* b = buttons_.value(c.id);
    if (!b)
        return;
    const Variant control(std::static_pointer_cast<Object>(std::make_shared<RibbonControl>(c.id, c.tag)));
    QString label = c.label;
    if (c.callbacks.contains(QStringLiteral("getLabel")))
        label = call(c.callbacks.value(QStringLiteral("getLabel")), {control}).toString();
    b->setText(label);
    QImage face;
    if (c.callbacks.contains(QStringLiteral("getImage")))
        face = pictureOf(call(c.callbacks.value(QStringLiteral("getImage")), {control}));
    else if (!c.image.isEmpty())
        face = pictureOf(call(QStringLiteral("loadImage"), {Variant(c.image)}));
    else if (!c.imageMso.isEmpty())
        face = imageMso(c.imageMso);
    b->setIcon(face.isNull() ? QIcon() : QIcon(QPixmap::fromImage(face)));
    QString tip = c.screentip;
    if (c.callbacks.contains(QStringLiteral("getScreentip")))
        tip = call(c.callbacks.value(QStringLiteral("getScreentip")), {control}).toString();
    b->setToolTip(tip.isEmpty() ? label : tip);
    if (c.callbacks.contains(QStringLiteral("getEnabled"))) {
        const Variant v = call(c.callbacks.value(QStringLiteral("getEnabled")), {control});
        b->setEnabled(v.isEmpty() || vb::CBool(v));
    }
    if (c.toggle && c.callbacks.contains(QStringLiteral("getPressed"))) {
        const Variant v = call(c.callbacks.value(QStringLiteral("getPressed")), {control});
        b->setChecked(!v.isEmpty() && vb::CBool(v));
    }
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
    root_ = std::make_shared<Accessible>(ROLE_SYSTEM_TOOLBAR, QStringLiteral("Ribbon"));
    AccessiblePtr ribbon = root_->add(std::make_shared<Accessible>(ROLE_SYSTEM_PROPERTYPAGE, QStringLiteral("Ribbon")));
    AccessiblePtr tabList =
        ribbon->add(std::make_shared<Accessible>(ROLE_SYSTEM_PAGETABLIST, QStringLiteral("Ribbon Tabs")));
    AccessiblePtr tabItems = tabList->add(std::make_shared<Accessible>(ROLE_SYSTEM_GROUPING, QString()));

    for (auto& tab : model_) {
        auto* page = new QWidget;
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(4, 2, 4, 2);
        row->setSpacing(6);
        for (Group& g : tab->groups) {
            auto* box = new QWidget;
            box->setObjectName(g.id);
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(2, 0, 2, 0);
            auto* buttons = new QHBoxLayout;
            for (Control& c : g.controls) {
                auto* b = new QToolButton;
                b->setObjectName(c.id);
                b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                b->setIconSize(QSize(32, 32));
                b->setAutoRaise(true);
                b->setCheckable(c.toggle);
                b->setText(c.label);
                const QString id = c.id;
                const bool builtIn = c.builtIn && !c.callbacks.contains(QStringLiteral("onAction"));
                connect(b, &QToolButton::clicked, this, [this, id, builtIn, tabPtr = tab.get()](bool checked) {
                    if (builtIn) {
                        if (builtIn_)
                            builtIn_(id);
                        return;
                    }
                    for (Group& gr : tabPtr->groups)
                        for (Control& ct : gr.controls)
                            if (ct.id == id) {
                                QList<Variant> args{Variant(
                                    std::static_pointer_cast<Object>(std::make_shared<RibbonControl>(ct.id, ct.tag)))};
                                if (ct.toggle)
                                    args.append(Variant(checked));
                                call(ct.callbacks.value(QStringLiteral("onAction")), args);
                                return;
                            }
                });
                buttons_.insert(c.id, b);
                buttons->addWidget(b);
                refresh(c);
            }
            if (g.controls.empty()) {
                auto* none = new QLabel(QStringLiteral(" "));
                none->setMinimumWidth(40);
                buttons->addWidget(none);
            }
            column->addLayout(buttons);
            auto* caption = new QLabel(g.label);
            caption->setAlignment(Qt::AlignCenter);
            caption->setStyleSheet(QStringLiteral("color: #555555; font-size: 8pt;"));
            column->addWidget(caption);
            row->addWidget(box);
            auto* line = new QFrame;
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            row->addWidget(line);
        }
        row->addStretch(1);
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

void Ribbon::invalidate()
{
    for (auto& tab : model_)
        for (Group& g : tab->groups)
            for (Control& c : g.controls)
                refresh(c);
}

void Ribbon::invalidateControl(const QString& id)
{
    for (auto& tab : model_)
        for (Group& g : tab->groups)
            for (Control& c : g.controls)
                if (c.id == id)
                    refresh(c);
}

}  // namespace quillo::host
