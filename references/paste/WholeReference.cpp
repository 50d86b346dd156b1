// The test of a whole reference pasted into a preview pane (see the header).
#include "references/paste/WholeReference.h"

#include "helpers/ui/cCustomClipboard.h"
#include "references/paste/cCustomDragAndDrop.h"

#include <QRegularExpression>

namespace quillo::reference {

namespace {

// The fewest pieces of an entry or a note: author, title, source, date.
constexpr qsizetype kWholeReferencePieces = 4;

}  // namespace

bool holdsWholeReference(const QString& text)
{
    // A piece ends at a mark before a blank, closing quotes or brackets
    // after the mark kept with it ('Extinction?," New Yorker').
    static const QRegularExpression pieceEnd(QStringLiteral("[,.;?!]+[\"\u201D\u2019)\\]]*\\s+|[\r\n]+"));
    static const QRegularExpression yearOrAddress(
        QStringLiteral("(?<![\\w/.-])(1\\d{3}|20\\d{2})(?![\\w-])|https?://|www\\."),
        QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = text.trimmed();
    if (trimmed.split(pieceEnd, Qt::SkipEmptyParts).size() < kWholeReferencePieces)
        return false;
    return yearOrAddress.match(trimmed).hasMatch();
}

bool holdsWholeReference(const QMimeData* data)
{
    if (!data)
        return false;
    cCustomDragAndDrop reader;
    reader.setSource(data);
    return holdsWholeReference(reader.StringData(cCustomClipboard::kTextFormat));
}

}  // namespace quillo::reference
