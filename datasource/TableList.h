// The tables of an Access database in a table combo box, and the entry selected for the stored table.
#pragma once

#include "datasource/TableCombo.h"
#include "platform/String.h"

// Empties the combo and, when strDataFile names an existing file that is not
// a folder, lists the database's tables in catalogue order (user tables only)
// and then selects the stored table (SelectStoredTable). A missing file, a
// folder or an empty path leave the combo empty and rstrTableName unchanged,
// without a message; a database error is reported and the listing stops there.
void FillTableCombo(ITableCombo& combo, const CString& strDataFile, CString& rstrTableName);

// The page's selection step: selects the entry equal to rstrTableName (without
// regard to case), else the first that begins with it, else the first entry;
// the selected entry's text then becomes rstrTableName. An empty combo selects
// nothing and leaves rstrTableName unchanged.
void SelectStoredTable(ITableCombo& combo, CString& rstrTableName);

// OnSelchangeTable: the selected entry's text into rstrTableName; unchanged without a selection.
void TakeSelectedTable(const ITableCombo& combo, CString& rstrTableName);
