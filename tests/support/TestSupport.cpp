#include "TestSupport.h"

#include "base/Error.h"
#include "cli/Batch.h"

#include <QTextStream>

#include <stdexcept>

namespace astrolathe::test {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

QString dataPath(const QString& relative)
{
    return QStringLiteral(ASTROLATHE_TEST_DATA "/") + relative;
}

ScratchFolder::ScratchFolder() : m_previous(QDir::currentPath()) {}

ScratchFolder::~ScratchFolder()
{
    QDir::setCurrent(m_previous);
}

BatchResult runBatchCapturing(const QStringList& args)
{
    BatchResult result{0, {}, {}};
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = runBatch(args, out, err);
    return result;
}

} // namespace astrolathe::test
