#include "import/TableReader.h"

namespace astrolathe {

DataLineReader::DataLineReader(LineReader& reader, int skip) : m_reader(reader)
{
    // Reads at the end only yield empty lines, so skipping stops there.
    for (; m_skipped < skip && !m_reader.atEnd(); ++m_skipped)
        m_reader.readLine();
}

bool DataLineReader::compressed() const
{
    return m_reader.compressed();
}

const QString* DataLineReader::next()
{
    if (m_count > 0 && m_reader.atEnd())
        return nullptr;
    m_reader.readLine(m_last);
    if (++m_count == 1)
        m_first = m_last;
    return &m_last;
}

} // namespace astrolathe
