#pragma once
// The styles part, read and written in place. Built-in styles are known by
// Word's numbers (-1 Normal, -2 to -10 Heading 1 to 9, ...) and names; one
// that the part does not hold yet is added when first asked for, as Word
// keeps every built-in style latent.
#include "platform/word/model/DocumentModel.h"

namespace quillo::word::model {

struct BuiltinStyle {
    int number;
    const char* xmlName;    // w:name in the part ("heading 1")
    const char* localName;  // the name users see ("Heading 1")
    const char* styleId;
    int type;  // 1 paragraph, 2 character, 3 table, 4 list
};

class StyleSheet {
public:
    explicit StyleSheet(DocumentModel& doc) : doc_(doc) {}

    static const BuiltinStyle* builtin(int number);
    static const BuiltinStyle* builtinByName(const QString& name);  // xml or local name
    // The name a user sees for a style named xmlName in the part.
    static QString localName(const QString& xmlName);

    pugi::xml_node root();
    pugi::xml_node byId(const QString& id);
    // By local or file name (case-insensitive), or by a built-in's name.
    pugi::xml_node byName(const QString& name, bool createBuiltin = true);
    pugi::xml_node byBuiltin(int number, bool create = true);
    pugi::xml_node add(const QString& name, int type);
    QString defaultParagraphStyleId();
    // The style of its type (w:type "paragraph", "table", ...) marked
    // w:default, which stands for that type where nothing names one; empty
    // when none is marked.
    QString defaultStyleId(const char* type);
    std::vector<pugi::xml_node> all();

    static QString idOf(const pugi::xml_node& style) { return QString::fromUtf8(style.attribute("w:styleId").value()); }
    static QString nameOf(const pugi::xml_node& style)
    {
        return localName(QString::fromUtf8(style.child("w:name").attribute("w:val").value()));
    }
    static int typeOf(const pugi::xml_node& style);

    // The style and the styles it is based on (w:basedOn), the farthest base
    // first and the style itself last, so that overlaying them in order lets
    // each style override its bases; empty when no style has the id. A chain
    // that loops back or runs on stops after 32 styles.
    std::vector<pugi::xml_node> inheritanceChain(const QString& styleId);
    // Removes the w:basedOn that closes each loop of styles based on one
    // another (A on B and B on A; a style on itself), found from each style
    // in the part's order: the style whose base would lead back keeps its
    // own properties and is based on nothing, so that every chain ends.
    // Answers whether it removed any.
    static bool breakBasedOnLoops(pugi::xml_node stylesRoot);
    // The style's own properties merged over its base chain.
    PropertyBag runProps(const QString& styleId);
    PropertyBag paraProps(const QString& styleId);
    PropertyBag defaultRunProps();
    PropertyBag defaultParaProps();
    // Replaces a style's w:rPr / w:pPr with bag.
    void setRunProps(const QString& styleId, const PropertyBag& bag);
    void setParaProps(const QString& styleId, const PropertyBag& bag);

private:
    DocumentModel& doc_;
};

}  // namespace quillo::word::model
