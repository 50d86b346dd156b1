#include "references/editors/EditionPreviewEdits.h"

#include "common/errortrap/rirProtector.h"
#include "platform/automation/VbConvert.h"
#include "references/template/Library.h"
#include "references/template/TemplateText.h"
#include "services/string/KwString.h"
#include "services/string/Main2.h"

namespace quillo::template_::editionedits {

namespace {

// The edits are the edition editor's own procedures.
const Module kModule("EditionForm");

const QString kEd = QStringLiteral("ed.");
const QString kEdComma = QStringLiteral("ed.,");
const QString kSpaceEd = QStringLiteral(" ed.");
const QString kIn = QStringLiteral("in ");
const QString kVol = QStringLiteral(" vol.");

kwstring::Main2& strings() { return kwstring::instanceFor(context()); }

// Every occurrence of `find` removed; an empty `find` removes nothing.
QString removeAll(QString text, const QString& find)
{
    if (!find.isEmpty())
        text.remove(find);
    return text;
}

// The revised tag as the preview holds it: in the style's spelling, else in
// lower case (as the style writes it inside a statement); empty when the
// preview holds neither, or the style has no tag.
QString tagInPreview(const QString& preview, const QString& revTag)
{
    if (revTag.isEmpty())
        return QString();
    if (preview.contains(revTag))
        return revTag;
    const QString lower = lowerUnits(revTag);
    return preview.contains(lower) ? lower : QString();
}

}  // namespace

QString postProcessing(const QString& str)
{
    return trap(context(), kModule, "postProcessing", {{"str", str}}, [&] {
        QString s = strings().trimSpaces(str);
        if (!s.contains(kEd))
            return s + kSpaceEd;
        if (!s.endsWith(kEd)) {
            if (s.endsWith(kEdComma))
                s.replace(kEdComma, kEd);
            else if (!s.contains(kEdComma))
                s.replace(kEd, kEdComma);
        }
        return s;
    });
}

QString findInVol(const QString& str)
{
    return trap(context(), kModule, "findInVol", {{"str", str}}, [&] {
        const qsizetype at = str.indexOf(kIn);
        if (str.isEmpty() || at < 0 || at + kIn.size() >= str.size())
            return QString();
        const QString rest = str.mid(at + kIn.size());
        const qsizetype vol = rest.indexOf(kVol);
        const QString number = withoutSpaces(vol < 0 ? rest : rest.left(vol));
        if (number.isEmpty() || !vb::IsNumeric(Variant(number)))
            return QString();
        return kIn + number + kVol;
    });
}

QString findRevisedByStr(const QString& str, const EditionWords& words)
{
    return trap(context(), kModule, "findRevisedByStr", {{"str", str}}, [&] {
        if (str.isEmpty())
            return QString();
        const QStringList parts = str.split(QLatin1Char(' '));
        const auto endsTheName = [&](qsizetype i) {
            const QString& word = parts.at(i);
            for (const QString& token : words.tokens)
                if (word == token || word == token + QLatin1Char(','))
                    return true;
            return i + 1 < parts.size() && words.spinStrToNum && !words.spinStrToNum(word).isEmpty() &&
                   parts.at(i + 1) == kEd;
        };
        for (qsizetype i = 0; i < parts.size(); ++i)
            if (endsTheName(i))
                return withoutLeadingSpaces(parts.mid(0, i).join(QLatin1Char(' ')));
        return str;
    });
}

NumberEdit numberChanged(const QString& preview, const QString& ordinal, const QString& oldNumEditionStrRep)
{
    const QString newPhrase = ordinal.isEmpty() ? kEd : ordinal + kSpaceEd;
    QString p = preview;
    if (!p.contains(kSpaceEd)) {
        p = p.contains(kEd) ? ordinal + QLatin1Char(' ') + p : newPhrase + QLatin1Char(' ') + p;
        return {p, newPhrase};
    }
    // The phrase the box put there last. One that begins with a blank came
    // from a style template without a number and would glue the new phrase
    // to the word before it.
    const bool holdsOld = !oldNumEditionStrRep.isEmpty() && oldNumEditionStrRep.at(0) != QLatin1Char(' ') &&
                          p.contains(oldNumEditionStrRep);
    if (holdsOld) {
        p.replace(oldNumEditionStrRep, newPhrase);
        return {p, newPhrase};
    }
    // A number word before the first " ed." ("2nd ed." as another style
    // wrote it) is the old phrase.
    const qsizetype ed = p.indexOf(kSpaceEd);
    const qsizetype start = ed > 0 ? p.lastIndexOf(QLatin1Char(' '), ed - 1) + 1 : 0;
    if (ed > start && p.at(start) >= QLatin1Char('0') && p.at(start) <= QLatin1Char('9')) {
        p = p.left(start) + newPhrase + p.mid(ed + kSpaceEd.size());
        return {p, newPhrase};
    }
    p.replace(kEd, newPhrase);
    return {p, newPhrase};
}

QString checkBoxChanged(const QString& preview, const QString& tag, bool checked, bool append)
{
    QString p;
    if (checked)
        p = append ? preview + QLatin1Char(' ') + tag : tag + QLatin1Char(' ') + preview;
    else
        p = removeAll(preview, tag);
    return postProcessing(p);
}

QString revisedChecked(const QString& preview, const QString& revTag, const QString& revisedBy,
                       const QString& numVolume)
{
    QString p = withoutSpaces(preview + QLatin1Char(' ') + revTag + QLatin1Char(' ') + revisedBy);
    if (!numVolume.isEmpty())
        p += QStringLiteral(" in ") + numVolume + kVol;
    return postProcessing(p);
}

QString revisedUnchecked(const QString& preview, const QString& revTag, const QString& revisedBy,
                         const EditionWords& words)
{
    const QString tag = tagInPreview(preview, revTag);
    QString leftSide = withoutSpaces(preview);
    QString rightSide;
    if (!tag.isEmpty()) {
        const QStringList sides = strings().parseString(preview, tag, 2).values();
        leftSide = sides.value(0);
        rightSide = sides.value(1);
    }
    rightSide = withoutLeadingSpaces(rightSide);
    if (!revisedBy.isEmpty() && !rightSide.isEmpty()) {
        const qsizetype at = rightSide.indexOf(revisedBy);
        if (at >= 0) {
            // After the name, up to its next occurrence.
            const qsizetype from = at + revisedBy.size();
            const qsizetype next = rightSide.indexOf(revisedBy, from);
            rightSide = rightSide.mid(from, next < 0 ? -1 : next - from);
        } else {
            // The box no longer holds the name the preview shows: the
            // preview's own name goes.
            rightSide = rightSide.mid(findRevisedByStr(rightSide, words).size());
        }
        rightSide = withoutLeadingSpaces(rightSide);
    }
    if (rightSide.startsWith(QStringLiteral(", ")))
        rightSide.remove(0, 2);
    QString p =
        leftSide.isEmpty() || rightSide.isEmpty() ? leftSide + rightSide : leftSide + QLatin1Char(' ') + rightSide;
    p = removeAll(p, findInVol(p));
    return postProcessing(p);
}

std::optional<QString> revisedByChanged(const QString& preview, const QString& revTag, const QString& revisedBy,
                                        const EditionWords& words)
{
    if (preview.isEmpty())
        return std::nullopt;
    const QString found = tagInPreview(preview, revTag);
    if (found.isEmpty())
        return std::nullopt;
    const qsizetype at = preview.indexOf(found);
    const QString leftOfRev = preview.left(at);
    const QString rightOfRev = withoutLeadingSpaces(preview.mid(at + found.size()));
    if (rightOfRev.isEmpty())
        return withoutSpaces(preview) + QLatin1Char(' ') + revisedBy;

    const QString named = leftOfRev + revTag + QLatin1Char(' ');
    const QStringList parts = rightOfRev.split(QLatin1Char(' '));
    QString p;
    if (parts.size() == 1) {
        // A token alone is kept after the new name; any other word was the old name.
        p = words.tokens.contains(parts.first()) ? named + revisedBy + QStringLiteral(", ") + parts.first()
                                                 : named + revisedBy;
    } else {
        const QString revisedByStr = findRevisedByStr(rightOfRev, words);
        if (revisedByStr == rightOfRev) {
            p = named + revisedBy;
        } else {
            const QString keepValue = withoutLeadingSpaces(rightOfRev.mid(revisedByStr.size()));
            p = revisedBy.isEmpty() ? named + keepValue : named + revisedBy + QStringLiteral(", ") + keepValue;
        }
    }
    return postProcessing(p);
}

QString volumeChanged(const QString& preview, const QString& volume)
{
    const QString newPhrase = volume.isEmpty() ? QString() : kIn + volume + kVol;
    const QString oldPhrase = findInVol(preview);
    QString p = preview;
    if (oldPhrase.isEmpty())
        p = p + QLatin1Char(' ') + newPhrase;
    else
        p.replace(oldPhrase, newPhrase);
    return postProcessing(p);
}

}  // namespace quillo::template_::editionedits
