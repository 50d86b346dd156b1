#include "platform/word/model/DanglingReferences.h"

#include "platform/word/model/DocumentModelXml.h"

#include <QSet>

#include <cstring>
#include <vector>

namespace quillo::word::model {

namespace {

const char* const kRelationshipNamespaces[] = {
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "http://purl.oclc.org/ooxml/officeDocument/relationships",
};
const QString kCommentsType =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments");

bool isRelationshipNamespace(const char* uri)
{
    for (const char* ns : kRelationshipNamespaces)
        if (std::strcmp(uri, ns) == 0)
            return true;
    return false;
}

bool isCommentMark(const pugi::xml_node& e)
{
    return is(e, "w:commentReference") || is(e, "w:commentRangeStart") || is(e, "w:commentRangeEnd");
}

}  // namespace

bool hasCommentsPart(const Package& package, const QString& mainPart)
{
    for (const Relationship& r : package.relationships(mainPart))
        if (r.type == kCommentsType && !r.external && package.holdsTarget(mainPart, r))
            return true;
    return false;
}

void dropDanglingReferences(Package& package, const QString& part, pugi::xml_node root, bool commentsPart)
{
    QSet<QString> ids;
    for (const Relationship& r : package.relationships(part)) {
        if (package.holdsTarget(part, r))
            ids.insert(r.id);
        else
            package.removeRelationship(part, r.id);
    }
    // The prefixes the part gives the relationships namespace (nearly always
    // "r"), declared on its root or on kept XML inside it.
    std::vector<QByteArray> prefixes;
    forEachElement(root, [&](pugi::xml_node e) {
        for (pugi::xml_attribute a : e.attributes())
            if (std::strncmp(a.name(), "xmlns:", 6) == 0 && isRelationshipNamespace(a.value()))
                prefixes.push_back(QByteArray(a.name() + 6) + ':');
    });
    auto isReference = [&](const pugi::xml_attribute& a) {
        for (const QByteArray& p : prefixes)
            if (std::strncmp(a.name(), p.constData(), size_t(p.size())) == 0)
                return true;
        return false;
    };
    std::vector<pugi::xml_node> doomed;
    forEachElement(root, [&](pugi::xml_node e) {
        if (!commentsPart && isCommentMark(e)) {
            doomed.push_back(e);
            return;
        }
        if (prefixes.empty())
            return;
        for (pugi::xml_attribute a = e.first_attribute(); a;) {
            const pugi::xml_attribute next = a.next_attribute();
            if (isReference(a) && *a.value() && !ids.contains(QString::fromUtf8(a.value()))) {
                if (is(e, "w:headerReference") || is(e, "w:footerReference")) {
                    doomed.push_back(e);
                    break;
                }
                e.remove_attribute(a);
            }
            a = next;
        }
    });
    // Removed once the walk is done; an element inside one removed before
    // goes with it.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        it->parent().remove_child(*it);
}

}  // namespace quillo::word::model
