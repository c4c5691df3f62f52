#include "readme/ColumnMapping.h"

#include "import/Fields.h"

#include <QRegularExpression>

#include <array>
#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace astrolathe {

namespace {

// The fields a ReadMe can fill, by their place in kFields.
enum Field {
    Name,
    OtherNames,
    RaMain,
    RaMinutes,
    RaSeconds,
    DecMain,
    DecMinutes,
    DecSeconds,
    Distance,
    SpectralType,
    FloatValue,
    kMappedFields
};

constexpr std::array<const char*, kMappedFields> kFieldNames = {
    "Name",        "Other Names", "RA (hours or degrees)", "RA minutes", "RA seconds",
    "Dec degrees", "Dec minutes", "Dec seconds",           "Distance",   "Spectral Type",
    "Float Value"};

struct DistanceUnit {
    const char* unit;
    SettingId button;
    const char* caption;
};

constexpr std::array<DistanceUnit, 11> kDistanceUnits = {{
    {"pc", setting("RB_DistU_pc"), "parsecs (pc)"},
    {"kpc", setting("RB_DistU_kpc"), "kiloparsecs (kpc)"},
    {"Mpc", setting("RB_DistU_Mpc"), "Megaparsecs (Mpc)"},
    {"Gpc", setting("RB_DistU_Gpc"), "Gigaparsecs (Gpc)"},
    {"ly", setting("RB_DistU_ly"), "light years (ly)"},
    {"kly", setting("RB_DistU_kly"), "kilolight years (kly)"},
    {"Mly", setting("RB_DistU_Mly"), "Megalight years (Mly)"},
    {"Gly", setting("RB_DistU_Gly"), "Gigalight years (Gly)"},
    {"AU", setting("RB_DistU_AU"), "Astronomical Units (AU)"},
    {"mas", setting("RB_DistU_mas"), "parallax (mas)"},
    {"arcsec", setting("RB_DistU_arcsec"), "parallax (arcsec)"},
}};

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

// One equatorial, galactic or supergalactic set of columns.
struct CoordinateSet {
    enum Kind { Hours, Degrees, Galactic, Supergalactic } kind;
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
        mapNames();
        mapCoordinates();
        mapDistance();
        mapSpectralType();
        mapFloatValue();
        for (std::size_t i = 0; i < m_block.columns.size(); ++i) {
            if (!m_used[i])
                m_layout.report.append(
                    QStringLiteral("left: %1: %2")
                        .arg(describe(m_block.columns[i]),
                             m_left[i].isEmpty() ? QStringLiteral("no field takes it") : m_left[i]));
        }
        for (int field = 0; field < kMappedFields; ++field) {
            const FieldDef& def = kFields[static_cast<std::size_t>(field)];
            const auto range = m_ranges[static_cast<std::size_t>(field)];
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

    const ReadMeColumn* labelled(QStringView label, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const
    {
        return find([&](const ReadMeColumn& c) { return c.label.compare(label, cs) == 0; });
    }

    void leave(const ReadMeColumn* column, const QString& why)
    {
        if (column && !m_used[indexOf(column)])
            m_left[indexOf(column)] = why;
    }

    // A numeric field must be two characters wide at least; a one-byte column
    // takes the byte before it when no column of the block claims that byte.
    std::optional<std::pair<int, int>> fieldRange(int first, int last, Field field) const
    {
        if (field == Name || last > first)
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
    bool assign(Field field, std::vector<const ReadMeColumn*> columns, QString note = {})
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
        m_ranges[field] = range;
        // "?" (after any "[range]") marks a column that may be blank: a blank
        // number stops the run, so the person should know before it does.
        static const QRegularExpression mayBeBlank(QStringLiteral("^(\\[[^\\]]*\\])?\\?"));
        const ReadMeColumn& last = *columns.back();
        if (isNumeric(last) && field != Name && mayBeBlank.match(last.explanation).hasMatch())
            note += QStringLiteral("%1may be blank (\"?\"), and a blank number stops the run at its line")
                        .arg(note.isEmpty() ? QString() : QStringLiteral("; "));
        const QString unit =
            columns.back()->unit == u"---" ? QString() : QStringLiteral(", ") + columns.back()->unit;
        m_layout.report.append(QStringLiteral("%1 <- %2 (bytes %3-%4%5)%6")
                                   .arg(QLatin1StringView(kFieldNames[field]), labels.join(u" + "))
                                   .arg(range->first)
                                   .arg(range->second)
                                   .arg(unit, note.isEmpty() ? QString() : QStringLiteral("; ") + note));
        return true;
    }

    // --- names ---------------------------------------------------------------

    void mapNames()
    {
        // Catalogue designations first, then the generic labels; "Name" is the
        // name only when no designation stands before it in this list.
        static const std::array<const char16_t*, 13> nameLabels = {
            u"PK",  u"HD",  u"HIP", u"HR",      u"TYC",  u"NGC",   u"Sh2",
            u"APG", u"Seq", u"ID",  u"Cluster", u"Name", u"Object"};
        const ReadMeColumn* name = nullptr;
        for (const char16_t* label : nameLabels) {
            if ((name = labelled(QStringView(label))))
                break;
        }
        if (name) {
            std::vector<const ReadMeColumn*> columns{name};
            // A star within a cluster is named by both: "NGC 2099 1203".
            if (name->label.compare(u"Cluster", Qt::CaseInsensitive) == 0) {
                if (const ReadMeColumn* star = labelled(u"Star"); star && star->first > name->last)
                    columns.push_back(star);
            }
            if (columns.size() == 2)
                assign(Name, {columns.front(), columns.back()}, QStringLiteral("cluster and star joined"));
            else
                assign(Name, columns);
        }
        static const std::array<const char16_t*, 7> otherLabels = {u"Name",  u"Alias",     u"OName", u"SName",
                                                                   u"Cname", u"OtherName", u"Names"};
        for (const char16_t* label : otherLabels) {
            if (const ReadMeColumn* other = labelled(QStringView(label))) {
                assign(OtherNames, {other});
                break;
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
                CoordinateSet set{CoordinateSet::Hours};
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
                CoordinateSet set{CoordinateSet::Degrees};
                set.first = &column;
                set.second = exact(u"DE"_s + d.captured(1) + u"deg"_s);
                sets.push_back(set);
            } else if (column.label == u"RAJ2000" && column.unit == u"deg" && isNumeric(column)) {
                CoordinateSet set{CoordinateSet::Degrees};
                set.first = &column;
                set.second = find([](const ReadMeColumn& c) {
                    return c.label == u"DEJ2000" && c.unit == u"deg" && isNumeric(c);
                });
                sets.push_back(set);
            }
        }
        return sets;
    }

    std::optional<CoordinateSet> angularSet(CoordinateSet::Kind kind, QStringView longitude,
                                            QStringView latitude) const
    {
        const ReadMeColumn* lon = labelled(longitude);
        const ReadMeColumn* lat = labelled(latitude);
        if (!lon || !lat)
            return std::nullopt;
        CoordinateSet set{kind};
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
        for (const auto& [kind, lon, lat] : {std::tuple{CoordinateSet::Galactic, u"GLON", u"GLAT"},
                                             std::tuple{CoordinateSet::Supergalactic, u"SGLON", u"SGLAT"}}) {
            if (std::optional<CoordinateSet> set = angularSet(kind, lon, lat))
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
        const bool equatorialHours = set.kind == CoordinateSet::Hours;
        const QStringView angle = u"deg";
        const QString firstProblem = unitProblem(set.first, equatorialHours ? u"h" : angle);
        const QString secondProblem =
            set.second ? unitProblem(set.second, angle) : QStringLiteral("no second coordinate");
        if (!firstProblem.isEmpty() || !secondProblem.isEmpty()) {
            leave(set.first, firstProblem.isEmpty() ? secondProblem : firstProblem);
            leave(set.second, secondProblem.isEmpty() ? firstProblem : secondProblem);
            return false;
        }
        if (!assign(RaMain, {set.first}))
            return false;
        mapPart(RaMinutes, set.firstMinutes, u"min");
        mapPart(RaSeconds, set.firstSeconds, u"s");
        mapSecondCoordinate(set);

        static constexpr std::array<const char*, 4> systems = {
            "Equatorial, RA Hours", "Equatorial, RA Degrees", "Galactic", "Supergalactic"};
        static constexpr std::array<SettingId, 4> buttons = {setting("RB_Equ_RAH"), setting("RB_Equ_RAD"),
                                                             setting("RB_Gal"), setting("RB_SuperGal")};
        m_layout.checked.push_back(buttons[set.kind]);
        const bool equatorial = set.kind <= CoordinateSet::Degrees;
        m_layout.report.append(
            QStringLiteral("coordinate system: %1, from %2%3")
                .arg(QLatin1StringView(systems[set.kind]), readLabels(set),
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
            assign(DecMain, {set.sign, set.second}, QStringLiteral("sign and degrees joined"));
        else
            assign(DecMain, {set.second});
        mapPart(DecMinutes, set.secondMinutes, u"arcmin");
        mapPart(DecSeconds, set.secondSeconds, u"arcsec");
    }

    // A minutes or seconds column, when its unit is the field's.
    void mapPart(Field field, const ReadMeColumn* column, QStringView unit)
    {
        if (!column)
            return;
        if (const QString problem = unitProblem(column, unit); !problem.isEmpty())
            leave(column, problem);
        else
            assign(field, {column});
    }

    // --- distance ------------------------------------------------------------

    void mapDistance()
    {
        mapDistanceColumn();
        // Say why the distance-like columns that were not taken were left.
        for (const ReadMeColumn& c : m_block.columns) {
            if (m_used[indexOf(&c)])
                continue;
            if (c.label == u"z")
                leave(&c, QStringLiteral("not a redshift (a redshift has no unit and is explained as one)"));
            else if (isDistanceLabel(c) || isParallaxLabel(c))
                leave(&c, QStringLiteral(
                              "another column gives the distance, or its unit %1 is no distance unit the "
                              "window knows")
                              .arg(c.unit));
        }
    }

    static bool isDistanceLabel(const ReadMeColumn& c)
    {
        static const QStringList labels{u"Dist"_s, u"D"_s, u"Dis"_s, u"Rsun"_s, u"Dsun"_s};
        return labels.contains(c.label, Qt::CaseInsensitive);
    }

    static bool isParallaxLabel(const ReadMeColumn& c)
    {
        return c.label.compare(u"plx", Qt::CaseInsensitive) == 0 ||
               c.label.compare(u"px", Qt::CaseInsensitive) == 0;
    }

    void mapDistanceColumn()
    {
        const auto unitOf = [](const ReadMeColumn& c) {
            return std::find_if(kDistanceUnits.begin(), kDistanceUnits.end(),
                                [&c](const DistanceUnit& u) { return c.unit == QLatin1StringView(u.unit); });
        };
        // A distance modulus is no distance.
        const ReadMeColumn* column = find([&](const ReadMeColumn& c) {
            const bool parallaxUnit = c.unit == u"mas" || c.unit == u"arcsec";
            return isNumeric(c) && !c.explanation.contains(u"modulus", Qt::CaseInsensitive) &&
                   unitOf(c) != kDistanceUnits.end() &&
                   ((isParallaxLabel(c) && parallaxUnit) || (isDistanceLabel(c) && !parallaxUnit));
        });
        if (column) {
            const DistanceUnit& unit = *unitOf(*column);
            if (assign(Distance, {column})) {
                m_layout.checked.push_back(unit.button);
                m_layout.report.append(QStringLiteral("distance unit: %1, from %2")
                                           .arg(QLatin1StringView(unit.caption), column->label));
            }
            return;
        }
        // A redshift has no unit; a column "z" with a unit is something else
        // (a height above the plane in pc, in one real table).
        const ReadMeColumn* redshift = find([](const ReadMeColumn& c) {
            return c.label == u"z" && c.unit == u"---" && isNumeric(c) &&
                   c.explanation.contains(u"redshift", Qt::CaseInsensitive);
        });
        if (redshift && assign(Distance, {redshift})) {
            m_layout.checked.push_back(setting("RB_DistU_z"));
            m_layout.report.append(QStringLiteral("distance unit: redshift (z), from z"));
        }
    }

    // --- spectral type and float value --------------------------------------

    void mapSpectralType()
    {
        for (const char16_t* label : {u"SpType", u"SpT", u"Sp", u"MK"}) {
            const ReadMeColumn* column = labelled(QStringView(label));
            if (column && !isNumeric(*column)) {
                assign(SpectralType, {column});
                return;
            }
            if (column)
                leave(column, QStringLiteral("a coded number, not a spectral type text"));
        }
    }

    void mapFloatValue()
    {
        const ReadMeColumn* column = nullptr;
        for (const char16_t* label : {u"Vmag", u"V", u"Gmag"}) {
            column = find(
                [label](const ReadMeColumn& c) { return c.label == QStringView(label) && isNumeric(c); });
            if (column)
                break;
        }
        if (!column)
            column = find([](const ReadMeColumn& c) { return c.label.endsWith(u"mag") && isNumeric(c); });
        if (column && assign(FloatValue, {column}))
            m_layout.texts.emplace_back(setting("Ed_FloatV_Name"), column->label);
    }

    const ReadMeBlock& m_block;
    std::vector<bool> m_used;
    std::vector<QString> m_left = std::vector<QString>(m_block.columns.size());
    std::array<std::optional<std::pair<int, int>>, kMappedFields> m_ranges;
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
