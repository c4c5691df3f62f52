#pragma once

// The names a screen reader gives the controls of the main window, made from
// the captions, which themselves stay as documented.

#include "app/WindowLayout.h"

#include <QString>

#include <vector>

class QAbstractScrollArea;
class QWidget;

namespace astrolathe {

// Makes each caption the buddy of the first box it names (`widgets` holds
// the widget of each control of `layout`, by position).
void setBuddies(const std::vector<ControlSpec>& layout, const std::vector<QWidget*>& widgets);

// Names the boxes after their captions ("RA (Min) Start", "Custom colour 3
// Low") and the radio buttons after their group ("Input Distance Units:
// parsecs (pc)"), from the texts the captions show now: again after a caption
// is retitled. Labels, check boxes and buttons are named by their own text.
void nameControls(const std::vector<ControlSpec>& layout, const std::vector<QWidget*>& widgets);

// Names a scroll area, its viewport and its scroll bars after what it shows.
void nameScrollArea(QAbstractScrollArea& area, const QString& shows);

} // namespace astrolathe
