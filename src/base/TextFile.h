#pragma once

// Text in and out. Files are read as UTF-8 unless a byte-order mark selects
// UTF-8, UTF-16 LE or UTF-16 BE; a line ends at LF, CR LF or a lone CR.
// Files are written as UTF-8 without a mark, CR LF after every line, and
// replace an existing file only once they are complete.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

#include <memory>
#include <optional>
#include <string>

class QFile;

namespace astrolathe {

// The message for a text that is not valid in its encoding.
QString invalidEncodingMessage();

// No line of a table or a description is longer than this, in UTF-16 units.
inline constexpr qsizetype kMaxLineLength = 1 << 20;

// The longest line of a file of one kind, and what the message calls it.
struct LineLimit {
    qsizetype characters;
    const char16_t* files;
};
inline constexpr LineLimit kTableLineLimit{kMaxLineLength, u"a table or a description"};
// The values of a description are boxes of the window: a few hundred characters at most.
inline constexpr LineLimit kDescriptionLineLimit{1 << 16, u"a description"};

// Reads a device line by line. Lines are split on the bytes and each line is
// decoded when it is read, so a huge file is read only as far as it is asked
// for, and bytes after the last line read are never looked at. Fails with
// invalidEncodingMessage() on a line that does not decode (an unpaired UTF-16
// surrogate included), and with a message naming `name` and the line number
// as soon as a line grows past the limit (kMaxLineLength unless told): such a
// line is never held.
class LineReader {
public:
    explicit LineReader(QIODevice& device, QString name = {}, LineLimit limit = kTableLineLimit);

    // True when no character is left to read.
    bool atEnd();

    // True when the lines are those of a compressed file's uncompressed text.
    bool compressed() const;

    // The next line without its break; an empty line once at the end.
    QString readLine();
    // The same into `line`, whose room is reused when no other text shares it.
    void readLine(QString& line);

private:
    void detectEncoding();
    bool fill();
    // The code unit at a byte offset of the buffer (a byte, or two for UTF-16).
    char16_t unitAt(qsizetype offset) const;
    // The offset of the first CR or LF unit from `from`, or of the end of the whole units.
    qsizetype findBreak(qsizetype from) const;
    void decode(qsizetype from, qsizetype to, QString& text);
    [[noreturn]] void failTooLong() const;
    [[noreturn]] void failRead() const;
    [[noreturn]] void failEncoding(qsizetype from, qsizetype to, qsizetype badUnit) const;

    QIODevice& m_device;
    QString m_name;
    LineLimit m_limit;
    qint64 m_lineNumber = 0;
    std::optional<QStringConverter::Encoding> m_encoding;
    qsizetype m_unitSize = 1;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_bufferStart = 0; // the offset in the file of the buffer's first byte
    qsizetype m_scanFrom = 0;
    bool m_deviceDone = false;
};

// Opens a regular file for reading; fails with
// "Cannot open file "<full path>". <the system's reason>". A FIFO, socket or
// device is never opened blindly: it fails at once, saying it is not a
// regular file, instead of blocking or being read. A gzip-compressed file
// (known by its first bytes) reads as its uncompressed text; a file
// compressed another way fails, naming the command that unpacks it.
std::unique_ptr<QIODevice> openForReading(const QString& path);

// True when `device` is the uncompressed text of a compressed file.
bool isUncompressed(const QIODevice& device);

// "Cannot open file "<full path>". <reason>"
QString cannotOpenMessage(const QString& path, const QString& reason);

// Collects lines as UTF-8 with CR LF after each.
class Utf8Lines {
public:
    void add(QStringView line);
    // The key padded with blanks to kKeyWidth characters (a longer key is
    // written whole), then the value.
    void addKeyLine(QStringView key, QStringView value);
    QByteArrayView bytes() const { return {m_bytes.data(), static_cast<qsizetype>(m_bytes.size())}; }
    void reserve(qsizetype bytes) { m_bytes.reserve(static_cast<std::size_t>(bytes)); }

private:
    void append(QStringView text);

    std::string m_bytes;
};

// Replaces the file at `path` with `bytes` once they are all written; until
// then an existing file stays as it was, and on failure no partial or temporary
// file is left. A symbolic link stays a link: its target is replaced. Fails
// with "Cannot create file "<full path>". <reason>" when the file cannot be
// created, also when `path` (or a link's target) is a folder, FIFO, socket or
// device, which is never replaced; and with "Stream write error: <reason>"
// when writing fails part way.
void saveFile(const QString& path, QByteArrayView bytes);

// Fails as saveFile would before it writes a byte: when `path` (or a link's
// target) is a folder, FIFO, socket or device, or a file that may not be
// written, or when its folder is missing or may not be written in.
void checkCanSave(const QString& path);

// The absolute path of a file name as messages show it.
QString fullPath(const QString& path);

} // namespace astrolathe
