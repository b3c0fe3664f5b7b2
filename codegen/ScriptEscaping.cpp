#include "codegen/ScriptEscaping.h"

namespace {

// The escape of one code unit inside a JavaScript string literal, or null when it stays.
const char16_t* JsEscape(char16_t ch)
{
    switch (ch) {
    case u'\\': return u"\\\\";
    case u'\'': return u"\\'";
    case u'\r': return u"\\r";
    case u'\n': return u"\\n";
    case u'<': return u"\\x3C";
    case u'\u2028': return u"\\u2028";
    case u'\u2029': return u"\\u2029";
    default: return nullptr;
    }
}


CString EscapeWithBackslash(const CString& text, std::u16string_view special)
{
    std::u16string out;
    out.reserve(text.Str().size());
    for (char16_t ch : text.Str()) {
        if (special.find(ch) != std::u16string_view::npos) out += u'\\';
        out += ch;
    }
    return CString(std::move(out));
}

}  // namespace

size_t JsStringContentLength(std::u16string_view text)
{
    size_t n = text.size();
    for (char16_t ch : text)
        if (const char16_t* pszEscape = JsEscape(ch)) n += std::char_traits<char16_t>::length(pszEscape) - 1;
    return n;
}

void AppendJsStringContent(std::u16string& out, std::u16string_view text)
{
    size_t nStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t* pszEscape = JsEscape(text[i]);
        if (!pszEscape) continue;
        out.append(text, nStart, i - nStart);
        out += pszEscape;
        nStart = i + 1;
    }
    out.append(text, nStart, std::u16string_view::npos);
}

CString PhpSingleQuotedContent(const CString& text) { return EscapeWithBackslash(text, u"\\'"); }

CString PhpDoubleQuotedContent(const CString& text) { return EscapeWithBackslash(text, u"\\\"$"); }
