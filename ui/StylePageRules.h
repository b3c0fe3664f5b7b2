// The Style page's rules that need no window: the font size list and which
// entries the page selects for the stored font family and sizes.
#pragma once

#include "platform/String.h"
#include "platform/StringArray.h"

// The sizes both size combos offer, in order.
constexpr int kFontSizeCount = 35;
extern const int kFontSizes[kFontSizeCount];

// The entry of the size list equal to nSize; -1 for a size the list lacks.
int FontSizeIndex(int nSize);

// The family entry the page selects for strFontName: the first entry that
// begins with it without regard to case; else the first entry after the first
// one that begins with "Arial" (wrapping round to the first entry); -1 when
// neither exists.
int FontFamilyIndex(const CStringArray& entries, const CString& strFontName);

// The spin ranges (lowest, highest) of the four number boxes.
struct CSpinRange {
    int nLower;
    int nUpper;
};
constexpr CSpinRange kBorderWidthRange{0, 99};
constexpr CSpinRange kPaddingRange{0, 100};
constexpr CSpinRange kColumnWidthRange{0, 999};
