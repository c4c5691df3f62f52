/*
 * Inflates a gzip or zlib stream on demand as a sequential read-only device, and recognises other
 * compressors' signatures. readData pulls compressed chunks through refill, inflates straight into
 * the caller's buffer, resets zlib when another gzip member follows, and stops at end of input or
 * zero padding. Every failure goes through fail, which keeps the reason so later reads return -1,
 * while bytes already inflated in that call are still handed on.
 */
#include "base/GzipDevice.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

namespace astrolathe {

namespace {

constexpr qint64 kInputChunk = 1 << 16;
// Both limits must be passed before output counts as a bomb: with 1 MiB consumed, reading fails
// only beyond 100 MiB; with 100 KiB consumed, beyond 64 MiB.
constexpr qint64 kBombRatio = 100;
constexpr qint64 kBombFloor = qint64(64) << 20;

} // namespace

struct GzipDevice::Stream {
    z_stream z{};
    QByteArray input;
    qint64 consumed = 0; // compressed bytes read from the source
    qint64 produced = 0; // uncompressed bytes handed on
    bool sourceDone = false;
};

GzipDevice::GzipDevice(std::unique_ptr<QIODevice> source)
    : m_source(std::move(source)), m_stream(std::make_unique<Stream>())
{
    // 15 + 32: the largest window, with a gzip or zlib header detected.
    if (inflateInit2(&m_stream->z, 15 + 32) != Z_OK)
        m_finished = true;
    open(QIODevice::ReadOnly);
}

GzipDevice::~GzipDevice()
{
    inflateEnd(&m_stream->z);
}

// Bytes inflated before a failure are handed on first; every read after
// them fails.
qint64 GzipDevice::fail(qint64 written, const QString& reason)
{
    m_error = reason;
    setErrorString(reason);
    return written > 0 ? written : -1;
}

bool GzipDevice::refill()
{
    Stream& s = *m_stream;
    s.input = m_source->read(kInputChunk);
    s.consumed += s.input.size();
    s.z.next_in = reinterpret_cast<Bytef*>(s.input.data());
    s.z.avail_in = static_cast<uInt>(s.input.size());
    s.sourceDone = s.input.isEmpty();
    // An empty read from a source not at its end is taken as a read error; an empty read at the
    // end only marks sourceDone.
    return s.input.isEmpty() && !m_source->atEnd();
}

qint64 GzipDevice::readData(char* data, qint64 maxSize)
{
    Stream& s = *m_stream;
    if (!m_error.isEmpty())
        return -1;
    qint64 written = 0;
    while (!m_finished && written < maxSize) {
        if (s.z.avail_in == 0 && !s.sourceDone && refill())
            return fail(written, m_source->errorString());
        if (s.z.avail_in == 0 && s.sourceDone)
            return fail(written, QStringLiteral("the gzip data end too early: the file is truncated"));
        s.z.next_out = reinterpret_cast<Bytef*>(data + written);
        // avail_out is a 32-bit count, so one inflate call fills at most 1 GiB and the loop
        // continues for larger requests.
        s.z.avail_out = static_cast<uInt>(std::min<qint64>(maxSize - written, 1 << 30));
        const uInt room = s.z.avail_out;
        const int status = inflate(&s.z, Z_NO_FLUSH);
        written += room - s.z.avail_out;
        s.produced += room - s.z.avail_out;
        if (status == Z_STREAM_END) {
            // Another member may follow; the end of the file or zero bytes
            // (padding) end the text.
            if (s.z.avail_in == 0 && !s.sourceDone && refill())
                return fail(written, m_source->errorString());
            if (s.z.avail_in == 0 || s.z.next_in[0] == 0)
                m_finished = true;
            else
                inflateReset(&s.z);
        } else if (status == Z_MEM_ERROR) {
            throw std::bad_alloc();
        } else if (status != Z_OK && status != Z_BUF_ERROR) {
            // Z_BUF_ERROR only means no progress and is retried after a refill; any other status
            // counts as damage, with zlib's message when it gives one.
            return fail(written, QStringLiteral("the gzip data are damaged (%1)")
                                     .arg(QString::fromLatin1(s.z.msg ? s.z.msg : "invalid data")));
        }
        if (s.produced > kBombFloor && s.produced > kBombRatio * s.consumed)
            return fail(written, QStringLiteral("the gzip data inflate to more than %1 times their size, "
                                                "which no table does")
                                     .arg(kBombRatio));
    }
    return written;
}

bool isGzip(QByteArrayView head)
{
    return head.startsWith("\x1f\x8b");
}

std::optional<OtherCompression> otherCompression(QByteArrayView head)
{
    // Each magic has an explicit length because the xz signature contains a NUL byte that would
    // end a C string.
    static constexpr std::array<std::pair<std::string_view, OtherCompression>, 5> kMagic = {{
        {std::string_view("\x1f\x9d", 2), {"compress", "uncompress"}},
        {std::string_view("\xfd"
                          "7zXZ\0",
                          6),
         {"xz", "unxz"}},
        {std::string_view("PK\x03\x04", 4), {"zip", "unzip"}},
        {std::string_view("PK\x05\x06", 4), {"zip", "unzip"}},
        {std::string_view("\x28\xb5\x2f\xfd", 4), {"Zstandard", "unzstd"}},
    }};
    // "BZh", the block size, then the first block's magic number (the digits of pi).
    if (head.size() >= 10 && head.startsWith("BZh") && head[3] >= '1' && head[3] <= '9' &&
        head.sliced(4, 6) == QByteArrayView("\x31\x41\x59\x26\x53\x59"))
        return OtherCompression{"bzip2", "bunzip2"};
    for (const auto& [magic, compression] : kMagic) {
        if (head.startsWith(QByteArrayView(magic.data(), static_cast<qsizetype>(magic.size()))))
            return compression;
    }
    return std::nullopt;
}

} // namespace astrolathe
