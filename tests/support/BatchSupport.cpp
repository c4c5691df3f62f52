#include "BatchSupport.h"

#include "cli/Batch.h"

#include <QTextStream>

namespace astrolathe::test {

BatchResult runBatchCapturing(const QStringList& args)
{
    BatchResult result{0, {}, {}};
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = runBatch(args, out, err);
    return result;
}

} // namespace astrolathe::test
