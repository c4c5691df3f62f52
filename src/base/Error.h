#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace astrolathe {

// Where in the table a run stopped, for a person who has to find it.
struct FailurePlace {
    long long dataLine = 0; // 1-based entry number
    long long fileLine = 0; // 1-based line number in the table file
    QString field;          // the caption of the field's row
    QString startText;      // the field's Start and End boxes as they stand
    QString endText;
    QString line;            // the data line as read
    bool compressed = false; // the table is compressed: its lines are those of the uncompressed text
};

// The box whose text made a run fail, rather than a cell of the table: how a
// person finds it ("the box \"h value =\"", "the Start box of the row
// \"String 2\"") and the text it holds.
struct SettingPlace {
    QString box;
    QString text;
};

// A failure that ends the running handler or import run. Its message is the
// exact text shown to the user (the error box adds the final full stop).
class Error : public std::exception {
public:
    explicit Error(QString message) : m_message(std::move(message)) {}

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return "astrolathe::Error"; }

    // Set while the failure travels up through the import run.
    std::optional<FailurePlace>& place() { return m_place; }
    const std::optional<FailurePlace>& place() const { return m_place; }

    // Set where the text of a setting failed.
    std::optional<SettingPlace>& setting() { return m_setting; }
    const std::optional<SettingPlace>& setting() const { return m_setting; }

    // Where and why, for a failure that is neither a cell nor a setting (a
    // byte that is not valid in the file's encoding); empty otherwise.
    QString& details() { return m_details; }
    const QString& details() const { return m_details; }

    // How to go on, where there is a way ("To import the other objects,
    // check ..."): one line shown after the place.
    QString& hint() { return m_hint; }
    const QString& hint() const { return m_hint; }

private:
    QString m_message;
    std::optional<FailurePlace> m_place;
    std::optional<SettingPlace> m_setting;
    QString m_details;
    QString m_hint;
};

// Converts the text of a setting with `convert`; a failure it raises is told
// as a failure of that box.
template <typename Convert> auto convertSetting(const QString& box, const QString& text, Convert convert)
{
    try {
        return convert(text);
    } catch (Error& error) {
        error.setting() = SettingPlace{box, text};
        throw;
    }
}

// The text the error box shows for a message: the message, followed by "."
// unless it already ends in a character whose code is at most that of ".".
QString errorBoxText(const QString& message);

} // namespace astrolathe
