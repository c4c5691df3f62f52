/*
 * Checks how text files are read and written. LineReader is fed bytes from an in-memory buffer. It
 * must split lines at LF, CR LF and a lone CR, decode by a byte-order mark with UTF-8 otherwise,
 * reject invalid input with one fixed message, and join breaks and characters across its 64 KiB
 * decoding chunks. openForReading and saveFile run against a temporary folder, which pins their
 * messages: the native full path and the system's reason. errorBoxText decides when a message gets
 * a closing full stop.
 */
#include "base/TextFile.h"
#include "base/Error.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace astrolathe {
namespace {

// Every line the reader gives until it is at the end.
QStringList readAll(const QByteArray& bytes)
{
    // QBuffer takes a non-const byte array, hence the copy. No path is given, so the reader's
    // messages name no file.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    QStringList lines;
    // The loop reads before it tests atEnd, so empty input yields one empty line, as
    // EmptyLinesCountButNotAFinalBreak expects.
    do {
        lines.append(reader.readLine());
    } while (!reader.atEnd());
    return lines;
}

// Builds UTF-16 with a byte-order mark: FE FF for big-endian, FF FE for little-endian. Each QChar
// is one UTF-16 unit split into two bytes; for example, é (0x00E9) gives 00 E9 big-endian and E9
// 00 little-endian.
QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1}
                           : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

TEST(LineReader, SplitsAtLfCrLfAndLoneCr)
{
    const QStringList expected{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    EXPECT_EQ(readAll("a\nb\nc\nd\n"), expected);
    EXPECT_EQ(readAll("a\r\nb\r\nc\r\nd"), expected);
    EXPECT_EQ(readAll("a\rb\rc\rd\r"), expected);
    // One stream that mixes all three breaks still gives four lines.
    EXPECT_EQ(readAll("a\rb\r\nc\nd"), expected);
}

TEST(LineReader, EmptyLinesCountButNotAFinalBreak)
{
    EXPECT_EQ(readAll("a\n\nb\n"), (QStringList{u"a"_s, u""_s, u"b"_s}));
    // The empty line after "a" counts, but the break that ends it does not start another line.
    EXPECT_EQ(readAll("a\n\n"), (QStringList{u"a"_s, u""_s}));
    EXPECT_EQ(readAll(""), QStringList{u""_s});
    EXPECT_EQ(readAll("\r\n"), QStringList{u""_s});
}

TEST(LineReader, DecodesByByteOrderMark)
{
    const QString text = u"Ä \u00e9\r\nline two"_s;
    const QStringList expected{u"Ä \u00e9"_s, u"line two"_s};
    EXPECT_EQ(readAll(text.toUtf8()), expected);
    EXPECT_EQ(readAll("\xEF\xBB\xBF" + text.toUtf8()), expected);
    EXPECT_EQ(readAll(utf16(text, false)), expected);
    EXPECT_EQ(readAll(utf16(text, true)), expected);
}

TEST(LineReader, ASecondMarkIsText)
{
    // Only the first mark is taken as a mark; the second decodes to U+FEFF at the start of the
    // text.
    EXPECT_EQ(readAll("\xEF\xBB\xBF\xEF\xBB\xBFx"), QStringList{u"\uFEFFx"_s});
}

TEST(LineReader, CharactersBeyondTheBasicPlaneTakeTwoUnits)
{
    const QStringList lines = readAll(u"\U0001F30C12"_s.toUtf8());
    ASSERT_EQ(lines.size(), 1);
    // U+1F30C is a surrogate pair, so together with 1 and 2 the line has four UTF-16 units.
    EXPECT_EQ(lines[0].size(), 4);
}

TEST(LineReader, InvalidUtf8Fails)
{
    // The inputs include a Latin-1 é, a sequence cut off at the end of the file, and a
    // little-endian UTF-16 mark followed by one lone byte. All of them give the same message.
    for (const QByteArray& bytes :
         {QByteArray("caf\xE9\n"), QByteArray("ok\n\xC3"), QByteArray("\xED\xA0\x80"),
          QByteArray("\xFF\xFE"
                     "a")}) {
        EXPECT_EQ(test::failureOf([&] { readAll(bytes); }),
                  u"No mapping for the Unicode character exists in the target multi-byte code page")
            << bytes.toHex().toStdString();
    }
}

TEST(LineReader, CrLfSplitAcrossChunksIsOneBreak)
{
    // The reader decodes 64 KiB at a time; put the CR at the end of the first chunk.
    QByteArray bytes(65535, 'x');
    // 65535 x plus the CR make 65536 bytes, one full chunk, so the LF starts the next chunk.
    bytes += "\r\nnext";
    const QStringList lines = readAll(bytes);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), 65535);
    EXPECT_EQ(lines[1], u"next");
}

TEST(LineReader, ALongLineSpanningManyChunks)
{
    // 1 MiB of y spans sixteen 64 KiB chunks before the break.
    const QByteArray bytes = QByteArray(1 << 20, 'y') + "\nz";
    const QStringList lines = readAll(bytes);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), 1 << 20);
}

class FileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(FileTest, OpenForReadingNamesTheFullPathAndReason)
{
    // A missing file gives the ENOENT text and a folder gives the EISDIR text, each after the path
    // in native separators.
    EXPECT_EQ(test::failureOf([&] { openForReading(path(u"missing.txt"_s)); }),
              u"Cannot open file \""_s + QDir::toNativeSeparators(path(u"missing.txt"_s)) + u"\". "_s +
                  qt_error_string(ENOENT));
    const QString folder = QDir::toNativeSeparators(dir.path());
    EXPECT_EQ(test::failureOf([&] { openForReading(dir.path()); }),
              u"Cannot open file \""_s + folder + u"\". "_s + qt_error_string(EISDIR));
}

TEST_F(FileTest, SaveFileWritesTheBytesAndReplacesAnOldFile)
{
    const QString target = path(u"out.txt"_s);
    Utf8Lines lines;
    lines.add(u"first");
    lines.add(u"\u00e9");
    // Writing "old" first makes the second call replace an existing file.
    saveFile(target, "old");
    saveFile(target, lines.bytes());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Utf8Lines ends each line with CR LF and writes é as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(file.readAll(), QByteArray("first\r\n\xC3\xA9\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"out.txt"_s}) << "no temporary file left";
}

TEST_F(FileTest, SaveFileRefusesAFolderOfThatName)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"OUT_Galaxy.txt"_s));
    EXPECT_EQ(test::failureOf([&] { saveFile(path(u"OUT_Galaxy.txt"_s), "x"); }),
              u"Cannot create file \""_s + QDir::toNativeSeparators(path(u"OUT_Galaxy.txt"_s)) + u"\". "_s +
                  qt_error_string(EISDIR));
}

TEST(ErrorBoxText, AddsAFullStopUnlessTheMessageEndsInOne)
{
    // A full stop is added after plain text and after a slash, but not after a full stop, a blank
    // or a dash.
    EXPECT_EQ(errorBoxText(u"'x' is not a valid integer value"_s), u"'x' is not a valid integer value.");
    EXPECT_EQ(errorBoxText(u"File does not exist."_s), u"File does not exist.");
    EXPECT_EQ(errorBoxText(u"ends in a blank "_s), u"ends in a blank ");
    EXPECT_EQ(errorBoxText(u"ends in a dash -"_s), u"ends in a dash -");
    EXPECT_EQ(errorBoxText(u"ends in a slash /"_s), u"ends in a slash /.");
}

} // namespace
} // namespace astrolathe
