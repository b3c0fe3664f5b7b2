#include "ui/ResizableDialog_win.h"

BEGIN_MESSAGE_TABLE(CResizableDialog, CDialog)
    ON_WINDOW_MESSAGE(WM_SIZE, &CResizableDialog::OnSizeMessage)
    ON_WINDOW_MESSAGE(WM_GETMINMAXINFO, &CResizableDialog::OnGetMinMaxInfoMessage)
    ON_WINDOW_MESSAGE(WM_ERASEBKGND, &CResizableDialog::OnEraseBkgndMessage)
END_MESSAGE_TABLE()

namespace {

const LAYOUT_ENTRY kNoLayout[] = {{-1, 0}};

}  // namespace

CResizableDialog::CResizableDialog(UINT nIdTemplate, HWND hParent) : CDialog(nIdTemplate, hParent) {}

CResizableDialog::~CResizableDialog() = default;

const LAYOUT_ENTRY* CResizableDialog::GetLayoutTable() const { return kNoLayout; }

CAnchorRect CResizableDialog::ChildRect(HWND hChild) const
{
    RECT rc{};
    ::GetWindowRect(hChild, &rc);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    return {rc.left, rc.top, rc.right, rc.bottom};
}

void CResizableDialog::InitResizing(bool bAddGrip, bool bSetMinimum, DWORD dwStyles)
{
    if ((GetStyle() & dwStyles) != dwStyles) ModifyStyle(0, dwStyles);
    m_anchors.clear();
    RECT rcClient{};
    GetClientRect(&rcClient);
    m_cxInitial = rcClient.right - rcClient.left;
    m_cyInitial = rcClient.bottom - rcClient.top;
    m_bGripper = false;
    if (bAddGrip && !GetDlgItem(IDC_SIZE_GRIP)) {
        // The platform gives a size box its standard size in the bottom-right corner of the rectangle.
        m_wndGripper.CreateEx(0, L"SCROLLBAR", L"",
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_SIZEGRIP | SBS_SIZEBOX |
                                  SBS_SIZEBOXBOTTOMRIGHTALIGN,
                              rcClient, m_hWnd, IDC_SIZE_GRIP);
        if (m_wndGripper.m_hWnd) {
            m_bGripper = true;
            m_anchors.push_back(
                {IDC_SIZE_GRIP, ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_REPAINT, ChildRect(m_wndGripper.m_hWnd)});
        }
    }
    if (bSetMinimum) {
        RECT rcWindow{};
        GetWindowRect(&rcWindow);
        m_cxMinTrack = rcWindow.right - rcWindow.left;
        m_cyMinTrack = rcWindow.bottom - rcWindow.top;
    }
    const LAYOUT_ENTRY* pTable = GetLayoutTable();
    for (int i = 0, n = LayoutTableCount(pTable); i < n; ++i) {
        HWND hChild = GetDlgItem(pTable[i].nId);
        if (hChild) m_anchors.push_back({pTable[i].nId, pTable[i].dwFlags, ChildRect(hChild)});
    }
}

void CResizableDialog::Relayout(int cx, int cy)
{
    const int dx = cx - m_cxInitial;
    const int dy = cy - m_cyInitial;
    for (const ANCHOR_ENTRY& entry : m_anchors) {
        HWND hChild = GetDlgItem(entry.nId);
        if (!hChild) continue;
        CAnchorRect rc = AnchoredRect(entry, ChildRect(hChild), dx, dy);
        if (entry.dwFlags & ANCHOR_REPAINT) ::InvalidateRect(hChild, nullptr, TRUE);
        if (AnchorMovesControl(entry.dwFlags))
            ::SetWindowPos(hChild, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CResizableDialog::OnSize(UINT nType, int cx, int cy)
{
    Default();
    CSizeReaction reaction = ReactToSize(nType);
    if (m_bGripper && reaction.eGrip != EGripChange::Keep)
        m_wndGripper.ShowWindow(reaction.eGrip == EGripChange::Hide ? SW_HIDE : SW_SHOW);
    if (reaction.bRelayout) Relayout(cx, cy);
}

void CResizableDialog::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    if (m_cxMinTrack != -1 && m_cyMinTrack != -1) {
        pInfo->ptMinTrackSize.x = m_cxMinTrack;
        pInfo->ptMinTrackSize.y = m_cyMinTrack;
    }
    Default();
}

LRESULT CResizableDialog::OnSizeMessage(WPARAM wParam, LPARAM lParam)
{
    OnSize(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    return 0;
}

LRESULT CResizableDialog::OnGetMinMaxInfoMessage(WPARAM, LPARAM lParam)
{
    OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
    return 0;
}

LRESULT CResizableDialog::OnEraseBkgndMessage(WPARAM, LPARAM) { return Default(); }
