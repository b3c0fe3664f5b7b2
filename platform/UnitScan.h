// Scanning text a block of sixteen bytes at a time: the readers and writers of large texts
// (the site tree, the event script, the page writer, the code page conversion) skip the
// blocks that hold nothing of interest and look at the rest one unit at a time.
//
// Both targets are x86-64, which always has SSE2, and little-endian: a block loaded from
// memory holds its units in text order.
#pragma once

#include <cstddef>

#if !defined(__SSE2__)
#error "the text scanners need SSE2, which every x86-64 target has"
#endif
#include <emmintrin.h>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the byte and text readers assume little-endian order");

// Sixteen bytes from p, not necessarily aligned.
inline __m128i LoadBlock(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }

// All ones in each 16-bit unit of w that equals ch.
inline __m128i UnitsEqual(__m128i w, char16_t ch) { return _mm_cmpeq_epi16(w, _mm_set1_epi16(static_cast<short>(ch))); }

// All ones in each 16-bit unit of w above ch (as unsigned numbers).
inline __m128i UnitsAbove(__m128i w, char16_t ch)
{
    const __m128i bias = _mm_set1_epi16(-0x8000);
    return _mm_cmpgt_epi16(_mm_sub_epi16(w, bias), _mm_sub_epi16(_mm_set1_epi16(static_cast<short>(ch)), bias));
}

// The position of the first block at or after i, among the units [i, nEnd) of p, in which
// hits(block) marks a unit (returns a block with some bit set), or of the tail shorter than a
// block; blocks without a mark are skipped whole. Units are char16_t (eight to a block) or
// bytes (sixteen). The caller finishes from there one unit at a time.
template <class Unit, class Hits>
inline size_t SkipPlainBlocks(const Unit* p, size_t i, size_t nEnd, const Hits& hits)
{
    const size_t kUnits = sizeof(__m128i) / sizeof(Unit);
    while (nEnd - i >= kUnits && _mm_movemask_epi8(hits(LoadBlock(p + i))) == 0) i += kUnits;
    return i;
}
