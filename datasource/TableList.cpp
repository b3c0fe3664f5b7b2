#include "datasource/TableList.h"

#include "datasource/AccessDatabase.h"
#include "datasource/PathExists.h"
#include "datasource/Tables.h"

void FillTableCombo(ITableCombo& combo, const CString& strDataFile, CString& rstrTableName)
{
    combo.ResetContent();
    // An empty or non-existent path never reaches the driver.
    if (strDataFile.IsEmpty() || !PathExists(strDataFile, 0)) return;
    try {
        CDatabase db;
        if (OpenAccessDatabase(db, strDataFile)) {
            CTables tables(&db);
            tables.m_strTypeParam = u"'TABLE'";
            if (tables.Open(CRecordset::forwardOnly, nullptr, CRecordset::readOnly)) {
                while (!tables.IsEOF()) {
                    // Drivers that ignore the type list also return their system tables; authors never see those.
                    if (tables.m_strType == u"TABLE") combo.AddString(tables.m_strName);
                    tables.MoveNext();
                }
                tables.Close();
            }
        }
    } catch (const CDBException& e) {
        ReportAccessError(e, strDataFile);
    }
    SelectStoredTable(combo, rstrTableName);
}

void SelectStoredTable(ITableCombo& combo, CString& rstrTableName)
{
    if (combo.GetCount() == 0) return;
    // An exact name wins over a longer name that merely begins with it ("Events" over "Events 2023").
    int nIndex = combo.FindStringExact(-1, rstrTableName);
    if (nIndex < 0) nIndex = combo.FindString(-1, rstrTableName);
    if (nIndex < 0) nIndex = 0;
    combo.SetCurSel(nIndex);
    TakeSelectedTable(combo, rstrTableName);
}

void TakeSelectedTable(const ITableCombo& combo, CString& rstrTableName)
{
    int nIndex = combo.GetCurSel();
    if (nIndex >= 0) rstrTableName = combo.GetLBText(nIndex);
}
