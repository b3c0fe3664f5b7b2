#include "tests/windows/controls/ComboTestDialog.h"

#include <string>
#include <vector>

namespace {

// A DLGTEMPLATE with its items, laid out as the dialog manager reads it.
class CTemplateWriter {
public:
    void Word(WORD w) { m_words.push_back(w); }
    void Dword(DWORD dw)
    {
        Word(LOWORD(dw));
        Word(HIWORD(dw));
    }
    void Text(const wchar_t* psz)
    {
        for (; *psz; ++psz) Word(static_cast<WORD>(*psz));
        Word(0);
    }
    void AlignDword()
    {
        if (m_words.size() % 2) Word(0);
    }
    void Item(DWORD dwStyle, short x, short y, short cx, short cy, WORD nId, WORD nClassAtom, const wchar_t* pszText)
    {
        AlignDword();
        Dword(dwStyle | WS_CHILD | WS_VISIBLE);
        Dword(0);
        Word(static_cast<WORD>(x));
        Word(static_cast<WORD>(y));
        Word(static_cast<WORD>(cx));
        Word(static_cast<WORD>(cy));
        Word(nId);
        Word(0xFFFF);
        Word(nClassAtom);
        Text(pszText);
        Word(0);  // no creation data
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    std::vector<WORD> m_words;
};

constexpr WORD kStatic = 0x0082;
constexpr WORD kComboBox = 0x0085;

INT_PTR CALLBACK TestDialogProc(HWND, UINT nMsg, WPARAM, LPARAM) { return nMsg == WM_INITDIALOG ? TRUE : FALSE; }

}  // namespace

CComboTestDialog::CComboTestDialog()
{
    CTemplateWriter t;
    t.Dword(DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    t.Dword(0);
    t.Word(4);  // items
    t.Word(0);
    t.Word(0);
    t.Word(220);
    t.Word(160);
    t.Word(0);  // no menu
    t.Word(0);  // the standard dialog class
    t.Text(L"Combos");
    t.Word(8);
    t.Text(L"MS Shell Dlg");
    t.Item(SS_LEFT, 7, 9, 40, 8, 0xFFFF, kStatic, L"&Font:");
    // The drop-down heights give the lists room to open inside the dialog.
    t.Item(CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 50, 7, 160, 90, IDC_TEST_FONT_COMBO, kComboBox, L"");
    t.Item(SS_LEFT, 7, 27, 40, 8, 0xFFFF, kStatic, L"&URL:");
    t.Item(CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 50, 25, 160, 120, IDC_TEST_URL_COMBO, kComboBox,
           L"");
    m_hWnd = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), t.Get(), nullptr, &TestDialogProc, 0);
}

CComboTestDialog::~CComboTestDialog() { Destroy(); }

void CComboTestDialog::Show()
{
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetForegroundWindow(m_hWnd);
    ::UpdateWindow(m_hWnd);
}

namespace {
void PumpFor(DWORD dwMs)
{
    for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < dwMs;) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(10);
    }
}
}  // namespace

void CComboTestDialog::OpenList(int nId)
{
    HWND hCombo = Item(nId);
    PumpFor(300);
    ::SetFocus(hCombo);
    ::SendMessageW(hCombo, CB_SHOWDROPDOWN, TRUE, 0);
    PumpFor(300);
}

void CComboTestDialog::Destroy()
{
    if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}
