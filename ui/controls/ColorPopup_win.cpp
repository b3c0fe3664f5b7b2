#include "ui/controls/ColorPopup_win.h"


#include <algorithm>
#include <vector>

#include "platform/CommonDialogs_win.h"
#include "platform/InstanceHelpers_win.h"
#include "platform/WinText_win.h"
#include "ui/controls/ColorDrawing_win.h"
#include "ui/controls/ColorPicker_win.h"
#include "ui/controls/NamedColors.h"

namespace {

const COLORREF kHotFill = RGB(252, 241, 194);
const COLORREF kHotFrame = RGB(242, 149, 54);

// A cell's or the more box's ground: the hot fill in an orange frame when it
// is marked (hot or the initial colour), the window colour otherwise.
void PaintMark(HDC hDC, const RECT& rc, bool bMarked)
{
    FillSolid(hDC, rc, bMarked ? kHotFill : ::GetSysColor(COLOR_WINDOW));
    if (bMarked) FrameOnePixel(hDC, rc, kHotFrame);
}

int ScreenCellSize()
{
    CWindowDC dc(nullptr);
    return PopupCellSize(::GetDeviceCaps(dc.Get(), LOGPIXELSX), ::GetSystemMetrics(SM_CXEDGE));
}

// The live popups, whose windows' messages the thread's message hook hands
// to PreTranslateMessage: the dialogs' modal loops have no such step.
std::vector<CColorPopup*>& LivePopups()
{
    static std::vector<CColorPopup*> s_popups;
    return s_popups;
}

HHOOK g_hMessageHook = nullptr;

}  // namespace

BEGIN_MESSAGE_TABLE(CColorPopup, CWnd)
    ON_WINDOW_MESSAGE(WM_LBUTTONUP, &CColorPopup::OnLButtonUp)
    ON_WINDOW_MESSAGE(WM_PAINT, &CColorPopup::OnPaint)
    ON_WINDOW_MESSAGE(WM_MOUSEMOVE, &CColorPopup::OnMouseMove)
    ON_WINDOW_MESSAGE(WM_KEYDOWN, &CColorPopup::OnKeyDown)
    ON_WINDOW_MESSAGE(WM_KILLFOCUS, &CColorPopup::OnKillFocus)
    ON_WINDOW_MESSAGE(WM_ACTIVATEAPP, &CColorPopup::OnActivateApp)
END_MESSAGE_TABLE()

CColorPopup::CColorPopup(POINT ptOrigin, COLORREF crInitial, CColorPicker* pPicker, const CString& strMoreText)
    : m_grid(NAMED_COLOR_COUNT, ScreenCellSize(), ::GetSystemMetrics(SM_CXEDGE)),
      m_choice(crInitial),
      m_strMoreText(strMoreText),
      m_pPicker(pPicker),
      m_bDialogOpen(FALSE)
{
    m_choice.m_nInitialCell = CELL_NONE;  // located once the window exists

    NONCLIENTMETRICSW ncm{};
    static_assert(sizeof(ncm) >= 500, "the metrics without the padded border width");
    ncm.cbSize = 500;
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0))
        m_font.Reset(::CreateFontIndirectW(&ncm.lfMessageFont));

    const wchar_t* pszClass = AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW, nullptr,
                                                  reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
    const RECT rc{ptOrigin.x, ptOrigin.y, ptOrigin.x + 100, ptOrigin.y + 100};
    HWND hOwner = m_pPicker ? m_pPicker->GetSafeHwnd() : nullptr;
    if (!pszClass || !CreateEx(0, pszClass, L"", WS_POPUP | WS_VISIBLE, rc, hOwner, 0)) {
        m_bFailed = true;
        return;
    }
    m_bLive = true;
    LivePopups().push_back(this);
    if (!g_hMessageHook)
        g_hMessageHook = ::SetWindowsHookExW(WH_GETMESSAGE, &CColorPopup::MessageHook, nullptr, ::GetCurrentThreadId());

    LayoutWindow();
    AddCellTips();
    LocateColor(m_choice.m_crInitial);
    ::SetCapture(m_hWnd);
}

CColorPopup::~CColorPopup()
{
    auto& popups = LivePopups();
    popups.erase(std::remove(popups.begin(), popups.end(), this), popups.end());
    if (popups.empty() && g_hMessageHook) {
        ::UnhookWindowsHookEx(g_hMessageHook);
        g_hMessageHook = nullptr;
    }
    // The font goes with its owner.
}

void CColorPopup::PostNcDestroy()
{
    if (m_bLive) delete this;
}

LRESULT CALLBACK CColorPopup::MessageHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && wParam == PM_REMOVE) {
        MSG* pMsg = reinterpret_cast<MSG*>(lParam);
        try {
            // A copy: PreTranslateMessage may end a popup.
            const std::vector<CColorPopup*> popups = LivePopups();
            for (CColorPopup* pPopup : popups) {
                HWND hPopup = pPopup->m_hWnd;
                if (hPopup && (pMsg->hwnd == hPopup || ::IsChild(hPopup, pMsg->hwnd)) && !pPopup->m_bDialogOpen) {
                    pPopup->PreTranslateMessage(pMsg);
                    break;
                }
            }
        } catch (...) {
            // Nothing may leave the hook into the message loop; the message goes on as it came.
            ReportWindowFailure();
        }
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

bool CColorPopup::PreTranslateMessage(MSG* pMsg)
{
    if (m_toolTip.GetSafeHwnd()) m_toolTip.RelayEvent(pMsg);
    // The capture may have gone to another window (or been released on a focus change).
    if (::GetCapture() != m_hWnd) ::SetCapture(m_hWnd);
    return false;
}

void CColorPopup::LayoutWindow()
{
    SIZE szText{0, 0};
    {
        CWindowDC dc(m_hWnd);
        CSelectObjectScope selectFont(dc.Get(), m_font.Get());
        ::GetTextExtentPoint32W(dc.Get(), WinText(m_strMoreText), m_strMoreText.GetLength(), &szText);
    }
    RECT rcOrigin{};
    GetWindowRect(&rcOrigin);

    // The monitor that holds the picker: a popup never jumps to another screen.
    RECT rcPicker{rcOrigin.left, rcOrigin.top, rcOrigin.left, rcOrigin.top};
    if (m_pPicker && m_pPicker->GetSafeHwnd()) m_pPicker->GetWindowRect(&rcPicker);
    HMONITOR hMonitor = m_pPicker && m_pPicker->GetSafeHwnd()
                            ? ::MonitorFromWindow(m_pPicker->GetSafeHwnd(), MONITOR_DEFAULTTONEAREST)
                            : ::MonitorFromPoint(POINT{rcOrigin.left, rcOrigin.top}, MONITOR_DEFAULTTONEAREST);
    MONITORINFO mi{};
    mi.cbSize = sizeof(mi);
    RECT rcMonitor{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (hMonitor && ::GetMonitorInfoW(hMonitor, &mi)) rcMonitor = mi.rcMonitor;

    const CPopupLayout layout = m_grid.Layout(rcOrigin.left, rcOrigin.top, szText.cx, szText.cy, rcMonitor,
                                              rcPicker.bottom - rcPicker.top);
    m_rcWindow = layout.rcWindow;
    MoveWindow(m_rcWindow, true);
}

void CColorPopup::AddCellTips()
{
    if (!m_toolTip.Create(this)) return;  // the popup works without tooltips
    for (int i = 0; i < m_grid.m_nColorCount; ++i) {
        RECT rc{};
        m_grid.CellRect(i, rc);
        m_toolTip.AddTool(this, CString(s_namedColors[i].pszName), &rc, 1);
    }
}

void CColorPopup::LocateColor(COLORREF crColor) { m_choice.m_nInitialCell = LocateNamedColor(crColor); }

void CColorPopup::PaintCell(HDC hDC, int nIndex)
{
    const int m = m_grid.m_nMargin;
    const bool bMarked = nIndex == m_choice.m_nHotCell || nIndex == m_choice.m_nInitialCell;
    const COLORREF crShadow = ::GetSysColor(COLOR_BTNSHADOW);
    if (nIndex == CELL_MORE) {
        const RECT& rcBox = m_grid.m_rcMoreBox;
        RECT rc = rcBox;
        rc.top += 2 * m;
        FillSolid(hDC, rc, ::GetSysColor(COLOR_WINDOW));
        // The separator: a shadow line over a highlight line.
        const int nLength = (rcBox.right - rcBox.left) - 4 * m;
        FillSolid(hDC, RECT{rcBox.left + 2 * m, rcBox.top, rcBox.left + 2 * m + nLength, rcBox.top + 1}, crShadow);
        FillSolid(hDC, RECT{rcBox.left + 2 * m, rcBox.top + 1, rcBox.left + 2 * m + nLength, rcBox.top + 2},
                  ::GetSysColor(COLOR_BTNHIGHLIGHT));
        ::InflateRect(&rc, -1, -1);
        PaintMark(hDC, rc, bMarked);
        CSelectObjectScope selectFont(hDC, m_font.Get());
        const int nOldMode = ::SetBkMode(hDC, TRANSPARENT);
        ::DrawTextW(hDC, WinText(m_strMoreText), m_strMoreText.GetLength(), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        ::SetBkMode(hDC, nOldMode);
        return;
    }
    RECT rc{};
    if (!m_grid.CellRect(nIndex, rc)) return;
    PaintMark(hDC, rc, bMarked);
    ::InflateRect(&rc, -(m + 1), -(m + 1));
    {
        CScopedPen pen(::CreatePen(PS_SOLID, 1, crShadow));
        CScopedBrush brush(::CreateSolidBrush(s_namedColors[nIndex].crColor));
        CSelectObjectScope selectPen(hDC, pen.Get());
        CSelectObjectScope selectBrush(hDC, brush.Get());
        ::Rectangle(hDC, rc.left, rc.top, rc.right, rc.bottom);
    }
}

void CColorPopup::SelectCell(int nIndex)
{
    CWindowDC dc(m_hWnd);
    const int nOld = m_choice.m_nHotCell;
    if (nOld >= 0 || nOld == CELL_MORE) {
        m_choice.m_nHotCell = CELL_NONE;
        PaintCell(dc.Get(), nOld);
    }
    const COLORREF crReported = m_choice.Select(nIndex);
    PaintCell(dc.Get(), nIndex);
    if (m_pPicker) m_pPicker->SendMessage(WM_PICKER_SELCHANGE, crReported, 0);
}

void CColorPopup::FinishPopup(UINT nMessage)
{
    ::ReleaseCapture();
    EPopupEnd eEnd = nMessage == WM_PICKER_SELENDOK ? EPopupEnd::Accept : EPopupEnd::Cancel;
    if (m_choice.RunsColorDialog(eEnd)) {
        m_bDialogOpen = TRUE;
        // The dialog is modal to the window that holds the picker, so that the
        // picker (and every other control there) is disabled while it runs;
        // the popup itself takes no input meanwhile, so that neither a second
        // popup nor a second colour dialog can open.
        HWND hOwner = m_pPicker && m_pPicker->GetSafeHwnd() ? ::GetAncestor(m_pPicker->GetSafeHwnd(), GA_ROOT)
                                                            : nullptr;
        ::EnableWindow(m_hWnd, FALSE);
        // The dialog starts from the colour the swatch shows (the value's low 24 bits).
        CColorDialog dialog(m_choice.m_crInitial & 0x00FFFFFFu, CC_FULLOPEN | CC_ANYCOLOR, hOwner ? hOwner : m_hWnd);
        const bool bOk = dialog.DoModal() == IDOK;
        eEnd = m_choice.AfterColorDialog(eEnd, bOk, dialog.GetColor());
        m_bDialogOpen = FALSE;
    }
    const COLORREF crColor = m_choice.EndColor(eEnd);
    if (m_pPicker) m_pPicker->SendMessage(CPopupChoice::EndMessage(eEnd), crColor, 0);
    // While the colour dialog runs, the popup stays for the dialog's own end.
    if (!m_bDialogOpen) DestroyWindow();  // the object is gone after this
}

LRESULT CColorPopup::OnLButtonUp(WPARAM, LPARAM)
{
    if (m_bDialogOpen) return 0;  // the colour dialog decides the end
    const DWORD dwPos = ::GetMessagePos();
    const POINT pt{PackedX(dwPos), PackedY(dwPos)};
    // Anywhere inside the window, margins and frame included, accepts.
    FinishPopup(::PtInRect(&m_rcWindow, pt) ? WM_PICKER_SELENDOK : WM_PICKER_SELENDCANCEL);
    return 0;
}

LRESULT CColorPopup::OnPaint(WPARAM, LPARAM)
{
    PAINTSTRUCT ps;
    HDC hDC = ::BeginPaint(m_hWnd, &ps);
    RECT rc{};
    GetClientRect(&rc);
    {
        CScopedMemoryDC memory(::CreateCompatibleDC(hDC));
        CScopedBitmap bitmap(::CreateCompatibleBitmap(hDC, rc.right, rc.bottom));
        if (memory && bitmap) {
            CSelectObjectScope selectBitmap(memory.Get(), bitmap.Get());
            FillSolid(memory.Get(), rc, ::GetSysColor(COLOR_WINDOW));
            for (int i = 0; i < m_grid.m_nColorCount; ++i) PaintCell(memory.Get(), i);
            PaintCell(memory.Get(), CELL_MORE);
            FrameOnePixel(memory.Get(), rc, ::GetSysColor(COLOR_BTNSHADOW));
            ::BitBlt(hDC, 0, 0, rc.right, rc.bottom, memory.Get(), 0, 0, SRCCOPY);
        }
    }
    ::EndPaint(m_hWnd, &ps);
    return 0;
}

LRESULT CColorPopup::OnMouseMove(WPARAM, LPARAM lParam)
{
    if (m_bDialogOpen) return 0;  // the hot cell stays as the dialog was opened from
    const int nTarget = m_grid.HitTest(PackedX(lParam), PackedY(lParam));
    if (nTarget != CELL_NONE && nTarget != m_choice.m_nHotCell) SelectCell(nTarget);
    return 0;
}

LRESULT CColorPopup::OnKeyDown(WPARAM wParam, LPARAM)
{
    if (m_bDialogOpen) return 0;  // the colour dialog decides the end
    EGridKey eKey;
    switch (wParam) {
    case VK_RETURN:
    case VK_SPACE:
        FinishPopup(WM_PICKER_SELENDOK);
        return 0;
    case VK_ESCAPE:
        m_choice.Restore();
        FinishPopup(WM_PICKER_SELENDCANCEL);
        return 0;
    case VK_UP: eKey = EGridKey::Up; break;
    case VK_DOWN: eKey = EGridKey::Down; break;
    case VK_LEFT: eKey = EGridKey::Left; break;
    case VK_RIGHT: eKey = EGridKey::Right; break;
    default: return Default();
    }
    SelectCell(m_grid.Navigate(m_choice.m_nHotCell, eKey));
    return Default();
}

LRESULT CColorPopup::OnKillFocus(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    ::ReleaseCapture();  // the popup stays; the next message through it takes the capture back
    return lResult;
}

LRESULT CColorPopup::OnActivateApp(WPARAM wParam, LPARAM)
{
    const LRESULT lResult = Default();
    if (!wParam) FinishPopup(WM_PICKER_SELENDCANCEL);  // the object may be gone after this
    return lResult;
}
