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
    const std::optional<Columns> columns = cutColumns(start, start + count - 1, line.size());
    if (!columns)
        return {};
    return line.mid(columns->first - 1, columns->last - columns->first + 1);
}

QStringView rightTrimmedView(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() < 33)
        --end;
    return text.left(end);
}

struct ColumnRange {
    qint64 start;
    qint64 end;

    bool isOn() const { return start > 0 && end > start; }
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
    static const StatusMessages instance;
    return instance;
}

bool beginsWithMinus(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i < text.size() && text[i] == u'-';
}

void appendValuePiece(QString& comment, const QString& name, QStringView value)
{
    comment.append(u"; ").append(name).append(u" = ").append(value);
}

class Parser {
public:
    Parser(ObjectEntry& entry, const SettingsModel& model, const NumberFormat& format, const QString*& status,
           EntryParser::IntegerSettings& integers)
        : m_entry(entry), m_model(model), m_format(format), m_status(status), m_integers(integers),
          m_colorMethod(colorMethod(model)), m_system(coordinateSystem(model))
    {}

    void run()
    {
        m_entry.Comment.clear();
        parseName();
        parseOtherNames();
        parseFirstCoordinate();
        parseSecondCoordinate();
        parseDistance();
        parseSpectralType();
        parseFloatValue();
        parseString1();
        parseString2();
        if (m_colorMethod == ColorMethod::Default)
            m_entry.Color = DefaultColor();
    }

    // Where the parse stands: the field being read and the line.
    FailurePlace place() const
    {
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
        std::optional<int>& cached = m_integers[static_cast<std::size_t>(id.index)];
        if (!cached) {
            const QString box =
                QStringLiteral("the %1 box of the row \"%2\"")
                    .arg(id == m_field->start ? u"Start" : u"End", fieldCaption(m_model, *m_field));
            cached =
                convertSetting(box, m_model.text(id), [](const QString& text) { return toInteger(text); });
        }
        return *cached;
    }

    // Both boxes are converted, Start first, whether the field is on or not.
    ColumnRange range(const FieldDef& def)
    {
        m_field = &def;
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

    std::optional<double> numberField(const FieldDef& def, QStringView* text = nullptr)
    {
        const std::optional<QStringView> cut = field(def);
        if (!cut)
            return std::nullopt;
        if (text)
            *text = *cut;
        return finiteNumber(*cut);
    }

    // The number format reads INF and NAN, but no datafile may hold them.
    double finiteNumber(QStringView text) const
    {
        const double value = toNumber(text, m_format);
        if (!std::isfinite(value))
            throw Error(QStringLiteral("'%1' is not a finite number; the datafile holds only finite numbers")
                            .arg(text));
        return value;
    }

    // Catalogues mark unknown parallaxes with 0 or a blank; an infinite
    // distance is never written.
    double parallax(QStringView text) const
    {
        const double value = toNumber(text, m_format);
        if (!(value > 0) || !std::isfinite(value))
            throw Error(QStringLiteral("'%1' is not a usable parallax: a parallax must be a positive number")
                            .arg(text));
        return value;
    }

    // Finite parts can still add up to more than the largest double; the
    // failure is placed at the quantity's main field.
    double requireFinite(double value, QStringView quantity, const FieldDef& mainField)
    {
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
        const QStringView name = range(fieldDef("Ed_Name_Start")).cut(m_entry.Line);
        m_entry.Name =
            m_model.isChecked(setting("ChBx_NamesToLowerCase")) ? NameToLowerCase(name) : name.toString();
        m_status = &messages().name;
    }

    void parseOtherNames()
    {
        if (const auto text = field(fieldDef("Ed_OtherNames_Start"))) {
            m_entry.OtherNames = RightTrim(*text);
            m_entry.Comment = m_entry.OtherNames;
            m_status = &messages().otherName;
        }
    }

    void parseFirstCoordinate()
    {
        const std::optional<double> main = numberField(fieldDef("Ed_RAH_Start"));
        if (main)
            m_status = &messages().rah;
        const std::optional<double> minutes = numberField(fieldDef("Ed_RAM_Start"));
        const std::optional<double> seconds = numberField(fieldDef("Ed_RAS_Start"));
        m_entry.RA = requireFinite(
            ConvertFirstCoordinate(main, minutes, seconds, m_model.isChecked(setting("RB_Equ_RAD"))),
            isEquatorial() ? u"right ascension" : u"longitude", fieldDef("Ed_RAH_Start"));
    }

    void parseSecondCoordinate()
    {
        QStringView degreeText;
        const std::optional<double> degrees = numberField(fieldDef("Ed_DecD_Start"), &degreeText);
        if (degrees)
            m_status = &messages().decd;
        const std::optional<double> minutes = numberField(fieldDef("Ed_DecM_Start"));
        const std::optional<double> seconds = numberField(fieldDef("Ed_DecS_Start"));
        m_entry.Dec =
            requireFinite(ConvertSecondCoordinate(degrees, minutes, seconds, beginsWithMinus(degreeText)),
                          isEquatorial() ? u"declination" : u"latitude", fieldDef("Ed_DecD_Start"));
    }

    void parseDistance()
    {
        if (const auto text = field(fieldDef("Ed_Dist_Start"))) {
            const QStringView trimmed = rightTrimmedView(*text);
            const double distance = readsParallax(m_model) ? parallax(trimmed) : finiteNumber(trimmed);
            m_entry.Dist = requireFinite(ConvertDistance(distance, m_model, m_format), u"distance",
                                         fieldDef("Ed_Dist_Start"));
            m_status = &messages().distance;
        }
    }

    void parseSpectralType()
    {
        if (const auto text = field(fieldDef("Ed_SpectraType_Start"))) {
            m_entry.SpectraType = RightTrim(*text);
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
            m_entry.FloatV = toNumber(trimmed, m_format);
            appendValuePiece(m_entry.Comment, name, trimmed);
            if (m_colorMethod == ColorMethod::CustomFloatRange)
                m_entry.Color = ColorByCustomFloatRange(m_entry.FloatV, m_model, m_format);
            m_status = &messages().floatV;
        }
    }

    void parseString1()
    {
        const QString& name = m_model.text(setting("Ed_String1_Name"));
        if (const auto text = field(fieldDef("Ed_String1_Start"))) {
            m_entry.String1 = RightTrim(*text);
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
            m_entry.String2 = RightTrim(*text);
            appendValuePiece(m_entry.Comment, name, m_entry.String2);
            m_status = &messages().string2;
        }
    }

    ObjectEntry& m_entry;
    const SettingsModel& m_model;
    const NumberFormat& m_format;
    const QString*& m_status;
    EntryParser::IntegerSettings& m_integers;
    const std::optional<ColorMethod> m_colorMethod;
    const CoordinateSystem m_system;
    const FieldDef* m_field = nullptr;
};

} // namespace

std::optional<Columns> cutColumns(qint64 start, qint64 end, qsizetype length)
{
    const qint64 count = end - start + 1;
    const qint64 first = std::max<qint64>(start, 1);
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

QString Cut(QStringView line, qint64 start, qint64 count)
{
    return cutView(line, start, count).toString();
}

QString RightTrim(QStringView text)
{
    return rightTrimmedView(text).toString();
}

QString NameToLowerCase(QStringView name)
{
    QString lowered = name.toString().toLower();
    if (!lowered.isEmpty() && lowered.front() >= u'a' && lowered.front() <= u'z')
        lowered.front() = lowered.front().toUpper();
    return lowered;
}

EntryParser::EntryParser(const SettingsModel& model, const NumberFormat& format)
    : m_model(model), m_format(format)
{}

void EntryParser::parse(ObjectEntry& entry, const QString*& status)
{
    Parser parser(entry, m_model, m_format, status, m_integers);
    try {
        parser.run();
    } catch (Error& error) {
        error.place() = parser.place();
        throw;
    }
}

} // namespace astrolathe
