// One event as ordalen-host edit-event reads it from its command line and
// prints it after OK: "title|date|start|end date|end|colour|url".
#pragma once

#include <string>

#include "platform/String.h"

// The colour of a new event, and of a record that gives none.
constexpr int kNewEventColor = 0xC0C0C0;

struct CEventRecord {
    CString strTitle;
    CString strStartDate;
    CString strStartTime;
    CString strEndDate;
    CString strEndTime;
    CString strColor;   // as given, "#RRGGBB"; "#C0C0C0" when the record gives none
    int crColor = kNewEventColor;  // 0x00BBGGRR
    CString strUrl;
};

// Reads a record of at most seven fields cut at "|"; missing fields are empty
// (the empty record is a new event). False, with the reason in strError, for
// more than seven fields or a colour that is not "#RRGGBB".
bool ParseEventRecord(const CString& strRecord, CEventRecord& rRecord, std::string& strError);

// The seven fields joined by "|". The colour is written as given when
// crColor still has its value, else as "#RRGGBB" in upper case.
CString FormatEventRecord(const CEventRecord& record);
