// Escaping of setting and event texts for the literals the generators write.
#pragma once

#include <string>
#include <string_view>

#include "platform/String.h"

// The element id's placeholder: the host replaces it, wherever it stands in the page's texts,
// with the object's element id. No setting and no event text may write it: each writer below
// writes the "$" that would begin it in the escape of its own context.
constexpr std::u16string_view kPlaceholder = u"$ID$";
// True when the placeholder begins at i of the text.
bool IsPlaceholderAt(std::u16string_view text, size_t i);
// The text with every "$" that begins the placeholder (overlapping ones too) written as
// pszDollar; the text itself when it holds none.
CString WithoutPlaceholder(const CString& text, const char16_t* pszDollar);

// The escape AppendJsStringContent writes for one code unit, or null when the unit stays.
const char16_t* JsStringEscape(char16_t ch);
// Every code unit JsStringEscape escapes.
extern const std::u16string_view kJsEscapedUnits;
// Code units that AppendJsStringContent adds to the text's own length by escaping.
size_t JsEscapeExtraLength(std::u16string_view text);
// Appends the text as the content of a JavaScript string literal between apostrophes:
// backslash, apostrophe, CR, LF, U+2028 and U+2029 are escaped, and "<" too so that
// no "</script>" or "<!--" can appear in the script element, and the "$" that begins the
// placeholder as "\x24". Other text is appended unchanged.
void AppendJsStringContent(std::u16string& out, std::u16string_view text);

// A server-side page is PHP: wherever a setting or a value is written into it, "<?" would open
// PHP code (with short tags on, "<?" alone does). Each writer below keeps "<" from standing before
// "?", changing no other byte.

// The text as the content of a PHP single-quoted literal: backslash and apostrophe escaped, and
// the literal closed and opened again between "<" and "?" ('<' . '?'), which PHP joins again, and
// after the "$" that begins the placeholder.
CString PhpSingleQuotedContent(const CString& text);
// The text as the content of a PHP double-quoted string: backslash, double quote and
// dollar sign escaped, so it neither ends the string nor interpolates a variable, and a "<"
// before "?" written as "\x3C".
CString PhpDoubleQuotedContent(const CString& text);
// Markup as it stands but for "<" before "?", written as the entity "&lt;" (a "<?" is no markup
// HTML knows: it reads it as a comment, which on such a page it never reaches), and the "$"
// that begins the placeholder, written as "&#36;".
CString MarkupWithoutPhpTags(const CString& text);
// Text as HTML text or a quoted attribute value: "&", "<", ">", '"' and "'" as entities, and
// the "$" that begins the placeholder as "&#36;"; no "<" is left to open a tag or PHP code.
CString HtmlTextContent(const CString& text);
