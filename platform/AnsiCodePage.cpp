#include "platform/AnsiCodePage.h"

namespace {

// Bytes 80 to 9F; the rest of the code page is Latin-1, equal to its code points.
const char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

char16_t AnsiCharToUnicode(unsigned char ch)
{
    return (ch >= 0x80 && ch < 0xA0) ? kHighControls[ch - 0x80] : static_cast<char16_t>(ch);
}

CString AnsiToUnicode(const char* pch, size_t nLength)
{
    if (!pch || nLength == 0) return CString();
    std::u16string str(nLength, u'\0');
    for (size_t i = 0; i < nLength; ++i) str[i] = AnsiCharToUnicode(static_cast<unsigned char>(pch[i]));
    return CString(std::move(str));
}
