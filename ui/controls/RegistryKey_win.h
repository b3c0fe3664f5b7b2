// The open key of one settings section, as the address history keeps it:
// the store that the history list's rules read from and write to.
#pragma once

#include <windows.h>

#include "platform/Registry_win.h"
#include "ui/controls/KeyValueStore.h"

class CRegistryKey : public IKeyValueStore {
public:
    CRegistryKey() = default;
    // Closes the key if one is held.
    ~CRegistryKey() override = default;
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // Creates or opens hParent\pszSubKey (and the keys above it), closing any
    // key held before; the platform's error code, ERROR_SUCCESS (0) when open.
    LONG Create(HKEY hParent, const char16_t* pszSubKey, REGSAM samDesired = KEY_ALL_ACCESS);
    // Closes the held key and forgets it; 0.
    LONG Close();
    HKEY GetSafeHandle() const { return m_key.GetHandle(); }

    // The value's bytes in a buffer of rnBytes bytes and its kind: a REG_SZ or REG_EXPAND_SZ
    // value (the text as stored, not expanded) as a text, its null included and trailing nulls
    // cut; a REG_DWORD or REG_QWORD as a number; any other type as another kind, with no
    // bytes. ERROR_MORE_DATA (rnBytes the size needed) when it does not fit,
    // ERROR_INVALID_HANDLE when no key is held.
    long QueryValue(void* pBuffer, const char16_t* pszName, uint32_t& rnBytes, EStoreValue& reValue) override;
    // A REG_SZ value of (length + 1) * 2 bytes, the terminating null included;
    // ERROR_INVALID_HANDLE when no key is held.
    long SetValue(const char16_t* pszText, const char16_t* pszName) override;

private:
    CRegKey m_key;
};
