#pragma once

#include "settings/LabelsList.h"
#include "settings/SettingsList.h"
#include "settings/SettingsModel.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace astrolathe {

// The thirteen fields of a data line in the order they are read, each with its
// column range boxes and the caption of its row in the window: a fixed text,
// or the label that the relabelling handlers retitle.
struct FieldDef {
    SettingId start;
    SettingId end;
    std::string_view caption;
    std::optional<LabelId> captionLabel;
    // The box of the text that means "no value" in a numeric field.
    std::optional<SettingId> blankMarker = {};
};

inline constexpr std::array<FieldDef, 13> kFields = {{
    {setting("Ed_Name_Start"), setting("Ed_Name_End"), "Name", std::nullopt},
    {setting("Ed_OtherNames_Start"), setting("Ed_OtherNames_End"), "Other Names", std::nullopt},
    {setting("Ed_RAH_Start"), setting("Ed_RAH_End"), {}, label("Lb_RAH"), setting("Ed_RAH_Blank")},
    {setting("Ed_RAM_Start"), setting("Ed_RAM_End"), {}, label("Lb_RAM"), setting("Ed_RAM_Blank")},
    {setting("Ed_RAS_Start"), setting("Ed_RAS_End"), {}, label("Lb_RAS"), setting("Ed_RAS_Blank")},
    {setting("Ed_DecD_Start"), setting("Ed_DecD_End"), {}, label("Lb_DecD"), setting("Ed_DecD_Blank")},
    {setting("Ed_DecM_Start"), setting("Ed_DecM_End"), {}, label("Lb_DecM"), setting("Ed_DecM_Blank")},
    {setting("Ed_DecS_Start"), setting("Ed_DecS_End"), {}, label("Lb_DecS"), setting("Ed_DecS_Blank")},
    {setting("Ed_Dist_Start"), setting("Ed_Dist_End"), {}, label("Lb_Dist"), setting("Ed_Dist_Blank")},
    {setting("Ed_SpectraType_Start"), setting("Ed_SpectraType_End"), "Spectral Type:", std::nullopt},
    {setting("Ed_FloatV_Start"), setting("Ed_FloatV_End"), "Float Value", std::nullopt,
     setting("Ed_FloatV_Blank")},
    {setting("Ed_String1_Start"), setting("Ed_String1_End"), "String 1", std::nullopt},
    {setting("Ed_String2_Start"), setting("Ed_String2_End"), "String 2", std::nullopt},
}};

// The field whose Start box this is.
consteval const FieldDef& fieldDef(std::string_view startName)
{
    for (const FieldDef& def : kFields) {
        if (definition(def.start).name == startName)
            return def;
    }
    throw "unknown field";
}

// The caption of a field's row as the window shows it now.
QString fieldCaption(const SettingsModel& model, const FieldDef& field);

} // namespace astrolathe
