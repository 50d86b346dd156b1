#pragma once
// IPartTemplate: what every part template of the template library offers
// (author, title, publisher, year, page, edition, multi-volume, series,
// keywords): made by the library's factory with the formatted text it hands
// to Initialize, configured by its own Reset, filled by Parse or its
// properties, and rendered into a formatted text or as plain text. A part
// template's own flags come isFootnote first; the engine's come the other
// way round.
//
//     title->Parse(typed);                       // typed is rewritten
//     title->ToFormattedString(*out, true);      // appends the note form
//     QString plain = title->toString();         // the note form as text
#include "references/interfaces/IFormattedString.h"

#include <QString>

namespace quillo::reference {

class IPartTemplate {
public:
    virtual ~IPartTemplate() = default;
    virtual void Initialize(IFormattedStringPtr formattedStr) = 0;
    // Appends the rendered part to formattedStr.
    virtual void ToFormattedString(IFormattedString& formattedStr, bool isFootnote, bool shortenedVersion = false) = 0;
    virtual QString toString(bool isFootnote = true, bool shortenedVersion = false) = 0;
    // Reads a typed part; str is rewritten as the template's steps say.
    virtual void Parse(QString& str, const QString& previousStr = QString()) = 0;
};

}  // namespace quillo::reference
