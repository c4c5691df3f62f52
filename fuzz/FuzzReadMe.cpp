// A ReadMe of any bytes, read as a ReadMe and as a one-file MRT: it yields
// blocks whose columns have sane bytes and a heading line for each file name,
// and map with a report, or it stops with one of the reader's messages, never
// with anything else.

#include "base/Error.h"
#include "readme/ColumnMapping.h"
#include "readme/ReadMe.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

using namespace astrolathe;

namespace {

bool isReaderMessage(const QString& message)
{
    return message == invalidEncodingMessage() ||
           message == u"The ReadMe has no byte-by-byte description of a file" ||
           (message.startsWith(u"Line ") && message.contains(u" of the ReadMe: the bytes '")) ||
           message.startsWith(u"The ReadMe describes more than ");
}

void check(const ReadMe& readMe)
{
    for (const ReadMeBlock& block : readMe.blocks) {
        if (block.fileLines.size() != static_cast<std::size_t>(block.files.size()))
            std::abort();
        for (const ReadMeColumn& column : block.columns) {
            if (column.first < 1 || column.last < column.first)
                std::abort();
        }
        const ColumnLayout layout = mapColumns(readMe, block);
        if (layout.report.isEmpty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const bool describesItself : {false, true}) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        LineReader reader(buffer);
        try {
            check(readReadMe(reader, describesItself));
        } catch (const Error& error) {
            if (!isReaderMessage(error.message()))
                std::abort();
        }
    }
    return 0;
}
