/*
 * Checks ObjectSelection, which receives entries with their table line and, when more arrive than
 * it may keep, keeps a subset chosen by a KeepWhenMore rule. The first test offers 20000 random
 * entries under each rule. It compares what take() returns with an independent full sort by a
 * matching key. The second offers only three entries and checks that none is dropped or reordered
 * and that take() leaves the selection empty.
 */
#include "import/ObjectSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace astrolathe {
namespace {

struct Candidate {
    qint64 line;
    double dist;
    double floatV;
    bool blank;
};

// 20000 objects with many ties in both values and some without a float value.
std::vector<Candidate> candidates()
{
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> small(0, 400);
    std::vector<Candidate> all;
    for (qint64 line = 1; line <= 20000; ++line)
        all.push_back({line, small(random) / 4.0, small(random) / 10.0 - 20, small(random) < 20});
    return all;
}

// The lines an independent selection keeps: sort everything by the key, ties
// by line, take the first 5800, and list them in table order.
std::vector<qint64> expectedLines(std::vector<Candidate> all, KeepWhenMore rule)
{
    // Line is the last tuple member and unique, so ties always resolve by table order. For both
    // float rules blanks sort after every real value because false comes before true. LargestFloat
    // negates the value so the largest comes first, and First orders by line alone.
    const auto key = [rule](const Candidate& c) {
        switch (rule) {
        case KeepWhenMore::Nearest:
            return std::make_tuple(false, c.dist, c.line);
        case KeepWhenMore::SmallestFloat:
            return std::make_tuple(c.blank, c.blank ? 0.0 : c.floatV, c.line);
        case KeepWhenMore::LargestFloat:
            return std::make_tuple(c.blank, c.blank ? 0.0 : -c.floatV, c.line);
        default:
            return std::make_tuple(false, 0.0, c.line);
        }
    };
    std::stable_sort(all.begin(), all.end(),
                     [&](const Candidate& a, const Candidate& b) { return key(a) < key(b); });
    std::vector<qint64> lines;
    // Takes as many as the selection may keep; the sort below puts them back in table order.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kMaxDataLines); ++i)
        lines.push_back(all[i].line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(ObjectSelection, KeepsWhatASortOfEverythingKeepsInTableOrder)
{
    const std::vector<Candidate> all = candidates();
    for (const KeepWhenMore rule : {KeepWhenMore::First, KeepWhenMore::Nearest, KeepWhenMore::SmallestFloat,
                                    KeepWhenMore::LargestFloat}) {
        ObjectSelection selection(rule);
        for (const Candidate& c : all) {
            ObjectEntry entry;
            // The name holds the line number so the kept entries can be mapped back to lines.
            entry.Name = QString::number(c.line);
            entry.Dist = c.dist;
            // Blank entries carry 0, matching the 0.0 the expected key uses for them.
            entry.FloatV = c.blank ? 0 : c.floatV;
            entry.FloatVBlank = c.blank;
            selection.offer(std::move(entry), c.line);
        }
        EXPECT_EQ(selection.offered(), 20000);
        // 20000 offers exceed what may be kept, so the selection must report an overflow.
        EXPECT_TRUE(selection.overflowed());
        std::vector<qint64> kept;
        for (const ObjectEntry& entry : selection.take())
            kept.push_back(entry.Name.toLongLong());
        EXPECT_EQ(kept, expectedLines(all, rule)) << static_cast<int>(rule);
    }
}

TEST(ObjectSelection, KeepsEverythingThatFitsAndHoldsOnlyWhatItKeeps)
{
    ObjectSelection selection(KeepWhenMore::Nearest);
    for (qint64 line = 1; line <= 3; ++line) {
        ObjectEntry entry;
        entry.Name = QStringLiteral("N%1").arg(line);
        // Distances 9, 8, 7 fall as the line rises, so a distance-ordered result would start with
        // N3.
        entry.Dist = 10.0 - line;
        selection.offer(std::move(entry), line);
    }
    EXPECT_FALSE(selection.overflowed());
    // Three two-character names give 6 characters.
    EXPECT_EQ(selection.keptCharacters(), 6);
    const ObjectTable table = selection.take();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.front().Name, QStringLiteral("N1")) << "table order, not distance order";
    // After take() the selection no longer reports a last kept entry.
    EXPECT_FALSE(selection.lastKept());
}

} // namespace
} // namespace astrolathe
