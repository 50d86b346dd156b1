#include "tests/platform/word/PackageCheck.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <QXmlStreamReader>

#include <zip.h>

#include <map>
#include <vector>

namespace quillo::test {

namespace {

const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kStrictRelNs = QStringLiteral("http://purl.oclc.org/ooxml/officeDocument/relationships");
const QString kMainNs = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kRelType = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

struct Entry {
    QString name;
    QByteArray data;
};

// The entries of zip bytes, in their order; false when libzip will not open them.
bool readZip(const QByteArray& zip, std::vector<Entry>& out, QString& why)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(zip.constData(), size_t(zip.size()), 0, &err);
    zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err) : nullptr;
    if (!za) {
        why = QString::fromUtf8(zip_error_strerror(&err));
        if (src)
            zip_source_free(src);
        zip_error_fini(&err);
        return false;
    }
    zip_error_fini(&err);
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        Entry e;
        e.name = QString::fromUtf8(zip_get_name(za, zip_uint64_t(i), ZIP_FL_ENC_RAW));
        zip_file_t* f = zip_fopen_index(za, zip_uint64_t(i), 0);
        if (!f) {
            why = QStringLiteral("%1 cannot be read").arg(e.name);
            zip_discard(za);
            return false;
        }
        char buf[65536];
        zip_int64_t got;
        while ((got = zip_fread(f, buf, sizeof buf)) > 0)
            e.data.append(buf, qsizetype(got));
        zip_fclose(f);
        if (got < 0) {
            why = QStringLiteral("%1 is damaged").arg(e.name);
            zip_discard(za);
            return false;
        }
        out.push_back(std::move(e));
    }
    zip_discard(za);
    return true;
}

// The text of an XML part as its bytes and declaration say, or a fault.
QString decodeXml(const QByteArray& b, QString& fault)
{
    auto at = [&](int i) { return i < b.size() ? uchar(b[i]) : 0; };
    QStringConverter::Encoding found = QStringConverter::Utf8;
    bool bom = false;
    int skip = 0;
    if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
        skip = 3;
    } else if ((at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF) ||
               (at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0) ||
               (at(0) == '<' && at(1) == 0 && at(2) == 0 && at(3) == 0)) {
        fault = QStringLiteral("is in UTF-32");
        return {};
    } else if (at(0) == 0xFF && at(1) == 0xFE) {
        found = QStringConverter::Utf16LE, bom = true, skip = 2;
    } else if (at(0) == 0xFE && at(1) == 0xFF) {
        found = QStringConverter::Utf16BE, bom = true, skip = 2;
    } else if (at(0) == '<' && at(1) == 0 && at(2) == '?' && at(3) == 0) {
        found = QStringConverter::Utf16LE;
    } else if (at(0) == 0 && at(1) == '<' && at(2) == 0 && at(3) == '?') {
        found = QStringConverter::Utf16BE;
    }
    const bool utf16 = found != QStringConverter::Utf8;
    QStringDecoder decoder(found, QStringConverter::Flag::Stateless);
    QString text = decoder(b.mid(skip));
    if (decoder.hasError()) {
        fault = utf16 ? QStringLiteral("holds bytes that are not UTF-16")
                      : QStringLiteral("holds bytes that are not UTF-8");
        return {};
    }
    QString declared;
    if (text.startsWith(QLatin1String("<?xml"))) {
        const qsizetype end = text.indexOf(QLatin1String("?>"));
        static const QRegularExpression encodingIs(QStringLiteral(R"(encoding\s*=\s*["']([^"']*)["'])"));
        const QRegularExpressionMatch m = encodingIs.match(text.left(end < 0 ? 0 : end));
        if (m.hasMatch())
            declared = m.captured(1);
    }
    const QString d = declared.toUpper();
    if (declared.isEmpty()) {
        if (utf16 && !bom)
            fault = QStringLiteral("is UTF-16 without a byte order mark or a declaration saying so");
    } else if (d == QLatin1String("UTF-8")) {
        if (utf16)
            fault = QStringLiteral("declares UTF-8 but its bytes are UTF-16");
    } else if (d == QLatin1String("UTF-16") || d == QLatin1String("UTF-16LE") || d == QLatin1String("UTF-16BE")) {
        if (!utf16)
            fault = QStringLiteral("declares %1 but its bytes are UTF-8").arg(declared);
    } else {
        // An encoding of another kind: the bytes must read in it.
        QStringDecoder other(declared.toLatin1().constData(), QStringConverter::Flag::Stateless);
        if (!other.isValid())
            fault = QStringLiteral("declares the unknown encoding %1").arg(declared);
        else if (utf16)
            fault = QStringLiteral("declares %1 but its bytes are UTF-16").arg(declared);
        else
            text = other(b.mid(skip));
    }
    return fault.isEmpty() ? text : QString();
}

// "word/_rels/document.xml.rels" -> "word/document.xml", "_rels/.rels" -> "".
bool relsSource(const QString& relsPart, QString& source)
{
    if (!relsPart.endsWith(QLatin1String(".rels")))
        return false;
    const qsizetype slash = relsPart.lastIndexOf(QLatin1Char('/'));
    const QString folder = relsPart.left(slash + 1);
    if (!folder.endsWith(QLatin1String("_rels/")) ||
        (folder.size() > 6 && folder[folder.size() - 7] != QLatin1Char('/')))
        return false;
    source = folder.chopped(6) + relsPart.mid(slash + 1).chopped(5);
    return true;
}

// The part a target of source names, folders "." and ".." taken; empty when
// it goes above the package's root.
QString resolve(const QString& source, QString target)
{
    if (const qsizetype hash = target.indexOf(QLatin1Char('#')); hash >= 0)
        target.truncate(hash);
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1)
                                                       : source.left(source.lastIndexOf(QLatin1Char('/')) + 1) + target;
    QStringList out;
    for (const QString& seg : path.split(QLatin1Char('/'))) {
        if (seg.isEmpty() || seg == QLatin1String("."))
            continue;
        if (seg == QLatin1String("..")) {
            if (out.isEmpty())
                return {};
            out.removeLast();
        } else {
            out.append(seg);
        }
    }
    return out.join(QLatin1Char('/'));
}

struct Rel {
    QString id, type, target;
    bool external = false;
};

}  // namespace

QStringList packageFaults(const QByteArray& zip)
{
    QStringList faults;
    std::vector<Entry> entries;
    QString why;
    if (!readZip(zip, entries, why))
        return {QStringLiteral("the zip does not open: %1").arg(why)};

    QHash<QString, QString> byFolded;  // name in lower case -> name
    for (const Entry& e : entries) {
        if (byFolded.contains(e.name.toLower()))
            faults << QStringLiteral("%1: a second entry of the name %2").arg(e.name, byFolded[e.name.toLower()]);
        byFolded.insert(e.name.toLower(), e.name);
    }
    auto holds = [&](const QString& part) {
        return !part.isEmpty() && (byFolded.contains(part.toLower()) ||
                                   byFolded.contains(QUrl::fromPercentEncoding(part.toUtf8()).toLower()));
    };

    // Content types.
    QHash<QString, QString> defaults, overrides;
    std::map<QString, std::vector<Rel>> rels;  // source part -> its relationships
    struct Use {
        QString part, id, element;
    };
    std::vector<Use> uses;
    QSet<QString> kindsUsed;  // "comments", "footnotes", "endnotes"
    QHash<QString, QString> kindUsedIn;

    for (const Entry& e : entries) {
        if (e.name.endsWith(QLatin1Char('/')))
            continue;
        const bool isRels = e.name.endsWith(QLatin1String(".rels"), Qt::CaseInsensitive);
        const bool isXml = isRels || e.name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
        if (!isXml)
            continue;
        QString fault;
        const QString text = decodeXml(e.data, fault);
        if (!fault.isEmpty()) {
            faults << QStringLiteral("%1 %2").arg(e.name, fault);
            continue;
        }
        QXmlStreamReader reader(text);
        QString source;
        const bool relsOfPart = isRels && relsSource(e.name, source);
        std::vector<Rel> own;
        int depth = 0;
        bool bodyEnded = false;
        QString style;                       // the w:style being read
        std::map<QString, QString> basedOn;  // style id -> the id of its base
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::EndElement) {
                bodyEnded = bodyEnded || (depth == 2 && reader.name() == QLatin1String("body"));
                --depth;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            ++depth;
            const QXmlStreamAttributes attrs = reader.attributes();
            const QString local = reader.name().toString();
            if (depth == 2 && bodyEnded && reader.namespaceUri() == kMainNs)
                faults << QStringLiteral("%1: w:document holds w:%2 after its w:body").arg(e.name, local);
            if (reader.namespaceUri() == kMainNs && local == QLatin1String("style"))
                style = attrs.value(kMainNs, QLatin1String("styleId")).toString();
            else if (reader.namespaceUri() == kMainNs && local == QLatin1String("basedOn") && depth == 3)
                basedOn.emplace(style, attrs.value(kMainNs, QLatin1String("val")).toString());
            if (e.name == QLatin1String("[Content_Types].xml")) {
                if (local == QLatin1String("Default"))
                    defaults.insert(attrs.value(QLatin1String("Extension")).toString().toLower(),
                                    attrs.value(QLatin1String("ContentType")).toString());
                else if (local == QLatin1String("Override"))
                    overrides.insert(attrs.value(QLatin1String("PartName")).toString().mid(1).toLower(),
                                     attrs.value(QLatin1String("ContentType")).toString());
                continue;
            }
            if (relsOfPart && local == QLatin1String("Relationship")) {
                own.push_back(Rel{attrs.value(QLatin1String("Id")).toString(),
                                  attrs.value(QLatin1String("Type")).toString(),
                                  attrs.value(QLatin1String("Target")).toString(),
                                  attrs.value(QLatin1String("TargetMode")) == QLatin1String("External")});
                continue;
            }
            for (const QXmlStreamAttribute& a : attrs)
                if ((a.namespaceUri() == kRelNs || a.namespaceUri() == kStrictRelNs) && !a.value().isEmpty())
                    uses.push_back(Use{e.name, a.value().toString(), reader.qualifiedName().toString()});
            if (reader.namespaceUri() == kMainNs) {
                const QString kind = local.startsWith(QLatin1String("comment"))    ? QStringLiteral("comments")
                                     : local == QLatin1String("footnoteReference") ? QStringLiteral("footnotes")
                                     : local == QLatin1String("endnoteReference")  ? QStringLiteral("endnotes")
                                                                                   : QString();
                if (!kind.isEmpty() && local != QLatin1String("comments") && local != QLatin1String("comment")) {
                    kindsUsed.insert(kind);
                    kindUsedIn.insert(kind, e.name + QLatin1Char(' ') + reader.qualifiedName().toString());
                }
            }
        }
        if (reader.hasError()) {
            faults << QStringLiteral("%1 is not well-formed XML (line %2: %3)")
                          .arg(e.name)
                          .arg(reader.lineNumber())
                          .arg(reader.errorString());
            continue;
        }
        if (relsOfPart)
            rels[source] = std::move(own);
        // Styles whose bases lead back to them.
        for (const auto& [id, base] : basedOn) {
            QString at = base;
            for (size_t steps = 0; steps <= basedOn.size() && !at.isEmpty() && at != id; ++steps) {
                const auto next = basedOn.find(at);
                at = next == basedOn.end() ? QString() : next->second;
            }
            if (at == id)
                faults << QStringLiteral("%1: the style %2 is based on itself through its bases").arg(e.name, id);
        }
    }

    // Every part has a content type; every override names a part.
    if (!byFolded.contains(QStringLiteral("[content_types].xml")))
        faults << QStringLiteral("[Content_Types].xml is missing");
    for (const Entry& e : entries) {
        if (e.name == QLatin1String("[Content_Types].xml") || e.name.endsWith(QLatin1Char('/')))
            continue;
        const qsizetype dot = e.name.lastIndexOf(QLatin1Char('.'));
        const QString ext = dot > e.name.lastIndexOf(QLatin1Char('/')) ? e.name.mid(dot + 1).toLower() : QString();
        if (!overrides.contains(e.name.toLower()) && !defaults.contains(ext))
            faults << QStringLiteral("%1 has no content type").arg(e.name);
    }
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
        if (!holds(it.key()))
            faults << QStringLiteral("[Content_Types].xml overrides the type of /%1, which is not in the package")
                          .arg(it.key());

    // Relationships: of parts that are there, unique ids, targets in the package.
    for (const auto& [source, list] : rels) {
        QSet<QString> ids;
        for (const Rel& r : list) {
            const QString of = source.isEmpty() ? QStringLiteral("the package") : source;
            if (ids.contains(r.id))
                faults << QStringLiteral("%1 has two relationships %2").arg(of, r.id);
            ids.insert(r.id);
            if (r.external)
                continue;
            const QString part = resolve(source, r.target);
            if (part.isEmpty())
                faults << QStringLiteral("the relationship %1 of %2 leads out of the package (%3)")
                              .arg(r.id, of, r.target);
            else if (!holds(part))
                faults << QStringLiteral("the relationship %1 of %2 names %3, which is not in the package")
                              .arg(r.id, of, part);
        }
    }
    // Relationship ids used in XML.
    for (const Use& u : uses) {
        bool found = false;
        for (const Rel& r : rels[u.part])
            found = found || r.id == u.id;
        if (!found)
            faults << QStringLiteral("%1: %2 uses the relationship %3, which %1 does not have")
                          .arg(u.part, u.element, u.id);
    }
    // Parts of the kinds the references need.
    QString main;
    for (const Rel& r : rels[QString()])
        if (r.type == kRelType + QLatin1String("officeDocument"))
            main = resolve(QString(), r.target);
    for (const QString& kind : kindsUsed) {
        bool found = false;
        for (const Rel& r : rels[main])
            found = found || (r.type == kRelType + kind && !r.external && holds(resolve(main, r.target)));
        if (!found)
            faults
                << QStringLiteral("%1 refers to %2, but the main document has no %2 part").arg(kindUsedIn[kind], kind);
    }
    return faults;
}

}  // namespace quillo::test
