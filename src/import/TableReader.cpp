#include "import/TableReader.h"

#include "base/Error.h"

namespace astrolathe {

QString tooManyDataLinesMessage()
{
    return QStringLiteral("The table has more than %1 data lines after the skipped lines; at most %1 objects "
                          "fit in one datafile.")
        .arg(kMaxDataLines);
}

DataLines readDataLines(LineReader& reader, int skip)
{
    // Reads at the end only yield empty lines, so skipping stops there.
    int skipped = 0;
    for (; skipped < skip && !reader.atEnd(); ++skipped)
        reader.readLine();

    ObjectTable table;
    table.reserve(kMaxDataLines);
    do {
        if (table.size() == static_cast<std::size_t>(kMaxDataLines))
            throw Error(tooManyDataLinesMessage());
        table.emplace_back().Line = reader.readLine();
    } while (!reader.atEnd());
    return {std::move(table), skipped};
}

} // namespace astrolathe
