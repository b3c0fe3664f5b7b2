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

// Every command-line and block number goes through ParseInteger: each syntax flag widens or
// narrows what it takes, and nothing outside the range or the syntax comes through.
TEST(ParseInteger, TakesWhatEachSyntaxAllowsAndNothingElse)
{
    const long long kUntouched = 12345;
    const struct {
        const char16_t* psz;
        unsigned nSyntax;
        long long nMin, nMax;
        long long nExpected;  // kUntouched: refused
    } kCases[] = {
        {u"42", NUMBER_SIGNED, 0, 100, 42},
        {u"+42", NUMBER_SIGNED, 0, 100, 42},
        {u"-42", NUMBER_SIGNED, -100, 100, -42},
        {u"+42", NUMBER_NO_PLUS, 0, 100, kUntouched},
        {u"-42", NUMBER_NO_PLUS, -100, 100, -42},
        {u"-42", NUMBER_DIGITS_ONLY, -100, 100, kUntouched},
        {u"007", NUMBER_DIGITS_ONLY, 1, 9, 7},
        {u" 42", NUMBER_SIGNED, 0, 100, kUntouched},
        {u"42 ", NUMBER_SIGNED, 0, 100, kUntouched},
        {u"\t42\r\n", NUMBER_BLANKS, 0, 100, 42},
        {u"0x1F", NUMBER_HEX_PREFIX, 0, 100, 31},
        {u"0XfF", NUMBER_HEX_PREFIX, 0, 255, 255},
        {u"0x", NUMBER_HEX_PREFIX, 0, 100, kUntouched},
        {u"0x1G", NUMBER_HEX_PREFIX, 0, 100, kUntouched},
        {u"-0x1", NUMBER_HEX_PREFIX, -100, 100, kUntouched},
        {u"0x1F", NUMBER_SIGNED, 0, 100, kUntouched},
        {u"1F", NUMBER_HEX_DIGITS | NUMBER_DIGITS_ONLY, 0, 255, 31},
        {u"1F", NUMBER_SIGNED, 0, 255, kUntouched},
        {u"101", NUMBER_SIGNED, 0, 100, kUntouched},
        {u"0", NUMBER_SIGNED, 1, 100, kUntouched},
        {u"4294967295", NUMBER_HEX_PREFIX, -2147483648LL, 4294967295LL, 4294967295LL},
        {u"0xFFFFFFFF", NUMBER_HEX_PREFIX, -2147483648LL, 4294967295LL, 4294967295LL},
        {u"0x100000000", NUMBER_HEX_PREFIX, -2147483648LL, 4294967295LL, kUntouched},
        {u"99999999999999999999999", NUMBER_SIGNED, -100, 100, kUntouched},
        {u"", NUMBER_BLANKS, 0, 100, kUntouched},
        {u"+", NUMBER_SIGNED, 0, 100, kUntouched},
        {u"4\u00B2", NUMBER_SIGNED, 0, 100, kUntouched},
        {u"\uFF14", NUMBER_SIGNED, 0, 100, kUntouched},  // a full-width digit is not a digit
    };
    for (const auto& c : kCases) {
        long long n = kUntouched;
        bool bOk = ParseInteger(c.psz, c.nMin, c.nMax, c.nSyntax, n);
        EXPECT_EQ(bOk, c.nExpected != kUntouched) << CString(c.psz) << " syntax " << c.nSyntax;
        EXPECT_EQ(n, c.nExpected) << CString(c.psz) << " syntax " << c.nSyntax;
    }
}
