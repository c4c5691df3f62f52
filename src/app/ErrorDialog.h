#pragma once

#include <QDialog>

namespace astrolathe {

// The error box: the message, and under it, when the failure has a place, the
// details in a fixed-width font without wrapping, so the marks stand under
// the field; wide enough for the quoted part of a line, scrolling sideways
// beyond it, and resizable.
class ErrorDialog : public QDialog {
    Q_OBJECT
public:
    // A report (what a ReadMe filled in) is shown the same way, with an
    // information icon.
    enum class Kind { Error, Report };
    ErrorDialog(const QString& text, const QString& details, QWidget* parent = nullptr,
                Kind kind = Kind::Error);
};

} // namespace astrolathe
