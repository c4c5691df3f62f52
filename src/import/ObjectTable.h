#pragma once

#include <QString>

#include <vector>

namespace astrolathe {

// At most this many objects fit in one datafile.
inline constexpr int kMaxDataLines = 5800;

// One object of an import run, made from one data line. The number fields start
// at 0 in every run, so a field whose column range is off is written as 0.
struct ObjectEntry {
    QString Line;
    QString Name;
    QString OtherNames;
    double RA = 0;
    double Dec = 0;
    double Dist = 0;
    QString SpectraType;
    double FloatV = 0;
    QString String1;
    QString String2;
    QString Color;
    QString Comment;
    // The float value was blank and left blank: it takes no part in the
    // gradient, and the object takes the default colour under a float method.
    bool FloatVBlank = false;
};

using ObjectTable = std::vector<ObjectEntry>;

} // namespace astrolathe
