#pragma once

// GoogleTest shows a QString or a QByteArray as its text. Every test file sees
// these printers (CMake includes this file first): a file that did not would
// instantiate the element-list printer, and the linker could pick that one.

#include <QByteArray>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}
