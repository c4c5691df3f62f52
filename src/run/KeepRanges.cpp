/*
 * Turns the four "Objects to keep" boxes into a float-value range and a distance range, each end
 * read with the given number format. Each end comes from limit, which passes the box's caption and
 * its text to convertSetting.
 */
#include "run/KeepRanges.h"

#include "base/Error.h"
#include "convert/NumberText.h"

#include <cmath>

namespace astrolathe {

namespace {

// A box that is empty or holds only spaces yields no limit, so that end of the range stays open.
std::optional<double> limit(const SettingsModel& model, SettingId id, const QString& box,
                            const NumberFormat& format)
{
    const QString& text = model.text(id);
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return convertSetting(box, text, [&format](const QString& value) {
        const double number = toNumber(value, format);
        // A text that parses but is infinite or not a number is refused, so a range never gets an
        // endless or NaN end.
        if (!std::isfinite(number))
            throw Error(QStringLiteral("'%1' is not a finite number; a limit must be one").arg(value));
        return number;
    });
}

} // namespace

QString KeepRange::text(const QString& lowText, const QString& highText) const
{
    // The box texts are trimmed, so a low box of " 2 " with an empty high box reads "from 2".
    if (low && high)
        return QStringLiteral("%1 to %2").arg(lowText.trimmed(), highText.trimmed());
    return low ? QStringLiteral("from %1").arg(lowText.trimmed())
               : QStringLiteral("up to %1").arg(highText.trimmed());
}

KeepRanges keepRanges(const SettingsModel& model, const NumberFormat& format)
{
    // The braces follow the field order of KeepRanges (floatValue, then distance) and of KeepRange
    // (low, then high).
    return {
        {limit(model, setting("Ed_KeepFloatV_Low"), QStringLiteral("the box \"Keep float values from\""),
               format),
         limit(model, setting("Ed_KeepFloatV_High"), QStringLiteral("the box \"Keep float values up to\""),
               format)},
        {limit(model, setting("Ed_KeepDist_Low"), QStringLiteral("the box \"Keep distances from\""), format),
         limit(model, setting("Ed_KeepDist_High"), QStringLiteral("the box \"Keep distances up to\""),
               format)}};
}

} // namespace astrolathe
