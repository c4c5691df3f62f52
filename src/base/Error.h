#pragma once

#include <QString>

#include <exception>

namespace astrolathe {

// A failure that ends the running handler or import run. Its message is the
// exact text shown to the user (the error box adds the final full stop).
class Error : public std::exception {
public:
    explicit Error(QString message) : m_message(std::move(message)) {}

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return "astrolathe::Error"; }

private:
    QString m_message;
};

// The text the error box shows for a message: the message, followed by "."
// unless it already ends in a character whose code is at most that of ".".
QString errorBoxText(const QString& message);

} // namespace astrolathe
