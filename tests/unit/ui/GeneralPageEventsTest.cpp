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

// A list in memory with a single selection, as the list view keeps it: the rows are records.
class CMemoryEventList : public IEventList {
public:
    int GetRowCount() const override { return static_cast<int>(m_records.size()); }
    CString GetRecord(int nIndex) const override
    {
        return nIndex >= 0 && nIndex < GetRowCount() ? m_records[static_cast<size_t>(nIndex)] : CString();
    }
    void InsertRecord(int nIndex, const CString& strRecord) override
    {
        m_records.insert(m_records.begin() + nIndex, strRecord);
        if (m_nSelected >= nIndex) ++m_nSelected;
    }
    void SetRecord(int nIndex, const CString& strRecord) override { m_records[static_cast<size_t>(nIndex)] = strRecord; }
    void DeleteRow(int nIndex) override
    {
        m_records.erase(m_records.begin() + nIndex);
        if (m_nSelected == nIndex) m_nSelected = -1;
        else if (m_nSelected > nIndex) --m_nSelected;
    }
    void SwapRows(int nFirst, int nSecond) override
    {
        std::swap(m_records[static_cast<size_t>(nFirst)], m_records[static_cast<size_t>(nSecond)]);
    }
    int GetSelectedRow() const override { return m_nSelected; }
    void SelectRow(int nIndex) override { m_nSelected = nIndex; }

    std::vector<CString> m_records;
    int m_nSelected = -1;
};

std::vector<CString> Titles(const CMemoryEventList& list)
{
    std::vector<CString> titles;
    for (const CString& strRecord : list.m_records) titles.push_back(EventCell(strRecord, 0));
    return titles;
}

CMemoryEventList ListOf(std::initializer_list<const char16_t*> records)
{
    CMemoryEventList list;
    for (const char16_t* psz : records) list.m_records.push_back(psz);
    return list;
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
    // The list draws each cell from the record as the row holds it.
    for (int c = 0; c < EVENT_COLUMN_COUNT; ++c) EXPECT_EQ(EventCell(GetParam().pszRecord, c), row.aCells[c]) << c;
    EXPECT_EQ(EventCell(GetParam().pszRecord, EVENT_COLUMN_COUNT), u"") << "the description has no column";
}

INSTANTIATE_TEST_SUITE_P(All, EventRecord, ::testing::ValuesIn(kRecordCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

namespace {

// Records a list cannot show whole: a NUL (the list's cells end there), line breaks, fewer
// than seven fields, a ninth field, an empty record.
const CString kNulRecord(u"T\r\nX\0Y|2024-01-02|10:00", 24);
const char16_t kNineFields[] = u"A|B|C|D|E|F|G|H|I";
const char16_t kThreeFields[] = u"Talk|2024-06-01|19:30";

}  // namespace

TEST(EventRows, RowsTheAuthorNeverEditedKeepTheirRecordsThroughEveryOtherChange)
{
    ASSERT_EQ(kNulRecord.GetLength(), 24);
    CMemoryEventList list;
    list.m_records = {kNulRecord, kNineFields, kThreeFields, u"", u"Gala|2024-09-01|20:00|||grey||Black tie"};
    const std::vector<CString> stored = list.m_records;
    EXPECT_EQ(EventCell(kNulRecord, 0), u"T\r\nX") << "the cells end at the NUL";
    EXPECT_EQ(EventCell(kNulRecord, 1), u"");
    // Moves carry the records whole.
    list.m_nSelected = 0;
    EXPECT_TRUE(MoveSelectedRow(list, false));
    EXPECT_TRUE(MoveSelectedRow(list, false));
    EXPECT_EQ(list.m_records, (std::vector<CString>{stored[1], stored[2], stored[0], stored[3], stored[4]}));
    EXPECT_TRUE(MoveSelectedRow(list, true));
    EXPECT_TRUE(MoveSelectedRow(list, true));
    EXPECT_EQ(list.m_records, stored);
    // An editor left as the row opened it is no edit, whatever the row's cells could not show
    // (the colour cell "grey" reads as -1 and would be written as #FFFFFF).
    for (int i = 0; i < list.GetRowCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(EditEventRow(list, i, EventFieldsOfRow(GetEventRow(list, i))));
    }
    EXPECT_EQ(list.m_records, stored);
    // Adding and deleting leave the other rows' records alone.
    CEventFields added;
    added.strTitle = u"Picnic";
    added.strStartDate = u"2024-08-15";
    EXPECT_EQ(AddEventRow(list, added), 5);
    EXPECT_EQ(list.m_nSelected, 0) << "adding does not select";
    list.DeleteRow(3);
    EXPECT_EQ(list.m_records,
              (std::vector<CString>{stored[0], stored[1], stored[2], stored[4], u"Picnic|2024-08-15||||#C0C0C0|"}));
    EXPECT_FALSE(EditEventRow(list, 7, added)) << "no such row";
}

TEST(EventRows, AnEditedRowIsWrittenFromItsCellsWithTheNewFieldsAndKeepsItsDescription)
{
    struct CCase {
        const char* pszName;
        CString strStored;
        const char16_t* pszWritten;
    };
    const CCase cases[] = {
        {"colour cell without #", u"Gala|2024-09-01|20:00|2024-09-02|01:00|grey|https://example.org/gala|Black tie",
         u"Gala night|2024-09-01|20:00|2024-09-02|01:00|#FFFFFF|https://example.org/gala|Black tie"},
        {"three fields", kThreeFields, u"Gala night|2024-06-01|19:30|||#FFFFFF|"},
        {"nine fields", kNineFields, u"Gala night|B|C|D|E|#FFFFFF|G|H"},
        {"a NUL", kNulRecord, u"Gala night|||||#FFFFFF|"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CMemoryEventList list;
        list.m_records = {u"Before|2024-01-01", c.strStored};
        CEventFields fields = EventFieldsOfRow(GetEventRow(list, 1));
        fields.strTitle = u"Gala night";
        EXPECT_TRUE(EditEventRow(list, 1, fields));
        EXPECT_EQ(list.m_records, (std::vector<CString>{u"Before|2024-01-01", c.pszWritten}));
    }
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
    CMemoryEventList list = ListOf({u"A|1|2|3|4|#AAAAAA|a|desc A", u"B|5|6|7|8|#BBBBBB|b|desc B|extra", u"C|9|10"});
    const std::vector<CString> before = list.m_records;
    list.m_nSelected = GetParam().nSelected;
    EXPECT_EQ(MoveSelectedRow(list, GetParam().bUp), GetParam().bMoved);
    EXPECT_EQ(Titles(list), GetParam().titles);
    EXPECT_EQ(list.m_nSelected, GetParam().nSelectedAfter);
    // Every row's record is still whole: hidden cells, description and what follows travelled with it.
    for (const CString& strRecord : list.m_records) {
        bool bFound = false;
        for (const CString& strOld : before) bFound = bFound || strOld == strRecord;
        EXPECT_TRUE(bFound) << strRecord.ToUtf8();
    }
}

INSTANTIATE_TEST_SUITE_P(All, MoveRow, ::testing::ValuesIn(kMoveCases),
                         [](const auto& i) { return std::string(i.param.pszName); });

TEST(MoveRow, SingleRowMovesNowhere)
{
    CMemoryEventList list = ListOf({u"Only|2024-01-01|"});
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
    for (int i = -1; i <= EVENT_COLUMN_COUNT; ++i)
        EXPECT_EQ(IsHiddenEventColumn(i), i == EVENT_COLUMN_END_DATE || i == EVENT_COLUMN_COLOR) << i;
}

namespace {

struct CFindCase {
    const char* pszName;
    int nStart;
    const char16_t* pszPrefix;
    bool bWrap;
    int nFound;
};

const CFindCase kFindCases[] = {
    {"FirstFromTheStart", 0, u"g", true, 1},
    {"AnyLetterCase", 0, u"GALA N", true, 3},
    {"FromTheStartRowOn", 2, u"gala", true, 3},
    {"WrapsRoundToTheFirstRows", 4, u"gala", true, 1},
    {"StopsAtTheEndWithoutWrap", 4, u"gala", false, -1},
    {"StartRowItselfCounts", 1, u"gala", false, 1},
    {"StartOutOfRangeFromTheFirst", 99, u"fair", false, 0},
    {"TitleEndsAtItsField", 0, u"fair|", true, -1},
    {"EmptyPrefixFindsNothing", 0, u"", true, -1},
    {"NoTitleBeginsSo", 0, u"zoo", true, -1},
};

class FindRow : public ::testing::TestWithParam<CFindCase> {};

}  // namespace

TEST_P(FindRow, FindsTheFirstTitleBeginningWithThePrefix)
{
    const CMemoryEventList list =
        ListOf({u"Fair|2024-05-01", u"Gala|2024-09-01", u"Talk|2024-06-01", u"Gala night|2024-09-02", u"Walk|2024-07-01"});
    EXPECT_EQ(FindRowByTitle(list, GetParam().nStart, GetParam().pszPrefix, GetParam().bWrap), GetParam().nFound);
}

INSTANTIATE_TEST_SUITE_P(All, FindRow, ::testing::ValuesIn(kFindCases),
                         [](const auto& i) { return std::string(i.param.pszName); });
