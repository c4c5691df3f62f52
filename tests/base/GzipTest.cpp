// Compressed tables: gzip is read as its uncompressed text in every role,
// damage and "zip bombs" fail with a message, other compressions are named.

#include "base/Error.h"
#include "base/GzipDevice.h"
#include "base/TextFile.h"
#include "run/Failure.h"
#include "run/ImportRun.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

// `text` as one gzip member, as the gzip program writes it.
QByteArray gzipped(const QByteArray& text)
{
    // Level 9 and window bits of 15 + 16 make zlib write a gzip header and trailer around the
    // deflate data instead of a zlib wrapper; memory level 9 is the largest zlib allows.
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // An output buffer of at least deflateBound bytes lets the single Z_FINISH call below finish
    // the stream; the 32 extra bytes are headroom, and the buffer is cut to total_out afterwards.
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(text.size()))) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.truncate(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return out;
}

// Reads a file the way an import does: openForReading picks the decompressing device when needed,
// and the reader gets the full path for its messages. The do/while takes at least one line, so an
// empty file gives one empty line.
QStringList linesOf(const QString& path)
{
    const std::unique_ptr<QIODevice> device = openForReading(path);
    LineReader reader(*device, fullPath(path));
    QStringList lines;
    do {
        lines.append(reader.readLine());
    } while (!reader.atEnd());
    return lines;
}

class GzipTest : public ::testing::Test {
protected:
    // Returns the path it wrote to, so a file can be written and read in one expression.
    QString write(const QString& name, const QByteArray& bytes)
    {
        writeBytes(folder.path(name), bytes);
        return folder.path(name);
    }
    ScratchFolder folder;
};

// Mixes a CR LF break with LF breaks, so the compressed reading must split lines exactly as the
// plain one does.
const QByteArray kTable = "Vega  18 36 56\r\nDeneb 20 41 26\nAltair 19 50 47\n";

TEST_F(GzipTest, ReadsTheUncompressedTextWhateverTheName)
{
    const QStringList plain = linesOf(write(u"t.txt"_s, kTable));
    EXPECT_EQ(linesOf(write(u"t.dat.gz"_s, gzipped(kTable))), plain);
    EXPECT_EQ(linesOf(write(u"t.dat"_s, gzipped(kTable))), plain) << "known by its content";
    // kTable.left(20) ends inside the word Deneb: 14 characters, then CR LF, then four letters.
    // The second member therefore carries on the same line, and the joined result must still equal
    // the plain lines.
    EXPECT_EQ(linesOf(write(u"two.gz"_s, gzipped(kTable.left(20)) + gzipped(kTable.mid(20)))), plain)
        << "members one after another are one text";
    // The UTF-8 byte-order mark inside the compressed text is dropped just as it is in a plain
    // file.
    EXPECT_EQ(linesOf(write(u"bom.gz"_s, gzipped("\xEF\xBB\xBF" + kTable))), plain);
}

TEST_F(GzipTest, DamageAndTruncationFailAtTheLineReached)
{
    QByteArray text;
    for (int i = 1; i <= 20000; ++i)
        text += "line " + QByteArray::number(i * 7919 % 10007) + "\n";
    const QByteArray packed = gzipped(text);
    // Only a prefix and a suffix are checked, because the line reached depends on where zlib stops
    // in the cut data.
    const QString truncated = write(u"truncated.gz"_s, packed.left(packed.size() / 2));
    const QString message = failureOf([&] { linesOf(truncated); });
    EXPECT_TRUE(message.startsWith(u"Line "_s)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(u" of the uncompressed text \""_s + fullPath(truncated) +
                                 u"\" cannot be read: the gzip data end too early: the file is truncated"_s))
        << message.toStdString();

    QByteArray damaged = packed;
    // XOR with 0x5A changes one byte a third of the way in, inside the compressed body. Only the
    // start of the reason is pinned, because the detail in parentheses comes from the decoder.
    damaged[damaged.size() / 3] = static_cast<char>(damaged[damaged.size() / 3] ^ 0x5A);
    const QString damagedPath = write(u"damaged.gz"_s, damaged);
    EXPECT_TRUE(
        failureOf([&] { linesOf(damagedPath); }).contains(u"cannot be read: the gzip data are damaged ("_s));
}

// 70 MiB of line breaks packed into 70 KiB fail once 64 MiB are out.
TEST_F(GzipTest, ABombStopsSoonInBoundedMemory)
{
    // 70 << 20 is 73,400,320 line breaks. The bytes are read straight from the device, not through
    // LineReader, so the limit is the device's own.
    const std::unique_ptr<QIODevice> device =
        openForReading(write(u"bomb.gz"_s, gzipped(QByteArray(70 << 20, '\n'))));
    // Reads in 1 MiB pieces, so memory stays bounded whatever the total.
    QByteArray chunk(1 << 20, '\0');
    qint64 total = 0;
    qint64 read = 0;
    // read returns 0 at a clean end and -1 on an error; the loop stops on either, and the check
    // below tells them apart.
    while ((read = device->read(chunk.data(), chunk.size())) > 0)
        total += read;
    EXPECT_EQ(read, -1);
    EXPECT_EQ(device->errorString(),
              u"the gzip data inflate to more than 100 times their size, which no table does");
    // With 1 MiB reads, the stop must fall after 64 MiB and before 65 MiB, at most one chunk past
    // the limit, even though 70 MiB were packed.
    EXPECT_GT(total, qint64(64) << 20);
    EXPECT_LT(total, qint64(65) << 20);
}

TEST_F(GzipTest, OtherCompressionsNameTheirUnpacker)
{
    // Each case gives a file name, the first bytes of that format, and the text the message must
    // end with; "rest" follows each head so the file holds more than the head.
    const struct {
        const char* name;
        QByteArray head;
        const char16_t* what;
    } cases[] = {
        {"t.xz",
         QByteArray("\xFD"
                    "7zXZ\0\0\4",
                    8),
         u"(xz); unpack it first, for example with unxz"},
        {"t.bz2", QByteArray("BZh91AY&SY\0\0", 12), u"(bzip2); unpack it first, for example with bunzip2"},
        {"t.zip", QByteArray("PK\3\4\24\0", 6), u"(zip); unpack it first, for example with unzip"},
        {"t.Z", QByteArray("\x1F\x9D\x90", 3), u"(compress); unpack it first, for example with uncompress"},
        {"t.zst", QByteArray("\x28\xB5\x2F\xFD\0", 5),
         u"(Zstandard); unpack it first, for example with unzstd"},
    };
    for (const auto& c : cases) {
        const QString path = write(QString::fromLatin1(c.name), c.head + "rest");
        // The whole message is compared: the full path first, then the format and its unpacker
        // from the case.
        EXPECT_EQ(failureOf([&] { openForReading(path); }),
                  u"The file \""_s + fullPath(path) + u"\" is compressed "_s + QString::fromUtf16(c.what));
    }
    // A table that merely begins with the same letters is text.
    EXPECT_EQ(linesOf(write(u"bz.txt"_s, "BZh9 is a name\n")), QStringList{u"BZh9 is a name"_s});
}

TEST_F(GzipTest, AnImportOfTheCompressedTableWritesTheSameDatafile)
{
    // A name in columns 1 to 6 and the hours of right ascension in columns 8 to 9, with no lines
    // skipped.
    SettingsModel model;
    model.setText(setting("Ed_LinesToSkip"), u"0"_s);
    model.setText(setting("Ed_Name_Start"), u"1"_s);
    model.setText(setting("Ed_Name_End"), u"6"_s);
    model.setText(setting("Ed_RAH_Start"), u"8"_s);
    model.setText(setting("Ed_RAH_End"), u"9"_s);
    const TableFolder tables(folder.path());
    const NumberFormat format(u'.');
    write(u"plain.txt"_s, kTable);
    model.setText(setting("Ed_EnterInputFile"), u"plain.txt"_s);
    runImport(model, tables, format);
    // The datafile from the plain table is the reference that the compressed import must match
    // byte for byte.
    const QByteArray plain = readBytes(folder.path(u"OUT_Galaxy.txt"_s));

    write(u"packed.txt.gz"_s, gzipped(kTable));
    model.setText(setting("Ed_EnterInputFile"), u"packed.txt.gz"_s);
    runImport(model, tables, format);
    EXPECT_EQ(readBytes(folder.path(u"OUT_Galaxy.txt"_s)), plain);

    write(u"bad.txt.gz"_s, gzipped("Vega   18\nDeneb  x0\n"));
    model.setText(setting("Ed_EnterInputFile"), u"bad.txt.gz"_s);
    try {
        runImport(model, tables, format);
        // Reached only if runImport returned normally.
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        ASSERT_TRUE(error.place());
        // The place names the uncompressed table, and with no lines skipped the data line and the
        // file line are both 2.
        EXPECT_EQ(dataLineAndFileLine(*error.place()), u"Data line 2 (line 2 of the uncompressed table)");
    }
}

} // namespace
} // namespace astrolathe::test
