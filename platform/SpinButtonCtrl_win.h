// An up-down control ("spin"), usually attached to the edit box before it.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "platform/Window_win.h"

class CSpinButtonCtrl : public CWnd {
public:
    // Any two ints; the upper may be below the lower (the arrows then count down).
    void SetRange32(int nLower, int nUpper);
    void GetRange32(int& nLower, int& nUpper) const;
    // The position, clamped to the range; the buddy box shows it (UDS_SETBUDDYINT).
    void SetPos32(int nPos);
    int GetPos32() const;

protected:
    // UDN_DELTAPOS, before an arrow moves the spin: the spin starts from the whole number its
    // buddy box shows, clamped to the range, not from where it stood last. A control takes a
    // box's number only inside its range and otherwise counts on from its old position (type
    // 500 beside a range of 0 to 100, press Up: 1). A box holding no whole number is left to
    // the control.
    bool OnChildNotify(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
