// The host application's identity and per-user profile.
//
// The application object belongs to the host process: its registry key name
// and profile name are the host's. A host tells them by exporting
//     extern "C" void OrdalenHostApplication(const wchar_t** ppszRegistryKey,
//                                            const wchar_t** ppszProfileName);
// from its executable; the module looks the function up at run time. Without
// it the key name is "Ordalen" and the profile name is the executable's file
// name without its extension. Profile values live in the registry at
// HKEY_CURRENT_USER\Software\<key name>\<profile name>\<section>, one REG_SZ
// value per entry.
#pragma once

#include <windows.h>

#include "platform/String.h"

using PFN_OrdalenHostApplication = void (*)(const wchar_t** ppszRegistryKey, const wchar_t** ppszProfileName);

class CWinApp {
public:
    // The identity told by hExecutable's export, or the defaults (see above).
    static CWinApp FromExecutable(HMODULE hExecutable);

    // The value of the entry, or strDefault when the section or entry is missing.
    CString GetProfileString(const char16_t* pszSection, const char16_t* pszEntry,
                             const char16_t* pszDefault = u"") const;
    // Creates the section's key when needed; false when the value cannot be written.
    bool WriteProfileString(const char16_t* pszSection, const char16_t* pszEntry, const CString& strValue) const;
    // "Software\<key name>\<profile name>\<section>".
    CString SectionKeyPath(const char16_t* pszSection) const;

    CString m_strRegistryKey;
    CString m_strProfileName;
};

// The host process's application object, made on first use from the running executable.
CWinApp* AfxGetApp();
