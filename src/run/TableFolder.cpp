/*
 * Holds the absolute folder where the run's file names are resolved.
 */
#include "run/TableFolder.h"

#include <QDir>

namespace astrolathe {

TableFolder::TableFolder() : TableFolder(QDir::currentPath()) {}

TableFolder::TableFolder(const QString& path) : m_path(QDir(path).absolutePath()) {}

QString TableFolder::filePath(const QString& name) const
{
    // This adds no second "/" when the path already ends in one, as the root "/" does.
    if (name.isEmpty())
        return m_path.endsWith(u'/') ? m_path : m_path + u'/';
    return QDir(m_path).absoluteFilePath(name);
}

} // namespace astrolathe
