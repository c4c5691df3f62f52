#pragma once

#include "import/EntryParser.h"
#include "settings/SettingsModel.h"

#include <QStringList>

#include <vector>

namespace astrolathe {

// What a run left out, reason by reason in the order they first came, with
// the first data lines of each: "127 objects with a blank Distance (pc)
// (first: data lines 8, 19, 33, ...)", "1 empty line (data line 2168)".
class LeftOutReport {
public:
    void add(const LeftOut& leftOut, qint64 dataLine);
    qint64 total() const;
    // One line per reason, with the captions the window shows now.
    QStringList lines(const SettingsModel& model) const;

private:
    struct Reason {
        const FieldDef* field;
        qint64 count = 0;
        std::vector<qint64> first;
    };
    std::vector<Reason> m_reasons;
};

} // namespace astrolathe
