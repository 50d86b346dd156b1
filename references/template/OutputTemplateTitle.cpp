#include "references/template/OutputTemplateTitle.h"

#include "common/runtime/LanguageExtensions.h"
#include "helpers/ui/CommonTestingFunctions.h"
#include "platform/automation/Error.h"
#include "platform/automation/RequiredAs.h"
#include "references/template/Library.h"
#include "references/template/TemplateText.h"
#include "services/string/KwString.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace quillo::template_ {

namespace {

const Module kModule("OutputTemplateTitle");

kwstring::Main2& titleStrings() { return kwstring::instanceFor(context()); }

bool isTitleBlank(QChar c) { return c.unicode() <= 32; }

bool startsWithCapital(const QString& word) { return !word.isEmpty() && word.front().isUpper(); }

// A particle typed in lower case between two words typed with a capital is
// part of a person's name ("Simon de Colines", "Leonardo da Vinci", "Ludwig
// van Beethoven"): headline style leaves it as typed.
bool isNameParticleAt(const QStringList& words, qsizetype i)
{
    static const QSet<QString> particles{QStringLiteral("da"),  QStringLiteral("de"),    QStringLiteral("di"),
                                         QStringLiteral("del"), QStringLiteral("della"), QStringLiteral("des"),
                                         QStringLiteral("du"),  QStringLiteral("la"),    QStringLiteral("le"),
                                         QStringLiteral("van"), QStringLiteral("von")};
    return i > 0 && i + 1 < words.size() && particles.contains(words.at(i)) && startsWithCapital(words.at(i - 1)) &&
           startsWithCapital(words.at(i + 1));
}

// A capital letter typed alone after a noun that a letter designates is
// that designation, no article ("Type A Personality", "Vitamin A", "Appendix
// A", "Hepatitis B"): headline style leaves it as typed.
bool isLetterDesignationAt(const QStringList& words, qsizetype i)
{
    static const QSet<QString> designated{
        QStringLiteral("type"),    QStringLiteral("types"),     QStringLiteral("vitamin"),  QStringLiteral("group"),
        QStringLiteral("class"),   QStringLiteral("hepatitis"), QStringLiteral("appendix"), QStringLiteral("plan"),
        QStringLiteral("grade"),   QStringLiteral("category"),  QStringLiteral("phase"),    QStringLiteral("schedule"),
        QStringLiteral("exhibit"), QStringLiteral("factor"),    QStringLiteral("blood")};
    return i > 0 && words.at(i) == QLatin1String("A") && designated.contains(words.at(i - 1).toLower());
}

// Whether the words hold one of the English words no other language of the
// titles we meet writes ("the", "and", "of"): a title holding one is in
// English, whatever name particles stand in it.
bool holdsEnglishWord(const QStringList& words)
{
    return std::any_of(words.cbegin(), words.cend(), [](const QString& word) {
        const QString lower = word.toLower();
        return lower == QLatin1String("the") || lower == QLatin1String("and") || lower == QLatin1String("of");
    });
}

}  // namespace

const QStringList& OutputTemplateTitle::periodicalTitleTypes()
{
    static const QStringList types{QStringLiteral("Abstract"),
                                   QStringLiteral("Editorial"),
                                   QStringLiteral("Electronic version"),
                                   kEnglishTranslation,
                                   QStringLiteral("Letter to the editor"),
                                   QStringLiteral("Monograph"),
                                   QStringLiteral("Special issue"),
                                   QStringLiteral("Special section"),
                                   QStringLiteral("Supplemental material")};
    return types;
}

QStringList OutputTemplateTitle::words(const QString& str)
{
    // A single word without blanks splits into itself (most calls test one
    // word); anything else goes through the string library's splitter.
    if (!str.isEmpty() && std::none_of(str.cbegin(), str.cend(), isTitleBlank))
        return {str};
    return titleStrings().parseString(str, QStringLiteral(" "), -1).values();
}

void OutputTemplateTitle::Initialize(IFormattedStringPtr formattedStr)
{
    Frame f(context(), kModule, "Initialize", {}, this);
    f.run([&] {
        mOutputTemplate = std::make_unique<OutputTemplate>();
        mOutputTemplate->Initialize(std::move(formattedStr));
    });
}

void OutputTemplateTitle::Add(int index, bool isFormatted, const QStringList& separators)
{
    if (!mOutputTemplate)
        throw Error::objectNotSet(QStringLiteral("OutputTemplateTitle"));
    mOutputTemplate->Add(index, isFormatted, false, separators);
}

void OutputTemplateTitle::Reset(const TitleTemplateOptions& options)
{
    QString TR_ST;
    QString TRANS;
    QString TR_ND;
    QList<qint16> separatorFonts;
    Frame f(context(), kModule, "Reset",
            {{"useItalicFont", options.useItalicFont},
             {"squareBracketsForTranslation", options.squareBracketsForTranslation},
             {"sentenceCapitalization", options.sentenceCapitalization},
             {"capitalizeHyphenatedWord", options.capitalizeHyphenatedWord},
             {"BookAndArticleRule", options.BookAndArticleRule},
             {"SupportPeriodicalTypes", options.SupportPeriodicalTypes},
             {"supportBookTypes", options.supportBookTypes}},
            this);
    f.locals({{"TR_ST", TR_ST}, {"TRANS", TRANS}, {"TR_ND", TR_ND}});
    f.run([&] {
        mFontType = options.useItalicFont ? 1 : 2;
        mSentenceCapitalization = options.sentenceCapitalization;
        mCapitalizeHyphenatedWord = options.capitalizeHyphenatedWord;
        mLowerEveryPreposition = options.lowerEveryPreposition;
        mCapitalizeSubtitle = options.capitalizeSubtitle;
        mCapitalizeAfterEmDash = options.capitalizeAfterEmDash;
        mBookAndArticleRule = options.BookAndArticleRule;
        mSupportPeriodicalTypes = options.SupportPeriodicalTypes;
        mSupportBookTypes = options.supportBookTypes;
        const bool square = options.squareBracketsForTranslation;
        TR_ST = square ? QStringLiteral("[") : QStringLiteral("(");
        TRANS = square ? QStringLiteral(" [") : QStringLiteral(" (");
        TR_ND = square ? QStringLiteral("]") : QStringLiteral(")");
        mSquareBracketsForTranslation = square;
        // The colon before the subtitle takes the title's format; the
        // bracket before the addition and the closing text are plain.
        separatorFonts = {0, qint16(mFontType), 0, 0};
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplateTitle"));
        mOutputTemplate->Reset(2, separatorFonts);
        Add(0, true, {QString(), QStringLiteral(": "), TRANS, QString()});
        Add(1, true, {QString(), TRANS, QString()});
        Add(2, false, {TR_ST, TR_ND});
    });
}

void OutputTemplateTitle::ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion)
{
    Frame f(context(), kModule, "ToFormattedString",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    f.run([&] {
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplateTitle"));
        mOutputTemplate->ToFormattedString(formattedStr, *this, shortenedVersion, isFootnote);
    });
}

QString OutputTemplateTitle::toString(bool isFootnote, bool shortenedVersion)
{
    Frame f(context(), kModule, "toString", {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    QString result;
    f.run([&] {
        if (!mOutputTemplate)
            throw Error::objectNotSet(QStringLiteral("OutputTemplateTitle"));
        result = mOutputTemplate->toString(*this, shortenedVersion, isFootnote);
    });
    return result;
}

bool OutputTemplateTitle::ToFormattedStringImpl(bool isFootnote, QStringList& items,
                                                QList<IFormattedStringPtr>& formattedItems, bool shortenedVersion)
{
    Frame f(context(), kModule, "ToFormattedStringImpl",
            {{"isFootnote", isFootnote}, {"shortenedVersion", shortenedVersion}}, this);
    f.run([&] {
        // One language answer for all three parts.
        const bool englishTitle =
            isEnglishTitle(mTitle + QLatin1Char(' ') + mSubTitle + QLatin1Char(' ') + mTranslation);
        formattedItem(formattedItems, 0).add(formatRule(mTitle, englishTitle), qint16(mFontType));
        formattedItem(formattedItems, 1).add(formatRule(mSubTitle, englishTitle, true), qint16(mFontType));
        plainItem(items, 2) = formatRule(mTranslation, englishTitle);
    });
    return false;
}

void OutputTemplateTitle::parseAndRemoveTranslation(QString& text)
{
    Frame f(context(), kModule, "parseAndRemoveTranslation", {{"text", text}}, this);
    f.run([&] {
        // ")" is tried first; only one closing bracket is removed.
        qsizetype open = -1;
        if (titleStrings().removePostfix2(text, QStringLiteral(")")))
            open = text.lastIndexOf(QLatin1Char('('));
        else if (titleStrings().removePostfix2(text, QStringLiteral("]")))
            open = text.lastIndexOf(QLatin1Char('['));
        if (open < 0) {
            mTranslation = QString();
            return;
        }
        mTranslation = text.mid(open + 1);
        qsizetype end = open;
        while (end > 0 && isTitleBlank(text.at(end - 1)))
            --end;
        text.truncate(end);
    });
}

void OutputTemplateTitle::Parse(QString& str, const QString& previousStr)
{
    Frame f(context(), kModule, "Parse", {{"str", str}, {"previousStr", previousStr}}, this);
    f.run([&] { str = titleStrings().trimSpaces(str); });
    f.run([&] { parseAndRemoveTranslation(str); });
    f.run([&] {
        const StringArray parts = titleStrings().parseString(str, QStringLiteral(": "), 2);
        mTitle = parts.values().value(0);
        mSubTitle = parts.values().value(1);
    });
}

QStringList OutputTemplateTitle::SupportedTitleTypes(bool supportBookTypes)
{
    Frame f(context(), kModule, "SupportedTitleTypes", {{"supportBookTypes", supportBookTypes}}, this);
    QStringList result;
    f.run([&] {
        // The kept list answers the argument it was built from; the nine
        // periodical types answer every argument. Asked with the other
        // argument (a style with or without book types, on a template that
        // outlives styles), the list is built again for it.
        const bool kept = !isEmptyArrayString(context(), mWords) &&
                          (mWordsArePeriodical || supportBookTypes == mWordsSupportBookTypes);
        if (!kept) {
            QStringList list;
            mWordsArePeriodical = mSupportPeriodicalTypes;
            if (mSupportPeriodicalTypes) {
                list = periodicalTitleTypes();
            } else {
                mSupportBookTypes = supportBookTypes;
                list = supportBookTypes ? QStringList{kEnglishTranslation, QStringLiteral("Monograph")}
                                        : QStringList{kEnglishTranslation};
            }
            mWordsSupportBookTypes = supportBookTypes;
            mWords = StringArray::fromList(list);
        }
        result = mWords.values();
    });
    return result;
}

std::optional<QString> OutputTemplateTitle::listedTitleType(const QString& text)
{
    const QString wanted = lowerUnits(text);
    for (const QString& type : SupportedTitleTypes(mSupportBookTypes))
        if (lowerUnits(type) == wanted)
            return type;
    return std::nullopt;
}

QString OutputTemplateTitle::TitleType()
{
    Frame f(context(), kModule, "TitleType", {}, this);
    QString result = kEnglishTranslation;
    f.run([&] {
        if (const auto type = listedTitleType(mTranslation))
            result = *type;
    });
    return result;
}

void OutputTemplateTitle::setTitleType(const QString& value)
{
    Frame f(context(), kModule, "TitleType", {{"value", value}}, this);
    f.run([&] {
        if (const auto type = listedTitleType(value))
            mTranslation = *type;
    });
}

// ---- Capitalisation -----------------------------------------------------

bool OutputTemplateTitle::isAcronym(const QString& str)
{
    if (str.size() < 2)
        return false;
    return str.at(0).toUpper() == str.at(0) && str.at(1).toUpper() == str.at(1);
}

QString OutputTemplateTitle::capitalize(QString& str, bool doCapitalization)
{
    Frame f(context(), kModule, "capitalize", {{"str", str}, {"doCapitalization", doCapitalization}}, this);
    f.run([&] {
        if (str.isEmpty())
            return;
        const QChar first = doCapitalization ? str.at(0).toUpper() : str.at(0).toLower();
        if (first != str.at(0))
            str[0] = first;
    });
    return str;
}

bool OutputTemplateTitle::isEnglishTitle(const QString& str)
{
    QStringList list;
    Frame f(context(), kModule, "isEnglishTitle", {{"str", str}}, this);
    f.locals({{"words", list}});
    bool result = true;
    f.run([&] {
        if (!mTwoLetterLookup) {
            mTwoLetterLookup =
                QSet<QString>{QStringLiteral("da"), QStringLiteral("de"), QStringLiteral("di"), QStringLiteral("et"),
                              QStringLiteral("en"), QStringLiteral("id"), QStringLiteral("la"), QStringLiteral("le")};
            mThreeLetterLookup = QSet<QString>{QStringLiteral("del"), QStringLiteral("dem"), QStringLiteral("des"),
                                               QStringLiteral("die"), QStringLiteral("een"), QStringLiteral("ein"),
                                               QStringLiteral("est"), QStringLiteral("het"), QStringLiteral("mit"),
                                               QStringLiteral("nur"), QStringLiteral("und")};
        }
        list = words(str);
        const bool english = holdsEnglishWord(list);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString& word = list.at(i);
            // "Simon de Colines and the culture of the book": a name's
            // particle in an English title.
            if (english && isNameParticleAt(list, i))
                continue;
            // A word typed in capitals is an acronym ("An MIT Perspective"),
            // never a particle of another language.
            if (word.size() > 1 && word.toUpper() == word && word.toLower() != word)
                continue;
            const QString lower = lowerUnits(word);
            // The apostrophe is U+0027 only.
            // A conjunction or preposition of one letter typed in lower case
            // ("e", "i", "w", "y", "z") is no English word; the pronoun "I"
            // is typed as a capital.
            static const QSet<QString> oneLetter{QStringLiteral("e"), QStringLiteral("i"), QStringLiteral("w"),
                                                 QStringLiteral("y"), QStringLiteral("z")};
            const bool foreign = oneLetter.contains(word) || titleStrings().startsWith(lower, QStringLiteral("l'")) ||
                                 titleStrings().startsWith(lower, QStringLiteral("d'")) ||
                                 (lower.size() == 2 && mTwoLetterLookup->contains(lower)) ||
                                 (lower.size() == 3 && mThreeLetterLookup->contains(lower)) ||
                                 (lower.size() == 5 && lower == QLatin1String("della")) ||
                                 lower == QLatin1String("voor");
            if (foreign) {
                result = false;
                return;
            }
        }
    });
    return result;
}

bool OutputTemplateTitle::isMinorWord(const QString& str)
{
    // By length first, then by the first letter, then the whole word.
    auto is = [&](std::initializer_list<const char*> list) {
        for (const char* w : list)
            if (str == QLatin1String(w))
                return true;
        return false;
    };
    switch (str.size()) {
    case 1:
        return str == QLatin1String("a");
    case 2:
        switch (str.at(0).unicode()) {
        case 'a':
            return is({"an", "as", "at"});
        case 'b':
            return str == QLatin1String("by");
        case 'i':
            return str == QLatin1String("in");
        case 'o':
            return is({"of", "on", "or"});
        case 's':
            return str == QLatin1String("so");
        case 't':
            return str == QLatin1String("to");
        default:
            return false;
        }
    case 3:
        switch (str.at(0).unicode()) {
        case 'a':
            return str == QLatin1String("and");
        case 'b':
            return str == QLatin1String("but");
        case 'f':
            return str == QLatin1String("for");
        case 'n':
            return str == QLatin1String("nor");
        case 'p':
            return str == QLatin1String("per");
        case 't':
            return str == QLatin1String("the");
        case 'v':
            return str == QLatin1String("via");
        case 'y':
            return str == QLatin1String("yet");
        default:
            return false;
        }
    case 5:
        return is({"above", "below", "under"});
    case 6:
        return str == QLatin1String("beside");
    case 7:
        return is({"against", "between"});
    default:
        return false;
    }
}

bool OutputTemplateTitle::isLongPreposition(const QString& str)
{
    static const QSet<QString> words{QStringLiteral("about"),  QStringLiteral("after"),   QStringLiteral("among"),
                                     QStringLiteral("around"), QStringLiteral("before"),  QStringLiteral("behind"),
                                     QStringLiteral("beyond"), QStringLiteral("during"),  QStringLiteral("from"),
                                     QStringLiteral("into"),   QStringLiteral("near"),    QStringLiteral("onto"),
                                     QStringLiteral("over"),   QStringLiteral("since"),   QStringLiteral("through"),
                                     QStringLiteral("toward"), QStringLiteral("towards"), QStringLiteral("upon"),
                                     QStringLiteral("with"),   QStringLiteral("within"),  QStringLiteral("without")};
    return words.contains(str);
}

bool OutputTemplateTitle::shouldBeCapitalized(QString& str, bool ignoreFormatCapitalizationRule)
{
    int length = int(str.size());
    Frame f(context(), kModule, "shouldBeCapitalized",
            {{"str", str}, {"ignoreFormatCapitalizationRule", ignoreFormatCapitalizationRule}}, this);
    f.locals({{"length", length}});
    bool result = true;
    f.run([&] {
        if (!ignoreFormatCapitalizationRule && (!isEnglishTitle(str) || mSentenceCapitalization)) {
            // The word keeps the capitalisation it was typed with.
            result = CommonTestingFunctions::isCapitalized(str);
            return;
        }
        const QString lower = lowerUnits(str);
        // A comma or semicolon after a minor word leaves it minor ("or,").
        QString bare = lower;
        while (bare.endsWith(QLatin1Char(',')) || bare.endsWith(QLatin1Char(';')))
            bare.chop(1);
        result = !isMinorWord(bare) && !(mLowerEveryPreposition && isLongPreposition(bare));
        // A capital typed inside a word is the word's own ("LaTeX").
        if (lowerUnits(str.mid(1)) == str.mid(1))
            str = lower;
        else if (!result)
            capitalize(str, false);
    });
    return result;
}

bool OutputTemplateTitle::keepsOwnCapitals(const QString& word)
{
    // The part before a hyphen, em dash or slash ("language—TeX" is no name).
    const qsizetype end = std::distance(word.cbegin(), std::find_if(word.cbegin(), word.cend(), [](QChar c) {
                                            return c == QLatin1Char('-') || c == QChar(0x2014) || c == QLatin1Char('/');
                                        }));
    const QString head = word.left(end);
    return !head.isEmpty() && head.front().isLower() && lowerUnits(head.mid(1)) != head.mid(1);
}

QString OutputTemplateTitle::headingCapitalization(const QString& str)
{
    Frame f(context(), kModule, "headingCapitalization", {{"str", str}}, this);
    QString word = str;
    f.run([&] {
        // A name typed with a small first letter and a capital inside
        // ("pdfTeX", "iPhone") is written as its owner writes it.
        if (keepsOwnCapitals(word))
            return;
        // A word opened by a parenthesis or a quotation mark is cased by its
        // first letter ("(Think").
        qsizetype lead = 0;
        while (lead < word.size() && QStringLiteral("([\"\u201C\u2018").contains(word.at(lead)))
            ++lead;
        QString rest = word.mid(lead);
        if (shouldBeCapitalized(rest, false))
            capitalize(rest, true);
        word = word.left(lead) + rest;
    });
    return word;
}

void OutputTemplateTitle::hyphenate(QString& str)
{
    QStringList parts;
    Frame f(context(), kModule, "hyphenate", {{"str", str}}, this);
    f.locals({{"words", parts}});
    f.run([&] {
        if (!str.contains(QLatin1Char('-')))
            return;
        // Each element after the first: in headline style a capital unless
        // it is a minor word ("Flu-Related", "Nuts-and-Bolts"), else small.
        parts = str.split(QLatin1Char('-'));
        if (parts.size() < 2 || parts[0].isEmpty() || (mSentenceCapitalization && parts.size() != 2))
            return;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            // A hyphen right after an em dash ("Now—-the") is a dash typed
            // twice, no compound: the word after it is cased with the dash.
            if (parts[i].isEmpty() || isAcronym(parts[i]) || parts[i - 1].endsWith(QChar(0x2014)))
                continue;
            capitalize(parts[i],
                       mCapitalizeHyphenatedWord && (i == parts.size() - 1 || !isMinorWord(parts[i].toLower())));
        }
        str = parts.join(QLatin1Char('-'));
    });
}

bool OutputTemplateTitle::isDash(const QString& word)
{
    return word == QString(QChar(0x2014)) || word == QString(QChar(0x2013)) || word == QLatin1String("--");
}

QString OutputTemplateTitle::formatRule(const QString& str, bool isEnglishTitle, bool isSubtitle)
{
    QStringList list;
    Frame f(context(), kModule, "formatRule",
            {{"str", str}, {"isEnglishTitle", isEnglishTitle}, {"isSubtitle", isSubtitle}}, this);
    f.locals({{"words", list}});
    QString result;
    f.run([&] {
        list = words(str);
        if (list.isEmpty() || list[0].isEmpty())
            return;
        const qsizetype last = list.size() - 1;
        const QStringList typed = list;
        // A word joined to the next by an em dash ("of—the") is headline-cased
        // by the part before the dash, a word of its own; the dash loop below
        // cases the parts after it.
        auto beforeEmDash = [&](const QString& word) {
            const qsizetype dash = word.indexOf(QChar(0x2014));
            if (dash <= 0)
                return headingCapitalization(word);
            return headingCapitalization(word.left(dash)) + word.mid(dash);
        };
        if ((!isSubtitle || mCapitalizeSubtitle || !mSentenceCapitalization) && !keepsOwnCapitals(list[0]))
            capitalize(list[0], true);
        if (isEnglishTitle && !mSentenceCapitalization) {
            for (qsizetype i = 1; i < last; ++i) {
                if (isAcronym(list[i]))
                    continue;
                // A double title: "or" after a comma or semicolon stays small
                // and the second title opens with a capital ("Sotweed
                // Redivivus, or The Planter's Looking-Glass").
                auto doubleTitleOr = [&](qsizetype k) {
                    const QString word = lowerUnits(typed[k]);
                    return k >= 1 && (word == QLatin1String("or") || word == QLatin1String("or,")) &&
                           (typed[k - 1].endsWith(QLatin1Char(',')) || typed[k - 1].endsWith(QLatin1Char(';')));
                };
                if (doubleTitleOr(i)) {
                    list[i] = lowerUnits(list[i]);
                    continue;
                }
                const bool secondTitle = doubleTitleOr(i - 1);
                // A capital the writer typed after a semicolon opens a
                // clause of the title and stays ("TeXHelp; The On-Line TeX
                // Handbook").
                if (!list[i].isEmpty() && list[i - 1].endsWith(QLatin1Char(';')) && list[i].front().isUpper())
                    continue;
                if (isNameParticleAt(typed, i) || isLetterDesignationAt(typed, i))
                    continue;
                // A colon, question mark or exclamation point opens a
                // subtitle, and a dash standing alone a part: its first word
                // takes a capital ("Forms and Use: A Study", "Addiction? A
                // Study", "CaesarCM — A Gentle Road").
                if (list[i - 1].endsWith(QLatin1Char(':')) || list[i - 1].endsWith(QLatin1Char('?')) ||
                    list[i - 1].endsWith(QLatin1Char('!')) || isDash(list[i - 1]) || secondTitle) {
                    capitalize(list[i], true);
                    continue;
                }
                list[i] = beforeEmDash(list[i]);
            }
            // The last word takes a capital; one joined to the word before
            // it by an em dash ("of—the") leaves that word cased as it is.
            if (!keepsOwnCapitals(list[last])) {
                if (list[last].contains(QChar(0x2014)) && last > 0)
                    list[last] = beforeEmDash(list[last]);
                else
                    capitalize(list[last], true);
            }
            // An em dash or a slash closes a word: the word after it is
            // headline-cased as any other ("Buzz—When", "Edit/Insert").
            for (const QChar mark : {QChar(0x2014), QChar(u'/')}) {
                for (qsizetype i = 0; i < list.size(); ++i) {
                    QString& word = list[i];
                    if (!word.contains(mark))
                        continue;
                    QStringList pieces = word.split(mark);
                    for (qsizetype k = 1; k < pieces.size(); ++k) {
                        // A hyphen typed after the dash ("Now—-the") is part
                        // of the dash: the word after it is cased.
                        const qsizetype lead = mark == QChar(0x2014) && pieces[k].startsWith(QLatin1Char('-')) ? 1 : 0;
                        QString piece = pieces[k].mid(lead);
                        if (piece.isEmpty() || isAcronym(piece))
                            continue;
                        // After an em dash a part opens where the style says
                        // so, a minor word included ("Now—The Next Wave");
                        // the title's last word always takes a capital.
                        const bool opensPart = mark == QChar(0x2014) && mCapitalizeAfterEmDash;
                        const bool lastWord = i == last && k == pieces.size() - 1;
                        if (opensPart || lastWord)
                            capitalize(piece, true);
                        else
                            piece = headingCapitalization(piece);
                        pieces[k] = pieces[k].left(lead) + piece;
                    }
                    word = pieces.join(mark);
                }
            }
        }
        for (qsizetype i = 0; i < list.size(); ++i) {
            QString& word = list[i];
            // A title in another language keeps its own capitals ("Das
            // Vieweg LaTeX-Buch"). In sentence style a capital the writer
            // typed on a word inside the title is the writer's (a proper
            // noun), and so is one on the second part of such a compound:
            // "The Churchill-Eisenhower Correspondence", "Merriam-Webster's".
            const bool typedCapitalInside =
                mSentenceCapitalization && i > 0 && !word.isEmpty() && word.front().isUpper();
            // In headline style a compound led by a number ("3-step",
            // "10-year") is no acronym: its later elements are cased as any
            // compound's ("A 3-Step Plan").
            static const QRegularExpression numberLed(QStringLiteral(R"(^\d+(?:st|nd|rd|th)?-\p{L})"));
            const bool acronym = isAcronym(word) && (mSentenceCapitalization || !numberLed.match(word).hasMatch());
            if (acronym || !isEnglishTitle || typedCapitalInside)
                continue;
            hyphenate(word);
        }
        result = list.join(QLatin1Char(' '));
    });
    return result;
}

QString OutputTemplateTitle::headlineStyle(const QString& text)
{
    Frame f(context(), kModule, "headlineStyle", {{"text", text}}, this);
    QString result = text;
    f.run([&] {
        // The style's own title options are put back however the rule ends.
        const bool sentence = std::exchange(mSentenceCapitalization, false);
        const bool hyphenated = std::exchange(mCapitalizeHyphenatedWord, true);
        const auto restore = qScopeGuard([&] {
            mSentenceCapitalization = sentence;
            mCapitalizeHyphenatedWord = hyphenated;
        });
        result = formatRule(text, isEnglishTitle(text));
    });
    return result;
}

bool OutputTemplateTitle::IsInHeadingCapitalization(const QString& str)
{
    QStringList list;
    int acronymCount = 0;
    Frame f(context(), kModule, "IsInHeadingCapitalization", {{"str", str}}, this);
    f.locals({{"words", list}, {"acronymCount", acronymCount}});
    bool result = false;
    f.run([&] {
        if (str.isEmpty())
            return;
        list = words(str);
        if (list.size() < 2)
            return;
        // Word 0 is never examined.
        for (qsizetype i = 1; i < list.size(); ++i) {
            QString word = list[i];
            if (isAcronym(word))
                ++acronymCount;
            else if (!CommonTestingFunctions::isCapitalized(word) && shouldBeCapitalized(word, true))
                return;  // a lower-case major word
        }
        result = acronymCount < list.size() - 1;
    });
    return result;
}

bool OutputTemplateTitle::InHeadingCapitalization()
{
    Frame f(context(), kModule, "InHeadingCapitalization", {}, this);
    bool result = false;
    f.run([&] {
        if (mTitle.isEmpty() && mSubTitle.isEmpty() && mTranslation.isEmpty())
            return;
        const bool inTitle = IsInHeadingCapitalization(mTitle);
        const bool inSubTitle = IsInHeadingCapitalization(mSubTitle);
        const bool inTranslation = IsInHeadingCapitalization(mTranslation);
        result = inTitle || inSubTitle || inTranslation;
    });
    return result;
}

void OutputTemplateTitle::CloneForHeadingCapitalization(const ObjectPtr& targetObj)
{
    std::shared_ptr<reference::IOutputTemplateTitle> target;
    Frame f(context(), kModule, "CloneForHeadingCapitalization", {{"targetObj", targetObj}}, this);
    f.locals({{"target", target}});
    f.run([&] {
        target = requiredAs<OutputTemplateTitle>(
            targetObj, {.source = "OutputTemplateTitle", .otherKind = CastError::TypeMismatch});
        // Read every option first: the target may be this template.
        target->Reset({.useItalicFont = mFontType == 1,
                       .squareBracketsForTranslation = mSquareBracketsForTranslation,
                       .sentenceCapitalization = mSentenceCapitalization,
                       .capitalizeHyphenatedWord = mCapitalizeHyphenatedWord,
                       .BookAndArticleRule = mBookAndArticleRule,
                       .SupportPeriodicalTypes = mSupportPeriodicalTypes,
                       .supportBookTypes = mSupportBookTypes,
                       .lowerEveryPreposition = mLowerEveryPreposition,
                       .capitalizeSubtitle = mCapitalizeSubtitle,
                       .capitalizeAfterEmDash = mCapitalizeAfterEmDash});
    });
}

void OutputTemplateTitle::dumpModuleVariables(DumpVariables& d) const
{
    d(QStringLiteral("title"), mTitle);
    d(QStringLiteral("subTitle"), mSubTitle);
    d(QStringLiteral("translation"), mTranslation);
    d(QStringLiteral("mSupportBookTypes"), mSupportBookTypes);
    d(QStringLiteral("mSupportPeriodicalTypes"), mSupportPeriodicalTypes);
    d(QStringLiteral("mSentenceCapitalization"), mSentenceCapitalization);
    d(QStringLiteral("mCapitalizeSubtitle"), mCapitalizeSubtitle);
    d(QStringLiteral("mCapitalizeHyphenatedWord"), mCapitalizeHyphenatedWord);
    d(QStringLiteral("mBookAndArticleRule"), mBookAndArticleRule);
    d(QStringLiteral("mFontType"), mFontType);
    d(QStringLiteral("mSquareBracketsForTranslation"), mSquareBracketsForTranslation);
    d(QStringLiteral("mWordsSupportBookTypes"), mWordsSupportBookTypes);
    d(QStringLiteral("mWordsArePeriodical"), mWordsArePeriodical);
    d(QStringLiteral("mOutputTemplate"),
      mOutputTemplate ? QStringLiteral("OutputTemplate") : QStringLiteral("Nothing"));
}

}  // namespace quillo::template_
