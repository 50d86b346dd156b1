#pragma once
// What partial layouts go on from: the paragraphs of the last layout
// that no edit touched, what the last layout was made from, and what
// changed in the flow since the last pagination (LayoutPages.cpp).
#include "platform/word/layout/LayoutLines.h"

#include <QtGlobal>

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace quillo::word::layout {

// A paragraph of the last layout (its segments) that no edit since has
// touched, its positions moved to where its text now stands.
struct KeptParagraph {
    int start = 0, mark = 0;
    size_t first = 0, count = 0;  // its segments in KeptParagraphs::segments
};
// By story, in the order of their text; buildParas asks for them in that
// order too, so each story's list is read once from its front (next).
// The segments of all of them lie in one list, in order.
struct KeptParagraphs {
    std::vector<KeptParagraph> list;
    std::vector<std::unique_ptr<Para>> segments;
    size_t next = 0;
};
// What the last layout was made from: the edit counts of the stories
// whose paragraphs it keeps, and what all paragraphs depend on.
struct Made {
    bool valid = false;
    quint64 formatEdits = 0, styleEdits = 0;
    // The change count of everything but the main text, and how many
    // note marks the footnotes' text had.
    quint64 otherEdits = 0;
    size_t footnoteMarks = 0;
    double defaultTab = 0;
    bool evenOdd = false;
    std::map<const Story*, quint64> storyEdits;
};

// What changed in the flow since the last pagination: the entries
// [from, to) are new, and the ones after them are the last layout's,
// `shift` places further on.
struct Repaginate {
    size_t from = 0, to = 0;
    std::ptrdiff_t shift = 0;
    // The footnotes from this index on moved by noteShift places (a
    // note inserted or removed before them).
    int notesFrom = std::numeric_limits<int>::max();
    int noteShift = 0;
    // Further runs of new entries after [from, to), in order: the last
    // layout's entries after each stand `shift` places further on
    // (counting every run before it).
    struct Run {
        size_t from = 0, to = 0;
        std::ptrdiff_t shift = 0;
    };
    std::vector<Run> later;
};

}  // namespace quillo::word::layout
