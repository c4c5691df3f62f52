#pragma once

// Cutting one data line into its fields and parsing them. Fields sit at fixed
// 1-based character positions (UTF-16 code units), both ends of a range
// included. Every field but the name is read only when Start > 0 and
// End > Start; both boxes of a range are converted for every line before that
// test, so a bad box fails even for a field that is off.

#include "base/Error.h"
#include "convert/Equinox.h"
#include "convert/NumberFormat.h"
#include "import/ObjectTable.h"
#include "settings/SettingsModel.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace astrolathe {

// The 1-based columns, both included, that a field with these Start and End
// boxes cuts from a line of `length` characters; nothing when it cuts none.
struct Columns {
    qint64 first;
    qint64 last;
};
std::optional<Columns> cutColumns(qint64 start, qint64 end, qsizetype length);

// At most `count` characters from the 1-based `start`: a start below 1 begins
// at 1 without reducing the count; a start past the end or a negative count
// gives an empty text.
QString cut(QStringView line, qint64 start, qint64 count);

// The text without its trailing characters whose code is below 33.
QString rightTrim(QStringView text);

// Every letter lowered, then an ASCII a-z first character raised.
QString nameToLowerCase(QStringView name);

struct FieldDef;

// The place of a failure in `field` of a data line: its caption as the window
// shows it now, its boxes and the line (the run adds the line numbers).
FailurePlace fieldPlace(const SettingsModel& model, const FieldDef& field, const QString& line);

// "Sign may stand apart from the degrees": blanks between a leading sign and
// the digits of a declination ("- 6", "+ 0") are dropped; other text is kept.
QString joinSignAndDegrees(QStringView text);

// Why a data line that reads gives no object, with "Leave out objects with a
// blank value" checked: the line is empty or all blanks (no field), or a
// field it needs is blank (the main coordinate parts, the distance without a
// default distance).
struct LeftOut {
    const FieldDef* field = nullptr;
};

// The settings of a run that are converted once, when a line first needs them.
struct RunSettings {
    std::array<std::optional<int>, kSettingCount> integers;
    std::optional<Equinox> equinox;
    std::optional<std::optional<double>> defaultDistance;
};

// Parses the entries of one run, in order.
class EntryParser {
public:
    EntryParser(const SettingsModel& model, const NumberFormat& format);

    // Fills the entry's fields from its `Line`, builds its comment and applies
    // the inline colour rules, reading every setting at the step that uses it.
    // After each item that parses, `status` points to the item's message.
    // Fails with the conversion error of the first setting or field that does
    // not convert; the error carries the field and the line as its place.
    // Every field of a line is read before the line is left out, so text that
    // is there but wrong stops the run even on a line with a blank value.
    std::optional<LeftOut> parse(ObjectEntry& entry, const QString*& status);

private:
    const SettingsModel& m_model;
    const NumberFormat& m_format;
    RunSettings m_settings;
};

} // namespace astrolathe
