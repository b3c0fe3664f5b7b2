// The page options in the extra text: reading, writing, unknown pairs kept, foreign texts left.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PageOptions.h"

TEST(PageOptions, EmptyTextHoldsTheDefaultsAndWritesEmpty)
{
    CPageOptions options = CPageOptions::Parse(CString());
    EXPECT_FALSE(options.IsForeign());
    EXPECT_TRUE(options.AllDefault());
    for (const COptionInfo& info : PageOptionTable()) EXPECT_EQ(options.Text(info.pszKey), info.pszDefault) << info.pszKey;
    EXPECT_EQ(options.Write(), u"");
}

TEST(PageOptions, ReadsTypedValuesAndDecodesTexts)
{
    CPageOptions options = CPageOptions::Parse(u"ordalen:1?upcoming=1&limit=5&empty=No%20events%20planned&clock=24");
    EXPECT_TRUE(options.Flag("upcoming"));
    EXPECT_EQ(options.Number("limit"), 5);
    EXPECT_EQ(options.Text("empty"), u"No events planned");
    EXPECT_EQ(options.Text("clock"), u"24");
    EXPECT_FALSE(options.AllDefault());
}

// A value that does not fit its option reads as the default and is kept as it stands.
TEST(PageOptions, ValuesThatDoNotFitReadAsTheDefault)
{
    struct {
        const char16_t* pszExtra;
        const char* pszKey;
        const char16_t* pszRead;
    } const cases[] = {
        {u"ordalen:1?upcoming=2", "upcoming", u"0"},     {u"ordalen:1?limit=-1", "limit", u"0"},
        {u"ordalen:1?limit=abc", "limit", u"0"},         {u"ordalen:1?limit=100001", "limit", u"0"},
        {u"ordalen:1?limit=+3", "limit", u"0"},          {u"ordalen:1?clock=13", "clock", u""},
        {u"ordalen:1?limit=3&limit=4", "limit", u"3"},   {u"ordalen:1?LIMIT=3", "limit", u"0"},
        {u"ordalen:1?limit", "limit", u"0"},             {u"ordalen:1?empty=%zz%4", "empty", u"%zz%4"},
        {u"ordalen:1?empty=%C3%A9t%C3%A9", "empty", u"\u00E9t\u00E9"},
        {u"ordalen:1?empty=%FF", "empty", u"\uFFFD"},
        {u"ordalen:1?refresh=10081", "refresh", u"15"}, {u"ordalen:1?refresh=-1", "refresh", u"15"},
        {u"ordalen:1?refresh=", "refresh", u"15"},      {u"ordalen:1?refresh=1.5", "refresh", u"15"},
    };
    for (const auto& c : cases) {
        CPageOptions options = CPageOptions::Parse(c.pszExtra);
        EXPECT_EQ(options.Text(c.pszKey), c.pszRead) << CString(c.pszExtra);
        EXPECT_EQ(options.Write(), c.pszExtra) << "untouched options write their text back";
    }
}

TEST(PageOptions, SettingKeepsUnknownPairsInTheirOrder)
{
    CPageOptions options = CPageOptions::Parse(u"ordalen:1?future=x%20y&limit=5&odd&&zone=Europe%2FVienna");
    ASSERT_TRUE(options.Set("limit", u"7"));
    ASSERT_TRUE(options.Set("empty", u"Nothing & more = 100%"));
    EXPECT_EQ(options.Write(), u"ordalen:1?future=x%20y&limit=7&odd&&zone=Europe%2FVienna&empty=Nothing%20%26%20more%20%3D%20100%25");
    ASSERT_TRUE(options.Set("zone", u""));
    ASSERT_TRUE(options.Set("limit", u"0"));
    EXPECT_EQ(options.Write(), u"ordalen:1?future=x%20y&odd&&empty=Nothing%20%26%20more%20%3D%20100%25");
    CPageOptions again = CPageOptions::Parse(options.Write());
    EXPECT_EQ(again.Text("empty"), u"Nothing & more = 100%");
    EXPECT_EQ(again.Pairs().front().strKey, "future");
}

TEST(PageOptions, SettingEveryOptionToItsDefaultLeavesNoText)
{
    CPageOptions options = CPageOptions::Parse(u"ordalen:1?upcoming=1&limit=2&limit=3");
    ASSERT_TRUE(options.Set("upcoming", u"0"));
    ASSERT_TRUE(options.Set("limit", u"0"));
    EXPECT_EQ(options.Write(), u"");
    EXPECT_TRUE(options.AllDefault());
}

// A text left with only empty pieces would be the marker alone, which reads as no pair and is
// written as nothing the next time: it is written as nothing at once.
TEST(PageOptions, OnlyEmptyPiecesLeftWriteNoText)
{
    for (const char16_t* psz : {u"ordalen:1?limit=5&", u"ordalen:1?&limit=5", u"ordalen:1?&&limit=5&", u"ordalen:1?&"}) {
        CPageOptions options = CPageOptions::Parse(psz);
        ASSERT_TRUE(options.Set("limit", u"0")) << CString(psz);
        EXPECT_EQ(options.Write(), u"") << CString(psz);
    }
    CPageOptions kept = CPageOptions::Parse(u"ordalen:1?limit=5&&odd");
    ASSERT_TRUE(kept.Set("limit", u"0"));
    EXPECT_EQ(kept.Write(), u"ordalen:1?&odd") << "empty pieces beside a pair that holds something stay";
}

TEST(PageOptions, SetRefusesUnknownKeysAndValuesThatDoNotFit)
{
    CPageOptions options = CPageOptions::Parse(u"ordalen:1?limit=5");
    EXPECT_FALSE(options.Set("nosuch", u"1"));
    EXPECT_FALSE(options.Set("limit", u"-2"));
    EXPECT_FALSE(options.Set("upcoming", u"yes"));
    EXPECT_FALSE(options.Set("clock", u"13"));
    EXPECT_EQ(options.Write(), u"ordalen:1?limit=5");
}

// A pair holds UTF-8, where a lone surrogate has no form: such a text would read back as U+FFFD.
TEST(PageOptions, SetRefusesATextWithALoneSurrogateAndTakesPairedOnes)
{
    const std::u16string lone[] = {
        {u'a', char16_t(0xD800)},
        {char16_t(0xDC00), u'z'},
        {char16_t(0xD800), char16_t(0xD800), char16_t(0xDC00)},
        {u'x', char16_t(0xDBFF), u' ', u'y'},
    };
    for (const std::u16string& text : lone) {
        CPageOptions options = CPageOptions::Parse(u"ordalen:1?limit=5");
        EXPECT_FALSE(options.Set("empty", CString(text))) << CString(text);
        EXPECT_EQ(options.Write(), u"ordalen:1?limit=5");
    }
    CPageOptions options = CPageOptions::Parse(u"");
    ASSERT_TRUE(options.Set("caption", u"\U0001F600 \U0001F600"));
    EXPECT_EQ(CPageOptions::Parse(options.Write()).Text("caption"), u"\U0001F600 \U0001F600");
}

TEST(PageOptions, AForeignTextIsKeptAndReadsAsDefaults)
{
    for (const char16_t* pszForeign : {u"xx", u"ordalen:2?limit=5", u"Ordalen:1?limit=5", u" ordalen:1?limit=5", u"ordalen:1"}) {
        CPageOptions options = CPageOptions::Parse(pszForeign);
        EXPECT_TRUE(options.IsForeign()) << CString(pszForeign);
        EXPECT_TRUE(options.AllDefault());
        EXPECT_FALSE(options.Set("limit", u"3"));
        EXPECT_EQ(options.Write(), pszForeign);
    }
}

TEST(PageOptions, EncodingRoundTripsEveryKindOfText)
{
    for (const char16_t* psz : {u"", u"plain", u"a b&c=d%e+f/g?h#i", u"\u00E9\u4E2D\U0001F600", u"\r\n\t\"'<>"}) {
        const std::string encoded = PercentEncode(psz);
        for (char c : encoded) EXPECT_TRUE(isalnum(static_cast<unsigned char>(c)) || std::string("-._~%").find(c) != std::string::npos);
        EXPECT_EQ(PercentDecode(encoded), psz);
    }
}

// Every prefix of a text of options, flush against the end of its allocation: reading it never
// reads past its end and writing it back gives the prefix itself.
TEST(PageOptions, EveryPrefixReadsAndWritesBackWhole)
{
    const std::u16string full = u"ordalen:1?upcoming=1&limit=5&empty=%E2%82%AC%20%25&odd&zone=Europe%2FVienna&x=";
    for (size_t n = 0; n <= full.size(); ++n) {
        std::unique_ptr<char16_t[]> copy(new char16_t[n]);
        std::copy(full.begin(), full.begin() + static_cast<long>(n), copy.get());
        const CString strPrefix(std::u16string_view(copy.get(), n));
        CPageOptions options = CPageOptions::Parse(strPrefix);
        options.AllDefault();
        EXPECT_EQ(options.Write(), strPrefix) << "prefix " << n;
        PercentDecode(std::string(full.begin(), full.begin() + static_cast<long>(n)).c_str());
    }
}

// The minutes an iCalendar feed is kept: 15 unless set, 0 (no cache) to a week.
TEST(PageOptions, RefreshIsMinutesFromNoneToAWeek)
{
    EXPECT_EQ(CPageOptions::Parse(CString()).Number("refresh"), 15);
    for (int nMinutes : {0, 1, 60, 10080}) {
        CPageOptions options = CPageOptions::Parse(u"ordalen:1?zone=Europe%2FVienna");
        ASSERT_TRUE(options.Set("refresh", CString::FromUtf8(std::to_string(nMinutes)))) << nMinutes;
        EXPECT_EQ(CPageOptions::Parse(options.Write()).Number("refresh"), nMinutes);
        EXPECT_FALSE(options.AllDefault());
    }
    CPageOptions options = CPageOptions::Parse(u"ordalen:1?refresh=0");
    EXPECT_FALSE(options.Set("refresh", u"10081"));
    ASSERT_TRUE(options.Set("refresh", u"15"));
    EXPECT_EQ(options.Write(), u"") << "the default leaves no pair";
}
