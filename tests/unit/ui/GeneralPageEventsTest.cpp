// The General page's events list: rows and records, loading, saving and moving.
#include "ui/GeneralPageEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CEventRow Row(std::initializer_list<const char16_t*> cells, const char16_t* pszDescription = u"")
{
    CEventRow row;
    int i = 0;
    for (const char16_t* psz : cells) row.aCells[i++] = psz;
    row.strDescription = pszDescription;
    return row;
}

// A list in memory with a single selection, as the list view keeps it.
class CMemoryEventList : public IEventList {
public:
    int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
    CEventRow GetRow(int nIndex) const override
    {
        return nIndex >= 0 && nIndex < GetRowCount() ? m_rows[static_cast<size_t>(nIndex)] : CEventRow();
    }
    void InsertRow(int nIndex, const CEventRow& row) override
    {
        m_rows.insert(m_rows.begin() + nIndex, row);
        if (m_nSelected >= nIndex) ++m_nSelected;
    }
    void DeleteRow(int nIndex) override
    {
        m_rows.erase(m_rows.begin() + nIndex);
        if (m_nSelected == nIndex) m_nSelected = -1;
        else if (m_nSelected > nIndex) --m_nSelected;
    }
    int GetSelectedRow() const override { return m_nSelected; }
    void SelectRow(int nIndex) override { m_nSelected = nIndex; }

    std::vector<CEventRow> m_rows;
    int m_nSelected = -1;
};

CStringArray Records(std::initializer_list<const char16_t*> items)
{
    CStringArray a;
    for (const char16_t* psz : items) a.Add(psz);
    return a;
}

std::vector<CString> Titles(const CMemoryEventList& list)
{
    std::vector<CString> titles;
    for (const CEventRow& row : list.m_rows) titles.push_back(row.aCells[0]);
    return titles;
}

struct CRecordCase {
    const char* pszName;
    const char16_t* pszRecord;
    CEventRow row;
    const char16_t* pszWritten;
};

const CRecordCase kRecordCases[] = {
    {"SevenFieldsRoundTrip", u"Fair|2024-05-01|10:00|2024-05-02|18:00|#FF0000|https://example.org/",
     Row({u"Fair", u"2024-05-01", u"10:00", u"2024-05-02", u"18:00", u"#FF0000", u"https://example.org/"}),
     u"Fair|2024-05-01|10:00|2024-05-02|18:00|#FF0000|https://example.org/"},
    {"ThreeFieldsGiveEmptyCellsAndComeBackAsSeven", u"Talk|2024-06-01|19:30",
     Row({u"Talk", u"2024-06-01", u"19:30"}), u"Talk|2024-06-01|19:30||||"},
    {"DescriptionKeptAsTheEighthField", u"Talk|2024-06-01|19:30|||#C0C0C0||Bring a friend",
     Row({u"Talk", u"2024-06-01", u"19:30", u"", u"", u"#C0C0C0", u""}, u"Bring a friend"),
     u"Talk|2024-06-01|19:30|||#C0C0C0||Bring a friend"},
    {"EmptyDescriptionWritesSevenFields", u"A|B|C|D|E|F|G|", Row({u"A", u"B", u"C", u"D", u"E", u"F", u"G"}),
     u"A|B|C|D|E|F|G"},
    {"FieldsAfterTheDescriptionAreDropped", u"A|B|C|D|E|F|G|H|I", Row({u"A", u"B", u"C", u"D", u"E", u"F", u"G"}, u"H"),
     u"A|B|C|D|E|F|G|H"},
    {"EmptyRecordGivesAnEmptyRow", u"", Row({}), u"||||||"},
};

class EventRecord : public ::testing::TestWithParam<CRecordCase> {};

}  // namespace

TEST_P(EventRecord, MapsOntoARowAndBack)
{
    CEventRow row = RowFromRecord(GetParam().pszRecord);
    EXPECT_EQ(row, GetParam().row);
    EXPECT_EQ(RecordFromRow(row), GetParam().pszWritten);
}

INSTANTIATE_TEST_SUITE_P(All, EventRecord, ::testing::ValuesIn(kRecordCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(EventRows, LoadThenSaveKeepsEveryRecordInOrder)
{
    const CStringArray events = Records({u"One|2024-01-01|09:00|||#C0C0C0|", u"Two|2024-01-02|10:00|||#C0C0C0||Notes",
                                         u"Three|2024-01-03|11:00|||#C0C0C0|"});
    CMemoryEventList list;
    LoadEventRows(list, events);
    ASSERT_EQ(list.GetRowCount(), 3);
    EXPECT_EQ(list.m_rows[1].strDescription, u"Notes");
    CStringArray saved = Records({u"stale"});
    SaveEventRows(list, saved);
    EXPECT_EQ(saved, events);
}

TEST(EventRows, EmptyListSavesAnEmptyArray)
{
    CMemoryEventList list;
    CStringArray saved = Records({u"stale|record"});
    SaveEventRows(list, saved);
    EXPECT_TRUE(saved.IsEmpty());
}

namespace {

struct CMoveCase {
    const char* pszName;
    int nSelected;
    bool bUp;
    std::vector<CString> titles;
    int nSelectedAfter;
    bool bMoved;
};

const CMoveCase kMoveCases[] = {
    {"UpFromTheMiddle", 1, true, {u"B", u"A", u"C"}, 0, true},
    {"DownFromTheMiddle", 1, false, {u"A", u"C", u"B"}, 2, true},
    {"UpFromTheLast", 2, true, {u"A", u"C", u"B"}, 1, true},
    {"DownFromTheFirst", 0, false, {u"B", u"A", u"C"}, 1, true},
    {"UpFromTheFirstDoesNothing", 0, true, {u"A", u"B", u"C"}, 0, false},
    {"DownFromTheLastDoesNothing", 2, false, {u"A", u"B", u"C"}, 2, false},
    {"UpWithoutSelectionDoesNothing", -1, true, {u"A", u"B", u"C"}, -1, false},
    {"DownWithoutSelectionDoesNothing", -1, false, {u"A", u"B", u"C"}, -1, false},
};

class MoveRow : public ::testing::TestWithParam<CMoveCase> {};

}  // namespace

TEST_P(MoveRow, SwapsWithTheNeighbourAndKeepsTheSelection)
{
    CMemoryEventList list;
    LoadEventRows(list, Records({u"A|1|2|3|4|#AAAAAA|a|desc A", u"B|5|6|7|8|#BBBBBB|b|desc B", u"C|9|10|11|12|#CCCCCC|c"}));
    const std::vector<CEventRow> before = list.m_rows;
    list.m_nSelected = GetParam().nSelected;
    EXPECT_EQ(MoveSelectedRow(list, GetParam().bUp), GetParam().bMoved);
    EXPECT_EQ(Titles(list), GetParam().titles);
    EXPECT_EQ(list.m_nSelected, GetParam().nSelectedAfter);
    // Every row is still whole: hidden cells and description travelled with it.
    for (const CEventRow& row : list.m_rows) {
        bool bFound = false;
        for (const CEventRow& old : before) bFound = bFound || old == row;
        EXPECT_TRUE(bFound) << row.aCells[0];
    }
}

INSTANTIATE_TEST_SUITE_P(All, MoveRow, ::testing::ValuesIn(kMoveCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(MoveRow, SingleRowMovesNowhere)
{
    CMemoryEventList list;
    LoadEventRows(list, Records({u"Only|2024-01-01|"}));
    list.m_nSelected = 0;
    EXPECT_FALSE(MoveSelectedRow(list, true));
    EXPECT_FALSE(MoveSelectedRow(list, false));
    EXPECT_EQ(list.GetRowCount(), 1);
}

TEST(EventColumns, SevenHeadersInRecordOrder)
{
    const char16_t* const expected[] = {u"Name", u"Date", u"Start Time", u"End Date", u"End Time", u"Color", u"URL"};
    for (int i = 0; i < EVENT_COLUMN_COUNT; ++i) EXPECT_EQ(CString(kEventColumnHeaders[i]), expected[i]);
    EXPECT_EQ(CString(kEventColumnHeaders[EVENT_COLUMN_END_DATE]), u"End Date");
    EXPECT_EQ(CString(kEventColumnHeaders[EVENT_COLUMN_COLOR]), u"Color");
}
