#include "platform/MapStringToString.h"

#include <cstdint>

bool CMapStringToString::Lookup(const char16_t* pszKey, CString& rValue) const
{
    auto it = m_index.find(pszKey ? pszKey : u"");
    if (it == m_index.end()) return false;
    rValue = m_entries[it->second].second;
    return true;
}

void CMapStringToString::SetAt(const char16_t* pszKey, const char16_t* pszValue)
{
    (*this)[pszKey] = pszValue;
}

CString& CMapStringToString::operator[](const char16_t* pszKey)
{
    std::u16string key(pszKey ? pszKey : u"");
    auto it = m_index.find(key);
    if (it != m_index.end()) return m_entries[it->second].second;
    m_entries.emplace_back(CString(key), CString());
    m_index.emplace(std::move(key), m_entries.size() - 1);
    return m_entries.back().second;
}

bool CMapStringToString::RemoveKey(const char16_t* pszKey)
{
    auto it = m_index.find(pszKey ? pszKey : u"");
    if (it == m_index.end()) return false;
    size_t nPos = it->second;
    m_index.erase(it);
    if (nPos != m_entries.size() - 1) {
        m_entries[nPos] = std::move(m_entries.back());
        m_index[m_entries[nPos].first.Str()] = nPos;
    }
    m_entries.pop_back();
    return true;
}

// A position is the entry's index plus one, so that null stays "none".
POSITION CMapStringToString::GetStartPosition() const
{
    return m_entries.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

void CMapStringToString::GetNextAssoc(POSITION& rPos, CString& rKey, CString& rValue) const
{
    size_t nIndex = reinterpret_cast<uintptr_t>(rPos) - 1;
    if (!rPos || nIndex >= m_entries.size()) { rPos = nullptr; return; }
    rKey = m_entries[nIndex].first;
    rValue = m_entries[nIndex].second;
    rPos = nIndex + 1 < m_entries.size() ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(nIndex + 2)) : nullptr;
}
