// Answers to the host's publish questions: ready script, fonts, publish subfolders.
#include "codegen/PublishHelpers.h"

#include "core/Extension.h"
#include "core/TextFunctions.h"
#include "platform/Folder.h"

CString PathExtension(const char16_t* pszPath)
{
    if (!pszPath) return CString();
    // The run time's splitter takes both slashes and the drive colon as the end of the folder part.
    const char16_t* pName = pszPath;
    for (const char16_t* p = pszPath; *p; ++p)
        if (*p == u'\\' || *p == u'/' || (*p == u':' && p == pszPath + 1)) pName = p + 1;
    const char16_t* pDot = nullptr;
    for (const char16_t* p = pName; *p; ++p)
        if (*p == u'.') pDot = p;
    return pDot ? CString(pDot) : CString();
}

int CreateFolderPath(const CString& strPath)
{
    for (int i = 1; i < strPath.GetLength(); ++i)
        if (IsFolderSeparator(strPath.GetAt(i))) CreateOneFolder(strPath.Left(i));
    return CreateOneFolder(strPath) ? 1 : 0;
}

CString CTessaroExtension::GetDocumentReadyScript() { return CString(); }

void CTessaroExtension::IncludeFonts(CStringArray& fonts)
{
    for (const CString& strFont : fonts)
        if (strFont == m_strFontName) return;
    fonts.Add(m_strFontName);
}

void CTessaroExtension::SetPublishFolders(CStringArray& folders)
{
    m_publishFolders.RemoveAll();
    m_publishFolders.Copy(folders);
}

CString CTessaroExtension::GetPublishSubFolder(const char16_t* pszPath)
{
    CString strResult;
    CString strExt = PathExtension(pszPath);
    if (strExt.IsEmpty()) return strResult;
    strExt.MakeLower();
    strExt.Remove(u'.');
    // Every rule is looked at, so the last one that names the extension wins.
    for (const CString& strRule : m_publishFolders) {
        CString strLower(strRule);
        strLower.MakeLower();
        if (ExtractField(strLower, 0, u'|') == strExt) strResult = ExtractField(strLower, 1, u'|');
    }
    return strResult;
}

CString CTessaroExtension::PrepareImagesFolder(const char16_t* pszRoot, const char16_t* pszPath)
{
    CString strSub = GetPublishSubFolder(pszPath);
    // The root is expected to end in a separator; with no subfolder this creates the root itself.
    CreateFolderPath(CString(pszRoot) + strSub);
    if (!strSub.IsEmpty()) strSub += u'\\';
    return strSub;
}
