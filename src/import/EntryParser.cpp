#include "import/EntryParser.h"

#include "convert/Colors.h"
#include "convert/Coordinates.h"
#include "convert/Distance.h"
#include "convert/NumberText.h"

#include <optional>

namespace astrolathe {

namespace {

struct ColumnRange {
    qint64 start;
    qint64 end;

    bool isOn() const { return start > 0 && end > start; }
    QString cut(QStringView line) const { return Cut(line, start, end - start + 1); }
};

// Both boxes are converted, Start first, whether the field is on or not.
ColumnRange readRange(const SettingsModel& model, SettingId start, SettingId end)
{
    const int first = toInteger(model.text(start));
    return {first, toInteger(model.text(end))};
}

QString statusMessage(QStringView item)
{
    return QStringLiteral("Read Status Last Input Item: %1 OK").arg(item);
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
    Parser(ObjectEntry& entry, const SettingsModel& model, const NumberFormat& format, QString& status)
        : m_entry(entry), m_model(model), m_format(format), m_status(status)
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
        if (m_model.isChecked(setting("RB_CSph_Default")))
            m_entry.Color = QStringLiteral("Default");
    }

private:
    ColumnRange range(SettingId start, SettingId end) const { return readRange(m_model, start, end); }

    // The text of a field that is on, or nothing.
    std::optional<QString> field(SettingId start, SettingId end) const
    {
        const ColumnRange r = range(start, end);
        if (!r.isOn())
            return std::nullopt;
        return r.cut(m_entry.Line);
    }

    std::optional<double> numberField(SettingId start, SettingId end, QString* text = nullptr) const
    {
        const std::optional<QString> cut = field(start, end);
        if (!cut)
            return std::nullopt;
        if (text)
            *text = *cut;
        return toNumber(*cut, m_format);
    }

    void parseName()
    {
        const QString name = range(setting("Ed_Name_Start"), setting("Ed_Name_End")).cut(m_entry.Line);
        m_entry.Name = m_model.isChecked(setting("ChBx_NamesToLowerCase")) ? NameToLowerCase(name) : name;
        m_status = statusMessage(u"Name");
    }

    void parseOtherNames()
    {
        if (const auto text = field(setting("Ed_OtherNames_Start"), setting("Ed_OtherNames_End"))) {
            m_entry.OtherNames = RightTrim(*text);
            m_entry.Comment = m_entry.OtherNames;
            m_status = statusMessage(u"Other Name");
        }
    }

    void parseFirstCoordinate()
    {
        const std::optional<double> main = numberField(setting("Ed_RAH_Start"), setting("Ed_RAH_End"));
        if (main)
            m_status = statusMessage(u"RAH");
        const std::optional<double> minutes = numberField(setting("Ed_RAM_Start"), setting("Ed_RAM_End"));
        const std::optional<double> seconds = numberField(setting("Ed_RAS_Start"), setting("Ed_RAS_End"));
        m_entry.RA = ConvertFirstCoordinate(main, minutes, seconds, m_model.isChecked(setting("RB_Equ_RAD")));
    }

    void parseSecondCoordinate()
    {
        QString degreeText;
        const std::optional<double> degrees =
            numberField(setting("Ed_DecD_Start"), setting("Ed_DecD_End"), &degreeText);
        if (degrees)
            m_status = statusMessage(u"DecD");
        const std::optional<double> minutes = numberField(setting("Ed_DecM_Start"), setting("Ed_DecM_End"));
        const std::optional<double> seconds = numberField(setting("Ed_DecS_Start"), setting("Ed_DecS_End"));
        m_entry.Dec = ConvertSecondCoordinate(degrees, minutes, seconds, beginsWithMinus(degreeText));
    }

    void parseDistance()
    {
        if (const auto text = field(setting("Ed_Dist_Start"), setting("Ed_Dist_End"))) {
            const double distance = toNumber(RightTrim(*text), m_format);
            m_entry.Dist = ConvertDistance(distance, m_model, m_format);
            m_status = statusMessage(u"Distance");
        }
    }

    void parseSpectralType()
    {
        if (const auto text = field(setting("Ed_SpectraType_Start"), setting("Ed_SpectraType_End"))) {
            m_entry.SpectraType = RightTrim(*text);
            m_entry.Comment += QStringLiteral("; Spectral Type = ") + m_entry.SpectraType;
            if (m_model.isChecked(setting("RB_CSph_SpectraType")))
                m_entry.Color = ColorBySpectralType(m_entry.SpectraType);
            m_status = statusMessage(u"Spectral Type");
        }
    }

    void parseFloatValue()
    {
        const QString& name = m_model.text(setting("Ed_FloatV_Name"));
        if (const auto text = field(setting("Ed_FloatV_Start"), setting("Ed_FloatV_End"))) {
            const QString trimmed = RightTrim(*text);
            m_entry.FloatV = toNumber(trimmed, m_format);
            appendValuePiece(m_entry.Comment, name, trimmed);
            if (m_model.isChecked(setting("RB_CSph_CustomRange_FloatV")))
                m_entry.Color = ColorByCustomFloatRange(m_entry.FloatV, m_model, m_format);
            m_status = statusMessage(u"FloatV");
        }
    }

    void parseString1()
    {
        const QString& name = m_model.text(setting("Ed_String1_Name"));
        if (const auto text = field(setting("Ed_String1_Start"), setting("Ed_String1_End"))) {
            m_entry.String1 = RightTrim(*text);
            appendValuePiece(m_entry.Comment, name, m_entry.String1);
            if (m_model.isChecked(setting("RB_CSph_CustomRange_String1")))
                m_entry.Color = ColorByCustomString1(m_entry.String1, m_model);
            m_status = statusMessage(u"String1");
        }
    }

    void parseString2()
    {
        const QString& name = m_model.text(setting("Ed_String2_Name"));
        if (const auto text = field(setting("Ed_String2_Start"), setting("Ed_String2_End"))) {
            m_entry.String2 = RightTrim(*text);
            appendValuePiece(m_entry.Comment, name, m_entry.String2);
            m_status = statusMessage(u"String2");
        }
    }

    ObjectEntry& m_entry;
    const SettingsModel& m_model;
    const NumberFormat& m_format;
    QString& m_status;
};

} // namespace

QString Cut(QStringView line, qint64 start, qint64 count)
{
    if (start < 1)
        start = 1;
    if (start > line.size() || count < 0)
        return {};
    return line.mid(start - 1, std::min<qint64>(count, line.size() - (start - 1))).toString();
}

QString RightTrim(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() < 33)
        --end;
    return text.left(end).toString();
}

QString NameToLowerCase(QStringView name)
{
    QString lowered = name.toString().toLower();
    if (!lowered.isEmpty() && lowered.front() >= u'a' && lowered.front() <= u'z')
        lowered.front() = lowered.front().toUpper();
    return lowered;
}

void ParseEntry(ObjectEntry& entry, const SettingsModel& model, const NumberFormat& format, QString& status)
{
    Parser(entry, model, format, status).run();
}

} // namespace astrolathe
