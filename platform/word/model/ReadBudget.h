#pragma once
// What reading a document may make the program hold. A .docx of a few
// hundred kilobytes can inflate to hundreds of megabytes of XML, and the model
// takes many times a part's size (a node of the parsed tree for every
// element; for every character its code unit and the id of its attributes
// in the model, and what the layout keeps of it), so the package's
// own limits do not bound memory by themselves. A ReadBudget adds up an
// estimate of what the parts and stories take as they are read and refuses
// the file once it passes the limit, with the message the package gives for
// a part too large.
//
// Example: `ReadBudget b(limits, "paper.docx"); b.chargePart("word/document.xml",
// xml);` before parsing, then `b.chargeCharacters(n)` as a story grows; past
// limits.maxModelBytes either throws "The file paper.docx cannot be opened:
// the part word/document.xml expands beyond the size a document may have."
#include "platform/word/package/Package.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

namespace quillo::word::model {

// Bounds on reading a document, beyond those of its package.
struct ReadLimits {
    PackageLimits package;
    // The estimate of memory a document's parts and stories may take.
    qint64 maxModelBytes = 1024LL * 1024 * 1024;
    // How deep elements of a part may nest: real documents stay below a
    // hundred levels (a table in a text box in a table cell is about thirty).
    int maxDepth = 1000;
};

class ReadBudget {
public:
    // What one character of a story makes the program hold while a
    // document window opens and saves it, as measured (the peak resident set
    // over the characters, bench/word/LargeTextBench.cpp: about 27): the
    // story's UTF-16 unit and the id of its attributes in the story's table
    // of attribute sets (6 bytes); the state an undo returns to shares both
    // until the document is edited; the layout's text of the paragraph, the
    // story position of each of its characters and its line boxes (about 8);
    // and the text as UTF-8 and XML while a save writes it (about 13).
    static constexpr qint64 kCharacterBytes = 27;
    // What laying out a paragraph takes for each of its characters while
    // Qt shapes it (its glyphs, advances and offsets), on top of the above.
    // A paragraph is shaped on its own, so only the longest one counts,
    // except in a text of up to kShapesKeptUpTo characters, whose layout
    // keeps every paragraph's glyphs so that drawing its pages (printing
    // draws them all) need not shape them again: there every paragraph
    // read while the text is that short counts.
    static constexpr qint64 kShapedCharacterBytes = 35;
    static constexpr qint64 kShapesKeptUpTo = 2'000'000;

    ReadBudget() = default;
    ReadBudget(const ReadLimits& limits, const QString& fileName) : limits_(limits), fileName_(fileName) {}

    const ReadLimits& limits() const { return limits_; }
    // Charges the parsing of a part before it is parsed: the parser's copy of
    // the bytes, a tree node for every tag and an attribute for every '=',
    // and the bytes again for what is kept as written; later charges name
    // this part when they refuse.
    void chargePart(const QString& part, const QByteArray& bytes);
    void chargeCharacters(qint64 n)
    {
        characters_ += n;
        charge(n * kCharacterBytes);
    }
    // Charges a paragraph of n characters as it ends: its shaping while the
    // text read so far keeps its glyphs, else the shaping of the longest
    // paragraph read so far.
    void chargeParagraph(qint64 n)
    {
        if (characters_ <= kShapesKeptUpTo) {
            charge(n * kShapedCharacterBytes);
            longestParagraph_ = std::max(longestParagraph_, n);
        } else if (n > longestParagraph_) {
            charge((n - longestParagraph_) * kShapedCharacterBytes);
            longestParagraph_ = n;
        }
    }
    // Charges a bookmark start as it is read: the entry that holds it by id
    // until its end is read and its place in the story's list of bookmarks,
    // with its id and name texts. A file of nothing but bookmarks takes
    // about this much beyond its tree (2 million bookmarks named "b" about
    // 580 MB), so such a file meets the budget as other content does.
    void chargeBookmark(qsizetype idLength, qsizetype nameLength);
    void charge(qint64 bytes)
    {
        used_ += bytes;
        if (used_ > limits_.maxModelBytes) [[unlikely]]
            refuse();
    }
    qint64 used() const { return used_; }

private:
    [[noreturn]] void refuse() const;

    ReadLimits limits_;
    QString fileName_;
    QString part_;
    qint64 used_ = 0;
    qint64 longestParagraph_ = 0;
    qint64 characters_ = 0;
};

}  // namespace quillo::word::model
