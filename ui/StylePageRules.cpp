#include "ui/StylePageRules.h"

const int kFontSizes[kFontSizeCount] = {
    6,  7,  8,  9,  10, 11, 12,  13,  14,  15,  16,  18,  20,  22,  24,  26,  28,  32,
    36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160,
};

int FontSizeIndex(int nSize)
{
    for (int i = 0; i < kFontSizeCount; ++i)
        if (kFontSizes[i] == nSize) return i;
    return -1;
}

namespace {

bool BeginsWithNoCase(const CString& strEntry, const CString& strPrefix)
{
    return strEntry.GetLength() >= strPrefix.GetLength() &&
           strEntry.Left(strPrefix.GetLength()).CompareNoCase(strPrefix) == 0;
}

}  // namespace

int FontFamilyIndex(const CStringArray& entries, const CString& strFontName)
{
    int nCount = entries.GetSize();
    for (int i = 0; i < nCount; ++i)
        if (BeginsWithNoCase(entries[i], strFontName)) return i;
    // The fallback search starts after the first entry and wraps round to it.
    for (int n = 1; n <= nCount; ++n) {
        int i = n % nCount;
        if (BeginsWithNoCase(entries[i], u"Arial")) return i;
    }
    return -1;
}
