/*
 * Checks DataLineReader, which reads lines through a LineReader, skips a given number at the start
 * and hands on the rest one at a time. It counts the lines it hands on and keeps the first and the
 * last. Each test feeds bytes through a QBuffer, and the read helper collects what next() returns
 * until it gives null.
 */
#include "import/TableReader.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace astrolathe {
namespace {

struct ReadLines {
    QStringList lines;
    qint64 count;
    int skipped;
    QString first;
    QString last;
};

// bytes is a by-value copy, so the buffer points at a local that lives until the reading ends.
ReadLines read(QByteArray bytes, int skip)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    DataLineReader lines(reader, skip);
    ReadLines result;
    while (const QString* line = lines.next())
        result.lines.append(*line);
    result.count = lines.count();
    result.skipped = lines.skippedLines();
    result.first = lines.first();
    result.last = lines.last();
    return result;
}

TEST(DataLineReader, HandsOnEveryLineAfterTheSkippedOnesAndKeepsTheFirstAndTheLast)
{
    // The two header lines are skipped, the empty line between 1 and 3 is handed on, and the final
    // newline adds no line.
    const ReadLines read3 = read("header\n----\n1\n\n3\n", 2);
    EXPECT_EQ(read3.lines, (QStringList{u"1"_s, u""_s, u"3"_s}));
    EXPECT_EQ(read3.count, 3);
    EXPECT_EQ(read3.skipped, 2);
    EXPECT_EQ(read3.first, u"1");
    EXPECT_EQ(read3.last, u"3");
}

// The end test follows the read: nothing after the skipped lines is one empty data line.
TEST(DataLineReader, AtLeastOneDataLineIsHandedOn)
{
    for (const auto& [bytes, skip, skipped] :
         {std::tuple{QByteArray(), 0, 0}, std::tuple{QByteArray("a\nb\n"), 5, 2}}) {
        const ReadLines result = read(bytes, skip);
        EXPECT_EQ(result.lines, QStringList{QString()}) << bytes.constData();
        EXPECT_EQ(result.count, 1);
        EXPECT_EQ(result.skipped, skipped);
    }
    EXPECT_EQ(read("a\n", -1).lines, QStringList{u"a"_s}) << "a negative count skips nothing";
}

} // namespace
} // namespace astrolathe
