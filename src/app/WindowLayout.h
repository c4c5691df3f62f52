#pragma once

#include "app/WindowButtons.h"
#include "settings/LabelsList.h"
#include "settings/SettingsList.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace astrolathe {

// A caption that no code reads or writes, and a group box: they have an
// object name and nothing else refers to them.
struct CaptionLabel {
    QString name;
};
struct GroupBox {
    QString name;
};
// A tab of the "Import Options" window, which holds the settings added to the
// documented window; its caption is the tab's title.
struct OptionsPage {
    QString name;
};

// What a control of the main window is. A setting's control has the widget
// class of the setting's kind; a label that the model writes shows the
// model's text.
using Control = std::variant<SettingId, LabelId, ButtonId, CaptionLabel, GroupBox, OptionsPage>;

// One control of the main window: what it is, its caption, the group box it
// sits in (its position in the layout; none for the window) and its place
// relative to that parent.
struct ControlSpec {
    Control control;
    QString caption;
    std::optional<std::size_t> parent;
    QRect geometry;
};

// A control's name, which its widget carries as object name: its setting's,
// label's or button's name. Tests and accessibility tools find widgets by it;
// the window looks nothing up by it.
QString controlName(const Control& control);

inline constexpr int kWindowWidth = 1142;
inline constexpr int kWindowHeight = 672;

// The free band under the status labels, full width, where the column preview sits.
inline constexpr QRect kPreviewBand{14, 570, 1114, 95};

// Every control of the main window in tab order, which is the reading order:
// the top strip from left to right, then the columns from the left, each top
// to bottom (the run button and its report under the left two). Labels that a
// run or a handler writes take their texts from the settings model instead of
// a caption. Then the pages of the "Import Options" window with their
// controls, each page's in its own tab order.
const std::vector<ControlSpec>& windowLayout();

// Why a layout does not give every setting, every label of the model and
// every button exactly one control, one line for each such name
// ("Ed_LinesToSkip has no control", "Lb_RAH has 2 controls"); empty when it does.
QStringList bindingFaults(const std::vector<ControlSpec>& layout);

} // namespace astrolathe
