#include "host/EventRecord.h"

#include <cstdio>
#include <vector>

namespace {

int HexDigit(char16_t ch)
{
    if (ch >= u'0' && ch <= u'9') return ch - u'0';
    if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
    if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
    return -1;
}

}  // namespace

int ParseRecordColor(const CString& strText)
{
    if (strText.GetLength() != 7 || strText.GetAt(0) != u'#') return -1;
    int nRgb = 0;
    for (int i = 1; i < 7; ++i) {
        int nDigit = HexDigit(strText.GetAt(i));
        if (nDigit < 0) return -1;
        nRgb = nRgb << 4 | nDigit;
    }
    return (nRgb >> 16 & 0xFF) | (nRgb & 0xFF00) | (nRgb & 0xFF) << 16;
}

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
        record.crColor = ParseRecordColor(fields[5]);
        if (record.crColor < 0) {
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
    if (ParseRecordColor(strColor) != record.crColor) {
        char sz[8];
        std::snprintf(sz, sizeof(sz), "#%02X%02X%02X", record.crColor & 0xFF, record.crColor >> 8 & 0xFF,
                      record.crColor >> 16 & 0xFF);
        strColor = CString::FromUtf8(sz);
    }
    const CString* const apFields[] = {&record.strTitle,   &record.strStartDate, &record.strStartTime,
                                       &record.strEndDate, &record.strEndTime,   &strColor, &record.strUrl};
    CString strRecord;
    for (const CString* pField : apFields) {
        if (pField != apFields[0]) strRecord += u'|';
        strRecord += *pField;
    }
    return strRecord;
}
