/*
 * Checks how a thrown exception becomes a Failure with a message text and details, and how
 * describePlace quotes the input line and marks the failing field's columns. catchFailure returns
 * nothing when the callable returns normally. The output of describePlace is compared in full or,
 * using section, from its second line on.
 */
#include "../support/TestSupport.h"

#include "run/Failure.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace astrolathe::test {
namespace {

TEST(CatchFailure, EveryExceptionBecomesAMessage)
{
    EXPECT_FALSE(catchFailure([] {}));

    // Running out of memory gives a fixed text with no details.
    const std::optional<Failure> memory = catchFailure([] { throw std::bad_alloc(); });
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->text, u"Out of memory: stopped before any file was written.");
    EXPECT_EQ(memory->details, u"");

    // Other standard exceptions give their own message with a full stop added.
    const std::optional<Failure> other = catchFailure([] { throw std::runtime_error("disk on fire"); });
    ASSERT_TRUE(other);
    EXPECT_EQ(other->text, u"disk on fire.");

    Error located(u"'x' is not a valid floating point value"_s);
    // Columns 3 to 4 on the three-character line "A x": only column 3 exists, so the marks line is
    // two spaces and a single caret.
    located.place() = FailurePlace{2, 7, u"Distance:"_s, u"3"_s, u"4"_s, u"A x"_s};
    const std::optional<Failure> error = catchFailure([&located] { throw located; });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, u"'x' is not a valid floating point value.");
    EXPECT_EQ(error->details,
              u"Data line 2 (line 7 of the file), field \"Distance:\", columns 3 to 4:\nA x\n  ^"_s);
}

// A long line is quoted around the field, 200 characters at most, with an
// ellipsis on each side where it goes on; the marks stay under the field.
TEST(DescribePlace, QuotesALongLineAroundTheField)
{
    // A line of 1000 'a', then the field "12x4" at columns 1001 to 1004, then 1000 'b'.
    const QString line = QString(1000, u'a') + u"12x4"_s + QString(1000, u'b');
    const FailurePlace place{1, 1, u"Float Value"_s, u"1001"_s, u"1004"_s, line};
    // 98 characters on each side of the 4-character field make up the 200 quoted; the marks line
    // starts with 99 spaces, one of them for the leading ellipsis.
    const QString quoted = QString(98, u'a') + u"12x4"_s + QString(98, u'b');
    EXPECT_EQ(describePlace(place),
              u"Data line 1 (line 1 of the file), field \"Float Value\", columns 1001 to 1004:\n\u2026"_s +
                  quoted + u"\u2026\n"_s + QString(99, u' ') + u"^^^^"_s);

    const FailurePlace atTheStart{1, 1, u"Name"_s, u"1"_s, u"3"_s, line};
    // A field at the start of the line quotes the first 200 characters, with an ellipsis only
    // after them.
    EXPECT_EQ(describePlace(atTheStart).section(u'\n', 1), QString(200, u'a') + u"\u2026\n^^^"_s);

    // Column 3000 lies past the 2004-character line, so the last 200 characters are quoted and a
    // note replaces the marks.
    const FailurePlace pastTheEnd{1, 1, u"String 1"_s, u"3000"_s, u"3004"_s, line};
    EXPECT_EQ(describePlace(pastTheEnd).section(u'\n', 1),
              u"\u2026"_s + QString(200, u'b') + u"\n(the line ends before column 3000)"_s);
}

} // namespace
} // namespace astrolathe::test
