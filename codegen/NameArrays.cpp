#include "codegen/NameArrays.h"

#include "codegen/ScriptEscaping.h"

void AppendNameArray(CString& s, const char16_t* pszName, const CString& strNames)
{
    s += u"   var ";
    s += pszName;
    s += u" = [";
    int nPiece = 0;
    int nStart = 0;
    for (;;) {
        int nComma = strNames.Find(u',', nStart);
        CString strPiece = nComma < 0 ? strNames.Mid(nStart) : strNames.Mid(nStart, nComma - nStart);
        strPiece.Trim();
        if (!strPiece.IsEmpty()) {
            if (nPiece != 0) s += u',';
            s += u'\'';
            AppendJsStringContent(s.Str(), strPiece.View());
            s += u'\'';
        }
        if (nComma < 0) break;
        nStart = nComma + 1;
        ++nPiece;
    }
    s += u"];\r\n";
}
