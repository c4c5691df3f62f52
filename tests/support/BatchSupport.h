#pragma once

#include "TestSupport.h"

#include "cli/Pictures.h"

namespace astrolathe::test {

// Runs the batch program in-process and keeps what it printed.
struct BatchResult {
    int code;
    QString out;
    QString err;
};
BatchResult runBatchCapturing(const QStringList& args, Pictures& pictures);

// The same for tests that ask for no picture: one asked for all the same
// fails the run with "This test draws no pictures.".
BatchResult runBatchCapturing(const QStringList& args);

} // namespace astrolathe::test
