// Escaping of setting and event texts for the literals the generators write.
#pragma once

#include <string>
#include <string_view>

#include "platform/String.h"

// The escape AppendJsStringContent writes for one code unit, or null when the unit stays.
const char16_t* JsStringEscape(char16_t ch);
// Every code unit JsStringEscape escapes.
extern const std::u16string_view kJsEscapedUnits;
// Code units that AppendJsStringContent adds to the text's own length by escaping.
size_t JsEscapeExtraLength(std::u16string_view text);
// Appends the text as the content of a JavaScript string literal between apostrophes:
// backslash, apostrophe, CR, LF, U+2028 and U+2029 are escaped, and "<" too so that
// no "</script>" or "<!--" can appear in the script element. Other text is appended unchanged.
void AppendJsStringContent(std::u16string& out, std::u16string_view text);

// The text as the content of a PHP single-quoted literal: backslash and apostrophe escaped.
CString PhpSingleQuotedContent(const CString& text);
// The text as the content of a PHP double-quoted string: backslash, double quote and
// dollar sign escaped, so it neither ends the string nor interpolates a variable.
CString PhpDoubleQuotedContent(const CString& text);
