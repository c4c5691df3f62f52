#pragma once

// The import settings, each named once, in the order in which the data
// description file stores them: the 108 of the documented window, then the
// ones added since, which the file keeps after its line 142. The model, the
// description file and the window are all built from this list.

#include "settings/ColorNames.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace astrolathe {

enum class SettingKind { Edit, Radio, Check, Combo };

enum class RadioGroup { None, InputCoordinateSystem, InputDistanceUnits, ColorSpheres };

struct SettingDef {
    std::string_view name;
    SettingKind kind;
    std::string_view defaultText; // edit boxes
    bool defaultChecked = false;  // radio buttons and check boxes
    RadioGroup group = RadioGroup::None;
    // The description file opens a new section with a banner and this title
    // right before the setting; empty for settings inside a section.
    std::string_view sectionTitle = {};
    // The entries of a combo box, by index; a colour box also takes its
    // entries by name wherever a setting's text is given.
    std::span<const std::string_view> choices = {};
    bool choiceByName = false;
};

// "Objects to keep" when more than 5800 remain, by the index the description stores.
inline constexpr std::array<std::string_view, 5> kKeepWhenMoreChoices = {
    "stop", "the first 5800", "the 5800 nearest", "the 5800 with the smallest float value",
    "the 5800 with the largest float value"};

namespace detail {
constexpr SettingDef edit(std::string_view name, std::string_view defaultText,
                          std::string_view sectionTitle = {})
{
    return {name, SettingKind::Edit, defaultText, false, RadioGroup::None, sectionTitle};
}
constexpr SettingDef radio(std::string_view name, RadioGroup group, bool checked,
                           std::string_view sectionTitle = {})
{
    return {name, SettingKind::Radio, {}, checked, group, sectionTitle};
}
constexpr SettingDef check(std::string_view name, bool checked, std::string_view sectionTitle = {})
{
    return {name, SettingKind::Check, {}, checked, RadioGroup::None, sectionTitle};
}
constexpr SettingDef combo(std::string_view name, std::string_view sectionTitle = {})
{
    return {name, SettingKind::Combo, {}, false, RadioGroup::None, sectionTitle, kColorNames, true};
}
constexpr SettingDef choice(std::string_view name, std::span<const std::string_view> choices,
                            std::string_view sectionTitle = {})
{
    return {name, SettingKind::Combo, {}, false, RadioGroup::None, sectionTitle, choices, false};
}
} // namespace detail

#define ASTROLATHE_CUSTOM_ROW(NN, TITLE)                                                                     \
    detail::combo("CBx_CustomColor" #NN, TITLE), detail::edit("Ed_CustomColor" #NN "_Low", "0"),             \
        detail::edit("Ed_CustomColor" #NN "_High", "0")

// The settings of the documented window, stored on lines 1 to 142.
inline constexpr std::size_t kDocumentedSettingCount = 108;
inline constexpr std::size_t kSettingCount = 127;

inline constexpr std::array<SettingDef, kSettingCount> kSettings = {{
    detail::edit("Ed_EnterInputFile", "", "########### DataFile Name, Scene Title ###########"),
    detail::edit("Ed_Astrolathe_Title", ""),
    detail::edit("Ed_LinesToSkip", "5"),

    detail::radio("RB_Equ_RAH", RadioGroup::InputCoordinateSystem, true,
                  "############ Input Coordinate System #############"),
    detail::radio("RB_Equ_RAD", RadioGroup::InputCoordinateSystem, false),
    detail::radio("RB_Gal", RadioGroup::InputCoordinateSystem, false),
    detail::radio("RB_SuperGal", RadioGroup::InputCoordinateSystem, false),

    detail::edit("Ed_RAH_Start", "0", "############# Coordinates Start, End #############"),
    detail::edit("Ed_RAH_End", "0"),
    detail::edit("Ed_RAM_Start", "0"),
    detail::edit("Ed_RAM_End", "0"),
    detail::edit("Ed_RAS_Start", "0"),
    detail::edit("Ed_RAS_End", "0"),
    detail::edit("Ed_DecD_Start", "0"),
    detail::edit("Ed_DecD_End", "0"),
    detail::edit("Ed_DecM_Start", "0"),
    detail::edit("Ed_DecM_End", "0"),
    detail::edit("Ed_DecS_Start", "0"),
    detail::edit("Ed_DecS_End", "0"),

    detail::edit("Ed_Name_Start", "0", "################ Names Start, End ################"),
    detail::edit("Ed_Name_End", "0"),
    detail::check("ChBx_NamesToLowerCase", false),
    detail::edit("Ed_OtherNames_Start", "0"),
    detail::edit("Ed_OtherNames_End", "0"),

    detail::radio("RB_DistU_ly", RadioGroup::InputDistanceUnits, true,
                  "############# Input Distance Units ###############"),
    detail::radio("RB_DistU_kly", RadioGroup::InputDistanceUnits, false),
    detail::radio("RB_DistU_Mly", RadioGroup::InputDistanceUnits, false),
    detail::radio("RB_DistU_Gly", RadioGroup::InputDistanceUnits, false),
    detail::radio("RB_DistU_pc", RadioGroup::InputDistanceUnits, false),
    detail::radio("RB_DistU_kpc", RadioGroup::InputDistanceUnits, false),
    detail::radio("RB_DistU_Mpc", RadioGroup::InputDistanceUnits, false),
    detail::radio("RB_DistU_Gpc", RadioGroup::InputDistanceUnits, false),
    detail::radio("RB_DistU_AU", RadioGroup::InputDistanceUnits, false),
    detail::radio("RB_DistU_z", RadioGroup::InputDistanceUnits, false),

    detail::check("ChBx_DimensionlessHParameter", false,
                  "######## Dimensionless Hubble Parameter ##########"),
    detail::edit("Ed_DimensionlessHParameter", "0.70"),

    detail::edit("Ed_HubbleConstant", "70", "############### Hubble Constant ##################"),

    detail::edit("Ed_Dist_Start", "0", "############## Distance Start, End ###############"),
    detail::edit("Ed_Dist_End", "0"),

    detail::edit("Ed_SpectraType_Start", "0", "########### Spectral Type Start, End #############"),
    detail::edit("Ed_SpectraType_End", "0"),

    detail::edit("Ed_FloatV_Start", "0", "############# Float Value Start, End #############"),
    detail::edit("Ed_FloatV_End", "0"),
    detail::edit("Ed_FloatV_Name", "Float Value Name"),

    detail::edit("Ed_String1_Start", "0", "########### String1 Value Start, End #############"),
    detail::edit("Ed_String1_End", "0"),
    detail::edit("Ed_String1_Name", "String1 Value Name"),

    detail::edit("Ed_String2_Start", "0", "########### String2 Value Start, End #############"),
    detail::edit("Ed_String2_End", "0"),
    detail::edit("Ed_String2_Name", "String2 Value Name"),

    detail::radio("RB_CSph_Default", RadioGroup::ColorSpheres, true,
                  "############# Color Spheres Method ###############"),
    detail::radio("RB_CSph_SpectraType", RadioGroup::ColorSpheres, false),
    detail::radio("RB_CSph_FloatV_PurpleHigh", RadioGroup::ColorSpheres, false),
    detail::radio("RB_CSph_FloatV_PurpleLow", RadioGroup::ColorSpheres, false),
    detail::radio("RB_CSph_CustomRange_FloatV", RadioGroup::ColorSpheres, false),
    detail::radio("RB_CSph_CustomRange_String1", RadioGroup::ColorSpheres, false),

    // This title is one "#" shorter than the others; stored files carry it so.
    detail::check("ChBx_AddSun", true, "################### Add Sun #####################"),

    ASTROLATHE_CUSTOM_ROW(01, "############## Custom Color Values ###############"),
    ASTROLATHE_CUSTOM_ROW(02, {}),
    ASTROLATHE_CUSTOM_ROW(03, {}),
    ASTROLATHE_CUSTOM_ROW(04, {}),
    ASTROLATHE_CUSTOM_ROW(05, {}),
    ASTROLATHE_CUSTOM_ROW(06, {}),
    ASTROLATHE_CUSTOM_ROW(07, {}),
    ASTROLATHE_CUSTOM_ROW(08, {}),
    ASTROLATHE_CUSTOM_ROW(09, {}),
    ASTROLATHE_CUSTOM_ROW(10, {}),
    ASTROLATHE_CUSTOM_ROW(11, {}),
    ASTROLATHE_CUSTOM_ROW(12, {}),
    ASTROLATHE_CUSTOM_ROW(13, {}),
    ASTROLATHE_CUSTOM_ROW(14, {}),
    ASTROLATHE_CUSTOM_ROW(15, {}),
    ASTROLATHE_CUSTOM_ROW(16, {}),
    ASTROLATHE_CUSTOM_ROW(17, {}),

    // Distances from parallaxes, in the distance-unit group. Stored after line
    // 142, so a reader of the first 142 lines still reads the file correctly.
    detail::radio("RB_DistU_mas", RadioGroup::InputDistanceUnits, false,
                  "############ Parallax Distance Units #############"),
    detail::radio("RB_DistU_arcsec", RadioGroup::InputDistanceUnits, false),

    // How the values of real catalogues are read: blank values, a sign apart
    // from the declination degrees, an equinox other than J2000, and a
    // distance for objects without one.
    detail::check("ChBx_SkipBlankNumbers", false, "################ Catalogue Values ################"),
    detail::check("ChBx_DecSignApart", false),
    detail::edit("Ed_Equinox", "J2000"),
    detail::edit("Ed_DefaultDistance", ""),

    // Which objects a run keeps: value ranges (empty: no limit), the distance
    // in the unit of the datafile's distances, and the choice when more than
    // 5800 remain.
    detail::edit("Ed_KeepFloatV_Low", "", "################ Objects To Keep #################"),
    detail::edit("Ed_KeepFloatV_High", ""),
    detail::edit("Ed_KeepDist_Low", ""),
    detail::edit("Ed_KeepDist_High", ""),
    detail::choice("CBx_KeepWhenMore", kKeepWhenMoreChoices),

    // The text that means "no value" in a numeric field (a ReadMe's "?=-",
    // "?=99.99"); empty: only a blank field is no value.
    detail::edit("Ed_RAH_Blank", "", "################## Blank Markers #################"),
    detail::edit("Ed_RAM_Blank", ""),
    detail::edit("Ed_RAS_Blank", ""),
    detail::edit("Ed_DecD_Blank", ""),
    detail::edit("Ed_DecM_Blank", ""),
    detail::edit("Ed_DecS_Blank", ""),
    detail::edit("Ed_Dist_Blank", ""),
    detail::edit("Ed_FloatV_Blank", ""),
}};

#undef ASTROLATHE_CUSTOM_ROW

// A setting's position in kSettings.
struct SettingId {
    int index;
    friend constexpr bool operator==(SettingId, SettingId) = default;
};

// Looks a setting up by its control name; at compile time an unknown name
// does not compile.
consteval SettingId setting(std::string_view name)
{
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        if (kSettings[i].name == name)
            return SettingId{static_cast<int>(i)};
    }
    throw "unknown setting name";
}

inline constexpr const SettingDef& definition(SettingId id)
{
    return kSettings[id.index];
}

// Whether `rows` (each with a `button`) name every button of `group` once, in
// the order of kSettings: a table of a group's buttons checks itself with it.
template <typename Rows> consteval bool listsGroup(RadioGroup group, const Rows& rows)
{
    std::size_t row = 0;
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        if (kSettings[i].group != group)
            continue;
        if (row == rows.size() || rows[row++].button.index != static_cast<int>(i))
            return false;
    }
    return row == rows.size();
}

// The custom colour table: 17 rows of a colour choice, a Low text and a High text.
inline constexpr int kCustomColorRows = 17;

struct CustomColorRow {
    SettingId color;
    SettingId low;
    SettingId high;
};

// Row numbers run from 1 to 17.
constexpr CustomColorRow customColorRow(int row)
{
    const int first = setting("CBx_CustomColor01").index + 3 * (row - 1);
    return {SettingId{first}, SettingId{first + 1}, SettingId{first + 2}};
}

} // namespace astrolathe
