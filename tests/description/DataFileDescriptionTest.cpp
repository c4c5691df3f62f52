/*
 * Checks that descriptionFileName swaps the extension of the file name for ".des", or adds it when
 * there is none, while dots in folder names stay untouched.
 */
#include "description/DataFileDescription.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace astrolathe {
namespace {

TEST(DescriptionFileName, ReplacesTheExtensionOfTheLastComponent)
{
    EXPECT_EQ(descriptionFileName(u"cat.txt"_s), u"cat.des");
    EXPECT_EQ(descriptionFileName(u"cat"_s), u"cat.des");
    EXPECT_EQ(descriptionFileName(u"a.b.txt"_s), u"a.b.des");
    EXPECT_EQ(descriptionFileName(u"tables.v2/cat"_s), u"tables.v2/cat.des");
    EXPECT_EQ(descriptionFileName(u"tables/cat.dat"_s), u"tables/cat.des");
}

} // namespace
} // namespace astrolathe
