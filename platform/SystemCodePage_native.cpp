#include "platform/SystemCodePage.h"

#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/AnsiCodePage.h"

// Windows-1252 (AnsiToUnicode, one code unit per byte), sixteen bytes at a time: every byte
// but 80 to 9F is its own code point, so a block without those is only widened. Local CSV
// files run to hundreds of megabytes.
void SystemAnsiToText(const char* pBytes, size_t nBytes, std::u16string& text)
{
    text.resize(nBytes);
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= nBytes; i += 16) {
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pBytes + i));
        // Bytes 80 to 9F are -128 to -97 as signed bytes.
        if (_mm_movemask_epi8(_mm_cmplt_epi8(b, _mm_set1_epi8(-96))) != 0) {
            for (size_t j = i; j < i + 16; ++j) text[j] = AnsiCharToUnicode(static_cast<unsigned char>(pBytes[j]));
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&text[i]), _mm_unpacklo_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&text[i + 8]), _mm_unpackhi_epi8(b, zero));
    }
#endif
    for (; i < nBytes; ++i) {
        unsigned char ch = static_cast<unsigned char>(pBytes[i]);
        text[i] = ch < 0x80 ? ch : AnsiCharToUnicode(ch);
    }
}

CString SystemAnsiToText(const char* pBytes, size_t nBytes)
{
    std::u16string text;
    SystemAnsiToText(pBytes, nBytes, text);
    return CString(std::move(text));
}
