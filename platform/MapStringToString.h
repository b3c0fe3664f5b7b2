// CMapStringToString: a table from text keys to text values.
//
// Keys compare as exact texts. Enumeration order is the insertion order until
// an entry is removed; callers must not rely on any order.
#pragma once

#include <unordered_map>
#include <utility>

#include "platform/InlineVector.h"
#include "platform/Position.h"
#include "platform/String.h"

class CArchive;

class CMapStringToString {
public:
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_entries.empty(); }

    // False (and rValue untouched) when the key is absent.
    bool Lookup(const char16_t* pszKey, CString& rValue) const;
    // Adds the entry or replaces the value of an existing key.
    void SetAt(const char16_t* pszKey, const char16_t* pszValue);
    // The value of the key, created empty when absent.
    CString& operator[](const char16_t* pszKey);
    CString& operator[](std::u16string_view key);
    // False when the key was absent.
    bool RemoveKey(const char16_t* pszKey);
    void RemoveAll() { m_entries.clear(); m_index.clear(); }

    // Enumeration: null when the map is empty.
    POSITION GetStartPosition() const;
    // Fills key and value of the entry at rPos and moves rPos on (null after the last).
    void GetNextAssoc(POSITION& rPos, CString& rKey, CString& rValue) const;

    // Storing: the count, then each key and value in enumeration order.
    // Loading: each stored entry is set into the map (replacing the value of a
    // key it has); other entries stay. CArchiveException when damaged.
    void Serialize(CArchive& ar);

    const std::pair<CString, CString>* begin() const { return m_entries.begin(); }
    const std::pair<CString, CString>* end() const { return m_entries.end(); }

private:
    // Index of the entry with that key; m_entries.size() when there is none.
    size_t FindIndex(std::u16string_view key) const;

    // Most tables hold one or two entries (an element's attributes): those
    // stay inside the table and cost no allocation.
    CInlineVector<std::pair<CString, CString>, 2> m_entries;
    std::unordered_map<std::u16string, size_t> m_index;  // empty while the table is small
};
