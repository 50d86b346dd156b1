#include "styles/ama/NameList.h"

#include "styles/interface/EntrySentences.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace quillo::ama {

namespace {

// One AMA name: a surname of one or more words, then one to four capital
// initials ("Lee JS", "van der Berg A", "O'Neil K"), and a generation after
// them ("Roediger HL 3rd", "Gates HL Jr", "Hough JV III": a Roman numeral
// after initials is a generation, alone after the surname it reads as
// initials, "Lee IV"); and the same name with its initials first ("JS Lee").
const QRegularExpression& amaName()
{
    static const QRegularExpression re(
        QStringLiteral("^(\\S.*?\\S|\\S) ([A-Z]{1,4})(?: (Jr|Sr|2nd|3rd|[4-9]th|II|III|IV|VI{0,3}))?$"));
    return re;
}
const QRegularExpression& initialsFirstName()
{
    static const QRegularExpression re(QStringLiteral("^([A-Z]{1,4}) (\\S.*\\S|\\S)$"));
    return re;
}

bool isEtAl(const QString& piece) { return piece == QLatin1String("et al") || piece == QLatin1String("et al."); }

// The names of an AMA list, each as `form` writes its surname (1) and
// initials (2), and whether "et al." ended it; none when a piece is no AMA name.
struct AmaNames {
    QStringList names;
    bool etAl = false;
};
std::optional<AmaNames> amaNames(const QString& text, const QString& form, const QRegularExpression& name = amaName())
{
    // A student's list may part the names with ";" (no AMA name holds one).
    static const QRegularExpression separator(QStringLiteral("[,;]"));
    QStringList pieces = text.split(separator);
    for (QString& p : pieces)
        p = p.trimmed();
    AmaNames out;
    out.etAl = pieces.size() > 1 && isEtAl(pieces.last());
    if (out.etAl)
        pieces.removeLast();
    for (const QString& p : pieces) {
        const QRegularExpressionMatch m = name.match(p);
        if (!m.hasMatch())
            return std::nullopt;
        // The record keeps a generation as the name's third element:
        // "Roediger, HL, 3rd".
        const QString generation = name.captureCount() > 2 ? m.captured(3) : QString();
        out.names << form.arg(m.captured(1), m.captured(2)) +
                         (generation.isEmpty() ? QString() : QStringLiteral(", ") + generation);
    }
    if (out.names.isEmpty())
        return std::nullopt;
    return out;
}

}  // namespace

QString amaNamesSurnameFirst(const QString& names)
{
    const std::optional<AmaNames> found = amaNames(names, QStringLiteral("%2 %1"), initialsFirstName());
    if (found)
        return found->names.join(QStringLiteral(", ")) + (found->etAl ? QStringLiteral(", et al.") : QString());
    // A list already surname first stays, but a closing "et al" as AMA
    // prints it before ", eds." takes the period the name lists read it by
    // ("Halter JB, Ouslander JG, Tinetti ME, et al").
    static const QRegularExpression closingEtAl(QStringLiteral(",\\s*et al$"));
    return closingEtAl.match(names).hasMatch() ? names + QLatin1Char('.') : names;
}

QString amaNamesAsList(const QString& names)
{
    const std::optional<AmaNames> found = amaNames(names, QStringLiteral("%1, %2"));
    if (!found)
        return names;
    const bool etAl = found->etAl;
    QStringList listed = found->names;
    if (etAl)
        return listed.join(QStringLiteral(", ")) + QStringLiteral(", et al.");
    if (listed.size() == 1)
        return listed.first();
    const QString last = listed.takeLast();
    return listed.join(QStringLiteral(", ")) + QStringLiteral(", and ") + last;
}

namespace {

// Where the authors at the head of an entry end: their period (that of
// "et al." when the list ends in it), or -1.
qsizetype authorsEnd(const QString& entry) { return styles::firstEntryPeriod(entry); }

}  // namespace

QString takeAmaAuthorList(QString& entry)
{
    const qsizetype end = authorsEnd(entry);
    if (end < 0)
        return QString();
    const QString authors = entry.left(end);
    const QString listed = amaNamesAsList(authors);
    if (listed == authors)
        return QString();
    entry = entry.mid(end + 1).trimmed();
    return listed;
}

QString withAmaAuthorList(const QString& entry)
{
    const qsizetype end = authorsEnd(entry);
    const QString authors = end < 0 ? entry : entry.left(end);
    const QString listed = amaNamesAsList(authors);
    if (listed == authors)
        return entry;
    // The list's own "et al." carries the period.
    const QString rest = end < 0 ? QString() : entry.mid(end);
    return listed.endsWith(u'.') && rest.startsWith(u'.') ? listed + rest.mid(1) : listed + rest;
}

}  // namespace quillo::ama
