#include <cstdio>

#include "platform/Database.h"

// Without a windowing system the error goes to standard error, one line per line of the message.
void ReportDatabaseErrorDefault(const CString& strMessage, unsigned int /*nType*/)
{
    std::fprintf(stderr, "database error: %s\n", strMessage.ToUtf8().c_str());
}
