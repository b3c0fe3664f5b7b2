// Named values of one settings section, as the registry keeps them: the seam
// between the history list's rules and the per-user store.
#pragma once

#include <cstdint>

// The result codes a store gives; any code but STORE_OK is a failure.
constexpr long STORE_OK = 0;
constexpr long STORE_NOT_FOUND = 2;     // ERROR_FILE_NOT_FOUND: no such value
constexpr long STORE_NO_KEY = 6;        // ERROR_INVALID_HANDLE: nothing is open
constexpr long STORE_MORE_DATA = 234;   // ERROR_MORE_DATA: the value does not fit

// What kind of value a store holds under a name.
enum class EStoreValue {
    Text,    // UTF-16 text (a registry string, also one to be expanded, read as stored)
    Number,  // an unsigned whole number, 4 or 8 bytes little-endian (a DWORD or a QWORD)
    Other,   // anything else (bytes, a list of texts)
};

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    // Copies the named value's bytes into pBuffer, which holds rnBytes bytes;
    // rnBytes becomes the value's size and reValue its kind. STORE_OK, or an
    // error code when the value is missing or does not fit (then the buffer's
    // content is unspecified).
    virtual long QueryValue(void* pBuffer, const char16_t* pszName, uint32_t& rnBytes, EStoreValue& reValue) = 0;
    // Stores the text, its terminating null included, as a string value;
    // STORE_OK or an error code.
    virtual long SetValue(const char16_t* pszText, const char16_t* pszName) = 0;
};
