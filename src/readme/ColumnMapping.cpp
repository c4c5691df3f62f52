#include "readme/ColumnMapping.h"

#include "convert/CoordinateSystem.h"
#include "import/Fields.h"
#include "readme/LabelRules.h"

#include <QRegularExpression>

#include <array>
#include <functional>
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
    return !column.format.startsWith(u'A');
}

QString bytesText(const ReadMeColumn& column)
{
    return column.first == column.last ? QStringLiteral("byte %1").arg(column.first)
                                       : QStringLiteral("bytes %1-%2").arg(column.first).arg(column.last);
}

QString describe(const ReadMeColumn& column)
{
    return column.unit == u"---"
               ? QStringLiteral("%1 (%2)").arg(column.label, bytesText(column))
               : QStringLiteral("%1 (%2, %3)").arg(column.label, bytesText(column), column.unit);
}

constexpr const CoordinateButton& kHours = coordinateButton(setting("RB_Equ_RAH"));
constexpr const CoordinateButton& kDegrees = coordinateButton(setting("RB_Equ_RAD"));
constexpr const CoordinateButton& kGalactic = coordinateButton(setting("RB_Gal"));
constexpr const CoordinateButton& kSupergalactic = coordinateButton(setting("RB_SuperGal"));

// One equatorial, galactic or supergalactic set of columns, and the button
// of its system.
struct CoordinateSet {
    const CoordinateButton* input;
    const ReadMeColumn* first = nullptr; // hours, degrees or longitude
    const ReadMeColumn* firstMinutes = nullptr;
    const ReadMeColumn* firstSeconds = nullptr;
    const ReadMeColumn* sign = nullptr;
    const ReadMeColumn* second = nullptr; // degrees or latitude
    const ReadMeColumn* secondMinutes = nullptr;
    const ReadMeColumn* secondSeconds = nullptr;

    bool isJ2000() const { return first->label.contains(u"2000") || first->explanation.contains(u"2000"); }
    std::vector<const ReadMeColumn*> columns() const
    {
        std::vector<const ReadMeColumn*> all;
        for (const ReadMeColumn* c :
             {first, firstMinutes, firstSeconds, sign, second, secondMinutes, secondSeconds})
            if (c)
                all.push_back(c);
        return all;
    }
};

class Mapper {
public:
    explicit Mapper(const ReadMeBlock& block) : m_block(block), m_used(block.columns.size(), false) {}

    ColumnLayout run(int linesBeforeData)
    {
        for (auto step = kLabelRules.begin(); step != kLabelRules.end();) {
            const auto next = std::find_if(
                step, kLabelRules.end(), [&step](const LabelRule& rule) { return rule.step != step->step; });
            mapStep({step, next});
            step = next;
        }
        leaveWhatTheRulesName();
        for (std::size_t i = 0; i < m_block.columns.size(); ++i) {
            if (!m_used[i])
                m_layout.report.append(
                    QStringLiteral("left: %1: %2")
                        .arg(describe(m_block.columns[i]),
                             m_left[i].isEmpty() ? QStringLiteral("no field takes it") : m_left[i]));
        }
        for (std::size_t field = 0; field < kMappedFieldCount; ++field) {
            const FieldDef& def = kFields[field];
            const auto range = m_ranges[field];
            m_layout.texts.emplace_back(def.start,
                                        range ? QString::number(range->first) : QStringLiteral("0"));
            m_layout.texts.emplace_back(def.end,
                                        range ? QString::number(range->second) : QStringLiteral("0"));
        }
        m_layout.texts.emplace_back(setting("Ed_LinesToSkip"), QString::number(linesBeforeData));
        m_layout.report.prepend(QStringLiteral("lines to skip: %1").arg(linesBeforeData));
        return std::move(m_layout);
    }

private:
    std::size_t indexOf(const ReadMeColumn* column) const
    {
        return static_cast<std::size_t>(column - m_block.columns.data());
    }

    const ReadMeColumn* find(const std::function<bool(const ReadMeColumn&)>& test) const
    {
        for (const ReadMeColumn& column : m_block.columns) {
            if (!m_used[indexOf(&column)] && test(column))
                return &column;
        }
        return nullptr;
    }

    // The first free column with this label, in any letter case.
    const ReadMeColumn* labelled(QStringView label) const
    {
        return find([&](const ReadMeColumn& c) { return c.label.compare(label, Qt::CaseInsensitive) == 0; });
    }

    void leave(const ReadMeColumn* column, const QString& why)
    {
        if (column && !m_used[indexOf(column)])
            m_left[indexOf(column)] = why;
    }

    // A numeric field must be two characters wide at least; a one-byte column
    // takes the byte before it when no column of the block claims that byte.
    std::optional<std::pair<int, int>> fieldRange(int first, int last, MappedField field) const
    {
        if (field == MappedField::Name || last > first)
            return std::pair{first, last};
        const bool claimed = first == 1 || std::any_of(m_block.columns.begin(), m_block.columns.end(),
                                                       [first](const ReadMeColumn& c) {
                                                           return c.first <= first - 1 && first - 1 <= c.last;
                                                       });
        if (claimed)
            return std::nullopt;
        return std::pair{first - 1, last};
    }

    // Maps the columns to a field; false, with the reason noted, when the
    // field cannot read them.
    bool assign(MappedField field, std::vector<const ReadMeColumn*> columns, QString note = {})
    {
        const std::optional<std::pair<int, int>> range =
            fieldRange(columns.front()->first, columns.back()->last, field);
        QStringList labels;
        for (const ReadMeColumn* column : columns)
            labels.append(column->label);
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
        // "?" (after any "[range]") marks a column that may be blank: a blank
        // number stops the run, so the person should know before it does.
        static const QRegularExpression mayBeBlank(QStringLiteral("^(\\[[^\\]]*\\])?\\?"));
        const ReadMeColumn& last = *columns.back();
        if (isNumeric(last) && field != MappedField::Name && mayBeBlank.match(last.explanation).hasMatch())
            note += QStringLiteral("%1may be blank (\"?\"), and a blank number stops the run at its line")
                        .arg(note.isEmpty() ? QString() : QStringLiteral("; "));
        const QString unit =
            columns.back()->unit == u"---" ? QString() : QStringLiteral(", ") + columns.back()->unit;
        m_layout.report.append(QStringLiteral("%1 <- %2 (bytes %3-%4%5)%6")
                                   .arg(toQString(kMappedFieldNames[fieldIndex(field)]), labels.join(u" + "))
                                   .arg(range->first)
                                   .arg(range->second)
                                   .arg(unit, note.isEmpty() ? QString() : QStringLiteral("; ") + note));
        return true;
    }

    // --- the label rules --------------------------------------------------

    static bool names(const LabelRule& rule, QStringView label, const ReadMeColumn& column)
    {
        if (label.startsWith(u'…'))
            return column.label.endsWith(label.mid(1), rule.letterCase);
        return column.label.compare(label, rule.letterCase) == 0;
    }

    static bool namesAny(const LabelRule& rule, const ReadMeColumn& column)
    {
        for (const QStringView label : QStringView(rule.labels).tokenize(u' ', Qt::SkipEmptyParts)) {
            if (names(rule, label, column))
                return true;
        }
        return false;
    }

    static const DistanceUnit* unitOf(DistanceInput input, const ReadMeColumn& column)
    {
        const auto unit =
            std::find_if(kDistanceUnits.begin(), kDistanceUnits.end(), [&](const DistanceUnit& u) {
                return u.input == input && column.unit == QLatin1StringView(u.readMeUnit);
            });
        return unit == kDistanceUnits.end() ? nullptr : &*unit;
    }

    static bool qualifies(const LabelRule& rule, const ReadMeColumn& column)
    {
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
        if (field == MappedField::RaMain) {
            mapCoordinates();
            return;
        }
        if (m_decided[fieldIndex(field)])
            return;
        const auto [rule, column] = choose(step);
        if (!column)
            return;
        m_decided[fieldIndex(field)] = true;
        if (!take(field, column))
            return;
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

    std::vector<CoordinateSet> equatorialSets() const
    {
        std::vector<CoordinateSet> sets;
        static const QRegularExpression hours(QStringLiteral("^RA(.*)h$"));
        static const QRegularExpression degrees(QStringLiteral("^RA(.*)deg$"));
        const auto exact = [this](const QString& label) {
            return find([&label](const ReadMeColumn& c) { return c.label == label; });
        };
        for (const ReadMeColumn& column : m_block.columns) {
            if (const QRegularExpressionMatch m = hours.match(column.label); m.hasMatch()) {
                const QString p = m.captured(1);
                CoordinateSet set{&kHours};
                set.first = &column;
                set.firstMinutes = exact(u"RA"_s + p + u"m"_s);
                set.firstSeconds = exact(u"RA"_s + p + u"s"_s);
                if (!set.firstSeconds) // deci-seconds: its unit tells why it is not read
                    set.firstSeconds = exact(u"RA"_s + p + u"ds"_s);
                set.sign = exact(u"DE"_s + p + u"-"_s);
                set.second = exact(u"DE"_s + p + u"d"_s);
                set.secondMinutes = exact(u"DE"_s + p + u"m"_s);
                set.secondSeconds = exact(u"DE"_s + p + u"s"_s);
                sets.push_back(set);
            } else if (const QRegularExpressionMatch d = degrees.match(column.label); d.hasMatch()) {
                CoordinateSet set{&kDegrees};
                set.first = &column;
                set.second = exact(u"DE"_s + d.captured(1) + u"deg"_s);
                sets.push_back(set);
            } else if (column.label == u"RAJ2000" && column.unit == u"deg" && isNumeric(column)) {
                CoordinateSet set{&kDegrees};
                set.first = &column;
                set.second = find([](const ReadMeColumn& c) {
                    return c.label == u"DEJ2000" && c.unit == u"deg" && isNumeric(c);
                });
                sets.push_back(set);
            }
        }
        return sets;
    }

    std::optional<CoordinateSet> angularSet(const CoordinateButton& input, QStringView longitude,
                                            QStringView latitude) const
    {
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
        for (const CoordinateSet& set : candidates) {
            if (!taken && (taken = mapSet(set)))
                continue;
            for (const ReadMeColumn* column : set.columns())
                leave(column, taken ? QStringLiteral("another coordinate set was taken")
                                    : QStringLiteral("its coordinate set cannot be read"));
        }
        if (!taken)
            m_layout.report.append(QStringLiteral("coordinate system: no coordinate set the fields can read; "
                                                  "left as it was"));
    }

    // The labels of the set's columns that a field took.
    QString readLabels(const CoordinateSet& set) const
    {
        QStringList read;
        for (const ReadMeColumn* column : set.columns()) {
            if (m_used[indexOf(column)])
                read.append(column->label);
        }
        return read.join(u", ");
    }

    bool mapSet(const CoordinateSet& set)
    {
        const bool equatorialHours = set.input == &kHours;
        const QStringView angle = u"deg";
        const QString firstProblem = unitProblem(set.first, equatorialHours ? u"h" : angle);
        const QString secondProblem =
            set.second ? unitProblem(set.second, angle) : QStringLiteral("no second coordinate");
        if (!firstProblem.isEmpty() || !secondProblem.isEmpty()) {
            leave(set.first, firstProblem.isEmpty() ? secondProblem : firstProblem);
            leave(set.second, secondProblem.isEmpty() ? firstProblem : secondProblem);
            return false;
        }
        if (!assign(MappedField::RaMain, {set.first}))
            return false;
        mapPart(MappedField::RaMinutes, set.firstMinutes, u"min");
        mapPart(MappedField::RaSeconds, set.firstSeconds, u"s");
        mapSecondCoordinate(set);

        m_layout.checked.push_back(set.input->button);
        const bool equatorial = set.input->system == CoordinateSystem::Equatorial;
        m_layout.report.append(
            QStringLiteral("coordinate system: %1, from %2%3")
                .arg(toQString(set.input->caption), readLabels(set),
                     equatorial && set.isJ2000() ? QStringLiteral(" (J2000)") : QString()));
        return true;
    }

    // The sign must be inside the degree text for "-00" to keep its sign: a
    // one-byte sign column right before the degrees joins them.
    void mapSecondCoordinate(const CoordinateSet& set)
    {
        const std::vector<const ReadMeColumn*> rest{set.second, set.secondMinutes, set.secondSeconds};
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
        if (set.sign)
            assign(MappedField::DecMain, {set.sign, set.second}, QStringLiteral("sign and degrees joined"));
        else
            assign(MappedField::DecMain, {set.second});
        mapPart(MappedField::DecMinutes, set.secondMinutes, u"arcmin");
        mapPart(MappedField::DecSeconds, set.secondSeconds, u"arcsec");
    }

    // A minutes or seconds column, when its unit is the field's.
    void mapPart(MappedField field, const ReadMeColumn* column, QStringView unit)
    {
        if (!column)
            return;
        if (const QString problem = unitProblem(column, unit); !problem.isEmpty())
            leave(column, problem);
        else
            assign(field, {column});
    }

    const ReadMeBlock& m_block;
    std::vector<bool> m_used;
    std::vector<QString> m_left = std::vector<QString>(m_block.columns.size());
    std::array<std::optional<std::pair<int, int>>, kMappedFieldCount> m_ranges;
    std::array<bool, kMappedFieldCount> m_decided{};
    ColumnLayout m_layout;
};

// "x.dat" and "x.dat.gz" name the same file.
QString withoutGz(const QString& name)
{
    return name.endsWith(u".gz", Qt::CaseInsensitive) ? name.chopped(3) : name;
}

} // namespace

std::vector<std::size_t> blocksNaming(const ReadMe& readMe, const QString& tableFileName)
{
    const QString table = withoutGz(tableFileName);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < readMe.blocks.size(); ++i) {
        for (const QString& file : readMe.blocks[i].files) {
            const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(withoutGz(file)),
                                             QRegularExpression::CaseInsensitiveOption);
            if (pattern.match(table).hasMatch()) {
                found.push_back(i);
                break;
            }
        }
    }
    return found;
}

ColumnLayout mapColumns(const ReadMeBlock& block, int linesBeforeData)
{
    return Mapper(block).run(linesBeforeData);
}

} // namespace astrolathe
