/*
 * Keeps at most kMaxDataLines of the objects a run offers. Objects are appended in table order
 * while they fit; after that, under Stop or First, new objects are dropped. Under the other rules
 * the kept vector becomes a heap ordered by before(), whose top is the object least worth keeping,
 * and a better newcomer replaces it. keptCharacters follows every hold and replacement, and take()
 * restores table order before it hands the entries over.
 */
#include "import/ObjectSelection.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace astrolathe {

ObjectSelection::ObjectSelection(KeepWhenMore rule) : m_rule(rule) {}

qint64 textCharacters(const ObjectEntry& entry)
{
    // Sums the sizes of the seven texts.
    return entry.Name.size() + entry.OtherNames.size() + entry.SpectraType.size() + entry.String1.size() +
           entry.String2.size() + entry.Color.size() + entry.Comment.size();
}

namespace {

// An object without a float value (blank, or not a number) sorts after every
// object with one, whichever end is kept.
std::tuple<bool, double> floatKey(const ObjectEntry& entry, double sign)
{
    // A NaN float value also counts as none; with true sorting after false, such objects come
    // last.
    const bool none = entry.FloatVBlank || std::isnan(entry.FloatV);
    // The sign -1 reverses the order, so for the largest rule 5 comes before 3, since -5 < -3.
    return {none, none ? 0.0 : sign * entry.FloatV};
}

} // namespace

bool ObjectSelection::before(const Held& a, const Held& b) const
{
    switch (m_rule) {
    case KeepWhenMore::Nearest:
        // Equal distances fall back to the earlier data line.
        return std::tie(a.entry.Dist, a.dataLine) < std::tie(b.entry.Dist, b.dataLine);
    case KeepWhenMore::SmallestFloat:
        return std::tuple_cat(floatKey(a.entry, 1), std::tie(a.dataLine)) <
               std::tuple_cat(floatKey(b.entry, 1), std::tie(b.dataLine));
    case KeepWhenMore::LargestFloat:
        return std::tuple_cat(floatKey(a.entry, -1), std::tie(a.dataLine)) <
               std::tuple_cat(floatKey(b.entry, -1), std::tie(b.dataLine));
    case KeepWhenMore::Stop:
    case KeepWhenMore::First:
        break;
    }
    // Stop and First keep table order.
    return a.dataLine < b.dataLine;
}

void ObjectSelection::hold(Held&& held)
{
    m_keptCharacters += textCharacters(held.entry);
    m_kept.push_back(std::move(held));
}

void ObjectSelection::offer(ObjectEntry&& entry, qint64 dataLine)
{
    ++m_offered;
    Held held{std::move(entry), dataLine};
    if (m_kept.size() < static_cast<std::size_t>(kMaxDataLines)) {
        hold(std::move(held));
        return;
    }
    if (m_rule == KeepWhenMore::Stop || m_rule == KeepWhenMore::First)
        return;
    const auto order = [this](const Held& a, const Held& b) { return before(a, b); };
    // The heap is made when the first object too many comes: the objects of a
    // table that fits stay in table order, untouched.
    if (!m_heap) {
        std::make_heap(m_kept.begin(), m_kept.end(), order);
        m_heap = true;
    }
    // The newcomer must sort strictly before the top; a tie keeps the held object, whose line is
    // earlier.
    if (!before(held, m_kept.front()))
        return;
    std::pop_heap(m_kept.begin(), m_kept.end(), order);
    // Subtracts the dropped object's characters before it leaves the vector.
    m_keptCharacters -= textCharacters(m_kept.back().entry);
    m_kept.pop_back();
    hold(std::move(held));
    std::push_heap(m_kept.begin(), m_kept.end(), order);
}

ObjectTable ObjectSelection::take()
{
    if (m_heap) {
        // Before sorting, the top of the heap is the kept object least worth keeping.
        m_lastKept = m_kept.front().entry;
        std::sort(m_kept.begin(), m_kept.end(),
                  [](const Held& a, const Held& b) { return a.dataLine < b.dataLine; });
    }
    ObjectTable table;
    table.reserve(m_kept.size());
    for (Held& held : m_kept)
        table.push_back(std::move(held.entry));
    m_kept.clear();
    return table;
}

} // namespace astrolathe
