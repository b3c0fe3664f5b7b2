// The base font size kept per responsive breakpoint.
#include <gtest/gtest.h>

#include <string>

#include "core/Extension.h"

namespace {

int EntryCount(const CTessaroExtension& x) { return x.m_breakpointData.GetCount(); }

CString Entry(const CTessaroExtension& x, const char16_t* pszKey)
{
    CString v = u"(none)";
    x.m_breakpointData.Lookup(pszKey, v);
    return v;
}

}  // namespace

TEST(Breakpoints, SwitchingToAnUnknownBreakpointKeepsTheFontSize)
{
    CTessaroExtension x;
    x.LoadBreakpointData(2, 0);
    EXPECT_EQ(x.m_nBreakpoint, 2);
    EXPECT_EQ(x.m_nFontSize, 10);
    EXPECT_EQ(EntryCount(x), 1);
    EXPECT_EQ(Entry(x, u"-1"), u"10");
}

TEST(Breakpoints, EachBreakpointKeepsItsOwnFontSize)
{
    CTessaroExtension x;
    x.LoadBreakpointData(2, 0);
    x.m_nFontSize = 14;
    x.StoreBreakpointData();
    EXPECT_EQ(EntryCount(x), 2);
    EXPECT_EQ(Entry(x, u"-1"), u"10");
    EXPECT_EQ(Entry(x, u"2"), u"14");
    x.LoadBreakpointData(-1, 0);
    EXPECT_EQ(x.m_nFontSize, 10);
    x.LoadBreakpointData(2, 0);
    EXPECT_EQ(x.m_nFontSize, 14);
    // Storing again replaces the entry of the current breakpoint only.
    x.m_nFontSize = 9;
    x.StoreBreakpointData();
    EXPECT_EQ(EntryCount(x), 2);
    EXPECT_EQ(Entry(x, u"2"), u"9");
    EXPECT_EQ(Entry(x, u"-1"), u"10");
}

namespace {

struct CValueCase {
    const char* pszName;
    const char16_t* pszValue;
    int nFontSize;
};

const CValueCase kValueCases[] = {
    {"Plain", u"12", 12},
    {"FirstFieldOnly", u"12|bold|red", 12},
    {"NotANumber", u"abc", 0},
    {"Empty", u"", 0},
    {"EmptyFirstField", u"|14", 0},
    {"LeadingWhiteSpace", u"  \t18", 18},
    {"Negative", u"-3", -3},
    {"PlusSign", u"+7", 7},
    {"DigitsThenText", u"16px", 16},
};

class BreakpointValue : public ::testing::TestWithParam<CValueCase> {};

}  // namespace

TEST_P(BreakpointValue, FieldZeroConvertsAsWideTextToInteger)
{
    CTessaroExtension x;
    x.m_breakpointData.SetAt(u"4", GetParam().pszValue);
    x.LoadBreakpointData(4, 0);
    EXPECT_EQ(x.m_nFontSize, GetParam().nFontSize);
}

INSTANTIATE_TEST_SUITE_P(Breakpoints, BreakpointValue, ::testing::ValuesIn(kValueCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(Breakpoints, KeysCompareAsExactTexts)
{
    CTessaroExtension x;
    x.m_breakpointData.SetAt(u"03", u"20");
    x.m_breakpointData.SetAt(u" 3", u"21");
    x.LoadBreakpointData(3, 0);
    EXPECT_EQ(x.m_nFontSize, 10);
}

TEST(Breakpoints, SecondArgumentHasNoEffect)
{
    CTessaroExtension a, b;
    a.m_breakpointData.SetAt(u"1", u"22");
    b.m_breakpointData.SetAt(u"1", u"22");
    a.LoadBreakpointData(1, 0);
    b.LoadBreakpointData(1, -77);
    EXPECT_EQ(a.m_nBreakpoint, b.m_nBreakpoint);
    EXPECT_EQ(a.m_nFontSize, b.m_nFontSize);
    EXPECT_EQ(EntryCount(a), EntryCount(b));
}

TEST(Breakpoints, BreakPointCssIsEmptyAndChangesNothing)
{
    CTessaroExtension x;
    x.m_breakpointData.SetAt(u"2", u"14");
    for (int n : {-1, 2, 5}) {
        EXPECT_TRUE(x.GetBreakPointCSS(n, 0, 768, 1024).IsEmpty()) << n;
    }
    EXPECT_EQ(x.m_nFontSize, 10);
    EXPECT_EQ(x.m_nBreakpoint, -1);
    EXPECT_EQ(EntryCount(x), 2);
}
