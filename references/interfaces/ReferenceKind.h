#pragma once
// ReferenceKind: the five kinds of reference the system keeps, a book, an
// article in a periodical, an entry in a reference work (encyclopedia,
// dictionary or atlas), a web page and an e-mail message. Their numbers 0 to
// 4 are stored (in documents, database entries, the first letter of a
// reference's key) and cross the library interfaces as a 16-bit number, so
// they are fixed. `kReferenceKindCount` sizes every table held per kind,
// `isReferenceKind` checks a number that came from outside, and
// `kReferenceKinds` walks the kinds in number order.
//
//     std::array<KwRefModelPtr, kReferenceKindCount> models;
//     if (isReferenceKind(whichType)) models[size_t(whichType)] = ...;
//     style->buildsReferenceKind(kindNumber(ReferenceKind::WebPage));   // kind 3
#include <QtGlobal>

#include <array>

namespace quillo::reference {

enum class ReferenceKind : qint16 { Book = 0, Periodical = 1, ReferenceWork = 2, WebPage = 3, Email = 4 };

inline constexpr qint16 kReferenceKindCount = 5;

inline constexpr std::array<ReferenceKind, kReferenceKindCount> kReferenceKinds = {
    ReferenceKind::Book, ReferenceKind::Periodical, ReferenceKind::ReferenceWork, ReferenceKind::WebPage,
    ReferenceKind::Email};

// The stored number of a kind.
constexpr qint16 kindNumber(ReferenceKind kind) { return qint16(kind); }

// Whether a number names one of the kinds (0 to 4).
constexpr bool isReferenceKind(qint32 number) { return number >= 0 && number < kReferenceKindCount; }

}  // namespace quillo::reference
