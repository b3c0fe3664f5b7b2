#include "codegen/OptionsStyleSheet.h"

#include "core/TextFunctions.h"

namespace {

// The rules that make each event a block under the stacking width: the date line, then the
// time and the title, each cell as wide as the object; the header row only for screen readers.
CString StackedRules(const CSettings& settings)
{
    const CString strBorder = FormatColor(settings.m_crBorder);
    CString s;
    s += u"#$ID$ table, #$ID$ caption, #$ID$ tbody, #$ID$ tr, #$ID$ th.date, #$ID$ td, #$ID$ td.time\r\n";
    s += u"{\r\n";
    s += u"   display: block;\r\n";
    s += u"   width: auto;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ thead\r\n";
    s += u"{\r\n";
    s += VisuallyHiddenDeclarations();
    s += u"}\r\n";
    s += u"#$ID$ .table-bordered > tbody > tr > th, #$ID$ .table-bordered > tbody > tr > td\r\n";
    s += u"{\r\n";
    s += u"   border: 0;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ tbody\r\n";
    s += u"{\r\n";
    s += u"   border-top: 1px solid " + strBorder + u";\r\n";
    s += u"}\r\n";
    s += u"#$ID$ th.date .dayofmonth, #$ID$ th.date .dayofweek, #$ID$ th.date .monthyear\r\n";
    s += u"{\r\n";
    s += u"   display: inline;\r\n";
    s += u"   float: none;\r\n";
    s += u"   width: auto;\r\n";
    s += u"   margin: 0;\r\n";
    s += u"   font-size: inherit;\r\n";
    s += u"   line-height: inherit;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ th.date\r\n";
    s += u"{\r\n";
    s += u"   font-weight: bold;\r\n";
    s += u"}\r\n";
    // Over the padding of the table's cells: the date line and the time close to the title.
    s += u"#$ID$ .table > tbody > tr > th.date, #$ID$ .table > tbody > tr > td.time\r\n";
    s += u"{\r\n";
    s += u"   padding-bottom: 0;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ td.time\r\n";
    s += u"{\r\n";
    s += u"   font-size: 0.85em;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .table > tbody > tr > td.time + td\r\n";
    s += u"{\r\n";
    s += u"   padding-top: 0.2em;\r\n";
    s += u"}\r\n";
    return s;
}

void AppendIndented(CString& s, const CString& strRules, const char16_t* pszIndent)
{
    size_t nStart = 0;
    const std::u16string_view text = strRules.View();
    for (size_t nEnd = text.find(u'\n'); nEnd != std::u16string_view::npos; nEnd = text.find(u'\n', nStart)) {
        s += pszIndent;
        s += text.substr(nStart, nEnd + 1 - nStart);
        nStart = nEnd + 1;
    }
}

}  // namespace

CString VisuallyHiddenDeclarations()
{
    CString s;
    s += u"   position: absolute !important;\r\n";
    s += u"   width: 1px !important;\r\n";
    s += u"   height: 1px !important;\r\n";
    s += u"   padding: 0 !important;\r\n";
    s += u"   margin: -1px !important;\r\n";
    s += u"   overflow: hidden !important;\r\n";
    s += u"   clip: rect(0, 0, 0, 0) !important;\r\n";
    s += u"   white-space: nowrap !important;\r\n";
    s += u"   border: 0 !important;\r\n";
    return s;
}

CString OptionsStyleRules(const CSettings& settings, const CPageOptions& options)
{
    const CString strBackground = FormatColor(settings.m_crBackground);
    CString s;
    s += u"#$ID$ .colour\r\n";
    s += u"{\r\n";
    s += u"   display: inline-block;\r\n";
    s += u"   width: 0.75em;\r\n";
    s += u"   height: 0.75em;\r\n";
    s += u"   margin-right: 0.4em;\r\n";
    s += u"   border: 1px solid rgba(0, 0, 0, 0.3);\r\n";
    s += u"   vertical-align: baseline;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .description\r\n";
    s += u"{\r\n";
    s += u"   margin-top: 0.25em;\r\n";
    s += u"   font-size: 0.85em;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ td[colspan=\"3\"]\r\n";
    s += u"{\r\n";
    s += u"   text-align: center;\r\n";
    s += u"   font-style: italic;\r\n";
    s += u"}\r\n";
    // A row or date the search hides stays hidden whatever display the rules below give it.
    s += u"#$ID$ [hidden]\r\n";
    s += u"{\r\n";
    s += u"   display: none !important;\r\n";
    s += u"}\r\n";
    // Text only screen readers read: the caption made of the event column's label, a marker's colour.
    s += u"#$ID$ .visually-hidden\r\n";
    s += u"{\r\n";
    s += VisuallyHiddenDeclarations();
    s += u"}\r\n";
    // The caption and the search box stand outside the table's box: the table's background under them too.
    s += u"#$ID$ caption, #$ID$ .search\r\n";
    s += u"{\r\n";
    s += u"   background: " + strBackground + u";\r\n";
    s += u"   text-align: left;\r\n";
    s += u"   padding: " + FormatInt(settings.m_nPadding) + u"px;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .search input\r\n";
    s += u"{\r\n";
    s += u"   font: inherit;\r\n";
    s += u"   max-width: 100%;\r\n";
    s += u"}\r\n";
    // The date's cell is a header of its group, looking as the plain date cell does.
    s += u"#$ID$ th.date\r\n";
    s += u"{\r\n";
    s += u"   font-weight: normal;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ .date .dayofweek, #$ID$ .date .monthyear\r\n";
    s += u"{\r\n";
    s += u"   display: block;\r\n";
    s += u"}\r\n";
    // A long word or address breaks instead of widening the table past its box.
    s += u"#$ID$ td, #$ID$ caption\r\n";
    s += u"{\r\n";
    s += u"   overflow-wrap: anywhere;\r\n";
    s += u"}\r\n";
    s += u"#$ID$ a:focus-visible, #$ID$ input:focus-visible\r\n";
    s += u"{\r\n";
    s += u"   outline: 2px solid currentColor;\r\n";
    s += u"   outline-offset: 2px;\r\n";
    s += u"}\r\n";
    const int nStack = options.Number("stack");
    if (nStack > 0) {
        const CString strRules = StackedRules(settings);
        const CString strWidth = FormatInt(nStack);
        s += u"#$ID$\r\n";
        s += u"{\r\n";
        s += u"   container-type: inline-size;\r\n";
        s += u"}\r\n";
        s += u"@container (max-width: " + strWidth + u"px)\r\n";
        s += u"{\r\n";
        AppendIndented(s, strRules, u"   ");
        s += u"}\r\n";
        // A browser without container queries stacks by the window's width instead.
        s += u"@supports not (container-type: inline-size)\r\n";
        s += u"{\r\n";
        s += u"   @media (max-width: " + strWidth + u"px)\r\n";
        s += u"   {\r\n";
        AppendIndented(s, strRules, u"      ");
        s += u"   }\r\n";
        s += u"}\r\n";
    }
    // On paper: the author's colours only, each link's address after it, a date's events on one
    // page, and nothing a reader can only use on the screen.
    s += u"@media print\r\n";
    s += u"{\r\n";
    s += u"   #$ID$ .search, #$ID$ .calendar, #$ID$ .subscribe\r\n";
    s += u"   {\r\n";
    s += u"      display: none !important;\r\n";
    s += u"   }\r\n";
    s += u"   #$ID$ table, #$ID$ caption, #$ID$ .colour\r\n";
    s += u"   {\r\n";
    s += u"      -webkit-print-color-adjust: exact;\r\n";
    s += u"      print-color-adjust: exact;\r\n";
    s += u"   }\r\n";
    s += u"   #$ID$ thead, #$ID$ tbody, #$ID$ tr, #$ID$ th, #$ID$ td, #$ID$ a\r\n";
    s += u"   {\r\n";
    s += u"      background: none;\r\n";
    s += u"   }\r\n";
    s += u"   #$ID$ tbody\r\n";
    s += u"   {\r\n";
    s += u"      break-inside: avoid;\r\n";
    s += u"   }\r\n";
    s += u"   #$ID$ a[href^=\"http://\" i]::after, #$ID$ a[href^=\"https://\" i]::after\r\n";
    s += u"   {\r\n";
    s += u"      content: \" (\" attr(href) \")\";\r\n";
    s += u"   }\r\n";
    s += u"}\r\n";
    return s;
}
