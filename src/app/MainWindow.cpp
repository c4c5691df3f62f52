#include "app/MainWindow.h"

namespace astrolathe {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Import From Plain Text Table to Astrolathe Datafile V2"));
    setFixedSize(1142, 672);
}

} // namespace astrolathe
