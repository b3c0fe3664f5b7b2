#include "host/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct CTerminalCase {
    const char* pszName;
    const char16_t* pszText;
    const char* pszShown;
};

class TerminalTextCase : public ::testing::TestWithParam<CTerminalCase> {};

TEST_P(TerminalTextCase, IsOneUnambiguousLineThatNoTerminalObeys)
{
    EXPECT_EQ(TerminalText(GetParam().pszText), GetParam().pszShown);
}

const CTerminalCase kTerminalCases[] = {
    {"PlainUnchanged", u"Caf\u00E9 \u20AC \U0001F600 \"q\" 'a'", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \"q\" 'a'"},
    {"Empty", u"", ""},
    {"BackslashDoubled", u"C:\\x0A\\", "C:\\\\x0A\\\\"},
    {"NewlineAndTabEscaped", u"a\nb\r\tc", "a\\x0Ab\\x0D\\x09c"},
    {"EscapeSequence", u"\x1B]0;title\x07\x1B[2J", "\\x1B]0;title\\x07\\x1B[2J"},
    {"Delete", u"\x7F", "\\x7F"},
    {"C1Controls", u"\u0080\u0085\u009B1m\u009F\u00A0", "\\u0080\\u0085\\u009B1m\\u009F\xC2\xA0"},
    {"LineSeparators", u"a\u2028b\u2029c", "a\\u2028b\\u2029c"},
    {"BidirectionalControls", u"\u202Eexe.txt\u202C \u2066x\u2069 \u200F\u061C",
     "\\u202Eexe.txt\\u202C \\u2066x\\u2069 \\u200F\\u061C"},
    {"LoneSurrogate", u"a\xD800z", "a\xEF\xBF\xBDz"},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, TerminalTextCase, ::testing::ValuesIn(kTerminalCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(CommandLine, TerminalTextShowsANulItHolds)
{
    EXPECT_EQ(TerminalText(CString(u"a\0b", 3)), "a\\x00b");
}

}  // namespace
