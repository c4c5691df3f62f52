#include "base/TextFile.h"

#include "base/Error.h"
#include "base/FileLayout.h"
#include "base/GzipDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace astrolathe {

namespace {

constexpr qint64 kChunkSize = 1 << 16;

// The offset of the first byte that does not begin or continue a valid UTF-8
// sequence (overlong forms, surrogates and code points past U+10FFFF included).
qsizetype firstInvalidUtf8(QByteArrayView bytes)
{
    const auto at = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    qsizetype i = 0;
    while (i < bytes.size()) {
        const unsigned char lead = at(i);
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else
            return i;
        for (int k = 1; k < length; ++k) {
            if (i + k >= bytes.size())
                return i;
            const unsigned char next = at(i + k);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return i;
        }
        i += length;
    }
    return std::max<qsizetype>(0, bytes.size() - 1);
}

// UTF-16 text decodes without complaint when a surrogate has lost its partner;
// such a text is as broken as invalid UTF-8. The unit index of the first one.
std::optional<qsizetype> unpairedSurrogateAt(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return i;
    }
    return std::nullopt;
}

Error cannotCreate(const QString& path, const QString& reason)
{
    return Error(QStringLiteral("Cannot create file \"%1\". %2").arg(fullPath(path), reason));
}

#ifdef Q_OS_UNIX
// Why a file of this type is not read or replaced, or nothing for a regular file.
QString notRegularReason(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return qt_error_string(EISDIR);
    const char* kind = S_ISFIFO(mode)   ? "a FIFO"
                       : S_ISSOCK(mode) ? "a socket"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                                        : "a special file";
    return QStringLiteral("Not a regular file: it is %1").arg(QLatin1StringView(kind));
}
#endif

} // namespace

QString invalidEncodingMessage()
{
    // The system's code-page wording is intended: scripts match this message.
    return QStringLiteral("No mapping for the Unicode character exists in the target multi-byte code page");
}

LineReader::LineReader(QIODevice& device, QString name, LineLimit limit)
    : m_device(device), m_name(std::move(name)), m_limit(limit)
{}

void LineReader::failTooLong() const
{
    const QString where =
        m_name.isEmpty() ? QStringLiteral("Line %1").arg(m_lineNumber)
                         : QStringLiteral("Line %1 of \"%2\"").arg(QString::number(m_lineNumber), m_name);
    throw Error(where + QStringLiteral(" is longer than %1 characters; no line of %2 may be longer")
                            .arg(QString::number(m_limit.characters), QString::fromUtf16(m_limit.files)));
}

void LineReader::failRead() const
{
    const QString what = compressed() ? QStringLiteral("the uncompressed text") : QStringLiteral("the file");
    const QString where = m_name.isEmpty() ? what : QStringLiteral("%1 \"%2\"").arg(what, m_name);
    throw Error(QStringLiteral("Line %1 of %2 cannot be read: %3")
                    .arg(m_lineNumber)
                    .arg(where, m_device.errorString()));
}

void LineReader::detectEncoding()
{
    const QByteArray head = m_device.peek(3);
    qint64 markSize = 0;
    m_encoding = QStringConverter::Utf8;
    if (head.startsWith("\xEF\xBB\xBF")) {
        markSize = 3;
    } else if (head.startsWith("\xFF\xFE")) {
        m_encoding = QStringConverter::Utf16LE;
        markSize = 2;
    } else if (head.startsWith("\xFE\xFF")) {
        m_encoding = QStringConverter::Utf16BE;
        markSize = 2;
    }
    m_unitSize = *m_encoding == QStringConverter::Utf8 ? 1 : 2;
    m_device.skip(markSize);
    m_bufferStart = markSize;
}

bool LineReader::fill()
{
    if (m_deviceDone)
        return false;
    if (!m_encoding)
        detectEncoding();
    // A buffer read to its end is emptied before it is filled again, so that
    // it is not grown for bytes no longer needed (a copy of a whole chunk).
    if (m_pos > 0 && m_pos == m_buffer.size()) {
        m_bufferStart += m_pos;
        m_buffer.truncate(0);
        m_scanFrom -= m_pos;
        m_pos = 0;
    }
    const qsizetype size = m_buffer.size();
    if (m_buffer.capacity() < size + kChunkSize)
        m_buffer.reserve(std::max(2 * m_buffer.capacity(), size + kChunkSize));
    m_buffer.resize(size + kChunkSize);
    const qint64 read = m_device.read(m_buffer.data() + size, kChunkSize);
    m_buffer.truncate(size + std::max<qint64>(read, 0));
    if (read < 0)
        failRead();
    if (read == 0) {
        m_deviceDone = true;
        return false;
    }
    // The bytes before the current line are dropped and the rest moved to the
    // front, so the buffer is reused and holds at most one line and a chunk.
    if (m_pos > 0) {
        m_bufferStart += m_pos;
        const qsizetype kept = m_buffer.size() - m_pos;
        std::memmove(m_buffer.data(), m_buffer.constData() + m_pos, static_cast<std::size_t>(kept));
        m_buffer.truncate(kept);
        m_scanFrom -= m_pos;
        m_pos = 0;
    }
    return true;
}

char16_t LineReader::unitAt(qsizetype offset) const
{
    const auto byte = [this](qsizetype i) {
        return static_cast<char16_t>(static_cast<unsigned char>(m_buffer[i]));
    };
    if (m_unitSize == 1)
        return byte(offset);
    return *m_encoding == QStringConverter::Utf16LE ? char16_t(byte(offset) | byte(offset + 1) << 8)
                                                    : char16_t(byte(offset) << 8 | byte(offset + 1));
}

qsizetype LineReader::findBreak(qsizetype from) const
{
    if (m_unitSize == 1) {
        const char* const data = m_buffer.constData();
        const std::size_t rest = static_cast<std::size_t>(m_buffer.size() - from);
        const void* lf = std::memchr(data + from, '\n', rest);
        const std::size_t untilLf =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data - from) : rest;
        const void* cr = std::memchr(data + from, '\r', untilLf);
        return from + static_cast<qsizetype>(cr ? static_cast<const char*>(cr) - data - from : untilLf);
    }
    while (from + m_unitSize <= m_buffer.size() && unitAt(from) != u'\n' && unitAt(from) != u'\r')
        from += m_unitSize;
    return from;
}

void LineReader::decode(qsizetype from, qsizetype to, QString& text)
{
    // Each line is decoded on its own: a sequence cut by a line break or by
    // the end of the file is an error, and so is half a UTF-16 unit.
    const QByteArrayView bytes = QByteArrayView(m_buffer).sliced(from, to - from);
    if (bytes.size() % m_unitSize != 0)
        failEncoding(from, to, bytes.size() - 1);
    QStringDecoder decoder(*m_encoding,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // Decoded into the text's own room, which a reader of many lines reuses.
    text.resize(decoder.requiredSpace(bytes.size()));
    text.truncate(decoder.appendToBuffer(text.data(), bytes) - text.constData());
    if (m_unitSize == 1 && decoder.hasError())
        failEncoding(from, to, firstInvalidUtf8(bytes));
    if (m_unitSize == 2) {
        const std::optional<qsizetype> unpaired = unpairedSurrogateAt(text);
        if (unpaired || decoder.hasError())
            failEncoding(from, to, 2 * unpaired.value_or(0));
    }
    if (text.size() > m_limit.characters)
        failTooLong();
}

void LineReader::failEncoding(qsizetype from, qsizetype to, qsizetype badUnit) const
{
    const unsigned char byte = static_cast<unsigned char>(m_buffer[std::min(from + badUnit, to - 1)]);
    const QString file =
        m_name.isEmpty() ? QStringLiteral("the file") : u'"' + QFileInfo(m_name).fileName() + u'"';
    const QString what = m_unitSize == 1
                             ? QStringLiteral("the byte 0x%1 is not valid UTF-8.")
                                   .arg(QString::number(byte, 16).toUpper().rightJustified(2, u'0'))
                             : QStringLiteral("half a UTF-16 character.");
    Error error(invalidEncodingMessage());
    error.details() = QStringLiteral("Line %1 of %2, byte %3 of that line (byte %4 of the %6): %5\n"
                                     "The file must be saved as UTF-8 or UTF-16, for example with\n"
                                     "  iconv -f LATIN1 -t UTF-8 old-file > new-file\n"
                                     "when it is in Latin-1 (ISO 8859-1).")
                          .arg(m_lineNumber)
                          .arg(file)
                          .arg(badUnit + 1)
                          .arg(m_bufferStart + from + badUnit + 1)
                          .arg(what, compressed() ? u"uncompressed text" : u"file");
    throw error;
}

bool LineReader::compressed() const
{
    return isUncompressed(m_device);
}

bool LineReader::atEnd()
{
    while (m_pos == m_buffer.size()) {
        if (!fill())
            return true;
    }
    return false;
}

QString LineReader::readLine()
{
    QString line;
    readLine(line);
    return line;
}

void LineReader::readLine(QString& line)
{
    ++m_lineNumber;
    for (;;) {
        const qsizetype i = findBreak(m_scanFrom);
        m_scanFrom = i;
        // A UTF-16 unit takes at most three bytes of UTF-8 and two of UTF-16.
        if (i - m_pos > m_limit.characters * (m_unitSize == 1 ? 3 : 2))
            failTooLong();
        if (i + m_unitSize > m_buffer.size()) {
            if (fill())
                continue;
            decode(m_pos, m_buffer.size(), line);
            m_pos = m_scanFrom = m_buffer.size();
            return;
        }
        // A CR at the end of what is read so far may be followed by an LF.
        const qsizetype next = i + m_unitSize;
        if (unitAt(i) == u'\r' && next + m_unitSize > m_buffer.size() && fill())
            continue;
        decode(m_pos, i, line);
        const bool crlf = unitAt(i) == u'\r' && next + m_unitSize <= m_buffer.size() && unitAt(next) == u'\n';
        m_pos = m_scanFrom = next + (crlf ? m_unitSize : 0);
        return;
    }
}

QString cannotOpenMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(fullPath(path), reason);
}

QString fullPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

namespace {

std::unique_ptr<QFile> openFile(const QString& path)
{
    // An empty name is the folder the program was started in, which is no file.
    if (path.isEmpty())
        throw Error(cannotOpenMessage(QDir::currentPath() + u'/', qt_error_string(ENOENT)));
    auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_UNIX
    // Opened without waiting, so a FIFO cannot block; its type is checked on
    // the open file itself, so nothing can swap the file in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw Error(cannotOpenMessage(path, qt_error_string(errno)));
    struct stat info {};
    QString reason = fstat(fd, &info) != 0 ? qt_error_string(errno) : notRegularReason(info.st_mode);
    if (reason.isEmpty() && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        reason = qt_error_string(errno);
    if (reason.isEmpty() && !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        reason = file->errorString();
    if (!reason.isEmpty()) {
        ::close(fd);
        throw Error(cannotOpenMessage(path, reason));
    }
#else
    if (QFileInfo(path).isDir())
        throw Error(cannotOpenMessage(path, qt_error_string(EISDIR)));
    if (!file->open(QIODevice::ReadOnly))
        throw Error(cannotOpenMessage(path, file->errorString()));
#endif
    return file;
}

} // namespace

std::unique_ptr<QIODevice> openForReading(const QString& path)
{
    std::unique_ptr<QFile> file = openFile(path);
    const QByteArray head = file->peek(16);
    if (isGzip(head))
        return std::make_unique<GzipDevice>(std::move(file));
    if (const std::optional<OtherCompression> compression = otherCompression(head))
        throw Error(QStringLiteral("The file \"%1\" is compressed (%2); unpack it first, for example with %3")
                        .arg(fullPath(path), QLatin1StringView(compression->name),
                             QLatin1StringView(compression->command)));
    return file;
}

bool isUncompressed(const QIODevice& device)
{
    return dynamic_cast<const GzipDevice*>(&device) != nullptr;
}

void Utf8Lines::append(QStringView text)
{
    // Datafiles are mostly ASCII: copy it unit by unit, encode from the first other character on.
    const std::size_t used = m_bytes.size();
    m_bytes.resize(used + static_cast<std::size_t>(text.size()));
    char* out = m_bytes.data() + used;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x80) {
            m_bytes.resize(used + static_cast<std::size_t>(i));
            const QByteArray rest = text.mid(i).toUtf8();
            m_bytes.append(rest.constData(), static_cast<std::size_t>(rest.size()));
            return;
        }
        out[i] = static_cast<char>(unit);
    }
}

void Utf8Lines::add(QStringView line)
{
    append(line);
    m_bytes += "\r\n";
}

void Utf8Lines::addKeyLine(QStringView key, QStringView value)
{
    static const QString blanks(kKeyWidth, u' ');
    append(key);
    append(QStringView(blanks).left(std::max<qsizetype>(0, kKeyWidth - key.size())));
    add(value);
}

namespace {

// What QSaveFile does not check for us. It writes through symbolic links to
// their final target, but would put a regular file in the place of a FIFO,
// socket or device there; and it refuses a read-only file in words of its
// own, where every other file message gives the system's reason. Looked at
// through the links, as QSaveFile writes.
void checkReplaceable(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (stat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return;
        throw cannotCreate(path, qt_error_string(errno));
    }
    if (const QString reason = notRegularReason(info.st_mode); !reason.isEmpty())
        throw cannotCreate(path, reason);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw cannotCreate(path, qt_error_string(errno));
    ::close(fd);
#else
    if (QFileInfo(path).isDir())
        throw cannotCreate(path, qt_error_string(EISDIR));
    if (QFileInfo::exists(path)) {
        QFile existing(path);
        if (!existing.open(QIODevice::WriteOnly | QIODevice::Append))
            throw cannotCreate(path, existing.errorString());
    }
#endif
}

} // namespace

void checkCanSave(const QString& path)
{
    checkReplaceable(path);
    if (QFileInfo::exists(path))
        return;
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        throw cannotCreate(path, qt_error_string(ENOENT));
    if (!folder.isDir())
        throw cannotCreate(path, qt_error_string(ENOTDIR));
#ifdef Q_OS_UNIX
    if (::access(QFile::encodeName(folder.filePath()).constData(), W_OK | X_OK) != 0)
        throw cannotCreate(path, qt_error_string(errno));
#endif
}

void saveFile(const QString& path, QByteArrayView bytes)
{
    // Unbuffered, so that a failing write reports the system's reason at once.
    checkReplaceable(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw cannotCreate(path, file.errorString());
    const auto writeError = [&file](int error) {
        const QString reason = error != 0 ? qt_error_string(error) : file.errorString();
        return Error(reason.isEmpty() ? QStringLiteral("Stream write error")
                                      : QStringLiteral("Stream write error: %1").arg(reason));
    };
    errno = 0;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        Error error = writeError(errno);
        file.cancelWriting();
        throw error;
    }
    errno = 0;
    if (!file.commit())
        throw writeError(errno);
}

} // namespace astrolathe
