// The iCalendar kind's block: the reader's PHP lines inside a guard, then the settings.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "codegen/IcalFeedLines.h"
#include "core/DataSourceKind.h"
#include "core/Settings.h"
#include "tests/unit/codegen/ServerBlockText.h"

namespace {

using ServerBlockText::BlockOf;
using ServerBlockText::Lines;

// The iCalendar block: the reader's lines whole, each on a line of its own, inside a guard so
// that a second object of the kind on the page defines nothing twice; then the settings as PHP
// literals and the events line. What the reader does is tried with php-cli (ical_*_test.sh).
CString IcalReaderLines()
{
    CString s;
    for (const char* const* ppszLine = kIcalFeedLines; *ppszLine; ++ppszLine) s += CString::FromUtf8(*ppszLine) + u"\r\n";
    return s;
}

struct CIcalCase {
    const char* pszName;
    const char16_t* pszUrl;
    const char16_t* pszExtra;
    std::initializer_list<const char16_t*> settings;  // the three lines of the settings
};

const CIcalCase kIcalCases[] = {
    {"DefaultsKeepTheFeedForFifteenMinutesInNoZone", u"https://example.org/club.ics", u"",
     {u"   $ical_address = 'https://example.org/club.ics';", u"   $ical_refresh = 15;", u"   $ical_zone = '';"}},
    {"OptionsGiveTheRefreshAndTheZone", u"calendar/events.ics", u"ordalen:1?limit=5&refresh=0&zone=Europe%2FVienna",
     {u"   $ical_address = 'calendar/events.ics';", u"   $ical_refresh = 0;", u"   $ical_zone = 'Europe/Vienna';"}},
    {"ALongestRefresh", u"", u"ordalen:1?refresh=10080",
     {u"   $ical_address = '';", u"   $ical_refresh = 10080;", u"   $ical_zone = '';"}},
    {"ARefreshOutOfRangeIsTheDefault", u"a.ics", u"ordalen:1?refresh=10081",
     {u"   $ical_address = 'a.ics';", u"   $ical_refresh = 15;", u"   $ical_zone = '';"}},
    {"AForeignExtraTextGivesTheDefaults", u"a.ics", u"refresh=0&zone=UTC",
     {u"   $ical_address = 'a.ics';", u"   $ical_refresh = 15;", u"   $ical_zone = '';"}},
    {"SettingsAreEscapedForTheirLiterals", u"it's\\feed.ics'; echo 1; //", u"ordalen:1?zone=it%27s%5C",
     {u"   $ical_address = 'it\\'s\\\\feed.ics\\'; echo 1; //';", u"   $ical_refresh = 15;",
      u"   $ical_zone = 'it\\'s\\\\';"}},
};

class IcalBlockCase : public ::testing::TestWithParam<CIcalCase> {};

TEST_P(IcalBlockCase, IsTheGuardedReaderThenTheSettings)
{
    const CIcalCase& c = GetParam();
    CSettings x = DefaultSettings();
    x.m_nDataSource = DS_ICAL_ONLINE;
    x.m_strDataUrl = c.pszUrl;
    x.m_strExtra = c.pszExtra;
    EXPECT_EQ(BlockOf(x), Lines({u"<?php", u"   if (!function_exists('ordalen_ical_events_json'))", u"   {"}) +
                              IcalReaderLines() + Lines({u"   }"}) + Lines(c.settings) +
                              Lines({u"   $events_json = ordalen_ical_events_json($ical_address, $ical_refresh, $ical_zone);",
                                     u"   echo '   var events = ' . $events_json . \";\\r\\n\";", u"?>"}));
}

INSTANTIATE_TEST_SUITE_P(ServerBlocks, IcalBlockCase, ::testing::ValuesIn(kIcalCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

// The table holds every line of the reader's sources but their opening tags, none of them
// with a line break or an end of the PHP block of its own.
TEST(ServerBlocks, IcalReaderTableHoldsTheWholeSources)
{
    int nLines = 0;
    int nFunctions = 0;
    for (const char* const* ppszLine = kIcalFeedLines; *ppszLine; ++ppszLine, ++nLines) {
        const std::string strLine = *ppszLine;
        EXPECT_EQ(strLine.find_first_of("\r\n"), std::string::npos) << nLines;
        EXPECT_EQ(strLine.find("<?php"), std::string::npos) << nLines;
        EXPECT_EQ(strLine.find("?>"), std::string::npos) << nLines;
        if (strLine.rfind("function ordalen_ical_", 0) == 0) ++nFunctions;
    }
    EXPECT_GT(nLines, 1000);
    EXPECT_GT(nFunctions, 40);
    EXPECT_EQ(std::string(kIcalFeedLines[0]), "// iCalendar text: content lines and their values (dates, times, durations, offsets, texts).");
}

}  // namespace
