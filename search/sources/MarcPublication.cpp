// The catalogue source's publication details of a MARC record: place,
// publisher and year from field 260, the first publication of a reprint
// from repeated 260 subfields or the first general note 500, and the
// edition statement of field 250 (or, without one, the style's reprint
// statement).
#include "search/sources/KwLibraryInterface.h"

#include "helpers/ui/CommonModelProcessingFunctions.h"
#include "platform/automation/VbConvert.h"
#include "references/interfaces/IEditionTemplate.h"
#include "references/interfaces/IYearTemplate.h"
#include "search/Library.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

#include <QRegularExpression>

namespace quillo::search {

namespace {

const Module kModule("KwLibraryInterface");

const QString kPublicationSplit = QString(QChar(0x0008));

// Texts a catalogue writes for "no place", "no publisher" and "no date",
// each also without the final period that the subfield split takes.
const QStringList kPlacePlaceholders{QStringLiteral("n.p."), QStringLiteral("N.p."), QStringLiteral("S.l."),
                                     QStringLiteral("n.p"),  QStringLiteral("N.p"),  QStringLiteral("S.l")};
const QStringList kPublisherPlaceholders{QStringLiteral("n.p."), QStringLiteral("N.p."), QStringLiteral("s.n."),
                                         QStringLiteral("n.p"),  QStringLiteral("N.p"),  QStringLiteral("s.n")};
const QStringList kYearPlaceholders{QStringLiteral("n.d."), QStringLiteral("n.d")};

constexpr qint16 kYearTemplateType = 5;
constexpr qint16 kEditionTemplateType = 7;

bool isPublicationBlank(QChar c) { return c.unicode() < 33; }

// Cuts everything up to the first whole word `word` (at the start or after a
// character below code 33, followed by the end or such a character) and the
// blanks after it; "Derbyshire" holds no word "by".
bool removeBeforeWholeWord(QString& str, const QString& word)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype at = str.indexOf(word, from, Qt::CaseSensitive);
        if (at < 0)
            return false;
        const qsizetype end = at + word.size();
        const bool startsWord = at == 0 || isPublicationBlank(str.at(at - 1));
        const bool endsWord = end == str.size() || isPublicationBlank(str.at(end));
        if (startsWord && endsWord) {
            qsizetype rest = end;
            while (rest < str.size() && isPublicationBlank(str.at(rest)))
                ++rest;
            str.remove(0, rest);
            return true;
        }
        from = at + 1;
    }
}

QString withoutLeadingSpaces(const QString& str)
{
    qsizetype start = 0;
    while (start < str.size() && str.at(start) == QLatin1Char(' '))
        ++start;
    return str.mid(start);
}

}  // namespace

void KwLibraryInterface::parsePublisher(StringArray& kwlValues, StringArray& values)
{
    trap(context(), kModule, "parsePublisher", {{"kwlValues", kwlValues}, {"values", values}}, this, [&] {
        auto& strings = kwstring::instanceFor(context());
        bool hasReprintInfo = false;
        QString tag = QStringLiteral("260");
        QString field;
        parseRecordEntry(tag, field);
        const QString placeSlot = mTitleAttributes(0);
        const QString publisherSlot = mTitleAttributes(1);
        const QString yearSlot = mTitleAttributes(2);

        if (!placeSlot.isEmpty()) {
            const StringArray pieces = strings.parseString(placeSlot, kPublicationSplit, -1);
            if (pieces.uBound() > pieces.lBound()) {
                kwlValues(0) = cleanupPlace(pieces(pieces.lBound()));
                hasReprintInfo = true;
            }
            const QString place = cleanupPlace(pieces(pieces.uBound()));
            if (!kPlacePlaceholders.contains(place))
                values(18) = place;
        }

        StringArray pieces = strings.parseString(publisherSlot, kPublicationSplit, -1);
        if (pieces.uBound() > pieces.lBound()) {
            kwlValues(1) = cleanupPublisher(pieces(pieces.lBound()));
            hasReprintInfo = true;
        }
        const QString publisher = cleanupPublisher(pieces(pieces.uBound()));
        if (!kPublisherPlaceholders.contains(publisher))
            values(19) = publisher;

        pieces = strings.parseString(yearSlot, kPublicationSplit, -1);
        if (pieces.uBound() > pieces.lBound()) {
            kwlValues(2) = cleanupYear(pieces(pieces.lBound()));
            hasReprintInfo = true;
        }
        const QString year = cleanupYear(pieces(pieces.uBound()));
        if (!kYearPlaceholders.contains(year))
            values(8) = year;

        if (!hasReprintInfo)
            getReprintPublisherFromNotes(kwlValues);
    });
}

QString KwLibraryInterface::cleanupPlace(const QString& str)
{
    return trap(context(), kModule, "cleanupPlace", {{"str", str}}, this, [&] {
        auto& strings = kwstring::instanceFor(context());
        QString place = str;
        strings.removePrefix2(place, QStringLiteral("["));
        strings.removeAfter(place, QStringLiteral("["), true);
        for (const char* suffix : {";", ":", ",", "]"})
            strings.removePostfix2(place, QLatin1String(suffix));
        return place;
    });
}

QString KwLibraryInterface::cleanupPublisher(QString& str)
{
    return trap(context(), kModule, "cleanupPublisher", {{"str", str}}, this, [&] {
        auto& strings = kwstring::instanceFor(context());
        removeBeforeWholeWord(str, QStringLiteral("by"));
        strings.removeAfter(str, QStringLiteral(";"), true);
        strings.removePrefix2(str, QStringLiteral(":"));
        strings.removePrefix2(str, QStringLiteral("["));
        strings.removeAfter(str, QStringLiteral("["), true);
        for (const char* suffix : {"]", "etc.", ",", "]"})
            strings.removePostfix2(str, QLatin1String(suffix));
        return str;
    });
}

QString KwLibraryInterface::cleanupYear(QString& str)
{
    return trap(context(), kModule, "cleanupYear", {{"str", str}}, this, [&] {
        auto& strings = kwstring::instanceFor(context());
        strings.removeBefore(str, QStringLiteral(","));
        // The dates of a set still coming out stand between angle brackets
        // ("<1973-c1980 >"), and a copyright year inside a range keeps its
        // "c": the range the record means is "1973-1980".
        static const QRegularExpression copyrightInRange(QStringLiteral("(?<=-)\\s*c(?=\\d)"));
        if (str.contains(QLatin1Char('<')) || str.contains(QLatin1Char('>'))) {
            str.remove(QLatin1Char('<'));
            str.remove(QLatin1Char('>'));
            str = str.trimmed();
        }
        str.replace(copyrightInRange, QString());
        strings.removePrefix2(str, QStringLiteral("["));
        strings.removePrefix2(str, QStringLiteral("c"));
        strings.removePostfix2(str, QStringLiteral("."));
        str.remove(QLatin1Char(']'));
        if (str.size() > 4)
            strings.removePostfix2(str, QStringLiteral("-"));
        return str;
    });
}

bool KwLibraryInterface::isYearByTemplate(const QString& str)
{
    return partTemplate<reference::IYearTemplate>(kYearTemplateType)->isYear(str);
}

QString KwLibraryInterface::getReprintPublisherFromNotes(StringArray& kwlValues)
{
    return trap(context(), kModule, "getReprintPublisherFromNotes", {{"kwlValues", kwlValues}}, this, [&] {
        auto& strings = kwstring::instanceFor(context());
        QString tag = QStringLiteral("500");
        QString field;
        parseRecordEntry(tag, field);
        const StringArray notes = strings.parseString(mTitleAttributes(0), kPublicationSplit, -1);
        for (qint32 n = notes.lBound(); n <= notes.uBound(); ++n) {
            QString str = notes(n);
            const bool upper = strings.removePrefix2(str, QStringLiteral("Reprint"));
            const bool lower = strings.removePrefix2(str, QStringLiteral("reprint"));
            if (!upper && !lower)
                continue;
            for (const char* prefix : {".", "Originally published", "originally published", ":"})
                strings.removePrefix2(str, QLatin1String(prefix));
            while (!str.isEmpty() && !endsWithLetterOrNumber(str))
                str.chop(1);
            const StringArray p = strings.parseString(str, QStringLiteral(","), -1);
            const qint32 first = p.lBound();
            switch (p.uBound() - first + 1) {
            case 1:
                if (isYearByTemplate(p(first)))
                    kwlValues(2) = p(first);
                else
                    kwlValues(1) = p(first);
                break;
            case 2:
                if (isYearByTemplate(p(first + 1))) {
                    kwlValues(1) = p(first);
                    kwlValues(2) = p(first + 1);
                } else {
                    kwlValues(0) = p(first);
                    kwlValues(1) = p(first + 1);
                }
                break;
            case 3:
                kwlValues(0) = p(first);
                kwlValues(1) = p(first + 1);
                kwlValues(2) = p(first + 2);
                break;
            default:
                break;  // four or more pieces: no reading of them is safe
            }
            break;
        }
        return QString();
    });
}

void KwLibraryInterface::parseEdition(StringArray& kwlValues, StringArray& values)
{
    trap(context(), kModule, "parseEdition", {{"kwlValues", kwlValues}, {"values", values}}, this, [&] {
        auto& strings = kwstring::instanceFor(context());
        QString tag = QStringLiteral("250");
        QString field;
        parseRecordEntry(tag, field);
        QString str = mTitleAttributes(0);
        if (str.isEmpty()) {
            values(13) = createReprintPublisherString(kwlValues);
            return;
        }
        strings.removePrefix2(str, QStringLiteral("["));
        strings.removePostfix2(str, QStringLiteral("]"));
        const StringArray parts = strings.parseString(str, QStringLiteral("ed."), 2);
        QString number = parts(parts.lBound());
        const QString remainder = parts(parts.lBound() + 1);
        strings.removePostfix2(number, QStringLiteral("."));
        // The first edition is not printed; a 10th or 101st edition is.
        if (number == QStringLiteral("1") || number == QStringLiteral("1st"))
            return;
        if (vb::IsNumeric(Variant(number)))
            number = CommonModelProcessingFunctions::spinNumToStr(number, false);
        else if (strings.startsWith(number, QStringLiteral("Rev")))
            number.replace(QStringLiteral("Rev"), QStringLiteral("rev"), Qt::CaseSensitive);
        values(13) = withoutLeadingSpaces(number + QStringLiteral(" ed. ") + remainder);
    });
}

QString KwLibraryInterface::createReprintPublisherString(StringArray& kwlValues)
{
    return trap(context(), kModule, "createReprintPublisherString", {{"kwlValues", kwlValues}}, this, [&] {
        const auto edition = partTemplate<reference::IEditionTemplate>(kEditionTemplateType);
        reference::EditionFields& f = edition->fields();
        f.NumberedOrNamedEdition = false;
        f.Place = kwlValues(0);
        f.Publisher = kwlValues(1);
        f.Year = kwlValues(2);
        // The shared template still holds what the reference manager last
        // parsed into it; the statement is the catalogue's data alone.
        f.title.clear();
        f.Page.clear();
        f.author.clear();
        return edition->toString();
    });
}

}  // namespace quillo::search
