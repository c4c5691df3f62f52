#pragma once

#include <QChar>

namespace astrolathe {

// The process-wide number format: every conversion between text and numbers in
// the import run goes through it. Its decimal separator is "." from the start,
// whatever the user's regional settings: a table, a description and a datafile
// read and write the same on every machine.
class NumberFormat {
public:
    NumberFormat() = default;
    explicit NumberFormat(QChar decimalSeparator) : m_decimalSeparator(decimalSeparator) {}

    QChar decimalSeparator() const { return m_decimalSeparator; }

private:
    QChar m_decimalSeparator = u'.';
};

} // namespace astrolathe
