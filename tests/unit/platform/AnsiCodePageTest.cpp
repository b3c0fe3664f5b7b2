#include <gtest/gtest.h>

#include "platform/AnsiCodePage.h"

TEST(AnsiCodePage, AsciiAndLatin1BytesKeepTheirValues)
{
    EXPECT_EQ(AnsiToUnicode("Caf\xE9 \xFF\xA0!", 8), CString(u"Caf\u00E9 \u00FF\u00A0!"));
}

TEST(AnsiCodePage, HighControlRangeDecodesAsWindows1252)
{
    const char bytes[] = "\x80\x85\x8A\x91\x92\x93\x94\x96\x97\x99\x9F";
    EXPECT_EQ(AnsiToUnicode(bytes, sizeof(bytes) - 1),
              CString(u"\u20AC\u2026\u0160\u2018\u2019\u201C\u201D\u2013\u2014\u2122\u0178"));
}

TEST(AnsiCodePage, UndefinedBytesBecomeC1Controls)
{
    EXPECT_EQ(AnsiToUnicode("\x81\x8D\x8F\x90\x9D", 5), CString(u"\u0081\u008D\u008F\u0090\u009D"));
}

TEST(AnsiCodePage, KeepsNulBytesAndAcceptsEmptyInput)
{
    EXPECT_EQ(AnsiToUnicode("a\0b", 3).GetLength(), 3);
    EXPECT_TRUE(AnsiToUnicode(nullptr, 5).IsEmpty());
    EXPECT_TRUE(AnsiToUnicode("x", 0).IsEmpty());
}
