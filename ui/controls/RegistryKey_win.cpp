#include "ui/controls/RegistryKey_win.h"

#include "platform/String.h"
#include "platform/WinText_win.h"

static_assert(STORE_OK == ERROR_SUCCESS && STORE_NOT_FOUND == ERROR_FILE_NOT_FOUND &&
                  STORE_NO_KEY == ERROR_INVALID_HANDLE && STORE_MORE_DATA == ERROR_MORE_DATA,
              "the store's codes are the registry's");

LONG CRegistryKey::Create(HKEY hParent, const char16_t* pszSubKey, REGSAM samDesired)
{
    return m_key.Create(hParent, WinText(pszSubKey ? pszSubKey : u""), samDesired);
}

LONG CRegistryKey::Close()
{
    m_key.Close();
    return ERROR_SUCCESS;
}

long CRegistryKey::QueryValue(void* pBuffer, const char16_t* pszName, uint32_t& rnBytes)
{
    ULONG nChars = rnBytes / sizeof(wchar_t);
    LONG lResult = m_key.QueryStringValue(WinText(pszName), static_cast<wchar_t*>(pBuffer), &nChars);
    if (lResult == ERROR_SUCCESS || lResult == ERROR_MORE_DATA) rnBytes = static_cast<uint32_t>(nChars * sizeof(wchar_t));
    return lResult;
}

long CRegistryKey::SetValue(const char16_t* pszText, const char16_t* pszName)
{
    return m_key.SetStringValue(WinText(pszName), CString(pszText));
}
