#include <sys/stat.h>

#include "platform/Folder.h"

bool CreateOneFolder(const CString& strPath)
{
    CString strNative(strPath);
    strNative.Replace(u'\\', u'/');
    return ::mkdir(strNative.ToUtf8().c_str(), 0777) == 0;
}

bool IsFolderSeparator(char16_t ch) { return ch == u'\\' || ch == u'/'; }
