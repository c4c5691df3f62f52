#pragma once

#include "TestSupport.h"

namespace astrolathe::test {

// Runs the batch program in-process and keeps what it printed.
struct BatchResult {
    int code;
    QString out;
    QString err;
};
BatchResult runBatchCapturing(const QStringList& args);

} // namespace astrolathe::test
