#pragma once

#include <QIODevice>

#include <memory>
#include <optional>

namespace astrolathe {

// The uncompressed text of a gzip-compressed device, read as it is inflated
// (zlib; several gzip members one after another are one text). Read-only and
// sequential. A damaged or truncated stream makes read() fail with -1 and an
// errorString() that says so. An output that grows past a hundred times the
// input, and past 64 MiB, is taken for a "zip bomb" and fails the same way, so
// a small file cannot make a reader work for long.
class GzipDevice : public QIODevice {
public:
    explicit GzipDevice(std::unique_ptr<QIODevice> source);
    ~GzipDevice() override;

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Stream;
    // Reads the next compressed chunk; true when the source failed.
    bool refill();
    qint64 fail(qint64 written, const QString& reason);

    std::unique_ptr<QIODevice> m_source;
    std::unique_ptr<Stream> m_stream;
    bool m_finished = false;
    QString m_error;
};

// True when `head`, the first bytes of a file, begin like gzip data.
bool isGzip(QByteArrayView head);

// The name of another compression the first bytes show (compress, bzip2, xz,
// zip, Zstandard) and the command that unpacks it, or nothing.
struct OtherCompression {
    const char* name;
    const char* command;
};
std::optional<OtherCompression> otherCompression(QByteArrayView head);

} // namespace astrolathe
