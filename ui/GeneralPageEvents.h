// The General page's events list without a window: how a row and an event
// record map onto each other, and how rows are added, edited, moved and found.
#pragma once

#include "platform/String.h"
#include "platform/StringArray.h"

// The list's seven columns; column i holds field i of a record.
enum { EVENT_COLUMN_COUNT = 7, EVENT_COLUMN_END_DATE = 3, EVENT_COLUMN_COLOR = 5 };

// The headers of the seven columns, in order.
extern const char16_t* const kEventColumnHeaders[EVENT_COLUMN_COUNT];

// True for the End Date and Color columns, which travel with their row unseen (width 0).
bool IsHiddenEventColumn(int nColumn);

// The colour a new event starts with (0x00BBGGRR).
constexpr int kNewEventColor = 0xC0C0C0;

// One row of the list: the seven visible or hidden cells, and the record's
// eighth field (the description), which the list has no column for but keeps
// with the row so that editing the list never loses it.
struct CEventRow {
    CString aCells[EVENT_COLUMN_COUNT];
    CString strDescription;

    friend bool operator==(const CEventRow& a, const CEventRow& b);
};

// The row of a record cut at "|": missing fields give empty cells, the eighth
// field becomes the description, any field after it is dropped.
CEventRow RowFromRecord(const CString& strRecord);

// The record of a row: seven fields joined by "|", then "|" and the
// description when the row has one.
CString RecordFromRow(const CEventRow& row);

// Cell nColumn of a record's row, as RowFromRecord cuts it; empty for a column out of range.
CString EventCell(const CString& strRecord, int nColumn);

// The events list as the page's rules see it: its rows are the event records
// themselves, in order, and a row's cells are read from its record. A record
// is written anew only when its row is added or edited, so a row the author
// never edited keeps its record exactly as stored, whatever it holds (fewer
// than seven fields, fields after the eighth, a NUL, line breaks).
class IEventList {
public:
    virtual ~IEventList() = default;
    virtual int GetRowCount() const = 0;
    // The record of row nIndex; the empty text when out of range.
    virtual CString GetRecord(int nIndex) const = 0;
    // Inserts a row holding the record before nIndex (at the end when nIndex is the count).
    virtual void InsertRecord(int nIndex, const CString& strRecord) = 0;
    // Replaces the record of row nIndex (in range).
    virtual void SetRecord(int nIndex, const CString& strRecord) = 0;
    virtual void DeleteRow(int nIndex) = 0;
    // Exchanges the records of two rows (both in range).
    virtual void SwapRows(int nFirst, int nSecond) = 0;
    // The first selected row; -1 when none.
    virtual int GetSelectedRow() const = 0;
    // Makes the row the selected and focused one.
    virtual void SelectRow(int nIndex) = 0;
};

// The row at nIndex (RowFromRecord of its record); an empty row when out of range.
CEventRow GetEventRow(const IEventList& list, int nIndex);

// One event as the event editor edits it: the row's seven cells, the colour as its value.
struct CEventFields {
    CString strTitle;
    CString strStartDate;
    CString strStartTime;
    CString strEndDate;
    CString strEndTime;
    int crColor = kNewEventColor;  // 0x00BBGGRR
    CString strUrl;

    friend bool operator==(const CEventFields& a, const CEventFields& b);
    friend bool operator!=(const CEventFields& a, const CEventFields& b) { return !(a == b); }
};

// The editor's fields of a row: its cells, the colour cell read by ParseColorText (-1 for a
// cell without "#").
CEventFields EventFieldsOfRow(const CEventRow& row);
// Writes the fields into the row's seven cells, the colour as "#RRGGBB"; the description stays.
void SetRowEventFields(CEventRow& row, const CEventFields& fields);

// Appends the row of a new event (no description, its record as RecordFromRow writes it);
// its index.
int AddEventRow(IEventList& list, const CEventFields& fields);

// Takes the editor's fields for row nIndex: fields equal to those the row gave the editor
// (EventFieldsOfRow) leave its record as it is; others write its record from its cells with
// the new fields, the description kept. True when the record was written; false too for a
// row out of range.
bool EditEventRow(IEventList& list, int nIndex, const CEventFields& fields);

// Swaps the selected row with the one above (bUp) or below, its record moving
// whole, and keeps it selected. Nothing happens without a selection or at the
// top (up) or bottom (down) end; returns whether it moved.
bool MoveSelectedRow(IEventList& list, bool bUp);

// The row a typed prefix reaches, as a list's type-ahead search finds an item: the first row
// from nStart on whose title (cell 0) begins with strPrefix without regard to case, going on
// from the first row after the last when bWrap; -1 for none or an empty prefix.
int FindRowByTitle(const IEventList& list, int nStart, const CString& strPrefix, bool bWrap);
