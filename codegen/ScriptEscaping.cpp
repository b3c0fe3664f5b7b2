#include "codegen/ScriptEscaping.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The escape of one code unit inside a JavaScript string literal, or null when it stays.
inline const char16_t* JsEscape(char16_t ch)
{
    // Most text is letters and signs above "<": one test for them.
    if (ch > u'<' && ch != u'\\' && ch < u'\u2028') return nullptr;
    switch (ch) {
    case u'\\': return u"\\\\";
    case u'\'': return u"\\'";
    case u'\r': return u"\\r";
    case u'\n': return u"\\n";
    case u'<': return u"\\x3C";
    case u'\u2028': return u"\\u2028";
    case u'\u2029': return u"\\u2029";
    default: return nullptr;
    }
}


CString EscapeWithBackslash(const CString& text, std::u16string_view special)
{
    std::u16string out;
    out.reserve(text.Str().size());
    for (char16_t ch : text.Str()) {
        if (special.find(ch) != std::u16string_view::npos) out += u'\\';
        out += ch;
    }
    return CString(std::move(out));
}

}  // namespace

namespace {

// Whether any of the next code units (8 with SSE2, else 4) is one that AppendJsStringContent
// escapes: the text is scanned a block at a time and only a block with a hit one unit at a time.
#if defined(__SSE2__)
const size_t kBlock = 8;

inline bool MayNeedEscape(const char16_t* p)
{
    __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(w, _mm_set1_epi16('\\')), _mm_cmpeq_epi16(w, _mm_set1_epi16('\''))),
                               _mm_or_si128(_mm_cmpeq_epi16(w, _mm_set1_epi16('\r')), _mm_cmpeq_epi16(w, _mm_set1_epi16('\n'))));
    hit = _mm_or_si128(hit, _mm_cmpeq_epi16(w, _mm_set1_epi16('<')));
    hit = _mm_or_si128(hit, _mm_cmpeq_epi16(_mm_andnot_si128(_mm_set1_epi16(1), w), _mm_set1_epi16(0x2028)));
    return _mm_movemask_epi8(hit) != 0;
}
#else
const size_t kBlock = 4;
const uint64_t kLaneOnes = 0x0001000100010001ull;
const uint64_t kLaneTops = 0x8000800080008000ull;

// A lane equal to v makes (x - 1) & ~x set its top bit, where x is the lane XOR v.
inline uint64_t LanesEqual(uint64_t w, uint16_t v)
{
    uint64_t x = w ^ (kLaneOnes * v);
    return (x - kLaneOnes) & ~x & kLaneTops;
}

inline bool MayNeedEscape(const char16_t* p)
{
    uint64_t w;
    std::memcpy(&w, p, sizeof(w));
    return (LanesEqual(w, u'\\') | LanesEqual(w, u'\'') | LanesEqual(w, u'\r') | LanesEqual(w, u'\n') |
            LanesEqual(w, u'<') | LanesEqual(w & ~kLaneOnes, 0x2028)) != 0;
}
#endif

// Position of the first code unit at or after nStart that is escaped, or the text's length.
size_t NextEscape(std::u16string_view text, size_t nStart)
{
    size_t i = nStart;
    while (i + kBlock <= text.size() && !MayNeedEscape(text.data() + i)) i += kBlock;
    while (i < text.size() && !JsEscape(text[i])) ++i;
    return i;
}

}  // namespace

size_t JsEscapeExtraLength(std::u16string_view text)
{
    size_t n = 0;
    for (size_t i = NextEscape(text, 0); i < text.size(); i = NextEscape(text, i + 1))
        n += std::char_traits<char16_t>::length(JsEscape(text[i])) - 1;
    return n;
}

void AppendJsStringContent(std::u16string& out, std::u16string_view text)
{
    size_t nStart = 0;
    for (;;) {
        size_t i = NextEscape(text, nStart);
        out.append(text, nStart, i - nStart);
        if (i == text.size()) break;
        out += JsEscape(text[i]);
        nStart = i + 1;
    }
}

CString PhpSingleQuotedContent(const CString& text) { return EscapeWithBackslash(text, u"\\'"); }

CString PhpDoubleQuotedContent(const CString& text) { return EscapeWithBackslash(text, u"\\\"$"); }
