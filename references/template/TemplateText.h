#pragma once
// Small text steps the part templates share: case mapping per UTF-16 unit
// (one character stays one character, "ß" stays "ß", whatever the machine's
// locale) and trimming of the space character alone (other blanks stay).
#include <QString>

#include <algorithm>

namespace quillo::template_ {

// str with every unit lower-cased; a text already in lower case is shared,
// not copied.
inline QString lowerUnits(const QString& str)
{
    const auto first = std::find_if(str.cbegin(), str.cend(), [](QChar c) { return c.toLower() != c; });
    if (first == str.cend())
        return str;
    QString out = str;
    for (qsizetype i = first - str.cbegin(); i < out.size(); ++i)
        out[i] = out.at(i).toLower();
    return out;
}

// A range of pages or years may be typed with a hyphen-minus, an en dash
// (U+2013) or an em dash (U+2014): 33-45, 33\u201345 and 33\u201445 read alike,
// as do 1885-1888 and 1885\u20131888.
inline bool isRangeDash(QChar c) { return c == u'-' || c == u'\u2013' || c == u'\u2014'; }

inline QString withoutLeadingSpaces(const QString& text)
{
    qsizetype from = 0;
    while (from < text.size() && text.at(from) == QLatin1Char(' '))
        ++from;
    return text.mid(from);
}

// text without the spaces at either end.
inline QString withoutSpaces(const QString& text)
{
    qsizetype to = text.size();
    while (to > 0 && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return withoutLeadingSpaces(text.left(to));
}

}  // namespace quillo::template_
