#include "platform/NumberText.h"

#include <climits>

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
