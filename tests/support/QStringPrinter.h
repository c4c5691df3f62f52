#pragma once

// GoogleTest shows a QString as its text. Every test file sees this printer
// (CMake includes it first): a file that did not would instantiate the
// byte-list printer for QString, and the linker could pick that one for all.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
