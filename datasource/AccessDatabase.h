// What the Access reader and the table list share: the connection string and error reports.
#pragma once

#include "platform/Database.h"
#include "platform/String.h"

// "DRIVER={Microsoft Access Driver (*.mdb)};DBQ=" and the database path, unchanged.
CString AccessConnectString(const CString& strDatabase);

// Reports e with an exclamation icon. When the driver gave no description
// (the Linux driver gives none for a missing or unreadable file), a message
// of our own naming the database stands in.
void ReportAccessError(const CDBException& e, const CString& strDatabase);
