#pragma once

// The columns of a block by label, exactly and in any letter case, and the
// bytes they claim: look-ups that do not scan the block, so mapping a block
// costs its number of columns, not their square.

#include "readme/ReadMe.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

namespace astrolathe {

class ColumnIndex {
public:
    explicit ColumnIndex(const std::vector<ReadMeColumn>& columns);

    // The columns labelled `label` exactly, or in any letter case, by their
    // index in the block.
    const std::vector<std::size_t>& exactly(const QString& label) const;
    const std::vector<std::size_t>& anyCase(QStringView label) const;

    // True when a column of the block covers `byte`.
    bool claims(int byte) const;

private:
    QHash<QString, std::vector<std::size_t>> m_exact;
    QHash<QString, std::vector<std::size_t>> m_folded;
    std::vector<std::pair<int, int>> m_firsts; // first and last byte, by first
    std::vector<int> m_reach;                  // the largest last byte up to each of them
};

} // namespace astrolathe
