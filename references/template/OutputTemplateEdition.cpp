#include "references/template/OutputTemplateEdition.h"

#include "helpers/ui/CommonModelProcessingFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "references/template/Library.h"
#include "references/template/OutputTemplateYear.h"
#include "references/template/TemplateText.h"
#include "services/string/KwString.h"

#include <algorithm>

namespace quillo::template_ {

namespace {

const Module kModule("OutputTemplateEdition");

const QString kNew = QStringLiteral("__NEW__");
const QString kEnlarged = QStringLiteral("__ENLARGED__");
const QString kRevised = QStringLiteral("__REVISED__");
const QString kNumEdition = QStringLiteral("__NUM_EDITION__");

kwstring::Main2& editionStrings() { return kwstring::instanceFor(context()); }

// Positions below count from 1, as the statement's word loop does; 0 is
// "not found".
int inStr(int start, const QString& text, const QString& token)
{
    return int(text.indexOf(token, std::max(0, start - 1))) + 1;
}

// A word that marks a new, enlarged or revised edition: lower-cased and
// without the periods, commas and semicolons that end it, one of the
// style's words in full or short form. "Newcastle" and "review" are not.
enum class EditionWord { None, New, Enlarged, Revised };

EditionWord editionWordOf(const QString& word)
{
    QString w = lowerUnits(word);
    while (!w.isEmpty() &&
           (w.endsWith(QLatin1Char('.')) || w.endsWith(QLatin1Char(',')) || w.endsWith(QLatin1Char(';'))))
        w.chop(1);
    if (w == QLatin1String("new") || w == QLatin1String("newly"))
        return EditionWord::New;
    if (w == QLatin1String("enl") || w == QLatin1String("enlarged"))
        return EditionWord::Enlarged;
    if (w == QLatin1String("rev") || w == QLatin1String("revised") || w == QLatin1String("revision"))
        return EditionWord::Revised;
    return EditionWord::None;
}

bool isNumericText(const QString& text) { return vb::IsNumeric(Variant(text)); }

}  // namespace

OutputTemplateEdition::OutputTemplateEdition() = default;
OutputTemplateEdition::~OutputTemplateEdition() = default;

void OutputTemplateEdition::Initialize(IFormattedStringPtr formattedStr)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    // The year template is used for its year test only: never initialised.
    f.run([&] { mYearTemplate = std::make_shared<OutputTemplateYear>(); });
    f.run([&] {
        mOutputTemplate = std::make_unique<OutputTemplate>();
        mOutputTemplate->Initialize(std::move(formattedStr));
    });
    f.run([&] {
        mTokens = StringArray::fromList({QStringLiteral(" new"), QStringLiteral(" enl"), QStringLiteral(" rev"),
                                         QStringLiteral(" ed"), QStringLiteral(" in")});
    });
}

bool OutputTemplateEdition::isYear(const QString& str)
{
    if (!mYearTemplate)
        throw Error::objectNotSet(QStringLiteral("OutputTemplateEdition"));
    return mYearTemplate->isYear(str);
}

void OutputTemplateEdition::Add(int index, bool isFormatted, bool isChecking, const QStringList& separators)
{
    if (!mOutputTemplate)
        throw Error::objectNotSet(QStringLiteral("OutputTemplateEdition"));
    mOutputTemplate->Add(index, isFormatted, isChecking, separators);
}

void OutputTemplateEdition::Reset(const EditionTemplateOptions& options)
{
    QString REPRI;
    Frame f(context(), kModule, "Reset",
            {{"yearFirst", options.yearFirst},
             {"yearPrefix", options.yearPrefix},
             {"newTag", options.newTag},
             {"enlargedTag", options.enlargedTag},
             {"revisedTag", options.revisedTag},
             {"shortenedNumericSuffix", options.shortenedNumericSuffix},
             {"EdHasPeriod", options.EdHasPeriod},
             {"SupportReprint", options.SupportReprint},
             {"SupportReprintTitleAndPage", options.SupportReprintTitleAndPage},
             {"UseReprintedFromPrefix", options.UseReprintedFromPrefix}},
            this);
    f.locals({{"REPRI", REPRI}});
    f.run([&] {
        mNewTag = options.newTag;
        mEnlargedTag = options.enlargedTag;
        mRevisedTag = options.revisedTag;
        mShortenedNumericSuffix = options.shortenedNumericSuffix;
        mYearFirst = options.yearFirst;
        mFields.EdHasPeriod = options.EdHasPeriod;
        mFields.SupportReprint = options.SupportReprint;
        mYearPrefix = options.yearPrefix;
        mFields.SupportPlace = true;
        mFields.SupportPublisher = true;
        mFields.SupportReprintTitleAndPage = options.SupportReprintTitleAndPage;
        REPRI = options.UseReprintedFromPrefix ? QStringLiteral("Reprinted from ") : QString();
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplateEdition"));
        mOutputTemplate->Reset(5);
        const QString c = QStringLiteral(", ");
        if (mYearFirst) {
            // Title, page, author, year, place, publisher; the title and
            // page rows have a plural-page variant.
            Add(0, true, true,
                {REPRI, QStringLiteral(", p. "), QStringLiteral(", by "), c, c, c, QString(), REPRI,
                 QStringLiteral(", pp. "), QStringLiteral(", by "), c, c, c, QString()});
            Add(1, false, true,
                {QStringLiteral("p. "), QStringLiteral(", by "), c, c, c, QString(), QStringLiteral("pp. "),
                 QStringLiteral(", by "), c, c, c, QString()});
            const QString ed = QStringLiteral(", Ed., ");
            Add(2, false, false, {QStringLiteral("by "), ed, ed, ed, QStringLiteral(", Ed.")});
            Add(3, false, false, {QString(), c, c, QString()});
            Add(4, false, false, {QString(), QStringLiteral(": "), QString()});
            Add(5, false, false, {QString(), QString()});
        } else {
            // Items 0 to 2 stay blank; place, publisher, year.
            Add(0, false, false, QStringList(7));
            Add(1, false, false, QStringList(6));
            Add(2, false, false, QStringList(5));
            Add(3, false, false, {QString(), QStringLiteral(": "), c, QString()});
            Add(4, false, false, {QString(), c, QString()});
            Add(5, false, false, {QString(), QString()});
        }
    });
}

QList<bool> OutputTemplateEdition::checkingArray() const
{
    bool moreThanOnePage = false;
    Frame f(context(), kModule, "checkingArray[Get]", {}, this);
    f.locals({{"moreThanOnePage", moreThanOnePage}});
    QList<bool> retValue(6, false);
    f.run([&] {
        // A hyphen-minus or a comma; an en dash does not count.
        moreThanOnePage = mFields.Page.contains(QLatin1Char('-')) || mFields.Page.contains(QLatin1Char(','));
        retValue[0] = moreThanOnePage;
        retValue[1] = moreThanOnePage;
    });
    return retValue;
}

void OutputTemplateEdition::ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion)
{
    Frame f(context(), kModule, "ToFormattedString",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    f.run([&] {
        if (mFields.NumberedOrNamedEdition) {
            formattedStr.add(toString(isFootnote, shortenedVersion));
            return;
        }
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplateEdition"));
        mOutputTemplate->ToFormattedString(formattedStr, *this, shortenedVersion, isFootnote, checkingArray());
    });
}

QString OutputTemplateEdition::toString(bool isFootnote, bool shortenedVersion)
{
    QString str;
    Frame f(context(), kModule, "toString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    f.locals({{"str", str}});
    f.run([&] {
        if (mFields.NumberedOrNamedEdition) {
            str = editionStatement();
            return;
        }
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplateEdition"));
        str = mOutputTemplate->toString(*this, shortenedVersion, isFootnote, checkingArray());
    });
    return str;
}

QString OutputTemplateEdition::editionStatement()
{
    QString s = mParsedNumberedOrNamedEdition;
    ReplaceWithCapitalizationRules(s, kNew, mNewTag);
    ReplaceWithCapitalizationRules(s, kEnlarged, mEnlargedTag);
    ReplaceWithCapitalizationRules(s, kRevised, withoutSpaces(mRevisedTag + QLatin1Char(' ') + mFields.RevisedBy));
    ReplaceNumericTag(s, kNumEdition);
    NormalizeEdString(s, QString());
    return s;
}

void OutputTemplateEdition::ReplaceWithCapitalizationRules(QString& str, const QString& placeholder,
                                                           const QString& actualTag) const
{
    trap(context(), kModule, "ReplaceWithCapitalizationRules",
         {{"str", str}, {"template", placeholder}, {"actualTag", actualTag}}, this, [&] {
             // The style's word keeps its capital only where it opens the statement.
             QString tag = actualTag;
             if (!editionStrings().startsWith(str, placeholder) && !tag.isEmpty())
                 tag[0] = tag.at(0).toLower();
             str.replace(placeholder, tag);
         });
}

void OutputTemplateEdition::ReplaceNumericTag(QString& str, const QString& tag) const
{
    trap(context(), kModule, "ReplaceNumericTag", {{"str", str}, {"tag", tag}}, this, [&] {
        const qsizetype at = str.indexOf(tag);
        if (at < 0)
            return;
        const qsizetype space = at > 0 ? str.lastIndexOf(QLatin1Char(' '), at - 1) : -1;
        const qsizetype start = space + 1;
        // Read as a whole number and written back in plain digits (02 is 2).
        // Digits are read as text, so an edition number of any length is
        // written as typed (99999999999th); other numeric texts ("15.") go
        // through the 32-bit conversion when they fit it and are kept as
        // typed when they do not, so a long number never overflows.
        QString digits = str.mid(start, at - start).trimmed();
        const bool allDigits = !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        if (allDigits) {
            while (digits.size() > 1 && digits.at(0) == QLatin1Char('0'))
                digits.remove(0, 1);
        } else {
            try {
                digits = QString::number(vb::CLng(Variant(str.mid(start, at - start))));
            } catch (const Error& e) {
                // A number too large for the conversion is no failure of
                // the user's: it stays as typed.
                if (e.number() != Error::overflow().number())
                    throw;
            }
        }
        const qint32 lastTwo = digits.right(2).toInt();
        const qint32 last = lastTwo % 10;
        QString suffix = QStringLiteral("th");  // 11, 12, 13, 0 and 4 to 9
        if (lastTwo < 11 || lastTwo > 13) {
            if (last == 1)
                suffix = QStringLiteral("st");
            else if (last == 2)
                suffix = mShortenedNumericSuffix ? QStringLiteral("d") : QStringLiteral("nd");
            else if (last == 3)
                suffix = mShortenedNumericSuffix ? QStringLiteral("d") : QStringLiteral("rd");
        }
        str = str.left(start) + digits + suffix + str.mid(at + tag.size());
    });
}

void OutputTemplateEdition::NormalizeEdString(QString& str, const QString& tag)
{
    trap(context(), kModule, "NormalizeEdString", {{"str", str}, {"tag", tag}}, this, [&] {
        const QString marker = tag + QStringLiteral(" ed");
        if (!str.contains(marker))
            return;
        // Only a whole-word " ed" (followed by the end, a blank, "." or ",")
        // gets or loses the period: "2nd edition" stays as typed.
        qsizetype at = -1;
        for (qsizetype i = str.indexOf(QStringLiteral(" ed")); i >= 0; i = str.indexOf(QStringLiteral(" ed"), i + 1)) {
            const qsizetype after = i + 3;
            if (after >= str.size() || str.at(after).unicode() <= 32 || str.at(after) == QLatin1Char('.') ||
                str.at(after) == QLatin1Char(',')) {
                at = i;
                break;
            }
        }
        if (at < 0)
            return;
        if (mFields.EdHasPeriod) {
            if (!editionStrings().hasString(str, QStringLiteral("ed.")) &&
                !(at + 3 < str.size() && str.at(at + 3) == '.'))
                str.insert(at + 3, QLatin1Char('.'));
        } else if (at + 3 < str.size() && str.at(at + 3) == QLatin1Char('.')) {
            str.remove(at + 3, 1);
        }
    });
}

bool OutputTemplateEdition::isNumberedOrNamedEdition(QString& str)
{
    return trap(context(), kModule, "isNumberedOrNamedEdition", {{"str", str}}, this, [&] {
        if (!str.isEmpty() && !str.contains(QLatin1Char(' ')) && !isYear(str)) {
            str += mFields.EdHasPeriod ? QStringLiteral(" ed.") : QStringLiteral(" ed");
            return true;
        }
        return str.contains(QStringLiteral(" ed"));
    });
}

void OutputTemplateEdition::Parse(QString& str, const QString& previousStr)
{
    Frame f(context(), kModule, "Parse", {{"str", str}, {"previousStr", previousStr}}, this);
    f.run([&] { str = editionStrings().trimSpaces(str); });
    f.run([&] { mFields.NumberedOrNamedEdition = isNumberedOrNamedEdition(str); });
    f.run([&] {
        QString nothing;
        if (mFields.NumberedOrNamedEdition) {
            ParseNumberedOrNamedEdition(str);
            ParseReprintOrPaperbackEdition(nothing);
        } else {
            ParseReprintOrPaperbackEdition(str);
            ParseNumberedOrNamedEdition(nothing);
        }
    });
}

void OutputTemplateEdition::ParseNumberedOrNamedEdition(const QString& str)
{
    QStringList words;
    int i = 1;
    int lastIndex = 1;
    int Index = 0;
    QString newToken;
    Frame f(context(), kModule, "ParseNumberedOrNamedEdition", {{"str", str}}, this);
    f.locals({{"words", words}, {"i", i}, {"lastIndex", lastIndex}, {"Index", Index}, {"newToken", newToken}});
    f.run([&] {
        mFields.NumEdition.clear();
        mFields.RevisedBy.clear();
        mFields.NumVolume.clear();
        mFields.IsNew = false;
        mFields.IsEnlarged = false;
        mFields.IsRevised = false;
        const int length = int(str.size());
        Index = inStr(1, str, QStringLiteral(" "));
        if (Index == 0) {
            mParsedNumberedOrNamedEdition.clear();
            return;
        }
        while (Index > 0) {
            newToken = withoutSpaces(str.mid(lastIndex - 1, Index - lastIndex));
            words << substituteToken(str, newToken, Index);
            ++i;
            lastIndex = Index;
            if (lastIndex == length + 1)
                break;
            Index = inStr(Index + 1, str, QStringLiteral(" "));
            if (Index == 0)
                Index = length + 1;
        }
        mParsedNumberedOrNamedEdition = withoutSpaces(words.join(QLatin1Char(' ')));
    });
}

QString OutputTemplateEdition::substituteToken(const QString& originalStr, const QString& str, int& Index)
{
    QString restOfString;
    int newIndex = 0;
    Frame f(context(), kModule, "substituteToken", {{"originalStr", originalStr}, {"str", str}, {"Index", Index}},
            this);
    f.locals({{"restOfString", restOfString}, {"newIndex", newIndex}});
    QString result = str;
    f.run([&] {
        const int length = int(originalStr.size());
        restOfString = withoutLeadingSpaces(originalStr.mid(Index - 1));
        switch (editionWordOf(str)) {
        case EditionWord::New:
            mFields.IsNew = true;
            result = kNew;
            return;
        case EditionWord::Enlarged:
            mFields.IsEnlarged = true;
            result = kEnlarged;
            return;
        case EditionWord::Revised:
            mFields.IsRevised = true;
            result = kRevised;
            if (Index > length)
                return;
            // The revised-by text runs to the next edition word.
            newIndex = findNextTag(Index, originalStr);
            if (newIndex == 0)
                newIndex = length;
            while (newIndex > 0 && originalStr.at(newIndex - 1) == QLatin1Char(' '))
                --newIndex;
            if (newIndex > Index) {
                while (newIndex > 0 && originalStr.at(newIndex - 1) == QLatin1Char(','))
                    --newIndex;
                if (newIndex > Index) {
                    mFields.RevisedBy = originalStr.mid(Index, newIndex - Index);
                    Index = std::min(newIndex + 2, length + 1);
                }
            }
            return;
        case EditionWord::None:
            break;
        }
        if (str.isEmpty() || !isNumericText(str.left(1)) || isYear(str))
            return;
        const QString next = getNextToken(restOfString);
        if (editionStrings().startsWith(next, QStringLiteral("ed"))) {
            mFields.NumEdition = getNumberPrefix(str);
            result = mFields.NumEdition + kNumEdition;
        } else if (editionStrings().startsWith(next, QStringLiteral("vol"))) {
            mFields.NumVolume = getNumberPrefix(str);
            result = mFields.NumVolume;
        }
    });
    return result;
}

int OutputTemplateEdition::findNextTag(int start, const QString& text) const
{
    // The first word of the list that occurs at all wins.
    for (const QString& token : mTokens) {
        const int at = inStr(start, text, token);
        if (at > 0)
            return at;
    }
    return 0;
}

QString OutputTemplateEdition::getNextToken(const QString& str)
{
    const qsizetype space = str.indexOf(QLatin1Char(' '));
    return space < 0 ? str : str.left(space);
}

QString OutputTemplateEdition::getNumberPrefix(const QString& str)
{
    qsizetype n = 0;
    while (n < str.size() && isNumericText(str.left(n + 1)))
        ++n;
    return str.left(n);
}

QString OutputTemplateEdition::GetTag(const QString& key) const
{
    return trap(context(), kModule, "GetTag", {{"key", key}}, this, [&] {
        if (key == QLatin1String("IsNew"))
            return mNewTag;
        if (key == QLatin1String("IsEnlarged"))
            return mEnlargedTag;
        if (key == QLatin1String("IsRevised"))
            return mRevisedTag;
        return QString();
    });
}

QString OutputTemplateEdition::spinNumToStr(const QString& spin)
{
    return trap(context(), kModule, "spinNumToStr", {{"spin", spin}}, this,
                [&] { return CommonModelProcessingFunctions::spinNumToStr(spin, mShortenedNumericSuffix); });
}

QString OutputTemplateEdition::spinStrToNum(const QString& word)
{
    return trap(context(), kModule, "spinStrToNum", {{"word", word}}, this, [&] {
        if (word == QLatin1String("1st"))
            return QStringLiteral("1");
        if (word == QLatin1String("2d") || word == QLatin1String("2nd"))
            return QStringLiteral("2");
        if (word == QLatin1String("3d") || word == QLatin1String("3rd"))
            return QStringLiteral("3");
        if (word.endsWith(QLatin1String("th")))
            return word.left(word.size() - 2);
        return QString();
    });
}

// ---- Publication statements ---------------------------------------------

bool OutputTemplateEdition::isPagePrefix(const QString& str)
{
    return str.startsWith(QLatin1String("p. ")) || str.startsWith(QLatin1String("pp. "));
}

void OutputTemplateEdition::ParseReprintOrPaperbackEdition(QString& str)
{
    Frame f(context(), kModule, "ParseReprintOrPaperbackEdition", {{"str", str}}, this);
    f.run([&] {
        editionStrings().removePrefix2(str, QStringLiteral("("));
        editionStrings().removePostfix2(str, QStringLiteral(")"));
        if (str.contains(QLatin1String("Reprinted from"))) {
            editionStrings().removeBefore(str, QStringLiteral("Reprinted from"));
            ParseAndRemovePlaceAndPublisher(str);
            ParseAndRemoveYearAPA(str);
            parseAndRemoveAuthor(str);
            ParseAndRemovePage(str);
            mFields.title = str;
        } else if (str.contains(QLatin1String("Print."))) {
            editionStrings().removeBefore(str, QStringLiteral("Print."));
            mFields.title = str;
            mFields.Page.clear();
            mFields.author.clear();
            mFields.Year.clear();
            mFields.Place.clear();
            mFields.Publisher.clear();
            str.clear();
        } else {
            mFields.title.clear();
            mFields.Page.clear();
            mFields.author.clear();
            parseAndRemoveYear(str);
            parseAndRemovePlace(str);
            mFields.Publisher = str;
        }
    });
}

void OutputTemplateEdition::ParseAndRemovePlaceAndPublisher(QString& str)
{
    Frame f(context(), kModule, "ParseAndRemovePlaceAndPublisher", {{"str", str}}, this);
    f.run([&] {
        mFields.Place.clear();
        mFields.Publisher.clear();
        const QStringList words = editionStrings().parseString(str, QStringLiteral(","), -1).values();
        const qsizetype n = words.size();
        if (n < 2)
            return;
        const QString& last = words.at(n - 1);
        if (last.contains(QLatin1Char(':'))) {
            const StringArray halves = editionStrings().parseString(last, QStringLiteral(":"), 2);
            mFields.Place = halves.values().value(0);
            mFields.Publisher = halves.values().value(1);
            qsizetype numElements = 1;
            // A city before a region, when a year stands before them.
            if (n > 3 && isYear(words.at(n - 3))) {
                mFields.Place = words.at(n - 2) + QStringLiteral(", ") + mFields.Place;
                numElements = 2;
            }
            str = words.mid(0, n - numElements).join(QStringLiteral(", "));
            return;
        }
        auto endsThePlaceData = [&](const QString& part) {
            const QString lower = lowerUnits(part);
            return isPagePrefix(lower) || editionStrings().startsWith(lower, QStringLiteral("by ")) || isYear(lower) ||
                   lower == QLatin1String("ed.");
        };
        if (endsThePlaceData(last))
            return;
        if (endsThePlaceData(words.at(n - 2))) {
            mFields.Place = last;
            str = words.mid(0, n - 1).join(QStringLiteral(", "));
        }
    });
}

void OutputTemplateEdition::ParseAndRemoveYearAPA(QString& str)
{
    Frame f(context(), kModule, "ParseAndRemoveYearAPA", {{"str", str}}, this);
    f.run([&] {
        const qsizetype comma = str.lastIndexOf(QLatin1Char(','));
        const QString candidate = withoutLeadingSpaces(comma < 0 ? str : str.mid(comma + 1));
        if (!isYear(candidate)) {
            mFields.Year.clear();
            return;
        }
        mFields.Year = candidate;
        if (comma <= 0) {
            str.clear();
            return;
        }
        str = str.left(comma);
        while (str.endsWith(QLatin1Char(' ')))
            str.chop(1);
    });
}

void OutputTemplateEdition::parseAndRemoveAuthor(QString& str)
{
    Frame f(context(), kModule, "parseAndRemoveAuthor", {{"str", str}}, this);
    f.run([&] {
        mFields.author.clear();
        if (str.isEmpty())
            return;
        // Parts as they stand: not trimmed, empty ones kept.
        const QStringList words = str.split(QLatin1Char(','));
        const qsizetype n = words.size();
        const QString last = withoutLeadingSpaces(words.at(n - 1));
        if (lowerUnits(last) == QLatin1String("ed.")) {
            if (n == 1) {
                str.clear();
                return;
            }
            QString name = withoutLeadingSpaces(words.at(n - 2));
            if (editionStrings().startsWith(name, QStringLiteral("by")))
                editionStrings().removePrefix2(name, QStringLiteral("by"));
            mFields.author = name;
            str = words.mid(0, n - 2).join(QStringLiteral(", "));
            return;
        }
        if (editionStrings().startsWith(last, QStringLiteral("by"))) {
            QString name = last;
            editionStrings().removePrefix2(name, QStringLiteral("by"));
            mFields.author = name;
            str = words.mid(0, n - 1).join(QStringLiteral(", "));
        }
    });
}

void OutputTemplateEdition::ParseAndRemovePage(QString& str)
{
    Frame f(context(), kModule, "ParseAndRemovePage", {{"str", str}}, this);
    f.run([&] {
        StringArray halves = editionStrings().parseString(str, QStringLiteral("pp. "), 2);
        if (halves.values().value(1).isEmpty())
            halves = editionStrings().parseString(str, QStringLiteral("p. "), 2);
        mFields.Page = halves.values().value(1);
        if (mFields.Page.isEmpty())
            return;
        QString first = halves.values().value(0);
        editionStrings().removePostfix2(first, QStringLiteral(","));
        str = first;
    });
}

void OutputTemplateEdition::parseAndRemoveYear(QString& str)
{
    Frame f(context(), kModule, "parseAndRemoveYear", {{"str", str}}, this);
    f.run([&] {
        if (editionStrings().removePrefix2(str, QStringLiteral("Original work published"))) {
            mFields.Year = str;  // taken as it stands, no year test
            str.clear();
            return;
        }
        const QStringList parts = editionStrings().parseString(str, QStringLiteral(","), -1).values();
        if (!parts.isEmpty() && isYear(parts.last())) {
            mFields.Year = parts.last();
            str = parts.mid(0, parts.size() - 1).join(QStringLiteral(", "));
            return;
        }
        const StringArray halves = editionStrings().parseString(str, QStringLiteral("."), 2);
        if (isYear(halves.values().value(0))) {
            mFields.Year = halves.values().value(0);
            str = halves.values().value(1);
        } else {
            mFields.Year.clear();
        }
    });
}

void OutputTemplateEdition::parseAndRemovePlace(QString& str)
{
    Frame f(context(), kModule, "parseAndRemovePlace", {{"str", str}}, this);
    f.run([&] {
        const StringArray halves = editionStrings().parseString(str, QStringLiteral(":"), 2);
        mFields.Place = halves.values().value(0);
        str = halves.values().value(1);
    });
}

QString OutputTemplateEdition::getTitleStr() const
{
    return mFields.SupportReprintTitleAndPage ? mFields.title : QString();
}

QString OutputTemplateEdition::getPageStr() const
{
    return mFields.SupportReprintTitleAndPage ? mFields.Page : QString();
}

QString OutputTemplateEdition::getAuthorStr() const
{
    return mFields.SupportReprintTitleAndPage ? mFields.author : QString();
}

QString OutputTemplateEdition::getPlaceStr() const { return mFields.SupportPlace ? mFields.Place : QString(); }

QString OutputTemplateEdition::getPublisherStr() const
{
    return mFields.SupportPublisher ? mFields.Publisher : QString();
}

QString OutputTemplateEdition::getYearStr() const
{
    if (mFields.Year.isEmpty())
        return QString();
    if (!getTitleStr().isEmpty())
        return mFields.Year;
    return withoutLeadingSpaces(mYearPrefix + QLatin1Char(' ') + mFields.Year);
}

bool OutputTemplateEdition::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                                  QList<IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    f.run([&] {
        if (mYearFirst) {
            formattedItem(formattedItems, 0).add(getTitleStr(), 1);
            plainItem(items, 1) = getPageStr();
            plainItem(items, 2) = getAuthorStr();
            plainItem(items, 4) = getPlaceStr();
            plainItem(items, 5) = getPublisherStr();
            plainItem(items, 3) = getYearStr();
        } else {
            plainItem(items, 3) = getPlaceStr();
            plainItem(items, 4) = getPublisherStr();
            plainItem(items, 5) = getYearStr();
        }
    });
    return false;
}

void OutputTemplateEdition::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("mNewTag"), mNewTag);
    d(QStringLiteral("mEnlargedTag"), mEnlargedTag);
    d(QStringLiteral("mRevisedTag"), mRevisedTag);
    d(QStringLiteral("mShortenedNumericSuffix"), mShortenedNumericSuffix);
    d(QStringLiteral("mParsedNumberedOrNamedEdition"), mParsedNumberedOrNamedEdition);
    d(QStringLiteral("mYearFirst"), mYearFirst);
    d(QStringLiteral("NumberedOrNamedEdition"), mFields.NumberedOrNamedEdition);
    d(QStringLiteral("SupportPlace"), mFields.SupportPlace);
    d(QStringLiteral("SupportPublisher"), mFields.SupportPublisher);
    d(QStringLiteral("SupportReprint"), mFields.SupportReprint);
    d(QStringLiteral("SupportReprintTitleAndPage"), mFields.SupportReprintTitleAndPage);
    d(QStringLiteral("title"), mFields.title);
    d(QStringLiteral("Publisher"), mFields.Publisher);
    d(QStringLiteral("Place"), mFields.Place);
    d(QStringLiteral("Year"), mFields.Year);
    d(QStringLiteral("Page"), mFields.Page);
    d(QStringLiteral("author"), mFields.author);
    d(QStringLiteral("NumEdition"), mFields.NumEdition);
    d(QStringLiteral("IsNew"), mFields.IsNew);
    d(QStringLiteral("IsEnlarged"), mFields.IsEnlarged);
    d(QStringLiteral("IsRevised"), mFields.IsRevised);
    d(QStringLiteral("RevisedBy"), mFields.RevisedBy);
    d(QStringLiteral("NumVolume"), mFields.NumVolume);
    d(QStringLiteral("EdHasPeriod"), mFields.EdHasPeriod);
    d(QStringLiteral("mYearPrefix"), mYearPrefix);
    d(QStringLiteral("mTokens"), mTokens);
    d(QStringLiteral("mOutputTemplate"),
      mOutputTemplate ? QStringLiteral("OutputTemplate") : QStringLiteral("Nothing"));
    d(QStringLiteral("mYearTemplate"),
      mYearTemplate ? QStringLiteral("OutputTemplateYear") : QStringLiteral("Nothing"));
}

}  // namespace quillo::template_
