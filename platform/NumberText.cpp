#include "platform/NumberText.h"

#include <climits>

bool ParseWholeNumber(const CString& strText, int& rValue)
{
    CString str = strText;
    str.Trim();
    int i = 0;
    bool bNegative = false;
    if (str.GetAt(0) == u'+' || str.GetAt(0) == u'-') {
        bNegative = str.GetAt(0) == u'-';
        ++i;
    }
    if (i >= str.GetLength()) return false;
    long long n = 0;
    for (; i < str.GetLength(); ++i) {
        char16_t ch = str.GetAt(i);
        if (ch < u'0' || ch > u'9') return false;
        n = n * 10 + (ch - u'0');
        if (n > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (bNegative) n = -n;
    if (n < INT_MIN || n > INT_MAX) return false;
    rValue = static_cast<int>(n);
    return true;
}
