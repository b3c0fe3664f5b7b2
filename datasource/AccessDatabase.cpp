#include "datasource/AccessDatabase.h"

#include "datasource/PathExists.h"

CString AccessConnectString(const CString& strDatabase)
{
    return u"DRIVER={Microsoft Access Driver (*.mdb)};DBQ=" + strDatabase;
}

bool IsConnectablePath(const CString& strDatabase)
{
    for (char16_t ch : strDatabase.View())
        if (ch == u';' || ch == u'{' || ch == u'}' || ch == u'\0') return false;
    return true;
}

bool OpenAccessDatabase(CDatabase& db, const CString& strDatabase)
{
    if (!IsConnectablePath(strDatabase)) {
        CDBException refused;
        refused.m_strError = u"The Access database \"" + strDatabase +
                             u"\" cannot be opened: the database driver takes no file name holding \";\", \"{\" or "
                             u"\"}\". Rename the file or its folder.";
        refused.ReportError(kMbIconExclamation);
        return false;
    }
    if (PathIsSpecialFile(strDatabase)) {
        CDBException refused;
        refused.m_strError = u"The Access database \"" + strDatabase +
                             u"\" cannot be opened: it is no file but a device or a pipe, which the database driver "
                             u"would wait on.";
        refused.ReportError(kMbIconExclamation);
        return false;
    }
    return db.OpenEx(AccessConnectString(strDatabase));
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
