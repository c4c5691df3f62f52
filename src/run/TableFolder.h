#pragma once

#include <QString>

namespace astrolathe {

// The folder of the chosen table, where the names of the run are resolved:
// the table named in Ed_EnterInputFile, its description and the datafile. The
// program never changes its current directory; before a table is chosen, the
// folder it was started in is the table's folder.
class TableFolder {
public:
    TableFolder();
    explicit TableFolder(const QString& path);

    // The folder as an absolute path, without a trailing separator.
    const QString& path() const { return m_path; }

    // `name` in the folder; an absolute name stays as it is. An empty name is
    // the folder itself, with a trailing separator.
    QString filePath(const QString& name) const;

private:
    QString m_path;
};

} // namespace astrolathe
