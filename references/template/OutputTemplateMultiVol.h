#pragma once
// OutputTemplateMultiVol: the multi-part work template (field type 9). It
// holds one statement about the larger work a book belongs to, in one of
// two forms, each rendered by its own engine:
//
//   multi-volume, items 0 to 5:   volume, number, title (formatted), author, count of volumes, year
//       "Vol. 2, bk. 3 of The Age of Reason, edited by K. Editor", "4 vols. to date."
//   series, items 0 to 3:         series title, editor or compiler, volume, number
//       "Studies in History, ed. K. Editor, vol. 12"
//   series in a style without a multi-volume form: editor, title (formatted), volume, number
//       "Editor K, ed. Methods in Medicine; vol 12"
//
//     OutputTemplateMultiVol t;
//     t.Initialize(scratch);                          // a FormattedString
//     t.Reset(QStringLiteral(", "), Array<bool>::fromList({true, true, true, true, false, false}),
//             Array<bool>::fromList({true, true, true, true, true, false}), QStringLiteral(" of "), 1,
//             QStringLiteral("bk."), QStringLiteral("vol."), QStringLiteral("ed."), QStringLiteral("edited by"),
//             false);
//     QString typed = QStringLiteral("Vol. 2 of The History of England, edited by K. Editor");
//     t.Parse(typed);
//     t.toString();           // "vol. 2 of The History of England, ed. K. Editor" (the note form)
//
// A typed statement is read by fixed, case-sensitive markers that may stand
// anywhere; each marker takes everything after it, so the parts must come in
// this order. Multi-volume: "vol." or "Vol." and the volume word, "no." or
// "bk." and the number, "of" and the title, an editor after ", edited by",
// "by", "Ed." or "ed.". Series: the title, an editor after "ed." (before it
// when the statement holds a ";") or a compiler after "comp.", a volume
// after "vol.", "Vol.", "vol" or "Vol", a number after "no." or after the
// last period. Both may end with a count before "vols." and a year. Roman
// volumes and numbers are stored in arabic digits; other text as typed.
//
// Every member runs under the error-trapping frame; the option properties
// and every rendering need a Reset first (the subscript error 9 without it).
//
// A rendering reads the record's statement again for every part that shows
// it, so Parse keeps the text it last read in full (no step failing) and
// what it left of it: the same text again, with nothing set or reset since,
// gives back that rest and leaves the parts as they are, which is what
// reading it again would set them to.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IMultiVolTemplate.h"
#include "references/interfaces/IOutputTemplateImplementor.h"
#include "references/template/OutputTemplate.h"
#include "references/template/OutputTemplateYear.h"

#include <memory>
#include <optional>

namespace quillo::template_ {

class OutputTemplateMultiVol : public Object,
                               public reference::IMultiVolTemplate,
                               public IOutputTemplateImplementor,
                               public ModuleVariables {
public:
    bool IsMultiVol() const override { return mIsMultiVol; }
    void setIsMultiVol(bool value) override
    {
        forgetParse();
        mIsMultiVol = value;
    }
    bool isCompiler() const override { return mIsCompiler; }
    void setIsCompiler(bool value) override
    {
        forgetParse();
        mIsCompiler = value;
    }
    QString Volume() const override { return mVolume; }
    void setVolume(const QString& value) override
    {
        forgetParse();
        mVolume = value;
    }
    QString Number() const override { return mNumber; }
    void setNumber(const QString& value) override
    {
        forgetParse();
        mNumber = value;
    }
    QString title() const override { return mTitle; }
    void setTitle(const QString& value) override
    {
        forgetParse();
        mTitle = value;
    }
    QString author() const override { return mAuthor; }
    void setAuthor(const QString& value) override
    {
        forgetParse();
        mAuthor = value;
    }
    QString Vols() const override { return mVols; }
    void setVols(const QString& value) override
    {
        forgetParse();
        mVols = value;
    }
    QString Year() const override { return mYear; }
    void setYear(const QString& value) override
    {
        forgetParse();
        mYear = value;
    }

    void Initialize(IFormattedStringPtr formattedStr) override;
    Array<bool> SupportSeriesOptions() override;
    Array<bool> SupportMultiVolumeOptions() override;
    bool SupportConcurrentVolsAndTextBoxes() override;
    bool IsSeriesSupported() override;
    bool IsMultiVolSupported() override;
    void Reset(const QString& SEPAR, const Array<bool>& theSupportSeriesOptions,
               const Array<bool>& theSupportMultiVolumeOptions, const QString& titlePrefix, qint16 titleFontType,
               const QString& numberPrefix, const QString& volumeFootnotePrefix, const QString& authorFootnotePrefix,
               const QString& authorBibliographyPrefix, bool prefixedVols) override;
    void ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion = false) override;
    QString toString(bool isFootnote = true, bool shortenedVersion = false) override;
    QString toMergedString(const QString& str) override;
    QString secondaryOutput() override;
    void Parse(QString& str, const QString& previousStr = QString()) override;
    bool ToFormattedStringImpl(bool isFootnote, QStringList& items, QList<IFormattedStringPtr>& formattedItems,
                               bool shortenedVersion) override;
    QString RomanToArabic(QString& roman) override;

    // Whether a statement left after the year and the count of volumes opens
    // a multi-volume statement: without its "-", "," and blanks it reads as
    // a number ("1-3", "2, 3"), or it begins with "vol." or "Vol.".
    bool isVolumeToken(QString str);

    // The parsers, in the order Parse runs them. Each reads the statement,
    // stores the part it recognises and leaves the rest in str.
    //
    // The last word as the year when the year template takes its part
    // before a "-" and the rest reads as a number ("1990", "1990-95",
    // "1990-"); else Year is cleared and str stays.
    void parseAndRemoveYear(QString& str);
    // The count before "vols." (any letter case), which takes the rest of
    // the statement with it: "History. 3 vols." gives "3" and "History.".
    void parseAndRemoveVols(QString& str);
    // A leading "vol." or "Vol." and the volume word: "iv" is stored as "4",
    // a range or list ("1-3", "2,3") as typed.
    void multiVolParseAndRemoveVol(QString& str);
    // The editor after ", edited by", the word "by", "Ed." or "ed.".
    void multiVolParseAndRemoveAuthor(QString& str);
    // A leading "no." or "bk." and the number word.
    void multiVolParseAndRememoveNumber(QString& str);
    // The rest, without a leading "of", is the title; str becomes "".
    void multiVolParseAndRemoveTitle(QString& str);
    // The number after "no.", or after the period that opens the last piece
    // ("Studies in History. xii" gives "12"); a number right after a volume
    // word is left to the volume step.
    void seriesParseAndRemoveNumber(QString& str);
    // The volume after "vol.", "Vol.", "vol" or "Vol".
    void seriesParseAndRemoveVol(QString& str);
    // A compiler after "comp.", or an editor after "ed." (the editor before
    // "ed." when the statement holds a ";").
    void seriesParseAndRemoveAuthor(QString& str);

    // The rendering's choices: the form, and the separator rows to switch to
    // their checking variants (indexed by engine item).
    bool useMultiVol();
    QList<bool> seriesCheckingArray();
    QList<bool> multiVolCheckingArray();

    void dumpModuleVariables(DumpVariables& d) const override;

private:
    // The parts of the statement, each "" when its option is off.
    QString getTitle(const Array<bool>& supportOptions);
    QString getAuthor(const Array<bool>& supportOptions);
    QString getVolume(const Array<bool>& supportOptions);
    QString getNumber(const Array<bool>& supportOptions);
    QString getVols(const Array<bool>& supportOptions);
    QString getYear(const Array<bool>& supportOptions);
    bool determineIfAlwaysUseMultiVolTemplate();
    bool determineIfAlwaysUseSeriesTemplate();
    // Separator rows for the multi-volume engine (Add) and the series engine (Add2).
    void Add(int index, bool isFormatted, bool isChecking, const QStringList& separators);
    void Add2(int index, bool isFormatted, bool isChecking, const QStringList& separators);
    // The subscript error 9 before the first Reset.
    void requireOptions() const;
    // The parts no longer come from the last Parse alone.
    void forgetParse() { mParsed.reset(); }

    Array<bool> mSupportSeriesOptions;
    Array<bool> mSupportMultiVolumeOptions;
    bool mIsMultiVol = false;
    bool mIsCompiler = false;
    QString mVolume;
    QString mNumber;
    QString mTitle;
    QString mAuthor;
    QString mVols;
    QString mYear;
    bool mAlwaysUseMultiVolTemplate = false;
    bool mAlwaysUseSeriesTemplate = false;
    bool mPrefixedVols = false;
    qint16 mTitleFontType = 0;
    std::unique_ptr<OutputTemplate> mSeriesOutputTemplate;
    std::unique_ptr<OutputTemplate> mMultiVolOutputTemplate;
    // Only asked whether a word is a year; never initialised or reset.
    std::unique_ptr<OutputTemplateYear> mYearTemplate;
    // The last Parse, while the parts are as it left them: the text it read,
    // what it left of it, and the form it was read for.
    struct ParsedStatement {
        QString typed;
        QString left;
        bool alwaysSeries = false;
    };
    std::optional<ParsedStatement> mParsed;
};

}  // namespace quillo::template_
