#pragma once

#include <QRect>
#include <QString>

#include <vector>

namespace astrolathe {

enum class ControlKind { Button, Edit, Label, Radio, Check, Combo, GroupBox };

// One control of the main window: its object name (a setting's or a label's
// name where it has one), its caption, the group box it sits in (empty for
// the window) and its place relative to that parent.
struct ControlSpec {
    QString name;
    ControlKind kind;
    QString caption;
    QString parent;
    QRect geometry;
};

inline constexpr int kWindowWidth = 1142;
inline constexpr int kWindowHeight = 672;

// The free band under the status labels, full width, where the column preview sits.
inline constexpr QRect kPreviewBand{14, 570, 1114, 95};

// Every control of the main window in tab order, which is the reading order:
// the top strip from left to right, then the columns from the left, each top
// to bottom (the run button and its report under the left two). Labels that a run or a handler writes take
// their texts from the settings model instead of a caption.
const std::vector<ControlSpec>& windowLayout();

} // namespace astrolathe
