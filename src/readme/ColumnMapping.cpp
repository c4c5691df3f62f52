/*
 * Maps the columns of one ReadMe block to the import fields and describes the result as a
 * ColumnLayout of box texts, checked buttons and report lines. A Mapper runs the label rules step
 * by step, with the coordinate step handled by its own search for equatorial, galactic and
 * supergalactic sets, and keeps per-column state (used, why left) and per-field state (byte range,
 * blank text, decided). After the rules it gives reasons for unused columns, notes missing fields
 * and writes a start and end for every field. fileNaming and blocksNaming find the blocks whose
 * file patterns match a table file, ignoring ".gz".
 */
#include "readme/ColumnMapping.h"

#include "convert/CoordinateSystem.h"
#include "convert/NumberText.h"
#include "import/Fields.h"
#include "readme/ColumnEquinox.h"
#include "readme/ColumnIndex.h"
#include "readme/LabelRules.h"
#include "readme/Wildcard.h"

#include <array>
#include <span>
#include <tuple>

using namespace Qt::StringLiterals;

namespace astrolathe {

namespace {

constexpr std::size_t fieldIndex(MappedField field)
{
    return static_cast<std::size_t>(field);
}

bool isNumeric(const ReadMeColumn& column)
{
    // Any format not starting with 'A' counts as numeric, an empty one included.
    return !column.format.startsWith(u'A');
}

QString bytesText(const ReadMeColumn& column)
{
    // A column at byte 5 alone reads "byte 5"; one from 5 to 8 reads "bytes 5-8".
    return column.first == column.last ? QStringLiteral("byte %1").arg(column.first)
                                       : QStringLiteral("bytes %1-%2").arg(column.first).arg(column.last);
}

QString describe(const ReadMeColumn& column)
{
    // A unit of "---" is left out: "RAh (bytes 1-2, h)" but "Name (bytes 10-20)".
    return column.unit == u"---"
               ? QStringLiteral("%1 (%2)").arg(column.label, bytesText(column))
               : QStringLiteral("%1 (%2, %3)").arg(column.label, bytesText(column), column.unit);
}

// mapSet tells the systems apart by comparing a set's button pointer with these, so each set must
// point to one of them.
constexpr const CoordinateButton& kHours = coordinateButton(setting("RB_Equ_RAH"));
constexpr const CoordinateButton& kDegrees = coordinateButton(setting("RB_Equ_RAD"));
constexpr const CoordinateButton& kGalactic = coordinateButton(setting("RB_Gal"));
constexpr const CoordinateButton& kSupergalactic = coordinateButton(setting("RB_SuperGal"));

// One equatorial, galactic or supergalactic set of columns, and the button
// of its system.
struct CoordinateSet {
    // The button decides what unit the first column must have: "h" for kHours, "deg" for the
    // others.
    const CoordinateButton* input;
    const ReadMeColumn* first = nullptr; // hours, degrees or longitude
    const ReadMeColumn* firstMinutes = nullptr;
    const ReadMeColumn* firstSeconds = nullptr;
    const ReadMeColumn* sign = nullptr;
    const ReadMeColumn* second = nullptr; // degrees or latitude
    const ReadMeColumn* secondMinutes = nullptr;
    const ReadMeColumn* secondSeconds = nullptr;
    QString labelMiddle = {}; // the "1950" of "RA1950h"
    std::optional<FoundEquinox> equinox = {};

    // Only a found equinox equal to kJ2000 counts; such sets are moved ahead of the other
    // equatorial ones.
    bool isJ2000() const { return equinox && equinox->equinox == kJ2000; }
    std::vector<const ReadMeColumn*> columns() const
    {
        // The present columns in field order; used to name what was read and to give reasons to
        // what was not.
        std::vector<const ReadMeColumn*> all;
        for (const ReadMeColumn* c :
             {first, firstMinutes, firstSeconds, sign, second, secondMinutes, secondSeconds})
            if (c)
                all.push_back(c);
        return all;
    }
};

// What happens to an object whose field is blank, with "Leave out objects
// with a blank value" checked; nothing for a field not read as a number.
QString whenBlank(MappedField field)
{
    // Name, other names and spectral type are not read as numbers, so they get no text and
    // blankNote adds nothing for them.
    switch (field) {
    case MappedField::RaMain:
    case MappedField::DecMain:
        return QStringLiteral("an object with it blank is left out");
    case MappedField::RaMinutes:
    case MappedField::RaSeconds:
    case MappedField::DecMinutes:
    case MappedField::DecSeconds:
        return QStringLiteral("a blank one reads as 0");
    case MappedField::Distance:
        return QStringLiteral(
            "an object with it blank is left out, or placed at the default distance when one is set");
    case MappedField::FloatValue:
        return QStringLiteral("an object with it blank is kept without a float value");
    case MappedField::Name:
    case MappedField::OtherNames:
    case MappedField::SpectralType:
        break;
    }
    return {};
}

// What a column's "?" means for its field.
QString blankNote(MappedField field, const ReadMeColumn& column)
{
    const QString consequence = whenBlank(field);
    // A note is made only for a numeric field, a numeric column and a column marked as possibly
    // blank. A column with "?=-99" gives "\"-99\" means no value (\"?=-99\"): " followed by the
    // field's consequence.
    if (consequence.isEmpty() || !isNumeric(column) || !column.mayBeBlank)
        return {};
    if (column.blankText.isEmpty())
        return QStringLiteral("may be blank (\"?\"): %1").arg(consequence);
    // The field's blank marker takes the text, so such a field is a blank one.
    return QStringLiteral("\"%1\" means no value (\"?=%1\"): %2").arg(column.blankText, consequence);
}

// mapColumns builds one Mapper and calls run once; run moves the layout out, so the object is
// spent afterwards.
class Mapper {
public:
    Mapper(const ReadMe& readMe, const ReadMeBlock& block)
        : m_readMe(readMe), m_block(block), m_index(block.columns), m_used(block.columns.size(), false)
    {}

    ColumnLayout run()
    {
        // Rules of one step must stand next to each other in kLabelRules: find_if ends the step at
        // the first rule with another step value, and each run of rules is mapped as one step.
        for (auto step = kLabelRules.begin(); step != kLabelRules.end();) {
            const auto next = std::find_if(
                step, kLabelRules.end(), [&step](const LabelRule& rule) { return rule.step != step->step; });
            mapStep({step, next});
            step = next;
        }
        // This runs after all steps, so only columns still unused get these reasons, and they
        // replace any reason given before.
        leaveWhatTheRulesName();
        reportWhatIsMissing();
        for (std::size_t i = 0; i < m_block.columns.size(); ++i) {
            // Every unused column gets a report line, with the last reason noted for it or a
            // general one.
            if (!m_used[i])
                m_layout.report.append(
                    QStringLiteral("left: %1: %2")
                        .arg(describe(m_block.columns[i]),
                             m_left[i].isEmpty() ? QStringLiteral("no field takes it") : m_left[i]));
        }
        // Every field gets both boxes: an unmapped one gets "0" in each, so no range from an
        // earlier run is left in the window.
        for (std::size_t field = 0; field < kMappedFieldCount; ++field) {
            const FieldDef& def = kFields[field];
            const auto range = m_ranges[field];
            m_layout.texts.emplace_back(def.start,
                                        range ? QString::number(range->first) : QStringLiteral("0"));
            m_layout.texts.emplace_back(def.end,
                                        range ? QString::number(range->second) : QStringLiteral("0"));
            // The text a mapped numeric column declares for "no value"; none for the others.
            if (def.blankMarker)
                m_layout.texts.emplace_back(*def.blankMarker, range ? m_blankTexts[field] : QString());
        }
        // The skip count is written last, but its report line is put first.
        m_layout.texts.emplace_back(setting("Ed_LinesToSkip"), QString::number(m_readMe.linesBeforeData));
        m_layout.report.prepend(linesToSkip());
        return std::move(m_layout);
    }

private:
    QString linesToSkip() const
    {
        const int skip = m_readMe.linesBeforeData;
        switch (m_readMe.dataStart) {
        case DataStart::AfterDashedLine:
            break;
        case DataStart::Inferred:
            return QStringLiteral("lines to skip: %1 (no dashed line after the notes; line %2 is the first "
                                  "that fits the layout)")
                .arg(QString::number(skip), QString::number(skip + 1));
        case DataStart::NotFound:
            return QStringLiteral("lines to skip: %1 (no data line follows the description)").arg(skip);
        }
        return QStringLiteral("lines to skip: %1").arg(skip);
    }

    // The fields a person must know the ReadMe did not give, and the boxes
    // its blank columns need.
    void reportWhatIsMissing()
    {
        // These notes come after all mapping, as a field may be taken by any step.
        if (!m_ranges[fieldIndex(MappedField::Name)])
            m_layout.report.append(QStringLiteral("No name column: objects are written without a name"));
        if (!m_ranges[fieldIndex(MappedField::Distance)])
            m_layout.report.append(QStringLiteral("No distance column: objects are placed at distance 0 (the "
                                                  "Sun) unless you set a distance for them"));
        // m_mayBeBlank is filled by assign; one possibly blank numeric column is enough to check
        // the box.
        if (!m_mayBeBlank.isEmpty()) {
            m_layout.checked.push_back(setting("ChBx_SkipBlankNumbers"));
            m_layout.report.append(QStringLiteral("blank values: 'Leave out objects with a blank value' "
                                                  "checked, as %1 may be blank")
                                       .arg(m_mayBeBlank.join(u", ")));
        }
    }

    std::size_t indexOf(const ReadMeColumn* column) const
    {
        // The column must point into m_block.columns; every pointer the Mapper handles comes from
        // there.
        return static_cast<std::size_t>(column - m_block.columns.data());
    }

    // The first free column of these that passes `test`.
    template <typename Test>
    const ReadMeColumn* firstFree(const std::vector<std::size_t>& columns, Test test) const
    {
        // The index lists hold indexes in block order, so the earliest free column wins.
        for (const std::size_t i : columns) {
            if (!m_used[i] && test(m_block.columns[i]))
                return &m_block.columns[i];
        }
        return nullptr;
    }

    // The first free column with this label, in any letter case.
    const ReadMeColumn* labelled(QStringView label) const
    {
        return firstFree(m_index.anyCase(label), [](const ReadMeColumn&) { return true; });
    }

    // The first free column with exactly this label.
    const ReadMeColumn* exact(const QString& label) const
    {
        return firstFree(m_index.exactly(label), [](const ReadMeColumn&) { return true; });
    }

    void leave(const ReadMeColumn* column, const QString& why)
    {
        // Null and used columns are passed over; a later call replaces the reason of an earlier
        // one.
        if (column && !m_used[indexOf(column)])
            m_left[indexOf(column)] = why;
    }

    // A numeric field must be two characters wide at least; a one-byte column
    // takes the byte before it when no column of the block claims that byte.
    std::optional<std::pair<int, int>> fieldRange(int first, int last, MappedField field) const
    {
        // Name and any column wider than one byte keep their range. A one-byte column at byte 12
        // becomes 11-12 when byte 11 is free, and is refused at byte 1 or when byte 11 is claimed.
        if (field == MappedField::Name || last > first)
            return std::pair{first, last};
        if (first == 1 || m_index.claims(first - 1))
            return std::nullopt;
        return std::pair{first - 1, last};
    }

    // Maps the columns to a field; false, with the reason noted, when the
    // field cannot read them.
    bool assign(MappedField field, std::vector<const ReadMeColumn*> columns, QString note = {})
    {
        // The range runs from the first column's first byte to the last column's last byte, taking
        // in any gap between them.
        const std::optional<std::pair<int, int>> range =
            fieldRange(columns.front()->first, columns.back()->last, field);
        QStringList labels;
        for (const ReadMeColumn* column : columns)
            labels.append(column->label);
        // On refusal no column is marked used, so each stays free for later steps.
        if (!range) {
            for (const ReadMeColumn* column : columns)
                leave(column,
                      QStringLiteral("one byte wide, and the window reads fields of two characters at "
                                     "least (the byte before it belongs to another column)"));
            return false;
        }
        for (const ReadMeColumn* column : columns)
            m_used[indexOf(column)] = true;
        m_ranges[fieldIndex(field)] = range;
        // The blank text and the blank note come from the last column: the degrees after a sign,
        // the star after a cluster.
        m_blankTexts[fieldIndex(field)] = columns.back()->blankText;
        // "?" marks a column that may be blank: the person should know what
        // becomes of such objects before the run.
        const ReadMeColumn& last = *columns.back();
        if (const QString blank = blankNote(field, last); !blank.isEmpty()) {
            note += (note.isEmpty() ? QString() : QStringLiteral("; ")) + blank;
            m_mayBeBlank.append(last.label);
        }
        const QString unit = last.unit == u"---" ? QString() : QStringLiteral(", ") + last.unit;
        // A line reads like "<field> <- DE- + DEd (bytes 29-31, deg); sign and degrees joined".
        m_layout.report.append(QStringLiteral("%1 <- %2 (bytes %3-%4%5)%6")
                                   .arg(toQString(kMappedFieldNames[fieldIndex(field)]), labels.join(u" + "),
                                        QString::number(range->first), QString::number(range->second), unit,
                                        note.isEmpty() ? QString() : QStringLiteral("; ") + note));
        return true;
    }

    // --- the label rules --------------------------------------------------

    static bool names(const LabelRule& rule, QStringView label, const ReadMeColumn& column)
    {
        // A label starting with "…" matches by ending: "…mag" names "Vmag" and "Bmag".
        if (label.startsWith(u'…'))
            return column.label.endsWith(label.mid(1), rule.letterCase);
        return column.label.compare(label, rule.letterCase) == 0;
    }

    static bool namesAny(const LabelRule& rule, const ReadMeColumn& column)
    {
        // A rule's labels are one space-separated string.
        for (const QStringView label : QStringView(rule.labels).tokenize(u' ', Qt::SkipEmptyParts)) {
            if (names(rule, label, column))
                return true;
        }
        return false;
    }

    static const DistanceUnit* unitOf(DistanceInput input, const ReadMeColumn& column)
    {
        // The first unit entry for this input whose ReadMe unit equals the column's unit exactly,
        // letter case included.
        const auto unit =
            std::find_if(kDistanceUnits.begin(), kDistanceUnits.end(), [&](const DistanceUnit& u) {
                return u.input == input && column.unit == QLatin1StringView(u.readMeUnit);
            });
        return unit == kDistanceUnits.end() ? nullptr : &*unit;
    }

    static bool qualifies(const LabelRule& rule, const ReadMeColumn& column)
    {
        // A rule for Any takes every format; otherwise whether the column is numeric must match
        // whether the rule wants a number. Empty explanation texts test nothing, and the tests
        // ignore letter case.
        if (rule.format != ColumnFormat::Any && isNumeric(column) != (rule.format == ColumnFormat::Number))
            return false;
        if (rule.unit && !unitOf(*rule.unit, column))
            return false;
        if (!rule.explanationHas.empty() &&
            !column.explanation.contains(QStringView(rule.explanationHas), Qt::CaseInsensitive))
            return false;
        return rule.explanationLacks.empty() ||
               !column.explanation.contains(QStringView(rule.explanationLacks), Qt::CaseInsensitive);
    }

    struct Choice {
        const LabelRule* rule = nullptr;
        const ReadMeColumn* column = nullptr;
    };

    // The column a step takes: a single rule tries its labels in their order
    // (or, picking the first column, any of them), several rules the first
    // column one of them takes.
    Choice choose(std::span<const LabelRule> step)
    {
        const LabelRule& first = step.front();
        // With FirstLabel the order of labels wins over the order of columns. A column that has
        // the label but fails the rule gets whyRefused, when there is one, and the search moves to
        // the next label; without it the next column with the same label is tried.
        if (first.pick == Pick::FirstLabel) {
            for (const QStringView label : QStringView(first.labels).tokenize(u' ', Qt::SkipEmptyParts)) {
                for (const ReadMeColumn& column : m_block.columns) {
                    if (m_used[indexOf(&column)] || !names(first, label, column))
                        continue;
                    if (qualifies(first, column))
                        return {&first, &column};
                    if (!first.whyRefused.empty()) {
                        leave(&column, QStringView(first.whyRefused).toString());
                        break;
                    }
                }
            }
            return {};
        }
        // Otherwise the order of columns wins, and for one column the first rule that takes it.
        for (const ReadMeColumn& column : m_block.columns) {
            if (m_used[indexOf(&column)])
                continue;
            for (const LabelRule& rule : step) {
                if (namesAny(rule, column) && qualifies(rule, column))
                    return {&rule, &column};
            }
        }
        return {};
    }

    void mapStep(std::span<const LabelRule> step)
    {
        const MappedField field = step.front().field;
        // The coordinate step maps whole sets; its rules are not consulted here.
        if (field == MappedField::RaMain) {
            mapCoordinates();
            return;
        }
        // A field is decided once a column is chosen, even when assign refuses it, so a later step
        // for the same field does not try again.
        if (m_decided[fieldIndex(field)])
            return;
        const auto [rule, column] = choose(step);
        if (!column)
            return;
        m_decided[fieldIndex(field)] = true;
        if (!take(field, column))
            return;
        // qualifies already required unitOf to find a unit for this column, so the dereference has
        // a target.
        if (rule->unit) {
            const DistanceUnit& unit = *unitOf(*rule->unit, *column);
            m_layout.checked.push_back(unit.button);
            m_layout.report.append(
                QStringLiteral("distance unit: %1, from %2").arg(toQString(unit.caption), column->label));
        }
        if (field == MappedField::FloatValue)
            m_layout.texts.emplace_back(setting("Ed_FloatV_Name"), column->label);
    }

    // A star within a cluster is named by both: "NGC 2099 1203".
    bool take(MappedField field, const ReadMeColumn* column)
    {
        // The star column must begin after the cluster ends. Cluster at bytes 1-8 and Star at
        // 10-13 give the name bytes 1-13; otherwise the cluster column alone is taken.
        if (field == MappedField::Name && column->label.compare(u"Cluster", Qt::CaseInsensitive) == 0) {
            const ReadMeColumn* star = labelled(u"Star");
            if (star && star->first > column->last)
                return assign(field, {column, star}, QStringLiteral("cluster and star joined"));
        }
        return assign(field, {column});
    }

    void leaveWhatTheRulesName()
    {
        for (const LabelRule& rule : kLabelRules) {
            if (rule.whyLeft.empty())
                continue;
            for (const ReadMeColumn& column : m_block.columns) {
                if (namesAny(rule, column))
                    leave(&column, QStringView(rule.whyLeft).toString().replace(u"{unit}"_s, column.unit));
            }
        }
    }

    // --- coordinates ---------------------------------------------------------

    // The middle part of a label between `prefix` and `suffix` ("1950" of
    // "RA1950h"), or nothing when the label is not so made.
    static std::optional<QString> middleOf(const QString& label, QStringView prefix, QStringView suffix)
    {
        // "RA1950h" gives "1950"; "RAh" gives an empty middle and still matches, so a plain
        // RAh/RAm/RAs/DEd set is found too. The size test keeps a prefix and a suffix from
        // overlapping.
        if (label.size() < prefix.size() + suffix.size() || !label.startsWith(prefix) ||
            !label.endsWith(suffix))
            return std::nullopt;
        return label.sliced(prefix.size(), label.size() - prefix.size() - suffix.size());
    }

    std::vector<CoordinateSet> equatorialSets() const
    {
        std::vector<CoordinateSet> sets;
        // Every column is tried as the first of a set, with letter case kept. Its siblings are
        // looked up by exact label and only when free.
        for (const ReadMeColumn& column : m_block.columns) {
            CoordinateSet set{&kHours};
            set.first = &column;
            if (const std::optional<QString> p = middleOf(column.label, u"RA", u"h")) {
                set.labelMiddle = *p;
                set.firstMinutes = exact(u"RA"_s + *p + u"m"_s);
                set.firstSeconds = exact(u"RA"_s + *p + u"s"_s);
                if (!set.firstSeconds) // deci-seconds: its unit tells why it is not read
                    set.firstSeconds = exact(u"RA"_s + *p + u"ds"_s);
                set.sign = exact(u"DE"_s + *p + u"-"_s);
                set.second = exact(u"DE"_s + *p + u"d"_s);
                set.secondMinutes = exact(u"DE"_s + *p + u"m"_s);
                set.secondSeconds = exact(u"DE"_s + *p + u"s"_s);
            } else if (const std::optional<QString> d = middleOf(column.label, u"RA", u"deg")) {
                set.input = &kDegrees;
                set.labelMiddle = *d;
                set.second = exact(u"DE"_s + *d + u"deg"_s);
            } else if (column.label == u"RAJ2000" && column.unit == u"deg" && isNumeric(column)) {
                set.input = &kDegrees;
                set.labelMiddle = u"J2000"_s;
                set.second = firstFree(m_index.exactly(u"DEJ2000"_s), [](const ReadMeColumn& c) {
                    return c.unit == u"deg" && isNumeric(c);
                });
            } else {
                continue;
            }
            // The equinox is looked for whatever the form, and its result decides the J2000
            // ordering.
            set.equinox = equinoxOfSet(set.labelMiddle, column, set.second, m_readMe);
            sets.push_back(set);
        }
        return sets;
    }

    std::optional<CoordinateSet> angularSet(const CoordinateButton& input, QStringView longitude,
                                            QStringView latitude) const
    {
        // Galactic and supergalactic labels match in any letter case, and both columns must be
        // free.
        const ReadMeColumn* lon = labelled(longitude);
        const ReadMeColumn* lat = labelled(latitude);
        if (!lon || !lat)
            return std::nullopt;
        CoordinateSet set{&input};
        set.first = lon;
        set.second = lat;
        return set;
    }

    // Why a column cannot feed its field, or nothing when it can.
    static QString unitProblem(const ReadMeColumn* column, QStringView unit)
    {
        if (!column || column->unit == unit)
            return {};
        if (column->format.startsWith(u'A') && column->unit.contains(u':'))
            return QStringLiteral("a single sexagesimal text column (%1) cannot be cut into its parts")
                .arg(column->unit);
        return QStringLiteral("its unit is %1; the field reads %2").arg(column->unit, unit);
    }

    void mapCoordinates()
    {
        std::vector<CoordinateSet> candidates = equatorialSets();
        // Among equatorial sets the J2000 one, else the first.
        std::stable_partition(candidates.begin(), candidates.end(),
                              [](const CoordinateSet& s) { return s.isJ2000(); });
        for (const auto& [input, lon, lat] :
             {std::tuple{&kGalactic, u"GLON", u"GLAT"}, std::tuple{&kSupergalactic, u"SGLON", u"SGLAT"}}) {
            if (std::optional<CoordinateSet> set = angularSet(*input, lon, lat))
                candidates.push_back(*set);
        }
        bool taken = false;
        // The first set that maps wins. The columns of every other set get a reason, except those
        // a field already took.
        for (const CoordinateSet& set : candidates) {
            if (!taken && (taken = mapSet(set)))
                continue;
            for (const ReadMeColumn* column : set.columns())
                leave(column, taken ? QStringLiteral("another coordinate set was taken")
                                    : QStringLiteral("its coordinate set cannot be read"));
        }
        // When no set maps, no system button is checked.
        if (!taken)
            m_layout.report.append(QStringLiteral("coordinate system: no coordinate set the fields can read; "
                                                  "left as it was"));
    }

    // The labels of the set's columns that a field took.
    QString readLabels(const CoordinateSet& set) const
    {
        // Only the columns a field took are named, so a part refused for its unit is not listed.
        QStringList read;
        for (const ReadMeColumn* column : set.columns()) {
            if (m_used[indexOf(column)])
                read.append(column->label);
        }
        return read.join(u", ");
    }

    bool mapSet(const CoordinateSet& set)
    {
        // A column in hours needs unit "h" and one in degrees needs "deg". An RAh of unit "h:m:s"
        // in an A format gets the sexagesimal reason.
        const bool equatorialHours = set.input == &kHours;
        const QStringView angle = u"deg";
        const QString firstProblem = unitProblem(set.first, equatorialHours ? u"h" : angle);
        const QString secondProblem =
            set.second ? unitProblem(set.second, angle) : QStringLiteral("no second coordinate");
        // Both columns are checked before anything is assigned, so a failing set marks no column
        // used.
        if (!firstProblem.isEmpty() || !secondProblem.isEmpty()) {
            leave(set.first, firstProblem.isEmpty() ? secondProblem : firstProblem);
            leave(set.second, secondProblem.isEmpty() ? firstProblem : secondProblem);
            return false;
        }
        // A refused one-byte RA column stops the set before any minutes, seconds or declination
        // are taken.
        if (!assign(MappedField::RaMain, {set.first}))
            return false;
        mapPart(MappedField::RaMinutes, set.firstMinutes, u"min");
        mapPart(MappedField::RaSeconds, set.firstSeconds, u"s");
        mapSecondCoordinate(set);

        // The button and report line follow once RA is mapped, even when the declination is not.
        m_layout.checked.push_back(set.input->button);
        m_layout.report.append(QStringLiteral("coordinate system: %1, from %2")
                                   .arg(toQString(set.input->caption), readLabels(set)));
        if (set.input->system == CoordinateSystem::Equatorial)
            mapEquinox(set);
        return true;
    }

    // Galactic and supergalactic coordinates have no equinox.
    void mapEquinox(const CoordinateSet& set)
    {
        // Without a found equinox the equinox box is left as it was.
        if (!set.equinox) {
            m_layout.report.append(
                QStringLiteral("equinox: the ReadMe names none for %1; the equinox box keeps its text")
                    .arg(set.first->label));
            return;
        }
        const QString text = equinoxText(set.equinox->equinox);
        m_layout.texts.emplace_back(setting("Ed_Equinox"), text);
        m_layout.report.append(QStringLiteral("equinox: %1, from %2").arg(text, set.equinox->where));
    }

    // The sign must be inside the degree text for "-00" to keep its sign: a
    // one-byte sign column right before the degrees joins them.
    void mapSecondCoordinate(const CoordinateSet& set)
    {
        const std::vector<const ReadMeColumn*> rest{set.second, set.secondMinutes, set.secondSeconds};
        // mapSet has already required a second column, so set.second is not null here. DE- at byte
        // 29 and DEd at 30-31 join as 29-31. A sign at byte 28, or one two bytes wide, leaves the
        // whole declination unmapped.
        if (set.sign && (set.sign->last != set.sign->first || set.sign->last + 1 != set.second->first)) {
            const QString why =
                QStringLiteral("the sign %1 does not stand right before the degrees %2, so it cannot "
                               "join them; the declination is not mapped")
                    .arg(describe(*set.sign), describe(*set.second));
            leave(set.sign, why);
            for (const ReadMeColumn* column : rest)
                leave(column, why);
            return;
        }
        if (!set.sign) {
            // Without a sign column the degrees alone make the field.
            assign(MappedField::DecMain, {set.second});
        } else if (assign(MappedField::DecMain, {set.sign, set.second},
                          QStringLiteral("sign and degrees joined"))) {
            // "- 6": the digits of the degrees may stand apart from the sign.
            m_layout.checked.push_back(setting("ChBx_DecSignApart"));
            m_layout.report.append(QStringLiteral("sign apart: 'Sign may stand apart from the declination "
                                                  "degrees' checked, as %1 is a byte of its own before %2")
                                       .arg(set.sign->label, set.second->label));
        }
        mapPart(MappedField::DecMinutes, set.secondMinutes, u"arcmin");
        mapPart(MappedField::DecSeconds, set.secondSeconds, u"arcsec");
    }

    // A minutes or seconds column, when its unit is the field's.
    void mapPart(MappedField field, const ReadMeColumn* column, QStringView unit)
    {
        // A missing part is passed over; a part in the wrong unit stays free with its reason.
        if (!column)
            return;
        if (const QString problem = unitProblem(column, unit); !problem.isEmpty())
            leave(column, problem);
        else
            assign(field, {column});
    }

    const ReadMe& m_readMe;
    const ReadMeBlock& m_block;
    const ColumnIndex m_index;
    std::vector<bool> m_used;
    // m_left is sized from m_block, so m_block must stay declared before it.
    std::vector<QString> m_left = std::vector<QString>(m_block.columns.size());
    std::array<std::optional<std::pair<int, int>>, kMappedFieldCount> m_ranges;
    std::array<QString, kMappedFieldCount> m_blankTexts; // "?=X" of the column each field takes
    // Value-initialised, so every field starts undecided.
    std::array<bool, kMappedFieldCount> m_decided{};
    QStringList m_mayBeBlank; // the labels of mapped numeric columns marked "?"
    ColumnLayout m_layout;
};

// "x.dat" and "x.dat.gz" name the same file.
QStringView withoutGz(QStringView name)
{
    // The suffix test ignores letter case, so "X.DAT.GZ" gives "X.DAT".
    return name.endsWith(u".gz", Qt::CaseInsensitive) ? name.chopped(3) : name;
}

} // namespace

// A block's file names may be wildcard patterns; both sides lose ".gz" before matching. The index
// of the first match is returned.
std::optional<qsizetype> fileNaming(const ReadMeBlock& block, const QString& tableFileName)
{
    const QStringView table = withoutGz(tableFileName);
    for (qsizetype i = 0; i < block.files.size(); ++i) {
        if (wildcardMatches(withoutGz(block.files[i]), table))
            return i;
    }
    return std::nullopt;
}

std::vector<std::size_t> blocksNaming(const ReadMe& readMe, const QString& tableFileName)
{
    std::vector<std::size_t> found;
    // Every matching block is kept, in block order, so a table may be named by several blocks.
    for (std::size_t i = 0; i < readMe.blocks.size(); ++i) {
        if (fileNaming(readMe.blocks[i], tableFileName))
            found.push_back(i);
    }
    return found;
}

ColumnLayout mapColumns(const ReadMe& readMe, const ReadMeBlock& block)
{
    return Mapper(readMe, block).run();
}

} // namespace astrolathe
