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

// What a screen reader calls a control without a caption of its own: the
// text of a caption of the layout (given by its position; its words without
// the closing colon), between words that tell the control apart:
// "RA (Min) Start", "Custom colour 3 Low". A caption that names a box
// becomes its buddy.
struct NamedBy {
    QString before;
    std::optional<std::size_t> caption;
    QString after;
};

// One control of the main window: what it is, its caption, the group box it
// sits in (its position in the layout; none for the window), its place
// relative to that parent and, for a box, what names it.
struct ControlSpec {
    Control control;
    QString caption;
    std::optional<std::size_t> parent;
    QRect geometry;
    std::optional<NamedBy> namedBy = {};
};

// A control's name, which its widget carries as object name: its setting's,
// label's or button's name. Tests and accessibility tools find widgets by it;
// the window looks nothing up by it.
QString controlName(const Control& control);

// The size the window opens with when the screen has room, and its smallest
// size then; every pixel it is made larger goes to the column preview.
inline constexpr int kWindowWidth = 1142;
inline constexpr int kWindowHeight = 672;

// The controls sit on a form of the window's width and this height; the band
// under it, full width, holds the column preview (at the documented size,
// the rectangle below, in window coordinates).
inline constexpr int kFormHeight = 570;
inline constexpr QRect kPreviewBand{14, kFormHeight, 1114, 95};

// Free space of the top strip, right of the title, where the window says that
// a table has no description and offers its ReadMe.
inline constexpr QRect kTableNoteArea{486, 0, 318, 39};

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
