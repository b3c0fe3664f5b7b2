#include "host/EventRecord.h"

#include <vector>

#include "core/TextFunctions.h"

bool ParseEventRecord(const CString& strRecord, CEventRecord& rRecord, std::string& strError)
{
    std::vector<CString> fields(1);
    for (int i = 0; i < strRecord.GetLength(); ++i) {
        if (strRecord.GetAt(i) == u'|') fields.emplace_back();
        else fields.back() += strRecord.GetAt(i);
    }
    if (fields.size() > 7) {
        strError = "a record has at most seven fields (title|date|start|end date|end|colour|url), this one has " +
                   std::to_string(fields.size());
        return false;
    }
    fields.resize(7);
    CEventRecord record;
    record.strTitle = fields[0];
    record.strStartDate = fields[1];
    record.strStartTime = fields[2];
    record.strEndDate = fields[3];
    record.strEndTime = fields[4];
    record.strUrl = fields[6];
    if (fields[5].IsEmpty()) {
        record.strColor = u"#C0C0C0";
        record.crColor = kNewEventColor;
    } else {
        if (!ParseColor(fields[5].View(), record.crColor)) {
            strError = "the colour '" + fields[5].ToUtf8() + "' is not #RRGGBB";
            return false;
        }
        record.strColor = fields[5];
    }
    rRecord = record;
    return true;
}

CString FormatEventRecord(const CEventRecord& record)
{
    CString strColor = record.strColor;
    int crGiven = -1;
    if (!ParseColor(strColor.View(), crGiven) || crGiven != record.crColor) strColor = FormatColor(record.crColor);
    const CString* const apFields[] = {&record.strTitle,   &record.strStartDate, &record.strStartTime,
                                       &record.strEndDate, &record.strEndTime,   &strColor, &record.strUrl};
    CString strRecord;
    for (const CString* pField : apFields) {
        if (pField != apFields[0]) strRecord += u'|';
        strRecord += *pField;
    }
    return strRecord;
}
