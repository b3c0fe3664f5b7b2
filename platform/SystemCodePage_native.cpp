#include "platform/SystemCodePage.h"

#include <algorithm>
#include <string>

#include "platform/AnsiCodePage.h"
#include "platform/UnitScan.h"

// Windows-1252 (AnsiToUnicode, one code unit per byte), sixteen bytes at a time: every byte
// but 80 to 9F is its own code point, so a block without those is only widened. Local CSV
// files run to hundreds of megabytes.
void SystemAnsiToText(const char* pBytes, size_t nBytes, std::u16string& text)
{
    text.resize(nBytes);
    const __m128i zero = _mm_setzero_si128();
    // Bytes 80 to 9F are -128 to -97 as signed bytes.
    auto controls = [](__m128i b) { return _mm_cmplt_epi8(b, _mm_set1_epi8(-96)); };
    size_t i = 0;
    for (;;) {
        size_t nPlain = SkipPlainBlocks(pBytes, i, nBytes, controls);
        for (; i < nPlain; i += 16) {
            __m128i b = LoadBlock(pBytes + i);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&text[i]), _mm_unpacklo_epi8(b, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&text[i + 8]), _mm_unpackhi_epi8(b, zero));
        }
        // A block with such bytes, or the tail shorter than a block, a byte at a time.
        size_t nEnd = std::min(nBytes, i + 16);
        for (; i < nEnd; ++i) {
            unsigned char ch = static_cast<unsigned char>(pBytes[i]);
            text[i] = ch < 0x80 ? ch : AnsiCharToUnicode(ch);
        }
        if (i == nBytes) break;
    }
}

CString SystemAnsiToText(const char* pBytes, size_t nBytes)
{
    std::u16string text;
    SystemAnsiToText(pBytes, nBytes, text);
    return CString(std::move(text));
}

bool SystemAnsiByteTable(char16_t* pTable)
{
    for (int b = 0; b < 256; ++b) pTable[b] = b < 0x80 ? static_cast<char16_t>(b) : AnsiCharToUnicode(static_cast<unsigned char>(b));
    return true;
}
