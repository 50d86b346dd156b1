#pragma once
// The formatting properties of a run (w:rPr) or a paragraph (w:pPr) as the
// file holds them: one entry per property element, with its attributes and
// any children kept as raw XML. Properties the engine does not model ride
// along untouched; the ones it models are read and written through typed
// helpers (RunProps, ParaProps). Elements are kept in the schema's order, so
// a property set in code lands where Word expects it.
#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace quillo::word::model {

enum class PropKind { Run, Paragraph, Section, Table, TableRow, TableCell };

struct PropElement {
    QByteArray name;                                    // "w:b"
    std::vector<std::pair<QByteArray, QString>> attrs;  // in file order
    QByteArray inner;                                   // raw XML of children
    bool operator==(const PropElement&) const = default;
};

class PropertyBag {
public:
    explicit PropertyBag(PropKind kind = PropKind::Run) : kind_(kind) {}

    // Reads the children of a w:rPr / w:pPr element; skipped names stay out
    // (the paragraph's w:rPr and w:sectPr are kept elsewhere).
    static PropertyBag fromXml(const pugi::xml_node& container, PropKind kind,
                               std::initializer_list<const char*> skip = {});
    // Appends the properties as children of container, in schema order.
    void writeTo(pugi::xml_node container) const;
    // Raw XML of the children, for interning and comparison.
    QByteArray key() const;

    bool isEmpty() const { return elements_.empty(); }
    bool has(const char* name) const { return find(name) != nullptr; }
    const PropElement* find(const char* name) const;
    // An attribute of a property element; nullopt when element or attribute is absent.
    std::optional<QString> attr(const char* name, const char* attrName) const;
    // Sets an attribute, creating the element in its place when missing.
    void setAttr(const char* name, const char* attrName, const QString& value);
    void removeAttr(const char* name, const char* attrName);
    void set(PropElement element);
    void remove(const char* name);
    // An on/off property (w:b, w:i, ...): nullopt when not set here.
    std::optional<bool> onOff(const char* name) const;
    void setOnOff(const char* name, bool on);
    // A property whose value is w:val.
    std::optional<QString> val(const char* name) const { return attr(name, "w:val"); }
    void setVal(const char* name, const QString& v) { setAttr(name, "w:val", v); }
    // For elements that may repeat (w:headerReference): adds one in schema
    // order without replacing its namesakes, and removes the ones pred picks.
    void add(PropElement element);
    template <class Pred>
    void removeIf(Pred pred)
    {
        std::erase_if(elements_, pred);
    }
    // Layers other over this bag: each element of other replaces ours, but
    // for w:spacing, w:ind, w:rFonts and w:lang, whose attributes inherit one
    // by one: there each attribute of other replaces ours, the rest stay.
    void overlay(const PropertyBag& other);

    const std::vector<PropElement>& elements() const { return elements_; }
    PropKind kind() const { return kind_; }
    bool operator==(const PropertyBag& o) const { return elements_ == o.elements_; }

private:
    PropElement* findMutable(const char* name);
    int rank(const QByteArray& name) const;
    PropKind kind_;
    std::vector<PropElement> elements_;
};

}  // namespace quillo::word::model
