#pragma once

#include "base/Error.h"

#include <QString>

#include <functional>
#include <optional>

namespace astrolathe {

// A failure as a person is shown it: the error box's text (the batch program's
// first line on stderr) and, where the failure has a place, the lines that
// locate it.
struct Failure {
    QString text;
    QString details;
    std::optional<FailurePlace> place; // where in the table, when a data line failed
};

// Runs `action` and returns how it failed, or nothing when it did not. This is
// the one policy of both front ends: an Error shows its message; running out
// of memory, or any other exception, is a failure with a message too, never an
// abort.
std::optional<Failure> catchFailure(const std::function<void()>& action);

// Where a failure happened, for a person: the box whose text failed (after the
// data line that first read it), or else the place in the table; empty when
// the failure has neither. Then the error's hint, when it has one.
QString describeWhere(const Error& error);

// "Data line 2 (line 4 of the file)"; "... of the uncompressed table" for a compressed one.
QString dataLineAndFileLine(const FailurePlace& place);

// The place of a failure in a few lines: the data line and the file line, the
// field and its columns, then the line with the field's columns marked below
// it (a tab shown as an arrow, so the marks stay under their columns).
QString describePlace(const FailurePlace& place);

} // namespace astrolathe
