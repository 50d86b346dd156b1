#pragma once
// VBScript's regular-expression object over QRegularExpression (PCRE2,
// UTF-16). Set the properties, then call Test, Execute or Replace, as VB code
// does:
//
//     RegExp re;
//     re.Pattern = QStringLiteral("(\\r\\n|\\r| )+");
//     re.Global = true;
//     text = re.Replace(text, QStringLiteral(" "));
//
// The pattern is written in VBScript's syntax and translated before PCRE2
// sees it, so that the matches are VBScript's:
//   .        any character but a line break (CR or LF), not only LF
//   ^ $      the start and end of the text; with MultiLine also just after
//            and before every CR or LF. Without MultiLine `$` does not match
//            before a final line break, as PCRE's would.
//   \uHHHH   a UTF-16 code unit (PCRE spells it \x{HHHH})
//   \v       the vertical tab only (PCRE reads it as a class)
//   \xHH     as in PCRE; \x without two hex digits is the letter x
//   \A \Z \z \G \Q \E \h \K ... and every other escaped letter that VBScript
//            does not know stand for the letter itself, as in VBScript
//   []  [^]  match nothing, and any character
// \d, \w, \s and \b are ASCII-only in both; IgnoreCase folds case by Unicode.
// One difference stays: a back reference to a group that took no part in
// the match fails the match here, where VBScript matches the empty text.
//
// Text holding a lone surrogate is matched as if it held U+FFFD there
// (PCRE2 would otherwise find nothing in it); Value and SubMatches are still
// the original text.
//
// A pattern that is not valid raises VBScript's error 5017 when it is used.
// An object caches its compiled pattern and is not for use by two threads
// at once.
#include "platform/automation/Variant.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace quillo {

// One match of Execute.
struct RegExpMatch {
    int FirstIndex = 0;  // from 0, in UTF-16 code units
    int Length = 0;
    QString Value;
    // One entry per group of the pattern: its text, or Empty for a group
    // that took no part in the match.
    QList<Variant> SubMatches;
};

using RegExpMatches = QList<RegExpMatch>;

class RegExp : public Object {
public:
    QString Pattern;
    bool IgnoreCase = false;
    bool Global = false;
    bool MultiLine = false;

    // Whether the pattern matches anywhere in the text (Global plays no part).
    bool Test(const QString& text) const;
    // The first match, or with Global every match from left to right; an
    // empty match moves the next search one character on.
    RegExpMatches Execute(const QString& text) const;
    // The text with the first match (with Global: every match) replaced.
    // In `replacement`, $1..$99 stand for a group ($10 and up only when the
    // pattern has that many groups; a group that took no part gives the
    // empty text), $& for the match, $` for the text before it, $' for the
    // text after it and $$ for a dollar sign; any other $ is itself.
    QString Replace(const QString& text, const QString& replacement) const;

    // The PCRE2 pattern that stands for a VBScript pattern (see the header).
    static QString translatePattern(const QString& pattern, bool multiLine);

private:
    const QRegularExpression& compiled() const;
    template <class Visit>
    void forEachMatch(const QString& text, bool all, Visit visit) const;

    mutable QRegularExpression regex_;
    mutable QString compiledPattern_;
    mutable bool compiledIgnoreCase_ = false;
    mutable bool compiledMultiLine_ = false;
    mutable bool compiledOnce_ = false;
};

}  // namespace quillo
