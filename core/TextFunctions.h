// Small text helpers shared by the generators and the property pages.
#pragma once

#include <string_view>

#include "platform/String.h"

// Decimal text of the value, "-" for negatives, no padding.
CString FormatInt(int nValue);
// "#RRGGBB" in upper-case hexadecimal from a 0x00BBGGRR value; the top byte is ignored.
CString FormatColor(int crColor);
// The 0x00BBGGRR value of "#RRGGBB" (hexadecimal digits in either case); false (crColor
// untouched) for any other text.
bool ParseColor(std::u16string_view svText, int& crColor);
// Field nIndex of the text cut at chSeparator; empty when the text has fewer fields or is null.
CString ExtractField(const char16_t* pszText, int nIndex, char16_t chSeparator);
// The wide-text-to-integer conversion: leading white space, an optional sign, digits; 0 without digits.
int TextToInt(const char16_t* pszText);
