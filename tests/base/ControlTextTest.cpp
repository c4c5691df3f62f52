// Text from files shown on a terminal: control characters escaped.

#include "base/ControlText.h"

#include <gtest/gtest.h>

namespace astrolathe::test {
namespace {

TEST(ControlText, ControlCharactersButTheTabAreEscaped)
{
    EXPECT_EQ(escapeControls(u"\x1b[31mRA\tx\r\n\x7f\u0085\u00e9\\"),
              u"\\x1b[31mRA\tx\\x0d\\x0a\\x7f\\x85\u00e9\\");
    EXPECT_EQ(escapeControls(u"plain text"), u"plain text");
}

TEST(ControlText, TheLinesOfAMessageKeepTheirBreaks)
{
    EXPECT_EQ(escapeControlsInLines(u"first \x1b[0m\nsecond\r\n"), u"first \\x1b[0m\nsecond\\x0d\n");
}

} // namespace
} // namespace astrolathe::test
