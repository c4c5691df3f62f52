#pragma once

// File names in a ReadMe's headings may be patterns: "*refs.dat", "tab?.dat",
// "table[1-3].dat".

#include <QStringView>

namespace astrolathe {

// True when `pattern` names `name`, in any letter case: "*" stands for any
// run of characters, "?" for one character, "[...]" for one of the listed
// characters or ranges ("[!...]" or "[^...]": one not listed); a "[" without
// its "]" is itself. Time grows with the pattern's length times the name's
// at worst, never faster (no backtracking over the stars).
bool wildcardMatches(QStringView pattern, QStringView name);

} // namespace astrolathe
