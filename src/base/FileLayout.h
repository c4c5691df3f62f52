#pragma once

#include <QStringView>

namespace astrolathe {

// Both the datafile and the description file open with a banner of 50 "#"
// and a column ruler that, read downwards, numbers the columns 1 to 50, so a
// reader sees that values start in column 30: most of their lines are a key
// padded with blanks to 29 characters, then the value.
inline constexpr qsizetype kKeyWidth = 29;

inline constexpr QStringView kBanner = u"##################################################";
inline constexpr QStringView kRulerTens = u"00000000011111111112222222222333333333344444444444";
inline constexpr QStringView kRulerUnits = u"12345678901234567890123456789012345678901234567890";

} // namespace astrolathe
