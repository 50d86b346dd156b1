// The author template's rendering: each name in the style's form, the nine
// items the engine joins, the list accessors, and the string forms built on
// the rendering (plain text, citation pair, merged edit, keywords).
#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/Error.h"
#include "references/template/Library.h"
#include "references/template/OutputTemplateAuthor.h"
#include "services/string/KwString.h"

#include <algorithm>
#include <utility>

#include <QScopeGuard>

namespace quillo::template_ {

using reference::AnthologyCompiler;
using reference::AnthologyTranslator;
using reference::kAnonymousAuthorSupplied;
using reference::kPseudonym;
using reference::MAX_ANTHOLOGY;

namespace {

const Module kModule("OutputTemplateAuthor");

const QString kRenderSource = QStringLiteral("OutputTemplateAuthor");

// The engine's items (see OutputTemplateAuthor.h).
constexpr int kRenderFinalNameItem = 6;
constexpr int kRenderEtAlItem = 7;
constexpr int kRenderRoleTagItem = 8;
// The number of name items: a list of seven keeps its seventh in item 6.
// A longer list gives item 5 its sixth name and every further one but the
// last, each after ", " as the rows put it between two names.
constexpr int kNameItems = 7;
const QString kNameJoint = QStringLiteral(", ");
// A list of eight names or more written with the ellipsis: the first six.
constexpr qint16 kNamesBeforeEllipsis = 6;

const QString kRenderSpace = QStringLiteral(" ");
const QString kRenderEtAl = QStringLiteral("et al.");
const QString kSeriesEditor = QStringLiteral(" (Series Ed.)");
const QString kVolumeEditor = QStringLiteral("(Vol. Ed.)");
const QString kPseudonymTag = QStringLiteral("pseud.");
const QString kSevenNamesEllipsis = QStringLiteral(" . . . ");

kwstring::Main2& renderStrings() { return kwstring::instanceFor(context()); }

// Sets the et-al threshold and count for one rendering and puts the
// previous values back when it ends, also when the rendering fails.
class EtAlOverride {
public:
    EtAlOverride(qint16& trigger, qint16& inEtAl) : trigger_(trigger), inEtAl_(inEtAl) {}
    EtAlOverride(const EtAlOverride&) = delete;
    EtAlOverride& operator=(const EtAlOverride&) = delete;
    ~EtAlOverride()
    {
        if (active_) {
            trigger_ = savedTrigger_;
            inEtAl_ = savedInEtAl_;
        }
    }
    void set(qint16 trigger, qint16 inEtAl)
    {
        savedTrigger_ = trigger_;
        savedInEtAl_ = inEtAl_;
        active_ = true;
        trigger_ = trigger;
        inEtAl_ = inEtAl;
    }

private:
    qint16& trigger_;
    qint16& inEtAl_;
    qint16 savedTrigger_ = 0;
    qint16 savedInEtAl_ = 0;
    bool active_ = false;
};

}  // namespace

// ---- One name ----

QString OutputTemplateAuthor::toStringAuthorFirst(const AuthorRecord& str)
{
    // Without the initials option the name stays as stored (a shared copy):
    // answered before the frame.
    if (str.first.isEmpty())
        return QString();
    if (!mInitialsOnly)
        return str.first;
    return trap(ctx(), kModule, "toStringAuthorFirst", {{"str.first", str.first}}, this, [&]() -> QString {
        // Typed initials ("JA", "J. A.") have no lower-case letter and stay,
        // but a style without periods writes them without periods or blanks
        // ("J. B." gives "JB", "H.-J." gives "HJ"). A name with a lower-case
        // ASCII letter is no such initials and needs no upper-cased copy to
        // tell.
        const bool asciiLowerCase =
            std::any_of(str.first.cbegin(), str.first.cend(), [](QChar c) { return c >= u'a' && c <= u'z'; });
        if (!asciiLowerCase && str.first == str.first.toUpper()) {
            if (mInitialsUsePeriods)
                return str.first;
            QString bare = str.first;
            bare.remove(QLatin1Char('.'));
            bare.remove(QLatin1Char(' '));
            bare.remove(QLatin1Char('-'));
            return bare;
        }
        // One initial for each part of a hyphenated name: with periods the
        // hyphen stays ("Henri-Jean" is "H.-J."), without them the letters
        // run together as the other initials do ("HJ").
        QStringList initials;
        for (const QString& word : renderStrings().parseString(str.first, kRenderSpace)) {
            QStringList parts;
            for (const QString& part : word.split(QLatin1Char('-'), Qt::SkipEmptyParts))
                parts << (mInitialsUsePeriods ? part.left(1) + QLatin1Char('.') : part.left(1));
            if (!parts.isEmpty())
                initials << parts.join(mInitialsUsePeriods ? QStringLiteral("-") : QString());
        }
        return initials.join(mInitialsUsePeriods ? kRenderSpace : QString());
    });
}

QString OutputTemplateAuthor::addPostFix(const QString& author, const QString& postFix, bool forceUseSpace)
{
    return trap(ctx(), kModule, "addPostFix",
                {{"author", author}, {"postFix", postFix}, {"forceUseSpace", forceUseSpace}}, this, [&] {
                    const QString joint =
                        (forceUseSpace || !mReversedAuthorUsesComma) ? kRenderSpace : QStringLiteral(", ");
                    QString suffix = postFix;
                    if (!mInitialsUsePeriods) {
                        suffix.replace(QStringLiteral("Jr."), QStringLiteral("Jr"));
                        suffix.replace(QStringLiteral("Sr."), QStringLiteral("Sr"));
                    }
                    return author + joint + suffix;
                });
}

QString OutputTemplateAuthor::toStringAuthor(qint16 Index, bool Reverse, bool useFirst)
{
    return trap(ctx(), kModule, "toStringAuthor", {{"Index", Index}, {"Reverse", Reverse}, {"useFirst", useFirst}},
                this, [&] {
                    const AuthorRecord& record = slot(Index);
                    const QString first = toStringAuthorFirst(record);
                    QString name;
                    if (Reverse) {
                        if (record.last.isEmpty()) {
                            name = first;
                        } else if (!first.isEmpty() && useFirst) {
                            // Written into one allocation.
                            const QString joint = mReversedAuthorUsesComma ? QStringLiteral(", ") : kRenderSpace;
                            name.reserve(record.last.size() + joint.size() + first.size());
                            name += record.last;
                            name += joint;
                            name += first;
                        } else {
                            name = record.last;
                        }
                    } else if (useFirst) {
                        name = renderStrings().superTrim(first + kRenderSpace + record.last);
                    } else {
                        name = record.last.isEmpty() ? first : record.last;
                    }
                    const bool familyNameAlone = !useFirst && !record.last.isEmpty();
                    if (!record.postFix.isEmpty() && !(familyNameAlone && mFamilyNamesWithoutSuffix))
                        name = addPostFix(name, record.postFix, !Reverse);
                    return name;
                });
}

QString OutputTemplateAuthor::surroundWithBrackets(const QString& str, bool addQuestionMark)
{
    return trap(ctx(), kModule, "surroundWithBrackets", {{"str", str}, {"addQuestionMark", addQuestionMark}}, this,
                [&]() -> QString {
                    if (str.isEmpty())
                        return QString();
                    const bool question = addQuestionMark && !renderStrings().endsWith(str, QStringLiteral("?"));
                    return QLatin1Char('[') + str + (question ? QStringLiteral("?]") : QStringLiteral("]"));
                });
}

QString OutputTemplateAuthor::toStringFirstAuthor(bool isFootnote, bool shortenedVersion,
                                                  bool overrideHasSeparateSeriesVolumeEditor)
{
    return trap(ctx(), kModule, "toStringFirstAuthor",
                {{"isFootnote", isFootnote},
                 {"shortenedVersion", shortenedVersion},
                 {"overrideHasSeparateSeriesVolumeEditor", overrideHasSeparateSeriesVolumeEditor}},
                this, [&] {
                    // Bibliography entries always start last name first.
                    QString name = toStringAuthor(0, !isFootnote || mReverseFirstOnFootnote, !shortenedVersion);
                    if (mSupportAnonAndPseudoAuthors) {
                        if (mAuthorType == kAnonymousAuthorSupplied) {
                            name = surroundWithBrackets(name, true);
                        } else if (mAuthorType == kPseudonym) {
                            const QString tag = mPseudoname.isEmpty() ? kPseudonymTag : mPseudoname;
                            name += kRenderSpace + surroundWithBrackets(tag, false);
                            while (!name.isEmpty() && name.back().unicode() < 33)
                                name.chop(1);
                        }
                    }
                    if (!overrideHasSeparateSeriesVolumeEditor && mHasSeparateSeriesVolumeEditor)
                        name += kSeriesEditor;
                    return name;
                });
}

// ---- The items ----

QString OutputTemplateAuthor::Editor()
{
    // No role flag: no tag, answered before the frame.
    if (!mHasSeparateSeriesVolumeEditor &&
        std::none_of(mAnthologies.begin(), mAnthologies.end(), [](bool b) { return b; }))
        return QString();
    return trap(ctx(), kModule, "Editor", {}, this, [&]() -> QString {
        if (mHasSeparateSeriesVolumeEditor)
            return kVolumeEditor;
        QStringList tags;
        for (int role = AnthologyCompiler; role < MAX_ANTHOLOGY; ++role) {
            if (mAnthologies[size_t(role)])
                tags << (mNumAuthors > 1 ? mEditorTagsPlural[size_t(role)] : mEditorTagsSingular[size_t(role)]);
        }
        switch (tags.size()) {
        case 0:
            return QString();
        case 1:
            return tags[0];
        case 2:
            return tags[0] + QStringLiteral(" and ") + tags[1].toLower();
        default:
            return tags[0] + QStringLiteral(", ") + tags[1].toLower() + QStringLiteral(", and ") + tags[2].toLower();
        }
    });
}

void OutputTemplateAuthor::HandleForceAndBetweenGroupAuthors(QString& str)
{
    // Only two names with the option on are ever changed.
    if (!mForceAndBetweenGroupAuthors || mNumAuthors != 2)
        return;
    trap(ctx(), kModule, "HandleForceAndBetweenGroupAuthors", {{"str", str}}, this, [&] {
        // The rendered text decides: "Jones M" is a person, "Jones" a group.
        if (mForceAndBetweenGroupAuthors && mNumAuthors == 2 &&
            !renderStrings().startsWith(str, QStringLiteral("for ")) && isGroupAuthor(str))
            str = QStringLiteral("and ") + str;
    });
}

void OutputTemplateAuthor::ToArray(QStringList& items, bool isFootnote, bool shortenedVersion,
                                   bool overrideHasSeparateSeriesVolumeEditor)
{
    Frame f(ctx(), kModule, "ToArray",
            {{"isFootnote", isFootnote},
             {"shortenedVersion", shortenedVersion},
             {"overrideHasSeparateSeriesVolumeEditor", overrideHasSeparateSeriesVolumeEditor}},
            this);
    f.run([&] {
        plainItem(items, 0) = toStringFirstAuthor(isFootnote, shortenedVersion, overrideHasSeparateSeriesVolumeEditor);
        for (qint16 i = 1; i < mNumAuthors; ++i)
            plainItem(items, i) = toStringAuthor(i, mReverseSecondaryAuthors, !shortenedVersion);
    });
}

void OutputTemplateAuthor::namesToItems(QStringList& items, qint16 count, bool withFinalName, bool isFootnote,
                                        bool shortenedVersion)
{
    // The names 0 to count - 1, or with withFinalName the first count - 1
    // and the last name of the list in item 6.
    const qint16 n = mNumAuthors;
    QStringList names;
    names << toStringFirstAuthor(isFootnote, shortenedVersion, false);
    for (qint16 i = 1; i < count - (withFinalName ? 1 : 0); ++i)
        names << toStringAuthor(i, mReverseSecondaryAuthors, !shortenedVersion);
    const qsizetype lastNameItem = kRenderFinalNameItem - 1;
    for (qsizetype i = 0; i < names.size() && i < lastNameItem; ++i)
        plainItem(items, int(i)) = names[i];
    if (names.size() > lastNameItem)
        plainItem(items, int(lastNameItem)) = names.mid(lastNameItem).join(kNameJoint);
    if (withFinalName && n > 1)
        plainItem(items, kRenderFinalNameItem) =
            toStringAuthor(qint16(n - 1), mReverseSecondaryAuthors, !shortenedVersion);
}

bool OutputTemplateAuthor::writesEllipsis(bool isFootnote) const
{
    return mMoreThanSevenAuthors || (mEllipsisBeyondSevenNames && !isFootnote && mNumAuthors > kNameItems);
}

bool OutputTemplateAuthor::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                                 QList<IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Q_UNUSED(formattedItems);
    Frame f(ctx(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    f.run([&] {
        const qint16 n = mNumAuthors;
        if (!shortenedVersion)
            plainItem(items, kRenderRoleTagItem) = Editor();

        // A reference list of more names than the style writes: the first
        // ones and ", et al.".
        if (!isFootnote && mReferenceListNamesBeyond > 0 && n > mReferenceListNamesBeyond && !mParsedAnEtAl) {
            const qint16 kept = std::min<qint16>(n, std::max<qint16>(mReferenceListNamesInEtAl, 1));
            namesToItems(items, kept, false, isFootnote, shortenedVersion);
            const int lastItem = std::min<int>(kept, kRenderFinalNameItem) - 1;
            if (kept > 1 && !mEtAlSeparator.startsWith(QLatin1Char(',')))
                plainItem(items, lastItem) += QLatin1Char(',');
            plainItem(items, kRenderEtAlItem) = kRenderEtAl;
            return;
        }
        const bool etAl = ((isFootnote || mEtAlInReferenceList) && n >= mNumAuthorsToTriggerEtAl) || mParsedAnEtAl;
        if (etAl) {
            plainItem(items, kRenderEtAlItem) = kRenderEtAl;
            if (mNumAuthorsInEtAl >= 1) {
                // The first min(n, K) names joined by ", ": no final name.
                plainItem(items, 0) = toStringFirstAuthor(isFootnote, shortenedVersion, false);
                const qint32 m = Min(n - 1, mNumAuthorsInEtAl - 1);
                for (qint16 i = 1; i <= m; ++i)
                    plainItem(items, i) = toStringAuthor(i, mReverseSecondaryAuthors, !shortenedVersion);
                return;
            }
            // With no names counted for et al. the whole list precedes it.
        }

        // Eight names or more with the ellipsis: the first six and the last
        // (toString writes the ellipsis before the last).
        if (n > kNameItems) {
            const bool ellipsis = !etAl && writesEllipsis(isFootnote);
            namesToItems(items, ellipsis ? qint16(kNamesBeforeEllipsis + 1) : n, true, isFootnote, shortenedVersion);
            return;
        }
        ToArray(items, isFootnote, shortenedVersion, false);
        if (n > 1 && n < kNameItems) {
            plainItem(items, kRenderFinalNameItem) = plainItem(items, n - 1);
            plainItem(items, n - 1).clear();
        }
        HandleForceAndBetweenGroupAuthors(plainItem(items, kRenderFinalNameItem));
    });
    return false;
}

// ---- The names ----

QStringList OutputTemplateAuthor::displayNames()
{
    QStringList names(std::max<qint16>(mNumAuthors, kRenderRoleTagItem + 1));
    ToArray(names, false, false, true);
    names.resize(mNumAuthors);
    return names;
}

StringArray OutputTemplateAuthor::authors()
{
    return trap(ctx(), kModule, "authors", {}, this, [&] {
        // No names: an array never dimensioned, which isEmptyArrayString
        // recognises.
        if (mNumAuthors <= 0)
            return StringArray();
        // The forms' boxes: a longer list gives its first six names and the last.
        QStringList names = displayNames();
        if (names.size() > kFormNames)
            names = names.first(kFormNames - 1) << names.last();
        return StringArray::fromList(names);
    });
}

StringArray OutputTemplateAuthor::allAuthors()
{
    return trap(ctx(), kModule, "allAuthors", {}, this,
                [&] { return mNumAuthors <= 0 ? StringArray() : StringArray::fromList(displayNames()); });
}

void OutputTemplateAuthor::replaceAuthors(const StringArray& values, int most)
{
    ClearAuthors();
    mNumAuthors = 0;
    if (!values.hasStorage())
        return;
    // Index 0 onwards, up to the first empty element or `most` names;
    // every element taken counts as a name.
    QStringList taken;
    for (int i = 0; i < most; ++i) {
        if (i < values.lBound() || i > values.uBound() || values(i).isEmpty())
            break;
        taken << values(i);
    }
    // A list longer than the slots keeps its first names and its last.
    if (taken.size() > kMaxAuthorIndex + 1)
        taken = taken.first(kMaxAuthorIndex) << taken.last();
    for (qint16 slot = 0; slot < qint16(taken.size()); ++slot) {
        QString name = taken.at(slot);
        parseAuthor(name, slot);
    }
    mNumAuthors = qint16(taken.size());
}

void OutputTemplateAuthor::setAuthors(const StringArray& values)
{
    Frame f(ctx(), kModule, "authors", {}, this);
    f.run([&] { replaceAuthors(values, kFormNames); });
}

void OutputTemplateAuthor::setAllAuthors(const StringArray& values)
{
    Frame f(ctx(), kModule, "allAuthors", {}, this);
    f.run([&] { replaceAuthors(values, values.hasStorage() ? values.uBound() + 1 : 0); });
}

bool OutputTemplateAuthor::Anthologies(qint16 Index)
{
    return trap(ctx(), kModule, "Anthologies", {{"Index", Index}}, this,
                [&] { return anthology(AnthologyEnum(Index)); });
}

void OutputTemplateAuthor::setAnthologies(qint16 Index, bool value)
{
    trap(ctx(), kModule, "Anthologies", {{"Index", Index}, {"value", value}}, this, [&] {
        if (Index < AnthologyCompiler || Index > AnthologyTranslator)
            throw Error::subscriptOutOfRange(kRenderSource);
        mAnthologies[size_t(Index)] = value;
    });
}

// ---- The string forms ----

void OutputTemplateAuthor::ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion)
{
    Frame f(ctx(), kModule, "ToFormattedString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}},
            this);
    f.run([&] {
        outputTemplate().ToFormattedString(formattedStr, *this, shortenedVersion, isFootnote,
                                           checkingArray(shortenedVersion));
    });
}

QString OutputTemplateAuthor::toString(bool isFootnote, bool shortenedVersion)
{
    return toString(isFootnote, shortenedVersion, false, false);
}

QString OutputTemplateAuthor::toString(bool isFootnote, bool shortenedVersion, bool isMinimal, bool isCitation)
{
    Frame f(ctx(), kModule, "toString",
            {{"isFootnote", isFootnote},
             {"shortenedVersion", shortenedVersion},
             {"isMinimal", isMinimal},
             {"isCitation", isCitation}},
            this);
    QString result;
    // A citation names the family names alone: a generation belongs to the
    // full name of the entry.
    const bool keptSuffixRule = std::exchange(mFamilyNamesWithoutSuffix, isCitation && shortenedVersion);
    const auto restoreSuffixRule = qScopeGuard([&] { mFamilyNamesWithoutSuffix = keptSuffixRule; });
    f.run([&] {
        const qint16 trigger = isMinimal    ? mNumAuthorsToTriggerEtAlMinimalString
                               : isCitation ? mNumAuthorsToTriggerEtAlCitation
                                            : mNumAuthorsToTriggerEtAl;
        if (std::optional<QString> one = oneNameString(isFootnote, shortenedVersion, trigger)) {
            result = std::move(*one);
            return;
        }
        EtAlOverride etAl(mNumAuthorsToTriggerEtAl, mNumAuthorsInEtAl);
        // Citation and minimal forms share the minimal count of names.
        if (isMinimal)
            etAl.set(mNumAuthorsToTriggerEtAlMinimalString, mNumAuthorsInEtAlMinimalString);
        else if (isCitation)
            etAl.set(mNumAuthorsToTriggerEtAlCitation, mNumAuthorsInEtAlMinimalString);
        QString text = outputTemplate().toString(*this, shortenedVersion, isFootnote, checkingArray(shortenedVersion));
        if (writesEllipsis(isFootnote)) {
            const qsizetype at = text.indexOf(mAndSeparator);
            if (at >= 0 && !mAndSeparator.isEmpty())
                text.replace(at, mAndSeparator.size(), kSevenNamesEllipsis);
        }
        result = text;
    });
    return result;
}

std::optional<QString> OutputTemplateAuthor::oneNameString(bool isFootnote, bool shortenedVersion, qint16 etAlTrigger)
{
    if (!plainShortcuts || mNumAuthors != 1 || mParsedAnEtAl || mMoreThanSevenAuthors ||
        ((isFootnote || mEtAlInReferenceList) && mNumAuthors >= etAlTrigger) || mHasSeparateSeriesVolumeEditor ||
        std::any_of(mAnthologies.begin(), mAnthologies.end(), [](bool b) { return b; }))
        return std::nullopt;
    // The engine writes the first name's row before it and its last entry
    // after it (every other item is blank); the rows read as getSeparators
    // reads them, the first name checked when shortened.
    const OutputTemplate& engine = outputTemplate();
    if (engine.maxReferenceItems() < kRenderRoleTagItem)
        return std::nullopt;
    const OutputTemplate::ItemRecord& record = engine.item(0);
    const QStringList& row = shortenedVersion
                                 ? (isFootnote ? record.checkFootnoteSeparators : record.checkBibliographySeparators)
                                 : (isFootnote ? record.footnoteSeparators : record.bibliographySeparators);
    const qsizetype after = engine.maxReferenceItems() + 1;
    if (record.isFormatted || row.size() <= after || !row.front().isEmpty() || !row[after].isEmpty())
        return std::nullopt;
    return toStringFirstAuthor(isFootnote, shortenedVersion, false);
}

void OutputTemplateAuthor::toCitationFormat(QString& form1, QString& form2)
{
    Frame f(ctx(), kModule, "toCitationFormat", {}, this);
    f.run([&] {
        form1 = toString(false, true, false, false);
        form2 = form1;
        form2.replace(QLatin1Char('&'), QStringLiteral("and"));
    });
}

QString OutputTemplateAuthor::toMergedString(const QString& str)
{
    Frame f(ctx(), kModule, "toMergedString", {{"str", str}}, this);
    QString result = str;
    f.run([&] {
        if (!mAuthors.hasStorage())
            return;
        kwstring::Main2& s = renderStrings();
        // A list cut short by a closing "et al." ("Cotton et al.").
        QString typed = str.trimmed();
        const bool etAl = typed.endsWith(kRenderEtAl) && typed.size() > kRenderEtAl.size();
        if (etAl) {
            typed.chop(kRenderEtAl.size());
            typed = typed.trimmed();
            s.removePostfix2(typed, QStringLiteral(","));
        }
        QStringList parts = s.parseString(typed, QStringLiteral("&"), 2).values();
        // "and" only as a word: a name such as "Brandt" stays whole.
        if (parts.value(1).isEmpty())
            parts = s.parseString(typed, QStringLiteral(" and "), 2).values();
        const QString lastAuthor = parts.value(1);
        const QStringList names = s.parseString(parts.value(0), QStringLiteral(",")).values();
        QStringList kept;
        for (const QString& name : names) {
            if (!name.isEmpty())
                kept << name;
        }
        if (kept.size() > kNameItems)
            return;
        const qsizetype typedNames = kept.size() + (lastAuthor.isEmpty() ? 0 : 1);
        if (typedNames > mNumAuthors && typedNames <= kNameItems) {
            // An entry that holds fewer names than the text (a new entry):
            // the text's names, last names only, become the list, or
            // merging would keep only as many of them as it held.
            if (!lastAuthor.isEmpty())
                kept << lastAuthor;
            ClearAuthors();
            for (qint16 i = 0; i < kept.size(); ++i)
                slot(i).last = kept[i];
            mNumAuthors = qint16(kept.size());
            mParsedAnEtAl = etAl;
            mMoreThanSevenAuthors = false;
            result = toString(false, false, false, false);
            return;
        }
        for (qint16 i = 0; i < kept.size(); ++i)
            slot(i).last = kept[i];
        if (kept.size() < kNameItems)
            slot(qint16(kept.size())).last = lastAuthor;
        result = toString(false, false, false, false);
    });
    return result;
}

QString OutputTemplateAuthor::toKeywordList()
{
    return trap(ctx(), kModule, "toKeywordList", {}, this, [&]() -> QString {
        QStringList words;
        words.reserve(2 * qMax<qint16>(mNumAuthors, 0));
        for (qint16 i = 0; i < mNumAuthors; ++i) {
            const AuthorRecord& record = slot(i);
            if (!record.last.isEmpty())
                words << record.last;
            if (record.first.isEmpty())
                continue;
            if (!endsWithAnInitial(record.first)) {
                words << record.first;
                continue;
            }
            // The given names before the initials: "Anna R." gives "Anna".
            const qsizetype space = record.first.lastIndexOf(QLatin1Char(' '));
            if (space < 0)
                continue;
            const QString given = record.first.left(space);
            if (!CommonTestingFunctions::isInitial(given))
                words << given;
        }
        if (words.isEmpty())
            return QString();
        if (words.size() > 1)
            return words.join(QLatin1Char(','));
        QString word = words[0];
        word.replace(QStringLiteral(" & "), kRenderSpace);
        word.replace(QStringLiteral(" and "), kRenderSpace);
        word.remove(QLatin1Char('('));
        word.remove(QLatin1Char(')'));
        word.replace(QLatin1Char(' '), QLatin1Char(','));
        return word;
    });
}

bool OutputTemplateAuthor::isSameAuthor(const QString& str1, const QString& str2)
{
    return trap(ctx(), kModule, "isSameAuthor", {{"str1", str1}, {"str2", str2}}, this, [&] {
        if (str1.size() == str2.size())
            return str1 == str2;
        const QString& shorter = str1.size() < str2.size() ? str1 : str2;
        const QString& longer = str1.size() < str2.size() ? str2 : str1;
        // Only the first occurrence counts.
        const qsizetype at = longer.indexOf(shorter);
        if (at < 0)
            return false;
        kwstring::Main2& s = renderStrings();
        if (at > 0 && !s.isDelimiter(longer.mid(at - 1, 1)))
            return false;
        const qsizetype end = at + shorter.size();
        return end == longer.size() || s.isDelimiter(longer.mid(end, 1));
    });
}

}  // namespace quillo::template_
