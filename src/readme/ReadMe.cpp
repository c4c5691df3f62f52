#include "readme/ReadMe.h"

#include "base/Error.h"

#include <QRegularExpression>

namespace astrolathe {

namespace {

bool isRuleOf(QStringView line, QChar mark)
{
    const QStringView trimmed = line.trimmed();
    return trimmed.size() >= 10 &&
           std::all_of(trimmed.begin(), trimmed.end(), [mark](QChar c) { return c == mark; });
}

// "Byte-by-byte Description of file: table5.dat table6.dat"
std::optional<QStringList> headingFiles(const QString& line)
{
    static const QRegularExpression heading(
        QStringLiteral("^\\s*Byte-by-byte Description of file:?\\s*(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = heading.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
}

// A row: the bytes, then a format such as A17, I2, F6.1 or E10.3, the unit and
// the label (split on blanks: a wide unit pushes the label sideways), then the
// explanation.
const QRegularExpression& rowPattern()
{
    static const QRegularExpression row(QStringLiteral("^\\s*([\\d\\s-]*\\d[\\d\\s-]*?)\\s+([AIFEDX]\\d+(?:"
                                                       "\\.\\d+)?)\\s+(\\S+)\\s+(\\S+)(?:\\s+(.*?))?\\s*$"));
    return row;
}

std::optional<ReadMeColumn> parseRow(const QString& line, int lineNumber)
{
    const QRegularExpressionMatch match = rowPattern().match(line);
    if (!match.hasMatch())
        return std::nullopt;
    static const QRegularExpression bytes(QStringLiteral("^(\\d+)(?:\\s*-\\s*(\\d+))?$"));
    const QString byteText = match.captured(1).trimmed();
    const QRegularExpressionMatch range = bytes.match(byteText);
    const int first = range.hasMatch() ? range.captured(1).toInt() : 0;
    const int last = range.hasMatch() && range.hasCaptured(2) ? range.captured(2).toInt() : first;
    if (!range.hasMatch() || first < 1 || last < first)
        throw Error(QStringLiteral("Line %1 of the ReadMe: the bytes '%2' of column %3 cannot be read")
                        .arg(lineNumber)
                        .arg(byteText, match.captured(4)));
    return ReadMeColumn{
        first, last, match.captured(2), match.captured(3), match.captured(4), match.captured(5), lineNumber};
}

} // namespace

ReadMe readReadMe(LineReader& reader, bool describesItself)
{
    QStringList lines;
    while (!reader.atEnd())
        lines.append(reader.readLine());

    ReadMe readMe;
    qsizetype end = lines.size();
    if (describesItself) {
        // The data follow the last dashed line.
        qsizetype lastRule = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (isRuleOf(lines[i], u'-'))
                lastRule = i;
        }
        end = lastRule + 1;
        readMe.linesBeforeData = static_cast<int>(end);
    }

    ReadMeBlock* block = nullptr;
    for (qsizetype i = 0; i < end; ++i) {
        const QString& line = lines[i];
        const int lineNumber = static_cast<int>(i) + 1;
        if (const std::optional<QStringList> files = headingFiles(line)) {
            block = &readMe.blocks.emplace_back(ReadMeBlock{*files, lineNumber, {}});
            continue;
        }
        // A rule of "=" closes the description part of a ReadMe.
        if (isRuleOf(line, u'='))
            block = nullptr;
        if (!block)
            continue;
        if (std::optional<ReadMeColumn> column = parseRow(line, lineNumber))
            block->columns.push_back(std::move(*column));
    }
    std::erase_if(readMe.blocks, [](const ReadMeBlock& b) { return b.columns.empty(); });
    if (readMe.blocks.empty())
        throw Error(QStringLiteral("The ReadMe has no byte-by-byte description of a file"));
    return readMe;
}

} // namespace astrolathe
