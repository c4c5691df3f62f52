/*
 * Counts left-out objects by reason and turns each reason into one sentence. A reason is a blank
 * field, or a range text from addOutside; having neither means an empty line. Both public add
 * methods go through the private add. Reasons stay in the order they first came. Each reason keeps
 * its full count but only its first few data lines.
 */
#include "run/LeftOutReport.h"

#include "import/Fields.h"

#include <algorithm>

namespace astrolathe {

namespace {
// With more lines than this, the report adds "first:" and ", ...".
constexpr std::size_t kLinesNamed = 3;
} // namespace

// "Distance (pc):" becomes "Distance (pc)".
QString rowCaption(const SettingsModel& model, const FieldDef& field)
{
    QString caption = fieldCaption(model, field).trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

void LeftOutReport::add(const LeftOut& leftOut, qint64 dataLine)
{
    add(leftOut.field, QString(), dataLine);
}

void LeftOutReport::addOutside(const QString& what, qint64 dataLine)
{
    add(nullptr, what, dataLine);
}

void LeftOutReport::add(const FieldDef* field, const QString& outside, qint64 dataLine)
{
    // A reason matches only when both its field and its range text are equal.
    auto reason = std::find_if(m_reasons.begin(), m_reasons.end(),
                               [&](const Reason& r) { return r.field == field && r.outside == outside; });
    if (reason == m_reasons.end())
        reason = m_reasons.insert(m_reasons.end(), Reason{field, outside, 0, {}});
    ++reason->count;
    // The count keeps rising past the named lines, so the total stays exact.
    if (reason->first.size() < kLinesNamed)
        reason->first.push_back(dataLine);
}

QStringList LeftOutReport::lines(const SettingsModel& model) const
{
    QStringList lines;
    for (const Reason& reason : m_reasons) {
        QStringList numbers;
        for (const qint64 line : reason.first)
            numbers.append(QString::number(line));
        const bool more = reason.count > qint64(kLinesNamed);
        const QString where = QStringLiteral("%1data line%2 %3%4")
                                  .arg(more ? u"first: " : u"", reason.count > 1 ? u"s" : u"",
                                       numbers.join(u", "), more ? u", ..." : u"");
        const QStringView objects = reason.count == 1 ? u"object" : u"objects";
        QString what;
        // A field wins over a range text, and having neither means an empty line.
        if (reason.field)
            what = QStringLiteral("%1 with a blank %2").arg(objects, rowCaption(model, *reason.field));
        else if (!reason.outside.isEmpty())
            what = QStringLiteral("%1 outside %2").arg(objects, reason.outside);
        else
            what = QString::fromUtf16(reason.count == 1 ? u"empty line" : u"empty lines");
        lines.append(QStringLiteral("%1 %2 (%3)").arg(QString::number(reason.count), what, where));
    }
    return lines;
}

} // namespace astrolathe
