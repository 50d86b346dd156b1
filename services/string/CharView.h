#pragma once
// Reading a string's UTF-16 code units in place, by 1-based position.
//
// The members never cut one-character strings out of a text: they look at
// its code units through a view. A view never owns or changes the text; the
// text must outlive it and must not change while the view is used.
#include "platform/automation/Error.h"

#include <QString>
#include <QStringView>

namespace kwstring {

// The project name that errors of this library carry as their source.
inline const QString& projectName()
{
    static const QString name = QStringLiteral("KwString");
    return name;
}

// The code units of a string, for in-place reading.
inline const char16_t* units(const QString& s) { return reinterpret_cast<const char16_t*>(s.constData()); }

// A blank is a code unit of 32 or less (the control characters and the space).
constexpr bool isBlank(char16_t unit) { return unit <= 32; }

class CharView {
public:
    explicit CharView(QStringView text) : data_(text.utf16()), length_(text.size()) {}

    qsizetype length() const { return length_; }

    // The code unit at 1-based `position`. A position outside the text is a
    // caller's fault and fails with error 9 instead of reading out of bounds.
    char16_t at(qsizetype position) const
    {
        if (position < 1 || position > length_)
            throw quillo::Error::subscriptOutOfRange(projectName());
        return data_[position - 1];
    }

    // The code unit as the old signed 16-bit reading gave it: units from
    // 0x8000 up come back negative (0xFFFF is -1).
    qint32 AscAt(qsizetype position) const { return static_cast<qint16>(at(position)); }

    // True when `position` is inside the text and holds a blank.
    bool blankAt(qsizetype position) const { return isBlank(at(position)); }

private:
    const char16_t* data_;
    qsizetype length_;
};

// Commands of fastEquals.
enum FastEqualsCommand : int { EqualsWhole = 0, StartsWith = 1, EndsWith = 2 };

// Compares two strings code unit by code unit, without case folding:
// 0 whole equality, 1 `fullString1` starts with `fullString2`, 2 it ends with
// it. An empty `fullString2` starts and ends every string. Any other command
// answers false.
bool fastEquals(const QString& fullString1, const QString& fullString2, int command);

// The comparison of fastEquals alone: it reads both texts in place and
// cannot fail, so the prefix and suffix tests of the string functions make
// it without a frame of its own.
inline bool comparesEqual(const QString& fullString1, const QString& fullString2, int command)
{
    const qsizetype length1 = fullString1.size();
    const qsizetype length2 = fullString2.size();
    switch (command) {
    case EqualsWhole:
        return length1 == length2 && (length1 == 0 || fullString1 == fullString2);
    case StartsWith:
        return length1 >= length2 && (length2 == 0 || QStringView(fullString1).first(length2) == fullString2);
    case EndsWith:
        return length1 >= length2 && (length2 == 0 || QStringView(fullString1).last(length2) == fullString2);
    default:
        return false;
    }
}

}  // namespace kwstring
