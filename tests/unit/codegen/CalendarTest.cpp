// The visitors' calendar texts: the calendar script only with its options, the subscription's
// block and link only for server kinds that offer one, and hostile option and setting texts kept
// inside their literals. What the texts do is tested in the browser and by php-cli (the e2e
// calendar tests); without these options the texts stay those of the golden tests.
#include <gtest/gtest.h>

#include "codegen/BodyMarkup.h"
#include "codegen/CalendarFeed.h"
#include "codegen/EventScript.h"
#include "codegen/StyleSheet.h"
#include "core/DataSourceKind.h"
#include "core/Settings.h"

namespace {

CSettings With(int nKind, const CString& strExtra)
{
    CSettings x = DefaultSettings();
    x.m_nDataSource = nKind;
    x.m_strDataUrl = u"events";
    x.m_strExtra = strExtra;
    return x;
}

int Count(const CString& strText, const CString& strPart)
{
    int n = 0;
    for (int i = strText.Find(strPart); i >= 0; i = strText.Find(strPart, i + 1)) ++n;
    return n;
}

}  // namespace

TEST(CalendarScript, OnlyTheCalendarOptionsWriteTheScript)
{
    struct CCase {
        const char16_t* pszExtra;
        int nVisitorNull;  // times "var visitor = null;" stands in the script
        bool bFunctions;   // the links and the structured data are defined
    };
    const CCase kCases[] = {
        {u"", 0, false},
        {u"ordalen:1?limit=3", 1, false},
        {u"ordalen:1?subscribe=1", 1, false},
        {u"ordalen:1?calendar=1", 0, true},
        {u"ordalen:1?structured=1", 0, true},
    };
    for (const CCase& c : kCases) {
        SCOPED_TRACE(CString(c.pszExtra).ToUtf8());
        const CString s = EventScript(With(DS_NONE, c.pszExtra), nullptr);
        EXPECT_EQ(Count(s, u"   var visitor = null;\r\n"), c.nVisitorNull);
        EXPECT_EQ(s.Find(u"visitor.links = function") >= 0, c.bFunctions);
        EXPECT_EQ(s.Find(u"application/ld+json") >= 0, c.bFunctions);
    }
}

// Option texts with the end of the script element, quotes, the placeholder and a line separator:
// the script holds the same placeholders and closing tags as with plain texts, and no separator.
TEST(CalendarScript, HostileOptionTextsStayInsideTheirLiterals)
{
    const CString strHostile = u"%3C%2Fscript%3E%3Cscript%3Ealert(1)%3C%2Fscript%3E%27%22%24ID%24%E2%80%A8%5C";
    const CString strPlain = EventScript(With(DS_NONE, u"ordalen:1?calendar=1&structured=1&zone=x"), nullptr);
    const CString strAttacked =
        EventScript(With(DS_NONE, u"ordalen:1?calendar=1&structured=1&calendartext=" + strHostile +
                                      u"&webcalendartext=" + strHostile + u"&zone=" + strHostile),
                    nullptr);
    EXPECT_GT(strAttacked.GetLength(), strPlain.GetLength());
    for (const char16_t* pszPart : {u"$ID$", u"</", u"<!--", u"\u2028", u"'\r\n", u"\"\r\n"})
        EXPECT_EQ(Count(strAttacked, pszPart), Count(strPlain, pszPart)) << CString(pszPart).ToUtf8();
}

TEST(CalendarFeed, OnlyServerKindsWithTheOptionOfferASubscription)
{
    for (int nKind = 0; nKind < kDataSourceKindCount; ++nKind) {
        for (const char16_t* pszExtra : {u"", u"ordalen:1?subscribe=1", u"ordalen:1?calendar=1&structured=1"}) {
            SCOPED_TRACE(std::to_string(nKind) + " " + CString(pszExtra).ToUtf8());
            const CSettings x = With(nKind, pszExtra);
            const bool bOffered = IsServerSideKind(nKind) && CString(pszExtra) == u"ordalen:1?subscribe=1";
            const bool bServerData = IsServerSideKind(nKind) && CString(pszExtra).Find(u"structured=1") >= 0;
            EXPECT_EQ(OffersSubscription(x), bOffered);
            EXPECT_EQ(CalendarFeedBlock(x).IsEmpty(), !bOffered);
            EXPECT_EQ(CalendarMarkup(x).IsEmpty(), !bOffered && !bServerData);
            // The server kinds' PHP writes the structured data, the browser's script the others'.
            const CString strScript = EventScript(x, nullptr);
            EXPECT_EQ(strScript.Find(u"ordalen_ld_event($events_ld, ") >= 0, bServerData);
            EXPECT_EQ(strScript.Find(u"      structured: true,\r\n") >= 0, !IsServerSideKind(nKind) && CString(pszExtra).Find(u"structured=1") >= 0);
            // The markup holds the subscription's link and the server's structured data when
            // they are offered, and neither otherwise.
            const CString strMarkup = BodyMarkup(x);
            EXPECT_EQ(strMarkup.Find(u"class=\"subscribe\"") >= 0, bOffered);
            EXPECT_EQ(strMarkup.Find(u"$ordalen_ld['$ID$']") >= 0, bServerData);
            if (bOffered || bServerData) {
                EXPECT_GE(strMarkup.Find(CalendarMarkup(x)), 0);
            }
            // The links' style rules come with the links or the subscription.
            const bool bLinks = bOffered || CString(pszExtra).Find(u"calendar=1") >= 0;
            EXPECT_EQ(ScopedStyleSheet(x).Find(u"#$ID$ .calendar a, #$ID$ .subscribe a\r\n") >= 0, bLinks);
        }
    }
}

// The block answers its own query only, prints the calendar's events through the kind's reader
// and ends the page; it prints none of the script's list or messages.
TEST(CalendarFeed, TheBlockAnswersItsOwnQueryAndEndsThePage)
{
    for (int nKind : {DS_CSV_ONLINE, DS_MYSQL_ONLINE, DS_JSON_ONLINE, DS_ICAL_ONLINE}) {
        SCOPED_TRACE(nKind);
        const CString s = CalendarFeedBlock(With(nKind, u"ordalen:1?subscribe=1&zone=Europe%2FVienna"));
        EXPECT_EQ(s.Find(u"<?php\r\n   if (isset($_GET['format']) && $_GET['format'] === 'ics' && "
                         u"(!isset($_GET['object']) || $_GET['object'] === '$ID$'))\r\n"),
                  0);
        EXPECT_NE(s.Find(u"      $ics_zone = 'Europe/Vienna';\r\n"), -1);
        EXPECT_NE(s.Find(u"ordalen_ics_event("), -1);
        EXPECT_EQ(s.Find(u"var events"), -1);
        EXPECT_EQ(s.Find(u"console.error"), -1);
        const CString strEnd = u"<?php\r\n      echo \"END:VCALENDAR\\r\\n\";\r\n      exit;\r\n   }\r\n?>\r\n";
        EXPECT_EQ(s.Right(strEnd.GetLength()), strEnd);
    }
}

// A hostile event header (the calendar's name) and zone open no PHP and write no placeholder;
// the link's text is text.
TEST(CalendarFeed, HostileSettingsStayInsideTheirLiterals)
{
    CSettings plain = With(DS_CSV_ONLINE, u"ordalen:1?subscribe=1&zone=x");
    CSettings x = With(DS_CSV_ONLINE, u"ordalen:1?subscribe=1&zone=%27%3C%3Fphp%20%24ID%24&subscribetext=%3C%3Fphp%20%24ID%24%20%3Cb%3E%26");
    x.m_strEventHeader = u"'; phpinfo(); '<?php $ID$ \\";
    const CString strPlain = CalendarFeedBlock(plain);
    const CString s = CalendarFeedBlock(x);
    for (const char16_t* pszPart : {u"<?", u"$ID$", u"?>"})
        EXPECT_EQ(Count(s, pszPart), Count(strPlain, pszPart)) << CString(pszPart).ToUtf8();
    EXPECT_EQ(CalendarMarkup(x),
              u"<p class=\"subscribe\"><a href=\"?format=ics&amp;object=$ID$\" type=\"text/calendar\">"
              u"&lt;?php &#36;ID$ &lt;b&gt;&amp;</a></p>\r\n");
}
