// ReadAccessTable over real databases through the ODBC driver manager.
#include "datasource/AccessReader.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/datasource/AccessTestSupport.h"

namespace {

struct CReadCase {
    const char* pszName;
    const char16_t* pszTable;
    std::vector<const char16_t*> rows;
};

const CReadCase kReadCases[] = {
    {"EventsWithoutColumnZeroAndTrailingEmptiesRemoved", u"Events",
     {u"Spring Concert;2024-04-12;7:00 PM;2024-04-12;9:30 PM;#99CCCC;;Annual spring concert in the main hall.",
      u"Caf\u00e9 M\u00fcller;2024-03-05;2:30 PM;2024-03-05;4:00 PM;#FFCC99;https://example.com/cafe-mueller;"
      u"Tickets 15 \u20ac \u2013 dance theatre.",
      u"O'Brien's talk;2024-03-20;10:00;2024-03-20;11:30;#CCCCFF;;Guest lecture by Pat O'Brien.",
      u"Morning Yoga;2024-03-05;9:00 AM;2024-03-05;10:00 AM;#99CCCC",
      u"Board Meeting;2024-03-20;14:30;2024-03-20;16:00;#FF9999;https://example.com/board?id=5&x=1;"
      u"Quarterly review & budget <draft>.",
      u"Open Day;2024-04-12;;2024-04-13;;#99CCCC"}},
    {"DateTimeColumnsInOdbcTextForm", u"Typed",
     {u"Typed One;2024-03-05 00:00:00;1899-12-30 14:30:00", u"Typed Two;2024-12-31 18:45:00;1899-12-30 09:05:00"}},
    {"EmptyTableGivesNoRows", u"Empty", {}},
    {"BracketedNameWithBlank", u"[My Events]",
     {u"Picnic in the Park;2024-05-01;12:00 PM;2024-05-01;3:00 PM;#CCFFCC;https://example.com/picnic;Bring a blanket."}},
};

class ReadsTable : public ReportedErrors, public ::testing::WithParamInterface<CReadCase> {};

TEST_P(ReadsTable, RowsInDatabaseOrderAndResultOne)
{
    CStringArray rows;
    EXPECT_EQ(ReadAccessTable(AccessData("events.mdb"), GetParam().pszTable, rows), 1);
    CStringArray expected;
    for (const char16_t* psz : GetParam().rows) expected.Add(psz);
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(Reports().empty()) << Reports().front().m_strMessage;
}

INSTANTIATE_TEST_SUITE_P(Access, ReadsTable, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

using AccessReaderErrors = ReportedErrors;

TEST_F(AccessReaderErrors, UnbracketedNameWithBlankReportsTheDriversText)
{
    CStringArray rows;
    EXPECT_EQ(ReadAccessTable(AccessData("events.mdb"), u"My Events", rows), 0);
    EXPECT_TRUE(rows.IsEmpty());
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].m_strMessage, u"Couldn't parse SQL");
    EXPECT_EQ(Reports()[0].m_nType, kMbIconExclamation);
}

struct CUnreadableCase {
    const char* pszName;
    CString strPath;
};

class UnreadableDatabase : public ReportedErrors, public ::testing::WithParamInterface<CUnreadableCase> {};

// The driver gives no diagnostic record for these; the author still learns which file failed.
TEST_P(UnreadableDatabase, ReportsOwnMessageNamingThePath)
{
    const CString& strPath = GetParam().strPath;
    CStringArray rows;
    EXPECT_EQ(ReadAccessTable(strPath, u"Events", rows), 0);
    EXPECT_TRUE(rows.IsEmpty());
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].m_strMessage,
              u"The Access database \"" + strPath +
                  u"\" could not be opened: the file is missing, is not an Access database or cannot be read.");
    EXPECT_EQ(Reports()[0].m_nType, kMbIconExclamation);
}

INSTANTIATE_TEST_SUITE_P(Access, UnreadableDatabase,
                         ::testing::Values(CUnreadableCase{"MissingFile", AccessData("missing.mdb")},
                                           CUnreadableCase{"Folder", AccessData("")},
                                           CUnreadableCase{"NotADatabase", AccessData("README.md")}),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST_F(AccessReaderErrors, ErrorWithoutAnyTextStillSaysSomething)
{
    CDBException e(-1);
    e.ReportError();
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].m_strMessage,
              u"The database driver reported an error without a description (ODBC return code -1).");
}

}  // namespace
