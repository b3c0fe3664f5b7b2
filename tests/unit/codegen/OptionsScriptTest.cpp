// The options path of the page's texts: which options take it, the events array's properties and
// the script and style rules it writes, as whole texts for a few sets of options, with hostile
// option texts and event values escaped for their contexts. Without options the texts stay those
// of the golden tests (EventScriptTest, StyleSheetTest, the module's CSV pages).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/BodyMarkup.h"
#include "codegen/EventScript.h"
#include "codegen/OptionsScript.h"
#include "codegen/StyleSheet.h"
#include "core/DataSourceKind.h"
#include "core/PageOptions.h"
#include "core/TextFunctions.h"
#include "tests/unit/codegen/OptionsScriptText.h"
#include "tests/unit/codegen/ScriptText.h"

namespace {

using ScriptText::kDefaultNames;
using ScriptText::kLorem;
using OptionsScriptText::kOpening;
using ScriptText::Lines;
using OptionsScriptText::BodyAndClosing;
using OptionsScriptText::Element;

CSettings WithExtra(const CString& strExtra)
{
    CSettings x = DefaultSettings();
    x.m_strExtra = strExtra;
    return x;
}

// A value of the option other than its default: a flag set, a number at the end of its range
// away from the default, a text, a choice.
CString OtherValue(const COptionInfo& info)
{
    switch (info.eType) {
    case EOptionType::Flag: return u"1";
    case EOptionType::Number: return FormatInt(CString(info.pszDefault) == FormatInt(info.nMax) ? info.nMin : info.nMax);
    case EOptionType::Text: return u"x";
    case EOptionType::Choice: return CString(info.ppszChoices[1]);
    }
    return CString();
}

// Every option the browser implements takes the path; the iCalendar feed's refresh, read on the
// server only, does not. A new option of the table has to be placed on one side or the other.
TEST(OptionsScript, EveryOptionButTheServersRefreshTakesThePath)
{
    for (const COptionInfo& info : PageOptionTable()) {
        CPageOptions options = CPageOptions::Parse(CString());
        ASSERT_TRUE(options.Set(info.pszKey, OtherValue(info))) << info.pszKey;
        EXPECT_EQ(TakesOptionsPath(options), std::string(info.pszKey) != "refresh") << info.pszKey;
    }
}

TEST(OptionsScript, DefaultsForeignTextsAndValuesThatDoNotFitKeepThePathWithoutOptions)
{
    for (const char16_t* psz : {u"", u"ordalen:1?", u"ordalen:1?upcoming=0&limit=0&empty=&clock=&zone=",
                                u"ordalen:1?limit=abc&upcoming=2&clock=13&colour=yes", u"ordalen:1?refresh=30&future=1",
                                u"upcoming=1&limit=5", u"ordalen:2?upcoming=1", u"xxxxxxxx"}) {
        EXPECT_FALSE(TakesOptionsPath(WithExtra(psz))) << CString(psz).ToUtf8();
    }
}

// Without options every text is the one the page had before, whatever the extra text holds:
// the markup, the style sheet, the script, and the PHP of the server kinds.
TEST(OptionsScript, TextsWithoutBrowserOptionsAreThoseOfAPageWithoutOptions)
{
    for (int nKind : {DS_NONE, DS_CSV_ONLINE, DS_MYSQL_ONLINE, DS_JSON_ONLINE, DS_ICAL_ONLINE}) {
        CSettings plain = DefaultSettings();
        plain.m_nDataSource = nKind;
        for (const char16_t* psz : {u"ordalen:1?upcoming=0&limit=0", u"ordalen:1?future=1", u"foreign text"}) {
            CSettings x = plain;
            x.m_strExtra = psz;
            EXPECT_EQ(EventScript(x, nullptr), EventScript(plain, nullptr)) << nKind;
            EXPECT_EQ(ScopedStyleSheet(x), ScopedStyleSheet(plain)) << nKind;
            EXPECT_EQ(BodyMarkup(x), BodyMarkup(plain)) << nKind;
        }
    }
}

// The refresh changes the iCalendar block's PHP only.
TEST(OptionsScript, RefreshAloneChangesOnlyTheFeedsRefreshMinutes)
{
    CSettings plain = DefaultSettings();
    plain.m_nDataSource = DS_ICAL_ONLINE;
    CSettings x = plain;
    x.m_strExtra = u"ordalen:1?refresh=30";
    CString strExpected = EventScript(plain, nullptr);
    strExpected.Replace(u"   $ical_refresh = 15;\r\n", u"   $ical_refresh = 30;\r\n");
    EXPECT_EQ(EventScript(x, nullptr), strExpected);
    EXPECT_EQ(ScopedStyleSheet(x), ScopedStyleSheet(plain));
}

const CString kSampleEvents = u"   var events = [\r\n" +
                              Element(u"FIRST EVENT", kLorem, u"2023-02-01", u"12:30 PM", u"2023-02-28", u"2:00 PM", u"", nullptr, false) +
                              Element(u"SECOND EVENT", kLorem, u"2023-02-12", u"2:30 PM", u"2023-02-01", u"4:00 PM", u"", nullptr, false) +
                              Element(u"THIRD EVENT", kLorem, u"2023-02-27", u"2:30 PM", u"2023-02-01", u"4:00 PM", u"", nullptr, true) +
                              u"   ];\r\n";

TEST(OptionsScript, UpcomingLimitAndEmptyTextGiveTheWholeScript)
{
    CSettings x = WithExtra(u"ordalen:1?upcoming=1&limit=5&empty=No%20events%20planned");
    EXPECT_EQ(EventScript(x, nullptr), kOpening + kSampleEvents + kDefaultNames +
                                           Lines({
                                               u"   var options =",
                                               u"   {",
                                               u"      upcoming: true,",
                                               u"      limit: 5,",
                                               u"      empty: 'No events planned',",
                                               u"      description: false,",
                                               u"      colour: false,",
                                               u"      range: false,",
                                               u"      allday: '',",
                                               u"      clock: '',",
                                               u"      zone: ''",
                                               u"   };",
                                           }) +
                                           BodyAndClosing());
}

// The colour option adds the colour to the array; empty name settings leave the names to the browser.
TEST(OptionsScript, EveryDisplayOptionWithTheBrowsersNamesGivesTheWholeScript)
{
    CSettings x = WithExtra(u"ordalen:1?description=1&colour=1&range=1&allday=All%20day&clock=12&zone=Europe%2FVienna");
    x.m_strMonthNames = u"";
    x.m_strDayNames = u"";
    const CString strEvents =
        u"   var events = [\r\n" +
        Element(u"FIRST EVENT", kLorem, u"2023-02-01", u"12:30 PM", u"2023-02-28", u"2:00 PM", u"", u"#99CCCC", false) +
        Element(u"SECOND EVENT", kLorem, u"2023-02-12", u"2:30 PM", u"2023-02-01", u"4:00 PM", u"", u"#666699", false) +
        Element(u"THIRD EVENT", kLorem, u"2023-02-27", u"2:30 PM", u"2023-02-01", u"4:00 PM", u"", u"#666699", true) +
        u"   ];\r\n";
    EXPECT_EQ(EventScript(x, nullptr), kOpening + strEvents +
                                           Lines({
                                               u"   var monthNames = null;",
                                               u"   var dayNames = null;",
                                               u"   var options =",
                                               u"   {",
                                               u"      upcoming: false,",
                                               u"      limit: 0,",
                                               u"      empty: '',",
                                               u"      description: true,",
                                               u"      colour: true,",
                                               u"      range: true,",
                                               u"      allday: 'All day',",
                                               u"      clock: '12',",
                                               u"      zone: 'Europe/Vienna'",
                                               u"   };",
                                           }) +
                                           BodyAndClosing());
}

// Option texts and event values that would end a string, close the script element or run script
// are escaped as every string of the script is; in the browser the colour is taken only as
// #RRGGBB, the URL only through the link rule and every text through escapeHtml.
TEST(OptionsScript, HostileOptionTextsAndValuesAreEscapedInTheScript)
{
    const CString strEmpty = u"</script><!-- it's \"q\" \\ \u2028\u2029 $ID$ ${x}";
    const CString strAllDay = u"<img src=x onerror=alert(1)>";
    const CString strZone = u"Europe/Vienna'); alert(1); ('";
    CSettings x = WithExtra(CString::FromUtf8("ordalen:1?colour=1&empty=" + PercentEncode(strEmpty) + "&allday=" +
                                              PercentEncode(strAllDay) + "&zone=" + PercentEncode(strZone)));
    x.m_events.RemoveAll();
    x.m_events.Add(u"</script><b>|2024-05-01|9:00|2024-05-02|10:00|#fff\" onload=alert(1)|javascript:alert(1)|it's \\ $x\u2028");
    x.m_strMonthNames = u"J'an,</script>";
    x.m_strDayNames = u"S\\un";
    const CString strEvents = u"   var events = [\r\n" +
                              Element(u"\\x3C/script>\\x3Cb>", u"it\\'s \\\\ $x\\u2028", u"2024-05-01", u"9:00", u"2024-05-02",
                                      u"10:00", u"javascript:alert(1)", u"#fff\" onload=alert(1)", true) +
                              u"   ];\r\n";
    EXPECT_EQ(EventScript(x, nullptr), kOpening + strEvents +
                                           Lines({
                                               u"   var monthNames = ['J\\'an','\\x3C/script>'];",
                                               u"   var dayNames = ['S\\\\un'];",
                                               u"   var options =",
                                               u"   {",
                                               u"      upcoming: false,",
                                               u"      limit: 0,",
                                               u"      empty: '\\x3C/script>\\x3C!-- it\\'s \"q\" \\\\ \\u2028\\u2029 \\x24ID$ ${x}',",
                                               u"      description: false,",
                                               u"      colour: true,",
                                               u"      range: false,",
                                               u"      allday: '\\x3Cimg src=x onerror=alert(1)>',",
                                               u"      clock: '',",
                                               u"      zone: 'Europe/Vienna\\'); alert(1); (\\''",
                                               u"   };",
                                           }) +
                                           BodyAndClosing());
}

// The server kinds print their rows' columns as they are: their PHP stays, in the function
// around the handler, and the options script follows it. The iCalendar block reads the zone too.
TEST(OptionsScript, ServerKindsKeepTheirBlockBeforeTheOptionsScript)
{
    for (int nKind : {DS_CSV_ONLINE, DS_MYSQL_ONLINE, DS_JSON_ONLINE, DS_ICAL_ONLINE}) {
        CSettings plain = DefaultSettings();
        plain.m_nDataSource = nKind;
        plain.m_strDataUrl = u"events";
        CSettings x = plain;
        x.m_strExtra = u"ordalen:1?description=1&limit=3";
        const CString strPlain = EventScript(plain, nullptr);
        const CString strOptions = EventScript(x, nullptr);
        const int nNames = strPlain.Find(u"   var monthNames = [");
        ASSERT_GT(nNames, 0) << nKind;
        const int nBlock = ScriptText::kOpening.GetLength();
        const int nOptionsNames = nNames - nBlock + kOpening.GetLength();
        EXPECT_EQ(strOptions.Left(kOpening.GetLength()), kOpening) << nKind;
        EXPECT_EQ(strOptions.Mid(kOpening.GetLength(), nNames - nBlock), strPlain.Mid(nBlock, nNames - nBlock)) << nKind;
        EXPECT_EQ(strOptions.Mid(nOptionsNames), kDefaultNames +
                                               Lines({u"   var options =", u"   {", u"      upcoming: false,", u"      limit: 3,",
                                                      u"      empty: '',", u"      description: true,", u"      colour: false,",
                                                      u"      range: false,", u"      allday: '',", u"      clock: '',",
                                                      u"      zone: ''", u"   };"}) +
                                               BodyAndClosing(false, false))
            << nKind;
    }
    CSettings x = DefaultSettings();
    x.m_nDataSource = DS_ICAL_ONLINE;
    x.m_strExtra = u"ordalen:1?zone=Asia%2FTokyo";
    EXPECT_NE(EventScript(x, nullptr).Find(u"   $ical_zone = 'Asia/Tokyo';\r\n"), -1);
}

// A local source's rows walked into the writer carry the path's properties as the list does.
class CWalkedRows : public CLocalEventRows {
public:
    explicit CWalkedRows(std::u16string row) : m_row(std::move(row)) {}
    void ForEach(const std::function<void(std::u16string_view)>& visit) const override { visit(m_row); }
    ERowWalk WalkInto(IEventRowSink& sink, char16_t chSeparator) const override
    {
        std::u16string held = m_row + std::u16string(8, u'\0');
        CEventRowFields<char16_t> fields{held.data(), {}, {}};
        size_t nPos = 0;
        for (int i = 0; i < kEventRowFields; ++i) {
            size_t nEnd = nPos > m_row.size() ? nPos : std::min(m_row.find(chSeparator, nPos), m_row.size());
            fields.starts[i] = std::min(nPos, m_row.size());
            fields.ends[i] = std::min(nEnd, m_row.size());
            nPos = nEnd + 1;
        }
        const std::u16string text = m_row + u"\r\n";
        sink.CountUnits(text.data(), text.size());
        if (!sink.TakeRows()) return ERowWalk::kFailed;
        sink.RowOfUnits(fields);
        return ERowWalk::kWalked;
    }

private:
    std::u16string m_row;
};

TEST(OptionsScript, LocalRowsCarryTheEndDateAndTheColour)
{
    CSettings x = WithExtra(u"ordalen:1?colour=1");
    x.m_nDataSource = DS_CSV_LOCAL;
    x.m_strSeparator = u";";
    const CWalkedRows rows(u"T;2024-01-01;9:00;2024-01-03;10:00;#336699;https://e/;D");
    const CString s = EventScript(x, &rows);
    const CString strArray = u"   var events = [\r\n" +
                             Element(u"T", u"D", u"2024-01-01", u"9:00", u"2024-01-03", u"10:00", u"https://e/", u"#336699", true) +
                             u"   ];\r\n";
    EXPECT_EQ(s.Mid(kOpening.GetLength(), strArray.GetLength()), strArray);
    EXPECT_EQ(s.Mid(kOpening.GetLength() + strArray.GetLength(), kDefaultNames.GetLength()), kDefaultNames);
}

// The rules every page on the options path gains, and the print rules last.
const CString kOptionsRules = Lines({
    u"#$ID$ .colour",
    u"{",
    u"   display: inline-block;",
    u"   width: 0.75em;",
    u"   height: 0.75em;",
    u"   margin-right: 0.4em;",
    u"   border: 1px solid rgba(0, 0, 0, 0.3);",
    u"   vertical-align: baseline;",
    u"}",
    u"#$ID$ .description",
    u"{",
    u"   margin-top: 0.25em;",
    u"   font-size: 0.85em;",
    u"}",
    u"#$ID$ td[colspan=\"3\"]",
    u"{",
    u"   text-align: center;",
    u"   font-style: italic;",
    u"}",
    u"#$ID$ [hidden]",
    u"{",
    u"   display: none !important;",
    u"}",
    u"#$ID$ .visually-hidden",
    u"{",
    u"   position: absolute !important;",
    u"   width: 1px !important;",
    u"   height: 1px !important;",
    u"   padding: 0 !important;",
    u"   margin: -1px !important;",
    u"   overflow: hidden !important;",
    u"   clip: rect(0, 0, 0, 0) !important;",
    u"   white-space: nowrap !important;",
    u"   border: 0 !important;",
    u"}",
    u"#$ID$ caption, #$ID$ .search",
    u"{",
    u"   background: #FFFFFF;",
    u"   text-align: left;",
    u"   padding: 8px;",
    u"}",
    u"#$ID$ .search input",
    u"{",
    u"   font: inherit;",
    u"   max-width: 100%;",
    u"}",
    u"#$ID$ th.date",
    u"{",
    u"   font-weight: normal;",
    u"}",
    u"#$ID$ .date .dayofweek, #$ID$ .date .monthyear",
    u"{",
    u"   display: block;",
    u"}",
    u"#$ID$ td, #$ID$ caption",
    u"{",
    u"   overflow-wrap: anywhere;",
    u"}",
    u"#$ID$ a:focus-visible, #$ID$ input:focus-visible",
    u"{",
    u"   outline: 2px solid currentColor;",
    u"   outline-offset: 2px;",
    u"}",
});
const CString kPrintRules = Lines({
    u"@media print",
    u"{",
    u"   #$ID$ .search, #$ID$ .calendar, #$ID$ .subscribe",
    u"   {",
    u"      display: none !important;",
    u"   }",
    u"   #$ID$ table, #$ID$ caption, #$ID$ .colour",
    u"   {",
    u"      -webkit-print-color-adjust: exact;",
    u"      print-color-adjust: exact;",
    u"   }",
    u"   #$ID$ thead, #$ID$ tbody, #$ID$ tr, #$ID$ th, #$ID$ td, #$ID$ a",
    u"   {",
    u"      background: none;",
    u"   }",
    u"   #$ID$ tbody",
    u"   {",
    u"      break-inside: avoid;",
    u"   }",
    u"   #$ID$ a[href^=\"http://\" i]::after, #$ID$ a[href^=\"https://\" i]::after",
    u"   {",
    u"      content: \" (\" attr(href) \")\";",
    u"   }",
    u"}",
});

TEST(OptionsScript, StyleSheetGainsTheOptionsRulesAndThePrintRules)
{
    const CSettings plain = DefaultSettings();
    EXPECT_EQ(ScopedStyleSheet(WithExtra(u"ordalen:1?upcoming=1")), ScopedStyleSheet(plain) + kOptionsRules + kPrintRules);
}

// The stacking width: the object's element a container, the events as blocks at that width and
// below, and the same rules under the window's width where the browser has no container queries.
TEST(OptionsScript, StackingWidthAddsAContainerQueryAndItsFallback)
{
    const CString strStacked = Lines({
        u"#$ID$",
        u"{",
        u"   container-type: inline-size;",
        u"}",
        u"@container (max-width: 600px)",
        u"{",
        u"   #$ID$ table, #$ID$ caption, #$ID$ tbody, #$ID$ tr, #$ID$ th.date, #$ID$ td, #$ID$ td.time",
        u"   {",
        u"      display: block;",
        u"      width: auto;",
        u"   }",
        u"   #$ID$ thead",
        u"   {",
        u"      position: absolute !important;",
        u"      width: 1px !important;",
        u"      height: 1px !important;",
        u"      padding: 0 !important;",
        u"      margin: -1px !important;",
        u"      overflow: hidden !important;",
        u"      clip: rect(0, 0, 0, 0) !important;",
        u"      white-space: nowrap !important;",
        u"      border: 0 !important;",
        u"   }",
        u"   #$ID$ .table-bordered > tbody > tr > th, #$ID$ .table-bordered > tbody > tr > td",
        u"   {",
        u"      border: 0;",
        u"   }",
        u"   #$ID$ tbody",
        u"   {",
        u"      border-top: 1px solid #DDDDDD;",
        u"   }",
        u"   #$ID$ th.date .dayofmonth, #$ID$ th.date .dayofweek, #$ID$ th.date .monthyear",
        u"   {",
        u"      display: inline;",
        u"      float: none;",
        u"      width: auto;",
        u"      margin: 0;",
        u"      font-size: inherit;",
        u"      line-height: inherit;",
        u"   }",
        u"   #$ID$ th.date",
        u"   {",
        u"      font-weight: bold;",
        u"   }",
        u"   #$ID$ .table > tbody > tr > th.date, #$ID$ .table > tbody > tr > td.time",
        u"   {",
        u"      padding-bottom: 0;",
        u"   }",
        u"   #$ID$ td.time",
        u"   {",
        u"      font-size: 0.85em;",
        u"   }",
        u"   #$ID$ .table > tbody > tr > td.time + td",
        u"   {",
        u"      padding-top: 0.2em;",
        u"   }",
        u"}",
    });
    CString strFallback;
    for (std::u16string_view line : {std::u16string_view(u"@supports not (container-type: inline-size)\r\n{\r\n"),
                                     std::u16string_view(u"   @media (max-width: 600px)\r\n   {\r\n")})
        strFallback += line;
    // The container's rules, one level deeper.
    const CString strRules = strStacked.Mid(strStacked.Find(u"@container (max-width: 600px)\r\n{\r\n") + 34);
    for (size_t nStart = 0; nStart < strRules.View().size() - 3;) {
        const size_t nEnd = strRules.View().find(u'\n', nStart);
        strFallback += CString(u"   ") + CString(strRules.View().substr(nStart, nEnd + 1 - nStart));
        nStart = nEnd + 1;
    }
    strFallback += u"   }\r\n}\r\n";
    CSettings x = WithExtra(u"ordalen:1?stack=600");
    EXPECT_EQ(ScopedStyleSheet(x), ScopedStyleSheet(DefaultSettings()) + kOptionsRules + strStacked + strFallback + kPrintRules);
    // The stacked rows' border is the author's.
    x.m_crBorder = 0x123456;
    EXPECT_NE(ScopedStyleSheet(x).Find(u"      border-top: 1px solid #563412;\r\n"), -1);
}

}  // namespace
