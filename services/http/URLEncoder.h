#pragma once
// Form encoding of the query values of a URL, as the service expects it.
//
// Only the values of the query are encoded: the address in front of "?" and
// the names of the parameters stay as they are. A value's characters outside
// the unreserved set (digits, ASCII letters, "-", "_", ".", "~") become "%"
// and two upper-case hexadecimal digits of their Windows-1252 byte, and a
// space becomes "+": "/page?q=café au lait" gives "/page?q=caf%E9+au+lait".
// A piece of the query without "=" belongs to the value in front of it and
// is joined to it with "_and_", so an unencoded "&" inside a value does not
// split it: "/page?q=a&b" gives "/page?q=a_and_b". Empty pieces are dropped.
// A short trailing "#anchor" (no "&" or "=", at most 30 characters) is kept
// unencoded at the end when the URL has a query, and dropped when it has not.
#include <QString>

#include <array>

namespace quillo::http {

class URLEncoder {
public:
    URLEncoder();

    // The URL with every query value encoded. Throws quillo::Error 9 when
    // the first non-empty piece of the query has no "=" (there is no value
    // to join it to).
    QString encode(QString text) const;

    // Lenient decoding: "+" is a space; "%" takes the next two characters as
    // a hexadecimal byte of Windows-1252 (blanks, tabs and line feeds among
    // them skipped, reading stops at the first other non-digit, no digit
    // gives 0); everything else stays. Never fails.
    QString decode(const QString& StringToDecode) const;

    // One value, percent-encoded.
    QString URLEncodeImpl(const QString& queryString) const;

    // Takes the anchor ("#..." with its "#") off `text` and returns it, or
    // returns an empty text and leaves `text` alone when it has none.
    static QString parseAnchor(QString& text);

private:
    std::array<bool, 256> mUnreservedChars{};
};

}  // namespace quillo::http
