// Document variables: read from and written to w:docVars of the settings part, in alphabetical order.
#include "platform/word/om/Variables.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Xml.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace quillo::word {

namespace {

int compareNames(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }

// The variables of w:docVars, sorted by name (case ignored, document order
// among equal names) with their elements. The document keeps it between
// calls: a variable is found, added or deleted in logarithmic time, and the
// list by number is made once for a walk by index, so reading or writing n
// variables costs n look-ups, not n reads of the whole list. The index holds
// while no other change to the document's formats came in between (an undo
// restores the settings part and counts as one); the writes below keep it
// current.
struct VariableIndex {
    struct Entry {
        QString name;  // as written
        QString value;
        pugi::xml_node element;
    };
    struct NameLess {
        bool operator()(const QString& a, const QString& b) const { return compareNames(a, b) < 0; }
    };
    using Entries = std::multimap<QString, Entry, NameLess>;

    quint64 settingsEdits = 0;
    const pugi::xml_document* settings = nullptr;
    Entries entries;

    // The first entry of `name`, or end().
    Entries::iterator find(const QString& name)
    {
        auto it = entries.lower_bound(name);
        return it != entries.end() && compareNames(it->first, name) == 0 ? it : entries.end();
    }
    // The entries in order, for access by number; made again after a change.
    const std::vector<Entries::iterator>& byNumber()
    {
        if (!numbered) {
            numbered.emplace();
            numbered->reserve(entries.size());
            for (auto it = entries.begin(); it != entries.end(); ++it)
                numbered->push_back(it);
        }
        return *numbered;
    }
    void changed() { numbered.reset(); }

private:
    std::optional<std::vector<Entries::iterator>> numbered;
};

VariableIndex& variableIndex(Document& doc)
{
    model::DocumentModel& m = doc.model();
    const pugi::xml_document& settings = m.settingsXml();
    auto index = std::static_pointer_cast<VariableIndex>(m.variablesCache);
    // Other edits of the document (text, formats, notes) leave the variables
    // alone: the index is made again only after the settings part changed
    // under it, not once per edit.
    if (!index || index->settingsEdits != m.settingsEdits || index->settings != &settings) {
        index = std::make_shared<VariableIndex>();
        for (pugi::xml_node v : settings.document_element().child("w:docVars").children("w:docVar")) {
            const QString name = xml::unescapeControl(xml::attr(v, "w:name"));
            index->entries.emplace(name, VariableIndex::Entry{name, xml::unescapeControl(xml::attr(v, "w:val")), v});
        }
        index->settingsEdits = m.settingsEdits;
        index->settings = &settings;
        m.variablesCache = index;
    }
    return *index;
}

}  // namespace

std::vector<std::pair<QString, QString>> Variables::read(Document& doc)
{
    std::vector<std::pair<QString, QString>> out;
    for (const auto& [key, e] : variableIndex(doc).entries)
        out.emplace_back(e.name, e.value);
    return out;
}

void Variables::write(Document& doc, const QString& name, const std::optional<QString>& value)
{
    VariableIndex& index = variableIndex(doc);
    auto it = index.find(name);
    const bool found = it != index.entries.end();
    if (!value) {
        if (found) {
            pugi::xml_node vars = it->second.element.parent();
            vars.remove_child(it->second.element);
            index.entries.erase(it);
            index.changed();
            if (vars && !vars.child("w:docVar"))
                vars.parent().remove_child(vars);
        }
    } else if (found) {
        xml::setAttr(it->second.element, "w:val", xml::escapeControl(*value));
        it->second.value = *value;
    } else {
        // Kept behind the variable before it in alphabetical order.
        pugi::xml_node vars = doc.model().settingsChild("w:docVars");
        auto next = index.entries.lower_bound(name);
        pugi::xml_node element;
        if (next != index.entries.begin() && std::prev(next)->second.element.parent() == vars)
            element = vars.insert_child_after("w:docVar", std::prev(next)->second.element);
        else
            element = vars.prepend_child("w:docVar");
        element.append_attribute("w:name") = xml::escapeControl(name).toUtf8().constData();
        xml::setAttr(element, "w:val", xml::escapeControl(*value));
        index.entries.emplace_hint(next, name, VariableIndex::Entry{name, *value, element});
        index.changed();
    }
    doc.model().formatEdits++;
}

QString Variable::Value() const
{
    doc_->ensureOpen();
    VariableIndex& index = variableIndex(*doc_);
    auto it = index.find(name_);
    if (it != index.entries.end())
        return it->second.value;
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Variable"));
}

void Variable::setValue(const QString& value)
{
    doc_->ensureOpen();
    Variables::write(*doc_, name_, value);
}

int Variable::Index() const
{
    VariableIndex& index = variableIndex(*doc_);
    auto it = index.find(name_);
    if (it == index.entries.end())
        return 0;
    const auto& numbered = index.byNumber();
    auto at = std::lower_bound(numbered.begin(), numbered.end(), it->first,
                               [](const auto& e, const QString& n) { return compareNames(e->first, n) < 0; });
    return int(at - numbered.begin()) + 1;
}

void Variable::Delete()
{
    doc_->ensureOpen();
    Variables::write(*doc_, name_, std::nullopt);
}

int Variables::Count() const
{
    doc_->ensureOpen();
    return int(variableIndex(*doc_).entries.size());
}

QStringList Variables::names() const
{
    QStringList out;
    for (const auto& [key, e] : variableIndex(*doc_).entries)
        out << e.name;
    return out;
}

VariablePtr Variables::Item(int index) const
{
    doc_->ensureOpen();
    const auto& numbered = variableIndex(*doc_).byNumber();
    if (index < 1 || size_t(index) > numbered.size())
        throw noSuchMember(QStringLiteral("Variables"));
    return std::make_shared<Variable>(doc_, numbered[size_t(index - 1)]->second.name);
}

VariablePtr Variables::Item(const QString& name) const
{
    doc_->ensureOpen();
    VariableIndex& index = variableIndex(*doc_);
    auto it = index.find(name);
    return std::make_shared<Variable>(doc_, it != index.entries.end() ? it->second.name : name);
}

VariablePtr Variables::Add(const QString& name, const QString& value)
{
    doc_->ensureOpen();
    if (name.isEmpty())
        throw wordError(wdErrBadVariableName, QStringLiteral("The variable name is not valid."),
                        QStringLiteral("Variables"));
    VariableIndex& index = variableIndex(*doc_);
    if (index.find(name) != index.entries.end())
        throw wordError(wdErrVariableExists, QStringLiteral("The variable name already exists."),
                        QStringLiteral("Variables"));
    write(*doc_, name, value);
    return std::make_shared<Variable>(doc_, name);
}

}  // namespace quillo::word
