/*
 * Runs the batch program in-process with its output and error streams writing into the strings of
 * a BatchResult, which is returned with the exit code. The one-argument form passes a Pictures
 * whose every drawing throws an Error.
 */
#include "BatchSupport.h"

#include "base/Error.h"
#include "cli/Batch.h"

#include <QTextStream>

namespace astrolathe::test {

namespace {

class NoPictures final : public Pictures {
public:
    QByteArray skyMapPng(const ImportResult&) override
    {
        throw Error(QStringLiteral("This test draws no pictures"));
    }
    QByteArray view3DPng(const ImportResult&) override
    {
        throw Error(QStringLiteral("This test draws no pictures"));
    }
};

} // namespace

BatchResult runBatchCapturing(const QStringList& args, Pictures& pictures)
{
    BatchResult result{0, {}, {}};
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = runBatch(args, out, err, pictures);
    return result;
}

BatchResult runBatchCapturing(const QStringList& args)
{
    NoPictures none;
    return runBatchCapturing(args, none);
}

} // namespace astrolathe::test
