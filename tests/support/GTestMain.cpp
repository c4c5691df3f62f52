// The main of the GoogleTest programs.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char* argv[])
{
    // The C library's locale from the environment, as every Qt program sets it
    // at its start: a reason the system gives (strerror) then reads the same
    // here as in a batch program that a test runs as a child.
    std::setlocale(LC_ALL, "");
    const astrolathe::test::IsolatedSettings settings;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
