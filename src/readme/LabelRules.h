#pragma once

// The rule by which the columns of a ReadMe block fill the fields, as one
// table in the order of mapping. A column taken by one field is never taken by
// another, so the order is part of the rule. The README's table "The rule, in
// this order" shows the same rows.

#include "settings/DistanceUnits.h"

#include <QtCore/qnamespace.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace astrolathe {

// The fields a ReadMe can fill, by their place in kFields.
enum class MappedField {
    Name,
    OtherNames,
    RaMain,
    RaMinutes,
    RaSeconds,
    DecMain,
    DecMinutes,
    DecSeconds,
    Distance,
    SpectralType,
    FloatValue,
};
inline constexpr std::size_t kMappedFieldCount = 11;

// The fields as the report names them, by MappedField.
inline constexpr std::array<std::string_view, kMappedFieldCount> kMappedFieldNames = {
    "Name",        "Other Names", "RA (hours or degrees)", "RA minutes", "RA seconds",
    "Dec degrees", "Dec minutes", "Dec seconds",           "Distance",   "Spectral Type",
    "Float Value"};

// The format a column must have: a text is one whose format begins with "A".
enum class ColumnFormat { Any, Text, Number };

// How a rule chooses among the columns its labels name.
enum class Pick {
    FirstLabel,  // the first of the labels in their order that a qualifying column carries
    FirstColumn, // the first qualifying column of the block carrying any of them
};

struct LabelRule {
    // The order of mapping. Rules of one step are tried together: the first
    // column of the block that one of them takes. A field that took a column
    // (or found one it could not read) is not tried again by a later step.
    int step;
    // RaMain stands for the coordinate sets, whose labels follow patterns
    // rather than a list (ColumnMapping.cpp).
    MappedField field;
    std::u16string_view labels = {}; // separated by blanks; "…mag" is any label ending in "mag"
    Qt::CaseSensitivity letterCase = Qt::CaseInsensitive;
    Pick pick = Pick::FirstLabel;
    // What a column must be besides its label.
    ColumnFormat format = ColumnFormat::Any;
    // One of these units, as a ReadMe writes them (DistanceUnits.h); the unit
    // of the column taken is checked.
    std::optional<DistanceInput> unit = {};
    std::u16string_view explanationHas = {}; // in any letter case
    std::u16string_view explanationLacks = {};
    // Without it, a column that does not qualify is passed over and the
    // search goes on. With it, the first free column of a label is the one
    // tried: if it does not qualify it is left with this reason, and the next
    // label is tried.
    std::u16string_view whyRefused = {};
    // Once every field is mapped, a column the rule names that no field took
    // is left with this; "{unit}" is the column's unit.
    std::u16string_view whyLeft = {};
};

inline constexpr std::array<LabelRule, 9> kLabelRules = {{
    // Catalogue designations first, then the generic labels; a "Cluster" is
    // joined with a "Star" column after it ("NGC 2099 1203").
    {.step = 1,
     .field = MappedField::Name,
     .labels = u"PK HD HIP HR TYC NGC Sh2 APG Seq ID Cluster Name Object"},
    {.step = 2, .field = MappedField::OtherNames, .labels = u"Name Alias OName SName Cname OtherName Names"},
    {.step = 3, .field = MappedField::RaMain},
    // A distance modulus is no distance.
    {.step = 4,
     .field = MappedField::Distance,
     .labels = u"Dist D Dis Rsun Dsun",
     .pick = Pick::FirstColumn,
     .format = ColumnFormat::Number,
     .unit = DistanceInput::Length,
     .explanationLacks = u"modulus",
     .whyLeft =
         u"another column gives the distance, or its unit {unit} is no distance unit the window knows"},
    {.step = 4,
     .field = MappedField::Distance,
     .labels = u"plx px",
     .pick = Pick::FirstColumn,
     .format = ColumnFormat::Number,
     .unit = DistanceInput::Parallax,
     .explanationLacks = u"modulus",
     .whyLeft =
         u"another column gives the distance, or its unit {unit} is no distance unit the window knows"},
    // A redshift has no unit; a column "z" with a unit is something else (a
    // height above the plane in pc, in one real table).
    {.step = 5,
     .field = MappedField::Distance,
     .labels = u"z",
     .letterCase = Qt::CaseSensitive,
     .pick = Pick::FirstColumn,
     .format = ColumnFormat::Number,
     .unit = DistanceInput::Redshift,
     .explanationHas = u"redshift",
     .whyLeft = u"not a redshift (a redshift has no unit and is explained as one)"},
    {.step = 6,
     .field = MappedField::SpectralType,
     .labels = u"SpType SpT Sp MK",
     .format = ColumnFormat::Text,
     .whyRefused = u"a coded number, not a spectral type text"},
    // The float value's name becomes the label of its column.
    {.step = 7,
     .field = MappedField::FloatValue,
     .labels = u"Vmag V Gmag",
     .letterCase = Qt::CaseSensitive,
     .format = ColumnFormat::Number},
    {.step = 8,
     .field = MappedField::FloatValue,
     .labels = u"…mag",
     .letterCase = Qt::CaseSensitive,
     .pick = Pick::FirstColumn,
     .format = ColumnFormat::Number},
}};

// The steps come in order, and only rules that pick the first column share one.
static_assert([] {
    for (std::size_t i = 1; i < kLabelRules.size(); ++i) {
        const LabelRule& previous = kLabelRules[i - 1];
        const LabelRule& rule = kLabelRules[i];
        if (rule.step < previous.step)
            return false;
        if (rule.step == previous.step &&
            (rule.pick != Pick::FirstColumn || previous.pick != Pick::FirstColumn))
            return false;
    }
    return true;
}());

} // namespace astrolathe
