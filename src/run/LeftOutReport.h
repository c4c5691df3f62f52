#pragma once

#include "import/EntryParser.h"
#include "settings/SettingsModel.h"

#include <QStringList>

#include <vector>

namespace astrolathe {

// What a run left out, reason by reason in the order they first came, with
// the first data lines of each: "127 objects with a blank Distance (pc)
// (first: data lines 8, 19, 33, ...)", "1 empty line (data line 2168)",
// "9082 objects outside Distance (Mpc) 0 to 100 (first: ...)".
class LeftOutReport {
public:
    void add(const LeftOut& leftOut, qint64 dataLine);
    // Left out by a value range: `what` names the field and its range.
    void addOutside(const QString& what, qint64 dataLine);
    // One line per reason, with the captions the window shows now.
    QStringList lines(const SettingsModel& model) const;

private:
    struct Reason {
        const FieldDef* field; // a blank field; none for an empty line or a range
        QString outside;       // the range that left the objects out
        qint64 count = 0;
        std::vector<qint64> first;
    };
    void add(const FieldDef* field, const QString& outside, qint64 dataLine);
    std::vector<Reason> m_reasons;
};

// A row's caption as the window shows it now, without its colon: "Decl (Deg)",
// "Distance (pc)".
QString rowCaption(const SettingsModel& model, const FieldDef& field);

} // namespace astrolathe
