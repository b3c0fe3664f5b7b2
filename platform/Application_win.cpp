#include "platform/Application_win.h"

#include <memory>

#include "platform/Registry_win.h"
#include "platform/WinText_win.h"

CWinApp CWinApp::FromExecutable(HMODULE hExecutable)
{
    CWinApp app;
    auto pfn = reinterpret_cast<PFN_OrdalenHostApplication>(
        reinterpret_cast<void*>(::GetProcAddress(hExecutable, "OrdalenHostApplication")));
    if (pfn) {
        const wchar_t* pszKey = nullptr;
        const wchar_t* pszProfile = nullptr;
        pfn(&pszKey, &pszProfile);
        app.m_strRegistryKey = FromWinText(pszKey);
        app.m_strProfileName = FromWinText(pszProfile);
    }
    if (app.m_strRegistryKey.IsEmpty()) app.m_strRegistryKey = u"Ordalen";
    if (app.m_strProfileName.IsEmpty()) {
        wchar_t buf[MAX_PATH];
        DWORD n = ::GetModuleFileNameW(hExecutable, buf, MAX_PATH);
        CString strPath = FromWinText(buf, n < MAX_PATH ? static_cast<int>(n) : 0);
        int nSlash = strPath.ReverseFind(u'\\');
        CString strName = strPath.Mid(nSlash + 1);
        int nDot = strName.ReverseFind(u'.');
        app.m_strProfileName = nDot > 0 ? strName.Left(nDot) : strName;
        if (app.m_strProfileName.IsEmpty()) app.m_strProfileName = u"Host";
    }
    return app;
}

CString CWinApp::SectionKeyPath(const char16_t* pszSection) const
{
    return CString(u"Software\\") + m_strRegistryKey + u"\\" + m_strProfileName + u"\\" + CString(pszSection);
}

CString CWinApp::GetProfileString(const char16_t* pszSection, const char16_t* pszEntry,
                                  const char16_t* pszDefault) const
{
    CRegKey key;
    CString strValue;
    if (key.Open(HKEY_CURRENT_USER, WinText(SectionKeyPath(pszSection)), KEY_READ) != ERROR_SUCCESS ||
        key.QueryStringValue(WinText(pszEntry), strValue) != ERROR_SUCCESS)
        return CString(pszDefault);
    return strValue;
}

bool CWinApp::WriteProfileString(const char16_t* pszSection, const char16_t* pszEntry, const CString& strValue) const
{
    CRegKey key;
    return key.Create(HKEY_CURRENT_USER, WinText(SectionKeyPath(pszSection)), KEY_WRITE) == ERROR_SUCCESS &&
           key.SetStringValue(WinText(pszEntry), strValue) == ERROR_SUCCESS;
}

CWinApp* AfxGetApp()
{
    static CWinApp s_app = CWinApp::FromExecutable(::GetModuleHandleW(nullptr));
    return &s_app;
}
