// The catalogue source's series and volumes of a MARC record: the series
// statement and its numbering from field 490, or, without a series, the
// count of volumes from the extent of field 300, rendered as the style's
// series or multi-volume statement.
#include "search/sources/KwLibraryInterface.h"

#include "platform/automation/VbConvert.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "search/Library.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::search {

namespace {

const Module kModule("KwLibraryInterface");

constexpr qint16 kMultiVolTemplateType = 9;
const QString kMultiVolFlag = QStringLiteral("True");

}  // namespace

void KwLibraryInterface::parseMultiVol(StringArray& kwlValues, StringArray& values)
{
    trap(context(), kModule, "parseMultiVol", {{"kwlValues", kwlValues}, {"values", values}}, this, [&] {
        auto& strings = kwstring::instanceFor(context());
        QString field;
        if (!getField(QStringLiteral("490")).isEmpty()) {
            QString tag = QStringLiteral("490");
            parseRecordEntry(tag, field);
            const QString numbering = mTitleAttributes(4);
            kwlValues(4) = mTitleAttributes(0);
            strings.removePostfix2(kwlValues(4), QStringLiteral(","));
            const StringArray parts = strings.parseString(kwlValues(4), QStringLiteral(";"), 2);
            QString afterSemicolon = parts(parts.lBound() + 1);
            if (strings.removePrefix2(afterSemicolon, QStringLiteral("v.")))
                kwlValues(3) = afterSemicolon;
            if (!numbering.isEmpty()) {
                const StringArray pieces = strings.parseString(numbering, QStringLiteral(","), -1);
                for (qint32 i = pieces.lBound(); i <= pieces.uBound(); ++i) {
                    QString piece = pieces(i);
                    if (strings.removePrefix2(piece, QStringLiteral("no."))) {
                        kwlValues(5) = piece;
                    } else if (strings.removePrefix2(piece, QStringLiteral("vol."))) {
                        kwlValues(3) = piece;
                    } else if (strings.removePostfix2(piece, QStringLiteral("vols.")) ||
                               (piece.endsWith(QStringLiteral(" vols")) &&
                                strings.removePostfix2(piece, QStringLiteral("vols")))) {
                        // "3 vols" is "3 vols." after the subfield split took its period.
                        kwlValues(3) = piece;
                        kwlValues(6) = kMultiVolFlag;
                    } else {
                        kwlValues(7) = piece;
                    }
                }
            }
        } else {
            QString tag = QStringLiteral("300");
            parseRecordEntry(tag, field);
            kwlValues(3) = mTitleAttributes(0);
            // "3 v" is "3 v." after the subfield split took its period; the
            // blank keeps a word such as "Kiev" out.
            if (strings.removePostfix2(kwlValues(3), QStringLiteral("v.")) ||
                (kwlValues(3).endsWith(QStringLiteral(" v")) &&
                 strings.removePostfix2(kwlValues(3), QStringLiteral("v"))))
                kwlValues(6) = kMultiVolFlag;
            else
                kwlValues(3).clear();
        }
        values(17) = toMultiPartString(kwlValues, values(16));
    });
}

QString KwLibraryInterface::toMultiPartString(StringArray& kwlValues, QString& multiVolComboBox)
{
    return trap(context(), kModule, "toMultiPartString",
                {{"kwlValues", kwlValues}, {"multiVolComboBox", multiVolComboBox}}, this, [&] {
                    const QString volStr = kwlValues(3);
                    const auto multiVol = partTemplate<reference::IMultiVolTemplate>(kMultiVolTemplateType);
                    multiVol->setIsMultiVol(!volStr.isEmpty());
                    multiVol->setIsCompiler(false);
                    if (isMultiVols(kwlValues(6))) {
                        multiVol->setVols(volStr);
                        multiVol->setVolume(QString());
                    } else {
                        multiVol->setVols(QString());
                        multiVol->setVolume(volStr);
                    }
                    multiVol->setNumber(kwlValues(5));
                    multiVol->setTitle(kwlValues(4));
                    multiVol->setAuthor(kwlValues(7));
                    multiVol->setYear(QString());
                    const QString statement = multiVol->toString();
                    if (!statement.isEmpty())
                        multiVolComboBox = multiVol->secondaryOutput();
                    return statement;
                });
}

bool KwLibraryInterface::isMultiVols(const QString& str)
{
    return trap(context(), kModule, "isMultiVols", {{"str", str}}, this,
                [&] { return !str.isEmpty() && vb::CBool(Variant(str)); });
}

}  // namespace quillo::search
