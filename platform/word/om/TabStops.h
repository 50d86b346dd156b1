#pragma once
// Word's TabStops of a paragraph format: the custom tab stops of the
// paragraphs of a range (read from the first) or of a style, kept in w:tabs.
#include "platform/word/om/Constants.h"
#include "platform/word/om/Formatting.h"

#include <vector>

namespace quillo::word {

using TabStopsPtr = std::shared_ptr<TabStops>;
using TabStopPtr = std::shared_ptr<TabStop>;

enum WdTabAlignment {
    wdAlignTabLeft = 0,
    wdAlignTabCenter = 1,
    wdAlignTabRight = 2,
    wdAlignTabDecimal = 3,
    wdAlignTabBar = 4,
    wdAlignTabList = 6
};

// One stop as the file says it (position in points).
struct TabStopData {
    double position = 0;
    int alignment = wdAlignTabLeft;
    int leader = wdTabLeaderSpaces;
};

class TabStops : public Object, public std::enable_shared_from_this<TabStops> {
public:
    explicit TabStops(std::shared_ptr<FormatTarget> target) : target_(std::move(target)) {}
    int Count() const;
    // By number (from 1, in order of position).
    TabStopPtr Item(int index);
    // A stop at position (points); a stop at the same position is replaced.
    TabStopPtr Add(double position, int alignment = wdAlignTabLeft, int leader = wdTabLeaderSpaces);
    void ClearAll();

    // Engine side.
    std::vector<TabStopData> stops() const;
    void write(const std::vector<TabStopData>& stops, std::vector<double> cleared);

private:
    // The stops, and the positions cleared against the style when cleared is given.
    std::vector<TabStopData> read(std::vector<double>* cleared) const;
    std::shared_ptr<FormatTarget> target_;
};

class TabStop : public Object {
public:
    TabStop(TabStopsPtr owner, double position) : owner_(std::move(owner)), position_(position) {}
    double Position() const { return data().position; }
    void setPosition(double points);
    int Alignment() const { return data().alignment; }
    void setAlignment(int alignment);
    int Leader() const { return data().leader; }
    void setLeader(int leader);
    void Clear();

private:
    TabStopData data() const;
    void change(const std::function<void(TabStopData&)>& f);
    TabStopsPtr owner_;
    double position_;
};

}  // namespace quillo::word
