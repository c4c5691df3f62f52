#pragma once

#include <QWidget>

namespace astrolathe {

// "About": 400 x 300, fixed, without system menu or title-bar buttons,
// modeless; the "About" button of the main window shows and hides it, and
// Escape hides it too (it has no close button).
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kAddress = "https://astrolathe.example.org";

    explicit AboutWindow(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace astrolathe
