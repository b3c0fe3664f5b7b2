// The style sheet scoped to the object's element.
#include "codegen/StyleSheet.h"

#include "codegen/CalendarStyleSheet.h"
#include "codegen/OptionsScript.h"
#include "codegen/OptionsStyleSheet.h"
#include "codegen/ScriptEscaping.h"

#include "core/TextFunctions.h"

namespace {

struct CPointsToPx {
    int nMaxPoints;  // the first row whose bound the size does not exceed applies
    const char16_t* pszPx;
};

const CPointsToPx kPointsToPx[] = {
    {6, u"8"},     {7, u"9.3"},   {8, u"11"},    {9, u"12"},    {10, u"13"},   {11, u"15"},   {12, u"16"},
    {13, u"17"},   {14, u"19"},   {15, u"20"},   {16, u"21"},   {18, u"24"},   {20, u"27"},   {22, u"29"},
    {24, u"32"},   {26, u"35"},   {28, u"37"},   {32, u"43"},   {36, u"48"},   {40, u"53"},   {48, u"64"},
    {56, u"75"},   {64, u"85"},   {72, u"96"},   {80, u"107"},  {88, u"117"},  {96, u"128"},  {104, u"139"},
    {112, u"149"}, {120, u"160"}, {128, u"171"}, {136, u"181"}, {144, u"192"}, {152, u"203"}, {160, u"213"},
};

}  // namespace

CString FontSizeToPx(int nPoints)
{
    for (const CPointsToPx& row : kPointsToPx)
        if (nPoints <= row.nMaxPoints) return CString(row.pszPx);
    return CString(u"12");  // sizes above the largest offered one fall back to the body size
}

CString CssStringContent(const CString& strText)
{
    CString strOut;
    strOut.Preallocate(strText.GetLength());
    for (char16_t ch : strText.View()) {
        switch (ch) {
        case u'\'':
        case u'\\':
            strOut += u'\\';
            strOut += ch;
            break;
        // A raw line break ends a CSS string; the blank ends the hex escape.
        case u'\n': strOut += u"\\A "; break;
        case u'\r': strOut += u"\\D "; break;
        case u'\f': strOut += u"\\C "; break;
        // The sheet sits in a <style> element, which "</style" would close.
        case u'<': strOut += u"\\3C "; break;
        default: strOut += ch; break;
        }
    }
    return WithoutPlaceholder(strOut, u"\\24 ");
}

CString ScopedStyleSheet(const CSettings& settings)
{
    const CString strBorder = FormatColor(settings.m_crBorder);
    const CString strDayPx = FontSizeToPx(settings.m_nDayFontSize);
    CString s;
    s += u"#$ID$\r\n";
    s += u"{\r\n";
    s += u"   color: " + FormatColor(settings.m_crText) + u";\r\n";
    s += u"   font-family: '" + CssStringContent(settings.m_strFontName) + u"';\r\n";
    s += u"   font-size: " + FontSizeToPx(settings.m_nFontSize) + u"px;\r\n";
    if (settings.m_bOverflowHidden != 0) s += u"   overflow: hidden;\r\n";
    s += u"   vertical-align: top;\r\n";
    s += u"   width: 100%;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ *, #$ID$ *::after, #$ID$ *::before\r\n";
    s += u"{\r\n";
    s += u"   box-sizing: border-box;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ table\r\n";
    s += u"{\r\n";
    s += u"   background: " + FormatColor(settings.m_crBackground) + u";\r\n";
    s += u"   border: 1px solid " + strBorder + u";\r\n";
    s += u"   border-spacing: 0;\r\n";
    s += u"   border-collapse: collapse;\r\n";
    s += u"   width: 100%;\r\n";
    s += u"   max-width: 100%;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .table > thead:first-child > tr:first-child > th,\r\n";
    s += u"#$ID$ .table > thead:first-child > tr:first-child > td\r\n";
    s += u"{\r\n";
    s += u"   border-top: 0;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .table-bordered > thead > tr > th,\r\n";
    s += u"#$ID$ .table-bordered > thead > tr > td\r\n";
    s += u"{\r\n";
    s += u"   border-bottom-width: 2px;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .table-bordered > thead > tr > th,\r\n";
    s += u"#$ID$ .table-bordered > tbody > tr > th,\r\n";
    s += u"#$ID$ .table-bordered > thead > tr > td,\r\n";
    s += u"#$ID$ .table-bordered > tbody > tr > td\r\n";
    s += u"{\r\n";
    s += u"   border: 1px solid " + strBorder + u";\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .table > thead > tr > th \r\n";
    s += u"{\r\n";
    s += u"   vertical-align: bottom;\r\n";
    s += u"   border-bottom: 2px solid " + strBorder + u";\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .table > thead > tr > th,\r\n";
    s += u"#$ID$ .table > tbody > tr > th,\r\n";
    s += u"#$ID$ .table > thead > tr > td,\r\n";
    s += u"#$ID$ .table > tbody > tr > td\r\n";
    s += u"{\r\n";
    s += u"   padding: " + FormatInt(settings.m_nPadding) + u"px;\r\n";
    s += u"   line-height: 1.42857143;\r\n";
    s += u"   vertical-align: top;\r\n";
    s += u"   border-top: 1px solid " + strBorder + u";\r\n";
    s += u"}\r\n";
    s += u"#$ID$ th\r\n";
    s += u"{\r\n";
    s += u"   text-align: left;\r\n";
    s += u"   padding: 0;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ td\r\n";
    s += u"{\r\n";
    s += u"   padding: 0;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .date\r\n";
    s += u"{\r\n";
    s += u"   width: " + FormatInt(settings.m_nDateColumnWidth) + u"px;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .date .dayofmonth\r\n";
    s += u"{\r\n";
    s += u"   width: 1.2em;\r\n";
    s += u"   font-size: " + strDayPx + u"px;\r\n";
    s += u"   line-height: " + strDayPx + u"px;\r\n";
    s += u"   float: left;\r\n";
    s += u"   text-align: right;\r\n";
    s += u"   margin-right: 10px; \r\n";
    s += u"}\r\n";
    s += u"#$ID$ .date .monthyear\r\n";
    s += u"{\r\n";
    s += u"   font-size: 0.75em;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .time\r\n";
    s += u"{\r\n";
    s += u"   width: " + FormatInt(settings.m_nTimeColumnWidth) + u"px;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ a\r\n";
    s += u"{\r\n";
    s += u"   color: inherit;\r\n";
    s += u"   text-decoration: none;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ a:hover\r\n";
    s += u"{\r\n";
    s += u"   color: inherit;\r\n";
    s += u"   text-decoration: underline;\r\n";
    s += u"}\r\n";
    const CPageOptions options = CPageOptions::Parse(settings.m_strExtra);
    if (TakesOptionsPath(options)) s += OptionsStyleRules(settings, options);
    s += CalendarStyleRules(settings);
    return s;
}
