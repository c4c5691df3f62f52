#pragma once

#include <QWidget>

namespace astrolathe {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace astrolathe
