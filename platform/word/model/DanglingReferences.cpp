#include "platform/word/model/DanglingReferences.h"

#include "platform/word/model/DocumentModelXml.h"
#include "platform/word/model/Xml.h"

#include <QSet>

#include <cstring>
#include <string.h>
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

// The prefix (with its colon) the part's root gives the relationships
// namespace; "r:" where it declares none.
QByteArray relationshipPrefix(const pugi::xml_node& root)
{
    for (pugi::xml_attribute a : root.attributes())
        if (std::strncmp(a.name(), "xmlns:", 6) == 0 && isRelationshipNamespace(a.value()))
            return QByteArray(a.name() + 6) + ':';
    return QByteArrayLiteral("r:");
}

// The first place of needle in bytes at or after from, or -1 (memmem: many
// times faster than a byte by byte look over a part of megabytes).
qsizetype find(const QByteArray& bytes, const QByteArray& needle, qsizetype from)
{
    if (from >= bytes.size())
        return -1;
    const void* at =
        ::memmem(bytes.constData() + from, size_t(bytes.size() - from), needle.constData(), size_t(needle.size()));
    return at ? static_cast<const char*>(at) - bytes.constData() : -1;
}

// Whether the serialised part may hold a reference to drop: a comment mark
// where there are no comments, or an attribute ' r:NAME="ID"' whose ID is
// not one of ids. Text that looks like such an attribute only costs the
// walk that finds nothing.
bool mayDangle(const QByteArray& bytes, const QByteArray& prefix, const QSet<QString>& ids, bool commentsPart)
{
    if (!commentsPart && find(bytes, QByteArrayLiteral("<w:comment"), 0) >= 0)
        return true;
    const QByteArray needle = ' ' + prefix;
    for (qsizetype at = find(bytes, needle, 0); at >= 0; at = find(bytes, needle, at + needle.size())) {
        const qsizetype eq = bytes.indexOf('=', at);
        if (eq < 0 || eq + 1 >= bytes.size())
            return false;
        const char quote = bytes[eq + 1];
        const qsizetype close = bytes.indexOf(quote, eq + 2);
        if ((quote != '"' && quote != '\'') || close < 0)
            continue;
        if (close > eq + 2 && !ids.contains(QString::fromUtf8(bytes.constData() + eq + 2, close - eq - 2)))
            return true;
    }
    return false;
}

void dropDanglingReferences(pugi::xml_node root, const QByteArray& prefix, const QSet<QString>& ids, bool commentsPart)
{
    const char* const p = prefix.constData();
    const size_t n = size_t(prefix.size());
    std::vector<pugi::xml_node> doomed;
    forEachElement(root, [&](pugi::xml_node e) {
        if (!commentsPart && isCommentMark(e)) {
            doomed.push_back(e);
            return;
        }
        for (pugi::xml_attribute a = e.first_attribute(); a;) {
            const pugi::xml_attribute next = a.next_attribute();
            if (std::strncmp(a.name(), p, n) == 0 && *a.value() && !ids.contains(QString::fromUtf8(a.value()))) {
                if (is(e, "w:headerReference") || is(e, "w:footerReference")) {
                    doomed.push_back(e);
                    break;
                }
                e.remove_attribute(a);
            }
            a = next;
        }
    });
    // Removed once the walk is done, the innermost first.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        it->parent().remove_child(*it);
}

}  // namespace

bool hasCommentsPart(const Package& package, const QString& mainPart)
{
    for (const Relationship& r : package.relationships(mainPart))
        if (r.type == kCommentsType && !r.external && package.holdsTarget(mainPart, r))
            return true;
    return false;
}

QByteArray writtenPart(Package& package, const QString& part, pugi::xml_document& doc, bool commentsPart)
{
    QSet<QString> ids;
    for (const Relationship& r : package.relationships(part)) {
        if (package.holdsTarget(part, r))
            ids.insert(r.id);
        else
            package.removeRelationship(part, r.id);
    }
    const QByteArray prefix = relationshipPrefix(doc.document_element());
    QByteArray bytes = xml::serialize(doc);
    if (!mayDangle(bytes, prefix, ids, commentsPart))
        return bytes;
    dropDanglingReferences(doc.document_element(), prefix, ids, commentsPart);
    return xml::serialize(doc);
}

}  // namespace quillo::word::model
