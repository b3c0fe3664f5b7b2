#include "ui/controls/RegistryKey_win.h"

#include <cstring>
#include <string>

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

long CRegistryKey::QueryValue(void* pBuffer, const char16_t* pszName, uint32_t& rnBytes, EStoreValue& reValue)
{
    HKEY hKey = m_key.GetHandle();
    if (!hKey) return ERROR_INVALID_HANDLE;
    DWORD dwType = 0;
    DWORD cb = 0;
    LONG lResult = ::RegQueryValueExW(hKey, WinText(pszName), nullptr, &dwType, nullptr, &cb);
    if (lResult != ERROR_SUCCESS) return lResult;
    switch (dwType) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        reValue = EStoreValue::Text;
        // Read whole into a buffer of our own: the stored data may lack its terminator or end
        // in the middle of a character. Trailing nulls are cut and one is added.
        std::wstring buf(cb / sizeof(wchar_t) + 1, L'\0');
        DWORD cbRead = cb;
        lResult = ::RegQueryValueExW(hKey, WinText(pszName), nullptr, &dwType, reinterpret_cast<BYTE*>(buf.data()),
                                     &cbRead);
        if (lResult != ERROR_SUCCESS) return lResult;
        size_t nLength = cbRead / sizeof(wchar_t);
        while (nLength > 0 && buf[nLength - 1] == L'\0') --nLength;
        const uint32_t nNeeded = static_cast<uint32_t>((nLength + 1) * sizeof(wchar_t));
        if (nNeeded > rnBytes) {
            rnBytes = nNeeded;
            return ERROR_MORE_DATA;
        }
        buf[nLength] = L'\0';
        std::memcpy(pBuffer, buf.data(), nNeeded);
        rnBytes = nNeeded;
        return ERROR_SUCCESS;
    }
    case REG_DWORD:
    case REG_QWORD: {
        reValue = EStoreValue::Number;
        if (cb > rnBytes) {
            rnBytes = cb;
            return ERROR_MORE_DATA;
        }
        DWORD cbRead = rnBytes;
        lResult = ::RegQueryValueExW(hKey, WinText(pszName), nullptr, &dwType, static_cast<BYTE*>(pBuffer), &cbRead);
        if (lResult == ERROR_SUCCESS) rnBytes = cbRead;
        return lResult;
    }
    default:
        reValue = EStoreValue::Other;
        rnBytes = 0;
        return ERROR_SUCCESS;
    }
}

long CRegistryKey::SetValue(const char16_t* pszText, const char16_t* pszName)
{
    return m_key.SetStringValue(WinText(pszName), CString(pszText));
}
