#include "ui/HelpFile.h"

CString HelpFilePath(const CString& strModulePath)
{
    CString strPath = strModulePath;
    // Longest first, so that ".qvx64" does not leave "64" behind.
    strPath.Replace(u".qvx64", u".pdf");
    strPath.Replace(u".qvx", u".pdf");
    strPath.Replace(u".uqvx", u".pdf");
    return strPath;
}
