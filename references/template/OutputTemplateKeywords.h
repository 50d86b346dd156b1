#pragma once
// OutputTemplateKeywords: a text turned into search keywords. Parse lower-
// cases the text, cuts it at commas and spaces, strips trailing punctuation
// from each word and keeps the words that are no noise word, no repeat and
// long enough (3 characters; 2 in the keep-order mode); toString joins them
// with ",". The plain mode sorts the keywords by UTF-16 code unit; the
// keep-order mode ("KEEP_ORDER" as Parse's second argument) keeps the typed
// order and closing double quotes, and keeps the user's own database,
// "my revizerodeziro", as one keyword.
//
//     OutputTemplateKeywords k;
//     k.Initialize(scratch);
//     QString text = QStringLiteral("The History of Modern Poetry, poetry; criticism");
//     k.Parse(text);
//     k.toString();                       // "criticism,history,modern,poetry"
//
// Every member runs under the error-trapping frame; Add before the first
// Reset or Parse fails through it.
#include "common/errortrap/rirProtector.h"
#include "platform/automation/Object.h"
#include "platform/automation/Variant.h"
#include "references/interfaces/IKeywordsTemplate.h"
#include "references/interfaces/OwnDatabase.h"

#include <QSet>
#include <QStringList>

#include <optional>

namespace quillo::template_ {

using reference::IFormattedString;
using reference::IFormattedStringPtr;

class OutputTemplateKeywords : public Object, public reference::IKeywordsTemplate, public ModuleVariables {
public:
    // The noise words in the order Initialize adds them.
    static const QStringList& noiseWords();
    // The user's own database as a keyword: its location, lower-cased.
    static inline const QString kOwnDatabase = reference::kOwnDatabaseLocation.toLower();

    void Initialize(IFormattedStringPtr formattedStr) override;
    bool hasWords() const override;
    void Reset() override;
    // The keywords of str (the caller's text is not changed); previousStr
    // exactly "KEEP_ORDER" keeps the typed order.
    void Parse(QString& str, const QString& previousStr = QString()) override;
    bool Add(const QString& str, bool useMinLengthOfKeyword) override;
    bool exists(const QString& str) const override;
    void ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion = false) override;
    QString toString(bool isFootnote = true, bool shortenedVersion = false) override;

    const StringArray& words() const { return mWords; }
    void dumpModuleVariables(DumpVariables& d) const override;

private:
    void keepMyRevizeRodeziro(QStringList& phrases, qsizetype& k) const;
    void stripOffPunctuation(QString& str, bool keepQuotes) const;

    StringArray mWords;
    std::optional<QSet<QString>> mWordSet;
    QSet<QString> mNoiseWords;
};

}  // namespace quillo::template_
