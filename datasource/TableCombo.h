// The table combo box as the table list sees it: a drop-down list that does
// not sort. The host's tables command and the tests fill a list in memory
// (MemoryTableCombo.h); a window's combo box implements it the same way.
#pragma once

#include "platform/String.h"

class ITableCombo {
public:
    virtual ~ITableCombo() = default;

    virtual void ResetContent() = 0;
    // Adds at the end; returns the entry's index.
    virtual int AddString(const CString& str) = 0;
    virtual int GetCount() const = 0;
    // Index of the first entry after nStartAfter (-1: from the first) equal to
    // str without regard to case; -1 when none.
    virtual int FindStringExact(int nStartAfter, const CString& str) const = 0;
    // The same for the first entry that begins with str; -1 when none.
    virtual int FindString(int nStartAfter, const CString& str) const = 0;
    // Selects entry nIndex (-1: none); returns the selection, -1 when out of range.
    virtual int SetCurSel(int nIndex) = 0;
    // The selected entry, -1 when none.
    virtual int GetCurSel() const = 0;
    // The text of entry nIndex; empty when out of range.
    virtual CString GetLBText(int nIndex) const = 0;
};
