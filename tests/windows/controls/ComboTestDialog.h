// A small modeless dialog, built in memory, holding the two combo boxes as
// the module's templates declare them: the Style page's sorted drop-down font
// list and the event editor's drop-down "URL:" box. The boxes are plain
// combo boxes until a test attaches its control objects to them.
#pragma once

#include <windows.h>

constexpr int IDC_TEST_FONT_COMBO = 1101;
constexpr int IDC_TEST_URL_COMBO = 1102;

class CComboTestDialog {
public:
    // Creates the dialog, hidden; Handle() is null when that failed.
    CComboTestDialog();
    // Destroys the dialog if it still exists.
    ~CComboTestDialog();
    CComboTestDialog(const CComboTestDialog&) = delete;
    CComboTestDialog& operator=(const CComboTestDialog&) = delete;

    HWND Handle() const { return m_hWnd; }
    HWND Item(int nId) const { return ::GetDlgItem(m_hWnd, nId); }
    // Shows the dialog at the top left of the screen and lets it paint.
    void Show();
    // Gives the box the focus and opens its list.
    void OpenList(int nId);
    // Destroys the dialog and its boxes (WM_DESTROY reaches the controls).
    void Destroy();

private:
    HWND m_hWnd = nullptr;
};
