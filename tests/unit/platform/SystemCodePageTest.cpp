#include <gtest/gtest.h>

#include <string>

#include "platform/AnsiCodePage.h"
#include "platform/SystemCodePage.h"

// The test machines' code page is Windows-1252 (natively by choice, under Wine by its locale).
TEST(SystemCodePage, DecodesEveryByteAtEveryPositionOfALongText)
{
    const std::string base = "Concert;2024-05-01;9:30 PM;;11:00 PM;#336699;";
    for (unsigned char high : {0x80, 0x81, 0x9F, 0xA0, 0xE9, 0xFF}) {
        for (size_t i = 0; i <= base.size(); ++i) {
            std::string text = base.substr(0, i) + static_cast<char>(high) + base.substr(i);
            EXPECT_EQ(SystemAnsiToText(text.data(), text.size()), AnsiToUnicode(text.data(), text.size()))
                << "byte " << int(high) << " at " << i;
        }
    }
    EXPECT_EQ(SystemAnsiToText("", 0), CString());
}
