#include "platform/word/package/Package.h"

#include "platform/word/WordError.h"
#include "platform/word/package/ByteWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>

#include <pugixml.hpp>
#include <zip.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillo::word {

// What the engine mends in a file it reads, one line for each thing.
Q_LOGGING_CATEGORY(quilloWord, "quillo.word")

namespace {

const QString kContentTypes = QStringLiteral("[Content_Types].xml");

const QString kDocumentMainType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
const QString kVbaProjectType = QStringLiteral("application/vnd.ms-office.vbaProject");
const QString kVbaDataType = QStringLiteral("application/vnd.ms-word.vbaData+xml");
const QString kVbaProjectRel = QStringLiteral("http://schemas.microsoft.com/office/2006/relationships/vbaProject");
const QString kVbaDataRel = QStringLiteral("http://schemas.microsoft.com/office/2006/relationships/wordVbaData");

Error badFile(const QString& fileName, const QString& what)
{
    return wordError(wdErrBadFile,
                     QStringLiteral("The file %1 cannot be opened: %2.").arg(QFileInfo(fileName).fileName(), what));
}

// A document encrypted with a password to open is an OLE compound file
// (its signature D0 CF 11 E0 A1 B1 1A E1) whose directory names the stream
// "EncryptedPackage" (in UTF-16LE) that holds the enciphered package.
bool isEncryptedPackage(const QByteArray& bytes)
{
    static const QByteArray signature = QByteArray::fromHex("D0CF11E0A1B11AE1");
    if (!bytes.startsWith(signature))
        return false;
    QByteArray name;
    for (char c : QByteArrayView("EncryptedPackage")) {
        name.append(c);
        name.append('\0');
    }
    return bytes.contains(name);
}

QString extensionOf(const QString& name)
{
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? name.mid(dot + 1).toLower() : QString();
}

QString attr(const pugi::xml_node& n, const char* name) { return QString::fromUtf8(n.attribute(name).value()); }

QList<Relationship> parseRelationships(const QByteArray& xml)
{
    QList<Relationship> rels;
    pugi::xml_document doc;
    if (xml.isEmpty() || !doc.load_buffer(xml.constData(), size_t(xml.size())))
        return rels;
    for (pugi::xml_node n : doc.document_element().children("Relationship")) {
        Relationship r;
        r.id = attr(n, "Id");
        r.type = attr(n, "Type");
        r.target = attr(n, "Target");
        r.external = attr(n, "TargetMode") == QLatin1String("External");
        rels.append(r);
    }
    return rels;
}

// The part whose relationships a relationship part holds ("" for the
// package's own): "word/_rels/document.xml.rels" -> "word/document.xml";
// nothing for a ".rels" part outside a "_rels" folder.
std::optional<QString> sourceOfRelationships(const QString& relsPart)
{
    const int at = relsPart.lastIndexOf(QLatin1String("_rels/"));
    if (at < 0 || (at > 0 && relsPart[at - 1] != QLatin1Char('/')) || relsPart.indexOf(QLatin1Char('/'), at + 6) >= 0)
        return std::nullopt;
    return relsPart.left(at) + relsPart.mid(at + 6).chopped(5);
}

// Whether an internal relationship of sourcePart points above the package's
// root ("../../etc/passwd"), a place no part can be.
bool leavesPackage(const QString& sourcePart, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return false;
    const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
    const QString p = QDir::cleanPath(sourcePart.left(slash + 1) + target);
    return p == QLatin1String("..") || p.startsWith(QLatin1String("../"));
}

// What a package with two zip entries of one name is told: libzip refuses
// it as "File already exists", which would read like a disk error.
QString twoEntriesNamed(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("the package holds two entries of the same name")
                          : QStringLiteral("the package holds two entries named %1").arg(name);
}

// The first entry name that the zip's central directory holds twice, read
// from the bytes (libzip opens no such archive); empty where the directory
// is not the plain kind (no zip64) or no name repeats.
QString repeatedEntryName(const QByteArray& zip)
{
    auto u16 = [&](qsizetype at) { return quint16(uchar(zip[at]) | uchar(zip[at + 1]) << 8); };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    // The end record stands in the last 22 bytes plus a comment of at most 64 KB.
    qsizetype end = zip.size() - 22;
    const qsizetype lowest = std::max<qsizetype>(0, end - 0xFFFF);
    while (end >= lowest && !(zip[end] == 'P' && u32(end) == 0x06054b50))
        --end;
    if (end < lowest)
        return {};
    const int entries = u16(end + 10);
    qsizetype at = u32(end + 16);
    QSet<QByteArray> seen;
    for (int i = 0; i < entries; ++i) {
        if (at < 0 || at + 46 > zip.size() || u32(at) != 0x02014b50)
            return {};
        const int nameLength = u16(at + 28);
        if (at + 46 + nameLength > zip.size())
            return {};
        const QByteArray name = zip.mid(at + 46, nameLength);
        if (seen.contains(name))
            return QString::fromUtf8(name);
        seen.insert(name);
        at += 46 + nameLength + u16(at + 30) + u16(at + 32);
    }
    return {};
}

struct ZipCloser {
    void operator()(zip_t* z) const
    {
        if (z)
            zip_discard(z);
    }
};

}  // namespace

Package::Package() = default;

Package Package::open(const QString& path, const Limits& limits)
{
    QFile file(path);
    if (!file.exists())
        throw wordError(wdErrFileNotFound,
                        QStringLiteral("This file could not be found: %1").arg(QDir::toNativeSeparators(path)));
    if (!file.open(QIODevice::ReadOnly))
        throw badFile(path, QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    return fromBytes(file.readAll(), path, limits);
}

Package Package::fromBytes(const QByteArray& bytes, const QString& fileName, const Limits& limits)
{
    if (bytes.isEmpty())
        throw badFile(fileName, QStringLiteral("the file is empty"));
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), size_t(bytes.size()), 0, &zerr);
    if (!src)
        throw badFile(fileName, QStringLiteral("out of memory"));
    std::unique_ptr<zip_t, ZipCloser> za(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    if (!za) {
        zip_source_free(src);
        const int code = zip_error_code_zip(&zerr);
        zip_error_fini(&zerr);
        if (code == ZIP_ER_NOZIP && isEncryptedPackage(bytes))
            throw badFile(fileName, QStringLiteral("it is encrypted (protected by a password to open), which is not "
                                                   "read here; saved again without its password, it opens"));
        if (code == ZIP_ER_NOZIP)
            throw badFile(fileName, QStringLiteral("it is not a Word document (not a zip package)"));
        if (code == ZIP_ER_EXISTS)
            throw badFile(fileName, twoEntriesNamed(repeatedEntryName(bytes)));
        throw badFile(fileName,
                      QStringLiteral("the package is damaged (%1)").arg(QString::fromUtf8(zip_error_strerror(&zerr))));
    }
    zip_error_fini(&zerr);

    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    if (count > limits.maxParts)
        throw badFile(fileName, QStringLiteral("it holds more than %1 parts").arg(limits.maxParts));

    Package pkg;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(za.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!rawName)
            throw badFile(fileName, QStringLiteral("the package directory is damaged"));
        const QString name = QString::fromUtf8(rawName);
        if (name.endsWith(QLatin1Char('/')))
            continue;  // a folder entry carries no part
        if (!isValidPartName(name))
            continue;  // not a part ("../x", "/x", "a\b"): never kept, so never written where an unzip could misplace
                       // it
        if (pkg.parts_.contains(name))
            throw badFile(fileName, twoEntriesNamed(name));
        // Part names are the same whatever their letter case: of names that
        // differ only in case the first is read (and written back), the
        // others are left out.
        if (auto twin = pkg.folded_.constFind(name.toLower()); twin != pkg.folded_.cend()) {
            qCWarning(quilloWord).noquote()
                << QStringLiteral("%1: the part %2 is left out: its name differs only in letter case from the part %3.")
                       .arg(QFileInfo(fileName).fileName(), name, *twin);
            continue;
        }
        zip_file_t* zf = zip_fopen_index(za.get(), zip_uint64_t(i), 0);
        if (!zf)
            throw badFile(
                fileName,
                QStringLiteral("the part %1 cannot be read (%2)").arg(name, QString::fromUtf8(zip_strerror(za.get()))));
        QByteArray data;
        char buf[65536];
        for (;;) {
            const zip_int64_t n = zip_fread(zf, buf, sizeof buf);
            if (n < 0) {
                const QString why = QString::fromUtf8(zip_file_strerror(zf));
                zip_fclose(zf);
                throw badFile(fileName, QStringLiteral("the part %1 is damaged (%2)").arg(name, why));
            }
            if (n == 0)
                break;
            total += n;
            if (data.size() + n > limits.maxPartBytes || total > limits.maxTotalBytes) {
                zip_fclose(zf);
                throw badFile(fileName,
                              QStringLiteral("the part %1 expands beyond the size a document may have").arg(name));
            }
            data.append(buf, qsizetype(n));
        }
        zip_fclose(zf);
        pkg.order_.append(name);
        pkg.parts_.insert(name, data);
        pkg.folded_.insert(name.toLower(), name);
    }
    if (!pkg.parts_.contains(kContentTypes))
        throw badFile(fileName, QStringLiteral("the part [Content_Types].xml is missing"));
    pkg.loadContentTypes();
    if (pkg.defaults_.empty() && pkg.overrides_.empty())
        throw badFile(fileName, QStringLiteral("the part [Content_Types].xml is damaged"));
    // Relationship parts must parse; a damaged one is reported now, not at save.
    for (const QString& n : std::as_const(pkg.order_)) {
        if (!n.endsWith(QLatin1String(".rels")))
            continue;
        pugi::xml_document doc;
        const QByteArray& d = pkg.parts_[n];
        if (!doc.load_buffer(d.constData(), size_t(d.size())))
            throw badFile(fileName, QStringLiteral("the part %1 is damaged").arg(n));
        // A relationship to a place outside the package is never followed;
        // it is dropped, so the saved file does not carry it either.
        const std::optional<QString> relsOf = sourceOfRelationships(n);
        if (!relsOf)
            continue;
        const QString& source = *relsOf;
        QList<Relationship> rels = parseRelationships(d);
        const qsizetype before = rels.size();
        const QString of = source.isEmpty() ? QStringLiteral("the package") : source;
        QSet<QString> ids;
        rels.removeIf([&](const Relationship& r) {
            // An id names one relationship: the first of that id is the one
            // the engine follows, and the only one written back.
            if (ids.contains(r.id)) {
                qCWarning(quilloWord).noquote()
                    << QStringLiteral("%1: a second relationship %2 of %3 is dropped (to %4).")
                           .arg(QFileInfo(fileName).fileName(), r.id, of, r.target);
                return true;
            }
            ids.insert(r.id);
            if (r.external || !leavesPackage(source, r.target))
                return false;
            qCWarning(quilloWord).noquote()
                << QStringLiteral("%1: the relationship %2 of %3 is dropped: its target %4 is outside the package.")
                       .arg(QFileInfo(fileName).fileName(), r.id, of, r.target);
            return true;
        });
        if (rels.size() != before)
            pkg.rels_[pkg.storedName(source)] = RelSet{rels, true};
    }
    return pkg;
}

void Package::loadContentTypes()
{
    defaults_.clear();
    overrides_.clear();
    defaultsOrder_.clear();
    const QByteArray& d = parts_[kContentTypes];
    pugi::xml_document doc;
    if (!doc.load_buffer(d.constData(), size_t(d.size())))
        return;
    for (pugi::xml_node n : doc.document_element().children()) {
        const QString tag = QString::fromUtf8(n.name());
        if (tag == QLatin1String("Default")) {
            const QString ext = attr(n, "Extension").toLower();
            defaults_[ext] = attr(n, "ContentType");
            defaultsOrder_.append(ext);
        } else if (tag == QLatin1String("Override")) {
            QString pn = attr(n, "PartName");
            if (pn.startsWith(QLatin1Char('/')))
                pn.remove(0, 1);
            overrides_[pn] = attr(n, "ContentType");
        }
    }
}

QByteArray Package::contentTypesXml() const
{
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
    auto types = doc.append_child("Types");
    types.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/content-types";
    for (const QString& ext : defaultsOrder_) {
        auto n = types.append_child("Default");
        n.append_attribute("Extension") = ext.toUtf8().constData();
        n.append_attribute("ContentType") = defaults_.at(ext).toUtf8().constData();
    }
    QSet<QString> written;
    for (const auto& [name, type] : overrides_) {
        // A removed part loses its override; a part has one, its own name's
        // before one given in another letter case.
        const QString stored = storedName(name);
        if (!hasPart(name) || written.contains(stored) || (stored != name && overrides_.count(stored)))
            continue;
        written.insert(stored);
        auto n = types.append_child("Override");
        n.append_attribute("PartName") = (QLatin1Char('/') + storedName(name)).toUtf8().constData();
        n.append_attribute("ContentType") = type.toUtf8().constData();
    }
    ByteWriter w;
    doc.save(w, "", pugi::format_raw);
    return w.out;
}

QByteArray Package::relsXml(const QList<Relationship>& rels)
{
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
    auto root = doc.append_child("Relationships");
    root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
    for (const Relationship& r : rels) {
        auto n = root.append_child("Relationship");
        n.append_attribute("Id") = r.id.toUtf8().constData();
        n.append_attribute("Type") = r.type.toUtf8().constData();
        n.append_attribute("Target") = r.target.toUtf8().constData();
        if (r.external)
            n.append_attribute("TargetMode") = "External";
    }
    ByteWriter w;
    doc.save(w, "", pugi::format_raw);
    return w.out;
}

QString Package::storedName(const QString& name) const
{
    if (parts_.contains(name))
        return name;
    return folded_.value(name.toLower(), name);
}

bool Package::hasPart(const QString& name) const { return parts_.contains(storedName(name)); }

QByteArray Package::part(const QString& name) const { return parts_.value(storedName(name)); }

bool Package::isValidPartName(const QString& name)
{
    // Segments separated by "/", none empty, none "." or "..", none ending in
    // a dot; no backslash, no control character, no encoded slash, and no
    // drive letter that would make the name absolute on Windows.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('/')))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    if (name.contains(QLatin1String("%2f"), Qt::CaseInsensitive) ||
        name.contains(QLatin1String("%5c"), Qt::CaseInsensitive))
        return false;
    if (name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter())
        return false;
    for (QStringView segment : QStringView(name).split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment.endsWith(QLatin1Char('.')))
            return false;  // also "." and ".."
    }
    return true;
}

void Package::setPart(const QString& name, const QByteArray& data, const QString& contentType)
{
    if (!isValidPartName(name))
        throw wordError(wdErrBadParameter, QStringLiteral("%1 is not a valid part name.").arg(name));
    const QString stored = storedName(name);  // a part of that name in another case is replaced
    if (!parts_.contains(stored)) {
        order_.append(stored);
        folded_.insert(stored.toLower(), stored);
    }
    parts_.insert(stored, data);
    // A large part is deflated from now on, while the save that set it goes on.
    if (data.size() >= DeflatedPart::kMinimumBytes)
        deflated_[stored] = DeflatedPart(data);
    else
        deflated_.erase(stored);
    if (!contentType.isEmpty() && contentType != this->contentType(stored)) {
        overrides_[stored] = contentType;
        contentTypesDirty_ = true;
    }
    if (stored.endsWith(QLatin1String(".rels")))
        rels_.clear();  // re-read from the new bytes on the next question
}

void Package::removePart(const QString& partName)
{
    const QString name = storedName(partName);
    if (!parts_.remove(name))
        return;
    deflated_.erase(name);
    order_.removeAll(name);
    folded_.remove(name.toLower());
    if (overrides_.erase(name))
        contentTypesDirty_ = true;
    const QString rels = storedName(relsPartName(name));
    if (parts_.remove(rels)) {
        order_.removeAll(rels);
        folded_.remove(rels.toLower());
    }
    rels_.erase(name);
}

QString Package::contentType(const QString& name) const
{
    if (auto it = overrides_.find(name); it != overrides_.end())
        return it->second;
    if (auto it = overrides_.find(storedName(name)); it != overrides_.end())
        return it->second;
    if (auto it = defaults_.find(extensionOf(name)); it != defaults_.end())
        return it->second;
    return {};
}

void Package::setDefaultContentType(const QString& extension, const QString& contentType)
{
    const QString ext = extension.toLower();
    if (defaults_.count(ext) && defaults_[ext] == contentType)
        return;
    if (!defaults_.count(ext))
        defaultsOrder_.append(ext);
    defaults_[ext] = contentType;
    contentTypesDirty_ = true;
}

QString Package::relsPartName(const QString& sourcePart)
{
    if (sourcePart.isEmpty())
        return QStringLiteral("_rels/.rels");
    const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash < 0 ? QString() : sourcePart.left(slash + 1);
    return dir + QStringLiteral("_rels/") + sourcePart.mid(slash + 1) + QStringLiteral(".rels");
}

Package::RelSet& Package::relSet(const QString& sourcePart) const
{
    const QString source = sourcePart.isEmpty() ? sourcePart : storedName(sourcePart);
    auto it = rels_.find(source);
    if (it != rels_.end())
        return it->second;
    RelSet set;
    set.rels = parseRelationships(part(relsPartName(source)));
    return rels_.emplace(source, std::move(set)).first->second;
}

QList<Relationship> Package::relationships(const QString& sourcePart) const { return relSet(sourcePart).rels; }

std::optional<Relationship> Package::relationshipById(const QString& sourcePart, const QString& id) const
{
    for (const Relationship& r : relSet(sourcePart).rels)
        if (r.id == id)
            return r;
    return std::nullopt;
}

std::optional<Relationship> Package::relationshipByType(const QString& sourcePart, const QString& type) const
{
    for (const Relationship& r : relSet(sourcePart).rels)
        if (r.type == type)
            return r;
    return std::nullopt;
}

QString Package::addRelationship(const QString& sourcePart, const QString& type, const QString& target, bool external)
{
    RelSet& set = relSet(sourcePart);
    int n = set.rels.size() + 1;
    auto taken = [&](const QString& id) {
        for (const Relationship& r : set.rels)
            if (r.id == id)
                return true;
        return false;
    };
    QString id;
    do {
        id = QStringLiteral("rId%1").arg(n++);
    } while (taken(id));
    set.rels.append(Relationship{id, type, target, external});
    set.dirty = true;
    return id;
}

void Package::removeRelationship(const QString& sourcePart, const QString& id)
{
    RelSet& set = relSet(sourcePart);
    for (qsizetype i = 0; i < set.rels.size(); ++i) {
        if (set.rels[i].id == id) {
            set.rels.removeAt(i);
            set.dirty = true;
            return;
        }
    }
}

QString Package::resolveTarget(const QString& sourcePart, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target).mid(1);
    const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash < 0 ? QString() : sourcePart.left(slash + 1);
    QString p = QDir::cleanPath(dir + target);
    while (p.startsWith(QLatin1String("../")))
        p.remove(0, 3);
    return p;
}

bool Package::holdsTarget(const QString& sourcePart, const Relationship& relationship) const
{
    if (relationship.external)
        return true;
    QString target = relationship.target;
    if (const qsizetype hash = target.indexOf(QLatin1Char('#')); hash >= 0)
        target.truncate(hash);  // a place inside the part
    if (target.isEmpty())
        return false;
    const QString part = resolveTarget(sourcePart, target);
    if (hasPart(part))
        return true;
    const QString decoded = QUrl::fromPercentEncoding(part.toUtf8());
    return decoded != part && hasPart(decoded);
}

QString Package::relativeTarget(const QString& sourcePart, const QString& partName)
{
    const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
    const QString dir = slash < 0 ? QString() : sourcePart.left(slash + 1);
    if (!dir.isEmpty() && partName.startsWith(dir))
        return partName.mid(dir.size());
    return QLatin1Char('/') + partName;
}

QByteArray Package::toBytes() const
{
    // The relationship and content-type parts that changed are written anew;
    // every other part keeps its bytes.
    QHash<QString, QByteArray> parts = parts_;
    QStringList order = order_;
    // The package's own relationships to parts it does not hold are not
    // written (no XML uses them, so nothing else changes).
    RelSet& own = relSet(QString());
    if (std::any_of(own.rels.cbegin(), own.rels.cend(), [&](const Relationship& r) { return !holdsTarget({}, r); })) {
        own.rels.removeIf([&](const Relationship& r) { return !holdsTarget({}, r); });
        own.dirty = true;
    }
    for (const auto& [source, set] : rels_) {
        if (!set.dirty)
            continue;
        const QString name = storedName(relsPartName(source));
        if (!parts.contains(name))
            order.append(name);
        parts.insert(name, relsXml(set.rels));
    }
    // A content type given for a part that is not written goes too.
    const bool strayOverride =
        std::any_of(overrides_.cbegin(), overrides_.cend(), [&](const auto& o) { return !hasPart(o.first); });
    if (contentTypesDirty_ || strayOverride || !parts.contains(kContentTypes))
        parts.insert(kContentTypes, contentTypesXml());
    order.removeAll(kContentTypes);
    order.prepend(kContentTypes);

    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!buffer)
        throw wordError(wdErrCommandFailed, QStringLiteral("Out of memory while writing the document."));
    zip_source_keep(buffer);
    zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &zerr);
    if (!za) {
        zip_source_free(buffer);
        throw wordError(wdErrCommandFailed, QStringLiteral("The document package cannot be written."));
    }
    // Every large part is deflated at the same time, each on a thread of its
    // own (the ones the model set are under way already).
    for (const QString& name : std::as_const(order)) {
        const QByteArray& data = parts[name];
        if (data.size() >= DeflatedPart::kMinimumBytes && !deflated_[name].isFor(data))
            deflated_[name] = DeflatedPart(data);
    }
    for (const QString& name : std::as_const(order)) {
        const QByteArray& data = parts[name];
        zip_source_t* s = nullptr;
        if (auto d = deflated_.find(name); d != deflated_.end() && d->second.isFor(data))
            s = d->second.source(za);
        if (!s && !data.isEmpty() && data.size() < DeflatedPart::kMinimumBytes)
            s = DeflatedPart::now(data).source(za);
        if (!s)
            s = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
        const QByteArray utf8 = name.toUtf8();
        const zip_int64_t idx = s ? zip_file_add(za, utf8.constData(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            if (s)
                zip_source_free(s);
            zip_discard(za);
            zip_source_free(buffer);
            throw wordError(wdErrCommandFailed, QStringLiteral("The part %1 cannot be written.").arg(name));
        }
        zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(za) < 0) {
        const QString why = QString::fromUtf8(zip_strerror(za));
        zip_discard(za);
        zip_source_free(buffer);
        throw wordError(wdErrCommandFailed, QStringLiteral("The document package cannot be written (%1).").arg(why));
    }
    QByteArray out;
    zip_stat_t st;
    if (zip_source_stat(buffer, &st) == 0 && zip_source_open(buffer) == 0) {
        out.resize(qsizetype(st.size));
        const zip_int64_t n = zip_source_read(buffer, out.data(), st.size);
        zip_source_close(buffer);
        out.resize(n < 0 ? 0 : qsizetype(n));
    }
    zip_source_free(buffer);
    if (out.isEmpty())
        throw wordError(wdErrCommandFailed, QStringLiteral("The document package cannot be written."));
    return out;
}

QStringList Package::relationshipSources() const
{
    // The package itself, every part with a relationship part, and every part
    // given relationships since the package was read.
    QStringList sources{QString()};
    for (const QString& name : order_) {
        if (!name.endsWith(QLatin1String(".rels")) && hasPart(relsPartName(name)))
            sources.append(name);
    }
    for (const auto& [source, set] : rels_) {
        if (!sources.contains(source))
            sources.append(source);
    }
    return sources;
}

bool Package::makePlainDocument()
{
    bool changed = false;
    // The macro project, and the parts only it refers to.
    const QStringList sources = relationshipSources();
    QStringList doomed;
    for (const QString& name : std::as_const(order_)) {
        const QString type = contentType(name);
        if (type == kVbaProjectType || type == kVbaDataType)
            doomed.append(name);
    }
    for (const QString& source : sources) {
        for (const Relationship& r : relationships(source)) {
            const QString target = resolveTarget(source, r.target);
            if (!r.external && (r.type == kVbaProjectRel || r.type == kVbaDataRel) && !doomed.contains(target))
                doomed.append(target);
        }
    }
    for (qsizetype i = 0; i < doomed.size(); ++i) {  // grows as the project's own relationships are followed
        for (const Relationship& r : relationships(doomed[i])) {
            const QString target = resolveTarget(doomed[i], r.target);
            if (!r.external && !doomed.contains(target))
                doomed.append(target);
        }
    }
    // Every relationship to a part that goes, then the parts (with their own
    // relationships and content-type overrides).
    for (const QString& source : sources) {
        if (doomed.contains(source))
            continue;
        for (const Relationship& r : relationships(source)) {
            if (!r.external && doomed.contains(resolveTarget(source, r.target))) {
                removeRelationship(source, r.id);
                changed = true;
            }
        }
    }
    for (const QString& name : std::as_const(doomed)) {
        if (hasPart(name)) {
            removePart(name);
            changed = true;
        }
    }
    // A default that only served the macro project goes with it.
    for (const QString& ext : QStringList(defaultsOrder_)) {
        const QString type = defaults_.at(ext);
        if (type != kVbaProjectType && type != kVbaDataType)
            continue;
        defaults_.erase(ext);
        defaultsOrder_.removeAll(ext);
        contentTypesDirty_ = true;
        changed = true;
    }
    // The main part becomes a document's, whatever it was (macro-enabled, a
    // template).
    if (auto main = relationshipByType(QString(), reltype::officeDocument)) {
        const QString part = resolveTarget(QString(), main->target);
        if (hasPart(part) && contentType(part) != kDocumentMainType) {
            overrides_[part] = kDocumentMainType;
            contentTypesDirty_ = true;
            changed = true;
        }
    }
    return changed;
}

void Package::save(const QString& path) const { saveBytes(path, toBytes()); }

namespace {

// The reason a save failed, for the message the user reads.
QString saveFailure(int err)
{
    switch (err) {
    case ENOSPC:
        return QStringLiteral("no space left on the device");
    case EDQUOT:
        return QStringLiteral("the disk quota is used up");
    case EFBIG:
        return QStringLiteral("the file is larger than this device or this user may write");
    case EROFS:
        return QStringLiteral("the device is read-only");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission denied");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("the folder does not exist");
    default:
        return QString::fromLocal8Bit(std::strerror(err));
    }
}

[[noreturn]] void failSave(const QString& path, int err)
{
    throw wordError(wdErrCommandFailed, QStringLiteral("The document cannot be saved as %1 (%2).")
                                            .arg(QDir::toNativeSeparators(path), saveFailure(err)));
}

// Whether a package written under a .docx name must first be made a plain
// document: its content types name macros or a template. Only
// [Content_Types].xml is read, so plain documents cost no second parse.
bool needsPlainDocument(const QByteArray& bytes)
{
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), size_t(bytes.size()), 0, &zerr);
    zip_error_fini(&zerr);
    if (!src)
        return false;
    std::unique_ptr<zip_t, ZipCloser> za(zip_open_from_source(src, ZIP_RDONLY, nullptr));
    if (!za) {
        zip_source_free(src);
        return false;
    }
    zip_file_t* zf = zip_fopen(za.get(), "[Content_Types].xml", 0);
    if (!zf)
        return false;
    QByteArray types;
    char buf[65536];
    zip_int64_t n;
    while ((n = zip_fread(zf, buf, sizeof buf)) > 0 && types.size() < 16 * 1024 * 1024)
        types.append(buf, qsizetype(n));
    zip_fclose(zf);
    return types.contains("macroEnabled") || types.contains("vbaProject") || types.contains("vbaData") ||
           types.contains("wordprocessingml.template.main+xml");
}

}  // namespace

void Package::saveBytes(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("docx"), Qt::CaseInsensitive) == 0 && needsPlainDocument(bytes)) {
        Package plain = fromBytes(bytes, path);
        if (plain.makePlainDocument()) {
            writeFileAtomically(path, plain.toBytes());
            return;
        }
    }
    writeFileAtomically(path, bytes);
}

namespace {

// The temporary file a save writes beside its target ".NAME.<base 36>.tmp":
// hidden, named after the target, the random part as QByteArray::number
// writes a 32-bit number in base 36.
QByteArray temporaryName(const QByteArray& targetName, quint32 random)
{
    return '.' + targetName + '.' + QByteArray::number(random, 36) + ".tmp";
}

bool isTemporaryNameOf(const QByteArray& name, const QByteArray& targetName)
{
    const QByteArray prefix = '.' + targetName + '.';
    if (!name.startsWith(prefix) || !name.endsWith(".tmp"))
        return false;
    const QByteArray random = name.mid(prefix.size(), name.size() - prefix.size() - 4);
    if (random.isEmpty() || random.size() > 7)
        return false;
    for (const char c : random)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// Removes what an earlier save of the target left when it was killed before
// its rename: files with a temporary name of this target (temporaryName),
// regular, this user's, and not locked, since a save holds a lock on its
// temporary file until the rename is done (another program may be saving the
// same file at this moment). Nothing else is touched, nor a link of that name.
void removeLeftoverTemporaries(const QByteArray& dir, const QByteArray& targetName)
{
    DIR* d = ::opendir(dir.constData());
    if (!d)
        return;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray name(e->d_name);
        if (!isTemporaryNameOf(name, targetName))
            continue;
        const QByteArray path = dir + '/' + name;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened, named;
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlink(path.constData());
        ::close(fd);
    }
    ::closedir(d);
}

}  // namespace

void Package::writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // A link is followed: the file it names is replaced, the link stays.
    QString target = QFileInfo(path).absoluteFilePath();
    if (QFileInfo(target).isSymLink())
        target = QFileInfo(target).symLinkTarget();
    const QFileInfo info(target);
    const QByteArray dir = QFile::encodeName(info.absolutePath());
    const QByteArray final = QFile::encodeName(target);

    struct stat old;
    const bool exists = ::stat(final.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        failSave(path, EISDIR);

    const QByteArray targetName = QFile::encodeName(info.fileName());
    removeLeftoverTemporaries(dir, targetName);

    // A fresh file beside the target; the umask applies to a new document, an
    // existing one keeps its permissions. It stays locked until it has been
    // renamed (lock, a second descriptor of the same open file, is closed
    // last), so that another save's clean-up leaves it alone.
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = dir + '/' + temporaryName(targetName, QRandomGenerator::global()->generate());
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            failSave(path, errno);
        // Another save's clean-up may take the new file before it is locked:
        // then that one removes it and this save takes another name.
        struct stat opened, named;
        if (fd >= 0 && (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0 ||
                        ::lstat(temp.constData(), &named) != 0 || opened.st_dev != named.st_dev ||
                        opened.st_ino != named.st_ino)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0)
        failSave(path, EEXIST);
    const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    struct LockRelease {
        int fd;
        ~LockRelease()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } lockRelease{lock};
    auto fail = [&](int err) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.constData());
        failSave(path, err);
    };
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0)
        fail(errno);

    // Every byte must reach the disk before the old file is replaced: each
    // write is checked (a full disk shows as a short write or ENOSPC), and so
    // is the sync, where a file system that delays allocation reports it.
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(std::min<qint64>(left, 1 << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (n == 0)
            fail(EIO);
        p += n;
        left -= n;
    }
    if (::fsync(fd) != 0)
        fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        fail(errno);
    if (::rename(temp.constData(), final.constData()) != 0)
        fail(errno);
    // The rename itself is made durable; a failure here leaves a whole file.
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace quillo::word
