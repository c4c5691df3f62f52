/*
 * Cuts one fixed-column data line into its fields and parses them into an ObjectEntry.
 * EntryParser::parse builds a fresh Parser for each line, which reads the name, other names, both
 * coordinates, the equinox conversion, distance, spectral type, float value and the two strings in
 * that order, filling the entry, its comment and its colour. Settings that need converting are
 * cached in the RunSettings that the EntryParser keeps, so each one converts once per run. The
 * Parser records the field it is reading, so a thrown Error can be given that field and the line
 * as its place. A blank field the line needs is only noted, and is returned as LeftOut after the
 * whole line has been read.
 */
#include "import/EntryParser.h"

#include "convert/ColorMethod.h"
#include "convert/Colors.h"
#include "convert/CoordinateSystem.h"
#include "convert/Coordinates.h"
#include "convert/Distance.h"
#include "convert/NumberText.h"
#include "import/Fields.h"

#include <cmath>
#include <optional>

namespace astrolathe {

namespace {

QStringView cutView(QStringView line, qint64 start, qint64 count)
{
    // The end passed on is inclusive: start 5 with count 3 asks for columns 5 to 7, and on a line
    // of 6 characters cutColumns gives 5 to 6, so the view is mid(4, 2).
    const std::optional<Columns> columns = cutColumns(start, start + count - 1, line.size());
    if (!columns)
        return {};
    return line.mid(columns->first - 1, columns->last - columns->first + 1);
}

QStringView rightTrimmedView(QStringView text)
{
    qsizetype end = text.size();
    // Drops spaces, tabs, carriage returns and other control characters at the end; inner blanks
    // stay.
    while (end > 0 && text[end - 1].unicode() < 33)
        --end;
    return text.left(end);
}

struct ColumnRange {
    qint64 start;
    qint64 end;

    // A one-column range (Start equal to End) counts as off, as does any Start of 0 or below.
    bool isOn() const { return start > 0 && end > start; }
    // Start 10 and End 14 give a count of 5, columns 10 to 14 included.
    QStringView cut(QStringView line) const { return cutView(line, start, end - start + 1); }
};

// The status label's texts, made once: the label is set after every item of every line.
struct StatusMessages {
    static QString of(QStringView item)
    {
        return QStringLiteral("Read Status Last Input Item: %1 OK").arg(item);
    }

    const QString name = of(u"Name");
    const QString otherName = of(u"Other Name");
    const QString rah = of(u"RAH");
    const QString decd = of(u"DecD");
    const QString distance = of(u"Distance");
    const QString spectralType = of(u"Spectral Type");
    const QString floatV = of(u"FloatV");
    const QString string1 = of(u"String1");
    const QString string2 = of(u"String2");
};

const StatusMessages& messages()
{
    // A function-local static, built on the first call and shared by every line of every run.
    static const StatusMessages instance;
    return instance;
}

// Only spaces are skipped, so "  -0" gives true and a tab before the sign gives false. The sign is
// taken from the text because "-00" reads as the number 0 and would lose it.
bool beginsWithMinus(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i < text.size() && text[i] == u'-';
}

// A field with nothing but blanks in its columns.
bool isBlank(QStringView text)
{
    return rightTrimmedView(text).isEmpty();
}

void appendValuePiece(QString& comment, const QString& name, QStringView value)
{
    // Adds a piece such as "; Mag = 5.2"; an empty value still adds "; Mag = ".
    comment.append(u"; ").append(name).append(u" = ").append(value);
}

const QString kSkipBlankHint =
    QStringLiteral("To import the other objects, check 'Leave out objects with a blank value'.");
const QString kSignApartHint =
    QStringLiteral("To read a sign that stands apart from the degrees, check 'Sign may stand apart from the "
                   "degrees'.");

// A numeric field of a line: off, blank (only when blank values are left
// out), or its number.
struct NumberCell {
    enum State { Off, Blank, Number } state = Off;
    double value = 0;

    // The value of a minutes or seconds part: a blank one counts as 0.
    std::optional<double> part() const
    {
        // Off gives nothing, Blank gives 0 and Number gives the value, so blank minutes of "12 __
        // 30" count as 0 minutes.
        return state == Off ? std::nullopt : std::optional(state == Number ? value : 0.0);
    }
    // Unlike part(), a blank main part gives nothing, the same as an off field.
    std::optional<double> number() const { return state == Number ? std::optional(value) : std::nullopt; }
};

class Parser {
public:
    // The colour method, coordinate system and blank-skipping checkbox are read once per line,
    // when the Parser is built.
    Parser(ObjectEntry& entry, const SettingsModel& model, const NumberFormat& format, const QString*& status,
           RunSettings& settings)
        : m_entry(entry), m_model(model), m_format(format), m_status(status), m_settings(settings),
          m_colorMethod(colorMethod(model)), m_system(coordinateSystem(model)),
          m_skipBlanks(model.isChecked(setting("ChBx_SkipBlankNumbers")))
    {}

    std::optional<LeftOut> run()
    {
        // A line of nothing but blanks is left out before any field or setting is read, so no
        // status is set and LeftOut carries no field.
        if (m_skipBlanks && isBlank(m_entry.Line))
            return LeftOut{};
        // The comment starts empty; the other names replace it and every later piece is appended.
        m_entry.Comment.clear();
        parseName();
        parseOtherNames();
        parseFirstCoordinate();
        parseSecondCoordinate();
        // Must follow both coordinates, since it converts the RA and Dec they just stored.
        convertEquinox();
        parseDistance();
        parseSpectralType();
        parseFloatValue();
        parseString1();
        parseString2();
        // The default colour is set after every field, so it is used only when the method is
        // Default; the other methods set the colour inside their own field parsers.
        if (m_colorMethod == ColorMethod::Default)
            m_entry.Color = defaultColor();
        // Only the first blank field that a needed value has is reported, and only after every
        // field was read.
        if (m_blankField)
            return LeftOut{m_blankField};
        return std::nullopt;
    }

    // Where the parse stands: the field being read and the line.
    FailurePlace place() const
    {
        // m_field is the last field whose range was converted, or the main field of a quantity
        // that overflowed; before any field it is null and the place carries only the line.
        if (m_field)
            return fieldPlace(m_model, *m_field, m_entry.Line);
        FailurePlace place;
        place.line = m_entry.Line;
        return place;
    }

private:
    // The integer in a box, converted once per run: the settings cannot change
    // while a run lasts, so a bad box fails at the first entry all the same.
    int integerSetting(SettingId id)
    {
        // The cache lives in the run's RunSettings and is indexed by the setting's index, so one
        // converted box serves every later line.
        std::optional<int>& cached = m_settings.integers[static_cast<std::size_t>(id.index)];
        if (!cached) {
            const QString box =
                QStringLiteral("the %1 box of the row \"%2\"")
                    .arg(id == m_field->start ? u"Start" : u"End", fieldCaption(m_model, *m_field));
            cached =
                convertSetting(box, m_model.text(id), [](const QString& text) { return toInteger(text); });
        }
        // Reached only once cached holds a value, set above or by an earlier line.
        return *cached;
    }

    // Both boxes are converted, Start first, whether the field is on or not.
    ColumnRange range(const FieldDef& def)
    {
        // Set before converting so a bad Start or End box fails with this field as its place.
        m_field = &def;
        // Start is converted into a local first, so when both boxes are bad the error names Start.
        const int first = integerSetting(def.start);
        return {first, integerSetting(def.end)};
    }

    // The text of a field that is on, or nothing.
    std::optional<QStringView> field(const FieldDef& def)
    {
        const ColumnRange r = range(def);
        if (!r.isOn())
            return std::nullopt;
        return r.cut(m_entry.Line);
    }

    NumberCell numberField(const FieldDef& def, QStringView* text = nullptr)
    {
        const std::optional<QStringView> cut = field(def);
        // An off field gives the default cell, state Off.
        if (!cut)
            return {};
        if (text)
            *text = *cut;
        // holdsNoValue runs before the skip test, so a marked value throws when blanks are not
        // skipped; a blank one falls through to finiteNumber, whose conversion error then carries
        // the hint about skipping blanks.
        if (holdsNoValue(*cut, def) && m_skipBlanks)
            return {NumberCell::Blank};
        return {NumberCell::Number, finiteNumber(*cut)};
    }

    // The field holds no value: it is blank, or its text is the one its blank
    // marker declares (equal as numbers when both are numbers: "99.990" is
    // "99.99"). A marked value stops the run like a blank field while blank
    // values are not left out, and says why.
    bool holdsNoValue(QStringView text, const FieldDef& def) const
    {
        // Tested before the marker, so a blank field never reaches the marker comparison.
        if (isBlank(text))
            return true;
        if (!isMarked(text, def))
            return false;
        if (!m_skipBlanks) {
            Error error(QStringLiteral("'%1' is the text that the description declares for \"no value\" in "
                                       "this field")
                            .arg(text));
            error.hint() = kSkipBlankHint;
            throw error;
        }
        return true;
    }

    bool isMarked(QStringView text, const FieldDef& def) const
    {
        if (!def.blankMarker)
            return false;
        // A marker box that is empty or only blanks means the field has no marker.
        const QStringView marker = QStringView(m_model.text(*def.blankMarker)).trimmed();
        if (marker.isEmpty())
            return false;
        const std::optional<double> number = parseNumber(text.trimmed(), m_format);
        const std::optional<double> markerNumber = parseNumber(marker, m_format);
        // Both sides reading as numbers compare as numbers ("99.990" equals "99.99"); otherwise
        // the trimmed texts must match exactly, as with a marker "-".
        if (number && markerNumber)
            return *number == *markerNumber;
        return text.trimmed() == marker;
    }

    // The number format reads INF and NAN, but no datafile may hold them. A
    // blank field that stops the run says how to leave such lines out.
    double finiteNumber(QStringView text) const
    {
        const double value = toNumberWithHint(text);
        // Catches INF and NAN, which the number format itself accepts.
        if (!std::isfinite(value))
            throw Error(QStringLiteral("'%1' is not a finite number; the datafile holds only finite numbers")
                            .arg(text));
        return value;
    }

    // A main part that is blank leaves the line out; the rest of the line is
    // still read, so wrong text there stops the run all the same.
    void noteBlank(const NumberCell& cell, const FieldDef& def)
    {
        // Only the first blank field is kept, so LeftOut names the earliest needed field that is
        // blank.
        if (cell.state == NumberCell::Blank && !m_blankField)
            m_blankField = &def;
    }

    // Catalogues mark unknown parallaxes with 0 or a blank; an infinite
    // distance is never written.
    double parallax(QStringView text) const
    {
        const double value = toNumberWithHint(text);
        // !(value > 0) also rejects NaN; 0 and negative parallaxes fail here.
        if (!(value > 0) || !std::isfinite(value))
            throw Error(QStringLiteral("'%1' is not a usable parallax: a parallax must be a positive number")
                            .arg(text));
        return value;
    }

    // Finite parts can still add up to more than the largest double; the
    // failure is placed at the quantity's main field.
    double requireFinite(double value, QStringView quantity, const FieldDef& mainField)
    {
        // Moves the failure place back to the main field, because the minutes and seconds fields
        // were read after it.
        m_field = &mainField;
        if (!std::isfinite(value))
            throw Error(QStringLiteral("The %1 of this object overflows: its parts add up to more than the "
                                       "largest number the datafile can hold")
                            .arg(quantity));
        return value;
    }

    bool isEquatorial() const { return m_system == CoordinateSystem::Equatorial; }

    void parseName()
    {
        // The name skips the isOn test that every other field has; cutView still gives an empty
        // text when no column of the range lies in the line.
        const QStringView name = range(fieldDef("Ed_Name_Start")).cut(m_entry.Line);
        m_entry.Name =
            m_model.isChecked(setting("ChBx_NamesToLowerCase")) ? nameToLowerCase(name) : name.toString();
        m_status = &messages().name;
    }

    void parseOtherNames()
    {
        if (const auto text = field(fieldDef("Ed_OtherNames_Start"))) {
            m_entry.OtherNames = rightTrim(*text);
            // The other names start the comment; later items append "; name = value" pieces to it.
            m_entry.Comment = m_entry.OtherNames;
            m_status = &messages().otherName;
        }
    }

    void parseFirstCoordinate()
    {
        const NumberCell main = numberField(fieldDef("Ed_RAH_Start"));
        // Only the main part can leave the line out; blank minutes or seconds count as 0 through
        // part().
        noteBlank(main, fieldDef("Ed_RAH_Start"));
        if (main.state == NumberCell::Number)
            m_status = &messages().rah;
        const NumberCell minutes = numberField(fieldDef("Ed_RAM_Start"));
        const NumberCell seconds = numberField(fieldDef("Ed_RAS_Start"));
        // main.number() is empty for both a blank and an off hours field; the RB_Equ_RAD checkbox
        // is passed on as a flag.
        m_entry.RA =
            requireFinite(ConvertFirstCoordinate(main.number(), minutes.part(), seconds.part(),
                                                 m_model.isChecked(setting("RB_Equ_RAD"))),
                          isEquatorial() ? u"right ascension" : u"longitude", fieldDef("Ed_RAH_Start"));
        // Set when a main coordinate field is on, even if blank, which makes convertEquinox run.
        m_hasPosition = m_hasPosition || main.state != NumberCell::Off;
    }

    void parseSecondCoordinate()
    {
        QStringView cut;
        const NumberCell degrees = degreeField(cut);
        noteBlank(degrees, fieldDef("Ed_DecD_Start"));
        if (degrees.state == NumberCell::Number)
            m_status = &messages().decd;
        const NumberCell minutes = numberField(fieldDef("Ed_DecM_Start"));
        const NumberCell seconds = numberField(fieldDef("Ed_DecS_Start"));
        // With the sign apart, the joined text is tested; otherwise the degrees text as cut, which
        // stays empty when the field is off, so there is then no minus.
        const bool minus = beginsWithMinus(m_signApart ? QStringView(m_joinedDegrees) : cut);
        m_entry.Dec =
            requireFinite(ConvertSecondCoordinate(degrees.number(), minutes.part(), seconds.part(), minus),
                          isEquatorial() ? u"declination" : u"latitude", fieldDef("Ed_DecD_Start"));
        m_hasPosition = m_hasPosition || degrees.state != NumberCell::Off;
    }

    // The declination degrees, with the sign joined to them when it may stand apart.
    NumberCell degreeField(QStringView& cut)
    {
        const FieldDef& def = fieldDef("Ed_DecD_Start");
        // Stored so that parseSecondCoordinate, which reads m_signApart after this call, picks the
        // matching text for the sign.
        m_signApart = m_model.isChecked(setting("ChBx_DecSignApart"));
        if (!m_signApart) {
            try {
                return numberField(def, &cut);
            } catch (Error& error) {
                // cut is filled before the number conversion, so when that conversion fails, text
                // such as "- 6", which joining would change, gets the hint to check the sign-apart
                // box; a bad range box leaves cut empty and adds no hint.
                if (error.hint().isEmpty() && joinSignAndDegrees(cut) != cut)
                    error.hint() = kSignApartHint;
                throw;
            }
        }
        const std::optional<QStringView> text = field(def);
        if (!text)
            return {};
        cut = *text;
        // The same blank and marker rule as numberField.
        if (holdsNoValue(*text, def) && m_skipBlanks)
            return {NumberCell::Blank};
        m_joinedDegrees = joinSignAndDegrees(*text);
        // Kept in a member so the sign test reads the same joined text: "- 6" becomes "-6" and
        // reads as -6.
        return {NumberCell::Number, finiteNumber(m_joinedDegrees)};
    }

    // Positions of another equinox are moved to J2000; galactic and
    // supergalactic coordinates have none.
    void convertEquinox()
    {
        // Only equatorial positions convert, and only when a main coordinate field is on.
        if (!isEquatorial() || !m_hasPosition)
            return;
        // The Equinox box converts on the first line that needs it; later lines use the stored
        // value.
        if (!m_settings.equinox) {
            m_settings.equinox = convertSetting(
                QStringLiteral("the box \"Equinox\""), m_model.text(setting("Ed_Equinox")),
                [](const QString& text) {
                    const std::optional<Equinox> equinox = parseEquinox(text);
                    if (!equinox)
                        throw Error(QStringLiteral("'%1' is not an equinox: write J2000, B1950, "
                                                   "J2015.5, B1875 or a year")
                                        .arg(text));
                    return *equinox;
                });
        }
        const EquatorialPosition position = toJ2000({m_entry.RA, m_entry.Dec}, *m_settings.equinox);
        m_entry.RA = position.raHours;
        m_entry.Dec = position.decDegrees;
    }

    // The distance of an object without one (field off, or blank), in the
    // distance unit of the import; nothing when the box is empty.
    std::optional<double> defaultDistance()
    {
        // The outer optional tells whether the box was converted, the inner one whether it holds a
        // distance, so an empty box is also read only once per run.
        if (!m_settings.defaultDistance) {
            const QString& text = m_model.text(setting("Ed_DefaultDistance"));
            m_settings.defaultDistance =
                text.trimmed().isEmpty()
                    ? std::nullopt
                    : std::optional(convertSetting(
                          QStringLiteral("the box \"Distance when the table gives none\""), text,
                          [this](const QString& value) {
                              const double distance = toNumber(value, m_format);
                              // Rejects 0, negative numbers, NaN and infinity.
                              if (!(distance > 0) || !std::isfinite(distance))
                                  throw Error(QStringLiteral("The distance when the table gives none '%1' is "
                                                             "not a positive number")
                                                  .arg(value));
                              return distance;
                          }));
        }
        return *m_settings.defaultDistance;
    }

    // The distance as read, in the unit of the column; nothing when it is
    // blank (a parallax of 0 or below counts as blank: catalogues write
    // 00000.0 for "not measured") and blank values are left out.
    std::optional<double> readDistance(QStringView text)
    {
        const QStringView trimmed = rightTrimmedView(text);
        // holdsNoValue trims for itself, so it gets the text as cut.
        if (holdsNoValue(text, fieldDef("Ed_Dist_Start")) && m_skipBlanks)
            return std::nullopt;
        // A distance column is read as it stands; only a parallax column is checked for being
        // positive.
        if (!readsParallax(m_model))
            return finiteNumber(trimmed);
        // Skipping blanks, a parallax such as "00000.0" or below 0 leaves the object without a
        // read distance instead of failing; otherwise parallax() rejects it.
        if (m_skipBlanks && toNumber(trimmed, m_format) <= 0)
            return std::nullopt;
        return parallax(trimmed);
    }

    void parseDistance()
    {
        const FieldDef& def = fieldDef("Ed_Dist_Start");
        const std::optional<QStringView> text = field(def);
        const std::optional<double> read = text ? readDistance(*text) : std::nullopt;
        // Without a read value the default distance is used, and it is converted even when the
        // distance field is off.
        const std::optional<double> distance = read ? read : defaultDistance();
        if (distance)
            m_entry.Dist = requireFinite(ConvertDistance(*distance, m_model, m_format), u"distance", def);
        if (read)
            m_status = &messages().distance;
        else if (text && !distance)
            noteBlank({NumberCell::Blank}, def);
    }

    void parseSpectralType()
    {
        if (const auto text = field(fieldDef("Ed_SpectraType_Start"))) {
            m_entry.SpectraType = rightTrim(*text);
            // The piece is appended even when the type is empty.
            m_entry.Comment += QStringLiteral("; Spectral Type = ") + m_entry.SpectraType;
            if (m_colorMethod == ColorMethod::SpectralType)
                m_entry.Color = ColorBySpectralType(m_entry.SpectraType);
            m_status = &messages().spectralType;
        }
    }

    void parseFloatValue()
    {
        const QString& name = m_model.text(setting("Ed_FloatV_Name"));
        if (const auto text = field(fieldDef("Ed_FloatV_Start"))) {
            const QStringView trimmed = rightTrimmedView(*text);
            // A blank or marked float value counts as blank only while blanks are skipped;
            // otherwise the conversion below fails with the hint.
            m_entry.FloatVBlank = holdsNoValue(trimmed, fieldDef("Ed_FloatV_Start")) && m_skipBlanks;
            if (!m_entry.FloatVBlank)
                m_entry.FloatV = toNumberWithHint(trimmed);
            // A blank value still adds its piece, with an empty value after the name.
            appendValuePiece(m_entry.Comment, name, m_entry.FloatVBlank ? QStringView() : trimmed);
            // A blank float value takes the default colour under the float-range method.
            if (m_colorMethod == ColorMethod::CustomFloatRange)
                m_entry.Color = m_entry.FloatVBlank
                                    ? defaultColor()
                                    : ColorByCustomFloatRange(m_entry.FloatV, m_model, m_format);
            m_status = &messages().floatV;
        }
    }

    double toNumberWithHint(QStringView text) const
    {
        try {
            return toNumber(text, m_format);
        } catch (Error& error) {
            // Only a conversion failure of a blank text gets the hint about leaving blank values
            // out.
            if (isBlank(text))
                error.hint() = kSkipBlankHint;
            throw;
        }
    }

    void parseString1()
    {
        // The caption for the comment piece is read from its box whether the field is on or not.
        const QString& name = m_model.text(setting("Ed_String1_Name"));
        if (const auto text = field(fieldDef("Ed_String1_Start"))) {
            m_entry.String1 = rightTrim(*text);
            appendValuePiece(m_entry.Comment, name, m_entry.String1);
            if (m_colorMethod == ColorMethod::CustomString1)
                m_entry.Color = ColorByCustomString1(m_entry.String1, m_model);
            m_status = &messages().string1;
        }
    }

    void parseString2()
    {
        const QString& name = m_model.text(setting("Ed_String2_Name"));
        if (const auto text = field(fieldDef("Ed_String2_Start"))) {
            m_entry.String2 = rightTrim(*text);
            appendValuePiece(m_entry.Comment, name, m_entry.String2);
            m_status = &messages().string2;
        }
    }

    ObjectEntry& m_entry;
    const SettingsModel& m_model;
    const NumberFormat& m_format;
    const QString*& m_status;
    RunSettings& m_settings;
    const std::optional<ColorMethod> m_colorMethod;
    const CoordinateSystem m_system;
    const bool m_skipBlanks;
    // The field whose place a failure gets.
    const FieldDef* m_field = nullptr;
    const FieldDef* m_blankField = nullptr; // the first blank field the line needs
    // True when any main coordinate field is on.
    bool m_hasPosition = false;
    bool m_signApart = false;
    QString m_joinedDegrees;
};

} // namespace

std::optional<Columns> cutColumns(qint64 start, qint64 end, qsizetype length)
{
    // Both ends are included: start -2 and end 4 give a count of 7 and begin at 1, so on a
    // 10-character line the columns are 1 to 7.
    const qint64 count = end - start + 1;
    const qint64 first = std::max<qint64>(start, 1);
    // A start past the line's end, or an end before the start, cuts nothing.
    if (first > length || count <= 0)
        return std::nullopt;
    return Columns{first, std::min<qint64>(first + count - 1, length)};
}

FailurePlace fieldPlace(const SettingsModel& model, const FieldDef& field, const QString& line)
{
    FailurePlace place;
    place.field = fieldCaption(model, field);
    place.startText = model.text(field.start);
    place.endText = model.text(field.end);
    place.line = line;
    return place;
}

QString cut(QStringView line, qint64 start, qint64 count)
{
    return cutView(line, start, count).toString();
}

QString rightTrim(QStringView text)
{
    return rightTrimmedView(text).toString();
}

QString nameToLowerCase(QStringView name)
{
    QString lowered = name.toString().toLower();
    // Only an ASCII a-z first character is raised: "ALPHA CEN" gives "Alpha cen", while a first
    // character such as "é" stays lower.
    if (!lowered.isEmpty() && lowered.front() >= u'a' && lowered.front() <= u'z')
        lowered.front() = lowered.front().toUpper();
    return lowered;
}

QString joinSignAndDegrees(QStringView text)
{
    qsizetype sign = 0;
    while (sign < text.size() && text[sign] == u' ')
        ++sign;
    // Without a sign after the leading spaces the text is kept as it is.
    if (sign == text.size() || (text[sign] != u'-' && text[sign] != u'+'))
        return text.toString();
    qsizetype digits = sign + 1;
    while (digits < text.size() && text[digits] == u' ')
        ++digits;
    // A sign followed only by blanks, or by a non-digit ("- x"), is kept as it is.
    if (digits == text.size() || !text[digits].isDigit())
        return text.toString();
    // "  - 6" has its sign at index 2 and its digit at 4, so it becomes "  -" plus "6", giving "
    // -6".
    return text.left(sign + 1).toString().append(text.mid(digits));
}

EntryParser::EntryParser(const SettingsModel& model, const NumberFormat& format)
    : m_model(model), m_format(format)
{}

std::optional<LeftOut> EntryParser::parse(ObjectEntry& entry, const QString*& status)
{
    // A new Parser for each line; only m_settings carries from one line to the next.
    Parser parser(entry, m_model, m_format, status, m_settings);
    try {
        return parser.run();
    } catch (Error& error) {
        // The place is taken from the Parser at the moment of the failure, so it names the field
        // that was being read.
        error.place() = parser.place();
        throw;
    }
}

} // namespace astrolathe
