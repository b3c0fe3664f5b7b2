#include "platform/NumberText.h"

#include <climits>
#include <cstdint>

namespace {

int DigitValue(char16_t ch, unsigned nBase)
{
    if (ch >= u'0' && ch <= u'9') return ch - u'0';
    if (nBase == 16 && ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
    if (nBase == 16 && ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
    return -1;
}

}  // namespace

bool ParseInteger(std::u16string_view sv, long long nMin, long long nMax, unsigned nSyntax, long long& rValue)
{
    if (nSyntax & NUMBER_BLANKS) {
        while (!sv.empty() && IsWhiteSpace(sv.front())) sv.remove_prefix(1);
        while (!sv.empty() && IsWhiteSpace(sv.back())) sv.remove_suffix(1);
    }
    size_t i = 0;
    unsigned nBase = (nSyntax & NUMBER_HEX_DIGITS) ? 16 : 10;
    bool bNegative = false;
    if ((nSyntax & NUMBER_HEX_PREFIX) && sv.size() > 2 && sv[0] == u'0' && (sv[1] == u'x' || sv[1] == u'X')) {
        nBase = 16;
        i = 2;
    } else if (!(nSyntax & NUMBER_DIGITS_ONLY) && !sv.empty() &&
               (sv[0] == u'-' || (sv[0] == u'+' && !(nSyntax & NUMBER_NO_PLUS)))) {
        bNegative = sv[0] == u'-';
        i = 1;
    }
    if (i >= sv.size()) return false;
    const long long kLimit = 1LL << 40;
    long long n = 0;
    for (; i < sv.size(); ++i) {
        int nDigit = DigitValue(sv[i], nBase);
        if (nDigit < 0) return false;
        n = n * nBase + nDigit;
        if (n > kLimit) return false;
    }
    if (bNegative) n = -n;
    if (n < nMin || n > nMax) return false;
    rValue = n;
    return true;
}

bool ParseWholeNumber(const CString& strText, int& rValue)
{
    long long n;
    if (!ParseInteger(strText.View(), INT_MIN, INT_MAX, NUMBER_BLANKS, n)) return false;
    rValue = static_cast<int>(n);
    return true;
}

int32_t ReadLeadingHexLong(const char16_t* p)
{
    while (IsWhiteSpace(*p)) ++p;
    bool bNegative = false;
    if (*p == u'+' || *p == u'-') bNegative = *p++ == u'-';
    // "0x" is a prefix only when a digit follows it; otherwise the 0 alone is the number.
    if (p[0] == u'0' && (p[1] == u'x' || p[1] == u'X') && DigitValue(p[2], 16) >= 0) p += 2;
    const uint64_t nLimit = bNegative ? uint64_t{0x80000000u} : uint64_t{0x7FFFFFFFu};
    uint64_t nMagnitude = 0;
    bool bOverflow = false;
    for (int nDigit; (nDigit = DigitValue(*p, 16)) >= 0; ++p) {
        if (bOverflow) continue;
        nMagnitude = nMagnitude * 16 + static_cast<unsigned>(nDigit);
        if (nMagnitude > nLimit) bOverflow = true;
    }
    if (bOverflow) return bNegative ? INT32_MIN : INT32_MAX;
    return bNegative ? static_cast<int32_t>(-static_cast<int64_t>(nMagnitude)) : static_cast<int32_t>(nMagnitude);
}
