#include "import/TableReader.h"
#include "base/Error.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace astrolathe {
namespace {

ObjectTable read(QByteArray bytes, int skip)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    return readDataLines(reader, skip).table;
}

QByteArray numberedLines(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += QByteArray::number(i) + '\n';
    return bytes;
}

TEST(TableReader, ExactlyTheCapacityIsRead)
{
    const ObjectTable table = read("header\n" + numberedLines(kMaxDataLines), 1);
    ASSERT_EQ(table.size(), 5800u);
    EXPECT_EQ(table.front().Line, u"1");
    EXPECT_EQ(table.back().Line, u"5800");
}

TEST(TableReader, OneLineMoreFailsWithoutReadingTheRest)
{
    // Bytes after the 5801st line are never decoded.
    for (const QByteArray& tail : {QByteArray("5801\n"), QByteArray("\n"), QByteArray("5801\n\xFF\xFF")}) {
        try {
            read(numberedLines(kMaxDataLines) + tail, 0);
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.message(),
                      u"The table has more than 5800 data lines after the skipped lines; at most "
                      u"5800 objects fit in one datafile.");
        }
    }
}

TEST(TableReader, SkippedLinesDoNotCount)
{
    EXPECT_EQ(read(numberedLines(kMaxDataLines + 3), 3).size(), 5800u);
}

} // namespace
} // namespace astrolathe
