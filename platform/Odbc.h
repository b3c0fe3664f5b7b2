// The ODBC C API headers, for the files that call ODBC directly.
#pragma once

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <string>

#include "platform/String.h"

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "ODBC's wide characters are UTF-16 code units");

// CString text as ODBC's wide characters, and back.
inline SQLWCHAR* OdbcWide(const CString& str)
{
    return reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(str.GetString()));
}
inline SQLWCHAR* OdbcWide(char16_t* pBuffer) { return reinterpret_cast<SQLWCHAR*>(pBuffer); }
// Null reads as the empty text.
inline CString FromOdbcWide(const SQLWCHAR* psz) { return CString(reinterpret_cast<const char16_t*>(psz)); }

// Text for the 8-bit ODBC calls: the ANSI code page on Windows, UTF-8
// elsewhere (drivers on Linux answer 8-bit calls in UTF-8).
std::string OdbcAnsi(const CString& str);

// Calls an ODBC function again while it reports that it is still executing.
template <class F>
SQLRETURN OdbcCall(F&& call)
{
    SQLRETURN rc;
    do rc = call();
    while (rc == SQL_STILL_EXECUTING);
    return rc;
}
