#include "references/template/OutputTemplateMultiVol.h"

#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/VbConvert.h"
#include "references/template/Library.h"
#include "services/string/KwString.h"

#include <source_location>

namespace quillo::template_ {

namespace {

const Module kModule("OutputTemplateMultiVol");

kwstring::Main2& multiVolStrings() { return kwstring::instanceFor(context()); }

const QString kMultiVolFlag = QStringLiteral("Multi-vol.");
const QString kSeriesFlag = QStringLiteral("Series");
// What Parse finds after a backspace: the flag secondaryOutput gave.
const QString kFlagSeparator = QString(QChar(8));

// The options' elements: the parts of the statement.
enum OptionElement : qint32 { optTitle = 0, optAuthor = 1, optVolume = 2, optNumber = 3, optVols = 4, optYear = 5 };
constexpr qint32 kLastOption = optYear;

// Engine items of the multi-volume form, and the number of the last one.
enum MultiVolItem : int { mvVolume = 0, mvNumber = 1, mvTitle = 2, mvAuthor = 3, mvVols = 4, mvYear = 5 };
constexpr int kMultiVolLastItem = mvYear;
// The series form has items 0 to 3 (title or editor first, by layout).
constexpr int kSeriesLastItem = 3;

Error noEngine() { return Error::objectNotSet(QStringLiteral("OutputTemplateMultiVol")); }

// The text without trailing blanks and at most one trailing "." or ",".
QString withoutTrailingPunctuation(const QString& str)
{
    return multiVolStrings().removeDelimiters(str, kwstring::postFixOnly);
}

bool isMultiVolBlank(QChar c) { return c.unicode() <= 32; }

QString multiVolTrimmed(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.mid(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text.toString();
}

// The two pieces around the first "by" that stands as a word of its own (at
// the start or after a blank, and before a blank or the end), each trimmed
// of spaces; the whole text and "" when there is none. "Derby" holds no such
// word, so a name or title is not cut inside a word.
StringArray splitAtWordBy(const QString& str)
{
    const QString by = QStringLiteral("by");
    for (qsizetype at = str.indexOf(by); at >= 0; at = str.indexOf(by, at + 1)) {
        const qsizetype after = at + by.size();
        const bool opens = at == 0 || isMultiVolBlank(str.at(at - 1));
        const bool closes = after == str.size() || isMultiVolBlank(str.at(after));
        if (opens && closes)
            return StringArray::fromList(
                {multiVolTrimmed(QStringView(str).left(at)), multiVolTrimmed(QStringView(str).mid(after))});
    }
    return StringArray::fromList({multiVolTrimmed(str), QString()});
}

// The statement in front of the period that opens its last piece (the last
// text between periods that is not blank), without trailing punctuation;
// the whole statement without it when no period comes before that piece.
// "A. B. 12" gives "A. B", "Studies. Vol. 3" gives "Studies. Vol".
QString beforeLastPiece(const QString& str)
{
    qsizetype end = str.size();
    while (end > 0 && (str.at(end - 1) == u'.' || str.at(end - 1) == u' '))
        --end;
    const qsizetype period = end > 0 ? str.lastIndexOf(u'.', end - 1) : -1;
    return withoutTrailingPunctuation(period >= 0 ? str.left(period) : str);
}

bool readsAsNumber(const QString& str) { return vb::IsNumeric(Variant(str)); }

}  // namespace

// ---- Creation and options -------------------------------------------------

void OutputTemplateMultiVol::Initialize(IFormattedStringPtr formattedStr)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    forgetParse();
    f.run([&] { mYearTemplate = std::make_unique<OutputTemplateYear>(); });
    // Both engines render into the formatted text the factory handed in.
    f.run([&] {
        mSeriesOutputTemplate = std::make_unique<OutputTemplate>();
        mSeriesOutputTemplate->Initialize(formattedStr);
    });
    f.run([&] {
        mMultiVolOutputTemplate = std::make_unique<OutputTemplate>();
        mMultiVolOutputTemplate->Initialize(formattedStr);
    });
}

void OutputTemplateMultiVol::requireOptions() const
{
    if (!mSupportSeriesOptions.hasStorage() || !mSupportMultiVolumeOptions.hasStorage())
        throw Error::subscriptOutOfRange(QStringLiteral("OutputTemplateMultiVol"));
}

Array<bool> OutputTemplateMultiVol::SupportSeriesOptions()
{
    return trap(context(), kModule, "SupportSeriesOptions[Get]", {}, this, [&] {
        requireOptions();
        return mSupportSeriesOptions;
    });
}

Array<bool> OutputTemplateMultiVol::SupportMultiVolumeOptions()
{
    return trap(context(), kModule, "SupportMultiVolumeOptions[Get]", {}, this, [&] {
        requireOptions();
        return mSupportMultiVolumeOptions;
    });
}

bool OutputTemplateMultiVol::SupportConcurrentVolsAndTextBoxes()
{
    return trap(context(), kModule, "SupportConcurrentVolsAndTextBoxes[Get]", {}, this,
                [&] { return mSupportMultiVolumeOptions(optYear); });
}

bool OutputTemplateMultiVol::IsSeriesSupported()
{
    return trap(context(), kModule, "IsSeriesSupported[Get]", {}, this, [&] {
        requireOptions();
        return !mAlwaysUseMultiVolTemplate;
    });
}

bool OutputTemplateMultiVol::IsMultiVolSupported()
{
    return trap(context(), kModule, "IsMultiVolSupported[Get]", {}, this, [&] {
        requireOptions();
        return !mAlwaysUseSeriesTemplate;
    });
}

bool OutputTemplateMultiVol::determineIfAlwaysUseMultiVolTemplate()
{
    qint32 i = 0;
    Frame f(context(), kModule, "determineIfAlwaysUseMultiVolTemplate", {}, this);
    f.locals({{"i", i}});
    bool result = false;
    f.run([&] {
        for (i = 0; i <= kLastOption; ++i)
            if (mSupportSeriesOptions(i))
                return;
        result = true;
    });
    return result;
}

bool OutputTemplateMultiVol::determineIfAlwaysUseSeriesTemplate()
{
    qint32 i = 0;
    Frame f(context(), kModule, "determineIfAlwaysUseSeriesTemplate", {}, this);
    f.locals({{"i", i}});
    bool result = false;
    f.run([&] {
        for (i = 0; i <= kLastOption; ++i)
            if (mSupportMultiVolumeOptions(i))
                return;
        result = true;
    });
    return result;
}

void OutputTemplateMultiVol::Add(int index, bool isFormatted, bool isChecking, const QStringList& separators)
{
    trap(context(), kModule, "Add", {{"index", index}, {"isFormatted", isFormatted}, {"isChecking", isChecking}}, this,
         [&] {
             if (!mMultiVolOutputTemplate)
                 throw noEngine();
             mMultiVolOutputTemplate->Add(index, isFormatted, isChecking, separators);
         });
}

void OutputTemplateMultiVol::Add2(int index, bool isFormatted, bool isChecking, const QStringList& separators)
{
    trap(context(), kModule, "Add2", {{"index", index}, {"isFormatted", isFormatted}, {"isChecking", isChecking}}, this,
         [&] {
             if (!mSeriesOutputTemplate)
                 throw noEngine();
             mSeriesOutputTemplate->Add(index, isFormatted, isChecking, separators);
         });
}

void OutputTemplateMultiVol::Reset(const QString& SEPAR, const Array<bool>& theSupportSeriesOptions,
                                   const Array<bool>& theSupportMultiVolumeOptions, const QString& titlePrefix,
                                   qint16 titleFontType, const QString& numberPrefix,
                                   const QString& volumeFootnotePrefix, const QString& authorFootnotePrefix,
                                   const QString& authorBibliographyPrefix, bool prefixedVols)
{
    // The separator texts: every prefix gets its space, even an empty one.
    const QString TSEPR = titlePrefix;
    const QString VOLFO = volumeFootnotePrefix + QLatin1Char(' ');
    const QString NUMST = numberPrefix + QLatin1Char(' ');
    const QString NUMBR = QStringLiteral(", ") + NUMST;
    const QString AUTBI = authorBibliographyPrefix + QLatin1Char(' ');
    const QString AUTHB = QStringLiteral(", ") + AUTBI;
    const QString AUTFO = authorFootnotePrefix + QLatin1Char(' ');
    const QString AUTHF = QStringLiteral(", ") + AUTFO;
    Frame f(context(), kModule, "Reset",
            {{"SEPAR", SEPAR},
             {"theSupportSeriesOptions", theSupportSeriesOptions},
             {"theSupportMultiVolumeOptions", theSupportMultiVolumeOptions},
             {"titlePrefix", titlePrefix},
             {"titleFontType", titleFontType},
             {"numberPrefix", numberPrefix},
             {"volumeFootnotePrefix", volumeFootnotePrefix},
             {"authorFootnotePrefix", authorFootnotePrefix},
             {"authorBibliographyPrefix", authorBibliographyPrefix},
             {"prefixedVols", prefixedVols}},
            this);
    f.locals({{"TSEPR", TSEPR},
              {"VOLFO", VOLFO},
              {"NUMST", NUMST},
              {"NUMBR", NUMBR},
              {"AUTBI", AUTBI},
              {"AUTHB", AUTHB},
              {"AUTFO", AUTFO},
              {"AUTHF", AUTHF}});
    forgetParse();
    f.run([&] {
        mSupportSeriesOptions = theSupportSeriesOptions;
        mSupportMultiVolumeOptions = theSupportMultiVolumeOptions;
    });
    f.run([&] { mAlwaysUseMultiVolTemplate = determineIfAlwaysUseMultiVolTemplate(); });
    f.run([&] { mAlwaysUseSeriesTemplate = determineIfAlwaysUseSeriesTemplate(); });
    f.run([&] {
        mTitleFontType = titleFontType;
        mPrefixedVols = prefixedVols;
    });
    const QString none;
    // Multi-volume rows: lead-in, a separator before each later item, closing;
    // bibliography row first, then the note row where they differ.
    f.run([&] {
        if (!mMultiVolOutputTemplate)
            throw noEngine();
        mMultiVolOutputTemplate->Reset(kMultiVolLastItem);
        Add(mvVolume, false, false,
            {QStringLiteral("Vol. "), NUMBR, TSEPR, AUTHB, SEPAR, SEPAR, none,  // bibliography
             VOLFO, NUMBR, TSEPR, AUTHB, SEPAR, SEPAR, none});                  // note
        Add(mvNumber, false, false, {NUMST, TSEPR, AUTHB, SEPAR, SEPAR, none});
        Add(mvTitle, true, false,
            {none, AUTHB, SEPAR, SEPAR, none,    // bibliography
             none, AUTHF, SEPAR, SEPAR, none});  // note
        Add(mvAuthor, false, false,
            {AUTBI, SEPAR, SEPAR, none,    // bibliography
             AUTFO, SEPAR, SEPAR, none});  // note
        if (mPrefixedVols) {
            Add(mvVols, false, false, {QStringLiteral("Vols. "), none, none});
        } else {
            // The checking row closes a count whose year range is still open.
            Add(mvVols, false, true,
                {none, QStringLiteral(" vols. "), QStringLiteral(" vols."),                      // ordinary
                 none, QStringLiteral(" vols. to date. "), QStringLiteral(" vols. to date.")});  // checking
        }
        Add(mvYear, false, false, {none, none});
    });
    // Series rows; the checking rows name a compiler instead of an editor.
    f.run([&] {
        if (!mSeriesOutputTemplate)
            throw noEngine();
        mSeriesOutputTemplate->Reset(kSeriesLastItem);
        if (!mAlwaysUseSeriesTemplate) {
            // Title, editor, volume, number.
            Add2(0, false, true,
                 {none, QStringLiteral(", ed. "), QStringLiteral(", vol. "), NUMBR, none,      // editor
                  none, QStringLiteral(", comp. "), QStringLiteral(", vol. "), NUMBR, none});  // compiler
            Add2(1, false, true,
                 {QStringLiteral(", ed. "), QStringLiteral(", vol. "), NUMBR, none,      // editor
                  QStringLiteral(", comp. "), QStringLiteral(", vol. "), NUMBR, none});  // compiler
            Add2(2, false, false, {VOLFO, NUMBR, none});
            Add2(3, false, false, {NUMST, none});
        } else {
            // Editor, title (formatted), volume, number.
            Add2(0, false, true,
                 {none, QStringLiteral(", ed. "), QStringLiteral(", ed. vol "), QStringLiteral(", ed. "),
                  QStringLiteral(", ed."),  // editor
                  none, QStringLiteral(", comp. "), QStringLiteral(", comp. vol "), QStringLiteral(", comp. "),
                  QStringLiteral(", comp.")});  // compiler
            Add2(1, true, false, {none, QStringLiteral("; vol "), QStringLiteral(", "), none});
            Add2(2, false, false, {VOLFO, NUMBR, none});
            Add2(3, false, false, {none, none});
        }
    });
}

// ---- Rendering ------------------------------------------------------------

bool OutputTemplateMultiVol::useMultiVol()
{
    return trap(context(), kModule, "useMultiVol", {}, this, [&] { return mIsMultiVol || mAlwaysUseMultiVolTemplate; });
}

QList<bool> OutputTemplateMultiVol::seriesCheckingArray()
{
    Array<bool> retValue(0, kSeriesLastItem);
    Frame f(context(), kModule, "seriesCheckingArray[Get]", {}, this);
    f.locals({{"retValue", retValue}});
    f.run([&] {
        retValue(0) = mIsCompiler;
        // In the second layout the editor is item 0 alone.
        retValue(1) = mAlwaysUseSeriesTemplate ? false : mIsCompiler;
    });
    return retValue.values();
}

QList<bool> OutputTemplateMultiVol::multiVolCheckingArray()
{
    Array<bool> retValue(0, kMultiVolLastItem);
    Frame f(context(), kModule, "multiVolCheckingArray[Get]", {}, this);
    f.locals({{"retValue", retValue}});
    f.run([&] {
        // A year range still open ("1950-") closes the count with "vols. to date.".
        if (!mPrefixedVols)
            retValue(mvVols) = multiVolStrings().endsWith(mYear, QStringLiteral("-"));
    });
    return retValue.values();
}

void OutputTemplateMultiVol::ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion)
{
    trap(context(), kModule, "ToFormattedString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}},
         this, [&] {
             requireOptions();
             if (!mMultiVolOutputTemplate || !mSeriesOutputTemplate)
                 throw noEngine();
             if (useMultiVol())
                 mMultiVolOutputTemplate->ToFormattedString(formattedStr, *this, shortenedVersion, isFootnote,
                                                            multiVolCheckingArray());
             else
                 mSeriesOutputTemplate->ToFormattedString(formattedStr, *this, shortenedVersion, isFootnote,
                                                          seriesCheckingArray());
         });
}

QString OutputTemplateMultiVol::toString(bool isFootnote, bool shortenedVersion)
{
    return trap(context(), kModule, "toString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}},
                this, [&] {
                    requireOptions();
                    if (!mMultiVolOutputTemplate || !mSeriesOutputTemplate)
                        throw noEngine();
                    if (useMultiVol())
                        return mMultiVolOutputTemplate->toString(*this, shortenedVersion, isFootnote,
                                                                 multiVolCheckingArray());
                    return mSeriesOutputTemplate->toString(*this, shortenedVersion, isFootnote, seriesCheckingArray());
                });
}

QString OutputTemplateMultiVol::toMergedString(const QString& str)
{
    return trap(context(), kModule, "toMergedString", {{"str", str}}, this, [&] {
        mVolume = str;
        return toString(false, false);
    });
}

QString OutputTemplateMultiVol::secondaryOutput()
{
    return trap(context(), kModule, "secondaryOutput[Get]", {}, this,
                [&] { return mIsMultiVol ? kMultiVolFlag : kSeriesFlag; });
}

bool OutputTemplateMultiVol::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                                   QList<IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Array<bool> supportOptions;
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"items", items}, {"shortenedVersion", shortenedVersion}}, this);
    f.locals({{"supportOptions", supportOptions}});
    f.run([&] {
        if (useMultiVol()) {
            supportOptions = SupportMultiVolumeOptions();
            // A count of volumes the style does not write beside the other
            // parts stands alone with its year. The title is written whatever
            // option 0 says.
            if (getVols(supportOptions).isEmpty() || SupportConcurrentVolsAndTextBoxes()) {
                plainItem(items, mvVolume) = getVolume(supportOptions);
                plainItem(items, mvNumber) = getNumber(supportOptions);
                formattedItem(formattedItems, mvTitle).add(mTitle, mTitleFontType);
                plainItem(items, mvAuthor) = getAuthor(supportOptions);
            }
            plainItem(items, mvVols) = getVols(supportOptions);
            plainItem(items, mvYear) = getYear(supportOptions);
        } else if (mAlwaysUseSeriesTemplate) {
            supportOptions = SupportSeriesOptions();
            plainItem(items, 0) = getAuthor(supportOptions);
            formattedItem(formattedItems, 1).add(getTitle(supportOptions), mTitleFontType);
            plainItem(items, 2) = getVolume(supportOptions);
            plainItem(items, 3) = getNumber(supportOptions);
        } else {
            supportOptions = SupportSeriesOptions();
            plainItem(items, 0) = getTitle(supportOptions);
            plainItem(items, 1) = getAuthor(supportOptions);
            plainItem(items, 2) = getVolume(supportOptions);
            plainItem(items, 3) = getNumber(supportOptions);
        }
    });
    return false;
}

QString OutputTemplateMultiVol::getTitle(const Array<bool>& supportOptions)
{
    return trap(context(), kModule, "getTitle", {{"supportOptions", supportOptions}}, this,
                [&] { return supportOptions(optTitle) ? mTitle : QString(); });
}

QString OutputTemplateMultiVol::getAuthor(const Array<bool>& supportOptions)
{
    return trap(context(), kModule, "getAuthor", {{"supportOptions", supportOptions}}, this,
                [&] { return supportOptions(optAuthor) ? mAuthor : QString(); });
}

QString OutputTemplateMultiVol::getVolume(const Array<bool>& supportOptions)
{
    return trap(context(), kModule, "getVolume", {{"supportOptions", supportOptions}}, this,
                [&] { return supportOptions(optVolume) ? mVolume : QString(); });
}

QString OutputTemplateMultiVol::getNumber(const Array<bool>& supportOptions)
{
    return trap(context(), kModule, "getNumber", {{"supportOptions", supportOptions}}, this,
                [&] { return supportOptions(optNumber) ? mNumber : QString(); });
}

QString OutputTemplateMultiVol::getVols(const Array<bool>& supportOptions)
{
    return trap(context(), kModule, "getVols", {{"supportOptions", supportOptions}}, this, [&] {
        if (!supportOptions(optVols) || mVols.isEmpty())
            return QString();
        // "12" becomes the range "1-12" in a style that writes "Vols. 1-12".
        return mPrefixedVols ? QStringLiteral("1-") + mVols : mVols;
    });
}

QString OutputTemplateMultiVol::getYear(const Array<bool>& supportOptions)
{
    return trap(context(), kModule, "getYear", {{"supportOptions", supportOptions}}, this,
                [&] { return supportOptions(optYear) ? mYear : QString(); });
}

// ---- Parsing --------------------------------------------------------------

void OutputTemplateMultiVol::Parse(QString& str, const QString& previousStr)
{
    StringArray words;
    Frame f(context(), kModule, "Parse", {{"str", str}, {"previousStr", previousStr}}, this);
    f.locals({{"words", words}});
    if (mParsed && mParsed->typed == str && mParsed->alwaysSeries == mAlwaysUseSeriesTemplate) {
        str = mParsed->left;
        return;
    }
    forgetParse();
    const QString typed = str;
    // Each step under the trap, noting whether all of them ran through.
    bool clean = true;
    auto step = [&](auto&& body, std::source_location where = std::source_location::current()) {
        bool done = false;
        f.run(
            [&] {
                body();
                done = true;
            },
            where);
        clean = clean && done;
    };
    // The statement, and the flag after a backspace that overrides the form.
    step([&] { words = multiVolStrings().parseString(str, kFlagSeparator, 2); });
    step([&] {
        str = multiVolStrings().trimSpaces(words(0));
        mIsMultiVol = false;
    });
    step([&] { parseAndRemoveYear(str); });
    step([&] { parseAndRemoveVols(str); });
    bool multiVolume = false;
    step([&] { multiVolume = isVolumeToken(str) && !mAlwaysUseSeriesTemplate; });
    if (multiVolume) {
        step([&] { mIsMultiVol = true; });
        step([&] { multiVolParseAndRemoveVol(str); });
        step([&] { multiVolParseAndRemoveAuthor(str); });
        step([&] { multiVolParseAndRememoveNumber(str); });
        step([&] { multiVolParseAndRemoveTitle(str); });
    } else {
        step([&] { seriesParseAndRemoveNumber(str); });
        step([&] { seriesParseAndRemoveVol(str); });
        step([&] { seriesParseAndRemoveAuthor(str); });
        step([&] {
            multiVolStrings().removeAfter(str, QStringLiteral(";"), true);
            mTitle = str;
        });
    }
    step([&] {
        if (!words(1).isEmpty())
            mIsMultiVol = words(1) == kMultiVolFlag;
    });
    if (clean && !f.left())
        mParsed = ParsedStatement{typed, str, mAlwaysUseSeriesTemplate};
}

bool OutputTemplateMultiVol::isVolumeToken(QString str)
{
    return trap(context(), kModule, "isVolumeToken", {{"str", str}}, this, [&] {
        str.remove(u'-');
        str.remove(u',');
        QString digits = str;
        digits.removeIf(isBlank);  // "2, 3" reads as a number once "-", "," and blanks are gone
        const bool number = readsAsNumber(digits);
        const bool lowerVol = multiVolStrings().startsWith(str, QStringLiteral("vol."));
        const bool upperVol = multiVolStrings().startsWith(str, QStringLiteral("Vol."));
        return number || lowerVol || upperVol;
    });
}

void OutputTemplateMultiVol::parseAndRemoveYear(QString& str)
{
    forgetParse();
    StringArray words;
    QString possibleYear;
    StringArray years;
    Frame f(context(), kModule, "parseAndRemoveYear", {{"str", str}}, this);
    f.locals({{"words", words}, {"possibleYear", possibleYear}, {"years", years}});
    f.run([&] {
        words = multiVolStrings().parseString(str, QStringLiteral(" "), -1);
        possibleYear = words(words.uBound());
        years = multiVolStrings().parseString(possibleYear, QStringLiteral("-"), 2);
        if (!mYearTemplate)
            throw noEngine();
        // A year before the "-" and a number, or nothing, after it. Anything
        // else leaves the statement, and no year of an earlier one survives.
        const bool isRange = years(1).isEmpty() || readsAsNumber(years(1));
        if (!mYearTemplate->isYear(years(0)) || !isRange) {
            mYear.clear();
            return;
        }
        mYear = possibleYear;
        mIsMultiVol = true;
        // The other words joined by single spaces.
        QList<QString> pieces = words.values();
        pieces.removeLast();
        str = pieces.join(QLatin1Char(' '));
    });
}

void OutputTemplateMultiVol::parseAndRemoveVols(QString& str)
{
    forgetParse();
    qint32 index = 1;
    StringArray words;
    qint32 prevIndex = 0;
    Frame f(context(), kModule, "parseAndRemoveVols", {{"str", str}}, this);
    f.locals({{"index", index}, {"words", words}, {"prevIndex", prevIndex}});
    f.run([&] {
        // Positions count from 1; the marker is found in any letter case.
        index = 1;
        if (!multiVolStrings().hasString(str, QStringLiteral("vols."), index))
            index = 0;
        mVols.clear();
        if (index == 0)
            return;
        if (index == 1) {
            // "Vols. 1-3" gives "3", "vols. 5" gives "5".
            words = multiVolStrings().parseString(str, QStringLiteral(" "), 2);
            const StringArray range = multiVolStrings().parseString(words(1), QStringLiteral("-"), 2);
            mVols = range(1).isEmpty() ? range(0) : range(1);
            str.clear();
        } else {
            // The count is the word before the marker: from the last space at
            // or before index - 2 up to the marker.
            const qint32 searchFrom = index - 2;
            prevIndex = searchFrom >= 1 ? qint32(str.lastIndexOf(u' ', searchFrom - 1)) + 1 : 0;
            QString count = str.mid(prevIndex, index - 1 - prevIndex);
            while (count.endsWith(u' '))
                count.chop(1);
            mVols = count;
            str = prevIndex <= 1 ? QString() : str.left(prevIndex - 1);
        }
        mIsMultiVol = true;
    });
}

void OutputTemplateMultiVol::multiVolParseAndRemoveVol(QString& str)
{
    forgetParse();
    StringArray words;
    Frame f(context(), kModule, "multiVolParseAndRemoveVol", {{"str", str}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        if (!multiVolStrings().removePrefix2(str, QStringLiteral("vol.")) &&
            !multiVolStrings().removePrefix2(str, QStringLiteral("Vol."))) {
            mVolume.clear();
            return;
        }
        words = multiVolStrings().parseString(str, QStringLiteral(" "), 2);
        QString word = words(0);
        if (word.contains(u'-') || word.contains(u',')) {
            // A range or a list, as typed.
            multiVolStrings().removePostfix2(word, QStringLiteral(","));
            mVolume = word;
        } else {
            word = withoutTrailingPunctuation(word);
            mVolume = RomanToArabic(word);
            if (mVolume.isEmpty() || mVolume == QLatin1String("0"))
                mVolume = word;
        }
        str = words(1);
    });
}

void OutputTemplateMultiVol::multiVolParseAndRemoveAuthor(QString& str)
{
    forgetParse();
    StringArray words;
    Frame f(context(), kModule, "multiVolParseAndRemoveAuthor", {{"str", str}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        // The first marker found, in this order; a marker is found when text follows it.
        words = multiVolStrings().parseString(str, QStringLiteral(", edited by"), 2);
        if (words(1).isEmpty())
            words = splitAtWordBy(str);
        if (words(1).isEmpty())
            words = multiVolStrings().parseString(str, QStringLiteral("Ed."), 2);
        if (words(1).isEmpty())
            words = multiVolStrings().parseString(str, QStringLiteral("ed."), 2);
        mAuthor = withoutTrailingPunctuation(words(1));
        str = withoutTrailingPunctuation(words(0));
    });
}

void OutputTemplateMultiVol::multiVolParseAndRememoveNumber(QString& str)
{
    forgetParse();
    StringArray words;
    Frame f(context(), kModule, "multiVolParseAndRememoveNumber", {{"str", str}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        if (!multiVolStrings().removePrefix2(str, QStringLiteral("no.")) &&
            !multiVolStrings().removePrefix2(str, QStringLiteral("bk."))) {
            mNumber.clear();
            return;
        }
        words = multiVolStrings().parseString(str, QStringLiteral(" "), 2);
        QString word = withoutTrailingPunctuation(words(0));
        mNumber = RomanToArabic(word);
        str = words(1);
    });
}

void OutputTemplateMultiVol::multiVolParseAndRemoveTitle(QString& str)
{
    forgetParse();
    trap(context(), kModule, "multiVolParseAndRemoveTitle", {{"str", str}}, this, [&] {
        multiVolStrings().removePrefix2(str, QStringLiteral("of "));
        mTitle = str;
        str.clear();
    });
}

void OutputTemplateMultiVol::seriesParseAndRemoveNumber(QString& str)
{
    forgetParse();
    StringArray words;
    QString possibleNumber;
    Frame f(context(), kModule, "seriesParseAndRemoveNumber", {{"str", str}}, this);
    f.locals({{"words", words}, {"possibleNumber", possibleNumber}});
    f.run([&] {
        words = multiVolStrings().parseString(str, QStringLiteral("no."), 2);
        if (!words(1).isEmpty()) {
            QString number = words(1);
            mNumber = RomanToArabic(number);
            str = withoutTrailingPunctuation(words(0));
            return;
        }
        // The last piece between periods as a number or a numeral.
        words = multiVolStrings().parseString(str, QStringLiteral("."), -1);
        const qint32 last = words.uBound();
        possibleNumber = words(last);
        if (last >= 1 && multiVolStrings().endsWith(words(last - 1), QStringLiteral("vol"))) {
            mNumber.clear();
            return;
        }
        // What stays once the number is gone; a number right after a volume
        // word ("Studies. Vol. 3") is the volume step's.
        const QString rest = beforeLastPiece(str);
        if (multiVolStrings().endsWith(rest, QStringLiteral("ol"))) {
            mNumber.clear();
            return;
        }
        if (CommonTestingFunctions::isRomanNumeral(possibleNumber)) {
            mNumber = RomanToArabic(possibleNumber);
            str = rest;
        } else if (readsAsNumber(possibleNumber)) {
            mNumber = possibleNumber;
            str = rest;
        } else {
            mNumber.clear();
        }
    });
}

void OutputTemplateMultiVol::seriesParseAndRemoveVol(QString& str)
{
    forgetParse();
    StringArray words;
    Frame f(context(), kModule, "seriesParseAndRemoveVol", {{"str", str}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        for (const char* marker : {"vol.", "Vol.", "vol", "Vol"}) {
            words = multiVolStrings().parseString(str, QString::fromLatin1(marker), 2);
            if (!words(1).isEmpty())
                break;
        }
        QString volume = words(1);
        mVolume = RomanToArabic(volume);
        str = withoutTrailingPunctuation(words(0));
    });
}

void OutputTemplateMultiVol::seriesParseAndRemoveAuthor(QString& str)
{
    forgetParse();
    StringArray words;
    Frame f(context(), kModule, "seriesParseAndRemoveAuthor", {{"str", str}}, this);
    f.locals({{"words", words}});
    f.run([&] {
        // A compiler always follows the title.
        words = multiVolStrings().parseString(str, QStringLiteral("comp."), 2);
        if (!words(1).isEmpty()) {
            mAuthor = words(1);
            mIsCompiler = true;
            str = withoutTrailingPunctuation(words(0));
            return;
        }
        mIsCompiler = false;
        words = multiVolStrings().parseString(str, QStringLiteral("ed."), 2);
        if (words(1).isEmpty()) {
            mAuthor.clear();
            return;
        }
        // "K. Editor, ed. Studies in History; vol 3": the editor comes first
        // when the statement holds a ";".
        const bool editorFirst = str.contains(u';');
        mAuthor = withoutTrailingPunctuation(editorFirst ? words(0) : words(1));
        str = withoutTrailingPunctuation(editorFirst ? words(1) : words(0));
    });
}

QString OutputTemplateMultiVol::RomanToArabic(QString& roman)
{
    qint32 i = 0;
    QString ch;
    qint32 result = 0;
    qint32 new_value = 0;
    qint32 old_value = 1000;
    Frame f(context(), kModule, "RomanToArabic", {{"roman", roman}}, this);
    f.locals({{"i", i}, {"ch", ch}, {"result", result}, {"new_value", new_value}, {"old_value", old_value}});
    QString value = roman;
    f.run([&] {
        // Numbers, "" and any text that is no numeral come back as typed.
        if (roman.isEmpty() || readsAsNumber(roman) || !CommonTestingFunctions::isRomanNumeral(roman))
            return;
        roman = roman.toUpper();
        result = 0;
        old_value = 1000;
        new_value = 0;
        for (i = 0; i < roman.size(); ++i) {
            ch = roman.mid(i, 1);
            switch (ch.at(0).unicode()) {
            case u'I':
                new_value = 1;
                break;
            case u'V':
                new_value = 5;
                break;
            case u'X':
                new_value = 10;
                break;
            case u'L':
                new_value = 50;
                break;
            case u'C':
                new_value = 100;
                break;
            case u'D':
                new_value = 500;
                break;
            case u'M':
                new_value = 1000;
                break;
            default:
                break;  // counts again as the letter before it
            }
            // A smaller letter before a larger one subtracts: "IV" is 4.
            if (old_value < new_value)
                result += new_value - 2 * old_value;
            else
                result += new_value;
            old_value = new_value;
        }
        value = QString::number(result);
    });
    return value;
}

void OutputTemplateMultiVol::dumpModuleVariables(DumpVariables& d) const
{
    auto objectName = [](bool set, const char* name) {
        return set ? QString::fromLatin1(name) : QStringLiteral("Nothing");
    };
    d(QStringLiteral("mSupportSeriesOptions"), mSupportSeriesOptions);
    d(QStringLiteral("mSupportMultiVolumeOptions"), mSupportMultiVolumeOptions);
    d(QStringLiteral("IsMultiVol"), mIsMultiVol);
    d(QStringLiteral("isCompiler"), mIsCompiler);
    d(QStringLiteral("Volume"), mVolume);
    d(QStringLiteral("Number"), mNumber);
    d(QStringLiteral("title"), mTitle);
    d(QStringLiteral("author"), mAuthor);
    d(QStringLiteral("Vols"), mVols);
    d(QStringLiteral("Year"), mYear);
    d(QStringLiteral("mAlwaysUseMultiVolTemplate"), mAlwaysUseMultiVolTemplate);
    d(QStringLiteral("mAlwaysUseSeriesTemplate"), mAlwaysUseSeriesTemplate);
    d(QStringLiteral("mPrefixedVols"), mPrefixedVols);
    d(QStringLiteral("mTitleFontType"), mTitleFontType);
    d(QStringLiteral("mSeriesOutputTemplate"), objectName(bool(mSeriesOutputTemplate), "OutputTemplate"));
    d(QStringLiteral("mMultiVolOutputTemplate"), objectName(bool(mMultiVolOutputTemplate), "OutputTemplate"));
    d(QStringLiteral("mYearTemplate"), objectName(bool(mYearTemplate), "OutputTemplateYear"));
}

}  // namespace quillo::template_
