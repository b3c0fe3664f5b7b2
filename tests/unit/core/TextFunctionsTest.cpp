#include <gtest/gtest.h>

#include <climits>

#include "core/TextFunctions.h"

TEST(FormatColor, WritesRedGreenBlueInUpperCaseHex)
{
    EXPECT_EQ(FormatColor(0xDDDDDD), u"#DDDDDD");
    EXPECT_EQ(FormatColor(0x996633), u"#336699");
    EXPECT_EQ(FormatColor(0), u"#000000");
    EXPECT_EQ(FormatColor(static_cast<int>(0xFF0000FFu)), u"#FF0000");  // top byte ignored
    EXPECT_EQ(FormatColor(0x563412), u"#123456");
}

TEST(ParseColor, ReadsWhatFormatColorWritesInEitherCase)
{
    for (int cr : {0, 0xDDDDDD, 0x996633, 0x563412, 0xFFFFFF, 0x0000FF}) {
        int crRead = -1;
        EXPECT_TRUE(ParseColor(FormatColor(cr).View(), crRead)) << cr;
        EXPECT_EQ(crRead, cr);
    }
    int cr = -1;
    EXPECT_TRUE(ParseColor(u"#a0b1c2", cr));
    EXPECT_EQ(cr, 0xC2B1A0);
}

TEST(ParseColor, RefusesOtherTextsAndLeavesTheValue)
{
    for (const char16_t* psz : {u"", u"#", u"#12345", u"#1234567", u"123456", u"#12345G", u"# 12345", u"#+12345",
                                u"#-1-2-3", u"#0x1234", u"red"}) {
        int cr = 7;
        EXPECT_FALSE(ParseColor(psz, cr)) << CString(psz);
        EXPECT_EQ(cr, 7);
    }
}

TEST(FormatInt, WritesPlainDecimal)
{
    EXPECT_EQ(FormatInt(-1), u"-1");
    EXPECT_EQ(FormatInt(175), u"175");
    EXPECT_EQ(FormatInt(0), u"0");
    EXPECT_EQ(FormatInt(INT_MIN), u"-2147483648");
    EXPECT_EQ(FormatInt(INT_MAX), u"2147483647");
}

struct ExtractCase {
    const char* pszName;
    const char16_t* pszText;
    int nIndex;
    const char16_t* pszExpected;
};

class ExtractFieldCases : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractFieldCases, GivesTheField)
{
    const ExtractCase& c = GetParam();
    EXPECT_EQ(ExtractField(c.pszText, c.nIndex, u'|'), c.pszExpected);
}

INSTANTIATE_TEST_SUITE_P(All, ExtractFieldCases, ::testing::Values(
    ExtractCase{"First", u"a|b|c", 0, u"a"},
    ExtractCase{"Last", u"a|b|c", 2, u"c"},
    ExtractCase{"PastTheEnd", u"a|b|c", 3, u""},
    ExtractCase{"EmptyMiddle", u"a||c", 1, u""},
    ExtractCase{"NoSeparator", u"abc", 0, u"abc"},
    ExtractCase{"NoSeparatorSecond", u"abc", 1, u""},
    ExtractCase{"EmptyText", u"", 0, u""},
    ExtractCase{"NullText", nullptr, 0, u""},
    ExtractCase{"TrailingSeparator", u"a|", 1, u""},
    ExtractCase{"SeventhOfSevenFields", u"t|d|s|e|f|c|u", 7, u""}),
    [](const auto& info) { return std::string(info.param.pszName); });

TEST(TextToInt, ReadsLikeTheRunTimeConversion)
{
    EXPECT_EQ(TextToInt(u"12"), 12);
    EXPECT_EQ(TextToInt(u"  -7x"), -7);
    EXPECT_EQ(TextToInt(u"+3"), 3);
    EXPECT_EQ(TextToInt(u"abc"), 0);
    EXPECT_EQ(TextToInt(u""), 0);
    EXPECT_EQ(TextToInt(nullptr), 0);
    EXPECT_EQ(TextToInt(u"99999999999"), INT_MAX);
    EXPECT_EQ(TextToInt(u"-99999999999"), INT_MIN);
}
