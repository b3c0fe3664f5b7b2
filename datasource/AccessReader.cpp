#include "datasource/AccessReader.h"

#include "datasource/AccessDatabase.h"
#include "platform/Database.h"

int ReadAccessTable(const char16_t* pszDatabase, const char16_t* pszTable, CStringArray& rRows)
{
    CString strDatabase(pszDatabase);
    try {
        CDatabase db;
        if (!db.OpenEx(AccessConnectString(strDatabase))) return 0;
        // The table name goes in as the author typed it: a name with blanks needs the author's own brackets.
        CString strQuery = u"SELECT * FROM " + CString(pszTable);
        CRecordset rs(&db);
        if (rs.Open(CRecordset::kUseDefaultType, strQuery, CRecordset::none)) {
            const short nColumns = rs.GetODBCFieldCount();
            while (!rs.IsEOF()) {
                CString strRow;
                CString strValue;
                for (short i = 1; i < nColumns; ++i) {
                    rs.GetFieldValue(i, strValue);
                    strRow += strValue;
                    strRow += u';';
                }
                strRow.TrimRight(u';');
                rRows.Add(strRow);
                rs.MoveNext();
            }
            rs.Close();
        }
        return 1;
    } catch (const CDBException& e) {
        ReportAccessError(e, strDatabase);
    } catch (...) {
        // File and other failures are swallowed: the rows read so far stay, the result says it failed.
    }
    return 0;
}
