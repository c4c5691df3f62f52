#pragma once

#include <QChar>

namespace astrolathe {

// The process-wide number format: every conversion between text and numbers in
// the import run goes through it. Its decimal separator is the user's regional
// one until the input table is first chosen, and "." from then on.
class NumberFormat {
public:
    explicit NumberFormat(QChar decimalSeparator) : m_decimalSeparator(decimalSeparator) {}

    // The format in force at start-up: the decimal separator of the user's locale.
    static NumberFormat fromUserLocale();

    QChar decimalSeparator() const { return m_decimalSeparator; }
    void useDecimalPoint() { m_decimalSeparator = u'.'; }

private:
    QChar m_decimalSeparator;
};

} // namespace astrolathe
