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

private:
    ReadingKey(char kind, const QString& text, const QString& first, const QString& second)
        : text_(text), first_(first), second_(second), kind_(kind),
          hash_(qHashMulti(size_t(kind), text, first, second))
    {
    }

    QString text_;
    QString first_;
    QString second_;
    char kind_ = 0;
    size_t hash_ = 0;
};

}  // namespace quillo::reference
