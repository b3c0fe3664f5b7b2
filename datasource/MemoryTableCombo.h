// A table combo box kept in memory: for the test host's tables command and for tests.
#pragma once

#include "datasource/TableCombo.h"
#include "platform/StringArray.h"

class CMemoryTableCombo : public ITableCombo {
public:
    void ResetContent() override
    {
        m_entries.RemoveAll();
        m_nCurSel = -1;
    }
    int AddString(const CString& str) override { return m_entries.Add(str); }
    int GetCount() const override { return m_entries.GetSize(); }
    int FindStringExact(int nStartAfter, const CString& str) const override { return Find(nStartAfter, str, false); }
    int FindString(int nStartAfter, const CString& str) const override { return Find(nStartAfter, str, true); }
    int SetCurSel(int nIndex) override
    {
        m_nCurSel = nIndex >= 0 && nIndex < m_entries.GetSize() ? nIndex : -1;
        return m_nCurSel;
    }
    int GetCurSel() const override { return m_nCurSel; }
    CString GetLBText(int nIndex) const override
    {
        return nIndex >= 0 && nIndex < m_entries.GetSize() ? m_entries[nIndex] : CString();
    }

    const CStringArray& Entries() const { return m_entries; }

private:
    int Find(int nStartAfter, const CString& str, bool bPrefix) const
    {
        for (int i = nStartAfter < 0 ? 0 : nStartAfter + 1; i < m_entries.GetSize(); ++i) {
            const CString& entry = m_entries[i];
            if ((bPrefix ? entry.Left(str.GetLength()) : entry).CompareNoCase(str) == 0) return i;
        }
        return -1;
    }

    CStringArray m_entries;
    int m_nCurSel = -1;
};
