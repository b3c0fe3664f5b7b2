#include "ui/GeneralPageEvents.h"

#include <utility>

#include "core/RowFields.h"
#include "core/TextFunctions.h"
#include "ui/GeneralPageRules.h"

const char16_t* const kEventColumnHeaders[EVENT_COLUMN_COUNT] = {
    u"Name", u"Date", u"Start Time", u"End Date", u"End Time", u"Color", u"URL",
};

bool IsHiddenEventColumn(int nColumn) { return nColumn == EVENT_COLUMN_END_DATE || nColumn == EVENT_COLUMN_COLOR; }

bool operator==(const CEventRow& a, const CEventRow& b)
{
    for (int i = 0; i < EVENT_COLUMN_COUNT; ++i)
        if (a.aCells[i] != b.aCells[i]) return false;
    return a.strDescription == b.strDescription;
}

CEventRow RowFromRecord(const CString& strRecord)
{
    CEventRow row;
    // The cells end at a NUL, as the list shows them (EventCell): what follows it is no field.
    std::u16string_view sv = strRecord.View();
    sv = sv.substr(0, sv.find(u'\0'));
    size_t starts[kEventRowFields], ends[kEventRowFields];
    SplitRowFields(sv.data(), sv.size(), u'|', false, starts, ends);
    for (int i = 0; i < EVENT_COLUMN_COUNT; ++i) row.aCells[i] = CString(sv.substr(starts[i], ends[i] - starts[i]));
    row.strDescription = CString(sv.substr(starts[EVENT_COLUMN_COUNT], ends[EVENT_COLUMN_COUNT] - starts[EVENT_COLUMN_COUNT]));
    return row;
}

CString RecordFromRow(const CEventRow& row)
{
    CString strRecord = row.aCells[0];
    for (int i = 1; i < EVENT_COLUMN_COUNT; ++i) {
        strRecord += u'|';
        strRecord += row.aCells[i];
    }
    if (!row.strDescription.IsEmpty()) {
        strRecord += u'|';
        strRecord += row.strDescription;
    }
    return strRecord;
}

CString EventCell(const CString& strRecord, int nColumn)
{
    if (nColumn < 0 || nColumn >= EVENT_COLUMN_COUNT) return CString();
    return ExtractField(strRecord, nColumn, u'|');
}

CEventRow GetEventRow(const IEventList& list, int nIndex)
{
    if (nIndex < 0 || nIndex >= list.GetRowCount()) return CEventRow();
    return RowFromRecord(list.GetRecord(nIndex));
}

bool operator==(const CEventFields& a, const CEventFields& b)
{
    return a.strTitle == b.strTitle && a.strStartDate == b.strStartDate && a.strStartTime == b.strStartTime &&
           a.strEndDate == b.strEndDate && a.strEndTime == b.strEndTime && a.crColor == b.crColor &&
           a.strUrl == b.strUrl;
}

CEventFields EventFieldsOfRow(const CEventRow& row)
{
    CEventFields fields;
    fields.strTitle = row.aCells[0];
    fields.strStartDate = row.aCells[1];
    fields.strStartTime = row.aCells[2];
    fields.strEndDate = row.aCells[3];
    fields.strEndTime = row.aCells[4];
    fields.crColor = ParseColorText(row.aCells[5]);
    fields.strUrl = row.aCells[6];
    return fields;
}

void SetRowEventFields(CEventRow& row, const CEventFields& fields)
{
    row.aCells[0] = fields.strTitle;
    row.aCells[1] = fields.strStartDate;
    row.aCells[2] = fields.strStartTime;
    row.aCells[3] = fields.strEndDate;
    row.aCells[4] = fields.strEndTime;
    row.aCells[5] = FormatColor(fields.crColor);
    row.aCells[6] = fields.strUrl;
}

int AddEventRow(IEventList& list, const CEventFields& fields)
{
    CEventRow row;
    SetRowEventFields(row, fields);
    const int nIndex = list.GetRowCount();
    list.InsertRecord(nIndex, RecordFromRow(row));
    return nIndex;
}

bool EditEventRow(IEventList& list, int nIndex, const CEventFields& fields)
{
    if (nIndex < 0 || nIndex >= list.GetRowCount()) return false;
    CEventRow row = GetEventRow(list, nIndex);
    // An editor left as it opened is no edit: the record keeps what its cells cannot show.
    if (EventFieldsOfRow(row) == fields) return false;
    SetRowEventFields(row, fields);
    list.SetRecord(nIndex, RecordFromRow(row));
    return true;
}

bool MoveSelectedRow(IEventList& list, bool bUp)
{
    int nSelected = list.GetSelectedRow();
    if (nSelected < 0) return false;
    if (bUp ? nSelected == 0 : nSelected >= list.GetRowCount() - 1) return false;
    int nTarget = bUp ? nSelected - 1 : nSelected + 1;
    list.SwapRows(nSelected, nTarget);
    list.SelectRow(nTarget);
    return true;
}

int FindRowByTitle(const IEventList& list, int nStart, const CString& strPrefix, bool bWrap)
{
    const int nCount = list.GetRowCount();
    if (strPrefix.IsEmpty() || nCount <= 0) return -1;
    if (nStart < 0 || nStart >= nCount) nStart = 0;
    const int nLength = strPrefix.GetLength();
    const int nSteps = bWrap ? nCount : nCount - nStart;
    for (int i = 0; i < nSteps; ++i) {
        const int nRow = (nStart + i) % nCount;
        const CString strTitle = EventCell(list.GetRecord(nRow), 0);
        if (strTitle.GetLength() >= nLength && strTitle.Left(nLength).CompareNoCase(strPrefix) == 0) return nRow;
    }
    return -1;
}
