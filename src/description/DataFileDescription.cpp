/*
 * Writes the settings one line each in kSettings order and reads them back by position.
 * writeDescriptionLines and descriptionValues must walk the same layout. Documented settings take
 * a banner and a title per section. One banner follows them, and each extension group then has its
 * title alone. readDescriptionLines supplies at most kDescriptionLineCount lines, and
 * descriptionValues turns them into one value per setting.
 */
#include "description/DataFileDescription.h"

#include "base/FileLayout.h"

namespace astrolathe {

namespace {

// A combo is stored as its index in decimal, for example "3".
QString valueText(const SettingsModel& model, SettingId id)
{
    switch (definition(id).kind) {
    case SettingKind::Edit:
        return model.text(id);
    case SettingKind::Radio:
    case SettingKind::Check:
        return model.isChecked(id) ? QStringLiteral("true") : QStringLiteral("false");
    case SettingKind::Combo:
        return QString::number(model.index(id));
    }
    return {};
}

// The value of a line: everything after the 29-character key, without trailing
// characters whose code is 32 or less.
QStringView withoutTrailingBlanks(QStringView text)
{
    // Strips tabs, carriage returns and other control characters as well as blanks.
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}

QString valueOf(const QString& line)
{
    // A line shorter than the key gives an empty value.
    return withoutTrailingBlanks(QStringView(line).mid(std::min(kKeyWidth, line.size()))).toString();
}

// Uses the same text forms as valueText, so a default reads like a written value.
QString defaultValueText(const SettingDef& def)
{
    switch (def.kind) {
    case SettingKind::Edit:
        return toQString(def.defaultText);
    case SettingKind::Radio:
    case SettingKind::Check:
        return def.defaultChecked ? QStringLiteral("true") : QStringLiteral("false");
    case SettingKind::Combo:
        return QStringLiteral("0");
    }
    return {};
}

// The number of settings in the group that begins at `first`.
std::size_t groupSize(std::size_t first)
{
    std::size_t end = first + 1;
    while (end < kSettings.size() && kSettings[end].sectionTitle.empty())
        ++end;
    return end - first;
}

} // namespace

QString descriptionFileName(const QString& inputFile)
{
    // If there is no separator, both lastIndexOf calls give -1 and the component starts at 0. In
    // "data/cat.v2/table" the dot lies before the last component, so the result is
    // "data/cat.v2/table.des".
    const qsizetype componentStart = std::max(inputFile.lastIndexOf(u'/'), inputFile.lastIndexOf(u'\\')) + 1;
    const qsizetype dot = inputFile.lastIndexOf(u'.');
    const QString stem = dot >= componentStart ? inputFile.left(dot) : inputFile;
    return stem + QStringLiteral(".des");
}

void writeDescriptionLines(Utf8Lines& out, const SettingsModel& model)
{
    out.add(kBanner);
    out.add(kRulerTens);
    out.add(kRulerUnits);
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        const SettingDef& def = kSettings[i];
        // The documented lines end with a banner; the extension sections have a title alone.
        if (i == kDocumentedSettingCount)
            out.add(kBanner);
        if (!def.sectionTitle.empty()) {
            if (i < kDocumentedSettingCount)
                out.add(kBanner);
            out.add(toQString(def.sectionTitle));
        }
        out.addKeyLine(toQString(def.name), valueText(model, SettingId{static_cast<int>(i)}));
    }
}

std::vector<QString> descriptionValues(const QStringList& lines)
{
    std::vector<QString> values;
    values.reserve(kSettings.size());
    qsizetype next = 3; // past the banner and the ruler
    // A line past the end of the file reads as empty, so a short file gives empty documented
    // values.
    const auto take = [&lines, &next] {
        const qsizetype at = next++;
        return at < lines.size() ? lines[at] : QString();
    };
    for (std::size_t i = 0; i < kDocumentedSettingCount; ++i) {
        // The banner and title of a documented section are skipped without being checked.
        if (!kSettings[i].sectionTitle.empty()) {
            take();
            take();
        }
        values.push_back(valueOf(take()));
    }
    take(); // the banner of line 142
    // Once a group fails, inPlace stays false and every later group gets its defaults.
    bool inPlace = true;
    for (std::size_t i = kDocumentedSettingCount; i < kSettings.size(); ++i) {
        if (!kSettings[i].sectionTitle.empty()) {
            const qsizetype title = next++;
            // With the title at t, the group's values sit at t+1 to t+size, so the last one exists
            // only if t+size is below lines.size().
            inPlace = inPlace && title + static_cast<qsizetype>(groupSize(i)) < lines.size() &&
                      withoutTrailingBlanks(lines[title]) == toQString(kSettings[i].sectionTitle);
        }
        values.push_back(inPlace ? valueOf(take()) : defaultValueText(kSettings[i]));
        // The position still moves one line per setting, as if the group were present.
        if (!inPlace)
            ++next;
    }
    return values;
}

QStringList readDescriptionLines(QIODevice& device, const QString& name)
{
    // The loop stops at the known line count or at the end of the device; anything beyond that is
    // never read.
    LineReader reader(device, name, kDescriptionLineLimit);
    QStringList lines;
    while (lines.size() < kDescriptionLineCount && !reader.atEnd())
        lines.append(reader.readLine());
    return lines;
}

} // namespace astrolathe
