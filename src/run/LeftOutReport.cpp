#include "run/LeftOutReport.h"

#include "import/Fields.h"

#include <algorithm>
#include <numeric>

namespace astrolathe {

namespace {

constexpr std::size_t kLinesNamed = 3;

// A row's caption without its colon: "Decl (Deg)", "Distance (pc)".
QString captionOf(const SettingsModel& model, const FieldDef& field)
{
    QString caption = fieldCaption(model, field).trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

} // namespace

void LeftOutReport::add(const LeftOut& leftOut, qint64 dataLine)
{
    auto reason = std::find_if(m_reasons.begin(), m_reasons.end(),
                               [&leftOut](const Reason& r) { return r.field == leftOut.field; });
    if (reason == m_reasons.end())
        reason = m_reasons.insert(m_reasons.end(), Reason{leftOut.field, 0, {}});
    ++reason->count;
    if (reason->first.size() < kLinesNamed)
        reason->first.push_back(dataLine);
}

qint64 LeftOutReport::total() const
{
    return std::accumulate(m_reasons.begin(), m_reasons.end(), qint64(0),
                           [](qint64 sum, const Reason& reason) { return sum + reason.count; });
}

QStringList LeftOutReport::lines(const SettingsModel& model) const
{
    QStringList lines;
    for (const Reason& reason : m_reasons) {
        QStringList numbers;
        for (const qint64 line : reason.first)
            numbers.append(QString::number(line));
        const QString where =
            QStringLiteral("%1data line%2 %3%4")
                .arg(reason.count > qint64(kLinesNamed) ? u"first: " : u"", reason.count > 1 ? u"s" : u"",
                     numbers.join(u", "), reason.count > qint64(kLinesNamed) ? u", ..." : u"");
        const QString what =
            reason.field
                ? QStringLiteral("%1 with a blank %2")
                      .arg(reason.count == 1 ? u"object" : u"objects", captionOf(model, *reason.field))
                : QString::fromUtf16(reason.count == 1 ? u"empty line" : u"empty lines");
        lines.append(QStringLiteral("%1 %2 (%3)").arg(QString::number(reason.count), what, where));
    }
    return lines;
}

} // namespace astrolathe
