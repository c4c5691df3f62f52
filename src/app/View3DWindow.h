#pragma once

#include "render/SkyData.h"

#include <QWidget>

class QCheckBox;

namespace astrolathe {

class View3DCanvas;

// The 3D view of the last successful import run in a window of its own,
// non-modal and resizable, beside the sky map: the view, a check box for the
// logarithmic radial scale, a button back to the default view and a line
// that says how to move it.
class View3DWindow : public QWidget {
    Q_OBJECT
public:
    explicit View3DWindow(QWidget* parent = nullptr);

    // A successful run: its view replaces the last one; how it is seen stays.
    void showRun(const SkyData& data);
    // A failed run leaves the last view and says so.
    void showFailedRun();

    // What the window says besides the view ("no datafile written yet", ...).
    QString statusText() const;
    View3DCanvas& canvas() { return *m_canvas; }

private:
    View3DCanvas* m_canvas;
    QCheckBox* m_logarithmic;
    bool m_hasRun = false;
    bool m_lastRunFailed = false;
};

} // namespace astrolathe
