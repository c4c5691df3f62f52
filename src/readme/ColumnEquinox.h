#pragma once

// The equinox of an equatorial set of columns, as a ReadMe gives it: in the
// labels ("RA1950h", "RAB1950h", "RAJ2000"), in the explanations ("Right
// Ascension B1950 (hours)", "Hours RA, 1900.0", "equinox 1875"), or on a line
// of its own ("Equinox: B1950").

#include "convert/Equinox.h"
#include "readme/ReadMe.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace astrolathe {

// An equinox standing as a word of `text`: "B1950", "J2000", "1950.0", a
// year from 1800 to 2100 without a letter; a year after "epoch" is no
// equinox. The first one, or nothing.
std::optional<Equinox> equinoxInText(QStringView text);

struct FoundEquinox {
    Equinox equinox;
    QString where; // "the label RA1950h", "the explanation of RAh", "line 12 of the ReadMe"
};

// The equinox of a set: the middle part of its labels (the "1950" of
// "RA1950h"), then the explanation of its first column, then that of its
// second, then the ReadMe's "Equinox" line.
std::optional<FoundEquinox> equinoxOfSet(QStringView labelMiddle, const ReadMeColumn& first,
                                         const ReadMeColumn* second, const ReadMe& readMe);

// "J2000", "B1950", "B1991.25": the text the equinox box takes.
QString equinoxText(const Equinox& equinox);

} // namespace astrolathe
