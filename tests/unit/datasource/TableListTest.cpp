// The table list: the catalogue of real databases and the selection step.
#include "datasource/TableList.h"

#include <gtest/gtest.h>

#include "datasource/MemoryTableCombo.h"
#include "tests/unit/datasource/AccessTestSupport.h"

namespace {

CStringArray Texts(std::initializer_list<const char16_t*> items)
{
    CStringArray a;
    for (const char16_t* psz : items) a.Add(psz);
    return a;
}

struct CSelectCase {
    const char* pszName;
    const char16_t* pszStored;
    const char16_t* pszSelected;
    int nIndex;
};

const CSelectCase kSelectCases[] = {
    {"StoredNameSelected", u"Empty", u"Empty", 2},
    {"StoredNameFoundWithoutRegardToCase", u"my events", u"My Events", 3},
    {"StoredNameBeginningOfAnEntry", u"My", u"My Events", 3},
    {"MissingStoredNameSelectsFirst", u"Calendar", u"Events", 0},
    {"EmptyStoredNameSelectsFirst", u"", u"Events", 0},
};

class ListsTables : public ReportedErrors, public ::testing::WithParamInterface<CSelectCase> {};

TEST_P(ListsTables, UserTablesInCatalogueOrderThenSelection)
{
    CMemoryTableCombo combo;
    combo.AddString(u"left over");
    CString strTable = GetParam().pszStored;
    FillTableCombo(combo, AccessData("events.mdb"), strTable);
    EXPECT_EQ(combo.Entries(), Texts({u"Events", u"Typed", u"Empty", u"My Events"}));
    EXPECT_EQ(combo.GetCurSel(), GetParam().nIndex);
    EXPECT_EQ(strTable, GetParam().pszSelected);
    EXPECT_TRUE(Reports().empty()) << Reports().front().m_strMessage;
}

INSTANTIATE_TEST_SUITE_P(Access, ListsTables, ::testing::ValuesIn(kSelectCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

using TableList = ReportedErrors;

TEST_F(TableList, DatabaseWithoutTablesLeavesStoredNameUnchanged)
{
    CMemoryTableCombo combo;
    CString strTable = u"Events";
    FillTableCombo(combo, AccessData("notables.mdb"), strTable);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(strTable, u"Events");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TableList, NoFileEmptiesTheListSilently)
{
    for (const CString& strPath : {AccessData("missing.mdb"), AccessData(""), CString()}) {
        CMemoryTableCombo combo;
        combo.AddString(u"left over");
        combo.SetCurSel(0);
        CString strTable = u"Events";
        FillTableCombo(combo, strPath, strTable);
        EXPECT_EQ(combo.GetCount(), 0) << strPath;
        EXPECT_EQ(combo.GetCurSel(), -1) << strPath;
        EXPECT_EQ(strTable, u"Events") << strPath;
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TableList, FileThatIsNotADatabaseIsReportedByName)
{
    CMemoryTableCombo combo;
    CString strTable = u"Events";
    const CString strPath = AccessData("README.md");
    FillTableCombo(combo, strPath, strTable);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(strTable, u"Events");
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].m_strMessage.Find(strPath), -1) << Reports()[0].m_strMessage;
    EXPECT_EQ(Reports()[0].m_nType, kMbIconExclamation);
}

TEST(SelectStoredTable, ExactNameWinsOverAnEarlierLongerName)
{
    CMemoryTableCombo combo;
    for (const char16_t* psz : {u"Events 2023", u"Events", u"Archive"}) combo.AddString(psz);
    CString strTable = u"events";
    SelectStoredTable(combo, strTable);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(strTable, u"Events");
}

TEST(SelectStoredTable, NoSelectionLeavesNameUnchanged)
{
    CMemoryTableCombo combo;
    combo.AddString(u"Events");
    CString strTable = u"Stored";
    TakeSelectedTable(combo, strTable);
    EXPECT_EQ(strTable, u"Stored");
}

}  // namespace
