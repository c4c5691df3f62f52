#pragma once

#include "base/TextFile.h"
#include "readme/ReadMe.h"

#include <QBuffer>
#include <QByteArray>

namespace astrolathe::test {

// The ReadMe that `text` holds, read as from a file.
inline ReadMe readText(const QByteArray& text, bool describesItself = false)
{
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    return readReadMe(reader, describesItself);
}

} // namespace astrolathe::test
