#pragma once
// IKeywordsTemplate: a text turned into search keywords (lower case, noise
// words, short words and repeats dropped, trailing punctuation stripped),
// sorted, or in the typed order when Parse is given "KEEP_ORDER"; toString
// joins them with ",".
//
//     keywords->Parse(QStringLiteral("The History of Modern Poetry"));
//     keywords->toString();                        // "history,modern,poetry"
//     keywords->Parse(terms, QStringLiteral("KEEP_ORDER"));
#include "references/interfaces/IPartTemplate.h"

#include <QString>

namespace quillo::reference {

class IKeywordsTemplate : public IPartTemplate {
public:
    // True when the last Parse kept a keyword.
    virtual bool hasWords() const = 0;
    // No keywords and no word taken; the noise words stay.
    virtual void Reset() = 0;
    // Records str as taken when it may be a keyword and was not taken yet.
    virtual bool Add(const QString& str, bool useMinLengthOfKeyword) = 0;
    // Shorter than 2 characters, or a noise word.
    virtual bool exists(const QString& str) const = 0;
};

}  // namespace quillo::reference
