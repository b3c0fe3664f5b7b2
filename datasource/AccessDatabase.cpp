#include "datasource/AccessDatabase.h"

CString AccessConnectString(const CString& strDatabase)
{
    return u"DRIVER={Microsoft Access Driver (*.mdb)};DBQ=" + strDatabase;
}

void ReportAccessError(const CDBException& e, const CString& strDatabase)
{
    if (!e.m_strError.IsEmpty()) {
        e.ReportError(kMbIconExclamation);
        return;
    }
    CDBException named(e);
    named.m_strError = u"The Access database \"" + strDatabase +
                       u"\" could not be opened: the file is missing, is not an Access database or cannot be read.";
    named.ReportError(kMbIconExclamation);
}
