#include "codegen/ScriptEscaping.h"

#include "platform/UnitScan.h"

namespace {

// The escape of one code unit inside a JavaScript string literal, or null when it stays.
inline const char16_t* JsEscape(char16_t ch)
{
    // Most text is letters and signs above "<": one test for them.
    if (ch > u'<' && ch != u'\\' && ch < u'\u2028') return nullptr;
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

// The text with every "<" that stands before "?" replaced by pszLessThan.
CString WithoutPhpTags(CString text, const char16_t* pszLessThan)
{
    if (text.Find(u"<?") >= 0) text.Replace(u"<?", (CString(pszLessThan) + u"?").GetString());
    return text;
}

}  // namespace

bool IsPlaceholderAt(std::u16string_view text, size_t i) { return text.substr(i, kPlaceholder.size()) == kPlaceholder; }

CString WithoutPlaceholder(const CString& text, const char16_t* pszDollar)
{
    const std::u16string_view sv = text.View();
    if (sv.find(kPlaceholder) == std::u16string_view::npos) return text;
    std::u16string out;
    out.reserve(sv.size() + 8);
    for (size_t i = 0; i < sv.size(); ++i) {
        // Every "$" that begins the placeholder, overlapping ones too ("$ID$ID$").
        if (sv[i] == u'$' && IsPlaceholderAt(sv, i)) out += pszDollar;
        else out += sv[i];
    }
    return CString(std::move(out));
}

namespace {

}  // namespace

namespace {

// Whether any of the eight code units of w is one that AppendJsStringContent escapes: the
// text is scanned a block at a time and only a block with a hit one unit at a time.
inline CScanBlock MayNeedEscape(CScanBlock w)
{
    CScanBlock hit = (w.EqualUnits(u'\\') | w.EqualUnits(u'\'')) | (w.EqualUnits(u'\r') | w.EqualUnits(u'\n'));
    hit = hit | (w.EqualUnits(u'<') | w.EqualUnits(u'$'));
    // U+2028 and U+2029 differ in their lowest bit only.
    return hit | w.AndNot(CScanBlock::FillUnits(1)).EqualUnits(u'\u2028');
}

// The escape of the code unit at i of the text: JsEscape's, and "\x24" for the "$" that begins
// the element id's placeholder, which the host would replace.
inline const char16_t* JsEscapeAt(std::u16string_view text, size_t i)
{
    if (text[i] == u'$') return IsPlaceholderAt(text, i) ? u"\\x24" : nullptr;
    return JsEscape(text[i]);
}

// Position of the first code unit at or after nStart that is escaped, or the text's length.
size_t NextEscape(std::u16string_view text, size_t nStart)
{
    size_t i = SkipPlainBlocks(text.data(), nStart, text.size(), MayNeedEscape);
    while (i < text.size() && !JsEscapeAt(text, i)) ++i;
    return i;
}

}  // namespace

const char16_t* JsStringEscape(char16_t ch) { return JsEscape(ch); }

const std::u16string_view kJsEscapedUnits = u"\\'\r\n<\u2028\u2029";

size_t JsEscapeExtraLength(std::u16string_view text)
{
    size_t n = 0;
    for (size_t i = NextEscape(text, 0); i < text.size(); i = NextEscape(text, i + 1))
        n += std::char_traits<char16_t>::length(JsEscapeAt(text, i)) - 1;
    return n;
}

void AppendJsStringContent(std::u16string& out, std::u16string_view text)
{
    size_t nStart = 0;
    for (;;) {
        size_t i = NextEscape(text, nStart);
        out.append(text, nStart, i - nStart);
        if (i == text.size()) break;
        out += JsEscapeAt(text, i);
        nStart = i + 1;
    }
}

CString PhpSingleQuotedContent(const CString& text)
{
    return WithoutPlaceholder(WithoutPhpTags(EscapeWithBackslash(text, u"\\'"), u"<' . '"), u"$' . '");
}

CString PhpDoubleQuotedContent(const CString& text)
{
    return WithoutPhpTags(EscapeWithBackslash(text, u"\\\"$"), u"\\x3C");
}

CString MarkupWithoutPhpTags(const CString& text)
{
    return WithoutPlaceholder(WithoutPhpTags(text, u"&lt;"), u"&#36;");
}

CString HtmlTextContent(const CString& text)
{
    CString strOut;
    strOut.Preallocate(text.GetLength());
    for (char16_t ch : text.View()) {
        switch (ch) {
        case u'&': strOut += u"&amp;"; break;
        case u'<': strOut += u"&lt;"; break;
        case u'>': strOut += u"&gt;"; break;
        case u'"': strOut += u"&quot;"; break;
        case u'\'': strOut += u"&#39;"; break;
        default: strOut += ch; break;
        }
    }
    return WithoutPlaceholder(strOut, u"&#36;");
}
