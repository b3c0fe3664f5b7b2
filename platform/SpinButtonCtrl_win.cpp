#include "platform/SpinButtonCtrl_win.h"

#include <algorithm>

#include "platform/NumberText.h"
#include "platform/WinText_win.h"

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), static_cast<LPARAM>(nUpper));
}

void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const
{
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower), reinterpret_cast<LPARAM>(&nUpper));
}

void CSpinButtonCtrl::SetPos32(int nPos) { SendMessage(UDM_SETPOS32, 0, static_cast<LPARAM>(nPos)); }

int CSpinButtonCtrl::GetPos32() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }

bool CSpinButtonCtrl::OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (nMsg != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != UDN_DELTAPOS)
        return CWnd::OnChildNotify(nMsg, wParam, lParam, pResult);
    auto* pChange = reinterpret_cast<NMUPDOWN*>(lParam);
    HWND hBuddy = reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY));
    int nShown = 0;
    if (hBuddy && ParseWholeNumber(WindowText(hBuddy), nShown)) {
        int nLower = 0, nUpper = 0;
        GetRange32(nLower, nUpper);
        nShown = std::clamp(nShown, std::min(nLower, nUpper), std::max(nLower, nUpper));
        if (nShown != pChange->iPos) {
            // The control steps from its own position, which this moves to the box's number.
            SetPos32(nShown);
            pChange->iPos = nShown;
        }
    }
    *pResult = 0;  // the step goes ahead
    return false;  // and the parent still hears of it
}
