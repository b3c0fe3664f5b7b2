#include "platform/Application_win.h"

#include <memory>

#include "platform/Handles_win.h"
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
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, WinText(SectionKeyPath(pszSection)), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return CString(pszDefault);
    CScopedRegKey key(hKey);
    DWORD dwType = 0;
    DWORD cb = 0;
    if (::RegQueryValueExW(hKey, WinText(pszEntry), nullptr, &dwType, nullptr, &cb) != ERROR_SUCCESS ||
        dwType != REG_SZ)
        return CString(pszDefault);
    // REG_SZ data may lack its terminator: cut at the byte count.
    std::wstring buf(cb / sizeof(wchar_t) + 1, L'\0');
    if (::RegQueryValueExW(hKey, WinText(pszEntry), nullptr, &dwType, reinterpret_cast<BYTE*>(buf.data()), &cb) !=
        ERROR_SUCCESS)
        return CString(pszDefault);
    buf.resize(cb / sizeof(wchar_t));
    while (!buf.empty() && buf.back() == L'\0') buf.pop_back();
    return FromWinText(buf.data(), static_cast<int>(buf.size()));
}

bool CWinApp::WriteProfileString(const char16_t* pszSection, const char16_t* pszEntry, const CString& strValue) const
{
    HKEY hKey = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, WinText(SectionKeyPath(pszSection)), 0, nullptr, 0, KEY_WRITE, nullptr,
                          &hKey, nullptr) != ERROR_SUCCESS)
        return false;
    CScopedRegKey key(hKey);
    DWORD cb = static_cast<DWORD>((strValue.GetLength() + 1) * sizeof(wchar_t));
    return ::RegSetValueExW(hKey, WinText(pszEntry), 0, REG_SZ, reinterpret_cast<const BYTE*>(WinText(strValue)),
                            cb) == ERROR_SUCCESS;
}

CWinApp* AfxGetApp()
{
    static CWinApp s_app = CWinApp::FromExecutable(::GetModuleHandleW(nullptr));
    return &s_app;
}
