#include "run/Failure.h"

#include "convert/NumberText.h"
#include "import/EntryParser.h"

#include <new>

namespace astrolathe {

namespace {

// A failing line can be as long as the longest line read; a person needs the
// part around the field, not megabytes of it.
constexpr qsizetype kMostQuoted = 200;

// The units [from, to) of a line that are quoted: the whole line when it is
// short, else kMostQuoted units around the columns [first, last).
struct Excerpt {
    qsizetype from;
    qsizetype to;
};

Excerpt excerptAround(qsizetype length, qsizetype first, qsizetype last)
{
    if (length <= kMostQuoted)
        return {0, length};
    const qsizetype width = std::min(last - first, kMostQuoted);
    const qsizetype from = std::clamp<qsizetype>(first - (kMostQuoted - width) / 2, 0, length - kMostQuoted);
    return {from, from + kMostQuoted};
}

// The excerpt as shown: a tab as an arrow, so the marks stay under their
// columns, and an ellipsis on each side where the line goes on.
QString shownExcerpt(const QString& line, Excerpt excerpt)
{
    QString text = line.mid(excerpt.from, excerpt.to - excerpt.from).replace(u'\t', u'\u2192');
    if (excerpt.from > 0)
        text.prepend(u'\u2026');
    if (excerpt.to < line.size())
        text.append(u'\u2026');
    return text;
}

QString marks(Excerpt excerpt, qsizetype first, qsizetype last)
{
    const qsizetype lead = (excerpt.from > 0 ? 1 : 0) + std::max<qsizetype>(first - excerpt.from, 0);
    const qsizetype count = std::min(last, excerpt.to) - std::max(first, excerpt.from);
    return QString(lead, u' ') + QString(std::max<qsizetype>(count, 0), u'^');
}

} // namespace

std::optional<Failure> catchFailure(const std::function<void()>& action)
{
    try {
        action();
        return std::nullopt;
    } catch (const Error& error) {
        return Failure{errorBoxText(error.message()), describeWhere(error), error.place()};
    } catch (const std::bad_alloc&) {
        return Failure{QStringLiteral("Out of memory: stopped before any file was written."), {}, {}};
    } catch (const std::exception& error) {
        return Failure{errorBoxText(QString::fromLocal8Bit(error.what())), {}, {}};
    }
}

QString dataLineAndFileLine(const FailurePlace& place)
{
    return QStringLiteral("Data line %1 (line %2 of the %3)")
        .arg(place.dataLine)
        .arg(place.fileLine)
        .arg(place.compressed ? u"uncompressed table" : u"file");
}

namespace {

// The place without the hint.
QString describePlaceOf(const Error& error)
{
    if (!error.details().isEmpty())
        return error.details();
    if (const std::optional<SettingPlace>& setting = error.setting()) {
        const QString box = QStringLiteral("%1 holds '%2'").arg(setting->box, setting->text);
        if (const std::optional<FailurePlace>& place = error.place())
            return QStringLiteral("%1: %2").arg(dataLineAndFileLine(*place), box);
        return box.front().toUpper() + box.mid(1);
    }
    return error.place() ? describePlace(*error.place()) : QString();
}

} // namespace

QString describeWhere(const Error& error)
{
    const QString where = describePlaceOf(error);
    if (error.hint().isEmpty())
        return where;
    return where.isEmpty() ? error.hint() : where + u'\n' + error.hint();
}

QString describePlace(const FailurePlace& place)
{
    QString text = QStringLiteral("%1, field \"%2\"").arg(dataLineAndFileLine(place), place.field);
    // The boxes converted before the field was cut: a box that did not fails
    // as a setting, which describeWhere tells instead.
    const int start = parseInteger(place.startText).value_or(0);
    const int end = parseInteger(place.endText).value_or(0);
    text += QStringLiteral(", columns %1 to %2:\n").arg(start).arg(end);
    const std::optional<Columns> columns = cutColumns(start, end, place.line.size());
    // A line that ends before the field is quoted up to its end.
    const qsizetype first = columns ? columns->first - 1 : place.line.size();
    const qsizetype last = columns ? columns->last : place.line.size();
    const Excerpt excerpt = excerptAround(place.line.size(), first, last);
    text += shownExcerpt(place.line, excerpt);
    if (columns)
        text += u'\n' + marks(excerpt, first, last);
    else
        text += QStringLiteral("\n(the line ends before column %1)").arg(std::max(start, 1));
    return text;
}

} // namespace astrolathe
