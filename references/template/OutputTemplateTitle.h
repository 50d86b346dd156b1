#pragma once
// OutputTemplateTitle: the title of a reference as three parts (the title,
// its subtitle and a bracketed addition that is an English translation or a
// title type), rendered through the engine as
//     Title: Subtitle [Addition]
// with title, colon and subtitle in the style's title format (italic or
// underline) and the addition plain, in square brackets or parentheses.
// Each part is written in the style's capitalisation when rendered:
// headline style (first, last and every major word capitalised, minor words
// in lower case, acronyms kept) or sentence style (the first word
// capitalised, the rest as typed); a title holding a foreign particle as a
// word ("la", "der", "della", "l'...") is treated as sentence style. In both
// the letters after a hyphen follow capitalizeHyphenatedWord (in headline
// style every element after the first but a minor word that is not the
// last: "Flu-Related", "Nuts-and-Bolts"), and a word after an em dash is
// headline-cased as any other ("Buzz—When"; with capitalizeAfterEmDash a
// minor word there takes a capital too, "Now—The Next Wave"); a hyphen
// typed after an em dash ("Now—-the") joins no compound. In sentence style a compound
// whose first part was typed with a capital inside the title keeps its
// second part as typed ("The Churchill-Eisenhower Correspondence"), and a
// title in another language keeps its hyphenated words as typed. Headline
// style changes only a word's first letter where the word was typed with a
// capital inside it ("LaTeX", "PostScript", "McLuhan" stay as typed); with
// lowerEveryPreposition every preposition is a minor word ("Books beyond
// Their Texts"), else only the short ones are.
//
//     OutputTemplateTitle t;
//     t.Initialize(scratch);
//     t.Reset({.useItalicFont = true, .squareBracketsForTranslation = true, .sentenceCapitalization = false,
//              .capitalizeHyphenatedWord = true, .BookAndArticleRule = rule, .SupportPeriodicalTypes = false,
//              .supportBookTypes = true});
//     QString typed = QStringLiteral("the war of the worlds: a study [Monograph]");
//     t.Parse(typed);
//     t.toString();           // "The War of the Worlds: A Study [Monograph]"
//
// Case mapping is per UTF-16 unit (one character to one character), the
// same on every machine. Every member runs under the error-trapping frame;
// rendering before the first Reset fails through it.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IOutputTemplateImplementor.h"
#include "references/interfaces/ITitleTemplate.h"
#include "references/template/OutputTemplate.h"

#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

namespace quillo::template_ {

using reference::TitleTemplateOptions;

class OutputTemplateTitle : public Object,
                            public reference::ITitleTemplate,
                            public IOutputTemplateImplementor,
                            public ModuleVariables {
public:
    // The title types of periodicals, and the one every template offers.
    static const QStringList& periodicalTitleTypes();
    static inline const QString kEnglishTranslation = QStringLiteral("English translation");

    QString title() const override { return mTitle; }
    void setTitle(const QString& value) override { mTitle = value; }
    QString subTitle() const override { return mSubTitle; }
    void setSubTitle(const QString& value) override { mSubTitle = value; }
    QString translation() const override { return mTranslation; }
    void setTranslation(const QString& value) override { mTranslation = value; }

    void Initialize(IFormattedStringPtr formattedStr) override;
    void Reset(const TitleTemplateOptions& options) override;
    bool supportBookTypes() const override { return mSupportBookTypes; }
    void CloneForHeadingCapitalization(const ObjectPtr& targetObj) override;
    bool InHeadingCapitalization() override;
    QStringList SupportedTitleTypes(bool supportBookTypes) override;
    QString TitleType() override;
    void setTitleType(const QString& value) override;
    QString BookAndArticleRule() const override { return mBookAndArticleRule; }
    void ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion = false) override;
    QString toString(bool isFootnote = true, bool shortenedVersion = false) override;
    // Splits a typed title: str is trimmed, loses a closing bracket and what
    // it encloses (the addition), and is then split at its first ": ".
    void Parse(QString& str, const QString& previousStr = QString()) override;
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items, QList<IFormattedStringPtr>& formattedItems,
                               bool shortenedVersion) override;
    bool shouldBeCapitalized(QString& str, bool ignoreFormatCapitalizationRule) override;
    QString capitalize(QString& str, bool doCapitalization) override;
    QString headlineStyle(const QString& text) override;

    // The capitalisation steps.
    bool isEnglishTitle(const QString& str);
    // The title's part str in the template's capitalisation; a subtitle's
    // first word takes its capital only where the options say so.
    QString formatRule(const QString& str, bool isEnglishTitle, bool isSubtitle = false);
    QString headingCapitalization(const QString& str);
    // Whether a word was typed with a small first letter and a capital
    // inside ("eLife", "pdfTeX", "iPhone-based"): a name its owner writes so,
    // kept as typed in every style.
    static bool keepsOwnCapitals(const QString& word);
    // Whether a word is a dash standing alone (an em or en dash, or "--").
    static bool isDash(const QString& word);
    void hyphenate(QString& str);
    static bool isAcronym(const QString& str);
    bool IsInHeadingCapitalization(const QString& str);
    // One of the words headline style leaves in lower case in every style
    // ("a", "of", "the", "between", "on", "by", "per", "via", ...); str is
    // already lower case.
    static bool isMinorWord(const QString& str);
    // A preposition of more than three letters that Chicago and MLA set in
    // lower case too ("about", "after", "beyond", "from", "with", ...); str
    // is already lower case.
    static bool isLongPreposition(const QString& str);

    int fontType() const { return mFontType; }
    bool squareBracketsForTranslation() const { return mSquareBracketsForTranslation; }
    bool sentenceCapitalization() const override { return mSentenceCapitalization; }
    bool capitalizeHyphenatedWord() const { return mCapitalizeHyphenatedWord; }
    bool supportPeriodicalTypes() const { return mSupportPeriodicalTypes; }

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void parseAndRemoveTranslation(QString& text);
    void Add(int index, bool isFormatted, const QStringList& separators);
    QStringList words(const QString& str);
    // The listed title type equal to text in any letter case.
    std::optional<QString> listedTitleType(const QString& text);

    QString mTitle;
    QString mSubTitle;
    QString mTranslation;
    bool mSupportBookTypes = false;
    bool mSupportPeriodicalTypes = false;
    bool mSentenceCapitalization = false;
    bool mCapitalizeHyphenatedWord = false;
    bool mLowerEveryPreposition = false;
    bool mCapitalizeAfterEmDash = true;
    bool mCapitalizeSubtitle = true;
    QString mBookAndArticleRule;
    int mFontType = 0;
    bool mSquareBracketsForTranslation = false;
    std::unique_ptr<OutputTemplate> mOutputTemplate;
    // The title types as the last SupportedTitleTypes built them, with the
    // argument they were built from and whether they are the periodical
    // types (kept whatever the argument).
    StringArray mWords;
    bool mWordsSupportBookTypes = false;
    bool mWordsArePeriodical = false;
    // The foreign particles, made by the first isEnglishTitle.
    std::optional<QSet<QString>> mTwoLetterLookup;
    std::optional<QSet<QString>> mThreeLetterLookup;
};

}  // namespace quillo::template_
