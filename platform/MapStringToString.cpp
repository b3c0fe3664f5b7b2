#include "platform/MapStringToString.h"

#include <cstdint>

namespace {

// Small tables are searched in order; the hash index is built once a table
// grows past this many entries. Most tables hold a handful of entries, and
// skipping the index saves its allocations.
const size_t kIndexFrom = 8;

std::u16string_view KeyView(const char16_t* pszKey) { return pszKey ? std::u16string_view(pszKey) : std::u16string_view(); }

}  // namespace

size_t CMapStringToString::FindIndex(std::u16string_view key) const
{
    if (!m_index.empty()) {
        auto it = m_index.find(std::u16string(key));
        return it == m_index.end() ? m_entries.size() : it->second;
    }
    size_t n = 0;
    while (n < m_entries.size() && m_entries[n].first.View() != key) ++n;
    return n;
}

bool CMapStringToString::Lookup(const char16_t* pszKey, CString& rValue) const
{
    size_t nIndex = FindIndex(KeyView(pszKey));
    if (nIndex == m_entries.size()) return false;
    rValue = m_entries[nIndex].second;
    return true;
}

void CMapStringToString::SetAt(const char16_t* pszKey, const char16_t* pszValue)
{
    (*this)[pszKey] = pszValue;
}

CString& CMapStringToString::operator[](const char16_t* pszKey) { return (*this)[KeyView(pszKey)]; }

CString& CMapStringToString::operator[](std::u16string_view key)
{
    size_t nIndex = FindIndex(key);
    if (nIndex != m_entries.size()) return m_entries[nIndex].second;
    m_entries.emplace_back(CString(key), CString());
    if (!m_index.empty()) {
        m_index.emplace(std::u16string(key), nIndex);
    } else if (m_entries.size() > kIndexFrom) {
        for (size_t n = 0; n < m_entries.size(); ++n) m_index.emplace(m_entries[n].first.Str(), n);
    }
    return m_entries.back().second;
}

bool CMapStringToString::RemoveKey(const char16_t* pszKey)
{
    size_t nPos = FindIndex(KeyView(pszKey));
    if (nPos == m_entries.size()) return false;
    if (!m_index.empty()) m_index.erase(m_entries[nPos].first.Str());
    if (nPos != m_entries.size() - 1) {
        m_entries[nPos] = std::move(m_entries.back());
        if (!m_index.empty()) m_index[m_entries[nPos].first.Str()] = nPos;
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
