// Whole numbers written as text: typed into edit boxes, given on command lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/String.h"

// What a number's text may hold beside decimal digits (flags, combined with |).
enum ENumberSyntax : unsigned {
    NUMBER_SIGNED = 0,         // an optional "+" or "-" before the digits
    NUMBER_BLANKS = 1,         // white space before and after
    NUMBER_HEX_PREFIX = 2,     // "0x" or "0X" and hexadecimal digits instead, without a sign
    NUMBER_NO_PLUS = 4,        // "-" only
    NUMBER_DIGITS_ONLY = 8,    // no sign at all
    NUMBER_HEX_DIGITS = 16,    // hexadecimal digits, without a prefix
};

// The number in the text, read as nSyntax allows, when it lies in [nMin, nMax] (a range
// inside plus or minus 2^40). False (rValue untouched) for anything else: no digits,
// another character anywhere, a value out of range.
bool ParseInteger(std::u16string_view svText, long long nMin, long long nMax, unsigned nSyntax, long long& rValue);

// The integer data exchange's rule: optional blanks, an optional sign, decimal digits,
// optional blanks, in int's range. False (rValue untouched) for anything else.
bool ParseWholeNumber(const CString& strText, int& rValue);

// The number at the start of a text as the C run time's wcstol(psz, nullptr, 16) reads it with
// a 32-bit long: blanks, an optional sign, an optional "0x" (only where a digit follows it),
// hexadecimal digits up to the first other character; 0 without digits, the nearest limit
// when the number is too large.
int32_t ReadLeadingHexLong(const char16_t* psz);
