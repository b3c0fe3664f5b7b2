#include <gtest/gtest.h>

#include "core/DataSourceKind.h"
#include "core/Extension.h"
#include "core/ModuleExports.h"

TEST(Settings, NewObjectHasTheDefaults)
{
    CTessaroExtension x;
    EXPECT_EQ(x.m_nID, 0);
    EXPECT_EQ(x.m_strFontName, u"Arial");
    EXPECT_EQ(x.m_nFontSize, 10);
    EXPECT_EQ(x.m_nDayFontSize, 26);
    EXPECT_EQ(x.m_strMonthNames, u"January,February,March,April,May,June,July,August,September,October,November,December");
    EXPECT_EQ(x.m_strDayNames, u"Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday");
    EXPECT_EQ(x.m_strDateHeader, u"Date");
    EXPECT_EQ(x.m_strTimeHeader, u"Time");
    EXPECT_EQ(x.m_strEventHeader, u"Event");
    EXPECT_EQ(x.m_crBorder, 0xDDDDDD);
    EXPECT_EQ(x.m_nExtra1, 0);
    EXPECT_EQ(x.m_nBorderWidth, 1);
    EXPECT_EQ(x.m_bOverflowHidden, 0);
    EXPECT_EQ(x.m_nDataSource, DS_NONE);
    EXPECT_EQ(x.m_strSeparator, u";");
    for (const CString* p : {&x.m_strDataFile, &x.m_strMySqlDatabase, &x.m_strMySqlPassword, &x.m_strMySqlServer,
                             &x.m_strMySqlTable, &x.m_strMySqlUser, &x.m_strDataUrl, &x.m_strTableName, &x.m_strExtra,
                             &x.m_strMySqlFilter})
        EXPECT_TRUE(p->IsEmpty());
    EXPECT_EQ(x.m_nDisplayMode, 1);
    EXPECT_EQ(x.m_crBackground, 0xFFFFFF);
    EXPECT_EQ(x.m_crText, 0);
    EXPECT_EQ(x.m_nPadding, 8);
    EXPECT_EQ(x.m_nExtra2, 10);
    EXPECT_EQ(x.m_nDateColumnWidth, 175);
    EXPECT_EQ(x.m_nTimeColumnWidth, 150);
    EXPECT_EQ(x.m_publishFolders.GetSize(), 0);
    EXPECT_EQ(x.m_nBreakpoint, -1);
    ASSERT_EQ(x.m_breakpointData.GetCount(), 1);
    CString strValue;
    ASSERT_TRUE(x.m_breakpointData.Lookup(u"-1", strValue));
    EXPECT_EQ(strValue, u"10");
    EXPECT_EQ(x.GetDisplayMode(), 1);
}

TEST(Settings, NewObjectHasTheThreeSampleEventsInOrder)
{
    CTessaroExtension x;
    const char16_t* kLorem = u"Lorem ipsum dolsit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.";
    ASSERT_EQ(x.m_events.GetSize(), 3);
    EXPECT_EQ(x.m_events[0], CString(u"FIRST EVENT|2023-02-01|12:30 PM|2023-02-28|2:00 PM|#99CCCC||") + kLorem);
    EXPECT_EQ(x.m_events[1], CString(u"SECOND EVENT|2023-02-12|2:30 PM|2023-02-01|4:00 PM|#666699||") + kLorem);
    EXPECT_EQ(x.m_events[2], CString(u"THIRD EVENT|2023-02-27|2:30 PM|2023-02-01|4:00 PM|#666699||") + kLorem);
}

TEST(Settings, SetDefaultsAppendsSamplesAndKeepsTheRest)
{
    CTessaroExtension x;
    x.m_events.RemoveAll();
    x.m_events.Add(u"MINE|2024-01-01|9:00");
    x.m_strDataFile = u"events.csv";
    x.m_strMySqlPassword = u"secret";
    x.m_breakpointData.SetAt(u"3", u"14");
    x.m_nFontSize = 20;
    x.m_nBreakpoint = 3;
    x.m_nDataSource = DS_CSV_LOCAL;
    x.SetDefaults();
    ASSERT_EQ(x.m_events.GetSize(), 4);
    EXPECT_EQ(x.m_events[0], u"MINE|2024-01-01|9:00");
    EXPECT_EQ(x.m_strDataFile, u"events.csv");
    EXPECT_EQ(x.m_strMySqlPassword, u"secret");
    EXPECT_EQ(x.m_nDataSource, DS_NONE);
    EXPECT_EQ(x.m_nBreakpoint, 3);
    // The font size is reset first, then filed under the current breakpoint.
    CString strValue;
    ASSERT_TRUE(x.m_breakpointData.Lookup(u"3", strValue));
    EXPECT_EQ(strValue, u"10");
    EXPECT_TRUE(x.m_breakpointData.Lookup(u"-1", strValue));
}

TEST(Settings, ObjectsAreIndependent)
{
    CTessaroExtension* a = CreateExtensionObject();
    CTessaroExtension* b = CreateExtensionObject();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    a->m_strFontName = u"Verdana";
    a->m_events.RemoveAll();
    a->SetID(7);
    EXPECT_EQ(b->m_strFontName, u"Arial");
    EXPECT_EQ(b->m_events.GetSize(), 3);
    EXPECT_EQ(b->m_nID, 0);
    DeleteExtensionObject(a);
    DeleteExtensionObject(b);
    DeleteExtensionObject(nullptr);  // ignored
}
