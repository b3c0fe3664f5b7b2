#include <gtest/gtest.h>

#include "platform/NumberText.h"

TEST(ParseWholeNumber, AcceptsSignedDecimalWithBlanksAround)
{
    struct { const char16_t* psz; int n; } ok[] = {
        {u"0", 0}, {u" 42 ", 42}, {u"-7", -7}, {u"+500", 500}, {u"2147483647", 2147483647}, {u"-2147483648", -2147483647 - 1}};
    for (const auto& c : ok) {
        int n = 99;
        EXPECT_TRUE(ParseWholeNumber(c.psz, n)) << CString(c.psz);
        EXPECT_EQ(n, c.n) << CString(c.psz);
    }
}

TEST(ParseWholeNumber, RefusesEverythingElseAndLeavesTheValue)
{
    for (const char16_t* psz : {u"", u" ", u"-", u"12a", u"abc", u"1 2", u"1.5", u"2147483648", u"-2147483649",
                                u"99999999999999999999"}) {
        int n = 99;
        EXPECT_FALSE(ParseWholeNumber(psz, n)) << CString(psz);
        EXPECT_EQ(n, 99);
    }
}
