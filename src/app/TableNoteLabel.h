#pragma once

#include "app/WindowHandlers.h"

#include <QLabel>

namespace astrolathe {

// The note in the top strip on the chosen table: that it has no description
// and whose settings the window shows, with a link to read the columns of the
// ReadMe beside it, which the handlers then read. Hidden while there is no note.
class TableNoteLabel : public QLabel {
    Q_OBJECT
public:
    TableNoteLabel(WindowHandlers& handlers, QWidget* parent);

private:
    void showNote();

    WindowHandlers& m_handlers;
};

} // namespace astrolathe
