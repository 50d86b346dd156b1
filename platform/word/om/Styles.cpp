#include "platform/word/om/Styles.h"

#include "platform/word/WordError.h"
#include "platform/word/model/StyleSheet.h"
#include "platform/word/model/Xml.h"
#include "platform/word/om/Document.h"
#include "platform/word/om/Formatting.h"
#include "platform/word/om/Targets.h"

namespace quillo::word {

namespace {

pugi::xml_node styleNode(Document& doc, const QString& id)
{
    doc.ensureOpen();
    pugi::xml_node s = model::StyleSheet(doc.model()).byId(id);
    if (!s)
        throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Style"));
    return s;
}

void setChildVal(pugi::xml_node style, const char* name, const QString& value, const char* before[], int nBefore)
{
    pugi::xml_node n = style.child(name);
    if (!n) {
        pugi::xml_node next;
        for (int i = 0; i < nBefore && !next; ++i)
            next = style.child(before[i]);
        n = next ? style.insert_child_before(name, next) : style.append_child(name);
    }
    xml::setAttr(n, "w:val", value);
}

}  // namespace

QString Style::NameLocal() const { return model::StyleSheet::nameOf(styleNode(*doc_, id_)); }

void Style::setNameLocal(const QString& name)
{
    pugi::xml_node s = styleNode(*doc_, id_);
    xml::setAttr(xml::child(s, "w:name"), "w:val", name);
    doc_->model().stylesChanged();
}

int Style::Type() const { return model::StyleSheet::typeOf(styleNode(*doc_, id_)); }

bool Style::BuiltIn() const
{
    return model::StyleSheet::builtinByName(
               QString::fromUtf8(styleNode(*doc_, id_).child("w:name").attribute("w:val").value())) != nullptr;
}

StylePtr Style::BaseStyle() const
{
    const QString base = xml::attr(styleNode(*doc_, id_).child("w:basedOn"), "w:val");
    if (base.isEmpty() || !model::StyleSheet(doc_->model()).byId(base))
        return nullptr;
    return std::make_shared<word::Style>(doc_, base);
}

void Style::setBaseStyle(const QString& name)
{
    pugi::xml_node s = styleNode(*doc_, id_);
    if (name.isEmpty()) {
        s.remove_child("w:basedOn");
    } else {
        const QString base = doc_->Styles()->Item(name)->styleId();
        const char* before[] = {
            "w:next",    "w:link",   "w:autoRedefine", "w:hidden", "w:uiPriority", "w:semiHidden", "w:unhideWhenUsed",
            "w:qFormat", "w:locked", "w:personal",     "w:rsid",   "w:pPr",        "w:rPr"};
        setChildVal(s, "w:basedOn", base, before, int(std::size(before)));
    }
    doc_->model().stylesChanged();
}

StylePtr Style::NextParagraphStyle() const
{
    const QString next = xml::attr(styleNode(*doc_, id_).child("w:next"), "w:val");
    if (next.isEmpty() || !model::StyleSheet(doc_->model()).byId(next))
        return std::make_shared<word::Style>(doc_, id_);  // a style without one is followed by itself
    return std::make_shared<word::Style>(doc_, next);
}

void Style::setNextParagraphStyle(const QString& name)
{
    pugi::xml_node s = styleNode(*doc_, id_);
    const QString next = doc_->Styles()->Item(name)->styleId();
    const char* before[] = {"w:link",       "w:autoRedefine",   "w:hidden",  "w:uiPriority",
                            "w:semiHidden", "w:unhideWhenUsed", "w:qFormat", "w:locked",
                            "w:personal",   "w:rsid",           "w:pPr",     "w:rPr"};
    setChildVal(s, "w:next", next, before, int(std::size(before)));
    doc_->model().stylesChanged();
}

FontPtr Style::Font() const
{
    styleNode(*doc_, id_);
    return std::make_shared<word::Font>(std::make_shared<StyleTarget>(doc_, id_, false));
}

ParagraphFormatPtr Style::ParagraphFormat() const
{
    styleNode(*doc_, id_);
    return std::make_shared<word::ParagraphFormat>(std::make_shared<StyleTarget>(doc_, id_, true));
}

bool Style::NoSpaceBetweenParagraphsOfSameStyle() const
{
    return model::PropertyBag::fromXml(styleNode(*doc_, id_).child("w:pPr"), model::PropKind::Paragraph)
        .onOff("w:contextualSpacing")
        .value_or(false);
}

void Style::setNoSpaceBetweenParagraphsOfSameStyle(bool v)
{
    ParagraphFormat();  // checks the style exists
    StyleTarget(doc_, id_, true).update([&](model::PropertyBag& b) {
        if (v)
            b.setOnOff("w:contextualSpacing", true);
        else
            b.remove("w:contextualSpacing");
    });
}

void Style::Delete()
{
    pugi::xml_node s = styleNode(*doc_, id_);
    if (BuiltIn())
        throw wordError(wdErrCommandFailed, QStringLiteral("A built-in style cannot be deleted."),
                        QStringLiteral("Style"));
    s.parent().remove_child(s);
    doc_->model().stylesChanged();
}

int Styles::Count() const
{
    doc_->ensureOpen();
    return int(model::StyleSheet(doc_->model()).all().size());
}

StylePtr Styles::Item(int index) const
{
    doc_->ensureOpen();
    const auto all = model::StyleSheet(doc_->model()).all();
    if (index < 1 || size_t(index) > all.size())
        throw noSuchMember(QStringLiteral("Styles"));
    return std::make_shared<Style>(doc_, model::StyleSheet::idOf(all[size_t(index - 1)]));
}

StylePtr Styles::builtin(int number) const
{
    doc_->ensureOpen();
    pugi::xml_node s = model::StyleSheet(doc_->model()).byBuiltin(number);
    if (!s)
        throw noSuchMember(QStringLiteral("Styles"));
    return std::make_shared<Style>(doc_, model::StyleSheet::idOf(s));
}

StylePtr Styles::Item(const QString& name) const
{
    doc_->ensureOpen();
    bool isNumber = false;
    const int number = name.trimmed().toInt(&isNumber);
    if (isNumber && number < 0)
        return builtin(number);
    pugi::xml_node s = model::StyleSheet(doc_->model()).byName(name);
    if (!s)
        throw noSuchMember(QStringLiteral("Styles"));
    return std::make_shared<Style>(doc_, model::StyleSheet::idOf(s));
}

StylePtr Styles::Add(const QString& name, int type)
{
    doc_->ensureOpen();
    model::StyleSheet sheet(doc_->model());
    if (name.trimmed().isEmpty())
        throw wordError(wdErrBadParameter, QStringLiteral("The style name is not valid."), QStringLiteral("Styles"));
    if (sheet.byName(name, false))
        throw wordError(wdErrBadParameter, QStringLiteral("A style named %1 already exists.").arg(name),
                        QStringLiteral("Styles"));
    return std::make_shared<Style>(doc_, model::StyleSheet::idOf(sheet.add(name, type)));
}

}  // namespace quillo::word
