#include "platform/SystemCodePage.h"

#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/AnsiCodePage.h"

// Windows-1252 (AnsiToUnicode, one code unit per byte), with bytes below 0x80 widened
// sixteen at a time: local CSV files run to hundreds of megabytes.
CString SystemAnsiToText(const char* pBytes, size_t nBytes)
{
    std::u16string text(nBytes, u'\0');
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= nBytes; i += 16) {
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pBytes + i));
        if (_mm_movemask_epi8(b) != 0) {  // a byte of 0x80 or more: one at a time
            for (size_t j = i; j < i + 16; ++j) text[j] = AnsiCharToUnicode(static_cast<unsigned char>(pBytes[j]));
            continue;
        }
        __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&text[i]), _mm_unpacklo_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&text[i + 8]), _mm_unpackhi_epi8(b, zero));
    }
#endif
    for (; i < nBytes; ++i) text[i] = AnsiCharToUnicode(static_cast<unsigned char>(pBytes[i]));
    return CString(std::move(text));
}
