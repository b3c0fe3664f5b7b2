#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/String.h"

TEST(String, Utf8RoundTripKeepsEveryPlane)
{
    const char* kText = "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x89";
    CString s = CString::FromUtf8(kText);
    EXPECT_EQ(s.GetLength(), 9);  // the emoji is a surrogate pair
    EXPECT_EQ(s.GetAt(3), 0xE9);
    EXPECT_EQ(s.ToUtf8(), kText);
}

TEST(String, IllFormedUtf8BecomesReplacementCharacters)
{
    EXPECT_EQ(CString::FromUtf8("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(CString::FromUtf8("\xC3"), u"\uFFFD");               // cut short at the end
    EXPECT_EQ(CString::FromUtf8("\xE0\x80\x80z"), u"\uFFFDz");  // overlong
    EXPECT_EQ(CString(u"\xD800x").ToUtf8(), "\xEF\xBF\xBDx");       // lone surrogate
}

TEST(String, SubstringsClampToTheText)
{
    CString s(u"abcdef");
    EXPECT_EQ(s.Left(2), u"ab");
    EXPECT_EQ(s.Left(99), u"abcdef");
    EXPECT_EQ(s.Right(2), u"ef");
    EXPECT_EQ(s.Mid(4), u"ef");
    EXPECT_EQ(s.Mid(10), u"");
    EXPECT_EQ(s.Mid(-3, 2), u"ab");
    EXPECT_EQ(s.GetAt(6), 0);
    EXPECT_EQ(s.Find(u'z'), -1);
    EXPECT_EQ(s.Find(u"cd"), 2);
    EXPECT_EQ(s.Find(u"cd", 3), -1);
    EXPECT_EQ(s.ReverseFind(u'a'), 0);
}

TEST(String, TrimAndCase)
{
    CString s(u" \t x y \r\n");
    EXPECT_EQ(s.Trim(), u"x y");
    CString bom(u"\uFEFFa ");
    EXPECT_EQ(bom.Trim(), u"\uFEFFa");  // the byte-order mark is not white space
    CString mixed(u"ÄbC.JPG Ω");
    EXPECT_EQ(mixed.MakeLower(), u"äbc.jpg ω");
    EXPECT_EQ(mixed.MakeUpper(), u"ÄBC.JPG Ω");
    EXPECT_EQ(CString(u"Arial").CompareNoCase(u"ARIAL"), 0);
    EXPECT_LT(CString(u"a").CompareNoCase(u"ab"), 0);
}

TEST(String, ReplaceAndRemove)
{
    CString s(u"$ID$ and #$ID$");
    EXPECT_EQ(s.Replace(u"$ID$", u"ordalen1"), 2);
    EXPECT_EQ(s, u"ordalen1 and #ordalen1");
    CString t(u"a;b;;");
    EXPECT_EQ(t.TrimRight(u';'), u"a;b");
    EXPECT_EQ(t.Remove(u';'), 1);
    EXPECT_EQ(t, u"ab");
}

// The ASCII runs are widened sixteen bytes at a time: a multi-byte or broken sequence at
// every offset of a block, after and before ASCII runs of every length, decodes as it does
// on its own.
TEST(String, FromUtf8GivesTheSameTextWhereverASequenceFallsInABlock)
{
    const std::pair<std::string, std::u16string> sequences[] = {
        {"\xC3\xA9", u"\u00E9"}, {"\xE2\x80\xA8", u"\u2028"}, {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xFF", u"\uFFFD"}, {"\xE2\x82", u"\uFFFD"}, {"\xC3", u"\uFFFD"}};
    for (const auto& [utf8, utf16] : sequences) {
        for (size_t nBefore = 0; nBefore < 34; ++nBefore) {
            for (size_t nAfter : {0, 1, 15, 16, 17}) {
                std::string text = std::string(nBefore, 'a') + utf8 + std::string(nAfter, 'z');
                std::u16string expected = std::u16string(nBefore, u'a') + utf16 + std::u16string(nAfter, u'z');
                EXPECT_EQ(CString::FromUtf8(text).Str(), expected) << nBefore << " before, " << nAfter << " after";
            }
        }
    }
}

// The length is counted eight units at a time from an aligned address: texts of every length
// at every start, flush against the end of their allocation.
TEST(String, TextLengthAtEveryStartAndLength)
{
    for (size_t nStart = 0; nStart < 9; ++nStart) {
        for (size_t nLength = 0; nLength < 80; ++nLength) {
            std::unique_ptr<char16_t[]> buffer(new char16_t[nStart + nLength + 1]);
            for (size_t i = 0; i < nStart + nLength; ++i) buffer[i] = static_cast<char16_t>(u'a' + i % 26);
            buffer[nStart + nLength] = 0;
            EXPECT_EQ(TextLength(buffer.get() + nStart), nLength) << nStart << " " << nLength;
        }
    }
    EXPECT_EQ(TextLength(nullptr), 0u);
}
