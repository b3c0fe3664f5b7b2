// The data exchange between a dialog's members and its controls: one run of
// DoDataExchange loads them (bSave false) or saves them, and a DDX_ function
// that refuses a value ends the run with the focus on its control.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "platform/String.h"
#include "platform/Window_win.h"

// Thrown by CDataExchange::Fail and caught by UpdateData.
struct CDataExchangeRefused {};

// One run of a dialog's data exchange.
class CDataExchange {
public:
    CDataExchange(CWnd* pDialog, bool bSave) : m_bSaveAndValidate(bSave), m_pDlgWnd(pDialog) {}
    // The control with that id, remembered as the one a failure points at; null when missing.
    HWND PrepareCtrl(int nId);
    HWND PrepareEditCtrl(int nId);
    // Refuses the exchange: focus (and selection, in an edit box) on the last prepared control.
    [[noreturn]] void Fail();

    bool m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    HWND m_hWndLast = nullptr;
    bool m_bEditLast = false;
};

// What each control showed when its member was last loaded into it. A control cannot show every
// value (an edit box ends a text at its first NUL, a list selects nothing for an index it lacks),
// and saving what it shows would change a value the person never touched; with this memo a save
// writes a member back only when its control's value differs from what the control showed.
class CShownValues {
public:
    // Control nId shows strShown now.
    void Remember(int nId, const CString& strShown);
    // True when control nId showed strValue after its last load; false for one never loaded.
    bool Shows(int nId, const CString& strValue) const;

private:
    std::vector<std::pair<int, CString>> m_shown;
};

// Routes control nId's messages through rControl (once).
void DDX_Control(CDataExchange* pDX, int nId, CWnd& rControl);
void DDX_Text(CDataExchange* pDX, int nId, CString& rValue);
// Decimal text; saving a text that is not a whole number shows a message and refuses.
void DDX_Text(CDataExchange* pDX, int nId, int& rValue);
// The selected item of a combo box; -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int nId, int& rIndex);
// The same two, remembering in rShown what the control shows after a load: a save writes the
// member only when the control's text (selection) differs from that, so that a value the
// control cannot show stays as it is until the person changes the control.
void DDX_Text(CDataExchange* pDX, int nId, CString& rValue, CShownValues& rShown);
void DDX_CBIndex(CDataExchange* pDX, int nId, int& rIndex, CShownValues& rShown);
