#include <gtest/gtest.h>

#include <string>

#include "host/EventRecord.h"

namespace {

struct CRecordCase {
    const char* pszName;
    const char16_t* pszRecord;
    const char16_t* pszPrinted;  // after OK with nothing changed
};

class EventRecordRoundTrip : public ::testing::TestWithParam<CRecordCase> {};

TEST_P(EventRecordRoundTrip, PrintsWhatItReadUnlessFieldsWereMissing)
{
    CEventRecord record;
    std::string strError;
    ASSERT_TRUE(ParseEventRecord(GetParam().pszRecord, record, strError)) << strError;
    EXPECT_EQ(FormatEventRecord(record), CString(GetParam().pszPrinted));
}

const CRecordCase kRoundTrips[] = {
    {"Full", u"Concert|2026-07-01|20:00|2026-07-02|23:00|#336699|https://example.org",
     u"Concert|2026-07-01|20:00|2026-07-02|23:00|#336699|https://example.org"},
    {"ColourInLowerCaseKept", u"A|||||#c0ffee|", u"A|||||#c0ffee|"},
    {"EmptyIsANewEvent", u"", u"|||||#C0C0C0|"},
    {"ShortRecordGetsTheNewEventColour", u"Party|2026-05-01", u"Party|2026-05-01||||#C0C0C0|"},
    {"AddressWithAColon", u"T|||||#000000|mailto:a@example.org", u"T|||||#000000|mailto:a@example.org"},
    {"NonAsciiTitle", u"Fête d'été|||||#FFFFFF|./about.html", u"Fête d'été|||||#FFFFFF|./about.html"},
};

INSTANTIATE_TEST_SUITE_P(All, EventRecordRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(EventRecord, ReadsTheFieldsInRecordOrderAndTheColourRedFirst)
{
    CEventRecord record;
    std::string strError;
    ASSERT_TRUE(ParseEventRecord(u"T|D|S|ED|E|#336699|U", record, strError));
    EXPECT_EQ(record.strTitle, u"T");
    EXPECT_EQ(record.strStartDate, u"D");
    EXPECT_EQ(record.strStartTime, u"S");
    EXPECT_EQ(record.strEndDate, u"ED");
    EXPECT_EQ(record.strEndTime, u"E");
    EXPECT_EQ(record.crColor, 0x996633);
    EXPECT_EQ(record.strUrl, u"U");
}

TEST(EventRecord, RefusesTooManyFieldsAndColoursThatAreNotRrGgBb)
{
    for (const char16_t* psz : {u"a|b|c|d|e|#000000|url|description", u"a|||||red|", u"a|||||#12345|",
                                u"a|||||#1234567|", u"a|||||C0C0C0|", u"a|||||#GG0000|", u"a|||||# 00000|"}) {
        CEventRecord record;
        record.strTitle = u"before";
        std::string strError;
        EXPECT_FALSE(ParseEventRecord(psz, record, strError)) << CString(psz);
        EXPECT_FALSE(strError.empty()) << CString(psz);
        EXPECT_EQ(record.strTitle, u"before") << "a refused record changes nothing";
    }
}

TEST(EventRecord, WritesAChangedColourAsRrGgBb)
{
    CEventRecord record;
    std::string strError;
    ASSERT_TRUE(ParseEventRecord(u"A|||||#c0ffee|", record, strError));
    record.crColor = 0x0000FF;
    EXPECT_EQ(FormatEventRecord(record), u"A|||||#FF0000|");
}

}  // namespace
