// Document variables: read from and written to w:docVars of the settings part, in alphabetical order.
#include "platform/word/om/Variables.h"

#include "platform/word/WordError.h"
#include "platform/word/model/Xml.h"
#include "platform/word/om/Constants.h"
#include "platform/word/om/Document.h"

#include <algorithm>

namespace quillo::word {

namespace {

pugi::xml_node docVarsNode(Document& doc, bool create)
{
    if (!create)
        return doc.model().settingsXml().document_element().child("w:docVars");
    return doc.model().settingsChild("w:docVars");
}

int compareNames(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }

}  // namespace

std::vector<std::pair<QString, QString>> Variables::read(Document& doc)
{
    std::vector<std::pair<QString, QString>> out;
    for (pugi::xml_node v : docVarsNode(doc, false).children("w:docVar"))
        out.emplace_back(xml::unescapeControl(xml::attr(v, "w:name")), xml::unescapeControl(xml::attr(v, "w:val")));
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return compareNames(a.first, b.first) < 0; });
    return out;
}

void Variables::write(Document& doc, const QString& name, const std::optional<QString>& value)
{
    pugi::xml_node vars = docVarsNode(doc, value.has_value());
    pugi::xml_node existing;
    pugi::xml_node after;  // the variable the new one is kept behind, for alphabetical order
    for (pugi::xml_node v : vars.children("w:docVar")) {
        const QString n = xml::unescapeControl(xml::attr(v, "w:name"));
        const int c = compareNames(n, name);
        if (c == 0)
            existing = v;
        else if (c < 0)
            after = v;
    }
    if (!value) {
        if (existing)
            vars.remove_child(existing);
        if (vars && !vars.child("w:docVar"))
            vars.parent().remove_child(vars);
    } else {
        if (!existing) {
            existing = after ? vars.insert_child_after("w:docVar", after) : vars.prepend_child("w:docVar");
            existing.append_attribute("w:name") = xml::escapeControl(name).toUtf8().constData();
        }
        xml::setAttr(existing, "w:val", xml::escapeControl(*value));
    }
    doc.model().formatEdits++;
}

QString Variable::Value() const
{
    doc_->ensureOpen();
    for (const auto& [n, v] : Variables::read(*doc_))
        if (compareNames(n, name_) == 0)
            return v;
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("Variable"));
}

void Variable::setValue(const QString& value)
{
    doc_->ensureOpen();
    Variables::write(*doc_, name_, value);
}

int Variable::Index() const
{
    const auto all = Variables::read(*doc_);
    for (size_t i = 0; i < all.size(); ++i)
        if (compareNames(all[i].first, name_) == 0)
            return int(i + 1);
    return 0;
}

void Variable::Delete()
{
    doc_->ensureOpen();
    Variables::write(*doc_, name_, std::nullopt);
}

int Variables::Count() const
{
    doc_->ensureOpen();
    return int(read(*doc_).size());
}

QStringList Variables::names() const
{
    QStringList out;
    for (const auto& [n, v] : read(*doc_))
        out << n;
    return out;
}

VariablePtr Variables::Item(int index) const
{
    doc_->ensureOpen();
    const auto all = read(*doc_);
    if (index < 1 || size_t(index) > all.size())
        throw noSuchMember(QStringLiteral("Variables"));
    return std::make_shared<Variable>(doc_, all[size_t(index - 1)].first);
}

VariablePtr Variables::Item(const QString& name) const
{
    doc_->ensureOpen();
    for (const auto& [n, v] : read(*doc_))
        if (compareNames(n, name) == 0)
            return std::make_shared<Variable>(doc_, n);
    return std::make_shared<Variable>(doc_, name);
}

VariablePtr Variables::Add(const QString& name, const QString& value)
{
    doc_->ensureOpen();
    if (name.isEmpty())
        throw wordError(wdErrBadVariableName, QStringLiteral("The variable name is not valid."),
                        QStringLiteral("Variables"));
    for (const auto& [n, v] : read(*doc_))
        if (compareNames(n, name) == 0)
            throw wordError(wdErrVariableExists, QStringLiteral("The variable name already exists."),
                            QStringLiteral("Variables"));
    write(*doc_, name, value);
    return std::make_shared<Variable>(doc_, name);
}

}  // namespace quillo::word
