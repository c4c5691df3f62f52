#pragma once

#include "import/ObjectTable.h"

#include <QtGlobal>

#include <optional>
#include <vector>

namespace astrolathe {

// "Objects to keep" when more than kMaxDataLines remain, as CBx_KeepWhenMore
// stores it.
enum class KeepWhenMore { Stop, First, Nearest, SmallestFloat, LargestFloat };

// The objects a run keeps, offered one by one in table order: all of them
// while they fit, then the first, the nearest, or those with the smallest or
// the largest float value. Ties go to the earlier line; an object without a
// float value comes after every object with one. At most kMaxDataLines
// objects are held at any time (a bounded heap, not a sort of everything).
class ObjectSelection {
public:
    explicit ObjectSelection(KeepWhenMore rule);

    void offer(ObjectEntry&& entry, qint64 dataLine);

    // Every object offered, kept or not.
    qint64 offered() const { return m_offered; }
    // More were offered than fit.
    bool overflowed() const { return m_offered > qint64(m_kept.size()); }
    // The characters of the texts the kept objects hold.
    qint64 keptCharacters() const { return m_keptCharacters; }

    // The kept objects in table order, and the one that was hardest to keep
    // (the farthest, the largest or smallest float value), when the rule chose.
    ObjectTable take();
    const std::optional<ObjectEntry>& lastKept() const { return m_lastKept; }

private:
    struct Held {
        ObjectEntry entry;
        qint64 dataLine;
    };
    // True when `a` is kept before `b` under the rule.
    bool before(const Held& a, const Held& b) const;
    void hold(Held&& held);

    KeepWhenMore m_rule;
    // In table order; once one object too many came, a heap with the object
    // least worth keeping on top.
    std::vector<Held> m_kept;
    bool m_heap = false;
    qint64 m_offered = 0;
    qint64 m_keptCharacters = 0;
    std::optional<ObjectEntry> m_lastKept;
};

// The characters of an object's texts, which bound what a run may hold.
qint64 textCharacters(const ObjectEntry& entry);

} // namespace astrolathe
