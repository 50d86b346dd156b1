#pragma once
// The package layer: a .docx file as a set of named parts (zip entries), the
// relationships between them and their content types. Nothing here knows what
// a paragraph is; the model layer reads and writes parts through this class.
//
// Part names are zip entry names without a leading slash ("word/document.xml").
// Like a package's own, they are the same whatever their letter case: a part
// asked for as "word/Document.xml" is the part "word/document.xml", and of
// zip entries whose names differ only in case the first is read and the
// others are left out (with a line in the log, category "quillo.word").
// Relationships whose target is outside the package ("../../etc/passwd")
// are dropped as the package is read, each with a line in the log; so are
// the package's own relationships to parts it does not hold when it is
// written (the model drops those of the parts it writes, with their uses).
// Parts that nobody touches are written back byte for byte, in their original
// order, so a document opened and saved again keeps what the engine does not
// model.
#include "platform/word/package/DeflatedPart.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace quillo::word {

struct Relationship {
    QString id;
    QString type;
    QString target;
    bool external = false;
};

namespace reltype {
inline const QString officeDocument =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
inline const QString styles =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles");
inline const QString settings =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings");
inline const QString footnotes =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes");
inline const QString endnotes =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/endnotes");
inline const QString header =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/header");
inline const QString footer =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer");
inline const QString numbering =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering");
inline const QString hyperlink =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink");
inline const QString image =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
inline const QString coreProperties =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties");
inline const QString extendedProperties =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties");
}  // namespace reltype

// Bounds that keep a hostile package (a part that expands without bound,
// millions of entries) from exhausting memory. Sizes are checked while
// inflating, never taken from the zip directory on trust.
struct PackageLimits {
    qint64 maxPartBytes = 256LL * 1024 * 1024;
    qint64 maxTotalBytes = 1024LL * 1024 * 1024;
    int maxParts = 20000;
};

class Package {
public:
    using Limits = PackageLimits;

    Package();

    // Reads a package; throws a Word error naming the file and what is wrong
    // when the file is missing, not a zip, damaged or over the limits.
    static Package open(const QString& path, const Limits& limits = Limits());
    static Package fromBytes(const QByteArray& bytes, const QString& fileName, const Limits& limits = Limits());

    // The package as zip bytes; [Content_Types].xml comes first.
    QByteArray toBytes() const;
    // Writes the package to a temporary file beside path, then renames it over
    // path once every byte is on the disk; on failure (a full disk among
    // others) the target is left whole as it was and the error says why.
    // Temporary files that an earlier save of path left when it was killed
    // (".NAME.<random>.tmp" beside it, not locked by a save under way) are
    // removed first.
    void save(const QString& path) const;
    // Writes package bytes (from toBytes) the same atomic way. Under a .docx
    // name the package is written as a plain document (makePlainDocument).
    static void saveBytes(const QString& path, const QByteArray& bytes);

    // Makes the package what a .docx holds: the main part gets the document
    // content type (not the macro-enabled or template one) and the macro
    // project goes, with the parts only it refers to, every relationship to
    // them and their content types. Answers whether anything changed.
    bool makePlainDocument();

    // Whether name is a part name a package may hold: "/"-separated segments,
    // none empty, "." or "..", none ending in a dot, no backslash, not
    // absolute. Entries with other names are not read and never written.
    static bool isValidPartName(const QString& name);

    bool hasPart(const QString& name) const;
    QByteArray part(const QString& name) const;
    // Adds or replaces a part; a content type given here becomes an override.
    // A name that is not a valid part name is refused (wdErrBadParameter).
    void setPart(const QString& name, const QByteArray& data, const QString& contentType = {});
    void removePart(const QString& name);
    QStringList partNames() const { return order_; }

    // The content type of a part: its override, else the default of its extension.
    QString contentType(const QString& name) const;
    void setDefaultContentType(const QString& extension, const QString& contentType);

    // Relationships of a part ("" for the package itself).
    QList<Relationship> relationships(const QString& sourcePart) const;
    std::optional<Relationship> relationshipById(const QString& sourcePart, const QString& id) const;
    std::optional<Relationship> relationshipByType(const QString& sourcePart, const QString& type) const;
    // Adds a relationship and answers its new id ("rIdN", unused so far).
    QString addRelationship(const QString& sourcePart, const QString& type, const QString& target,
                            bool external = false);
    void removeRelationship(const QString& sourcePart, const QString& id);
    // Whether the relationships of sourcePart differ from those its file
    // gave: some were dropped as it was read, or changed since.
    bool relationshipsChanged(const QString& sourcePart) const { return relSet(sourcePart).dirty; }
    // The part name a relationship of sourcePart points to.
    static QString resolveTarget(const QString& sourcePart, const QString& target);
    // Whether a relationship of sourcePart points at something a saved
    // package can refer to: a place outside it (TargetMode="External") or one
    // of its parts ("media/image%201.png" names "media/image 1.png" too).
    bool holdsTarget(const QString& sourcePart, const Relationship& relationship) const;
    // The target to write in sourcePart's relationships for a part name.
    static QString relativeTarget(const QString& sourcePart, const QString& partName);
    static QString relsPartName(const QString& sourcePart);

private:
    struct RelSet {
        QList<Relationship> rels;
        bool dirty = false;
    };
    RelSet& relSet(const QString& sourcePart) const;
    QStringList relationshipSources() const;
    static void writeFileAtomically(const QString& path, const QByteArray& bytes);
    void loadContentTypes();
    QByteArray contentTypesXml() const;
    static QByteArray relsXml(const QList<Relationship>& rels);
    // The name a part is kept under: name itself, or the part whose name
    // differs from it only in letter case.
    QString storedName(const QString& name) const;

    QStringList order_;
    QHash<QString, QByteArray> parts_;
    QHash<QString, QString> folded_;        // name in lower case -> name as kept
    std::map<QString, QString> defaults_;   // extension (lower case) -> type
    std::map<QString, QString> overrides_;  // part name -> type
    QStringList defaultsOrder_;
    bool contentTypesDirty_ = false;
    mutable std::map<QString, RelSet> rels_;
    // The large parts deflated (or being deflated) since they were last set,
    // by part name: a save starts each as soon as the model hands it over.
    mutable std::map<QString, DeflatedPart> deflated_;
};

}  // namespace quillo::word
