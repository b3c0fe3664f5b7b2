#include "ui/controls/HistoryList.h"

#include <limits>
#include <string>

#include "core/TextFunctions.h"

CString HistoryValueName(const CString& strSection, int nIndex)
{
    return strSection + FormatInt(nIndex);
}

void SplitHistoryValue(const CString& strValue, CString& strText, CString& strAttached)
{
    int nFirst = strValue.Find(u'|');
    if (nFirst < 0) {
        strText = strValue;
        strAttached.Empty();
        return;
    }
    strText = strValue.Left(nFirst);
    int nSecond = strValue.Find(u'|', nFirst + 1);
    strAttached = nSecond < 0 ? strValue.Mid(nFirst + 1) : strValue.Mid(nFirst + 1, nSecond - nFirst - 1);
}

CString JoinHistoryValue(const CString& strText, const CString* pAttached)
{
    if (!pAttached) return strText;
    return strText + u'|' + *pAttached;
}

CString HistoryAddress(const CString& strWindowText)
{
    CString strAddress = strWindowText;
    strAddress.Trim();
    // "./" marks a link to a page of the project; "http://" is the box's preset.
    if (strAddress.Find(u"./") >= 0 || strAddress == u"http://") strAddress.Empty();
    return strAddress;
}

void CHistoryList::Load()
{
    CString strValue;
    CString strText;
    CString strAttached;
    for (int i = 0; i < std::numeric_limits<int>::max(); ++i) {
        const EEntry eEntry = ReadStoredEntry(i, strValue);
        if (eEntry == EEntry::End) break;
        if (eEntry == EEntry::Passed) continue;
        SplitHistoryValue(strValue, strText, strAttached);
        m_items.Append(strText, strAttached);
    }
}

int CHistoryList::Add(const CString& strWindowText)
{
    CString strAddress = HistoryAddress(strWindowText);
    if (strAddress.IsEmpty()) return -1;
    int nIndex = m_items.FindExact(strAddress);
    if (nIndex < 0) {
        if (m_items.GetCount() >= HISTORY_MAX_ITEMS) m_items.Delete(0);
        nIndex = m_items.Append(strAddress, CString());
    }
    // A repeat changes nothing in the list, yet the whole list is written again.
    Save();
    return nIndex;
}

void CHistoryList::Save()
{
    int nCount = m_items.GetCount();
    for (int i = 0; i < nCount; ++i) WriteEntry(i, JoinHistoryValue(m_items.GetText(i), m_items.GetAttached(i)));
}

bool CHistoryList::ReadEntry(int nIndex, CString& rstrText)
{
    if (ReadStoredEntry(nIndex, rstrText) == EEntry::Text) return true;
    rstrText.Empty();
    return false;
}

CHistoryList::EEntry CHistoryList::ReadStoredEntry(int nIndex, CString& rstrText)
{
    rstrText.Empty();
    char16_t buffer[HISTORY_READ_CHARS];
    uint32_t nBytes = sizeof(buffer);
    EStoreValue eValue = EStoreValue::Text;
    const long nResult = m_store.QueryValue(buffer, HistoryValueName(m_strSection, nIndex), nBytes, eValue);
    if (nResult != STORE_OK && nResult != STORE_MORE_DATA) return EEntry::End;
    // A value that is neither text nor number (written by something else) is passed over:
    // the entries after it are still the history's.
    if (eValue == EStoreValue::Other) return EEntry::Passed;
    if (nResult != STORE_OK) return EEntry::End;  // a text too long for the buffer
    if (eValue == EStoreValue::Number) {
        uint64_t n = 0;
        if (nBytes != 4 && nBytes != 8) return EEntry::Passed;
        const auto* pBytes = reinterpret_cast<const unsigned char*>(buffer);
        for (uint32_t i = nBytes; i > 0; --i) n = n << 8 | pBytes[i - 1];
        rstrText = CString::FromUtf8(std::to_string(n));
        return EEntry::Text;
    }
    // A string value need not end with its null: cut at the byte count, never
    // trust the data. A full buffer without a null holds a value of
    // HISTORY_READ_CHARS characters or more, which reads as empty.
    size_t nChars = (nBytes < sizeof(buffer) ? nBytes : sizeof(buffer)) / sizeof(char16_t);
    size_t nLength = 0;
    while (nLength < nChars && buffer[nLength] != u'\0') ++nLength;
    if (nLength >= static_cast<size_t>(HISTORY_READ_CHARS)) return EEntry::End;
    rstrText = CString(buffer, static_cast<int>(nLength));
    return rstrText.IsEmpty() ? EEntry::End : EEntry::Text;
}

bool CHistoryList::WriteEntry(int nIndex, const CString& strText)
{
    return m_store.SetValue(strText, HistoryValueName(m_strSection, nIndex)) == STORE_OK;
}
