#include "platform/word/om/TabStops.h"

#include "platform/word/WordError.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace quillo::word {

namespace {

const char* const kAlignments[] = {"left", "center", "right", "decimal", "bar", nullptr, "num"};
const char* const kLeaders[] = {"none", "dot", "hyphen", "underscore", "heavy", "middleDot"};

int alignmentOf(const QString& v)
{
    for (int i = 0; i < 7; ++i)
        if (kAlignments[i] && v == QLatin1String(kAlignments[i]))
            return i;
    if (v == QLatin1String("end"))
        return wdAlignTabRight;
    return wdAlignTabLeft;  // "start" and anything unknown
}

int leaderOf(const QString& v)
{
    for (int i = 0; i < 6; ++i)
        if (v == QLatin1String(kLeaders[i]))
            return i;
    return wdTabLeaderSpaces;
}

bool samePosition(double a, double b) { return std::abs(a - b) < 0.025; }  // within half a twip

Error outOfRange(const char* what)
{
    return wordError(wdErrValueOutOfRange, QStringLiteral("Value out of range"), QString::fromLatin1(what));
}

}  // namespace

std::shared_ptr<TabStops> ParagraphFormat::TabStops() { return std::make_shared<word::TabStops>(target_); }

std::vector<TabStopData> TabStops::stops() const { return read(nullptr); }

std::vector<TabStopData> TabStops::read(std::vector<double>* cleared) const
{
    std::vector<TabStopData> out;
    bool first = true;
    target_->forEachEffective([&](const model::PropertyBag& bag) {
        if (!first)
            return;  // Word answers the first paragraph's stops
        first = false;
        const model::PropElement* e = bag.find("w:tabs");
        if (!e)
            return;
        pugi::xml_document x;
        if (!x.load_buffer(e->inner.constData(), size_t(e->inner.size()), pugi::parse_default | pugi::parse_fragment))
            return;
        for (pugi::xml_node t : x.children("w:tab")) {
            const QString val = QString::fromUtf8(t.attribute("w:val").value());
            if (val == QLatin1String("clear")) {
                if (cleared)
                    cleared->push_back(t.attribute("w:pos").as_double() / 20.0);
                continue;
            }
            out.push_back({t.attribute("w:pos").as_double() / 20.0, alignmentOf(val),
                           leaderOf(QString::fromUtf8(t.attribute("w:leader").value()))});
        }
    });
    std::sort(out.begin(), out.end(),
              [](const TabStopData& a, const TabStopData& b) { return a.position < b.position; });
    return out;
}

void TabStops::write(const std::vector<TabStopData>& stops, std::vector<double> cleared)
{
    // Stops cleared before stay cleared (they come from the style).
    read(&cleared);
    std::sort(cleared.begin(), cleared.end());
    cleared.erase(std::unique(cleared.begin(), cleared.end(), samePosition), cleared.end());
    std::vector<std::pair<double, QByteArray>> items;
    for (const TabStopData& s : stops)
        items.emplace_back(s.position,
                           QByteArray("<w:tab w:val=\"") + kAlignments[s.alignment] + "\"" +
                               (s.leader ? QByteArray(" w:leader=\"") + kLeaders[s.leader] + "\"" : QByteArray()) +
                               " w:pos=\"" + QByteArray::number(qRound(s.position * 20.0)) + "\"/>");
    // Stops that came from the style are cleared explicitly, as Word writes it.
    for (double c : cleared)
        if (std::none_of(stops.begin(), stops.end(), [&](const TabStopData& s) { return samePosition(s.position, c); }))
            items.emplace_back(c, QByteArray("<w:tab w:val=\"clear\" w:pos=\"") + QByteArray::number(qRound(c * 20.0)) +
                                      "\"/>");
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    target_->update([&](model::PropertyBag& bag) {
        if (items.empty()) {
            bag.remove("w:tabs");
            return;
        }
        model::PropElement e;
        e.name = "w:tabs";
        for (const auto& [pos, xml] : items)
            e.inner += xml;
        bag.set(e);
    });
}

int TabStops::Count() const { return int(stops().size()); }

TabStopPtr TabStops::Item(int index)
{
    const auto s = stops();
    if (index < 1 || size_t(index) > s.size())
        throw noSuchMember(QStringLiteral("TabStops"));
    return std::make_shared<TabStop>(shared_from_this(), s[size_t(index - 1)].position);
}

TabStopPtr TabStops::Add(double position, int alignment, int leader)
{
    if (position < 0 || position > 1584)
        throw outOfRange("TabStops.Add");
    if (alignment < 0 || alignment > 6 || !kAlignments[alignment] || leader < 0 || leader > 5)
        throw outOfRange("TabStops.Add");
    auto s = stops();
    std::erase_if(s, [&](const TabStopData& t) { return samePosition(t.position, position); });
    s.push_back({position, alignment, leader});
    std::sort(s.begin(), s.end(), [](const TabStopData& a, const TabStopData& b) { return a.position < b.position; });
    write(s, {});
    return std::make_shared<TabStop>(shared_from_this(), position);
}

void TabStops::ClearAll()
{
    std::vector<double> cleared;
    for (const TabStopData& t : stops())
        cleared.push_back(t.position);
    write({}, cleared);
}

TabStopData TabStop::data() const
{
    for (const TabStopData& t : owner_->stops())
        if (samePosition(t.position, position_))
            return t;
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("TabStop"));
}

void TabStop::change(const std::function<void(TabStopData&)>& f)
{
    auto s = owner_->stops();
    std::vector<double> cleared;
    for (TabStopData& t : s)
        if (samePosition(t.position, position_)) {
            const double old = t.position;
            f(t);
            if (!samePosition(old, t.position))
                cleared.push_back(old);
            position_ = t.position;
            std::sort(s.begin(), s.end(),
                      [](const TabStopData& a, const TabStopData& b) { return a.position < b.position; });
            owner_->write(s, cleared);
            return;
        }
    throw wordError(wdErrObjectDeleted, QStringLiteral("Object has been deleted."), QStringLiteral("TabStop"));
}

void TabStop::setPosition(double points)
{
    if (points < 0 || points > 1584)
        throw outOfRange("TabStop.Position");
    change([&](TabStopData& t) { t.position = points; });
}

void TabStop::setAlignment(int alignment)
{
    if (alignment < 0 || alignment > 6 || !kAlignments[alignment])
        throw outOfRange("TabStop.Alignment");
    change([&](TabStopData& t) { t.alignment = alignment; });
}

void TabStop::setLeader(int leader)
{
    if (leader < 0 || leader > 5)
        throw outOfRange("TabStop.Leader");
    change([&](TabStopData& t) { t.leader = leader; });
}

void TabStop::Clear()
{
    auto s = owner_->stops();
    data();
    std::erase_if(s, [&](const TabStopData& t) { return samePosition(t.position, position_); });
    owner_->write(s, {position_});
}

}  // namespace quillo::word
