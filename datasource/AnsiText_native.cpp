#include "datasource/AnsiText.h"

namespace {

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes map to the C1 controls, as Windows does.
const char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

CString AnsiToText(const char* pBytes, size_t nBytes)
{
    std::u16string text(nBytes, u'\0');
    for (size_t i = 0; i < nBytes; ++i) {
        unsigned char b = static_cast<unsigned char>(pBytes[i]);
        text[i] = (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : static_cast<char16_t>(b);
    }
    return CString(std::move(text));
}
