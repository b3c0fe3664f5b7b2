#include "core/TextFunctions.h"

#include <climits>

#include "platform/NumberText.h"

CString FormatInt(int nValue)
{
    char16_t buf[16];
    int n = 16;
    // Work in unsigned arithmetic so that INT_MIN has a magnitude.
    unsigned int u = nValue < 0 ? 0u - static_cast<unsigned int>(nValue) : static_cast<unsigned int>(nValue);
    do {
        buf[--n] = static_cast<char16_t>(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (nValue < 0) buf[--n] = u'-';
    return CString(buf + n, 16 - n);
}

CString FormatColor(int crColor)
{
    static const char16_t kHex[] = u"0123456789ABCDEF";
    unsigned int cr = static_cast<unsigned int>(crColor);
    char16_t buf[7];
    buf[0] = u'#';
    for (int i = 0; i < 3; ++i) {
        unsigned int b = (cr >> (8 * i)) & 0xFF;  // red, green, blue
        buf[1 + 2 * i] = kHex[b >> 4];
        buf[2 + 2 * i] = kHex[b & 0xF];
    }
    return CString(buf, 7);
}

bool ParseColor(std::u16string_view sv, int& crColor)
{
    if (sv.size() != 7 || sv[0] != u'#') return false;
    unsigned int cr = 0;
    for (int i = 0; i < 3; ++i) {  // red, green, blue
        long long nByte;
        if (!ParseInteger(sv.substr(1 + 2 * i, 2), 0, 255, NUMBER_DIGITS_ONLY | NUMBER_HEX_DIGITS, nByte)) return false;
        cr |= static_cast<unsigned int>(nByte) << (8 * i);
    }
    crColor = static_cast<int>(cr);
    return true;
}

CString ExtractField(const char16_t* pszText, int nIndex, char16_t chSeparator)
{
    if (!pszText || nIndex < 0) return CString();
    const char16_t* p = pszText;
    for (int i = 0; i < nIndex; ++i) {
        while (*p && *p != chSeparator) ++p;
        if (!*p) return CString();
        ++p;
    }
    const char16_t* pEnd = p;
    while (*pEnd && *pEnd != chSeparator) ++pEnd;
    return CString(p, static_cast<int>(pEnd - p));
}

int TextToInt(const char16_t* pszText)
{
    if (!pszText) return 0;
    const char16_t* p = pszText;
    while (IsWhiteSpace(*p)) ++p;
    bool bNegative = false;
    if (*p == u'+' || *p == u'-') bNegative = (*p++ == u'-');
    long long n = 0;
    for (; *p >= u'0' && *p <= u'9'; ++p) {
        if (n <= static_cast<long long>(INT_MAX) + 1) n = n * 10 + (*p - u'0');
    }
    if (bNegative) n = -n;
    // Out-of-range values saturate, as the C run time's conversion does.
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}
