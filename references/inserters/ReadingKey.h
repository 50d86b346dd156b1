#pragma once
// ReadingKey: the key under which a walk over the bibliography or the notes
// keeps what it worked out of one paragraph or note: its text with the
// engine's formatting key, or, where the engine gives none, its text with its
// italic or underlined parts. The hash is worked out once, when the key is
// made, so that the several look-ups a walk makes for one entry do not read
// its characters again, and no text is copied into a joined key.
//
//     const ReadingKey key = ReadingKey::formatted(paragraph.text, paragraph.formattingKey);
//     auto facts = keptFacts.find(key);  // hashes nothing
//
// Two keys are equal when their kind and every part are equal.
#include <QHash>
#include <QString>
#include <QStringView>

#include <cstring>
#include <initializer_list>

namespace quillo::reference {

class ReadingKey {
public:
    ReadingKey() = default;
    // A paragraph's or note's text and its formatting key (not empty).
    static ReadingKey formatted(const QString& text, const QString& formatting)
    {
        return ReadingKey('f', text, formatting, QString());
    }
    // A text and the italic or underlined parts found in it.
    static ReadingKey decorated(const QString& text, const QString& decorated, const QString& subTitle)
    {
        return ReadingKey('d', text, decorated, subTitle);
    }
    // A key made by neither: nothing is kept under it.
    bool isEmpty() const { return kind_ == 0; }

    friend bool operator==(const ReadingKey& a, const ReadingKey& b)
    {
        return a.hash_ == b.hash_ && a.kind_ == b.kind_ && a.text_ == b.text_ && a.first_ == b.first_ &&
               a.second_ == b.second_;
    }
    friend size_t qHash(const ReadingKey& key, size_t seed = 0) noexcept { return key.hash_ ^ seed; }
    // The same hash for the standard containers.
    struct Hash {
        size_t operator()(const ReadingKey& key) const noexcept { return key.hash_; }
    };

private:
    ReadingKey(char kind, const QString& text, const QString& first, const QString& second)
        : text_(text), first_(first), second_(second), kind_(kind), hash_(hashOf(kind, {text, first, second}))
    {
    }

    // The parts' code units taken eight bytes at a time, multiplied in and
    // folded, each part's length first (the same characters cut elsewhere
    // hash apart), then mixed once more so that the low bits a table picks
    // its bucket by hang on every part. A key needs spread, not a keyed
    // hash: its equality reads every character, and the text is a paper's.
    static size_t hashOf(char kind, std::initializer_list<QStringView> parts)
    {
        constexpr quint64 kOdd = 0x9E3779B97F4A7C15ull;
        quint64 h = quint64(quint8(kind)) * kOdd;
        auto add = [&h](quint64 word) {
            h = (h ^ word) * kOdd;
            h ^= h >> 29;
        };
        for (const QStringView part : parts) {
            const char16_t* units = part.utf16();
            qsizetype left = part.size();
            add(quint64(left));
            for (; left >= 4; left -= 4, units += 4) {
                quint64 word;
                std::memcpy(&word, units, sizeof word);
                add(word);
            }
            quint64 word = 0;
            if (left > 0)
                std::memcpy(&word, units, size_t(left) * sizeof(char16_t));
            add(word);
        }
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        h ^= h >> 33;
        return size_t(h);
    }

    QString text_;
    QString first_;
    QString second_;
    char kind_ = 0;
    size_t hash_ = 0;
};

}  // namespace quillo::reference
