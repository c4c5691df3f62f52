#pragma once

#include <QWidget>

namespace astrolathe {

// "About": 400 x 300, fixed, without system menu or title-bar buttons,
// modeless; the "About" button of the main window shows and hides it.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kAddress = "https://astrolathe.example.org";

    explicit AboutWindow(QWidget* parent = nullptr);
};

} // namespace astrolathe
