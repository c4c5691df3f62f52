#pragma once

// The push buttons of the main window, by their control names.

#include <array>
#include <cstddef>
#include <string_view>

namespace astrolathe {

inline constexpr std::array<std::string_view, 11> kButtons = {
    "Bn_EnterInputFile",
    "Bn_ReadColumnsFromReadMe",
    "Bn_SaveDataDescription",
    "Button2", // "About"
    "Bn_START",
    "Bn_SkyMap",
    "Bn_ImportOptions",
    "Bn_RecentTables",
    "Bn_ReloadDataDescription",
    "Bn_OpenFolder",
    "Bn_View3D",
};

// A button's position in kButtons.
struct ButtonId {
    int index;
    friend constexpr bool operator==(ButtonId, ButtonId) = default;
};

// Looks a button up by its control name; an unknown name does not compile.
consteval ButtonId button(std::string_view name)
{
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (kButtons[i] == name)
            return ButtonId{static_cast<int>(i)};
    }
    throw "unknown button name";
}

} // namespace astrolathe
