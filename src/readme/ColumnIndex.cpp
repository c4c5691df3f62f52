/*
 * Builds, once from a block's columns, two label hashes to column indexes (one on exact labels,
 * one on case-folded labels) and a list of byte ranges sorted by first byte with a running maximum
 * of their last bytes. Label look-ups and byte-coverage tests then need no scan of the block.
 */
#include "readme/ColumnIndex.h"

#include <algorithm>
#include <limits>

namespace astrolathe {

namespace {

const std::vector<std::size_t>& of(const QHash<QString, std::vector<std::size_t>>& index, const QString& key)
{
    // A missing label gets one shared empty list, so the returned reference is always valid; found
    // lists stay valid as the hashes are not changed after construction.
    static const std::vector<std::size_t> none;
    const auto found = index.constFind(key);
    return found == index.constEnd() ? none : *found;
}

} // namespace

ColumnIndex::ColumnIndex(const std::vector<ReadMeColumn>& columns)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        m_exact[columns[i].label].push_back(i);
        m_folded[columns[i].label.toCaseFolded()].push_back(i);
        m_firsts.emplace_back(columns[i].first, columns[i].last);
    }
    std::sort(m_firsts.begin(), m_firsts.end());
    // After sorting, m_reach[i] is the largest last byte among the first i+1 ranges: ranges (1,3),
    // (5,8), (6,6) give 3, 8, 8.
    int reach = 0;
    for (const auto& [first, last] : m_firsts)
        m_reach.push_back(reach = std::max(reach, last));
}

const std::vector<std::size_t>& ColumnIndex::exactly(const QString& label) const
{
    return of(m_exact, label);
}

const std::vector<std::size_t>& ColumnIndex::anyCase(QStringView label) const
{
    return of(m_folded, label.toString().toCaseFolded());
}

bool ColumnIndex::claims(int byte) const
{
    // The pair with the largest second value counts every range starting at or before `byte`; one
    // of them covers it exactly when the largest last byte among them reaches it. With the ranges
    // above, byte 4 counts one range reaching 3 (false), byte 7 counts three reaching 8 (true).
    const auto after =
        std::upper_bound(m_firsts.begin(), m_firsts.end(), std::pair{byte, std::numeric_limits<int>::max()});
    const auto count = after - m_firsts.begin();
    return count > 0 && m_reach[static_cast<std::size_t>(count - 1)] >= byte;
}

} // namespace astrolathe
