#pragma once
// List numbering: the numbering part (w:numbering) with its list definitions
// (w:abstractNum, nine levels each) and the list instances paragraphs refer
// to (w:num), and the numbers Word shows in front of list paragraphs.
//
// A paragraph belongs to a list through w:numPr, its own or its paragraph
// style's; numId 0 takes it out of any list. Numbers count per list instance:
// a level starts at its start value, counts up with each paragraph at that
// level and starts again after a paragraph at a higher level (unless
// w:lvlRestart says otherwise). A level's text is its w:lvlText with %1..%9
// replaced by the current numbers of those levels in their number formats.
#include "platform/word/model/DocumentModel.h"

#include <array>
#include <vector>

namespace quillo::word::model {

// The list number of one paragraph.
struct ListEntry {
    int mark = 0;     // the paragraph's ending character
    int ordinal = 0;  // which paragraph of the story it is (from 0)
    int numId = 0;    // the list instance (w:num)
    int level = 0;    // 0 to 8
    std::array<int, 9> counters{};
    QString text;    // what Word shows in front of the paragraph ("3.")
    int suffix = 0;  // what follows it: 0 tab, 1 space, 2 nothing
    bool bullet = false;
};

class Numbering {
public:
    explicit Numbering(DocumentModel& doc) : doc_(doc) {}

    // The w:numbering element; null when the document has no numbering part and create is false.
    pugi::xml_node root(bool create = false);

    pugi::xml_node abstractNum(int abstractId);
    pugi::xml_node num(int numId);
    // The list definition a list instance uses; -1 when none.
    int abstractIdOf(int numId);
    std::vector<int> abstractIds();
    // The level definition a list instance uses for level (its own override first).
    pugi::xml_node level(int numId, int level);
    static pugi::xml_node levelOf(const pugi::xml_node& abstractNum, int level);

    // Copies a list definition (a w:abstractNum from anywhere) into the part
    // and answers its new id; the copy gets a fresh w:nsid.
    int addAbstract(const pugi::xml_node& definition);
    // A new list instance of a definition; answers its numId.
    int addNum(int abstractId);
    // The first list instance that uses a definition, made when missing.
    int numFor(int abstractId);

    // The list a paragraph belongs to (numId 0 when none), from its own
    // properties or its style's.
    std::pair<int, int> listOf(const Story& story, int mark);
    // The list numbers of every list paragraph of story, in story order.
    const std::vector<ListEntry>& entries(const Story& story);
    // The entry of the paragraph ending at mark; nullptr when it has no number.
    const ListEntry* entryAt(const Story& story, int mark);

    // A number as a number format shows it (w:numFmt values: decimal,
    // upperRoman, lowerLetter, ordinal, cardinalText, ...).
    static QString formatNumber(int n, const QString& numFmt);

    // The list definitions of a new document's list galleries: gallery 1
    // bullets, 2 numbers, 3 outline numbers; seven of each.
    static QByteArray galleryXml(int gallery);
    // A blank list definition of nine levels ("%1." ... "%9.").
    static QByteArray blankDefinition(bool outline);

private:
    DocumentModel& doc_;
};

}  // namespace quillo::word::model
