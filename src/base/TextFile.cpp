#include "base/TextFile.h"

#include "base/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace astrolathe {

namespace {
constexpr qint64 kChunkSize = 1 << 16;
}

QString invalidEncodingMessage()
{
    return QStringLiteral("No mapping for the Unicode character exists in the target multi-byte code page");
}

LineReader::LineReader(QIODevice& device) : m_device(device) {}

void LineReader::detectEncoding()
{
    const QByteArray head = m_device.peek(3);
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qint64 markSize = 0;
    if (head.startsWith("\xEF\xBB\xBF")) {
        markSize = 3;
    } else if (head.startsWith("\xFF\xFE")) {
        encoding = QStringConverter::Utf16LE;
        markSize = 2;
    } else if (head.startsWith("\xFE\xFF")) {
        encoding = QStringConverter::Utf16BE;
        markSize = 2;
    }
    m_device.skip(markSize);
    // The mark is consumed above, so a second one at the start is text.
    m_decoder = std::make_unique<Decoder>(encoding, QStringConverter::Flag::ConvertInitialBom);
}

bool LineReader::fill()
{
    if (m_deviceDone)
        return false;
    if (!m_decoder)
        detectEncoding();
    const QByteArray bytes = m_device.read(kChunkSize);
    if (bytes.isEmpty()) {
        m_deviceDone = true;
        if (m_decoder->hasUnfinishedSequence())
            throw Error(invalidEncodingMessage());
        return false;
    }
    const QString text = m_decoder->decode(bytes);
    if (m_decoder->hasError())
        throw Error(invalidEncodingMessage());
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_scanFrom -= m_pos;
        m_pos = 0;
    }
    m_buffer += text;
    return true;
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
    for (;;) {
        qsizetype i = m_scanFrom;
        while (i < m_buffer.size() && m_buffer[i] != u'\n' && m_buffer[i] != u'\r')
            ++i;
        m_scanFrom = i;
        if (i == m_buffer.size()) {
            if (fill())
                continue;
            QString line = m_buffer.mid(m_pos);
            m_pos = m_scanFrom = m_buffer.size();
            return line;
        }
        // A CR at the end of what is decoded so far may be followed by an LF.
        if (m_buffer[i] == u'\r' && i + 1 == m_buffer.size() && fill())
            continue;
        QString line = m_buffer.mid(m_pos, i - m_pos);
        const bool crlf = m_buffer[i] == u'\r' && i + 1 < m_buffer.size() && m_buffer[i + 1] == u'\n';
        m_pos = m_scanFrom = i + (crlf ? 2 : 1);
        return line;
    }
}

QString fullPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

std::unique_ptr<QFile> openForReading(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    QString reason;
    if (QFileInfo(path).isDir())
        reason = qt_error_string(EISDIR);
    else if (!file->open(QIODevice::ReadOnly))
        reason = file->errorString();
    if (!reason.isEmpty())
        throw Error(QStringLiteral("Cannot open file \"%1\". %2").arg(fullPath(path), reason));
    return file;
}

void Utf8Lines::add(QStringView line)
{
    m_bytes += line.toUtf8();
    m_bytes += "\r\n";
}

void saveFile(const QString& path, const QByteArray& bytes)
{
    const auto cannotCreate = [&path](const QString& reason) {
        return Error(QStringLiteral("Cannot create file \"%1\". %2").arg(fullPath(path), reason));
    };
    // The new file takes the old one's place by a rename, which a read-only
    // file or a folder of that name would not stop; refuse them as creating
    // the file in place would.
    if (QFileInfo(path).isDir())
        throw cannotCreate(qt_error_string(EISDIR));
    if (QFileInfo::exists(path)) {
        QFile existing(path);
        if (!existing.open(QIODevice::WriteOnly | QIODevice::Append))
            throw cannotCreate(existing.errorString());
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreate(file.errorString());
    const auto writeError = [&file] {
        const QString reason = file.errorString();
        return Error(reason.isEmpty() ? QStringLiteral("Stream write error")
                                      : QStringLiteral("Stream write error: %1").arg(reason));
    };
    if (file.write(bytes) != bytes.size()) {
        Error error = writeError();
        file.cancelWriting();
        throw error;
    }
    if (!file.commit())
        throw writeError();
}

} // namespace astrolathe
